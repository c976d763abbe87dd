// The server's side of the team channel: the snapshot when it opens, and the members' commands.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standins/server/rules/Realm.h"

namespace yumbo::server::channel {

// Refuses with 401 without a session and with 204 without a team; the game reads either from the close frame.
void Open(Realm& realm, const std::shared_ptr<IChannel>& channel, const Request& upgrade);

// Throws Refusal or JsonError for a command that is malformed or beyond the sender's rights.
void Receive(Realm& realm, IChannel& channel, const std::string& message);

void Close(Realm& realm, IChannel& channel);

// The methods of the commands that Receive takes.
std::vector<std::string_view> Methods();

}  // namespace yumbo::server::channel
