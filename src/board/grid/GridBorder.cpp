/*
 * Tiles the frame from half-cell pieces and picks each sprite by the cells around its point.
 * InitializeBorder has to come first, as it makes the mask and the holders that
 * StartProcessingBorder then refills for each grid. The node is shown only once the sprites have
 * loaded and a grid has been laid out, and it is hidden again when play is quit.
 */
#include "board/grid/GridBorder.h"

#include "board/config/GridManagerConfigurationData.h"
#include "board/grid/BoardSurroundings.h"
#include "board/grid/BoardTemplates.h"
#include "board/item/BoardMasks.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "framework/resources/IResourceManagement.h"
#include "presentation/api/SpriteCollection.h"

namespace yumbo {
namespace {

constexpr const char* BUNDLE_NAME = "spritedatabase";
// A piece is drawn 68 pixels wide for a step of 60: neighbours overlap, so that no seam shows at any scale.
constexpr float kPieceOverlap = 68.0f / 60;

}  // namespace

GridBorder::ENodeSpriteType GridBorder::PieceFor(bool lowerLeft, bool lowerRight, bool upperLeft, bool upperRight) {
    using enum ENodeSpriteType;
    // By the upper pair, then the lower pair: none, left, right, both.
    constexpr ENodeSpriteType kPieces[4][4] = {
        {None, TopRightConcave, TopLeftConcave, TopLine},
        {DownRightConcave, RightLine, SlashConvex, TopRightConvex},
        {DownLeftConcave, BackSlashConvex, LeftLine, TopLeftConvex},
        {DownLine, DownRightConvex, DownLeftConvex, Plane},
    };
    // With only the lower two usable this is row 0, column 3: TopLine. With only the left two it
    // is row 1, column 1: RightLine.
    return kPieces[upperLeft + 2 * upperRight][lowerLeft + 2 * lowerRight];
}

Task<> GridBorder::InitializeBorder(const GridManagerConfigurationData& config) {
    _cellSize = {config.CellSizeX(), config.CellSizeY()};
    _surroundings = &GetNode().AddChild("Surroundings").Add<SpriteMask>();
    _surroundings->SetChannel(kSurroundingsMask);
    const Vec2 step = _cellSize * 0.5f;
    // In half cells: even numbers are cell middles.
    constexpr int kMiddle = GRID_SIZE - 1;
    // Starting at 1 and stopping short of 2 * kMiddle keeps the cells on both sides of a point
    // within the grid.
    for (int i = 1; i < 2 * kMiddle; ++i) {
        for (int j = 1; j < 2 * kMiddle; ++j) {
            Node& node = InstantiateBoardTemplate(config._backCellTemplate, &GetNode());
            node.SetLocalPosition(step * Vec2(i - kMiddle, j - kMiddle));
            auto& renderer = node.Require<SpriteRenderer>();
            renderer.SetSize(step * kPieceOverlap);
            // At i = 3 the divisions give 1 and 2, the edge between those columns; at i = 4 both
            // give 2, the middle of column 2.
            _holders.push_back({&renderer, {i / 2, j / 2}, {(i + 1) / 2, (j + 1) / 2}});
        }
    }
    SetActivation(false);
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { SetActivation(false); }));
    // Comes last, so that the mask and the holders already exist while the load is under way.
    _borderSprite = co_await Resources().LoadAssetAsync<SpriteCollection>(BUNDLE_NAME, "bordersprites");
}

void GridBorder::StartProcessingBorder(const CellGrid& grid) {
    _surroundings->SetRects(SurroundingsOf(grid, _cellSize));
    if (!_borderSprite) return;
    for (const auto& [renderer, low, high] : _holders) {
        const ENodeSpriteType piece = PieceFor(grid[low].IsUseable(), grid(high.x, low.y).IsUseable(),
                                               grid(low.x, high.y).IsUseable(), grid[high].IsUseable());
        // None has no picture in the collection, hence the shift by one: Plane is 13 and takes
        // sprite 12. The empty sprite also wipes a piece left from an earlier grid.
        renderer->SetSprite(piece == ENodeSpriteType::None ? Sprite() : (*_borderSprite)[static_cast<int>(piece) - 1]);
    }
    SetActivation(true);
}

void GridBorder::SetActivation(bool isActive) { GetNode().SetActive(isActive); }

}  // namespace yumbo
