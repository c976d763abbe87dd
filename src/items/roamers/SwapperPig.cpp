#include "items/roamers/SwapperPig.h"

#include <utility>

#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

constexpr float kLockSeconds = 0.4f;

struct Herd {
    std::vector<SwapperPig*> swapperPigList;  // In the order in which they were made.
    bool canSwapp = false;
};

}  // namespace

void SwapperPig::SetData() {
    ShowItemSprite(0);
    GetNode().SetLocalScale(1);
    Local<Herd>().swapperPigList.push_back(this);
    Listen(ETypeEvent::OnExecuteItem, Bind(this, &SwapperPig::ResetSwapp));
    Listen(ETypeEvent::OnFinishAllMoveItems, Bind(this, [] { MoveAllSwapperPig(); }));
}

void SwapperPig::ResetSwapp(int itemCount) {
    if (itemCount <= 1) return;
    Local<Herd>().canSwapp = true;
    _inputLock.Take();
}

void SwapperPig::MoveAllSwapperPig() {
    Herd& herd = Local<Herd>();
    if (!std::exchange(herd.canSwapp, false)) return;
    for (SwapperPig* pig : herd.swapperPigList) {
        if (Level().IsGameplayEnd())
            pig->_inputLock.Release();
        else
            pig->StartRoutine(pig->Swap());
    }
}

// A cell that an earlier pig chose holds that pig by now, so it cannot be chosen again.
Task<> SwapperPig::Swap() {
    _inputLock.Take();
    ICellController* partner =
        _parentCell->LockItem() ? nullptr : Grid().GetSuitableSwapperPigCells(_parentCell->Index(), {});
    if (partner) TradePlaces(*partner, Bind(this, &SwapperPig::FinishMoveItems));
    co_await Seconds(kLockSeconds);
    _inputLock.Release();
}

void SwapperPig::FinishMoveItems(Item*) {
    GetNode().SetLocalScale({Random::Range(0, 2) == 0 ? -1 : 1, 1});
    _animation->Play(SWAPPER_PIG_ANIMATION_NAME);
}

EExcuteResult SwapperPig::Execute(ICellController*) {
    _animation->Play(SWAPPER_PIG_ANIMATION_NAME);
    return EExcuteResult::Invalid;
}

bool SwapperPig::OnCollectItem(ICellController&, bool, Item*) {
    DestroyItem(true, true);
    return true;
}

void SwapperPig::DestroyItem(bool isEmit, bool isCountAsObjective) {
    ReportCollected(isEmit, isCountAsObjective);
    // Ending a fall may settle the board, and by then this pig must be out of the herd.
    RemoveEventListener();
    DisableSceneObject();
}

void SwapperPig::RemoveEventListener() {
    BoardItem::RemoveEventListener();
    Herd& herd = Local<Herd>();
    std::erase(herd.swapperPigList, this);
    if (herd.swapperPigList.empty()) herd.canSwapp = false;
}

}  // namespace yumbo
