/*
 * Turns element descriptions into nodes. A modifier copies the element and adds a step to one of
 * three lists, and nothing runs until Build or BuildOn calls Furnish. That runs the set-up steps,
 * builds the children by the same path, then runs the finishing steps and last the storing ones.
 * Within a list steps run in the order they were chained, so a later modifier can override an
 * earlier one. Children are shared between copies and never changed, which keeps copying cheap.
 */
#include "look/Element.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "look/Arrival.h"
#include "look/PressFeedback.h"
#include "look/Text.h"

namespace yumbo::look {

using ui::RectOf;
using ui::Sizing;

namespace {

// Turns its node the other way where the parent's layout mirrors, so that a tilted picture leans as its place does.
// Only a change of direction turns it, which leaves clips free to turn it in between.
class MirroredTurn final : public Component {
public:
    explicit MirroredTurn(float degrees) : _degrees(degrees) {}

private:
    void LateUpdate() override {
        const Node* parent = GetNode().Parent();
        const bool mirrored = parent && ui::IsMirrored(*parent);
        // Compares with the last direction and stores the new one in one go. _mirrored starts
        // false, matching the angle Rotated has already set: with 10 degrees nothing happens left
        // to right, and the first mirrored frame turns the node to -10.
        if (std::exchange(_mirrored, mirrored) != mirrored) GetNode().SetLocalRotation(mirrored ? -_degrees : _degrees);
    }

