/*
 * Searches the catalogue in the order in which classes were added, by short name or by base class.
 */
#include "framework/utility/Reflection.h"

#include <algorithm>

#include "engine/core/Local.h"

namespace yumbo {

const std::type_info* ClassCatalogue::Find(std::string_view simpleName) const {
    for (const Entry& entry : _classes) {
        if (SimpleTypeName(*entry.type) == simpleName) return entry.type;
    }
    return nullptr;
}

std::vector<const std::type_info*> ClassCatalogue::DerivedFrom(const std::type_info& base) const {
    std::vector<const std::type_info*> derived;
    for (const Entry& entry : _classes) {
        // Only the bases named in Add are compared, so a class is found under an indirect base
        // only if that base was listed too.
        if (std::ranges::count(entry.bases, std::type_index(base)) > 0) derived.push_back(entry.type);
    }
    return derived;
}

ClassCatalogue& CUtilities::GetAssembly() { return Local<ClassCatalogue>(); }

}  // namespace yumbo
