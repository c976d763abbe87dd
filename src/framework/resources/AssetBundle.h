#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"

namespace yumbo {

// A loaded asset: a settings record, a level or a Template. Null when it is missing.
template <class T>
using Asset = std::shared_ptr<const T>;

// One loaded bundle of the engine's asset store.
class AssetBundle {
public:
    explicit AssetBundle(std::string name) : _name(std::move(name)) {}

    template <class T>
    Asset<T> LoadAsset(std::string_view assetName) const {
        return Assets::Load<T>(_name, assetName);
    }

    // Completes in the next frame, so that a chain of loads lets the loading screen move.
    template <class T>
    Task<Asset<T>> LoadAssetAsync(std::string assetName) const {
        return LoadNextFrame<T>(*this, std::move(assetName));
    }

private:
    template <class T>
    static Task<Asset<T>> LoadNextFrame(AssetBundle bundle, std::string assetName) {
        co_await NextFrame();
        co_return bundle.LoadAsset<T>(assetName);
    }

    std::string _name;
};

}  // namespace yumbo
