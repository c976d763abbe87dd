// A clip: keyed tracks on nodes, and events that call methods. A template declares its clips and gives them to an
// Animation, mostly out of the shared motions:
//
//     node.Add<Animation>().AddClip(Clip("Open").PopIn("Lid").Shake("Body", 0.3f).Event(0.8f, Bind(chest,
//     &Chest::Opened)));
//
// A track holds its first value before its first key and its last after its last. Keys given twice for one property of
// one target join into one track. Times are seconds; the clip lasts until its last key or event.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace yumbo {

class Node;
class Component;

// The node that a track moves: given directly, by a path from the Animation's node ("" is that node), or by the name of
// any descendant. A Ref is read when the clip is declared.
struct ClipTarget {
    ClipTarget(const char* path) : path(path) {}
    ClipTarget(std::string path) : path(std::move(path)) {}
    ClipTarget(Node& target);
    ClipTarget(Component& on);
    template <class T>
    ClipTarget(const Ref<T>& target) : ClipTarget(*target) {}

    bool operator==(const ClipTarget& other) const { return path == other.path && node.Id() == other.node.Id(); }

    std::string path;
    Ref<Node> node;
};

// `ease` shapes the way to this key from the one before.
template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease = Ease::InOutSine;
};

// What a check learns of a clip by posing it, without playing it: see Clip::Review.
struct ClipReview {
    bool keyed = false;  // some track changes its value over time; a clip that only sets a pose is not
    bool seen = false;   // something that it touches was on the screen at some moment
    bool moves = false;  // something on the screen changed
    int events = 0;
    int deadEvents = 0;  // empty, or their owner is gone
    std::vector<std::string> lostTargets;
};

class Clip {
public:
    template <class T>
    using Keys = std::initializer_list<Keyframe<T>>;

    explicit Clip(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    int GetLayer() const { return _layer; }

    Clip& Loop();
    // Makes the clip at least this long.
    Clip& Lasts(float seconds);
    // Clips on different layers play at the same time.
    Clip& OnLayer(int layer);

    // Move shifts a node from wherever it has been placed or laid out (its Offset); Place sets its local position.
    Clip& Move(ClipTarget target, Keys<Vec2> keys);
    Clip& Place(ClipTarget target, Keys<Vec2> keys);
    Clip& Scale(ClipTarget target, Keys<float> keys);
    Clip& Stretch(ClipTarget target, Keys<Vec2> keys);
    Clip& Rotate(ClipTarget target, Keys<float> degrees);
    Clip& Tilt(ClipTarget target, Keys<Vec2> degrees);
    // The opacity of the whole subtree.
    Clip& Fade(ClipTarget target, Keys<float> keys);
    // These three act on the node's Visual; Picture takes sprite names.
    Clip& Tint(ClipTarget target, Keys<Color> keys);
    Clip& Picture(ClipTarget target, Keys<std::string> keys);
    Clip& Enable(ClipTarget target, Keys<bool> keys);
    // Switches the node on and off.
    Clip& Show(ClipTarget target, Keys<bool> keys);
    Clip& Event(float time, Callback<> call);
    Clip& Event(float time, Callback<int> call, int argument);

    // The shared motions, each starting `at` a time. They take the rest pose to be scale 1, no rotation and no offset.
    Clip& PopIn(ClipTarget target, float at = 0, float seconds = 0.3f);
    Clip& PopOut(ClipTarget target, float at = 0, float seconds = 0.2f);
    Clip& Pulse(ClipTarget target, float at = 0, float seconds = 0.5f, float peak = 1.12f);
    Clip& Squash(ClipTarget target, float at = 0, float seconds = 0.3f, float amount = 0.15f);
    Clip& Shake(ClipTarget target, float at = 0, float seconds = 0.35f, float degrees = 10);
    Clip& Hop(ClipTarget target, float height, float at = 0, float seconds = 0.4f);
    Clip& SlideIn(ClipTarget target, Vec2 from, float at = 0, float seconds = 0.35f);
    Clip& SlideOut(ClipTarget target, Vec2 to, float at = 0, float seconds = 0.25f);
    Clip& FadeIn(ClipTarget target, float at = 0, float seconds = 0.25f);
    Clip& FadeOut(ClipTarget target, float at = 0, float seconds = 0.25f);
    Clip& Spin(ClipTarget target, float seconds, float degrees = -360);
    // Puts a node in its rest pose, fully opaque, at the start.
    Clip& Rest(ClipTarget target);

    // For checks. Poses the nodes under `root` at `steps` even moments from the start to the end, switches included,
    // and then puts every node that it touched back as it was. Calls no events.
    ClipReview Review(Node& root, int steps = 24);
    // Poses the nodes under `root` in the same way, calls `atEach` at each of those moments, and then puts back every
    // node that it touched. Calls no events: for what the clip covers over the whole of its motion.
    void Sweep(Node& root, int steps, const std::function<void()>& atEach);

private:
    friend class Animation;

    enum class Property { Offset, Position, Scale, Rotation, Tilt, Opacity, Tint, Picture, Enabled, Active };

    struct Track {
        ClipTarget target;
        Property property;
        std::vector<Keyframe<Color>> keys;  // every kind of value, packed into four numbers
    };
    struct TimedCall {
        float time;
        Callback<> call;
    };

    template <class T, class Pack>
    Clip& AddKeys(ClipTarget target, Property property, Keys<T> keys, Pack pack);
    // Moves the tracks `weight` of the way to their values at `time`.
    void Apply(Node& root, float time, float weight, bool withSwitches);
    Node* Resolve(Node& root, ClipTarget& target) const;
    void Set(Node& node, Property property, Color value, float weight) const;

    std::string _name;
    std::vector<Track> _tracks;
    std::vector<TimedCall> _events;  // by time
    std::vector<std::string> _pictures;
    float _length = 0;
    int _layer = 0;
    bool _looping = false;
};

}  // namespace yumbo
