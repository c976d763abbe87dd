/*
 * Shows each sample screen in windows of three shapes and checks that no label reports a problem
 * and that the close button and the lowest button can be reached. The screens take turns on one
 * canvas, and each is destroyed at the end of its pass so that the next is measured alone.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "SampleScreens.h"
#include "engine/host/FrameCapture.h"
#include "engine/ui/Inspect.h"
#include "look/Kit.h"
#include "support/WidgetTest.h"

namespace yumbo {
namespace {

using SampleScreensTest = WidgetTest;

// With YUMBO_PICTURES naming a folder, this also leaves a picture of each there.
TEST_F(SampleScreensTest, FitEveryWindowWithAllTheirTextAndButtons) {
    struct Sample {
        std::string name;
        void (*layOut)(Component&);
        std::string lowestButton;
    };
    const Sample screens[] = {{"LevelWon", samples::LevelWon, "Continue"},
                              {"Form", samples::Form, "Invite"},
                              {"Showcase", samples::Showcase, "PlayOn"}};
    look::Build(canvas->GetNode(), look::Veil());
    FrameCapture capture;

    for (const auto& [name, layOut, lowestButton] : screens) {
        Node& screen = canvas->GetNode().AddChild(name);
        layOut(screen.Add<Component>());
        // The widths run from 6/13 of the height, at 1080x2340, to 3/4 of it, at 675x900.
        for (const auto& [size, match] : {std::pair{Vec2{540, 960}, 0.4f}, {{1080, 2340}, 0.6f}, {{675, 900}, 0.4f}}) {
            const std::string title = fmt::format("{}_{}x{}", name, size.x, size.y);
            SCOPED_TRACE(title);
            world->SetScreenSize(size);
            canvas->SetMatchWidthOrHeight(match);
            // Popups grow into place, so they are given time to arrive before anything is
            // measured.
            RunFor(0.5);
            EXPECT_THAT(ui::LabelProblems(), testing::IsEmpty());
            EXPECT_THAT(Reachable(), testing::IsSupersetOf({name + "/Close", name + "/" + lowestButton}));
            if (const char* folder = std::getenv("YUMBO_PICTURES"))
                capture.SavePng(fmt::format("{}/{}.png", folder, title));
        }
        // Hardly anything fits in a window of 3 by 1. Drawing it just has to get through without
        // failing.
        world->SetScreenSize({3, 1});
        RunFrames();
        capture.Take();
        Destroy(screen);
    }
}

}  // namespace
}  // namespace yumbo
