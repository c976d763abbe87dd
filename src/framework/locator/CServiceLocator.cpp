/*
 * Keeps a table from interface type to the object that serves it. Register checks an object and
 * files it with its interface pointer, and Find and Require look it up by the same type_info. They
 * differ only when nothing is found: Find gives null, Require throws.
 */
#include "framework/locator/CServiceLocator.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "framework/utility/TypeName.h"

namespace yumbo {
namespace {

// Both are needed: `instance` tells whether the object still exists, and `asInterface` is the
// address to hand out, which can differ from the Object's own address. It was a T* before it
// became void*, so casting it back to the same T* is valid.
struct Registration {
    Ref<Object> instance;
    void* asInterface;
};

struct Registry {
    std::unordered_map<std::type_index, Registration> services;
};

// An "interface" here is an abstract class. That is checked first, so a concrete service type is
// reported as such even if the object does derive from it.
bool IsValidRegistration(const std::type_info& serviceType, bool isInterface, const Object& instance,
                         bool isImplemented) {
    if (!isInterface) {
        Log::Error(
            "Service type is not an interface, you should register interface instead of concrete classes for service "
            "type argument.");
        return false;
    }
    if (!isImplemented) {
        Log::Error("Service instance({}) is not implementing right interface ({}).", SimpleTypeName(typeid(instance)),
                   SimpleTypeName(serviceType));
    }
    return isImplemented;
}

}  // namespace

void CServiceLocator::Register(const std::type_info& serviceType, bool isInterface, Object* instance,
                               void* asInterface) {
    if (!instance) {
        Log::Warning("Registering {} in service locater is failed because service instance is null.",
                     SimpleTypeName(serviceType));
        return;
    }
    if (!IsValidRegistration(serviceType, isInterface, *instance, asInterface != nullptr)) return;
    if (!Local<Registry>().services.try_emplace(serviceType, Registration{instance, asInterface}).second) {
        Log::Warning("Type of '{}' is already exist in Service Locator.", SimpleTypeName(serviceType));
    }
}

void* CServiceLocator::Find(const std::type_info& serviceType) {
    const auto& services = Local<Registry>().services;
    const auto found = services.find(serviceType);
    // The raw pointer outlives its object, so it is given out only while `instance` still refers
    // to one.
    return found != services.end() && found->second.instance ? found->second.asInterface : nullptr;
}

void* CServiceLocator::Require(const std::type_info& serviceType) {
    if (void* service = Find(serviceType)) return service;
    throw std::logic_error("No service is registered as " + SimpleTypeName(serviceType));
}

}  // namespace yumbo
