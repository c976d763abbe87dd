/*
 * Sets up a world with no game in it, a grid of circling sprites, and has MeasureDrawCost step and
 * draw it. Each step advances a fixed sixtieth of a second however long the frame took, so a slow
 * machine draws the same positions as a fast one.
 */
#include "bench/DrawCost.h"
#include "bench/Measurements.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/host/Window.h"
#include "engine/scene/Node.h"

namespace yumbo::bench {
namespace {

constexpr int kColumns = 15;
constexpr int kRows = 20;
constexpr Vec2 kSpacing{0.3f, 0.42f};

class Circler : public Component {
public:
    explicit Circler(Vec2 center) : _center(center) {}

private:
    void Update() override {
        // Worked out afresh from the time, so no error builds up. The center's x shifts the angle:
        // columns 0.3 apart are 54 out of step.
        GetNode().SetLocalPosition(_center + Rotated({0.2f, 0}, 180 * (static_cast<float>(Time::Now()) + _center.x)));
    }

    Vec2 _center;
};

}  // namespace

Figures MeasureMovingSprites() {
    const TemporaryFolder data;
    Window window({.title = "bench", .size = kWindowSize});
    Environment environment{.dataFolder = data.Path()};
    window.Describe(environment);
    World world(environment);

    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Node& node = Node::Create("Sprite");
            node.Add<SpriteRenderer>(Sprite("app/icon"), kRows - row);
            // Centers the grid on the origin: columns 0 to 14 become -7 to 7, so x runs from -2.1
            // to 2.1.
            node.Add<Circler>((Vec2(column, row) - Vec2(kColumns - 1, kRows - 1) / 2.f) * kSpacing);
        }
    }
    const DrawCost cost = MeasureDrawCost(window, [&] { world.Step(1.0 / 60); });
    return {{"sprites_ratio", cost.engine / cost.bare}, {"sprites_ms", cost.engine}, {"bare_sprites_ms", cost.bare}};
}

}  // namespace yumbo::bench
