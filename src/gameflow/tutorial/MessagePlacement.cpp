#include "gameflow/tutorial/MessagePlacement.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>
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
    // Many rectangles share their edges, as the cells of a board do. A centre tried again costs the same and is never
    // taken, so each is kept once, where it first came.
    std::vector<float> sorted = centres;
    std::ranges::sort(sorted);
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() == centres.size()) return centres;
    std::vector<char> isTaken(sorted.size(), 0);
    std::erase_if(centres, [&](float centre) {
        const auto at = static_cast<size_t>(std::ranges::lower_bound(sorted, centre) - sorted.begin());
        return std::exchange(isTaken[at], char{1}) != 0;
    });
    return centres;
}

std::vector<Rect> Grown(std::span<const Rect> rects) {
    std::vector<Rect> grown;
    for (const Rect& rect : rects) grown.push_back(rect.Grown(kGap));
    return grown;
}

// An item counts as hidden when the message lies on any of it but a sliver.
bool Hides(const Rect& message, const Rect& item) {
    constexpr float kSliver = 1e-3f;
    const Rect covered = message.Intersection(item);
    return !covered.IsEmpty() && std::min(covered.Width(), covered.Height()) >= kSliver;
}

// What a place costs, in the order that it counts: what it covers of `keepClear`, how many items of each goal it hides,
// what it covers of `ratherCover`, and how far it moved.
struct Cost {
    float covered = std::numeric_limits<float>::max();
    std::vector<int> hidden;
    float ratherCovered = std::numeric_limits<float>::max();
    float distance = std::numeric_limits<float>::max();

    bool IsNothing() const {
        return covered == 0 && ratherCovered == 0 && std::ranges::all_of(hidden, [](int count) { return count == 0; });
    }
};

// Into `hidden`, which keeps its room from one place to the next.
void CountHidden(const Rect& message, const std::vector<std::vector<Rect>>& goalItems, std::vector<int>& hidden) {
    hidden.clear();
    for (const std::vector<Rect>& items : goalItems) {
        hidden.push_back(
            static_cast<int>(std::ranges::count_if(items, [&](const Rect& item) { return Hides(message, item); })));
    }
}

}  // namespace

MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room,
                          const MessageSight& sight) {
    const std::vector<Rect> clear = Grown(sight.keepClear);
    const std::vector<Rect> rather = Grown(sight.ratherCover);
    std::vector<float> xEdges;
    std::vector<float> yEdges;
    const auto addEdges = [&](const Rect& rect) {
        xEdges.insert(xEdges.end(), {rect.min.x, rect.max.x});
        yEdges.insert(yEdges.end(), {rect.min.y, rect.max.y});
    };
    for (const std::vector<Rect>* rects : {&clear, &rather}) {
        for (const Rect& rect : *rects) addEdges(rect);
    }
    for (const std::vector<Rect>& items : sight.goalItems) {
        for (const Rect& item : items) addEdges(item.Grown(kGap));
    }

    // Larger text first, and for text as large the forms in their order.
    std::vector<MessagePlace> tries;
    for (int form = 0; form < static_cast<int>(forms.size()); ++form) {
        for (const float scale : ScalesDownTo(forms[form].smallest)) tries.push_back({{0, 0}, scale, form});
    }
    const auto textSize = [forms](const MessagePlace& place) { return place.scale * forms[place.form].textShare; };
    std::ranges::stable_sort(tries, std::greater{}, textSize);

    struct Best {
        MessagePlace place;
        Cost cost;
    };
    std::vector<Best> bests;
    Cost cost;
    for (const MessagePlace& tried : tries) {
        Best& best = bests.emplace_back();
        const Vec2 size = forms[tried.form].size * tried.scale;
        const Vec2 half = size * 0.5f;
        for (const float y : Centres(wanted.y, half.y, room.min.y, room.max.y, yEdges)) {
            for (const float x : Centres(wanted.x, half.x, room.min.x, room.max.x, xEdges)) {
                const Vec2 centre{x, y};
                const Rect message = Rect::Around(centre, size);
                // What runs out of the room counts as what the stage needs.
                cost.covered = Covered(message, clear) + Area(message) - Area(message.Intersection(room));
                if (cost.covered > best.cost.covered) continue;
                CountHidden(message, sight.goalItems, cost.hidden);
                cost.ratherCovered = Covered(message, rather);
                cost.distance = glm::distance(centre, wanted);
                if (std::tie(cost.covered, cost.hidden, cost.ratherCovered, cost.distance) <
                    std::tie(best.cost.covered, best.cost.hidden, best.cost.ratherCovered, best.cost.distance))
                    best = {{centre, tried.scale, tried.form}, cost};
            }
        }
        if (best.cost.IsNothing()) return best.place;
    }
    // Covering a little of `ratherCover` is better than covering any of `keepClear`, and hiding fewer goal items better
    // than covering less of the rest. A later try must cover clearly less to be taken: the message keeps its size and
    // its mascot for a sliver.
    const Best* least = &bests.front();
    for (const Best& best : bests) {
        const Cost& cost = best.cost;
        const bool coversLessNeeded = cost.covered < least->cost.covered - kNoticeable;
        const bool coversAsMuchNeeded = cost.covered <= least->cost.covered + kNoticeable;
        const bool hidesFewer = cost.hidden < least->cost.hidden;
        const bool coversLessOfTheRest =
            cost.hidden == least->cost.hidden && cost.ratherCovered < least->cost.ratherCovered - kNoticeable;
        if (coversLessNeeded || (coversAsMuchNeeded && (hidesFewer || coversLessOfTheRest))) least = &best;
    }
    return least->place;
}

MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room,
                          std::span<const Rect> keepClear, std::span<const Rect> ratherCover) {
    return PlaceMessage(
        forms, wanted, room,
        {.keepClear = {keepClear.begin(), keepClear.end()}, .ratherCover = {ratherCover.begin(), ratherCover.end()}});
}

MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear,
                          std::span<const Rect> ratherCover, float smallest) {
    return PlaceMessage(std::array{MessageForm{size, smallest}}, wanted, room, keepClear, ratherCover);
}

}  // namespace yumbo
