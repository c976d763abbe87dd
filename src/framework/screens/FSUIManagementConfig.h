#pragma once

#include <functional>
#include <string>
#include <vector>

namespace yumbo {

class FUIElement;
class Node;

// The screens of the game by name, in the order they were registered. Features fill it through ScreenRegistry.h.
struct FSUIManagementConfig {
    // Adds the screen's component to a node that fills its canvas, and lays it out.
    using Template = std::function<FUIElement&(Node&)>;

    struct Entry {
        std::string name;
        Template build;
    };

    // The table of the running world.
    static FSUIManagementConfig& Current();

    // Throws when the name is taken.
    void Add(std::string name, Template build);
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> screens;
    Template tutorial;
};

}  // namespace yumbo
