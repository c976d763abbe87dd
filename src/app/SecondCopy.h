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

// Ready for the message box. On an X desktop the system's box draws its letters one by one from left to right, with
// the desktop's core fonts: it neither joins nor orders Arabic and Farsi, and shows their shaped forms as empty boxes,
// so for those two it says it in English. The box breaks its own lines, so the texts' word-break marks are left out.
std::string AlreadyOpenNotice(const std::filesystem::path& dataFolder, const std::filesystem::path& assetFolder);

}  // namespace yumbo
