// Turns raw pointer events into presses, clicks and drags for whatever is under the pointer. The widget system owns it.
#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace yumbo::ui {

class PointerRouter {
public:
    void Handle(const RawInput& input);
    // Ends the press or drag in progress, without a click.
    void Cancel();

private:
    void Press();
    void Move();
    void Release();

    PointerEvent _event;
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    bool _dragging = false;
    double _lastMoveTime = 0;
};

// The node's own running components of that kind.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
    std::vector<Ref<Handler>> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

// The nearest node, from this one upwards, that has such a handler; or null.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node.Get())) {
        if (handler) Guarded([&] { (handler.Get()->*method)(event); });
    }
}

}  // namespace yumbo::ui
