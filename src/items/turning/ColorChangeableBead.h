// A cube that takes another colour after every move, together with all others of its kind. It groups with plain cubes
// but counts for its own goal.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "board/cubes/Bead.h"

namespace yumbo {

class ColorChangeableBead : public Bead {
public:
    static constexpr const char* CHANGE_COLOR_ANIMATION_NAME = "AppearAnimation";

    // Wired by the template. The old colour lies over the new one and fades away.
    SpriteRenderer* _previousColorSpriteRenderer = nullptr;
    Node* _colorChangeParticle = nullptr;

    // The colours that all these cubes take, in order or at random.
    static void SetColorList(const std::vector<EColor>& colors, bool isOrder);

    void SetData();

    EItemType Type() const override { return EItemType::ColorChangeableBead; }
    // It never announces a boost.
    void SetToy(EColor toyColor, EStateBead stateBead) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    struct Shared;

    static void ChangeBeadColorRandomly();
    void SetRandomeColor();
    EColor GetRandomColor();
    void SetColor(EColor toyColor);
    void OnDisable() override;

    int _currentColorIndex = -1;  // In the colour list; -1 until it has been looked up.
};

}  // namespace yumbo
