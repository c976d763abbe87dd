// A real, loaded player profile for a test that has a world but not the whole game:
//
//     LoadedProfile profile{40};   // a member of a WorldTest; a new player standing at level 40
//     profile->AddCoin(500);
//
// It brings the event bus, the file system and the device's cipher, unless the test has registered its own before.
// Saves that are already in the data folder are loaded as they are.
#pragma once

#include <memory>
#include <vector>

#include "player/profile/PlayerProfile.h"

namespace yumbo {

class LoadedProfile {
public:
    explicit LoadedProfile(int level = 1);

    PlayerProfile* operator->() { return &_profile; }
    PlayerProfile& operator*() { return _profile; }

private:
    std::vector<std::unique_ptr<Object>> _services;
    PlayerProfile _profile;
};

}  // namespace yumbo
