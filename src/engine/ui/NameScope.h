// Gives the widgets at and below its node the first half of their names, "<Scope>/<Name>". The nearest one counts.
// Without a name of its own it uses its node's.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace yumbo::ui {

class NameScope final : public Component {
public:
    explicit NameScope(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name.empty() ? GetNode().Name() : _name; }

private:
    std::string _name;
};

}  // namespace yumbo::ui
