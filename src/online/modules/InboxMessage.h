// An entry of the server's inbox. No module fetches the inbox yet.
#pragma once

#include <string>

namespace yumbo {

enum class MessageType { message, reward, news };

struct InboxMessage {
    int id = 0;
    MessageType type = MessageType::message;
    std::string senderId;
    std::string content;
    int value = 0;
};

}  // namespace yumbo
