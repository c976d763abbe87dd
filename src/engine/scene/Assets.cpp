/*
 * Keeps a map of bundles, each a map from name to entry, in which an entry is either a value
 * registered by code or the path of a file. Building the store and mounting folders only note
 * paths; a file is read and decoded when Fetch first needs it. The public functions all reach the
 * same store through Local, so what one registers or removes, the next lookup sees.
 */
#include "engine/scene/Assets.h"

#include <map>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Local.h"

namespace yumbo {
namespace {

namespace fs = std::filesystem;

// Only A to Z are folded, whatever the locale. Being transparent, it lets a lookup take a
// string_view without building a string.
struct IgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    }
};

// `registered` owns its value, while `decoded` only watches one that callers own; `type` says what
// either of them holds, and stays void until a file has been decoded.
struct Entry {
    fs::path file;
    std::type_index type = typeid(void);
    std::shared_ptr<const void> registered;
    std::weak_ptr<const void> decoded;
};

using Bundle = std::map<std::string, Entry, IgnoringCase>;

struct AssetStore {
    AssetStore() {
        std::error_code missing;
        for (const auto& folder : fs::directory_iterator(Device::AssetFolder() / "settings", missing)) {
            if (folder.is_directory()) Mount(folder.path().filename().string(), folder.path());
        }
    }

    void Mount(const std::string& bundle, const fs::path& folder) {
        // This creates the bundle even when the folder is missing or empty, so HasBundle is true
        // afterwards.
        Bundle& entries = bundles[bundle];
        std::error_code missing;
        for (const auto& file : fs::recursive_directory_iterator(folder, missing)) {
            if (file.is_regular_file()) entries[file.path().stem().string()] = {file.path()};
        }
    }

    Bundle* FindBundle(std::string_view name) {
        const auto found = bundles.find(name);
        return found == bundles.end() ? nullptr : &found->second;
    }

    Entry* Find(std::string_view bundle, std::string_view name) {
        Bundle* entries = FindBundle(bundle);
        if (!entries) return nullptr;
        const auto found = entries->find(name);
        return found == entries->end() ? nullptr : &found->second;
    }

    std::map<std::string, Bundle, IgnoringCase> bundles;
};

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

void Assets::Mount(std::string_view bundle, const fs::path& folder) {
    Local<AssetStore>().Mount(std::string(bundle), Device::AssetFolder() / folder);
}

void Assets::AddTemplate(std::string_view bundle, std::string_view name, Template build) {
    Add(bundle, name, std::move(build));
}

void Assets::Store(std::string_view bundle, std::string_view name, std::type_index type,
                   std::shared_ptr<const void> value) {
    Local<AssetStore>().bundles[std::string(bundle)][std::string(name)] = {{}, type, std::move(value)};
}

void Assets::Remove(std::string_view bundle, std::string_view name) {
    // A file that the removed asset had replaced does not come back unless its folder is mounted
    // again.
    if (Bundle* entries = Local<AssetStore>().FindBundle(bundle)) entries->erase(std::string(name));
}

std::vector<std::string> Assets::Bundles() { return KeysOf(Local<AssetStore>().bundles); }

std::vector<std::string> Assets::Names(std::string_view bundle) {
    const Bundle* entries = Local<AssetStore>().FindBundle(bundle);
    return entries ? KeysOf(*entries) : std::vector<std::string>{};
}

bool Assets::HasBundle(std::string_view bundle) { return Local<AssetStore>().FindBundle(bundle) != nullptr; }
bool Assets::Has(std::string_view bundle, std::string_view name) { return Local<AssetStore>().Find(bundle, name); }

std::shared_ptr<const void> Assets::Fetch(std::string_view bundle, std::string_view name, std::type_index type,
                                          Decoder decode) {
    Entry* entry = Local<AssetStore>().Find(bundle, name);
    if (!entry) return nullptr;
    if (entry->registered) return entry->type == type ? entry->registered : nullptr;
    // An entry remembers one decoded type: asked for another, it decodes the file anew and forgets
    // the first value, which its holders keep.
    if (auto shared = entry->decoded.lock(); shared && entry->type == type) return shared;
    if (!decode) return nullptr;
    try {
        const auto text = files::Read(entry->file);
        if (!text) throw std::runtime_error("it cannot be read");
        auto value = decode(*text, entry->file);
        // Reached only when decoding succeeded; after a failure the entry is unchanged and the
        // next call reads the file again.
        entry->type = type;
        entry->decoded = value;
        return value;
    } catch (const std::exception& error) {
        Log::Error("Bad asset {}: {}", entry->file.string(), error.what());
        return nullptr;
    }
}

Node* Assets::Instantiate(std::string_view bundle, std::string_view name, Node* parent) {
    // `build` shares ownership, so the template survives even if its own code replaces or removes
    // this asset.
    const auto build = Find<Template>(bundle, name);
    return build ? &Node::Instantiate(std::string(name), *build, parent) : nullptr;
}

}  // namespace yumbo
