/*
 * Switches components on and off and ties their coroutines to the node's activity; Reconcile
 * compares the wanted state with the recorded one and calls only the hooks that the difference
 * requires.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace yumbo {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) Reconcile();
}

AnyTask Component::StartRoutine(AnyTask routine) {
    std::erase_if(_routines, [](const AnyTask& task) { return task.IsDone(); });
    if (!_node->ActiveInHierarchy()) routine.Stop();
    if (!routine.IsDone()) _routines.push_back(routine);
    routine.LogFailureAtOnce();
    return routine;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that whatever a stopping routine sets off can change _routines
    // during the loop.
    for (const AnyTask& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Reconcile() {
    if (_node->ActiveInHierarchy() && !_awake && !_doomed) {
        _awake = true;
        Guarded([this] { Awake(); });
    }
    // Worked out after Awake, which may itself have disabled the component.
    const bool shouldRun = _enabled && !_doomed && _node->ActiveInHierarchy();
    if (shouldRun != _running) {
        _running = shouldRun;
        if (_running) Local<Scene>().Enlist(*this);
        Guarded([this] { _running ? OnEnable() : OnDisable(); });
    }
    if (!_node->ActiveInHierarchy()) StopAllRoutines();
}

}  // namespace yumbo
