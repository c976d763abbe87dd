// Team chat on the module-based real-time server. What is sent while there is no connection is dropped without notice.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Signal.h"
#include "online/modular_realtime/ChatMessages.h"

namespace yumbo::modular {

class IChatModule {
public:
    virtual ~IChatModule() = default;

    virtual bool IsOnline() const = 0;
    virtual int OnlineMembersCount() const = 0;

    virtual void SendMessage(const std::string& message) = 0;
    virtual void RequestLife() = 0;
    virtual void DonateLife(const std::string& requestMessageId, const std::string& requestedPlayerId) = 0;
    virtual void DeleteMessage(std::uint64_t messageId) = 0;
    virtual void BroadcastMessage(const std::string& message) = 0;
    virtual void SendPrivateMessage(const std::string& message, const std::string& receiverUser) = 0;

    Signal<TextMessage> OnNewTextMessage;
    Signal<ChatMessage> OnMemberJoined;
    Signal<RequestJoinMessage> OnRequestJoinRecieved;
    Signal<ChatMessage> OnMemberLeft;
    Signal<ChatMessage> OnMemberKicked;
    Signal<RequestLifeMessage> OnLifeRequested;
    Signal<DonateLifeMessage> OnLifeDonated;
    Signal<std::string> OnMessageDeleted;  // The message's id.
    Signal<int> OnOnlineMemberChanged;
};

}  // namespace yumbo::modular
