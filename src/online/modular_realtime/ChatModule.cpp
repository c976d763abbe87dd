/*
 * Turns chat calls into numbered commands with named JSON values, and numbered responses back into
 * typed messages on the signals. Outgoing calls meet in Send, incoming ones pass from
 * HandleResponse to Raise. Both directions share the numbering of ChatCommand, which follows the
 * order of its enumerators, so inserting or moving one changes what the server is told and how its
 * answers are read. Nothing is remembered between calls.
 */
#include "online/modular_realtime/ChatModule.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/json/DictionaryExtension.h"

namespace yumbo::modular {
namespace {

using DictionaryExtension::GetValue;

// The server counts milliseconds from the start of year 1.
DateTime ReadDate(const Json& data) {
    constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
    const auto milliseconds = GetValue<std::int64_t>(data, "date");
    // The limit is divided instead of the value multiplied, so a huge number is refused before the
    // product below could overflow. What passes gives between 0 and kMaxTicks ticks.
    if (milliseconds < 0 || milliseconds > DateTime::kMaxTicks / kTicksPerMillisecond) {
        throw std::out_of_range("The date lies outside the calendar");
    }
    return {milliseconds * kTicksPerMillisecond};
}

}  // namespace

void ChatModule::SendMessage(const std::string& message) { Send(ChatCommand::textMessage, {{"content", message}}); }

void ChatModule::RequestLife() { Send(ChatCommand::lifeRequest, nullptr); }

void ChatModule::DonateLife(const std::string& requestMessageId, const std::string& requestedPlayerId) {
    Send(ChatCommand::lifeDonate, {{"requestMessageId", requestMessageId}, {"requestedPlayerId", requestedPlayerId}});
}

// The id leaves as a JSON number, whereas Raise reads "messageId" as text, so an id taken from a
// message needs converting first.
void ChatModule::DeleteMessage(std::uint64_t messageId) {
    Send(ChatCommand::deleteMessage, {{"messageId", messageId}});
}

void ChatModule::BroadcastMessage(const std::string& message) {
    Send(ChatCommand::broadcastMessage, {{"message", message}});
}

void ChatModule::SendPrivateMessage(const std::string& message, const std::string& receiverUser) {
    Send(ChatCommand::privateMessage, {{"message", message}, {"receiverUser", receiverUser}});
}

void ChatModule::Send(ChatCommand command, Json data) {
    // The result is dropped here, so a caller never sees the false that SendRequest gives without
    // a connection.
    SendRequest(static_cast<std::uint8_t>(command), std::move(data));
}

Task<> ChatModule::HandleResponse(RealtimeResponse response) {
    try {
        Raise(static_cast<ChatCommand>(response.command), response.data);
    } catch (const std::exception& unreadable) {
        // Caught here because an exception would otherwise pass through the co_await in
        // RealTimeService::Dispatch and reach the channel.
        Log::Info("{}", unreadable.what());
    }
    co_return;
}

// The helpers read a key when a case calls them, so a response needs the keys of its own command
// and no others. All values are read before the signal is raised; a missing one means that no
// listener hears the message. A number beyond the enumerators, such as 42, matches no case and is
// ignored.
void ChatModule::Raise(ChatCommand command, const Json& data) const {
    const auto text = [&](const char* key) { return GetValue<std::string>(data, key); };
    const auto from = [&](const char* nameKey) { return ChatMessage{text("messageId"), text(nameKey)}; };

    using enum ChatCommand;
    switch (command) {
        case textMessage: return OnNewTextMessage({from("senderName"), text("content"), ReadDate(data)});
        case memberJoin: return OnMemberJoined(from("joinerName"));
        case requestJoin: return OnRequestJoinRecieved({from("requesterName"), text("requesterId")});
        case memberLeft: return OnMemberLeft(from("leaverName"));
        case memberKicked: return OnMemberKicked(from("kickedPlayerName"));
        case lifeRequest: return OnLifeRequested({from("requesterName"), text("requesterId")});
        case lifeDonate: return OnLifeDonated({from("donaterName"), text("requestMessageId")});
        case deleteMessage: return OnMessageDeleted(text("messageId"));
        case onlineMembersCount:
            return OnOnlineMemberChanged(static_cast<int>(GetValue<std::int64_t>(data, "onlineMembersCount")));
        case broadcastMessage:
        case privateMessage: return;
    }
}

}  // namespace yumbo::modular
