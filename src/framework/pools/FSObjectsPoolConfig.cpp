/*
 * Keeps the pool table in registration order and looks entries up by name with a linear,
 * case-sensitive search.
 */
#include "framework/pools/FSObjectsPoolConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Local.h"

namespace yumbo {

FSObjectsPoolConfig& FSObjectsPoolConfig::Current() { return Local<FSObjectsPoolConfig>(); }

void FSObjectsPoolConfig::Add(CPoolConfig pool) {
    // Checked before the entry is appended, so a refused duplicate leaves the table as it was.
    if (Find(pool.name)) throw std::invalid_argument("The pool " + pool.name + " is registered twice.");
    _poolsConfig.push_back(std::move(pool));
}

const FSObjectsPoolConfig::CPoolConfig* FSObjectsPoolConfig::Find(std::string_view name) const {
    const auto found = std::ranges::find(_poolsConfig, name, &CPoolConfig::name);
    return found == _poolsConfig.end() ? nullptr : &*found;
}

}  // namespace yumbo
