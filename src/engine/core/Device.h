// What the game may know of, and ask of, the machine it runs on. The answers come from the world's Environment.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace yumbo {

class Device {
public:
    // The server reads the version as a decimal number, so it has one dot.
    static constexpr const char* kAppVersion = "1.0";

    static const std::filesystem::path& DataFolder();
    // The text assets, and the art and sound baked from them.
    static const std::filesystem::path& AssetFolder();
    static const std::filesystem::path& ContentFolder();

    // Stable for a data folder. It keys the save files and is a credential: never log it.
    static const std::string& Id();
    static std::string Model() { return "Linux PC"; }
    // The play area, in pixels.
    static Vec2 ScreenSize();
    static bool HasAudio();
    static bool IsReachable();
    static const std::string& ServerAddress();

    // Hands an http, https or mailto address to the system; anything else is refused.
    static void OpenUrl(const std::string& url);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    // What was last selected, which a paste click pastes, as desktops keep it beside the clipboard.
    static std::string Selection();
    static void SetSelection(const std::string& text);
    static void Quit();
};

}  // namespace yumbo
