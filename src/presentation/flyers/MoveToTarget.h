// A straight flight at constant speed, stepped by its owner, that calls back once on arrival.
#pragma once

#include <utility>

#include "engine/scene/Node.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {

class MoveToTarget {
public:
    // The speed is in world units a second. The flight ends a little below `target`.
    MoveToTarget(Node& node, Vec2 target, Callback<> calback, float speed)
        : _node(node), _targetPosition(target - Vec2(0, kTargetDrop)), _speed(speed), _calback(std::move(calback)) {}

    Node& GetNode() const { return *_node; }
    Vec2 TargetPosition() const { return _targetPosition; }
    bool EndMove() const { return _endMove; }

    // Gives the callback at the step of arrival, and an empty one at any other. The owner runs it, since it may change
    // the owner's list of flights.
    [[nodiscard]] Callback<> Step(float seconds) {
        if (SqrDistanceFrom(_node->Position(), _targetPosition) > kArrivalSqrDistance) {
            _node->SetPosition(MoveTowards(_node->Position(), _targetPosition, _speed * seconds));
            return {};
        }
        return std::exchange(_endMove, true) ? Callback<>() : _calback;
    }

private:
    static constexpr float kTargetDrop = 0.05f;
    static constexpr float kArrivalSqrDistance = 0.001f;

    Ref<Node> _node;
    Vec2 _targetPosition;
    float _speed;
    Callback<> _calback;
    bool _endMove = false;
};

}  // namespace yumbo
