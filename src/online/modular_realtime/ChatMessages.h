// What the chat module tells its listeners.
#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace yumbo::modular {

// Printing is not virtual: a derived message passed on as a ChatMessage prints its id and
// senderName and loses its own fields.
struct ChatMessage {
    std::string id;
    // Filled from a key that differs by command, so it is not always a sender: for a kick it holds
    // "kickedPlayerName".
    std::string senderName;

    static ChatMessage Empty() { return {}; }
    std::string ToString() const { return "id:" + id + ", senderName:" + senderName; }
};

struct TextMessage : ChatMessage {
    std::string content;
    DateTime date;

    std::string ToString() const { return ChatMessage::ToString() + " ,date:" + date.ToIso() + ", content:" + content; }
};

struct RequestJoinMessage : ChatMessage {
    std::string senderId;

    std::string ToString() const { return ChatMessage::ToString() + " ,senderId:" + senderId; }
};

struct RequestLifeMessage : ChatMessage {
    std::string requesterId;

    std::string ToString() const { return ChatMessage::ToString() + " ,requesterId:" + requesterId; }
};

struct DonateLifeMessage : ChatMessage {
    // Read from "requestMessageId", while the inherited id comes from "messageId"; the two must
    // not be swapped.
    std::string requestedMessageId;

    std::string ToString() const { return ChatMessage::ToString() + " ,requestedMessageId:" + requestedMessageId; }
};

}  // namespace yumbo::modular
