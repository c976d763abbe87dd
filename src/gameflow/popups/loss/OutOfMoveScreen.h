// Offers five more moves for coins when the moves have run out or a movement bomb has gone off. Each further offer in a
// level costs more and brings more boosts. Before letting the player give up, it warns once of what that would cost.
#pragma once

#include <vector>

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class SurrenderWarning;

class OutOfMoveScreen final : public LevelPopup {
public:
    static constexpr const char* NAME_SCREEN = "OutOfMoveScreen";

    // The way out is short: a player sent to the shop sees the bare board for no longer than it and the pause.
    OutOfMoveScreen() : LevelPopup(0.4f, "GoOutMoveScreen") {}

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(OutOfMoveScreen& screen);

    static constexpr const char* NAME_ANIMATION_CROWNRUSH = "OutOfMoveCrownCrush";
    static constexpr const char* NAME_ANIMATION_IDLECROWNRUSH = "IdleOutOfMoveCrownCrush";

    void ResetScript();
    void ShowNumber2(bool show);
    Task<> ClickedKeepPlayingButton();
    void ClickedEndGameButton();
    void OpenShopScreen();
    void OpenOutOfMove();

    Ref<look::Text> _lableCoin;
    std::vector<Ref<Node>> _items;             // what each of the first four offers brings
    std::vector<Ref<Node>> _textDetailNumber;  // the words for up to four offers, and for later ones
    std::vector<Ref<Node>> _number2;           // the marks that double the boosts of later offers
    Ref<Animation> _animationCrownRush;
    Ref<SurrenderWarning> _warning;
    bool _isAchievementShowed = false;
};

}  // namespace yumbo
