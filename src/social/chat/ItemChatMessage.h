// A row of the chat that comes from a player: a text, a request for lives or a request to join. Its kind is fixed when
// it is made, and decides which widgets it has.
#pragma once

#include <array>

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "look/Text.h"
#include "social/chat/IChatElement.h"

namespace yumbo {

struct ChatLine {
    int64_t senderId = 0;
    std::string senderName;
    std::string text;
    int64_t createTime = 0;  // in DateTime's binary form; with the sender, it names the line in reports
    int reportCount = 0;
    bool canReport = true;
};

// "2 hr 5 min ago", or "Now" within the first minute.
std::string GetTimeSend(TimeSpan age);

class ItemChatMessage final : public Component, public IChatElement {
public:
    static constexpr int kLivesPerRequest = 5;
    using Action = Callback<Ref<ItemChatMessage>>;

    explicit ItemChatMessage(TypeChatTeam type) : _type(type) {}

    void SetDataMessage(const ChatLine& line, bool isMine, Action reportClick);
    void SetDataRequestJoin(int64_t applicatorId, const std::string& applicatorName, Action acceptJoinRequest,
                            Action rejectJoinRequest);
    void SetDataRequestLife(bool canDonate, int64_t senderId, const std::string& senderName, int donateCount,
                            Action donateTeamMate);

    Node& Transform() const override { return GetNode(); }
    TypeChatTeam GetTypeChat() const override { return _type; }
    int64_t SenderId() const override { return _line.senderId; }
    void SetSenderName(const std::string& name) override;
    void OnLocalize() override { UpdateTime(); }
    const std::string& SenderName() const { return _line.senderName; }

    // Of a text.
    int64_t TimeTick() const { return _line.createTime; }
    bool CanReport() const { return _line.canReport; }
    int ReportCount() const { return _line.reportCount; }
    // True once the limit is reached.
    bool AddAbuseCount(int reportLimit, bool isMyReprot);
    void UpdateTime();

    // Of a request for lives.
    int GetCountLifeRecived() const { return _countLifeRecived; }
    void AddCountLifeRecived() { SetCountLifeRecived(_countLifeRecived + 1); }
    bool HelpButtonState() const { return _yesButton->GetNode().ActiveSelf(); }
    void SetHelpButtonState(bool state) { _yesButton->GetNode().SetActive(state); }
    void HideButtonHelp() { SetHelpButtonState(false); }
    // For a request that the player may no longer help.
    void SetDonatCount(int count) {
        SetCountLifeRecived(count);
        HideButtonHelp();
    }

    // Of either request. A button disables itself when pressed.
    void EnableYesButton() { _yesButton->SetInteractable(true); }
    void EnableNoButton() { _noButton->SetInteractable(true); }

private:
    friend void LayOut(ItemChatMessage& row);

    // A text has two of these, one for each side of the chat.
    struct Bubble {
        Ref<Node> block;
        Ref<look::Text> title;
        Ref<look::Text> message;
        Ref<look::Text> timeSend;
    };

    void SetCountLifeRecived(int count);
    void OnClickYesButton();
    void OnClickNoButton();
    void OnRepordAbuseClick() { _yesAction(this); }
    Bubble& ShownBubble() { return _isMine ? _own : _other; }

    TypeChatTeam _type;
    Bubble _own;
    Bubble _other;
    Ref<look::Text> _name;
    Ref<ui::Button> _yesButton;
    Ref<ui::Button> _noButton;
    Ref<ui::Slider> _slider;
    Ref<look::Text> _textSlider;

    ChatLine _line;
    bool _isMine = false;
    int _countLifeRecived = 0;
    Action _yesAction;
    Action _noAction;
};

}  // namespace yumbo
