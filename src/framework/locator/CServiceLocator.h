#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace yumbo {

// Maps each interface to the one object that serves it, for as long as the world lives. It does not own the services:
// a manager registers itself in its constructor, `CServiceLocator::Register<IHeartManager>(this)`.
class CServiceLocator {
public:
    // A refusal is logged and changes nothing. The first registration of an interface stays.
    template <class T>
    static void Register(Object* serviceInstance) {
        Register(typeid(T), std::is_abstract_v<T>, serviceInstance, dynamic_cast<T*>(serviceInstance));
    }

    // Empty when nobody has registered the interface yet, or the service is gone.
    template <class T>
    static Ref<T> Resolve() {
        return Ref<T>(static_cast<T*>(Find(typeid(T))));
    }

private:
    template <class T>
    friend T& Service();

    static void Register(const std::type_info& serviceType, bool isInterface, Object* instance, void* asInterface);
    static void* Find(const std::type_info& serviceType);
    static void* Require(const std::type_info& serviceType);
};

// A service that must be there: `Service<IPlayerProfile>().SaveGameData()`. Throws when it is not. It costs one map
// lookup, so there is no need to keep the result in a field.
template <class T>
T& Service() {
    return *static_cast<T*>(CServiceLocator::Require(typeid(T)));
}

}  // namespace yumbo
