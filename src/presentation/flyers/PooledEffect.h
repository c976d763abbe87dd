// A pooled component that goes back to its pool when the player's progress is replaced.
#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/IPoolable.h"

namespace yumbo {

class PooledEffect : public Component, public IPoolable {
public:
    void SetStartData() override;

protected:
    void ReturnToPool() { GetNode().SetActive(false); }
};

}  // namespace yumbo
