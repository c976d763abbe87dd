// A manager's templates: loaded in the background during start-up, and then built once each.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace yumbo {

class TemplateSet : public Object {
public:
    void StartLoading(std::string bundle, std::string name);
    Task<> WaitForAll();

    // Switched off. A template that did not load is logged and gives an empty node, so its effect just does not show.
    Node& Instantiate(const std::string& name, Vec2 position = {}, Node* parent = nullptr) const;

private:
    Task<> Load(std::string bundle, std::string name);

    std::vector<AnyTask> _loads;
    std::map<std::string, std::shared_ptr<const Template>> _templates;
};

}  // namespace yumbo
