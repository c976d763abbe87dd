#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Node.h"
#include "framework/utility/TypeName.h"

namespace yumbo {

// The base of a component of which one exists. A second one destroys itself when it wakes.
template <class TBehaviour>
class FComponentSingleton : public Component {
public:
    // Made on first use, on a node of its own, and again after it has been destroyed.
    static TBehaviour& Instance() {
        if (!Living()) Node::Create(FullTypeName(typeid(TBehaviour))).template Add<TBehaviour>();
        return *Living();
    }

protected:
    void Awake() override {
        if (Living()) return Destroy(*this);
        Living() = static_cast<TBehaviour*>(this);
    }

private:
    // Only TBehaviour itself derives from FComponentSingleton<TBehaviour>.
    FComponentSingleton() = default;
    friend TBehaviour;

    struct Slot {
        Ref<TBehaviour> instance;
    };

    static Ref<TBehaviour>& Living() { return Local<Slot>().instance; }
};

}  // namespace yumbo
