/*
 * Fills the registered pools with inactive nodes: all before returning, one after another across
 * frames, or with the templates requested together. Each way passes through BeginPooling, then
 * walks the configuration by position and reports progress to the listeners. Fill or
 * CreateInstante adds the nodes to the pool.
 */
#include "framework/pools/FObjectsPool.h"

namespace yumbo {
namespace {

// "Loading" and "Loading done" in Farsi, already shaped and in visual order.
constexpr const char* kLoading = "ﯼﺭﺍﺬﮔﺭﺎﺑ ﻝﺎﺣ ﺭﺩ";
constexpr const char* kLoaded = "ﺪﺷ ﻡﺎﺠﻧﺍ ﯼﺭﺍﺬﮔﺭﺎﺑ";

}  // namespace

void FObjectsPool::StartPooling() {
    Log::Info("{} Start Pooling...", LOG_PREFIX);
    if (!BeginPooling()) return Log::Info("{} Can't load configuration file.", LOG_PREFIX);
    Log::Info("{} Configuration file has successfully loaded.", LOG_PREFIX);

    for (int index = 0; index < Total(); ++index) {
        const CPoolConfig& pool = _config.Value()[index];
        _onLoadProcess(false, Total(), index, kLoading);
        if (pool.dontInstantiateAtStartup) {
            // A pool already made on demand keeps its entry and its nodes, because try_emplace
            // does not replace them.
            _pools.try_emplace(pool.name);
        } else if (!CreateInstante(pool)) {
            return ReportUnfillable(pool);
        }
    }
    _onLoadProcess(true, Total(), Total() - 1, kLoaded);
}

void FObjectsPool::StartPooling2() {
    if (!BeginPooling()) return;
    for (int index = 1; index <= Total(); ++index) {
        FillWhenLoaded(&_config.Value()[index - 1], index);
        _onLoadProcess(false, Total(), index + 1, kLoading);
    }
    _onLoadProcess(true, Total(), Total() - 1, kLoaded);
}

// The resource manager is set first because both background fills load their templates through it.
bool FObjectsPool::BeginPooling() {
    _resourceManagement = Resources();
    return LoadConfiguration();
}

Task<> FObjectsPool::FillInTurn() {
    if (!BeginPooling()) co_return Log::Info("{} Can't load configuration file.", LOG_PREFIX);

    int filled = 0;
    for (int index = 0; index < Total(); ++index) {
        const CPoolConfig& pool = _config.Value()[index];
        if (pool.dontInstantiateAtStartup) {
            Log::Info("{} {} has been marked as Don't Instantiate At StartUp.", LOG_PREFIX, pool.name);
            continue;
        }
        // The next template is requested only once this pool is filled. The reference to the pool
        // outlives the wait because appending to a deque does not move its entries.
        const auto build = co_await _resourceManagement->LoadAssetAsync<Template>(pool.bundle, pool.asset);
        if (!Fill(pool, build)) co_return ReportUnfillable(pool);
        // Deferred pools are not counted: with three pools, the second one deferred, listeners get
        // 1 and then 2 of 3.
        _onLoadProcess(false, Total(), ++filled, kLoading);
    }
    _onLoadProcess(true, Total(), Total() - 1, kLoaded);
}

// Without the bundle there is no request, so the template stays null, Fill gives false and this
// pool reports no progress.
Task<> FObjectsPool::FillWhenLoaded(const CPoolConfig* pool, int index) {
    Asset<Template> build;
    if (const auto request = _resourceManagement->StartLoadAssetAsync<Template>(pool->bundle, pool->asset)) {
        build = co_await *request;
    }
    if (Fill(*pool, build)) _onLoadProcess(false, Total(), index, kLoading);
}

}  // namespace yumbo
