#include "gameflow/tutorial/MessagePlacement.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace yumbo {
namespace {

constexpr std::array kScales{1.0f, 0.85f, 0.72f, 0.6f};
// Between the message and what it leaves in sight.
constexpr float kGap = 0.04f;
// Of the places tried between the edges of the room.
constexpr float kStep = 0.05f;

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

float Covered(const Rect& message, std::span<const Rect> keepClear) {
    float covered = 0;
    for (const Rect& rect : keepClear) covered += Area(message.Intersection(rect));
    return covered;
}

// From `low` to `high`, the middle when the message is larger than that.
float Fit(float value, float low, float high) { return low > high ? (low + high) / 2 : std::clamp(value, low, high); }

// The centres to try along one axis: the wanted one, those along the room, and those that just clear a rectangle.
std::vector<float> Centres(float wanted, float half, float low, float high, std::span<const float> edges) {
    std::vector<float> centres{Fit(wanted, low + half, high - half)};
    for (float at = low + half; at <= high - half; at += kStep) centres.push_back(at);
    centres.push_back(Fit(high - half, low + half, high - half));
    for (const float edge : edges) {
        for (const float centre : {edge - half, edge + half})
            if (centre >= low + half && centre <= high - half) centres.push_back(centre);
    }
    return centres;
}

}  // namespace

MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear) {
    std::vector<Rect> grown;
    std::vector<float> xEdges;
    std::vector<float> yEdges;
    for (const Rect& rect : keepClear) {
        grown.push_back({rect.min - Vec2{kGap}, rect.max + Vec2{kGap}});
        xEdges.insert(xEdges.end(), {grown.back().min.x, grown.back().max.x});
        yEdges.insert(yEdges.end(), {grown.back().min.y, grown.back().max.y});
    }

    MessagePlace best;
    float bestCovered = std::numeric_limits<float>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (const float scale : kScales) {
        const Vec2 half = size * scale * 0.5f;
        for (const float y : Centres(wanted.y, half.y, room.min.y, room.max.y, yEdges)) {
            for (const float x : Centres(wanted.x, half.x, room.min.x, room.max.x, xEdges)) {
                const Vec2 centre{x, y};
                const float covered = Covered(Rect::Around(centre, size * scale), grown);
                const float distance = glm::distance(centre, wanted);
                if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
                    best = {centre, scale};
                    bestCovered = covered;
                    bestDistance = distance;
                }
            }
        }
        if (bestCovered == 0) return best;
        // A smaller message that still covers something is no better than a whole one.
        bestCovered = std::numeric_limits<float>::max();
    }
    return best;
}

}  // namespace yumbo
