/*
 * Builds a clip's tracks and poses nodes from them. Each kind of key is packed into a Color, so
 * that one Track type and one Sample serve them all; Set unpacks the value for its property. Apply
 * goes through the tracks in the order they were first declared, finds each target, samples its
 * keys and sets the result, so a later track wins where two reach the same property of a node.
 */
#include "engine/anim/Clip.h"

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Visual.h"

namespace yumbo {
namespace {

Color PackVector(Vec2 value) { return {value.x, value.y}; }
// The number fills both places, so that Scale's single number reads as an even vector and can
// share a track with Stretch.
Color PackNumber(float value) { return {value, value}; }

// Needs at least one key, which AddKeys ensures by making no track for an empty list. `next` is
// the first key after `time`, so of several keys at one moment the last counts, and the division
// below is never by zero. Between keys at 0 s and 0.4 s, a time of 0.1 s passes 0.25 to the ease.
Color Sample(const std::vector<Keyframe<Color>>& keys, float time, bool stepped) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Color>::time);
    if (next == keys.begin()) return next->value;
    const auto& last = *std::prev(next);
    if (next == keys.end() || stepped) return last.value;
    return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

// The path stays empty and the node is known, so Resolve has nothing to search for.
ClipTarget::ClipTarget(Node& target) : node(target) {}
ClipTarget::ClipTarget(Component& on) : node(on.GetNode()) {}

Clip& Clip::Loop() {
    _looping = true;
    return *this;
}

Clip& Clip::Lasts(float seconds) {
    _length = std::max(_length, seconds);
    return *this;
}

Clip& Clip::OnLayer(int layer) {
    _layer = layer;
    return *this;
}

template <class T, class Pack>
Clip& Clip::AddKeys(ClipTarget target, Property property, Keys<T> keys, Pack pack) {
    if (keys.size() == 0) return *this;
    // Targets match by path and node id, so the same node given once by path and once directly
    // gets two tracks.
    auto track =
        std::ranges::find_if(_tracks, [&](const Track& t) { return t.property == property && t.target == target; });
    if (track == _tracks.end()) track = _tracks.insert(track, {std::move(target), property, {}});
    for (const Keyframe<T>& key : keys) {
        // A key goes after those already there at the same time, and so takes over from them at
        // that moment.
        const auto place = std::ranges::upper_bound(track->keys, key.time, {}, &Keyframe<Color>::time);
        track->keys.insert(place, {key.time, pack(key.value), key.ease});
        Lasts(key.time);
    }
    return *this;
}

Clip& Clip::Move(ClipTarget target, Keys<Vec2> keys) { return AddKeys(target, Property::Offset, keys, PackVector); }
Clip& Clip::Place(ClipTarget target, Keys<Vec2> keys) { return AddKeys(target, Property::Position, keys, PackVector); }
Clip& Clip::Scale(ClipTarget target, Keys<float> keys) { return AddKeys(target, Property::Scale, keys, PackNumber); }
Clip& Clip::Stretch(ClipTarget target, Keys<Vec2> keys) { return AddKeys(target, Property::Scale, keys, PackVector); }
Clip& Clip::Rotate(ClipTarget target, Keys<float> degrees) {
    return AddKeys(target, Property::Rotation, degrees, PackNumber);
}
Clip& Clip::Tilt(ClipTarget target, Keys<Vec2> degrees) { return AddKeys(target, Property::Tilt, degrees, PackVector); }
Clip& Clip::Fade(ClipTarget target, Keys<float> keys) { return AddKeys(target, Property::Opacity, keys, PackNumber); }
Clip& Clip::Tint(ClipTarget target, Keys<Color> keys) { return AddKeys(target, Property::Tint, keys, std::identity()); }
Clip& Clip::Enable(ClipTarget target, Keys<bool> keys) { return AddKeys(target, Property::Enabled, keys, PackNumber); }
Clip& Clip::Show(ClipTarget target, Keys<bool> keys) { return AddKeys(target, Property::Active, keys, PackNumber); }

Clip& Clip::Picture(ClipTarget target, Keys<std::string> keys) {
    // The key holds an index into _pictures rather than the name. Picture tracks are stepped, so
    // the index is not blended into one between two pictures.
    return AddKeys(target, Property::Picture, keys, [this](const std::string& name) {
        _pictures.push_back(name);
        return PackNumber(static_cast<float>(_pictures.size() - 1));
    });
}

Clip& Clip::Event(float time, Callback<> call) {
    // Events at the same time are called in the order they were added.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedCall::time), {time, std::move(call)});
    return Lasts(time);
}

Clip& Clip::Event(float time, Callback<int> call, int argument) {
    return Event(time, Unowned([call, argument] { call(argument); }));
}

void Clip::Apply(Node& root, float time, float weight, bool withSwitches) {
    for (Track& track : _tracks) {
        Node* target = Resolve(root, track.target);
        // Relies on the order of Property: Picture, Enabled and Active come last and cannot be
        // blended. A new property that blends has to go before Picture.
        const bool stepped = track.property >= Property::Picture;
        if (!target || (stepped && !withSwitches)) continue;
        Set(*target, track.property, Sample(track.keys, time, stepped), weight);
    }
}

Node* Clip::Resolve(Node& root, ClipTarget& target) const {
    // The search runs only while the Ref has no id. A target found by path is kept in the track,
    // which ties the clip to the root it was first posed on. A failed search is logged and tried
    // again at the next pose.
    if (target.node.Id().IsNone()) {
        // The exact path is tried before a descendant of that name at any depth.
        Node* found = root.Find(target.path);
        target.node = found ? found : root.FindDeep(target.path);
        if (!target.node) Log::Error("Clip {} of {} finds no \"{}\"", _name, root.Name(), target.path);
    }
    return target.node ? target.node.Get() : nullptr;
}

void Clip::Set(Node& node, Property property, Color value, float weight) const {
    // A partial weight starts from the node's present value, not from the start of the fade, so
    // the weights of successive frames build on one another. Switches and pictures ignore the
    // weight and change at once.
    const auto towards = [weight](auto from, auto to) { return weight < 1 ? Mix(from, to, weight) : to; };
    const Vec2 vector{value.r, value.g};
    switch (property) {
        case Property::Offset: return node.SetOffset(towards(node.Offset(), vector));
        case Property::Position: return node.SetLocalPosition(towards(node.LocalPosition(), vector));
        case Property::Scale: return node.SetLocalScale(towards(node.LocalScale(), vector));
        case Property::Rotation: return node.SetLocalRotation(towards(node.LocalRotation(), value.r));
        case Property::Tilt: return node.SetTilt(towards(node.Tilt(), vector));
        case Property::Opacity: return node.SetOpacity(towards(node.Opacity(), value.r));
        case Property::Active: return node.SetActive(value.r != 0);
        case Property::Enabled: return node.Require<Visual>().SetEnabled(value.r != 0);
        case Property::Picture:
            return node.Require<Visual>().SetSprite(Sprite(_pictures[static_cast<size_t>(value.r)]));
        case Property::Tint: {
            Visual& visual = node.Require<Visual>();
            return visual.SetColor(towards(visual.GetColor(), value));
        }
    }
}

}  // namespace yumbo
