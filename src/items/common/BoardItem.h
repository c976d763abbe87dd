// The base of every kind beyond cubes and boosts. By default such an item has no sub-type, shakes when tapped, is
// passed by every hit and keeps ice off its cell. Whatever it listens to, and its input lock, go when the level ends or
// the item returns to its pool.
#pragma once

#include <span>

#include "board/item/Item.h"
#include "gameflow/api/EClipName.h"
#include "items/common/InputLock.h"
#include "items/common/Listeners.h"

namespace yumbo {

class BoardItem : public Item {
public:
    int SubType() const override { return 0; }
    bool CouldFreeze() const override { return false; }
    EExcuteResult Execute(ICellController* cell) override;
    bool OnCollectItem(ICellController&, bool, Item*) override { return false; }
    // Returns the item to its pool, without effects or counting.
    void DestroyItem(bool, bool) override { DisableSceneObject(); }

protected:
    // Added to a row's order by kinds that reach beyond their cell.
    static constexpr int kRaisedOrder = 100;

    // For the kind's set-up, so that it runs anew for each use.
    template <class... Args>
    void Listen(EventFor<Args...> event, Callback<Args...> callback) {
        Listening().Listen(event, std::move(callback));
    }
    template <class... Args>
    void ListenToInput(EInputEvent input, Callback<Args...> callback) {
        Listening().ListenToInput(input, std::move(callback));
    }
    // For kinds that change once a move: `change` runs when the board settles after a tap that cleared a group or
    // fired a boost. Input is held from the fall until then.
    void ChangeAfterEachMove(Callback<> change);
    // Drops the listeners and the lock. A kind that extends it must mind that it also runs whenever an item returns to
    // its pool, or a pool makes a spare one.
    virtual void RemoveEventListener();
    void OnDisable() override;

    // Swaps with the inside item of that cell; both slide to their new places.
    void TradePlaces(ICellController& target, Callback<Item*> onArrival);
    // Counts for the goal without a flight.
    void ReportWithoutFlight(bool isCountAsObjective) { ReportCollected(false, isCountAsObjective); }
    // Shows the sprite database's picture of this kind.
    void ShowItemSprite(int index);
    Sprite ItemSprite(int index) const;
    static void PlayAnyOf(std::span<const EClipName> clips);
    // For values from level data: logs one that is out of range, and gives the nearest that is not.
    int Checked(int value, int min, int max) const;

    InputLock _inputLock;

private:
    Listeners& Listening();

    Listeners _listeners;
    bool _canChangeState = false;
};

}  // namespace yumbo
