#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace yumbo {

// One tab of a tabbed screen. Child 0 of its button is the selected look and child 1 the unselected one.
class Tab {
public:
    Tab() = default;
    Tab(Node& tabButton, Node& tabBase, Node& tapContent)
        : _tabButton(tabButton), _tabBase(tabBase), _tapContent(tapContent) {}

    // Whether this tab is the one shown.
    bool State() const { return _tabBase->ActiveSelf(); }
    Node& Content() const { return *_tapContent; }

    // Replaces every listener of the button.
    void SetButtonEvent(const Callback<>& action) const;
    void SetTabActivation(bool state) const;

private:
    Ref<Node> _tabButton;
    Ref<Node> _tabBase;
    Ref<Node> _tapContent;
};

}  // namespace yumbo
