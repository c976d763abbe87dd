#pragma once

#include <memory>
#include <string_view>

namespace yumbo {

// Makes an object of one class of a family from its short name. Args are the family's constructor arguments.
template <class TObject, class... Args>
class IFactory {
public:
    virtual ~IFactory() = default;

    // Logs an error and gives nothing for an unknown name.
    virtual std::unique_ptr<TObject> CreateInstance(std::string_view objectName, Args... args) = 0;
};

}  // namespace yumbo
