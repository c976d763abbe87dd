/*
 * Answers from the current world's Environment, looked up anew on each call. The clipboard and the
 * selection go through its hooks where they are set, and otherwise through a copy kept here.
 */
#include "engine/core/Device.h"

#include <random>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace yumbo {
namespace {

// Stands in for the desktop's clipboard and selection when the environment has no getter for them.
struct OwnClipboard {
    std::string text;
    std::string selection;
};

Environment& Outside() { return World::Current().Outside(); }

std::string LoadOrMakeId(const std::filesystem::path& file) {
    std::string id = files::Read(file).value_or("");
    // Also trims the newline written below. For a blank file the search gives npos, and npos + 1
    // is 0, so everything is erased and a new id is made.
    id.erase(id.find_last_not_of(" \r\n") + 1);
    if (id.empty()) {
        std::random_device entropy;
        // Four draws of eight hex digits make 32 characters.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Guarded([&] { files::WriteAtomically(file, id + '\n'); });
    }
    return id;
}

}  // namespace

const std::filesystem::path& Device::DataFolder() { return Outside().dataFolder; }
const std::filesystem::path& Device::AssetFolder() { return Outside().assetFolder; }
const std::filesystem::path& Device::ContentFolder() { return Outside().contentFolder; }
Vec2 Device::ScreenSize() { return Outside().screenSize; }
bool Device::HasAudio() { return Outside().hasAudio; }
bool Device::IsReachable() { return Outside().isReachable; }
const std::string& Device::ServerAddress() { return Outside().serverAddress; }
void Device::Quit() { World::Current().RequestQuit(); }

const std::string& Device::Id() {
    // A reference into the environment: the id is kept there, and the file is consulted only while
    // it is empty.
    std::string& id = Outside().deviceId;
    if (id.empty()) id = LoadOrMakeId(DataFolder() / "device-id");
    return id;
}

void Device::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        return Log::Warning("Refused to open {}", url);
    }
    Log::Info("Opening {}", url);
    if (Outside().openUrl) Outside().openUrl(url);
}

std::string Device::Clipboard() {
    return Outside().getClipboard ? Outside().getClipboard() : Local<OwnClipboard>().text;
}

void Device::SetClipboard(const std::string& text) {
    // The own copy is written even when a hook takes the text as well.
    Local<OwnClipboard>().text = text;
    if (Outside().setClipboard) Outside().setClipboard(text);
}

std::string Device::Selection() {
    return Outside().getSelection ? Outside().getSelection() : Local<OwnClipboard>().selection;
}

void Device::SetSelection(const std::string& text) {
    Local<OwnClipboard>().selection = text;
    if (Outside().setSelection) Outside().setSelection(text);
}

}  // namespace yumbo
