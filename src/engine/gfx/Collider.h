// A box on a node that can be clicked in the world. The pointer router asks for the one under the
// pointer when no widget is in the way, and tells the components of its node.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Collider : public Component {
public:
    // Bit n stands for layer n.
    using LayerMask = uint32_t;
    static constexpr LayerMask kAllLayers = ~LayerMask{};

    Collider() = default;
    explicit Collider(Vec2 size, Vec2 offset = {}) : _size(size), _offset(offset) {}

    // The enabled collider of the highest priority at the point, or null. Among equals, the nearest centre wins.
    static Collider* TopmostAt(Vec2 worldPoint, LayerMask layers = kAllLayers);

    // In local units.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    void SetPriority(int priority) { _priority = priority; }
    // 0 to 31.
    void SetLayer(int layer) { _layer = LayerMask{1} << layer; }

    Vec2 WorldCenter() const;
    bool Contains(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 _size{1, 1};
    Vec2 _offset{};
    int _priority = 0;
    LayerMask _layer = 1;
};

}  // namespace yumbo
