// Owns the root nodes, calls the components each frame and carries out destruction at the frame's end.
// There is one to a world: Local<Scene>().
#pragma once

#include <array>
#include <vector>

#include "engine/core/Local.h"
#include "engine/scene/Node.h"

namespace yumbo {

class Scene final : public System {
public:
    ~Scene() override { Clear(); }

    const std::vector<Node*>& Roots() const { return _roots; }

    void Enlist(Component& component);
    void Doom(Node& node);
    void Doom(Component& component);

    void Run(Phase phase) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnShutDown() override { Clear(); }

private:
    friend class Node;

    struct HookList {
        Component::FrameHook hook;
        void (Component::*call)();
        std::vector<Ref<Component>> components;
    };

    void StartNewcomers();
    void Call(HookList& list);
    void Notify(const std::function<void(Component&)>& notice);
    void Bury();
    void Clear();
    static void SayFarewell(Component& component);

    std::vector<Node*> _roots;  // owned
    std::vector<Ref<Component>> _newcomers;
    HookList _fixedUpdate{Component::kFixedUpdate, &Component::FixedUpdate};
    HookList _update{Component::kUpdate, &Component::Update};
    HookList _lateUpdate{Component::kLateUpdate, &Component::LateUpdate};
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace yumbo
