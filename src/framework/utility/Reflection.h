#pragma once

// Finding classes and fields by name. C++ can list neither, so a class must have been entered in the catalogue and a
// field listed with RECORD.

#include <any>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "framework/utility/TypeName.h"

namespace yumbo {

class ClassCatalogue {
public:
    template <class Class, class... Bases>
    void Add() {
        static_assert((std::is_base_of_v<Bases, Class> && ...));
        _classes.push_back({&typeid(Class), {typeid(Bases)...}});
    }

    // The first class with that simple name, or null.
    const std::type_info* Find(std::string_view simpleName) const;
    std::vector<const std::type_info*> DerivedFrom(const std::type_info& base) const;

private:
    struct Entry {
        const std::type_info* type;
        std::vector<std::type_index> bases;
    };

    std::vector<Entry> _classes;
};

namespace CUtilities {

// The catalogue of the running world.
ClassCatalogue& GetAssembly();

inline std::vector<const std::type_info*> GetAllObjectsOfType(const std::type_info& base) {
    return GetAssembly().DerivedFrom(base);
}

// The value must be of exactly the field's type. Every failure is logged and gives false.
template <Described T>
bool SetFieldByReflection(std::string_view fieldName, T* obj, const std::any& value) {
    if (!obj || fieldName.empty()) {
        Log::Warning("Can not set field by reflection because {}.",
                     obj ? "field name is null or empty" : "target object is null");
        return false;
    }
    std::optional<bool> isSet;
    ForEachField(*obj, [&]<class Field>(const char* name, Field& field) {
        if (name == fieldName) isSet = Guarded([&] { field = std::any_cast<Field>(value); });
    });
    if (!isSet) {
        Log::Warning("Can not set field by reflection because {} field is not exist in {}.", fieldName,
                     FullTypeName(typeid(T)));
    }
    return isSet.value_or(false);
}

}  // namespace CUtilities
}  // namespace yumbo
