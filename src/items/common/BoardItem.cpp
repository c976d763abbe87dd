/*
 * Gives items their shared lifecycle of listeners and input lock, plus helpers for swapping,
 * sprites and sounds. Subscriptions go through Listening, which ties them to the level's end, and
 * RemoveEventListener undoes both them and the lock.
 */
#include "items/common/BoardItem.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

EExcuteResult BoardItem::Execute(ICellController*) {
    ShakeInvalid();
    return EExcuteResult::Invalid;
}

Listeners& BoardItem::Listening() {
    // The first subscription after a clear also registers the clean-up, so an item that listens to
    // nothing never registers for the level's end.
    if (!_listeners.IsListening()) _listeners.ListenToLevelEnd(Bind(this, &BoardItem::RemoveEventListener));
    return _listeners;
}

void BoardItem::ChangeAfterEachMove(Callback<> change) {
    _canChangeState = false;
    // Accumulates with |= so that a later event with a count of 1 doesn't wipe out an earlier one
    // of, say, 3.
    Listen(ETypeEvent::OnExecuteItem, Bind(this, [this](int itemCount) { _canChangeState |= itemCount > 1; }));
    Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, [this] { _inputLock.Take(); }));
    Listen(ETypeEvent::OnFinishAllMoveItems, Bind(this, [this, change] {
               // Resetting the flag while reading it keeps a second settling from running the
               // change again. The lock is released even when nothing changed, because every fall
               // takes it.
               if (std::exchange(_canChangeState, false)) change();
               _inputLock.Release();
           }));
}

void BoardItem::RemoveEventListener() {
    _listeners.Clear();
    _inputLock.Release();
}

void BoardItem::OnDisable() {
    // A virtual call, so a kind's own override cleans up here too.
    RemoveEventListener();
    Item::OnDisable();
}

// The target must hold an inside item. Both cells and the other item are looked up before anything
// is attached, as the attaching alters who sits where. Only this item's arrival runs the callback.
void BoardItem::TradePlaces(ICellController& target, Callback<Item*> onArrival) {
    ICellController& home = *_parentCell;
    Item& other = *target.InsideItem();
    home.AttachInsideItem(&other, false);
    target.AttachInsideItem(this, false);
    other.StartMoveing(home, {});
    StartMoveing(target, std::move(onArrival));
    // Whatever has slipped into a cage belongs behind its bars.
    for (const ICellController* cell : {&home, &target})
        if (Item* cage = cell->LockItem()) cage->SetSortLayer(cell->Index().y);
}

Sprite BoardItem::ItemSprite(int index) const { return Sprites().GetItemSprite(Type(), index); }

void BoardItem::ShowItemSprite(int index) { _spriteRenderer->SetSprite(ItemSprite(index)); }

void BoardItem::PlayAnyOf(std::span<const EClipName> clips) { PlaySound(clips[Random::Index(clips.size())]); }

// With a range of 1 to 4, a value of 7 is logged and becomes 4. The minimum must not exceed the
// maximum, or std::clamp is undefined.
int BoardItem::Checked(int value, int min, int max) const {
    if (value < min || value > max) Log::Error("{} takes {} to {}, not {}", ItemTypeName(Type()), min, max, value);
    return std::clamp(value, min, max);
}

}  // namespace yumbo
