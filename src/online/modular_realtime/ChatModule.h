// The chat module. It keeps no history and no presence: it only turns calls into commands and responses into signals.
#pragma once

#include "online/modular_realtime/IChatModule.h"
#include "online/modular_realtime/RealtimeBaseModule.h"

namespace yumbo::modular {

class ChatModule : public RealtimeBaseModule, public IChatModule {
public:
    Modules ModuleId() const override { return Modules::Chat; }
    // A response with a missing or mistyped value is logged and skipped.
    Task<> HandleResponse(RealtimeResponse response) override;

    bool IsOnline() const override { return false; }
    int OnlineMembersCount() const override { return 0; }

    void SendMessage(const std::string& message) override;
    void RequestLife() override;
    void DonateLife(const std::string& requestMessageId, const std::string& requestedPlayerId) override;
    void DeleteMessage(std::uint64_t messageId) override;
    void BroadcastMessage(const std::string& message) override;
    void SendPrivateMessage(const std::string& message, const std::string& receiverUser) override;

    Signal<> OnMessageReceived;  // No command raises it.

private:
    enum class ChatCommand : std::uint8_t {
        textMessage,
        memberJoin,
        requestJoin,
        memberLeft,
        memberKicked,
        lifeRequest,
        lifeDonate,
        deleteMessage,
        onlineMembersCount,
        broadcastMessage,
        privateMessage
    };

    void Send(ChatCommand command, Json data);
    void Raise(ChatCommand command, const Json& data) const;
};

}  // namespace yumbo::modular
