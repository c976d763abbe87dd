// A pooled picture that stands in for an item: in a merge, as a bubble on its way, or under forming ice. Whatever a
// borrower changes is undone when the copy goes back.
#pragma once

#include "engine/gfx/Sprite.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class ObjectiveCopy : public PooledEffect {
public:
    static constexpr const char* kPoolName = "ObjectiveCopy";
    static constexpr const char* kBubbleCreatedAnimation = "BubbleCreated";
    static constexpr const char* kBubbleMoveAnimation = "BubbleMove";
    static constexpr int kSortingOrder = 3005;

    // The node's two children, in this order.
    enum class Glow { Cube, Boost };

    static ObjectiveCopy& Take(Sprite sprite, Vec2 position);

    void Show(Glow glow) { GetNode().Child(static_cast<int>(glow)).SetActive(true); }
    void SetSortingOrder(int order);
    void Play(const char* clipName);
    void Disable() { ReturnToPool(); }
    void DisableAfter(float seconds) { StartRoutine(WaitAndDisable(seconds)); }

private:
    Task<> WaitAndDisable(float seconds);
    void OnDisable() override;
};

}  // namespace yumbo
