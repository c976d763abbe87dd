/*
 * Writes small SVG drawings into a temporary art folder, runs the bake_art program on it as a
 * separate process, and looks at the pictures and the catalog that come out. A test draws, bakes
 * and then reads, in that order. Drawing under the same name again overwrites the file, which is
 * how the tests for repeated bakes make a change.
 */
#include <cstdlib>
#include <fstream>

#include "engine/core/Device.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/gfx/SoftwarePainter.h"
#include "engine/gfx/SpriteCatalog.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Runs the real baker on a small art folder and reads the result as the game does.
class BakeArtTest : public WorldTest {
protected:
    BakeArtTest() {
        fs::create_directories(art);
        for (const char* file : {"palette.txt", "defs.svg"}) fs::copy(Device::AssetFolder() / "art" / file, art);
    }

    void Draw(const std::string& name, std::string_view attributes, std::string_view body) {
        fs::create_directories((art / name).parent_path());
        std::ofstream(art / (name + ".svg"))
            << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
    }

    bool Bake() {
        // The baker is looked up beside the running test program, so the working directory does
        // not matter, but both must be built into one folder.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake_art");
        // Error output is dropped, since some tests bake bad drawings on purpose. The quotes keep
        // a path with spaces in one piece.
        const auto command =
            fmt::format("'{}' --art '{}' --out '{}' 2>/dev/null", baker.string(), art.string(), out.string());
        return std::system(command.c_str()) == 0;
    }

    Bitmap Stretched(const std::string& name, Vec2 size) {
        // Opened anew in each call, so that it shows the latest bake.
        const SpriteCatalog catalog(out);
        const SpriteInfo* sprite = catalog.Find(name);
        if (!sprite) throw std::runtime_error("Not baked: " + name);
        DrawList list;
        list.Begin(size);
        list.AddSprite(Sprite(*sprite), {{0, 0}, size}, Color::White());
        return SoftwarePainter().Paint(list, Color::Black());
    }

    std::map<fs::path, fs::file_time_type> Pictures() const {
        std::map<fs::path, fs::file_time_type> pictures;
        for (const auto& file : fs::directory_iterator(out)) {
            if (file.path().extension() == ".png") pictures[file] = file.last_write_time();
        }
        return pictures;
    }

    TemporaryFolder folder;
    // Both paths are built from folder, which must therefore be declared before them.
    fs::path art = folder.Path() / "art";
    fs::path out = folder.Path() / "out";
};

TEST_F(BakeArtTest, VariantsComeOutUprightAndCleanToTheEdgeAtBothScales) {
    Draw("toys/cube", R"(width="21" height="20" data-variants="cubes" data-slice="1 2 3 4")",
         R"(<rect width="21" height="20" fill="#2f9bf0"/><rect class="only-red" width="21" height="10" fill="#fff"/>)");
    ASSERT_TRUE(Bake());
    // The white half exists only in the red variant and lies on top: row 0 is white and row 99
    // red, and a flipped picture would swap them. Exact, opaque corner pixels show that nothing
    // blends in at the edge.
    for (const int width : {100, 1000}) {
        const Bitmap red = Stretched("toys/cube_red", {width, 100});
        EXPECT_THAT(red.At(0, 0), ElementsAre(255, 255, 255, 255));
        EXPECT_THAT(red.At(width - 1, 99), ElementsAre(0xf2, 0x40, 0x3f, 255));
        EXPECT_THAT(Stretched("toys/cube_green", {width, 100}).At(0, 0), ElementsAre(0x55, 0xc2, 0x32, 255));
    }
    EXPECT_EQ(SpriteCatalog(out).Find("toys/cube_blue")->borders, (SliceBorders{4, 3, 2, 1}));
}

TEST_F(BakeArtTest, OnlyTheChangedAreaIsBakedAgain) {
    Draw("a/one", R"(width="8" height="8")", "");
    Draw("b/two", R"(width="8" height="8")", "");
    ASSERT_TRUE(Bake());
    const auto before = Pictures();
    Draw("b/two", R"(width="8" height="8")", R"(<circle r="4"/>)");
    ASSERT_TRUE(Bake());

    EXPECT_EQ(Pictures().size(), 4u);
    for (const auto& picture : Pictures()) {
        // A picture is a path with its write time, so the count is 1 for an untouched file and 0
        // for a rewritten one. Those of area a must give 1, the others 0.
        EXPECT_EQ(std::ranges::count(before, picture), picture.first.filename().string().starts_with("a-"))
            << picture.first;
    }
}

TEST_F(BakeArtTest, ADrawingFollowsTheFilesThatItLinksTo) {
    Draw("places/card", R"(width="8" height="8")", R"(<use href="scene.svg#wall"/>)");
    Draw("places/scene", R"(width="8" height="8")", R"(<use id="wall" href="../props.svg#brick"/><circle r="9"/>)");
    // The card reaches the brick through scene.svg. The second pass changes props.svg alone, and
    // the card must still turn from 0x11 to 0xee.
    for (const int red : {0x11, 0xee}) {
        Draw("props", "", fmt::format(R"(<rect id="brick" width="8" height="8" fill="#{:x}0000"/>)", red));
        ASSERT_TRUE(Bake());
        EXPECT_THAT(Stretched("places/card", {8, 8}).At(4, 4), ElementsAre(red, 0, 0, 255));
    }
    fs::remove(art / "props.svg");
    EXPECT_FALSE(Bake());
}

TEST_F(BakeArtTest, ABadDrawingFailsTheBake) {
    // In turn: no height, an element left open, and an unknown set of variants. Each overwrites
    // the one before.
    for (const auto& [attributes, body] : {std::pair{R"(width="8")", ""},
                                           {R"(width="8" height="8")", "<g>"},
                                           {R"(width="8" height="8" data-variants="mauve")", ""}}) {
        Draw("a/bad", attributes, body);
        EXPECT_FALSE(Bake()) << attributes << body;
    }
}

}  // namespace
}  // namespace yumbo
