// What passes between the network and the game server's rules: requests, replies and open channels.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/HttpStatusCode.h"

namespace yumbo::server {

using Status = HttpStatusCode;

enum class Method { Get, Post, Other };

struct Request {
    Method method = Method::Get;
    std::string target;                          // Path and query, still escaped.
    std::map<std::string, std::string> headers;  // By lower-case name.
    std::string body;
    std::string peer;  // The client's address, keyed as its limits count it; empty if it did not come over the network.

    // Empty when absent.
    std::string Header(const std::string& lowerCaseName) const {
        const auto found = headers.find(lowerCaseName);
        return found == headers.end() ? "" : found->second;
    }
};

struct Reply {
    Status status = Status::OK;
    std::string body = {};
    const char* contentType = "text/plain; charset=utf-8";
};

// Thrown to answer with a status and undo whatever the request has changed so far.
struct Refusal {
    Status status;
};

inline void Require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{otherwise};
}

// One client's WebSocket.
class IChannel {
public:
    virtual ~IChannel() = default;

    virtual void Send(std::string message) = 0;
    // After what was sent before. The status travels as the close frame's text.
    virtual void Close(Status reason) = 0;
};

// Called on the listener's thread only. Nothing here may throw.
class IHandler {
public:
    virtual ~IHandler() = default;

    // Answers now or later, but once, on the listener's thread.
    using Respond = std::function<void(Reply)>;

    virtual void OnRequest(const Request& request, Respond respond) = 0;
    virtual void OnOpened(const std::shared_ptr<IChannel>& channel, const Request& upgrade) = 0;
    virtual void OnMessage(IChannel& channel, const std::string& message) = 0;
    virtual void OnClosed(IChannel& channel) = 0;
    // A few times a second.
    virtual void OnTick() = 0;
};

}  // namespace yumbo::server
