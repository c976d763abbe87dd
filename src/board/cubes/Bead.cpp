/*
 * Carries out a tap on a coloured cube, and gives the cube its picture, colour and clips. Execute
 * finds the group, refuses it if it is too small, and otherwise passes it on to Clear or Merge
 * according to its size. Clear removes the group at once, while Merge hands it to the visual
 * manager and leaves the boost to CreateBoost in a callback. The refresh lock taken in Execute
 * spans both paths: Clear releases it itself, and on the other path CreateBoost does.
 */
#include "board/cubes/Bead.h"

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr std::array CLIP_NAMES{EClipName::BeadBlast1, EClipName::BeadBlast2, EClipName::BeadBlast3,
                                EClipName::BeadBlast4};

}  // namespace

EItemType Bead::Type() const { return EItemType::Bead; }

EExcuteResult Bead::Execute(ICellController* cell) {
    if (Visuals().IsBoostInMergin()) {
        Hud().SetLockInput();
        return EExcuteResult::Invalid;
    }
    // Without a cell the group is empty. The later uses of `*cell` rely on an empty group not
    // being playable.
    const CellStack group = cell ? Grid().GetSameBeadCell(*cell) : CellStack{};
    const int size = static_cast<int>(group.size());

    // Removing a falling item ends its move, which could settle the board halfway through the tap. The hold lasts
    // until the group is gone or its boost is in place.
    if (IsPlayableGroup(group.size())) Grid().LockRefresh();
    // This and the next event also happen for a group too small to play, so OnExecuteItem is no
    // sign of a match.
    Grid().ResetExpolorerSetAndDestroy(_toyColor);
    Events().BroadcastEvent(ETypeEvent::OnExecuteItem, size);
    if (!IsPlayableGroup(group.size())) {
        ShakeInvalid();
        return EExcuteResult::Invalid;
    }

    Events().BroadcastEvent(ETypeEvent::StartCollectItems);
    Score().AddScore(size, cell->Position(), _toyColor);
    return BoostOfGroup(group.size()) == EStateBead::Normal ? Clear(group) : Merge(group, *cell);
}

EExcuteResult Bead::Clear(const CellStack& group) const {
    PlaySound(CLIP_NAMES[Random::Index(CLIP_NAMES.size())]);
    // The next tap need not wait for the fall, unless this is the last move.
    if (Level().RemainMove() >= 2) Hud().SetUnlockInput();
    // The removals and the refresh flag come before the release, so the board settles with the
    // whole group gone.
    DeleteItem(group);
    Grid().UnlockRefresh();
    return EExcuteResult::Match;
}

void Bead::DeleteItem(const CellStack& cells) {
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) (*cell)->CollectInsideItem(true, nullptr);
    Grid().SetRefreshFlag(true);
}

EExcuteResult Bead::Merge(const CellStack& group, ICellController& cell) {
    const EStateBead boost = BoostOfGroup(group.size());
    PlaySound(EClipName::BeadToBoost);
    // This cube goes back to its pool now, so the callback must not read it.
    Visuals().MergeBeadTogether(
        group, cell, _spriteRenderer->GetSprite(),
        Bind(this, [boost, color = _toyColor](ICellController* target) { CreateBoost(*target, boost, color); }));
    // Comes after the merge has been started, while CreateBoost unlocks the input. The callback
    // must therefore run later than this line, or the input would stay locked.
    Hud().SetLockInput();

    const std::optional<Vec2> position = cell.Position();
    switch (boost) {
        case EStateBead::Rocket:
            Events().BroadcastEvent(ETypeEvent::OnRocketCreate, position);
            return EExcuteResult::HRocket;
        case EStateBead::Bomb: Events().BroadcastEvent(ETypeEvent::OnBombCreate, position); return EExcuteResult::Bomb;
        default: Events().BroadcastEvent(ETypeEvent::OnCubeCreate, position); return EExcuteResult::BCube;
    }
}

void Bead::CreateBoost(ICellController& cell, EStateBead boost, EColor color) {
    if (boost == EStateBead::Rocket) {
        // Seeds from the frame number, so the draw does not depend on earlier ones. 50 or more
        // gives a vertical rocket, less a horizontal one.
        Random::InitState(Time::FrameCount());
        Grid().AddRocketInGrid(cell, Random::Range(0, 100) >= 50 ? ETypeRoket::Vertical : ETypeRoket::Horizontal);
    } else if (boost == EStateBead::Bomb) {
        Grid().AddBombInGrid(cell);
    } else {
        Grid().AddCubeInGrid(cell, color);
    }
    // The boost is in its cell before the lock goes; otherwise the board could settle while the
    // cell is still empty.
    Grid().SetRefreshFlag(true);
    Grid().UnlockRefresh();
    Hud().SetUnlockInput();
}

bool Bead::OnCollectItem(ICellController& collectorCell, bool isEmit, Item*) {
    collectorCell.CollectTransparentItem(true, nullptr);
    DestroyItem(isEmit, true);
    return true;
}

void Bead::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) {
        auto& particles = SpawnEffect(PARTICLE_OBJECT_POOLNAME).Require<ParticleSystem>();
        particles.SetStartColorWithChildren(Sprites().GetParticleColor(static_cast<int>(_toyColor)));
    }
    ReportCollected(isEmit, isCountAsObjective);
    // This ends a fall still under way, the step for which Execute holds the refresh lock.
    StopMovement();
    GetNode().SetActive(false);
}

void Bead::SetItemColor(EColor color) {
    SetToy(color, EStateBead::Normal);
    // SetToy is virtual, and an override that only changes the picture would leave the old colour.
    _toyColor = color;
}

void Bead::SetToy(EColor toyColor, EStateBead stateBead) {
    // A cube may be restyled in mid-shake, and its pose must not carry over to the new picture.
    _animation->Stop(SHAKE_ANIMATION_NAME);
    ResetPose();
    _toyColor = toyColor;
    switch (stateBead) {
        case EStateBead::Normal: return _spriteRenderer->SetSprite(Sprites().GetToySprite(toyColor));
        case EStateBead::Bomb: return _spriteRenderer->SetSprite(Sprites().GetExtantBombBead(toyColor));
        case EStateBead::Rocket: return _spriteRenderer->SetSprite(Sprites().GetExtantRocketBead(toyColor));
        case EStateBead::Cube: return _spriteRenderer->SetSprite(Sprites().GetExtantCubeBead(toyColor));
    }
}

void Bead::PlayAnimation(std::string_view clipName) { _animation->Play(clipName); }

void Bead::PlayAnimation(std::string_view clipName, int layer) {
    _animation->SetLayer(clipName, layer);
    PlayAnimation(clipName);
}

void Bead::GetingSmallerAnimation(Callback<> changeToBoost) {
    PlayAnimation(ITEM_GETING_SMALL);
    changeToBoost();
}

void Bead::PlayShakeAnimation() { PlayAnimation(SHAKE_ANIMATION_NAME); }

void Bead::ShowHintBeat() { PlayAnimation(HINT_ANIMATION_NAME); }

// A beat stopped halfway could leave a tint or a changed pose, so both are put back.
void Bead::StopHintBeat() {
    _animation->Stop(HINT_ANIMATION_NAME);
    _spriteRenderer->SetColor(Color::White());
    ResetPose();
}

}  // namespace yumbo
