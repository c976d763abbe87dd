// What a second copy of the game, started on progress that another copy holds, tells the player. Started from a desktop
// menu it has no terminal to say why, so a message box says it in the player's language: the one that the first copy
// keeps in the folder's preferences, which the game reads again at every start.
#pragma once

#include <filesystem>
#include <string>

#include "player/api/LanguageType.h"

namespace yumbo {

// English where the folder keeps none, or one the game does not know.
LanguageType SavedLanguage(const std::filesystem::path& dataFolder);

// Ready for the message box, which draws its text as it stands: Arabic and Farsi come shaped and in visual order, as
// the game's own labels are.
std::string AlreadyOpenNotice(const std::filesystem::path& dataFolder, const std::filesystem::path& assetFolder);

}  // namespace yumbo
