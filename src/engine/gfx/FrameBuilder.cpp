#include "engine/gfx/FrameBuilder.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/GlyphAtlas.h"

namespace yumbo {

const DrawList& FrameBuilder::Build() {
    Local<GlyphAtlas>().Trim();
    _list.Begin(Device::ScreenSize());
    _worldToScreen = Camera::MainWorldToScreen();
    _groups.assign(1, {});
    for (const Node* root : Local<Scene>().Roots()) Collect(*root, 0, false);
    DrawGroup(0);
    return _list;
}

Color FrameBuilder::Background() {
    const Camera* camera = Camera::Main();
    return camera ? camera->BackgroundColor() : Camera::kDefaultBackground;
}

FrameBuilder::Role FrameBuilder::RoleOf(const Component& component) {
    const auto [entry, isNew] = _roles.try_emplace(&typeid(component), Role::None);
    if (isNew) {
        if (dynamic_cast<const Drawable*>(&component)) entry->second = Role::OtherDrawable;
        if (dynamic_cast<const Renderer*>(&component)) entry->second = Role::Renderer;
        if (dynamic_cast<const SpriteMask*>(&component)) entry->second = Role::Mask;
        if (dynamic_cast<const SortingGroup*>(&component)) entry->second = Role::Group;
    }
    return entry->second;
}

void FrameBuilder::Collect(const Node& node, std::size_t group, bool underCanvas) {
    if (!node.ActiveInHierarchy()) return;

    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled() || RoleOf(*component) != Role::Group) continue;
        _groups[group].entries.push_back(
            {.key = static_cast<SortingGroup&>(*component).Sorting(), .group = _groups.size()});
        _groups.push_back({.parent = group});
        group = _groups.size() - 1;
    }
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        const Role role = RoleOf(*component);
        if (role == Role::Mask) {
            _groups[group].masks.push_back(static_cast<SpriteMask*>(component.get()));
        } else if (role == Role::Renderer) {
            auto* renderer = static_cast<Renderer*>(component.get());
            if (underCanvas && !renderer->OverridesSorting()) continue;
            _groups[group].entries.push_back({renderer->Sorting(), renderer, renderer});
        } else if (role == Role::OtherDrawable) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            _groups[group].entries.push_back({drawable->Sorting(), drawable});
            underCanvas |= drawable->DrawsRenderersBelow();
        }
    }
    for (const Node* child : node.Children()) Collect(*child, group, underCanvas);
}

void FrameBuilder::DrawGroup(std::size_t group) {
    std::ranges::stable_sort(_groups[group].entries, {}, &Entry::key);
    for (const Entry& entry : _groups[group].entries) {
        if (!entry.drawable) {
            DrawGroup(entry.group);
            continue;
        }
        const auto interaction = entry.renderer ? entry.renderer->GetMaskInteraction() : MaskInteraction::None;
        std::vector<DrawList::Outline> masks;
        if (interaction != MaskInteraction::None) masks = MasksFor(entry.key, group);
        _list.SetMasks(masks, interaction == MaskInteraction::VisibleInsideMask);
        Guarded([&] { entry.drawable->Draw(_list, _worldToScreen); });
        _list.ClearMasks();
    }
}

std::vector<DrawList::Outline> FrameBuilder::MasksFor(SortKey key, std::size_t group) const {
    std::vector<DrawList::Outline> outlines;
    if (group != 0) outlines = MasksFor(key, _groups[group].parent);
    for (const SpriteMask* mask : _groups[group].masks) {
        if (!mask->Affects(key)) continue;
        const Affine toScreen = _worldToScreen * mask->GetNode().WorldTransform();
        for (Vec2& point : outlines.emplace_back(mask->Outline())) point = toScreen.Apply(point);
    }
    return outlines;
}

}  // namespace yumbo
