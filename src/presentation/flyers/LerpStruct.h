#pragma once

#include "engine/scene/Node.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {

// Eases a node toward a point, a share of the remaining way at a time.
class LerpStruct {
public:
    LerpStruct(Node& item, Vec2 toPosition) : _item(item), _toPosition(toPosition) {}

    void LerpItem(float speed) const { _item->SetPosition(Lerp(_item->Position(), _toPosition, speed)); }
    void Sattle() const { _item->SetPosition(_toPosition); }
    float RemainSqrDistance() const { return SqrDistanceFrom(_item->Position(), _toPosition); }

private:
    Ref<Node> _item;
    Vec2 _toPosition;
};

}  // namespace yumbo
