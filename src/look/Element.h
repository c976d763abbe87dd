// A description of a widget and all that is in it. It is a plain value: modifiers return a changed copy, and nothing
// exists until it is built. The functions of Kit.h make the usual ones.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"
#include "look/Theme.h"

namespace yumbo::ui {
class ScrollView;
}

namespace yumbo::look {

using ui::Insets;
using enum ui::Align;

class [[nodiscard]] Element {
public:
    using Step = std::function<void(Node&)>;

    // Nothing, for `condition ? Badge() : Element()`.
    Element() = default;
    // `setUp` gets the node before its children exist.
    explicit Element(std::string name, Step setUp = {});

    explicit operator bool() const { return !_name.empty(); }

    // More children: elements or vectors of them. They join the layout unless placed with At, On or Cover.
    template <class... Children>
    Element Add(const Children&... children) const {
        Element copy = *this;
        (copy.Append(children), ...);
        return copy;
    }

    // Wiring. Into stores the node, or the first such component on or below it, when the element is built.
    template <class T>
    Element Into(Ref<T>& target) const {
        return Store([&target](Node& node) { target = Find<T>(node); });
    }
    template <class T>
    Element Into(std::vector<Ref<T>>& targets) const {
        return Store([&targets](Node& node) { targets.push_back(Find<T>(node)); });
    }
    // The node's name, by which clips and the driver find it.
    Element Named(std::string name) const;
    Element Hidden(bool hidden = true) const;
    // Makes anything a button that squashes and sounds.
    Element OnTap(Callback<> action) const;
    // For a button whose action plays a sound of its own.
    Element Silent() const;
    // For a button that spends the player's coins: it takes no tap until its screen has come in.
    Element Spends() const;
    // These two run once the children exist.
    Element Do(Step step) const;
    template <class C, class... Args>
    Element With(Args... args) const {
        return Do([=](Node& node) { node.Add<C>(args...); });
    }

    // Size. Without any of these it fits its content; rows, columns, grids and panels also take the width offered.
    Element Size(float width, float height) const { return Width(width).Height(height); }
    Element Size(float side) const { return Size(side, side); }
    Element Width(float width) const;
    Element Height(float height) const;
    Element MinSize(float width, float height) const;
    Element MaxWidth(float width) const;
    // Width over height.
    Element Aspect(float ratio) const;
    // Takes a share of the room left along its row or column.
    Element Grow(float share = 1) const;
    // Takes all the room across its column or row.
    Element FillWidth() const;
    Element FillHeight() const;
    // Is no wider or higher than its content.
    Element Hug() const;

    // Placing outside the parent's layout. At puts it inside the parent against that side or corner, On centres it
    // on that point, and Cover spreads it over the parent. Shifts are y up. In right-to-left languages sides, shifts
    // and margins change over from left to right, so TopRight there means the top left.
    Element At(Vec2 anchor, Vec2 shift = {0, 0}) const;
    Element On(Vec2 anchor, Vec2 shift = {0, 0}) const;
    Element Cover(Insets margins = {}) const;

    // The inside.
    Element Pad(Insets padding) const;
    Element Pad(float all) const { return Pad(Insets::All(all)); }
    Element Pad(float sides, float topAndBottom) const { return Pad({sides, topAndBottom, sides, topAndBottom}); }
    Element Gap(float gap) const;
    // Where the children of a container, or the lines of a label, sit. Both are Center to begin with.
    Element Align(ui::Align horizontal) const;
    Element VAlign(ui::Align vertical) const;
    // Keeps its inside as it is in left-to-right languages, where the rest of the layout mirrors: for clocks, figures
    // and whatever else must not change sides. It still takes its own place as the parent says.
    Element Unmirrored() const;
    Element Clipped() const;

    // Looks.
    Element Background(std::string sprite) const;
    // Colours its picture, background or letters.
    Element Tint(Color color) const;
    Element Opacity(float opacity) const;
    // Turned the other way where the layout mirrors.
    Element Rotated(float degrees) const;
    Element Scaled(float scale) const;
    // Of every label in it.
    Element FontSize(float size) const;
    // Catches taps even where it draws nothing; or lets all of them through, its children's too.
    Element BlocksTaps() const;
    Element IgnoresTaps() const;

    // A step before the children exist, for new kinds of element.
    Element SetUp(Step step) const;

private:
    friend Node& Build(Node& parent, const Element& element);
    friend void BuildOn(Node& node, const Element& element);

    template <class T>
    static Ref<T> Find(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            T* found = node.GetInChildren<T>();
            return found ? *found : node.Require<T>();
        }
    }

    void Append(const Element& child);
    void Append(const std::vector<Element>& children);
    Element Store(Step step) const;
    Element Sized(std::function<void(ui::Sizing&)> change) const;
    Node& MakeUnder(Node& parent) const;
    void Furnish(Node& node) const;

    std::string _name;
    bool _hidden = false;
    std::vector<Step> _setUp;
    std::vector<std::shared_ptr<const Element>> _children;
    std::vector<Step> _finish;
    std::vector<Step> _store;
};

// Builds the element as the last child of a node, or the last row of a list, and lays it out.
Node& Build(Node& parent, const Element& element);
Node& Build(ui::ScrollView& list, const Element& element);

// Makes an existing node, such as a template's root, the element. The node keeps its name.
void BuildOn(Node& node, const Element& element);

// Switches off and destroys every child, or every row.
void Clear(Node& parent);
void Clear(ui::ScrollView& list);

}  // namespace yumbo::look
