/*
 * Watches the points that rise from the event widgets after a win and checks that they cover no
 * other button on the home page. It runs the same win at several screen sizes, and at each check
 * compares the rectangles of the points in view with those of the buttons.
 */
#include <set>

#include "engine/ui/Button.h"
#include "events/view/GameEventUI.h"
#include "menu/api/IMainMenuHome.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

class EventWidgetsTest : public LiveEventTest {
protected:
    static Node& Home() { return dynamic_cast<Component&>(Service<IMainMenuHome>()).GetNode(); }

    // The gained points that are on the screen, each with the widget they belong to.
    static std::vector<std::pair<Node*, Node*>> Gains() {
        std::vector<std::pair<Node*, Node*>> gains;
        for (GameEventWidget* widget : Home().GetAllInChildren<GameEventWidget>(false)) {
            Node* gain = widget->GetNode().FindDeep("Gain");
            if (gain && gain->ActiveInHierarchy()) gains.emplace_back(&widget->GetNode(), gain);
        }
        return gains;
    }

    // A node counts as within itself, so a widget that is itself a button is left out too.
    static bool IsWithin(const Node& node, const Node& ancestor) {
        for (const Node* up = &node; up; up = up->Parent()) {
            if (up == &ancestor) return true;
        }
        return false;
    }
};

TEST_F(EventWidgetsTest, GainedPointsRiseClearOfTheOtherButtonsAtEverySize) {
    for (const Vec2& size : {Vec2{540, 960}, {1080, 2340}, {768, 1024}, {1600, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.reset();
        LaunchWith({{"SeasonPass"}, {"KittyBank"}, {"SpecialOffer"}, {"TreasureHunt"}, {"DiscoFriday"}}, 40, size);
        Win();

        int framesWithGains = 0;
        // A set, so an overlap that lasts many frames is reported once.
        std::set<std::string> covered;
        game->WaitUntil(
            [&] {
                const auto gains = Gains();
                for (const auto& [widget, gain] : gains) {
                    const Rect rising = ui::RectOf(*gain).WorldRect();
                    for (ui::Button* button : Home().GetAllInChildren<ui::Button>(false)) {
                        Node& other = button->GetNode();
                        if (other.Name() == "Background" || IsWithin(other, *widget)) continue;
                        if (rising.Overlaps(ui::RectOf(other).WorldRect()))
                            covered.insert(widget->Name() + "'s points cover " + other.Name());
                    }
                }
                framesWithGains += gains.empty() ? 0 : 1;
                // Points must have been seen before their absence ends the wait; otherwise it
                // would be over before the first ones appear.
                return framesWithGains > 0 && gains.empty();
            },
            "the points to land", 20);
        EXPECT_THAT(covered, testing::IsEmpty());
        // Guards against a pass in which the points were hardly ever on screen to be compared.
        EXPECT_GT(framesWithGains, 30);
        // One failing size is enough; the others would each cost another launch and win.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace yumbo
