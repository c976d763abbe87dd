/*
 * Takes one life from the hen at each collecting hit and shows the picture for the lives left,
 * until the last hit destroys her. A used hen is left with no lives, so SetLifeCount has to run
 * before she is played again.
 */
#include "items/blockers/Chicken.h"

#include "engine/gfx/SpriteRenderer.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr int kMaxLives = 0xFFFF;
constexpr int kPictures = 3;  // Any further lives share the last.

}  // namespace

void Chicken::SetLifeCount(int count) {
    _lifeCount = Checked(count, 1, kMaxLives);
    ChangeSprite();
}

void Chicken::ChangeSprite() {
    // Lives 1, 2 and 3 pick pictures 0, 1 and 2. With 7 lives min gives 3, so picture 2 stays
    // until two are left.
    _spriteRenderer->SetSprite(Sprites().GetChickenSprites(std::min(_lifeCount, kPictures) - 1));
}

bool Chicken::OnCollectItem(ICellController&, bool isEmit, Item*) {
    if (--_lifeCount <= 0) {
        DestroyItem(isEmit, true);
        return true;
    }
    // A hen that starts with one life dies at the first hit and sheds no feathers.
    if (_lifeCount == 1) SpawnEffect(FEATHER_PARTICLE_NAME);
    ChangeSprite();
    PlayElasticAnimation();
    return false;
}

void Chicken::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(GOLDEN_EGG_PARTICLE_NAME);
    ReportCollected(isEmit, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnPiggyCollect);
    DisableSceneObject();
}

}  // namespace yumbo
