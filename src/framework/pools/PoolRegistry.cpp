/*
 * Splits one declaration into a pool entry and a template, tied together by the same bundle and
 * name.
 */
#include "framework/pools/PoolRegistry.h"

#include "engine/scene/Assets.h"
#include "framework/pools/FSObjectsPoolConfig.h"

namespace yumbo {

void RegisterPool(PoolDeclaration pool, Template build) {
    // This comes first because it throws on a taken name, and then no template is added. The
    // strings are copied since they are needed again below.
    FSObjectsPoolConfig::Current().Add({.name = pool.name,
                                        .bundle = pool.bundle,
                                        .asset = pool.name,
                                        .count = pool.count,
                                        .isAutoExtend = pool.isAutoExtend,
                                        .dontInstantiateAtStartup = pool.dontInstantiateAtStartup});
    Assets::AddTemplate(pool.bundle, pool.name, std::move(build));
}

}  // namespace yumbo
