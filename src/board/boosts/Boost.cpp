/*
 * Takes a boost from its tap or hit to the moment it fires, leaving the blast itself to the
 * derived class. A tap either queues the boost alone or merges it with its neighbours, after which
 * the leader fires the combination. A hit from another blast queues it only while it is Ready. The
 * state moves from Ready through Collect to Blast, and it decides whether a further hit or a call
 * to fire still has an effect.
 */
#include "board/boosts/Boost.h"

#include "board/api/IExecutionOrderManager.h"
#include "board/api/IGridManager.h"
#include "board/api/IScoreManager.h"
#include "board/config/BoostConfigurationData.h"
#include "board/config/SharedSettings.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

// What a boost's tap reports where a cube's reports the size of its group.
constexpr int kBoostTapSize = 10;
constexpr float kBuiltUpLanding = 0.3333f;

}  // namespace

const BoostConfigurationData& Boost::ConfigData() { return SharedSettings<BoostConfigurationData>(); }

void Boost::SetUpItem() {
    if (!_highlightParticle) Log::Error("Highlight boost particle is not assign");
    DisableHighlight();
}

// Undoes what an earlier life may have left behind: a spent state, a mark, or the sprite that
// DestroyItem hid.
void Boost::OnCreate() {
    _boostState = EBoostState::Ready;
    _isMark = false;
    _startParticle->SetActive(true);
    _spriteRenderer->GetNode().SetActive(true);
    DisableHighlight();
    ResetLayer();
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);
    _animation->Play(kGrowAnimationName);
}

void Boost::OnBuiltUp() {
    _boostState = EBoostState::Ready;
    DisableHighlight();
    _animation->Play(kBuiltUpAnimationName);
    After(kBuiltUpLanding, [this] { SpawnEffect("OnBuiltUpBoostParticle"); });
    _startParticle->SetActive(false);
}

void Boost::SetSortLayer(int yIndex) { SetSortingOrder(FrontSortingOrder(yIndex)); }

void Boost::HighlightBoost() {
    if (_highlightParticle) _highlightParticle->SetActive(true);
}

void Boost::DisableHighlight() {
    if (_highlightParticle) _highlightParticle->SetActive(false);
}

bool Boost::IsHighlighted() const { return _highlightParticle && _highlightParticle->ActiveSelf(); }

// Without a cell the tap is refused before any event goes out, so listeners hear only of real
// moves.
EExcuteResult Boost::Execute(ICellController* cell) {
    if (!cell) {
        ShakeInvalid();
        return EExcuteResult::Invalid;
    }
    Events().BroadcastEvent(ETypeEvent::OnExecuteItem, kBoostTapSize);
    Events().BroadcastEvent(ETypeEvent::StartCollectItems);

    const BoostCluster cluster = Grid().SearchForNeighbourBoosts(*cell);
    _boostState = EBoostState::Collect;
    _isMark = false;
    if (cluster.secondBoost) {
        Combine(*cell, cluster);
    } else {
        Order().AddBoostToExecutionList(*this);
    }
    return EExcuteResult::Match;
}

void Boost::Combine(ICellController& cell, const BoostCluster& cluster) {
    Boost* leader = cluster.firstBoost;
    const Boost* second = cluster.secondBoost;
    // The leader may be another boost than the one tapped, so its state is set here as well. In
    // Collect, a hit from another blast can no longer queue it separately.
    leader->_boostState = EBoostState::Collect;
    leader->DisableHighlight();

    // Counted from the tap, or cubes still falling from the last move could end the level before the blast.
    Order().AddToExecutionOrder();
    PlaySound(EClipName::BoostMerge);
    Visuals().MergeBoostTogether(cluster.cells, cell, *leader, Bind(leader, [leader, second](ICellController* center) {
                                     // The leader leaves the cell it stood in, while the
                                     // combination is centred on the tapped one, which can be a
                                     // different cell. The counter starts at 1 for the leader
                                     // itself, as in LeaveCell.
                                     leader->ParentCell()->ClearInsideItem(false, true);
                                     leader->_itemCounter = 1;
                                     leader->ExcuteComboBoost(*center, *second);
                                 }));
}

bool Boost::OnCollectItem(ICellController&, bool isEmit, Item*) {
    if (!isEmit) {
        ImmediateBlastForSkip();
    } else if (CanCollect()) {
        // Leaving Ready makes further hits do nothing, so a boost caught by two blasts is queued,
        // and counted, only once.
        _boostState = EBoostState::Collect;
        _isMark = false;
        const float delay = CollectDelay();
        delay > 0 ? Order().AddBoostToExecutionList(*this, delay) : Order().AddBoostToExecutionList(*this);
    }
    return false;
}

void Boost::ImmediateBlast() {
    if (CanBlast()) {
        Blast();
    } else {
        // It has already fired, so the count that the caller made for this call is given back.
        Order().RemoveFromExecutionOrder();
    }
}

void Boost::DestroyItem(bool isEmit, bool isCountAsObjective) {
    DisableHighlight();
    StopMovement();
    _spriteRenderer->GetNode().SetActive(false);
    ReportCollected(isEmit, isCountAsObjective);
    // One that was never set off has no blast to see through.
    if (_boostState == EBoostState::Ready) DisableSceneObject();
}

void Boost::OnTasksCancelled() {
    Item::OnTasksCancelled();
    // The step that would have disabled a fired boost may be among the cancelled tasks, so it is
    // disabled here. One that still sits in its cell is left alone.
    const bool isOnBoard = _parentCell && _parentCell->InsideItem() == this;
    if (!isOnBoard) DisableSceneObject();
}

ICellController& Boost::LeaveCell(bool isEmit) {
    ICellController& cell = *_parentCell;
    // This must come before the cell is cleared: DestroyItem disables a boost that is still Ready,
    // and this one has its blast ahead of it.
    _boostState = EBoostState::Blast;
    _isMark = false;
    _itemCounter = 1;
    cell.CollectTransparentItem(isEmit, this);
    cell.ClearInsideItem(isEmit, true);
    return cell;
}

void Boost::Hit(ICellController& cell, bool isEmit) {
    if (cell.CollectLastItem(isEmit, this)) ++_itemCounter;
}

void Boost::ScoreCountedItems(const ICellController& at) {
    Score().AddScore(_itemCounter, at.Position(), EColor::None);
}

}  // namespace yumbo
