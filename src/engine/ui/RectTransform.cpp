/*
 * Lays out a tree of widgets from the top down. UpdateLayout finds the topmost rectangle above a
 * node and hangs it in the reference area; Hang or Place then settles each rectangle's home, and
 * Resize passes the new size on to the node's Layout and to the children that hang from anchors.
 * Sizes come from Measure, which asks the content and remembers its answers. MarkDirty must follow
 * a change to what layout reads, or Resize may skip the widget.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Local.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace yumbo::ui {
namespace {

constexpr size_t kMeasurementsKept = 6;

struct ReadingDirection {
    bool rightToLeft = false;
};

// An empty id means no parent, and also not yet placed, so Hang takes neither for a former parent.
ObjectId ParentId(const Node& node) { return node.Parent() ? node.Parent()->InstanceId() : ObjectId{}; }

}  // namespace

Rect Insets::Shrink(const Rect& rect) const {
    const Vec2 min = rect.min + Vec2{left, bottom};
    // Insets wider than the rectangle leave it empty, not inside out: 60 on the left and right of
    // a width of 100 give a width of 0 at x = 60.
    return {min, glm::max(min, rect.max - Vec2{right, top})};
}

Vec2 RectTransform::Size() { return LocalRect().Size(); }

Rect RectTransform::LocalRect() {
    UpdateLayout(GetNode());
    return PlacedRect();
}

Rect RectTransform::WorldRect() {
    const Rect rect = LocalRect();
    return BoundsOf(rect, GetNode().WorldTransform());
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetWidth(float width) {
    if (_sizing.width != width) EditSizing().width = width;
}

void RectTransform::SetHeight(float height) {
    if (_sizing.height != height) EditSizing().height = height;
}

Sizing& RectTransform::EditSizing() {
    // Marks before the caller writes, which works because layout reads the sizing later. Call it
    // anew for each edit: writing through a reference kept from before marks nothing.
    MarkDirty();
    return _sizing;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    MarkDirty();
}

void RectTransform::SetMargins(const Insets& margins) {
    _margins = margins;
    MarkDirty();
}

void RectTransform::Stretch(const Insets& margins) {
    // Written straight to the sizing; the MarkDirty in SetMargins covers it, even when SetAnchors
    // finds nothing new and returns early.
    _sizing.floating = _sizing.fillWidth = _sizing.fillHeight = true;
    SetAnchors({0, 0}, {1, 1});
    SetMargins(margins);
}

void RectTransform::SetShift(Vec2 shift) {
    _shift = shift;
    MarkDirty();
}

void RectTransform::SetKeepsDirection(bool keeps) {
    _keepsDirection = keeps;
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetAttachment(Vec2 point) {
    _attachment = point;
    MarkDirty();
}

Vec2 RectTransform::AnchoredPosition() {
    UpdateLayout(GetNode());
    return GetNode().LocalPosition() - _home;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _lastPosition = _home + position;
    GetNode().SetLocalPosition(_lastPosition);
}

void RectTransform::MarkDirty() {
    // A change here can alter the size of what is above, so the mark goes all the way up. Resize
    // relies on this: a clean rectangle has no dirty one below it, and the pass can stop there.
    for (Node* node = &GetNode(); node; node = node->Parent()) {
        if (auto* rect = node->Get<RectTransform>()) {
            rect->_dirty = true;
            rect->_measurements.clear();
        }
    }
}

Vec2 RectTransform::Measure(float maxWidth) {
    const uint32_t revision = GetNode().SubtreeRevision();
    if (std::exchange(_measuredRevision, revision) != revision) _measurements.clear();
    // Clamped before the lookup, so offers that come to the same width share one entry.
    maxWidth = std::min(maxWidth, _sizing.width.value_or(_sizing.maxWidth));
    for (const Measurement& known : _measurements) {
        if (known.maxWidth == maxWidth) return known.size;
    }

    Vec2 size{_sizing.width.value_or(0), _sizing.height.value_or(0)};
    if (!_sizing.width || !_sizing.height) {
        const Vec2 padding = _sizing.padding.Total();
        const Vec2 content = glm::max(MeasureContent(std::max(0.0f, maxWidth - padding.x)) + padding, _sizing.minimum);
        size = {_sizing.width.value_or(content.x), _sizing.height.value_or(content.y)};
    }
    size.x = std::min(size.x, maxWidth);
    // A filling widget takes the offered width, so 600 at an aspect of 1.5 gives a height of 400.
    // An unlimited offer would make the height infinite, so the measured width is used then. The
    // aspect overrides a fixed height.
    if (_sizing.aspect > 0) size.y = (_sizing.fillWidth && maxWidth != kUnlimited ? maxWidth : size.x) / _sizing.aspect;

    if (_measurements.size() == kMeasurementsKept) _measurements.erase(_measurements.begin());
    _measurements.push_back({maxWidth, size});
    return size;
}

Vec2 RectTransform::MeasureContent(float maxWidth) {
    if (auto* layout = GetNode().Get<Layout>()) return layout->Measure(maxWidth);
    if (auto* graphic = GetNode().Get<Graphic>()) return graphic->Measure(maxWidth);
    return {0, 0};
}

void RectTransform::Place(const Rect& rect) {
    const Vec2 home = rect.min + rect.Size() * _pivot;
    const ObjectId parent = ParentId(GetNode());
    // Resets the position only when the place or the parent has changed, so an offset given by
    // SetAnchoredPosition outlives layouts that put the widget in the same place.
    if (home != _home || parent != _placedUnder) {
        _home = home;
        _placedUnder = parent;
        SetAnchoredPosition({0, 0});
    }
    Resize(rect.Size());
}

void RectTransform::Hang(const Rect& parentRect) {
    Vec2 anchorMin = _anchorMin;
    Vec2 anchorMax = _anchorMax;
    Insets margins = _margins;
    Vec2 attachment = _attachment.value_or(_pivot);
    Vec2 shift = _shift;
    // Anchors, margins, attachment and shift change sides but the pivot does not. With anchor,
    // pivot and attachment at x = 0 and a width of 200 in a parent from 0 to 1080, the anchor and
    // attachment become 1 and the home is 1080 + (0 - 1) * 200 = 880, so the widget ends flush at
    // the right.
    if (const Node* parent = GetNode().Parent(); parent && IsMirrored(*parent)) {
        anchorMin.x = 1 - _anchorMax.x;
        anchorMax.x = 1 - _anchorMin.x;
        std::swap(margins.left, margins.right);
        attachment.x = 1 - attachment.x;
        shift.x = -shift.x;
    }
    const Vec2 low = parentRect.min + parentRect.Size() * anchorMin;
    const Vec2 high = parentRect.min + parentRect.Size() * anchorMax;
    const Rect span = margins.Shrink({low, high});
    const glm::bvec2 apart = glm::notEqual(anchorMin, anchorMax);

    Vec2 size = span.Size();
    if (!apart.x) size.x = _sizing.fillWidth && !_sizing.width ? parentRect.Width() : Measure(kUnlimited).x;
    // Measured at the width just settled, since the height of the content may depend on it.
    if (!apart.y) size.y = _sizing.fillHeight && !_sizing.height ? parentRect.Height() : Measure(size.x).y;
    const Vec2 home = glm::mix(low + (_pivot - attachment) * size, span.min + _pivot * size, apart) + shift;

    // A node that came from another parent and kept its place in the world stays where it is.
    Node& node = GetNode();
    const ObjectId formerParent = std::exchange(_placedUnder, ParentId(node));
    const bool carried =
        !formerParent.IsNone() && formerParent != _placedUnder && node.LocalPosition() != _lastPosition;
    // Moves the node by as much as its home moved and so keeps its offset: from home 100 and
    // position 130, a new home of 150 gives 180.
    if (!carried && home != _home) node.SetLocalPosition(node.LocalPosition() - _home + home);
    _home = home;
    _lastPosition = node.LocalPosition();
    Resize(size);
}

void RectTransform::Resize(Vec2 size) {
    Node& node = GetNode();
    const bool mirrored = IsMirrored(node);
    const uint32_t revision = node.SubtreeRevision();
    // The mirrored flag is compared because SetRightToLeft marks nothing dirty; a change of
    // direction is noticed here, at the next layout.
    if (!_dirty && size == _size && revision == _arrangedRevision && mirrored == _arrangedMirrored) return;
    // Cleared before the children are arranged, so that a MarkDirty made meanwhile lasts until the
    // next pass.
    _dirty = false;
    _size = size;
    _arrangedRevision = revision;
    _arrangedMirrored = mirrored;

    auto* layout = node.Get<Layout>();
    if (layout) layout->Arrange(ContentRect());
    HangChildren(node, PlacedRect(), layout != nullptr);
}

void RectTransform::HangChildren(Node& node, const Rect& rect, bool onlyFloating) {
    for (Node* child : node.Children()) {
        auto* childRect = child->Get<RectTransform>();
        if (!childRect) {
            // A node without a rectangle hands its parent's on unchanged, and its own position
            // then moves its children along with it. Below it they hang even when they are not
            // floating.
            HangChildren(*child, rect, false);
        } else if (!onlyFloating || childRect->_sizing.floating) {
            childRect->Hang(rect);
        }
    }
}

RectTransform& RectOf(Node& node) { return node.GetOrAdd<RectTransform>(); }

void UpdateLayout(Node& node) {
    RectTransform* top = nullptr;
    for (Node* above = &node; above; above = above->Parent()) {
        if (auto* rect = above->Get<RectTransform>()) top = rect;
    }
    if (top) top->Hang(Rect::Around({0, 0}, kReferenceSize));
}

bool IsRightToLeft() { return Local<ReadingDirection>().rightToLeft; }
void SetRightToLeft(bool rightToLeft) { Local<ReadingDirection>().rightToLeft = rightToLeft; }

bool IsMirrored(const Node& node) {
    if (!IsRightToLeft()) return false;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const auto* rect = above->Get<RectTransform>(); rect && rect->KeepsDirection()) return false;
    }
    return true;
}

}  // namespace yumbo::ui
