#include "engine/ui/Inspect.h"

#include <map>
#include <span>

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/text/Markup.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NameScope.h"
#include "engine/ui/PressRuns.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetSystem.h"
#include "engine/ui/WidgetWalk.h"

namespace yumbo::ui {
namespace {

struct Sighting {
    Node* node;
    Rect bounds;
    Affine toScreen;
    Rect window;
};

class Lookout final : public WidgetWalk {
public:
    std::vector<Sighting> sightings;

private:
    bool Enter(const Stop& stop) override {
        // A text slid along in its field shows where its letters are, not where its rectangle is.
        const auto* graphic = stop.node.Get<Graphic>();
        const Rect bounds =
            graphic ? BoundsOf(graphic->DrawnBounds(), stop.toScreen).Intersection(stop.window) : stop.VisibleBounds();
        // Neighbouring pages touch the window's edge, and rounding may let a hair of them in.
        if (bounds.Width() >= 1 && bounds.Height() >= 1)
            sightings.push_back({&stop.node, bounds, stop.toScreen, stop.window});
        return true;
    }
};

std::vector<Sighting> WidgetsOnScreen() {
    Lookout lookout;
    for (CanvasLayer* layer : Local<WidgetSystem>().Layers()) lookout.Walk(*layer, Camera::MainWorldToScreen());
    return std::move(lookout.sightings);
}

std::vector<Label*> LabelsOnScreen() {
    std::vector<Label*> labels;
    for (const Sighting& sighting : WidgetsOnScreen()) {
        auto* label = sighting.node->Get<Label>();
        if (!label || !label->IsEnabled() || label->Text().empty()) continue;
        if (label->GetColor().a * sighting.node->WorldOpacity() > 0) labels.push_back(label);
    }
    return labels;
}

// Whether it puts anything on the screen.
bool Draws(const Sighting& sighting) {
    const auto* graphic = sighting.node->Get<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->GetColor().a * sighting.node->WorldOpacity() > 0;
}

std::string FullName(const Node& node) {
    if (const auto* scope = node.GetInParent<NameScope>()) return scope->Name() + "/" + node.Name();
    const Node* top = &node;
    while (top->Parent() && !top->Parent()->Get<Canvas>()) top = top->Parent();
    return top->Name() + "/" + node.Name();
}

// Calls `visit` for each label within the node that shows some of its letters, with where they are on the screen and
// what is drawn after it, front last.
template <class Visit>
void ForEachLabelUnderWhatFollows(const Node& within, Visit visit) {
    const std::vector<Sighting> sightings = WidgetsOnScreen();
    for (size_t i = 0; i < sightings.size(); ++i) {
        const Sighting& under = sightings[i];
        auto* label = under.node->Get<Label>();
        if (!label || label->Text().empty() || !Draws(under) || !under.node->IsChildOf(within)) continue;
        const Rect ink = BoundsOf(label->Typeset().InkBounds(), under.toScreen).Intersection(under.window);
        if (!ink.IsEmpty()) visit(under, *label, ink, std::span(sightings).subspan(i + 1));
    }
}

bool TakesTaps(const Node& node, Reach reach) {
    const auto* control = node.Get<Control>();
    if (HandlersOn<PointerHandler>(&node).empty()) return false;
    if (!control) return true;
    return reach == Reach::PastAPause ? control->Interactable() && !control->IsHeldBack() : control->TakesTaps();
}

std::optional<Vec2> ReachablePoint(const Sighting& sighting, const HitMap& hits) {
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = sighting.bounds.min + sighting.bounds.Size() * Vec2{x, y};
            if (NearestWith<PointerHandler>(hits.NodeAt(point)) == sighting.node) return point;
        }
    }
    return std::nullopt;
}

// A label may shrink to fit its room, but below this share of its size it reads as small print beside its neighbours,
// and counts as overflowing. What a player wrote (markup off) is exempt: its length is theirs, so it may shrink as far
// as its style lets it.
constexpr float kLeastLegibleShare = 0.6f;

bool TooSmall(Label& label) {
    const TextStyle& style = label.Style();
    return style.markup && label.Typeset().FittedSize() < style.size * kLeastLegibleShare;
}

}  // namespace

std::vector<ReachableWidget> ReachableWidgets(Reach reach) {
    std::vector<ReachableWidget> widgets;
    std::map<std::string, int> counts;
    const HitMap hits;
    for (const Sighting& sighting : WidgetsOnScreen()) {
        const auto point = TakesTaps(*sighting.node, reach) ? ReachablePoint(sighting, hits) : std::nullopt;
        if (!point) continue;
        std::string name = FullName(*sighting.node);
        if (const int count = ++counts[name]; count > 1) name += fmt::format("#{}", count);
        widgets.push_back({name, {point->x, Device::ScreenSize().y - point->y}, sighting.node});
    }
    return widgets;
}

