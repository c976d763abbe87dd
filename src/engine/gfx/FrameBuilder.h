// Walks the scene and fills a draw list with what the main camera sees. Only whoever shows or saves
// a frame has one, so a world that nobody watches pays nothing for drawing.
#pragma once

#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"

namespace yumbo {

class Node;
class Renderer;
class SpriteMask;

class FrameBuilder {
public:
    // Valid until the next call.
    const DrawList& Build();
    static Color Background();

private:
    // A drawable, or else a sorting group.
    struct Entry {
        SortKey key;
        Drawable* drawable = nullptr;
        const Renderer* renderer = nullptr;
        std::size_t group = 0;
    };
    struct Group {
        std::vector<Entry> entries;
        std::vector<const SpriteMask*> masks;
        std::size_t parent = 0;
    };

    std::size_t AddGroup(std::size_t parent);
    void Collect(const Node& node, std::size_t group, bool underCanvas);
    void DrawGroup(std::size_t group);
    // Puts the screen outlines of the masks that act on a renderer, in its group and those around it, in `_outlines`.
    void GatherMasks(SortKey key, MaskChannels heeded, std::size_t group);
    void FindMasks(SortKey key, MaskChannels heeded, std::size_t group);

    DrawList _list;
    Affine _worldToScreen;
    // The first is the scene itself. Those beyond the count are kept from earlier frames for their storage.
    std::vector<Group> _groups;
    std::size_t _groupCount = 0;
    // Renderers in a row mostly meet the same masks: the outlines are kept for as long as they do.
    std::vector<const SpriteMask*> _found;
    std::vector<const SpriteMask*> _outlined;
    std::vector<DrawList::Outline> _outlines;
    std::size_t _outlineCount = 0;
};

}  // namespace yumbo
