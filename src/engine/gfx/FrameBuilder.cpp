/*
 * Turns the active nodes into a tree of sorting groups, then draws that tree into one list.
 * Collecting ends before the first draw, because an entry's place depends on keys found anywhere
 * in its group. Masks are collected beside the entries, and their outlines reach the list just
 * before a renderer that asks for them draws.
 */
#include "engine/gfx/FrameBuilder.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

namespace yumbo {

const DrawList& FrameBuilder::Build() {
    Local<GlyphAtlas>().Trim();
    _list.Begin(Device::ScreenSize());
    _worldToScreen = Camera::MainWorldToScreen();
    _groupCount = 0;
    // Cached outlines are in screen space, so last frame's would be wrong once a node or the
    // camera has moved, even for the same masks.
    _outlined.clear();
    _outlineCount = 0;
    AddGroup(0);
    for (const Node* root : Local<Scene>().Roots()) {
        if (root->ActiveInHierarchy()) Collect(*root, 0, false);
    }
    DrawGroup(0);
    return _list;
}

Color FrameBuilder::Background() {
    const Camera* camera = Camera::Main();
    return camera ? camera->BackgroundColor() : Camera::kDefaultBackground;
}

std::size_t FrameBuilder::AddGroup(std::size_t parent) {
    if (_groupCount == _groups.size()) _groups.emplace_back();
    Group& group = _groups[_groupCount];
    group.entries.clear();
    group.masks.clear();
    group.parent = parent;
    return _groupCount++;
}

void FrameBuilder::Collect(const Node& node, std::size_t group, bool underCanvas) {
    for (const auto& component : node.Components()) {
        const auto* sorting = ComponentCast<SortingGroup>(*component);
        if (!sorting || !sorting->IsActiveAndEnabled()) continue;
        const std::size_t inner = AddGroup(group);
        // The new group is an entry in the one around it, then takes its place, so the node's own
        // drawables land inside. Groups go by index because adding one may move the vector's
        // storage.
        _groups[group].entries.push_back({.key = sorting->Sorting(), .group = inner});
        group = inner;
    }
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* drawable = ComponentCast<Drawable>(*component)) {
            const auto* renderer = ComponentCast<Renderer>(*component);
            if (renderer && underCanvas && !renderer->OverridesSorting()) continue;
            _groups[group].entries.push_back({drawable->Sorting(), drawable, renderer});
            // Holds for the later components of this node and for its children. Passed by value,
            // it does not reach siblings.
            underCanvas |= drawable->DrawsRenderersBelow();
        } else if (const auto* mask = ComponentCast<SpriteMask>(*component)) {
            _groups[group].masks.push_back(mask);
        }
    }
    for (const Node* child : node.Children()) {
        if (child->ActiveInHierarchy()) Collect(*child, group, underCanvas);
    }
}

void FrameBuilder::DrawGroup(std::size_t group) {
    // The sort below is stable, so equal keys keep the tree order in which they were collected.
    auto& entries = _groups[group].entries;
    // Most groups are in order as they are, and sorting allocates.
    if (!std::ranges::is_sorted(entries, {}, &Entry::key)) std::ranges::stable_sort(entries, {}, &Entry::key);
    for (const Entry& entry : entries) {
        if (!entry.drawable) {
            DrawGroup(entry.group);
            continue;
        }
        const auto interaction = entry.renderer ? entry.renderer->GetMaskInteraction() : MaskInteraction::None;
        if (interaction != MaskInteraction::None) {
            GatherMasks(entry.key, entry.renderer->HeededMasks(), group);
            _list.SetMasks(std::span(_outlines).first(_outlineCount),
                           interaction == MaskInteraction::VisibleInsideMask);
        }
        Guarded([&] { entry.drawable->Draw(_list, _worldToScreen); });
        // The list holds only a view of the outlines, so it must let go before the next gathering
        // rewrites them.
        _list.ClearMasks();
    }
}

void FrameBuilder::GatherMasks(SortKey key, MaskChannels heeded, std::size_t group) {
    _found.clear();
    FindMasks(key, heeded, group);
    if (_found == _outlined) return;
    _outlined = _found;
    _outlineCount = 0;
    for (const SpriteMask* mask : _found) {
        const Affine toScreen = _worldToScreen * mask->GetNode().WorldTransform();
        for (const SpriteMask::Piece& piece : mask->Pieces()) {
            if (_outlineCount == _outlines.size()) _outlines.emplace_back();
            DrawList::Outline& outline = _outlines[_outlineCount++];
            outline.clear();
            for (const Vec2& point : piece) outline.push_back(toScreen.Apply(point));
        }
    }
}

void FrameBuilder::FindMasks(SortKey key, MaskChannels heeded, std::size_t group) {
    // Outer masks come first, and group 0 ends the climb. The key stays the renderer's own at
    // every level, so an outer mask's order range is tested against the order inside the group,
    // not the group's order.
    if (group != 0) FindMasks(key, heeded, _groups[group].parent);
    for (const SpriteMask* mask : _groups[group].masks) {
        if (mask->Affects(key, heeded)) _found.push_back(mask);
    }
}

}  // namespace yumbo
