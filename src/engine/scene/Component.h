// A piece of behaviour on a Node, which owns it. The scene calls the hooks below; what one throws is logged.
//
//   Awake       once, when the node is first active (even if the component is disabled)
//   OnEnable    whenever it becomes enabled on an active node; OnDisable when that ends
//   Start       once, before its first frame
//   OnDestroy   at the end of the frame in which it was destroyed, if it ever woke. Not when the world itself ends.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace yumbo {

class Node;

class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    // Ties a coroutine to this component: it stops when the node is switched off. Stop one with AnyTask::Stop.
    AnyTask StartRoutine(AnyTask routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    enum FrameHook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Override these as needed. A component that does not is dropped from that list at the first call.
    virtual void FixedUpdate() { _unusedHooks |= kFixedUpdate; }
    virtual void Update() { _unusedHooks |= kUpdate; }
    virtual void LateUpdate() { _unusedHooks |= kLateUpdate; }

    // Brings the hooks in line with the node's and the component's switches.
    void Reconcile();

    Node* _node = nullptr;
    std::vector<AnyTask> _routines;
    uint8_t _unusedHooks = 0;
    uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
};

}  // namespace yumbo
