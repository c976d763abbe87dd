/*
 * Lends out copies with their sprite and position set, and on switching off puts the glows, the
 * scale and the sorting order back, so that the next borrower starts from the same state.
 */
#include "presentation/flyers/ObjectiveCopy.h"

#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/pools/IObjectsPool.h"

namespace yumbo {

ObjectiveCopy& ObjectiveCopy::Take(Sprite sprite, Vec2 position) {
    auto* copy = Pools().GetObject<ObjectiveCopy>(kPoolName);
    // Throwing here lets Take return a reference, so its callers need no test for null.
    if (!copy) throw std::logic_error("The pool of item copies must be able to grow");
    copy->GetNode().Require<SpriteRenderer>().SetSprite(sprite);
    copy->GetNode().SetPosition(position);
    return *copy;
}

void ObjectiveCopy::SetSortingOrder(int order) { GetNode().Require<SpriteRenderer>().SetSortingOrder(order); }

void ObjectiveCopy::Play(const char* clipName) { GetNode().Require<Animation>().Play(clipName); }

Task<> ObjectiveCopy::WaitAndDisable(float seconds) {
    co_await Seconds(seconds);
    Disable();
}

void ObjectiveCopy::OnDisable() {
    for (Node* glow : GetNode().Children()) glow->SetActive(false);
    GetNode().SetLocalScale(1);
    SetSortingOrder(kSortingOrder);
}

}  // namespace yumbo
