/*
 * Maps each id to a shared list of type-erased listeners. Add and Remove build a changed copy and
 * put it in the map, while ListenersFor hands out the list that is current at that moment. The
 * signature checks run before the map gets its new list, so a call that throws leaves the old one
 * in place. A stored list has at least one listener and a single signature, which is why the
 * checks look only at the first.
 */
#include "framework/events/ListenerTable.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace yumbo {
namespace {

// Only the argument count goes into the name, so different signatures can read alike: two values
// of whatever type give "Callback`2".
std::string CallbackName(const AnyListener& listener) {
    const size_t count = listener.ArgumentCount();
    return count == 0 ? "Callback" : fmt::format("Callback`{}", count);
}

}  // namespace

void ListenerTable::Add(int id, std::shared_ptr<const AnyListener> listener) {
    // Only here are the listeners of dead owners dropped. Doing it in a broadcast could empty the entry, and an owner
    // that removes its listener while it is being destroyed would then throw.
    List listeners;
    if (const auto& current = _eventTable[id]) {
        std::ranges::copy_if(*current, std::back_inserter(listeners), &AnyListener::IsAlive);
    }
    // With the dead listeners already left out, an id whose old listeners are all dead takes a new
    // signature.
    OnListenerAdding(id, listeners, *listener);
    if (!listener->IsAlive()) return;

    listeners.push_back(std::move(listener));
    _eventTable[id] = std::make_shared<const List>(std::move(listeners));
}

void ListenerTable::Remove(int id, const AnyListener& listener) {
    OnListenerRemoving(id, listener);

    List listeners = *_eventTable[id];
    // Searches from the back, so of a callback added twice the later one goes.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const auto& listed) { return listed->Equals(listener); });
    if (last == listeners.rend()) return;

    // A reverse iterator's base() lies one past its element, hence the step: for the last of three
    // listeners, base() is index 3 and next(last).base() is index 2.
    listeners.erase(std::next(last).base());
    // The entry goes with its last listener, since front() is called on stored lists elsewhere and
    // needs an element.
    if (listeners.empty()) {
        _eventTable.erase(id);
    } else {
        _eventTable[id] = std::make_shared<const List>(std::move(listeners));
    }
}

std::shared_ptr<const ListenerTable::List> ListenerTable::ListenersFor(int id, const std::type_info& signature) const {
    const auto entry = _eventTable.find(id);
    if (entry == _eventTable.end()) return nullptr;
    // CMessenger::Deliver casts the listeners to the broadcast's type without a check of its own,
    // so it depends on this comparison.
    if (!entry->second || entry->second->front()->Signature() != signature) throw CreateBroadcastSignatureException(id);
    return entry->second;
}

void ListenerTable::Cleanup() {
    // Marks outlast the cleanup, and marking an id twice changes nothing.
    std::erase_if(_eventTable,
                  [&](const auto& entry) { return std::ranges::count(_permanentMessages, entry.first) == 0; });
}

void ListenerTable::Print() const {
    Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [id, listeners] : _eventTable) {
        Log::Info("\t\t\t{}\t\t{}", _nameOf(id),
                  listeners ? fmt::format("{} x {}", listeners->size(), CallbackName(*listeners->front())) : "");
    }
    Log::Info("\n");
}

void ListenerTable::OnListenerAdding(int id, const List& listeners, const AnyListener& listenerBeingAdded) const {
    if (listeners.empty() || listeners.front()->Signature() == listenerBeingAdded.Signature()) return;
    throw ListenerException(
        fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current listeners have "
                    "type {} and listener being added has type {}",
                    _nameOf(id), CallbackName(*listeners.front()), CallbackName(listenerBeingAdded)));
}

void ListenerTable::OnListenerRemoving(int id, const AnyListener& listenerBeingRemoved) const {
    const auto entry = _eventTable.find(id);
    if (entry == _eventTable.end()) {
        throw ListenerException(fmt::format(
            R"(Attempting to remove listener for type "{}" but Messenger doesn't know about this event type.)",
            _nameOf(id)));
    }
    if (!entry->second) {
        throw ListenerException(fmt::format(
            R"(Attempting to remove listener with for event type "{}" but current listener is null.)", _nameOf(id)));
    }
    const AnyListener& current = *entry->second->front();
    if (current.Signature() != listenerBeingRemoved.Signature()) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                        "listeners have type {} and listener being removed has type {}",
                        _nameOf(id), CallbackName(current), CallbackName(listenerBeingRemoved)));
    }
}

BroadcastException ListenerTable::CreateBroadcastSignatureException(int id) const {
    return BroadcastException(fmt::format(
        R"(Broadcasting message "{}" but listeners have a different signature than the broadcaster.)", _nameOf(id)));
}

}  // namespace yumbo
