#pragma once

#include "framework/pools/FSObjectsPoolConfig.h"

namespace yumbo {

// The base of a game's configuration asset. The pool settings are not in its file: each feature registers its pools
// beside their templates.
struct FSGameManagerConfig {
    virtual ~FSGameManagerConfig() = default;

    const FSObjectsPoolConfig& ObjectsPoolConfig() const { return FSObjectsPoolConfig::Current(); }
};

}  // namespace yumbo