std::optional<ReachableWidget> FindReachable(std::string_view name, Reach reach) {
    for (ReachableWidget& widget : ReachableWidgets(reach)) {
        if (widget.name == name) return widget;
    }
    return std::nullopt;
}

std::vector<TextField*> FieldsInReach() {
    std::vector<TextField*> fields;
    for (const ReachableWidget& widget : ReachableWidgets()) {
        if (auto* field = widget.node->Get<TextField>(); field && field->IsActiveAndEnabled()) fields.push_back(field);
    }
    return fields;
}

bool IsAnyHeldBack() {
    return std::ranges::any_of(WidgetsOnScreen(), [](const Sighting& sighting) {
        const auto* control = sighting.node->Get<Control>();
        return control && control->IsHeldBack();
    });
}

bool IsAnyWaitingForAPause() {
    // Only a run of presses that is still going on can hold anything back, and it holds back whatever comes in while
    // it goes on as well as what has come in since it began.
    const double now = Time::UnscaledNow();
    if (Local<PressRuns>().RunBegan(now) >= now) return false;
    return std::ranges::any_of(WidgetsOnScreen(), [](const Sighting& sighting) {
        const auto* control = sighting.node->Get<Control>();
        return control && control->Interactable() && (control->IsHeldBack() || control->WaitsForAPause());
    });
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : LabelsOnScreen()) {
        texts.push_back(label->Style().markup ? WithoutMarkup(label->Text()) : label->Text());
    }
    return texts;
}

std::vector<PlainText> PlainTexts() {
    std::vector<PlainText> texts;
    for (const Label* label : LabelsOnScreen()) {
        if (!label->Style().markup) texts.push_back({FullName(label->GetNode()), label->Text()});
    }
    return texts;
}

std::vector<std::string> LabelProblems() {
    std::vector<std::string> problems;
    for (Label* label : LabelsOnScreen()) {
        const std::string name = FullName(label->GetNode());
        const TextLayout& typeset = label->Typeset();
        const auto* field = label->GetNode().GetInParent<TextField>();
        const bool slides = field && &field->TextLabel() == label;
        if (typeset.Overflows() && !slides) {
            problems.push_back(fmt::format("{} overflows: {}", name, label->Text()));
        } else if (!slides && label->Style().markup && typeset.SplitsWord()) {
            problems.push_back(fmt::format("{} breaks inside a word: {}", name, label->Text()));
        } else if (!slides && TooSmall(*label)) {
            problems.push_back(fmt::format("{} shrinks to {:.0f}%: {}", name,
                                           100 * typeset.FittedSize() / label->Style().size, label->Text()));
        }
        for (const char32_t missing : typeset.MissingGlyphs()) {
            problems.push_back(fmt::format("{} has no glyph for U+{:04X}", name, static_cast<uint32_t>(missing)));
        }
    }
    return problems;
}

std::vector<std::string> CoveredLabels(const Node& within) {
    // The path from the scope down, for there are many labels and pictures of one name.
    const auto pathOf = [&within](const Node& node) {
        std::string path = node.Name();
        for (const Node* step = node.Parent(); step && step != &within && !step->Get<NameScope>();
             step = step->Parent())
            path = step->Name() + "/" + path;
        return path;
    };
    std::vector<std::string> problems;
    ForEachLabelUnderWhatFollows(
        within, [&](const Sighting& under, const Label& label, const Rect& ink, std::span<const Sighting> later) {
            for (const Sighting& over : later) {
                if (!Draws(over) || over.node->IsChildOf(*under.node)) continue;
                // A pixel's width of contact is the antialiasing of two neighbours, not one over the other.
                if (const Rect shared = ink.Intersection(over.bounds); shared.Width() >= 1 && shared.Height() >= 1) {
                    problems.push_back(
                        fmt::format("{} lies under {}: {}", pathOf(*under.node), pathOf(*over.node), label.Text()));
                }
            }
        });
    return problems;
}

std::vector<std::string> LabelsShowingThrough(const Node& within, float share) {
    std::vector<std::string> problems;
    ForEachLabelUnderWhatFollows(
        within, [&](const Sighting& under, const Label& label, const Rect& ink, std::span<const Sighting> later) {
            float seen = 1;
            for (const Sighting& over : later) {
                const auto* veil = over.node->Get<Image>();
                if (!veil || !veil->IsPlain() || !Draws(over) || !over.bounds.Contains(ink.Center())) continue;
                seen *= 1 - veil->GetColor().a * over.node->WorldOpacity();
            }
            if (seen > share)
                problems.push_back(
                    fmt::format("{} shows through at {:.0f}%: {}", FullName(*under.node), 100 * seen, label.Text()));
        });
    return problems;
}

}  // namespace yumbo::ui
