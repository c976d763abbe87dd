/*
 * Stores a node's local transform and derives the world transform from it on demand. Each setter
 * marks the node and its descendants stale; the next reader refreshes stale ancestors first, then
 * the node itself. World opacity is worked out in the same pass and shares the flag.
 */
#include "engine/scene/Node.h"

namespace yumbo {

void Node::SetLocalPosition(Vec2 position) {
    _position = position;
    Invalidate();
}

void Node::SetLocalScale(Vec2 scale) {
    _scale = scale;
    Invalidate();
}

void Node::SetLocalRotation(float degrees) {
    _rotation = degrees;
    Invalidate();
}

void Node::SetTilt(Vec2 degrees) {
    _tilt = degrees;
    Invalidate();
}

void Node::SetOffset(Vec2 offset) {
    _offset = offset;
    Invalidate();
}

void Node::SetOpacity(float opacity) {
    _opacity = Clamp01(opacity);
    Invalidate();
}

void Node::Invalidate() {
    // Nothing below needs marking if this node was stale already, so repeated setters stay cheap.
    if (std::exchange(_stale, true)) return;
    for (Node* child : _children) child->Invalidate();
}

const Affine& Node::WorldTransform() const {
    if (!_stale) return _world;
    Vec2 scale = _scale;
    if (_tilt.x != 0) scale.y *= std::cos(_tilt.x * kDegreesToRadians);
    if (_tilt.y != 0) scale.x *= std::cos(_tilt.y * kDegreesToRadians);
    _world = Affine::From({_position.x + _offset.x, _position.y + _offset.y}, _rotation, scale);
    _worldOpacity = _opacity;
    if (_parent) {
        // This call also refreshes the parent's _worldOpacity, so it must come before the next
        // line.
        _world = _parent->WorldTransform() * _world;
        _worldOpacity *= _parent->_worldOpacity;
    }
    _stale = false;
    return _world;
}

float Node::WorldOpacity() const {
    WorldTransform();
    return _worldOpacity;
}

// WorldTransform adds the offset back: with an offset of 5, a root sent to 20 stores 15.
void Node::SetPosition(Vec2 position) { SetLocalPosition((_parent ? _parent->ToLocal(position) : position) - _offset); }
float Node::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }
void Node::SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }
Vec2 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

}  // namespace yumbo
