#include "gameflow/tutorial/MessagePlacement.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace yumbo {
namespace {

constexpr std::array kScales{1.0f, 0.85f, 0.72f, 0.6f, 0.5f, kSmallestMessageScale};

// From the whole message down to `smallest`, which is always among them.
std::vector<float> ScalesDownTo(float smallest) {
    smallest = std::clamp(smallest, kSmallestMessageScale, 1.0f);
    std::vector<float> scales;
    for (const float scale : kScales) {
        if (scale > smallest) scales.push_back(scale);
    }
    scales.push_back(smallest);
    return scales;
}

// Between the message and what it leaves in sight.
constexpr float kGap = 0.04f;
// Of the places tried between the edges of the room.
constexpr float kStep = 0.05f;
// Of what a message covers, in square world units: less than this is no reason to give up its size or its mascot.
constexpr float kNoticeable = 0.05f;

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

std::vector<Rect> Grown(std::span<const Rect> rects) {
    std::vector<Rect> grown;
    for (const Rect& rect : rects) grown.push_back({rect.min - Vec2{kGap}, rect.max + Vec2{kGap}});
    return grown;
}

}  // namespace

MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room,
                          std::span<const Rect> keepClear, std::span<const Rect> ratherCover) {
    const std::vector<Rect> clear = Grown(keepClear);
    const std::vector<Rect> rather = Grown(ratherCover);
    std::vector<float> xEdges;
    std::vector<float> yEdges;
    for (const std::vector<Rect>* rects : {&clear, &rather}) {
        for (const Rect& rect : *rects) {
            xEdges.insert(xEdges.end(), {rect.min.x, rect.max.x});
            yEdges.insert(yEdges.end(), {rect.min.y, rect.max.y});
        }
    }

    // Larger scales first, and at each scale the forms in their order.
    std::vector<MessagePlace> tries;
    for (int form = 0; form < static_cast<int>(forms.size()); ++form) {
        for (const float scale : ScalesDownTo(forms[form].smallest)) tries.push_back({{0, 0}, scale, form});
    }
    std::ranges::stable_sort(tries, std::greater{}, &MessagePlace::scale);

    // The best place for each: what it covers of `keepClear`, then of `ratherCover`, then how far it moved.
    struct Best {
        MessagePlace place;
        float covered = std::numeric_limits<float>::max();
        float ratherCovered = std::numeric_limits<float>::max();
        float distance = std::numeric_limits<float>::max();
    };
    std::vector<Best> bests;
    for (const MessagePlace& tried : tries) {
        Best& best = bests.emplace_back();
        const Vec2 size = forms[tried.form].size * tried.scale;
        const Vec2 half = size * 0.5f;
        for (const float y : Centres(wanted.y, half.y, room.min.y, room.max.y, yEdges)) {
            for (const float x : Centres(wanted.x, half.x, room.min.x, room.max.x, xEdges)) {
                const Vec2 centre{x, y};
                const Rect message = Rect::Around(centre, size);
                const float covered = Covered(message, clear);
                const float ratherCovered = Covered(message, rather);
                const float distance = glm::distance(centre, wanted);
                if (std::tie(covered, ratherCovered, distance) <
                    std::tie(best.covered, best.ratherCovered, best.distance))
                    best = {{centre, tried.scale, tried.form}, covered, ratherCovered, distance};
            }
        }
        if (best.covered == 0 && best.ratherCovered == 0) return best.place;
    }
    // Covering a little of `ratherCover` is better than covering any of `keepClear`. A later try must cover clearly
    // less to be taken: the message keeps its size and its mascot for a sliver.
    const Best* least = &bests.front();
    for (const Best& best : bests) {
        const bool coversLessNeeded = best.covered < least->covered - kNoticeable;
        const bool coversAsMuchNeeded = best.covered <= least->covered + kNoticeable;
        if (coversLessNeeded || (coversAsMuchNeeded && best.ratherCovered < least->ratherCovered - kNoticeable))
            least = &best;
    }
    return least->place;
}

MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear,
                          std::span<const Rect> ratherCover, float smallest) {
    return PlaceMessage(std::array{MessageForm{size, smallest}}, wanted, room, keepClear, ratherCover);
}

}  // namespace yumbo