    float _degrees;
    bool _mirrored = false;
};

}  // namespace

Element::Element(std::string name, Step setUp) : _name(std::move(name)) {
    if (setUp) _setUp.push_back(std::move(setUp));
}

// Empty elements are dropped here, so a condition that yields Element() adds no node.
void Element::Append(const Element& child) {
    if (child) _children.push_back(std::make_shared<Element>(child));
}

void Element::Append(const std::vector<Element>& children) {
    for (const Element& child : children) Append(child);
}

Element Element::SetUp(Step step) const {
    Element copy = *this;
    copy._setUp.push_back(std::move(step));
    return copy;
}

Element Element::Do(Step step) const {
    Element copy = *this;
    copy._finish.push_back(std::move(step));
    return copy;
}

Element Element::Store(Step step) const {
    Element copy = *this;
    copy._store.push_back(std::move(step));
    return copy;
}

Element Element::Named(std::string name) const {
    Element copy = *this;
    // An empty element stays empty, since a name is what makes it count as something to build.
    if (copy && !name.empty()) copy._name = std::move(name);
    return copy;
}

Element Element::Hidden(bool hidden) const {
    Element copy = *this;
    copy._hidden = hidden;
    return copy;
}

// As a set-up step this runs before every finishing step, so Silent finds its PressFeedback
// whichever of the two is chained first. A second OnTap adds its action to the same button.
Element Element::OnTap(Callback<> action) const {
    return SetUp([=](Node& node) {
        node.GetOrAdd<ui::Button>().OnClick().Add(action);
        node.GetOrAdd<PressFeedback>();
    });
}

Element Element::Silent() const {
    return Do([](Node& node) { node.Require<PressFeedback>().SetSilent(true); });
}

// The component asks for the node's control when it is enabled, which MakeUnder delays until the
// node is complete.
Element Element::Spends() const { return With<HeldUntilArrived>(); }

Element Element::Sized(std::function<void(Sizing&)> change) const {
    return SetUp([change = std::move(change)](Node& node) { change(RectOf(node).EditSizing()); });
}

Element Element::Width(float width) const {
    return Sized([=](Sizing& sizing) { sizing.width = width; });
}

Element Element::Height(float height) const {
    return Sized([=](Sizing& sizing) { sizing.height = height; });
}

Element Element::MinSize(float width, float height) const {
    return Sized([=](Sizing& sizing) { sizing.minimum = {width, height}; });
}

Element Element::MaxWidth(float width) const {
    return Sized([=](Sizing& sizing) { sizing.maxWidth = width; });
}

Element Element::Aspect(float ratio) const {
    return Sized([=](Sizing& sizing) { sizing.aspect = ratio; });
}

Element Element::Grow(float share) const {
    return Sized([=](Sizing& sizing) { sizing.grow = share; });
}

Element Element::FillWidth() const {
    return Sized([](Sizing& sizing) { sizing.fillWidth = true; });
}

Element Element::FillHeight() const {
    return Sized([](Sizing& sizing) { sizing.fillHeight = true; });
}

// Undoes only the fills chained before it; a FillWidth after it holds.
Element Element::Hug() const {
    return Sized([](Sizing& sizing) { sizing.fillWidth = sizing.fillHeight = false; });
}

Element Element::Pad(Insets padding) const {
    return Sized([=](Sizing& sizing) { sizing.padding = padding; });
}

Element Element::At(Vec2 anchor, Vec2 shift) const {
    return SetUp([=](Node& node) {
        ui::RectTransform& rect = RectOf(node);
        Sizing& sizing = rect.EditSizing();
        sizing.floating = true;
        // Filling survives only along an axis where the anchor is in the middle: against the
        // middle of the top edge a widget may still fill the width, but not the height.
        sizing.fillWidth &= anchor.x == Middle.x;
        sizing.fillHeight &= anchor.y == Middle.y;
        rect.SetAnchor(anchor);
        rect.SetAttachment(anchor);
        rect.SetShift(shift);
    });
}

Element Element::On(Vec2 anchor, Vec2 shift) const {
    // At fastens the element by the point that matches the anchor, so the attachment must be set
    // to its centre afterwards.
    return Hug().At(anchor, shift).SetUp([](Node& node) { RectOf(node).SetAttachment(Middle); });
}

Element Element::Cover(Insets margins) const {
    return SetUp([=](Node& node) { RectOf(node).Stretch(margins); });
}

Element Element::Gap(float gap) const {
    return Do([=](Node& node) {
        // A list's rows lie in its content node, so the gap belongs to the layout there.
        auto* list = node.Get<ui::ScrollView>();
        (list ? list->Content().GetNode() : node).Require<ui::Layout>().SetGap(gap);
    });
}

Element Element::Align(ui::Align horizontal) const {
    return SetUp([=](Node& node) {
        auto* text = node.Get<Text>();
        if (!text) return node.Require<ui::Layout>().SetHorizontalAlign(horizontal);
        text->SetAlign(horizontal);
        Sizing& sizing = RectOf(node).EditSizing();
        // A label as narrow as its text has no room to align in, so it takes the full width,
        // unless an earlier At has made it floating.
        sizing.fillWidth |= !sizing.floating;
    });
}

Element Element::VAlign(ui::Align vertical) const {
    return SetUp([=](Node& node) {
        auto* text = node.Get<Text>();
        if (!text) return node.Require<ui::Layout>().SetVerticalAlign(vertical);
        TextStyle style = text->Style();
        style.verticalAlign = vertical == Start ? VerticalAlign::Top
                              : vertical == End ? VerticalAlign::Bottom
                                                : VerticalAlign::Middle;
        text->SetStyle(style);
    });
}

Element Element::Unmirrored() const {
    return SetUp([](Node& node) { RectOf(node).SetKeepsDirection(true); });
}

Element Element::Clipped() const {
    return SetUp([](Node& node) { RectOf(node).SetClips(true); });
}

Element Element::Background(std::string sprite) const {
    return SetUp([sprite = std::move(sprite)](Node& node) {
        auto& image = node.GetOrAdd<ui::Image>();
        image.SetSprite(sprite);
        image.SetFit(ui::Image::Fit::Stretch);
    });
}

// Waits for the children, because the picture or label to colour may be one of them.
Element Element::Tint(Color color) const {
    return Do([=](Node& node) { Find<ui::Graphic>(node)->SetColor(color); });
}

Element Element::Opacity(float opacity) const {
    return SetUp([=](Node& node) { node.SetOpacity(opacity); });
}

Element Element::Rotated(float degrees) const {
    return SetUp([=](Node& node) {
        node.SetLocalRotation(degrees);
        node.Add<MirroredTurn>(degrees);
    });
}

Element Element::Scaled(float scale) const {
    return SetUp([=](Node& node) { node.SetLocalScale(scale); });
}

// Children have run their own finishing steps by now, so the size set on the outer element wins
// over one set within.
Element Element::FontSize(float size) const {
    return Do([=](Node& node) {
        for (Text* text : node.GetAllInChildren<Text>()) text->SetFontSize(size);
    });
}

Element Element::BlocksTaps() const {
    return SetUp([](Node& node) { RectOf(node).SetBlocksPointer(true); });
}

Element Element::IgnoresTaps() const {
    return SetUp([](Node& node) { RectOf(node).SetIgnoresPointer(true); });
}

void Element::Furnish(Node& node) const {
    RectOf(node);
    for (const Step& step : _setUp) step(node);
    for (const auto& child : _children) child->MakeUnder(node);
    for (const Step& step : _finish) step(node);
    // Storing comes last, so that Into also finds components added by Do or With, even when it is
    // chained before them.
    for (const Step& step : _store) step(node);
}

// The node stays off until it is complete, so that no component wakes to half a widget.
Node& Element::MakeUnder(Node& parent) const {
    Node& node = parent.AddChild(_name);
    node.SetActive(false);
    Furnish(node);
    node.SetActive(!_hidden);
    return node;
}

Node& Build(Node& parent, const Element& element) {
    // The layout is worked out once, when the whole tree stands, and not again for each child.
    Node& node = element.MakeUnder(parent);
    ui::UpdateLayout(node);
    return node;
}

Node& Build(ui::ScrollView& list, const Element& element) { return Build(list.Content().GetNode(), element); }

// Here the node itself keeps its active state while it is furnished, and is only ever switched
// off; its children are still built switched off.
void BuildOn(Node& node, const Element& element) {
    element.Furnish(node);
    if (element._hidden) node.SetActive(false);
    ui::UpdateLayout(node);
}

void Clear(Node& parent) {
    // Loops over a copy of the list, which stays whole if destroying a child changes the parent's
    // own. Switching off first takes the child out of sight whether or not Destroy acts at once.
    for (Node* child : std::vector(parent.Children())) {
        child->SetActive(false);
        Destroy(*child);
    }
}

void Clear(ui::ScrollView& list) { Clear(list.Content().GetNode()); }

}  // namespace yumbo::look
