// A draw list's batches joined into as few as give the same picture. A batch moves forward to an earlier one of its
// texture and blending as long as it passes nothing that it overlaps; so a row of buttons, each a frame, an icon and a
// caption, takes three calls in all.
#pragma once

#include <vector>

#include "engine/gfx/DrawList.h"

namespace yumbo {

class DrawCalls {
public:
    void Plan(const DrawList& list);

    const std::vector<DrawList::Batch>& Batches() const { return _calls; }
    // Into the list's vertices. The last of a batch is its greatest.
    const std::vector<int>& Indices() const { return _indices; }

private:
    // One of the list's own batches.
    struct Placed {
        Rect bounds;
        std::size_t call;
    };

    std::size_t CallFor(const DrawList::Batch& batch, const Rect& bounds);

    std::vector<Placed> _placed;
    std::vector<DrawList::Batch> _calls;
    std::vector<int> _indices;
};

}  // namespace yumbo
