#pragma once

#include <map>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/pools/FSObjectsPoolConfig.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/resources/IResourceManagement.h"

namespace yumbo {

// The application root owns it and starts the pooling; no pool can be made before that. A pool that is asked for before
// the pooling has reached it is made on the spot. FObjectsPoolStartUp.cpp holds the three ways of filling the pools.
class FObjectsPool : public Object, public IObjectsPool {
public:
    using Nodes = std::vector<Ref<Node>>;
    using IObjectsPool::GetObject;

    FObjectsPool();

    Node* GetObject(std::string_view pool) override;
    void DeactivatePool(std::string_view pool) override;
    // Like DeactivatePool, but a pool that has not been made is an error.
    void DisableAllSceneObjectInPool(std::string_view pool);
    // Null for a pool that has not been made.
    const Nodes* AllObject(std::string_view pool) const;

    void StartPoolingAsync() override { FillInTurn(); }
    void StartPooling2() override;
    // Fills every pool before it returns. A deferred pool is entered empty and can only grow by extension.
    void StartPooling();
    void AddListenerToLoadProcess(LoadProcess listener) override { _onLoadProcess.Add(listener); }

private:
    using CPoolConfig = FSObjectsPoolConfig::CPoolConfig;

    static constexpr std::string_view LOG_PREFIX = "<b>[ObjectsPool]</b>";

    // Warns and gives false when no pool is registered.
    bool LoadConfiguration() const;
    Nodes* FindOrPrepare(std::string_view pool);
    Nodes* PreparePool(std::string_view pool);
    static void DropDestroyed(std::string_view pool, Nodes& nodes);
    Node* Extend(const CPoolConfig& pool);

    Asset<Template> LoadTemplate(const CPoolConfig& pool) const;
    static Node& MakeObject(const CPoolConfig& pool, const Template& build);
    // Adds the pool's count of inactive nodes to it. Warns and gives false without a template.
    bool Fill(const CPoolConfig& pool, const Asset<Template>& build);
    // Fill, loading the template at once and logging the time taken.
    bool CreateInstante(const CPoolConfig& pool);
    static void ReportUnfillable(const CPoolConfig& pool);

    bool BeginPooling();
    int Total() const { return static_cast<int>(_config.Value().size()); }
    Task<> FillInTurn();
    Task<> FillWhenLoaded(const CPoolConfig* pool, int index);

    const FSObjectsPoolConfig& _config = FSObjectsPoolConfig::Current();
    std::map<std::string, Nodes, std::less<>> _pools;
    Ref<IResourceManagement> _resourceManagement;
    Signal<bool, int, int, std::string> _onLoadProcess;
};

}  // namespace yumbo
