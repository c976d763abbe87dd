/*
 * Finds which collider lies under a world point by testing every enabled one, from a list that
 * OnEnable and OnDisable keep.
 */
#include "engine/gfx/Collider.h"

#include <vector>

#include "engine/core/Local.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

struct EnabledColliders : std::vector<Ref<Collider>> {};

}  // namespace

Collider* Collider::TopmostAt(Vec2 worldPoint, LayerMask layers) {
    // Pairs compare by priority first, then by the negated distance: (1, -3) beats (0, -1), and
    // (1, -1) beats both.
    const auto rank = [&](const Collider& c) { return std::pair(c._priority, -Distance(c.WorldCenter(), worldPoint)); };
    Collider* best = nullptr;
    for (const Ref<Collider>& collider : Local<EnabledColliders>()) {
        // With >=, a full tie goes to the collider enabled later.
        if (collider && (collider->_layer & layers) && collider->Contains(worldPoint) &&
            (!best || rank(*collider) >= rank(*best))) {
            best = collider.Get();
        }
    }
    return best;
}

Vec2 Collider::WorldCenter() const { return GetNode().ToWorld(_offset); }

bool Collider::Contains(Vec2 worldPoint) const {
    // A node scaled to nothing has no inverse to take the point into local space, so this test
    // comes first.
    return GetNode().WorldTransform().Determinant() != 0 &&
           Rect::Around(_offset, _size).Contains(GetNode().ToLocal(worldPoint));
}

void Collider::OnEnable() { Local<EnabledColliders>().emplace_back(this); }

void Collider::OnDisable() {
    std::erase_if(Local<EnabledColliders>(), [this](const Ref<Collider>& collider) { return collider.Get() == this; });
}

}  // namespace yumbo
