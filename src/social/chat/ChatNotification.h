// The line in the chat which says that a member joined, left or was removed.
#pragma once

#include "look/Text.h"
#include "social/chat/IChatElement.h"

namespace yumbo {

class ChatNotification final : public Component, public IChatElement {
public:
    void SetDataMessage(const std::string& playerName, TypeChatTeam subType);

    Node& Transform() const override { return GetNode(); }
    TypeChatTeam GetTypeChat() const override { return TypeChatTeam::Join; }
    int64_t SenderId() const override { return -1; }
    void SetSenderName(const std::string& name) override { SetDataMessage(name, _subType); }
    void OnLocalize() override;

private:
    friend void LayOut(ChatNotification& row);

    Ref<look::Text> _name;
    TypeChatTeam _subType = TypeChatTeam::Join;
    std::string _playerName;
};

}  // namespace yumbo
