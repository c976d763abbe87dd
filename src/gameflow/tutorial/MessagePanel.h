// The mascot and its speech bubble, with a continue button when there is something for that to do. The overlay decides
// where it stands, and how the mascot stands beside the bubble.
#pragma once

#include <array>
#include <string>

#include "engine/core/Record.h"
#include "engine/scene/Node.h"

namespace yumbo {

namespace look {
class Text;
}

// A message short of room has its mascot shrink, then step aside, before its text becomes smaller. The bubble takes the
// width that the mascot leaves, so that its text needs fewer lines; where even that is too wide for the gap between
// the buttons around, as between the home page's columns, the bubble alone narrows and its text takes more lines.
enum class EMascot { Whole, Small, Aside, Narrow };
NAMED_ENUM(EMascot, Whole, Small, Aside, Narrow)
inline constexpr std::array kMascots{EMascot::Whole, EMascot::Small, EMascot::Aside, EMascot::Narrow};

class MessagePanel final : public Component {
public:
    // Of the whole message, and of the mascot as a whole, in the layout's units.
    static constexpr float kWidth = 930;
    static constexpr Vec2 kMascotSize{270, 300};
    static constexpr float kBubbleWidth = 630;
    // Of the bubble of the narrow form.
    static constexpr float kNarrowWidth = 440;

    // Wired by the layout.
    Ref<Node> _mascot;
    Ref<Node> _bubble;
    Ref<look::Text> _context;
    Ref<Node> _continueButton;

    void SetContent(const std::string& textKey, Callback<> onClick);
    // Lays out another text, with or without the button, leaving the continue action as it is.
    void Preview(const std::string& textKey, bool withButton);
    const std::string& TextKey() const { return _textKey; }
    bool HasButton() const;
    void SetMascot(EMascot mascot);
    EMascot Mascot() const { return _mascotForm; }
    // At full scale, in world units, with the layout brought up to date.
    Vec2 Size();
    // The height of its letters at full scale, in world units.
    float TextSize();
    // The size of its letters as a share of the text's own, less than 1 where the text gave up some to fit its lines.
    float TextShare();
    // Whether its text had to break a line inside a word, for want of room even at its smallest size.
    bool SplitsWord();
    // `centre` is in the world.
    void Place(Vec2 centre, float scale);
    // Beside the button, where an arrow at it has its tip.
    Vec2 ButtonArrowPosition() const;
    void OnClick();

private:
    Callback<> _onClick;
    EMascot _mascotForm = EMascot::Whole;
    std::string _textKey;
};

}  // namespace yumbo
