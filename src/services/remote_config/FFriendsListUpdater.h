// Where the player's contacts would be read from. No platform that the game runs on offers any, so the list is empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace yumbo {

class IFriendsListUpdater {
public:
    virtual ~IFriendsListUpdater() = default;

    virtual Task<std::vector<std::string>> RetriveContacts() = 0;
};

class FFriendsListUpdater final : public Object, public IFriendsListUpdater {
public:
    Task<std::vector<std::string>> RetriveContacts() override { co_return {}; }
};

}  // namespace yumbo
