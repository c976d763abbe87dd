/*
 * Keeps a table of screen names and their build functions, searched in order of registration and
 * rejecting duplicates.
 */
#include "framework/screens/FSUIManagementConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Local.h"

namespace yumbo {

FSUIManagementConfig& FSUIManagementConfig::Current() { return Local<FSUIManagementConfig>(); }

void FSUIManagementConfig::Add(std::string name, Template build) {
    if (Find(name)) throw std::invalid_argument("The screen " + name + " is registered twice.");
    screens.push_back({std::move(name), std::move(build)});
}

const FSUIManagementConfig::Entry* FSUIManagementConfig::Find(std::string_view name) const {
    // The result points into the vector, so a later Add may leave it dangling.
    const auto found = std::ranges::find(screens, name, &Entry::name);
    return found == screens.end() ? nullptr : &*found;
}

}  // namespace yumbo
