// The game's assets, by bundle and name. An asset is a template or a value registered by code, or a text file: each
// folder under assets/settings/ is a bundle, other folders can be mounted, and a file's name is its stem. The bundle
// kResources holds what is built in. Names are matched without regard to case. There is one store to a world.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Record.h"
#include "engine/scene/Node.h"

namespace yumbo {

// Turns a file into a T: as a JSON record, unless specialised. Throws if it cannot.
template <class T>
struct AssetDecoder {
    static T Decode(const std::string& text, const std::filesystem::path& file) { return FromJsonText<T>(text); }
};

template <>
struct AssetDecoder<std::string> {
    static std::string Decode(const std::string& text, const std::filesystem::path&) { return text; }
};

class Assets {
public:
    static constexpr std::string_view kResources = "resources";

    // Adds the files under a folder (absolute, or relative to the assets) to a bundle.
    static void Mount(std::string_view bundle, const std::filesystem::path& folder);
    // These replace an asset of the same name, which is also how a test overrides a setting.
    static void AddTemplate(std::string_view bundle, std::string_view name, Template build);
    template <class T>
    static void Add(std::string_view bundle, std::string_view name, T value) {
        Store(bundle, name, typeid(T), std::make_shared<T>(std::move(value)));
    }
    static void Remove(std::string_view bundle, std::string_view name);

    // The manifest.
    static std::vector<std::string> Bundles();
    static std::vector<std::string> Names(std::string_view bundle);
    static bool HasBundle(std::string_view bundle);
    static bool Has(std::string_view bundle, std::string_view name);

    // Null if there is no such asset of that type; a file that cannot be decoded is also logged. A file is decoded once
    // and shared for as long as someone holds it.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view bundle, std::string_view name) {
        Decoder decode = nullptr;
        if constexpr (!std::is_same_v<T, Template>) {
            // Not make_shared: the store's weak pointer would keep the whole block of a value that nobody holds.
            decode = [](const std::string& text, const std::filesystem::path& file) -> std::shared_ptr<const void> {
                return std::shared_ptr<const T>(new T(AssetDecoder<T>::Decode(text, file)));
            };
        }
        return std::static_pointer_cast<const T>(Fetch(bundle, name, typeid(T), decode));
    }
    // Only what code has registered, for types that no file can hold.
    template <class T>
    static std::shared_ptr<const T> Find(std::string_view bundle, std::string_view name) {
        return std::static_pointer_cast<const T>(Fetch(bundle, name, typeid(T), nullptr));
    }

    // Null if there is no such template.
    static Node* Instantiate(std::string_view bundle, std::string_view name, Node* parent = nullptr);

private:
    using Decoder = std::shared_ptr<const void> (*)(const std::string&, const std::filesystem::path&);

    static void Store(std::string_view bundle, std::string_view name, std::type_index type,
                      std::shared_ptr<const void> value);
    static std::shared_ptr<const void> Fetch(std::string_view bundle, std::string_view name, std::type_index type,
                                             Decoder decode);
};

}  // namespace yumbo
