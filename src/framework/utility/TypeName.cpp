/*
 * Makes readable class names from type information.
 */
#include "framework/utility/TypeName.h"

#include <boost/core/demangle.hpp>

namespace yumbo {

std::string FullTypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments must go first, as they can hold "::" themselves: in
    // "yumbo::IFactory<yumbo::IRewardController>" the last "::" lies inside the brackets.
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace yumbo
