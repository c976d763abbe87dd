// A jar on a shelf. Any hit collects it, but its cell stays blocked until the whole shelf is bare. Jars of one spawn
// group that touch share a shelf.
#pragma once

#include <map>
#include <memory>

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class JamJarShelf;

// Where a jar is on its shelf. A jar's value is the sum of one mark for each neighbour: those of the four ends.
enum class ShelfType {
    Solo = 0,
    Down = 2,
    Top = 4,
    MiddleV = 6,
    Left = 7,
    Right = 8,
    DownLeft = 9,
    DownRight = 10,
    TopLeft = 11,
    TopRight = 12,
    MiddleH = 15
};

class JamJar : public BoardItem, public IDestroyable {
public:
    static constexpr const char* INVALID_JamJar_ANIMATION_NAME = "JamJarShakeInvalid";
    static constexpr std::string_view JAMJAR_PARTICLE = "JamJarParticle";
    static constexpr std::string_view JAMJAR_SHELF_PARTICLE = "JamJarShelfParticle";

    // Wired by the template.
    Node* _jamJarGO = nullptr;
    std::map<ShelfType, Sprite> _shelfSceneObjects;

    void Setup(int groupIndex);
    void SetShelf(std::shared_ptr<JamJarShelf> shelf) { _shelf = std::move(shelf); }
    ShelfType ShelfTypeIndex() const { return static_cast<ShelfType>(_shelfTypeIndex); }
    bool IsCollected() const { return _isJamJarCollected; }

    EItemType Type() const override { return EItemType::JamJar; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    bool CanExecuteByHammer() const override { return !_isJamJarCollected; }
    void ShakeInvalid() override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }

private:
    void OnLevelGenerateDone();
    void JoinNeighbour(GridIndex step, ShelfType ownMark, ShelfType neighbourMark);
    void AddMark(ShelfType mark);
    void EditSprites();
    void CollectJamJar();

    std::shared_ptr<JamJarShelf> _shelf;
    int _groupIndex = 0;
    int _shelfTypeIndex = 0;
    bool _isJamJarCollected = false;
};

}  // namespace yumbo
