/*
 * Heats the pot as it charges and throws one doll into a column where no pot stands. The thrown
 * picture only flies; the doll itself is added to the grid when the throw ends. The sprite, the
 * search and the planted doll all use the same subtype, so what flies is what lands.
 */
#include "items/generators/FoodThrower.h"

#include <numeric>

#include "board/api/EItemType.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr float THROW_SPEED = 1.25f;
constexpr float THROW_HEIGHT = 6.25f;
constexpr int kFood = static_cast<int>(FoodThrower::DOLL_SUBTYPE);

}  // namespace

void FoodThrower::SetData() {
    _foodTransform->Require<SpriteRenderer>().SetSprite(Sprites().GetDollSprite(DOLL_SUBTYPE));
    StartEmitting();
}

GoalCells FoodThrower::FindTargets(int requestCount) const {
    // Starts with every play column, FIRST_PLAY to FIRST_PLAY + PLAY_SIZE - 1, then strikes out
    // those with a pot in them. Two pots in one column do no harm, as the second erase finds
    // nothing.
    std::vector<int> suitableColumns(PLAY_SIZE);
    std::iota(suitableColumns.begin(), suitableColumns.end(), FIRST_PLAY);
    for (const Emitter* pot : AllOfThisKind()) std::erase(suitableColumns, pot->ParentCell()->Index().x);
    return Grid().SearchGridForItemInside(requestCount, EItemType::Doll, kFood, 1, &suitableColumns);
}

void FoodThrower::ShowCharge(int step) {
    _fireParticle->SetActive(step > 0);
    _streamParticle->SetActive(step > 0);
    _animation->Play(step > 0 ? FIRE_START_ANIMATION : kIdleAnimation);
    // Comes after the start clip, which plays for every step above 0, so that step 2 goes on to
    // the boil.
    if (step == 2) _animation->Play(BOIL_MEAT_ANIMATION);
}

void FoodThrower::Fire(std::span<const GridIndex> targets) {
    // Needs at least one target. Any beyond the first would be ignored, which fits the single shot
    // per wave.
    const GridIndex target = targets.front();
    const Callback<> plantingFood =
        Landing(Bind(this, [target] { Grid().AddDollInGrid(target, kFood).GetAnimation().Play(kLandingAnimation); }));
    PlaySound(EClipName::BallCannonShot);
    // The throw's callback takes an int that planting has no use for, hence the wrapper. It holds
    // a copy of the landing callback, because the food arrives after this method has returned.
    Visuals().ThrowUpItem(_foodTransform->Position(), Grid().GetCell(target).Position(), THROW_SPEED, THROW_HEIGHT,
                          Sprites().GetDollSprite(DOLL_SUBTYPE), Bind(this, [plantingFood](int) { plantingFood(); }));
    _animation->Play(RESET_ANIMATION);
}

}  // namespace yumbo
