/*
 * Recolours all cubes of this kind in one pass after a move. They share one record with the colour
 * list, the mode and the cubes in play; SetData enters a cube and OnDisable takes it out.
 * OnExecuteItem arms the change, and OnStartShifterFillDown carries it out.
 */
#include "items/turning/ColorChangeableBead.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

// Listening once here, and not in each cube, gives one pass and one sound per fill, however many
// cubes there are.
struct ColorChangeableBead::Shared : Object {
    Shared() {
        Events().ListenToEvent(ETypeEvent::OnExecuteItem,
                               Bind(this, [this](int itemCount) { canRefreshColors |= itemCount > 1; }));
        Events().ListenToEvent(ETypeEvent::OnStartShifterFillDown, Bind(this, [] { ChangeBeadColorRandomly(); }));
        Events().ListenToEvent(ETypeEvent::OnLevelGenerateDone, Bind(this, [this] { canRefreshColors = false; }));
    }

    std::vector<EColor> colorList;
    bool isOrder = false;
    bool canRefreshColors = false;  // A move has been made since the last change.
    std::vector<ColorChangeableBead*> beadsInGrid;
};

void ColorChangeableBead::SetColorList(const std::vector<EColor>& colors, bool isOrder) {
    Local<Shared>().colorList = colors;
    Local<Shared>().isOrder = isOrder;
}

void ColorChangeableBead::SetData() {
    _currentColorIndex = -1;
    // Nothing checks for duplicates: a second call before OnDisable would recolour the cube twice
    // in one pass.
    Local<Shared>().beadsInGrid.push_back(this);
}

void ColorChangeableBead::ChangeBeadColorRandomly() {
    Shared& shared = Local<Shared>();
    // The flag is used up even when there is nothing to recolour. The test for an empty list
    // protects the indexing and the modulo in GetRandomColor.
    if (!std::exchange(shared.canRefreshColors, false) || shared.beadsInGrid.empty() || shared.colorList.empty())
        return;
    for (ColorChangeableBead* bead : shared.beadsInGrid) bead->SetRandomeColor();
    PlaySound(EClipName::ChangeBeadColor);
}

void ColorChangeableBead::SetRandomeColor() {
    const std::vector<EColor>& colors = Local<Shared>().colorList;
    // Finds the last match: in a list of three, a colour at the end gives 3 - 1 = 2. A colour not
    // in the list gives -1, so ordered mode starts at index 0.
    if (_currentColorIndex < 0)
        _currentColorIndex = static_cast<int>(colors.rend() - std::find(colors.rbegin(), colors.rend(), _toyColor)) - 1;

    // Must come before SetColor, or the fading layer would show the new colour.
    _previousColorSpriteRenderer->SetSprite(_spriteRenderer->GetSprite());
    SetColor(GetRandomColor());
    _colorChangeParticle->Require<ParticleSystem>().Play();
    _animation->Play(CHANGE_COLOR_ANIMATION_NAME);
}

EColor ColorChangeableBead::GetRandomColor() {
    const Shared& shared = Local<Shared>();
    const std::vector<EColor>& colors = shared.colorList;
    if (!shared.isOrder) _currentColorIndex = Random::Index(colors.size());
    // In order, index 2 of three goes to (2 + 1) % 3 = 0. At random, the step is taken only when
    // the draw hits the present colour; with a single colour in the list it leads back to the same
    // one.
    if (shared.isOrder || colors[_currentColorIndex] == _toyColor)
        _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(colors.size());
    return colors[_currentColorIndex];
}

void ColorChangeableBead::SetColor(EColor toyColor) {
    _spriteRenderer->SetSprite(Sprites().GetColorChangeableBead(toyColor));
    _toyColor = toyColor;
}

void ColorChangeableBead::SetToy(EColor toyColor, EStateBead) {
    _animation->Stop(SHAKE_ANIMATION_NAME);
    ResetPose();
    SetColor(toyColor);
}

void ColorChangeableBead::DestroyItem(bool isEmit, bool isCountAsObjective) {
    Events().BroadcastEvent(ETypeEvent::OnColorBeadCollect, _toyColor, isCountAsObjective);
    Bead::DestroyItem(isEmit, isCountAsObjective);
}

void ColorChangeableBead::OnDisable() {
    // The list holds raw pointers, so a cube left in it would still be recoloured after it was
    // disabled.
    std::erase(Local<Shared>().beadsInGrid, this);
    Bead::OnDisable();
}

}  // namespace yumbo
