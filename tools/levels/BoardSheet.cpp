/*
 * Draws the levels of one episode into a single PNG. One driver stays up for the whole sheet; each
 * level file is started in it, captured after a short wait and copied into its tile. The picture
 * is written after the last level, so a level file that cannot be read leaves no new PNG.
 */
#include "levels/BoardSheet.h"

#include "drive/Driver.h"
#include "engine/host/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "levels/Campaign.h"
#include "menu/episodes/EpisodeHandler.h"

namespace yumbo::levels {
namespace {

constexpr int kColumns = 5;
constexpr Vec2 kWindow{360, 640};
// The power-ups at the bottom are cut off.
constexpr int kTileWidth = 360;
constexpr int kTileHeight = 540;
constexpr int kGap = 6;
constexpr Vec2 kCaptionPosition{0, 2.75f};

TextRenderer& MakeCaption() {
    Node& node = Node::Create("Caption");
    node.SetPosition(kCaptionPosition);
    auto& caption = node.Add<TextRenderer>(TextStyle{.size = 80, .wrap = false, .outline = 0.1f});
    caption.SetSortingLayer(SortingLayer::Top);
    return caption;
}

}  // namespace

void WriteBoardSheet(int episode, const std::filesystem::path& levelFolder, const std::filesystem::path& png) {
    const auto [first, last] = EpisodeHandler::GetLevelsForEpisode(episode);
    // `last` is itself drawn: 20 levels give 19 / 5 + 1 = 4 rows, where 20 / 5 + 1 would give a
    // fifth, empty one.
    const int rows = (last - first) / kColumns + 1;
    Bitmap sheet(kColumns * (kTileWidth + kGap), rows * (kTileHeight + kGap), {255, 255, 255, 255});

    Driver game({.size = kWindow, .level = last, .server = "none"});
    FrameCapture capture;
    TextRenderer& caption = MakeCaption();
    for (int level = first; level <= last; ++level) {
        const LevelFile file(levelFolder, level);
        caption.SetText(std::to_string(level));
        game.StartText(file.Text(), file.Name());
        game.Wait(1);
        const Bitmap shot = capture.Take();
        // The eighth level has index 7, so it goes to column 2 of row 1: left 732, top 546.
        const int left = (level - first) % kColumns * (kTileWidth + kGap);
        const int top = (level - first) / kColumns * (kTileHeight + kGap);
        for (int y = 0; y < kTileHeight; ++y) std::copy_n(&shot.At(0, y), kTileWidth, &sheet.At(left, top + y));
    }
    sheet.WritePng(png);
}

}  // namespace yumbo::levels
