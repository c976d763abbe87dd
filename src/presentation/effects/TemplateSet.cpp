/*
 * Starts a load for each template asked for, keeps the running tasks in one list and puts each
 * finished template in a map under its name. Instantiate looks only in that map, so WaitForAll has
 * to finish before a node is asked for.
 */
#include "presentation/effects/TemplateSet.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "framework/resources/IResourceManagement.h"

namespace yumbo {

void TemplateSet::StartLoading(std::string bundle, std::string name) {
    _loads.push_back(Load(std::move(bundle), std::move(name)));
}

Task<> TemplateSet::Load(std::string bundle, std::string name) {
    if (auto build = co_await Resources().LoadAssetAsync<Template>(bundle, name)) _templates[name] = std::move(build);
}

// The list is emptied as it is handed over, so a second call waits only for loads started since
// the first.
Task<> TemplateSet::WaitForAll() { return WhenAll(std::exchange(_loads, {})); }

Node& TemplateSet::Instantiate(const std::string& name, Vec2 position, Node* parent) const {
    const auto found = _templates.find(name);
    if (found == _templates.end()) Log::Warning("{}  not loaded ", name);

    Node& node =
        found == _templates.end() ? Node::Create(name, parent) : Node::Instantiate(name, *found->second, parent);
    node.SetActive(false);
    if (!parent) node.SetPosition(position);
    return node;
}

}  // namespace yumbo
