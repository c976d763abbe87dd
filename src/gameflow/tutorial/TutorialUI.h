// The tutorial overlay, built once on the main canvas. From back to front:
//   the dimming   a world sprite, so that it can lie between the board and its raised cells
//   the shield    takes every tap while the dimming shows, and passes on those that fall on a cell mask
//   raised things cells, a power-up slot, the goal panel, widgets of the home page
//   the message and the arrows
// The message keeps clear of whatever else the stage shows: see MessagePlacement.h.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Pointer.h"
#include "framework/screens/FUIElement.h"
#include "gameflow/tutorial/ITutorialUI.h"
#include "gameflow/tutorial/MessagePlacement.h"
#include "player/api/LanguageType.h"

namespace yumbo {

class MessagePanel;
enum class EMascot;
class SpriteRenderer;

class TutorialUI final : public FUIElement, public ITutorialUI {
public:
    // The hand's node has this tag, and stands on the cell that it points at.
    static constexpr const char* kHandTag = "TutorialHand";
    // The masks cut only renderers of this order: the dimming.
    static constexpr int kDimmingOrder = -100;

    // Wired by the layout. An arrow's node is its tip, and it points right when it is not turned.
    Ref<SpriteRenderer> _blackPanel;
    Ref<Node> _shield;
    Ref<Node> _front;
    Ref<MessagePanel> _tutorialMessage;
    Ref<Node> _upSideRect;
    Ref<Node> _downSideRect;
    Ref<Node> _horizontalArrow;
    Ref<Node> _verticalArrow;

    TutorialUI();
    void Initialization() override;

    void ShowItemPopup(const std::string& textKey, EMessagePlace place, Callback<> onDone) override;
    void ShowPowerUpPopup(EPowerUpType type, const std::string& textKey, Callback<> onDone) override;
    void ShowGoalPanelPopup(const std::string& textKey, Callback<> onDone) override;
    void ShowChestPopup(ETutorialChest chest, const std::string& textKey, Callback<> onDone) override;
    void ShowBoostInPlayScreen(const std::string& textKey, Callback<> onDone) override;
    void ShowDailyPopup(const std::string& textKey, Callback<> onDone) override;
    void ShowEventPopup(ETutorialEvent event, const std::string& textKey, Callback<> onDone) override;
    Task<> ShowEnterCodeInviteScreen(Callback<> onClose) override;
    void HidePopUp() override;
    void DisableAllAssets() override;

    void MarkPopup() override;
    void MarkGoalPanel() override;
    void MarkPowerUp(EPowerUpType type) override;
    void MarkChest(ETutorialChest chest) override;
    void MarkEvent(ETutorialEvent event) override;

    void HighlightPowerUp(EPowerUpType type) override;
    void ReactivePowerUpPanel(EPowerUpType type) override;
    void ResetPowerUpPanel() override;
    void HighlightGoalPanel() override;
    void ResetGoalPanel() override;
    void BoldChest(ETutorialChest chest) override;
    void UnboldChest(ETutorialChest chest) override;
    void BoldStars() override;
    void UnboldStar() override;
    void BoldDaily() override;
    void UnboldDaily() override;
    void BoldEvent(ETutorialEvent event) override;
    void UnboldEvent(ETutorialEvent event) override;
    void PutCellMask(ICellController& cell) override;
    void DisableAllMask() override;

    void SetInputLockState(bool isLocked) override;
    void LockBackButton() override;
    void UnLockBackButton() override;
    void BeginGuide(std::vector<GuideStep> steps) override;

    void OnShieldClick(const ui::PointerEvent& event);
    // The forms that the message may take here, in the order of preference.
    std::span<const EMascot> Mascots() const;

private:
    // What the message must leave in sight now, in world units.
    MessageSight InSight() const;
    void LateUpdate() override;
    void PlaceMessage(MessageSight inSight);
    // What a pointer (an arrow, the hand) takes over the whole of its motion, in the world, where it stands now.
    Rect PointerArea(Node& pointer) const;
    // What the arrow would take with its tip there, turned and sized so, in the world; `direction` in degrees.
    Rect ArrowArea(Node& arrow, Vec2 tip, float direction, float scale) const;
    // What the pointer's pictures take over its motion in its own space, worked out once for each pointer.
    const Rect& SweptIn(Node& pointer) const;
    struct ArrowSpot {
        Vec2 tip{0, 0};
        float direction = 0;
        float scale = 1;
    };
    // Where an arrow at a widget of the home page stands, aslant, clear of the rest of the page where it can be;
    // `direction` is the turn that the widget asks for, where there is room for it.
    ArrowSpot SpotAt(Node& arrow, const Node& widget, float direction) const;
    void PointAtWidget(Node& arrow, const Node& widget, float direction);
    // Where the arrow of a step would be, when it points at something other than the message.
    std::optional<Rect> ArrowOf(const GuideStep& step) const;
    // Where the message may stand, in the world.
    Rect Room() const;
    // The message's forms, from the whole mascot to none, as it stands.
    std::vector<MessageForm> Forms(const Rect& room);
    // The first of the forms that the guide may take now, which it decides for the language on its first message.
    int GuideForm(const Rect& room);
    // The raised widgets of the home page, which the message leaves in sight.
    void KeepInSight(Node* widget, bool isInSight);
    // With no screen over it.
    bool IsOnTheHomePage() const;
    // The height of the letters of the chests' captions, in world units.
    float HomeCaptionSize() const;
    // The home page's buttons and texts, which an arrow at a widget leaves in sight, but the buttons under `except`.
    std::vector<Rect> HomeSights(const Node* except) const;
    // The scale below which the message would be harder to read than the texts around it.
    float SmallestScale();
    void SetDimmed(bool isDimmed);
    // Moves the whole overlay in front of the open screens, or back behind them.
    void ChangeBlackPanelSordingOrder(bool isOverScreens);
    void ShowMessage(const std::string& textKey, Vec2 position, Callback<> onDone);
    // Its button runs `onClick` alone.
    void ShowMessageAt(const std::string& textKey, Vec2 position, Callback<> onClick);

    std::vector<GuideStep> _guide;
    // For each language: of the mascot's forms, the first that the messages of the guide may take.
    std::map<LanguageType, int> _guideForms;
    // The guide's first message, for as long as it shows, decides again whenever it is placed: what it keeps clear of
    // may still be coming in.
    std::string _guideFirstText;
    std::vector<Ref<Node>> _maskList;
    std::vector<Ref<Node>> _raised;
    // As the message was last placed.
    MessageSight _inSight;
    Vec2 _placedSize{0, 0};
    LanguageType _placedLanguage = LanguageType::English;
    // Where the stage would have the message, before it makes way.
    Vec2 _wantedPlace{0, 0};
    // For each pointer met, what its motion sweeps in its own space.
    mutable std::vector<std::pair<ObjectId, Rect>> _sweeps;
    bool _isMarkingPopup = false;
    bool _isOverScreens = false;
    bool _isDailyRaised = false;
};

void LayOut(TutorialUI& overlay);

}  // namespace yumbo
