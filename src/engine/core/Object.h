// The base of everything that can be referred to across frames: nodes, components, managers, controllers.
// An object takes a slot in a table for as long as it lives, whoever owns it, and a Ref checks that slot before every
// use. Objects are made, checked and destroyed on the main thread only.
#pragma once

#include <cstdint>
#include <type_traits>

namespace yumbo {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 names nothing

    bool IsNone() const { return generation == 0; }
    bool IsAlive() const;
    // True only for an id that did name something.
    bool IsGone() const { return !IsNone() && !IsAlive(); }
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId InstanceId() const { return _instanceId; }

protected:
    // Empties every Ref to this object ahead of its destructor.
    void Retire();

private:
    ObjectId _instanceId;
};

// The id of the object behind `target`, which may be seen through an interface. None if it is no Object.
template <class T>
ObjectId IdOf(const T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target ? target->InstanceId() : ObjectId{};
    } else if constexpr (std::is_polymorphic_v<T>) {
        return IdOf(dynamic_cast<const Object*>(target));
    } else {
        return {};
    }
}

}  // namespace yumbo
