// Walks the scene and fills a draw list with what the main camera sees. Only whoever shows or saves
// a frame has one, so a world that nobody watches pays nothing for drawing.
#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"

namespace yumbo {

class Component;
class Node;
class Renderer;
class SpriteMask;

class FrameBuilder {
public:
    // Valid until the next call.
    const DrawList& Build();
    static Color Background();

private:
    enum class Role { None, Renderer, OtherDrawable, Mask, Group };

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

    Role RoleOf(const Component& component);
    void Collect(const Node& node, std::size_t group, bool underCanvas);
    void DrawGroup(std::size_t group);
    std::vector<DrawList::Outline> MasksFor(SortKey key, std::size_t group) const;

    DrawList _list;
    Affine _worldToScreen;
    std::vector<Group> _groups;  // the first is the scene itself
    // Casting every component in every frame would cost more than drawing it.
    std::unordered_map<const std::type_info*, Role> _roles;
};

}  // namespace yumbo
