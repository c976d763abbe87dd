// The addresses that the menu opens: the built-in resource of that name.
#pragma once

#include <string>

#include "engine/scene/Assets.h"

namespace yumbo {

struct MenuLinks {
    std::string privacyPolicy;
    std::string termsOfService;
    std::string messengerChannel;
    std::string photoPageName;  // follows a prefix of the ShareSettings

    static MenuLinks Load();
};
RECORD(MenuLinks, privacyPolicy, termsOfService, messengerChannel, photoPageName)

inline MenuLinks MenuLinks::Load() {
    const auto links = Assets::Load<MenuLinks>(Assets::kResources, "MenuLinks");
    return links ? *links : MenuLinks{};
}

}  // namespace yumbo
