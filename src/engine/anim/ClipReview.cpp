// Clip::Sweep and Clip::Review: posing a clip through, and undoing it.
#include <algorithm>
#include <functional>
#include <map>

#include "engine/anim/Clip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Visual.h"

namespace yumbo {
namespace {

// Below this a change does not show.
constexpr float kUnseen = 1e-3f;

// All that a clip may change on a node.
struct Pose {
    // A snapshot is taken before a clip is applied and written back afterwards. A field that a
    // clip can change has to be in both Of and Restore, or the change would outlast the sweep.
    Vec2 offset;
    Vec2 position;
    Vec2 scale;
    float rotation;
    Vec2 tilt;
    float opacity;
    bool active;
    bool drawn;
    Color color;

    // A node without a Visual counts as drawn, with a default colour, so that Sight can treat both
    // kinds of node alike.
    static Pose Of(const Node& node) {
        const Visual* visual = node.Get<Visual>();
        return {node.Offset(),
                node.LocalPosition(),
                node.LocalScale(),
                node.LocalRotation(),
                node.Tilt(),
                node.Opacity(),
                node.ActiveSelf(),
                !visual || visual->IsEnabled(),
                visual ? visual->GetColor() : Color{}};
    }

    void Restore(Node& node) const {
        node.SetOffset(offset);
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        node.SetLocalRotation(rotation);
        node.SetTilt(tilt);
        node.SetOpacity(opacity);
        if (auto* visual = node.Get<Visual>()) {
            visual->SetEnabled(drawn);
            visual->SetColor(color);
        }
        // Last, so that a node which is switched back on already has its old values.
        node.SetActive(active);
    }
};

// What the eye gets of the node: nothing while it is off or see-through.
std::vector<float> Sight(const Node& node) {
    if (!node.ActiveInHierarchy() || node.WorldOpacity() < kUnseen) return {};
    const Pose pose = Pose::Of(node);
    // A disabled Visual gives one number and a drawn one twelve, so Differ notices the switch by
    // size alone. While it is disabled, changes to the node's other values do not count.
    if (!pose.drawn) return {0};
    // Offset and position are summed because a shift from one to the other leaves the node in
    // place: 3 + 10 is the same as 0 + 13.
    return {pose.offset.x + pose.position.x,
            pose.offset.y + pose.position.y,
            pose.scale.x,
            pose.scale.y,
            pose.rotation,
            pose.tilt.x,
            pose.tilt.y,
            node.WorldOpacity(),
            pose.color.r,
            pose.color.g,
            pose.color.b,
            pose.color.a};
}

bool Differ(const std::vector<float>& one, const std::vector<float>& other) {
    if (one.size() != other.size()) return true;
    for (size_t i = 0; i < one.size(); ++i) {
        // The tolerance is absolute up to 1 and relative above it: 0.5 and 0.502 differ, but 500
        // and 500.4 do not, as 0.001 * 500 allows 0.5.
        if (std::abs(one[i] - other[i]) > kUnseen * std::max(1.0f, std::abs(one[i]))) return true;
    }
    return false;
}

}  // namespace

// Applies the clip at steps + 1 evenly spaced times and calls atEach after each. A length of 2 in
// 4 steps gives 0, 0.5, 1, 1.5 and 2, while 0 steps gives time 0 alone. The targets are held by
// raw pointer until they are restored, so atEach must not destroy them.
void Clip::Sweep(Node& root, int steps, const std::function<void()>& atEach) {
    std::map<Node*, Pose> poses;
    for (Track& track : _tracks) {
        // All poses are taken before the first Apply. A node with several tracks is stored once.
        if (Node* target = Resolve(root, track.target)) poses.try_emplace(target, Pose::Of(*target));
    }
    for (int step = 0; step <= steps; ++step) {
        Apply(root, _length * static_cast<float>(step) / static_cast<float>(std::max(1, steps)), 1, true);
        atEach();
    }
    for (auto& [node, pose] : poses) pose.Restore(*node);
}

ClipReview Clip::Review(Node& root, int steps) {
    ClipReview review;
    std::map<Node*, std::vector<float>> before;
    for (Track& track : _tracks) {
        Node* target = Resolve(root, track.target);
        if (!target) {
            // One entry per track, so a path that two tracks share is listed twice.
            review.lostTargets.push_back(track.target.path);
            continue;
        }
        before.try_emplace(target, Sight(*target));
        // A track without keys is no problem for front(), because any_of then never calls this.
        const auto differs = [&](const auto& key) { return key.value != track.keys.front().value; };
        review.keyed |= std::ranges::any_of(track.keys, differs);
    }
    Sweep(root, steps, [&] {
        // Each step is compared with the sight before the sweep and not with the previous step, so
        // a clip that jumps to a new pose at time 0 and holds it still counts as moving.
        for (const auto& [node, seen] : before) {
            const std::vector<float> now = Sight(*node);
            review.seen |= !now.empty() || !seen.empty();
            review.moves |= Differ(now, seen);
        }
    });

    review.events = static_cast<int>(_events.size());
    review.deadEvents =
        static_cast<int>(std::ranges::count_if(_events, [](const TimedCall& each) { return !each.call; }));
    return review;
}

}  // namespace yumbo
