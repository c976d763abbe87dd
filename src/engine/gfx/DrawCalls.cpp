/*
 * Plans the joined draw calls in two passes: the first picks a call for each batch and adds up its
 * indices, the second copies the indices into one array, call by call. Vertices stay where the
 * list has them.
 */
#include "engine/gfx/DrawCalls.h"

#include <algorithm>
#include <utility>

namespace yumbo {
namespace {

// A batch's vertices lie together, from its first index to its last.
Rect BoundsOf(const DrawList& list, const DrawList::Batch& batch) {
    // Relies on each batch having at least one triangle, with its lowest vertex first and its
    // highest last, as DrawList::Emit writes them.
    const int first = list.Indices()[batch.firstIndex];
    const int last = list.Indices()[batch.firstIndex + batch.indexCount - 1];
    Rect bounds = Rect::Around(list.Vertices()[first].position, {});
    for (int vertex = first; vertex <= last; ++vertex) {
        const Vec2 position = list.Vertices()[vertex].position;
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    }
    return bounds;
}

}  // namespace

void DrawCalls::Plan(const DrawList& list) {
    _placed.clear();
    _calls.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const Rect bounds = BoundsOf(list, batch);
        const std::size_t call = CallFor(batch, bounds);
        _placed.push_back({bounds, call});
        _calls[call].indexCount += batch.indexCount;
    }

    std::size_t total = 0;
    for (DrawList::Batch& call : _calls) {
        call.firstIndex = total;
        // Counts of 6, 12 and 6 give starts of 0, 6 and 18. Each count returns to zero to serve as
        // the write position below.
        total += std::exchange(call.indexCount, 0);
    }
    _indices.resize(total);
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        DrawList::Batch& call = _calls[_placed[i].call];
        std::copy_n(&list.Indices()[batch.firstIndex], batch.indexCount, &_indices[call.firstIndex + call.indexCount]);
        call.indexCount += batch.indexCount;
    }
}

std::size_t DrawCalls::CallFor(const DrawList::Batch& batch, const Rect& bounds) {
    // The batch may share a call with something it overlaps, since it is copied in after it, but
    // may not go before that call. If it overlaps batches in calls 0 and 2, the search starts at
    // 2.
    std::size_t earliest = 0;
    for (const Placed& earlier : _placed) {
        if (earlier.call > earliest && earlier.bounds.Overlaps(bounds)) earliest = earlier.call;
    }
    for (std::size_t call = earliest; call < _calls.size(); ++call) {
        if (_calls[call].texture == batch.texture && _calls[call].blend == batch.blend) return call;
    }
    _calls.push_back({batch.texture, batch.blend, 0, 0});
    return _calls.size() - 1;
}

}  // namespace yumbo
