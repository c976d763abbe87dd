// The receiving side of the team channel: turns each message from the server into changes of the social profile and of
// the player's team id, and into the events that the team screens hear. The online hub owns it.
//
// A message with a number that does not parse is ignored; one with unreadable JSON ends the connection.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "online/realtime/SocketChannel.h"

namespace yumbo {

class IRealTimeService;

class TeamChannelHandlers : public Object {
public:
    // Both outlive this object. branchId is the hub's request generation.
    TeamChannelHandlers(IRealTimeService& realTime, const std::uint32_t& branchId);

    // Turns the opening and the end of a connection into events, and logs its errors.
    static ChannelEvents ConnectionEvents();

    void RegisterMethods();

private:
    enum class AfterReset { Drop, Deliver };

    void OnText(const char* method, void (*handle)(const std::string&));
    template <class Data>
    void OnRecord(const char* method, void (*handle)(const Data&), AfterReset afterReset = AfterReset::Drop);
    template <class Data>
    Task<> Receive(std::string data, void (*handle)(const Data&), AfterReset afterReset);

    Task<> OnRecieveNotificationMessage(std::string data);
    Task<> OnRecieveTeamLeave(std::string data);
    Task<> OnRecieveKickMember(std::string data);

    IRealTimeService& _realTime;
    const std::uint32_t& _branchId;
};

}  // namespace yumbo
