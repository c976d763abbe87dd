/*
 * Calls the components' hooks phase by phase and buries what was doomed. Enlist puts a component
 * into one list per hook; each update phase starts the newcomers, calls the hook, then prunes its
 * list. Doom only queues, and the Cleanup phase empties the queues. The lists hold Refs, which
 * read as null once their target is gone.
 */
#include "engine/scene/Scene.h"

namespace yumbo {

void Scene::Enlist(Component& component) {
    if (!component._started) _newcomers.emplace_back(component);
    for (HookList* list : {&_fixedUpdate, &_update, &_lateUpdate}) {
        // A listed hook has its bit set, so enlisting again adds no second entry.
        if ((component._listedHooks | component._unusedHooks) & list->hook) continue;
        component._listedHooks |= list->hook;
        list->components.emplace_back(component);
    }
}

void Scene::Doom(Node& node) {
    if (!std::exchange(node._doomed, true)) _doomedNodes.emplace_back(node);
}

void Scene::Doom(Component& component) { _doomedComponents.emplace_back(component); }

void Scene::Run(Phase phase) {
    switch (phase) {
        case Phase::FixedUpdate: return Call(_fixedUpdate);
        case Phase::Update: return Call(_update);
        case Phase::LateUpdate: return Call(_lateUpdate);
        case Phase::Cleanup: return Bury();
        default: return;
    }
}

void Scene::StartNewcomers() {
    // Start may enlist more components, so the size is read afresh and they start in this same
    // pass.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i].Get();
        // One that is not running is dropped by the clear below; Enlist queues it again, as it has
        // not started.
        if (!component || !component->_running || component->_started) continue;
        // Set before the call, because a component can be queued twice before it starts.
        component->_started = true;
        Guarded([component] { component->Start(); });
    }
    _newcomers.clear();
}

void Scene::Call(HookList& list) {
    StartNewcomers();
    // The count is fixed first: whatever a hook enlists waits for the next call, which starts it
    // beforehand.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->_running && component->_started) Guarded([&] { (component->*list.call)(); });
    }
    std::erase_if(list.components, [&list](const Ref<Component>& component) {
        if (!component) return true;
        if (component->_running && !(component->_unusedHooks & list.hook)) return false;
        // With the bit cleared, Enlist can list the component again.
        component->_listedHooks &= ~list.hook;
        return true;
    });
}

void Scene::Notify(const std::function<void(Component&)>& notice) {
    // Collected before any call, so that a notice may change the tree without disturbing the walk.
    std::vector<Component*> active;
    for (const Node* root : _roots) {
        if (root->_activeSelf) root->VisitComponents(false, [&](Component& each) { active.push_back(&each); });
    }
    for (Component* component : active) Guarded([&] { notice(*component); });
}

void Scene::OnPause(bool paused) {
    Notify([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::OnFocus(bool focused) {
    Notify([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::OnQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::SayFarewell(Component& component) {
    // A component may be doomed both by itself and through its node, but gets one farewell.
    if (std::exchange(component._doomed, true)) return;
    component.Reconcile();
    component.StopAllRoutines();
    if (component._awake) Guarded([&] { component.OnDestroy(); });
}

void Scene::Bury() {
    // A farewell may doom more. Each batch is swapped out first, so additions land in a new queue
    // and get another round.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            SayFarewell(*component);
            auto& siblings = component->GetNode()._components;
            const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Keeps the component alive until the erase is done, so its destructor meets a
            // consistent list.
            const auto owned = std::move(*place);
            siblings.erase(place);
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (!node) continue;
            for (Component* component : node->GetAllInChildren<Component>()) SayFarewell(*component);
            node->Detach();
            delete node.Get();
        }
    }
}

void Scene::Clear() {
    while (!_roots.empty()) {
        const std::unique_ptr<Node> last(_roots.back());
        // The root leaves the list before `last` destroys it at the end of the scope.
        _roots.pop_back();
    }
}

}  // namespace yumbo
