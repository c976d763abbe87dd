#pragma once

#include <string>
#include <typeinfo>

namespace yumbo {

// "yumbo::IFactory<yumbo::IRewardController>"
std::string FullTypeName(const std::type_info& type);

// Without namespaces and template arguments: "IFactory".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace yumbo
