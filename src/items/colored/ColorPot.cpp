/*
 * Colours a pot, breaks it and puts an item in its place. SetPotGenerationData stores one table
 * for all pots, while SetItemColor dresses a single pot. A hit arrives in OnCollectItem, which
 * frees the cell and calls DestroyItem; that reports the pot, disables it and lastly has
 * LeaveItemBehind draw from the table and fill the same cell.
 */
#include "items/colored/ColorPot.h"

#include "board/api/IGridManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

// The two lists belong together by index: the threshold at i decides about the item at i.
struct PotTable {
    std::vector<int> chanceArray;
    std::vector<ItemData> itemDataArray;
};

}  // namespace

void ColorPot::SetPotGenerationData(const std::vector<int>& chanceArray, const std::vector<ItemData>& itemDataArray) {
    Local<PotTable>() = {chanceArray, itemDataArray};
}

void ColorPot::SetItemColor(EColor color) {
    _potColor = static_cast<EColor>(Checked(static_cast<int>(color), 1, COLOR_COUNT));
    _spriteRenderer->SetSprite(Sprites().GetPotSprite(_potColor));
    // A reused pot may have stopped in the middle of a clip, so its pose is reset as well.
    _animation->Stop();
    ResetPose();
}

void ColorPot::PlayAnimation(std::string_view clipName) { _animation->Play(clipName); }

// The answer is false because the cell may hold the pot's item by now.
bool ColorPot::OnCollectItem(ICellController&, bool, Item*) {
    // Must come before DestroyItem, whose last step puts a new item into this cell.
    _parentCell->ClearItem(this);
    PlaySound(EClipName::ColorPotBlast);
    DestroyItem(true, true);
    return false;
}

void ColorPot::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit)
        SpawnEffect(kParticleName)
            .Require<ParticleSystem>()
            .SetStartColorWithChildren(Sprites().GetParticleColor(SubType()));
    ReportCollected(isEmit, isCountAsObjective);
    DisableSceneObject();
    // This still reads `_parentCell`, so clearing the cell and disabling the pot must leave that
    // pointer set.
    LeaveItemBehind();
}

void ColorPot::LeaveItemBehind() const {
    const auto& [thresholds, items] = Local<PotTable>();
    // With an unusable table the pot still breaks but leaves nothing. The test for empty has to
    // come first, as back() needs an element.
    if (thresholds.empty() || thresholds.size() != items.size() || thresholds.back() <= 0)
        return Log::Error("The level has pots, but no usable pot table");
    const int draw = Random::Range(0, thresholds.back());
    // Takes the first threshold above the draw. With thresholds 30, 70 and 100 the draw is 0 to
    // 99: 29 gives the first item, 30 the second and 70 the third, so their shares are 30, 40 and
    // 30. The draw is below the last threshold, so one is found.
    const auto drawn = std::ranges::find_if(thresholds, [draw](int threshold) { return threshold > draw; });
    Grid().GenerateItem(items[drawn - thresholds.begin()], *_parentCell);
}

}  // namespace yumbo
