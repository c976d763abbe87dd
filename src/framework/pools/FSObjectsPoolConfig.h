#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace yumbo {

// The pools of the game, in the order they were registered, which is the order in which start-up fills them. Features
// add to it through RegisterPool.
class FSObjectsPoolConfig {
public:
    struct CPoolConfig {
        std::string name;
        std::string bundle;
        std::string asset;
        int count = 0;
        bool isAutoExtend = false;
        bool dontInstantiateAtStartup = false;
    };

    // The table of the running world.
    static FSObjectsPoolConfig& Current();

    // Throws when the name is taken.
    void Add(CPoolConfig pool);
    const CPoolConfig* Find(std::string_view name) const;
    const std::deque<CPoolConfig>& Value() const { return _poolsConfig; }

private:
    std::deque<CPoolConfig> _poolsConfig;  // a deque, so that entries stay where they are
};

}  // namespace yumbo
