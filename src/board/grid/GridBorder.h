// The board's background and frame. It is tiled from pieces half a cell in size, one at every cell's middle, edge and
// corner, each chosen by which of the cells that it touches are usable, so any shape gets a closed outline. Its mask of
// the board's surroundings keeps what falls in out of sight until it crosses that outline.
#pragma once

#include <memory>
#include <vector>

#include "board/api/CellGrid.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace yumbo {

class SpriteCollection;
class SpriteMask;
class SpriteRenderer;
struct GridManagerConfigurationData;

class GridBorder final : public Component {
public:
    // In the order of the collection "bordersprites". "Concave" pieces are the outer corners of the board.
    enum class ENodeSpriteType {
        None,
        TopLeftConcave,
        TopRightConcave,
        DownLeftConcave,
        DownRightConcave,
        DownRightConvex,
        DownLeftConvex,
        TopLeftConvex,
        TopRightConvex,
        LeftLine,
        RightLine,
        TopLine,
        DownLine,
        Plane,
        SlashConvex,
        BackSlashConvex
    };

    // The piece for a point with these usable cells around it.
    static ENodeSpriteType PieceFor(bool lowerLeft, bool lowerRight, bool upperLeft, bool upperRight);

    // Makes the holders, hidden, and loads the pieces.
    Task<> InitializeBorder(const GridManagerConfigurationData& config);
    // Lays the frame and the mask around the usable cells and shows them.
    void StartProcessingBorder(const CellGrid& grid);
    void SetActivation(bool isActive);

private:
    struct Holder {
        SpriteRenderer* renderer;
        // The cells around its point. They share a column, a row or both where it lies on a cell's edge or middle.
        GridIndex lowerLeft;
        GridIndex upperRight;
    };

    std::vector<Holder> _holders;
    SpriteMask* _surroundings = nullptr;
    Vec2 _cellSize{};
    std::shared_ptr<const SpriteCollection> _borderSprite;
};

}  // namespace yumbo
