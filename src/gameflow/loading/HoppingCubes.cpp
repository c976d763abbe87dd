/*
 * Builds a row of three cube pictures with one looping clip that makes them hop one after another.
 */
#include "gameflow/loading/HoppingCubes.h"

#include "engine/anim/Animation.h"
#include "look/Kit.h"

namespace yumbo {

look::Element HoppingCubes(float size) {
    using namespace look;
    // Serves as both hop height and top padding: a size of 72 gives about 40.
    const float height = size * 0.55f;
    const auto cube = [size](const char* sprite) { return Picture(sprite).Size(size); };
    return Row(cube("board/cube_red"), cube("board/cube_yellow"), cube("board/cube_blue"))
        .Hug()
        .Pad({0, height, 0, 0})
        .Do([height](Node& row) {
            Clip hop = Clip("Hop").Loop().Lasts(1);
            // Hops start at 0, 0.16 and 0.32 and take 0.45 each, so the last lands at 0.77, within
            // the one-second loop.
            for (int i = 0; i < row.ChildCount(); ++i)
                hop.Hop(row.Child(i), height, 0.16f * static_cast<float>(i), 0.45f);
            row.Add<Animation>().Autoplay(std::move(hop));
        });
}

}  // namespace yumbo
