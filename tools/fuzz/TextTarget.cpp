// A label's text: through every shaper, then the markup, line breaking and drawing.
#include "engine/core/TemporaryFolder.h"
#include "engine/core/World.h"
#include "engine/text/TextLayout.h"
#include "fuzz/FuzzTarget.h"
#include "player/api/CRorevuzConverter.h"
#include "player/localization/DisplayShaping.h"
#include "player/localization/Fa.h"

namespace yumbo::fuzz {
namespace {

class TextTarget final : public FuzzTarget {
    void Feed(std::string_view input) override {
        using namespace CRorevuzConverter;
        // Each converter gets the original input, not another's output, and its result is dropped;
        // the run only has to end without a crash or an exception.
        for (const auto convert : {ToRorevuz, ToRorevuzDetectColor, ToRorevuzNumber, ToEnglishNumber, Reverse,
                                   Fa::faConvert, Fa::faConvertRTL, ApplyRTLfix}) {
            convert(input);
        }

        TextLayout layout;
        layout.SetStyle({.size = 24, .minSize = 16});
        layout.SetBox({{0, 0}, {200, 100}});
        layout.SetText(GetDetectNumberByLocalize(ShapeForDisplay(input), true));
        layout.PreferredSize(1);
        // Goes from a point to a caret index and back to a position, using the middle of the 200
        // by 100 box.
        layout.CaretPosition(layout.CaretIndexAt({100, 50}));
        DrawList list;
        layout.Draw(list, Color::Hex(0xffffff));
    }

    // Folder and world are kept across inputs. The world uses the folder's path, so the folder
    // must be declared first.
    TemporaryFolder _data;
    World _world{{.dataFolder = _data.Path()}};
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTextTarget() { return std::make_unique<TextTarget>(); }

}  // namespace yumbo::fuzz
