/*
 * Lends out nodes that are made in advance and reused: a node that is switched off is free, so a
 * borrower returns it by deactivating it. Requests go through FindOrPrepare, which fills a pool
 * the first time it is asked for and clears out destroyed nodes. When no node is free, GetObject
 * extends the pool if its config allows that.
 */
#include "framework/pools/FObjectsPool.h"

#include <chrono>

#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IPoolable.h"

namespace yumbo {

IObjectsPool& Pools() { return Service<IObjectsPool>(); }

// Registering here makes the object available to Pools(), which throws until a service has been
// registered.
FObjectsPool::FObjectsPool() { CServiceLocator::Register<IObjectsPool>(this); }

// Gives the first free node in list order, already switched on, or null when the pool is unknown,
// cannot be filled or may not grow.
Node* FObjectsPool::GetObject(std::string_view pool) {
    Nodes* nodes = FindOrPrepare(pool);
    if (!nodes) return nullptr;

    for (const Ref<Node>& pooled : *nodes) {
        // FindOrPrepare has just dropped the null entries, so each Ref can be dereferenced.
        if (Node& node = *pooled; !node.ActiveInHierarchy()) {
            node.SetActive(true);
            return &node;
        }
    }
    // Pools are stored under the name of their config entry, so a pool that was found has one and
    // the result of Find is not tested.
    return Extend(*_config.Find(pool));
}

// Going through FindOrPrepare means that a pool not yet made is filled here, and that destroyed
// nodes are dropped before the rest are switched off.
void FObjectsPool::DeactivatePool(std::string_view pool) {
    if (FindOrPrepare(pool)) DisableAllSceneObjectInPool(pool);
}

void FObjectsPool::DisableAllSceneObjectInPool(std::string_view pool) {
    const Nodes* nodes = AllObject(pool);
    if (!nodes) return Log::Error("Pool Doesn't Exist!!!");
    // A copy, since a node that is switched off may borrow from the pool.
    for (const Ref<Node>& node : Nodes(*nodes)) {
        // Tested on each step, since switching one node off may destroy another that is still in
        // the copy.
        if (node) node->SetActive(false);
    }
}

const FObjectsPool::Nodes* FObjectsPool::AllObject(std::string_view pool) const {
    const auto found = _pools.find(pool);
    return found == _pools.end() ? nullptr : &found->second;
}

// Loads nothing: it only tests that Total() is above zero, and the callers give up when it is not.
bool FObjectsPool::LoadConfiguration() const {
    if (Total() == 0) Log::Warning("{} Configuration file has not found!", LOG_PREFIX);
    return Total() > 0;
}

FObjectsPool::Nodes* FObjectsPool::FindOrPrepare(std::string_view pool) {
    if (!LoadConfiguration()) {
        Log::Warning("{} Configuration file for objects pool has not been find.", LOG_PREFIX);
        return nullptr;
    }
    if (pool.empty()) {
        Log::Warning("{} Pool argument passed as null or empty, Is not a valid value.", LOG_PREFIX);
        return nullptr;
    }
    // A missing pool is no failure yet: the warning is followed by an attempt to make it from its
    // config.
    const auto found = _pools.find(pool);
    if (found == _pools.end()) {
        Log::Warning("{} Object's pool is not contains {} pool.", LOG_PREFIX, pool);
        return PreparePool(pool);
    }
    DropDestroyed(pool, found->second);
    return &found->second;
}

FObjectsPool::Nodes* FObjectsPool::PreparePool(std::string_view pool) {
    const CPoolConfig* config = _config.Find(pool);
    if (!config) {
        Log::Error("There is no object by {} name in Config", pool);
        return nullptr;
    }
    if (!CreateInstante(*config)) {
        ReportUnfillable(*config);
        return nullptr;
    }
    // Fill has already created this entry under the same name, so the lookup adds nothing.
    return &_pools[config->name];
}

void FObjectsPool::DropDestroyed(std::string_view pool, Nodes& nodes) {
    // Warns once for each node dropped, so two destroyed nodes give two warnings.
    for (size_t dropped = std::erase(nodes, nullptr); dropped > 0; --dropped) {
        Log::Warning(
            "{} It seems objects in the {} pool has been deleted. You are not allowed to delete any objects pool "
            "object.",
            LOG_PREFIX, pool);
    }
}

// Adds a single node per call. The template is loaded again, and when that fails the pool stays as
// it was.
Node* FObjectsPool::Extend(const CPoolConfig& pool) {
    if (!pool.isAutoExtend) {
        Log::Warning("{} There is no more available object in {} pool and it marked as not auto extensible.",
                     LOG_PREFIX, pool.name);
        return nullptr;
    }
    Log::Info("{} Extending {} pool.", LOG_PREFIX, pool.name);
    const Asset<Template> build = LoadTemplate(pool);
    if (!build) {
        Log::Warning("{} Can't extend {} pool.", LOG_PREFIX, pool.name);
        return nullptr;
    }
    Node& node = MakeObject(pool, *build);
    _pools[pool.name].push_back(node);
    // MakeObject leaves the node switched off, and a borrower expects it on.
    node.SetActive(true);
    return &node;
}

Asset<Template> FObjectsPool::LoadTemplate(const CPoolConfig& pool) const {
    // Without a resource manager the template is null, which Extend and Fill treat like an asset
    // that failed to load.
    return _resourceManagement ? _resourceManagement->LoadAsset<Template>(pool.bundle, pool.asset) : nullptr;
}

// An extension goes through the same steps as the nodes made in advance, so a borrower cannot tell them apart.
Node& FObjectsPool::MakeObject(const CPoolConfig& pool, const Template& build) {
    Node& node = Node::Instantiate(pool.asset, build);
    // Start data is set once, when the node is made; GetObject does not repeat it when the node is
    // lent again.
    if (auto* poolable = node.Get<IPoolable>()) poolable->SetStartData();
    node.SetActive(false);
    return node;
}

bool FObjectsPool::Fill(const CPoolConfig& pool, const Asset<Template>& build) {
    // Returning before `_pools` is touched leaves no empty entry behind, so the next request tries
    // to fill the pool again.
    if (!build) {
        Log::Warning("<b>[objectsPool]</b> Can't load object {} in bundle {}.", pool.asset, pool.bundle);
        return false;
    }
    Nodes& nodes = _pools[pool.name];
    // A count of 10 reserves room for 20, so ten extensions fit before the list has to move. A
    // negative count is raised to 0 first, since the cast would turn it into a huge size; the loop
    // then makes nothing.
    nodes.reserve(2 * static_cast<size_t>(std::max(pool.count, 0)));
    for (int i = 0; i < pool.count; ++i) nodes.push_back(MakeObject(pool, *build));
    return true;
}

bool FObjectsPool::CreateInstante(const CPoolConfig& pool) {
    // Taken before the template is loaded, so the logged time covers loading as well as making the
    // nodes. A steady clock is not shifted by changes to the system time.
    const auto startTime = std::chrono::steady_clock::now();
    if (!Fill(pool, LoadTemplate(pool))) return false;
    const std::chrono::duration<float> spent = std::chrono::steady_clock::now() - startTime;
    Log::Info("{} {} object has been pooled for {} times that takes {} seconds.", LOG_PREFIX, pool.asset, pool.count,
              spent.count());
    return true;
}

void FObjectsPool::ReportUnfillable(const CPoolConfig& pool) {
    Log::Info("{} Can't pool objects for {} pool. Make sure configuration is correctly set for this pool.", LOG_PREFIX,
              pool.name);
}

}  // namespace yumbo
