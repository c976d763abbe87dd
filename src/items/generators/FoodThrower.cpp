#include "items/generators/FoodThrower.h"

#include <set>

#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr float kThrowSpeed = 1.25f;
constexpr float kThrowHeight = 6.25f;
constexpr int kFood = static_cast<int>(FoodThrower::kDollSubtype);

struct PotColumns {
    std::set<int> blocked;
};

}  // namespace

void FoodThrower::SetData(int x) {
    _foodTransform->Require<SpriteRenderer>().SetSprite(Sprites().GetDollSprite(kDollSubtype));
    Local<PotColumns>().blocked.insert(x);
    StartEmitting();
}

GoalCells FoodThrower::FindTargets(int requestCount) const {
    std::vector<int> suitableColumns;
    for (int x = FIRST_PLAY; x <= LAST_PLAY; ++x)
        if (!Local<PotColumns>().blocked.contains(x)) suitableColumns.push_back(x);
    return Grid().SearchGridForItemInside(requestCount, EItemType::Doll, kFood, 1, &suitableColumns);
}

void FoodThrower::ShowCharge(int step) {
    _fireParticle->SetActive(step > 0);
    _streamParticle->SetActive(step > 0);
    _animation->Play(step > 0 ? kFireStartAnimation : kIdleAnimation);
    if (step == 2) _animation->Play(kBoilMeatAnimation);
}

void FoodThrower::Fire(std::span<const GridIndex> targets) {
    const GridIndex target = targets.front();
    const Callback<> plantingFood =
        Landing(Bind(this, [target] { Grid().AddDollInGrid(target, kFood).GetAnimation().Play(kLandingAnimation); }));
    PlaySound(EClipName::BallCannonShot);
    Visuals().ThrowUpItem(_foodTransform->Position(), Grid().GetCell(target).Position(), kThrowSpeed, kThrowHeight,
                          Sprites().GetDollSprite(kDollSubtype), Bind(this, [plantingFood](int) { plantingFood(); }));
    _animation->Play(kResetAnimation);
}

void FoodThrower::RemoveEventListener() {
    Emitter::RemoveEventListener();
    Local<PotColumns>().blocked.clear();
}

}  // namespace yumbo
