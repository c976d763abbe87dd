#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/Listener.h"

namespace yumbo {

struct ListenerException : std::logic_error {
    using logic_error::logic_error;
};

struct BroadcastException : std::logic_error {
    using logic_error::logic_error;
};

// The part of CMessenger that does not depend on the id type or on the arguments. A list is never changed, only
// replaced, so a running broadcast keeps the listeners it began with and needs no copy.
class ListenerTable {
public:
    using List = std::vector<std::shared_ptr<const AnyListener>>;
    using NameOfId = std::string (*)(int id);

    explicit ListenerTable(NameOfId nameOf) : _nameOf(nameOf) {}

    void Add(int id, std::shared_ptr<const AnyListener> listener);
    void Remove(int id, const AnyListener& listener);
    // Null when nobody listens.
    std::shared_ptr<const List> ListenersFor(int id, const std::type_info& signature) const;

    void Clear(int id) { _eventTable.erase(id); }
    void MarkAsPermanent(int id) { _permanentMessages.push_back(id); }
    void Cleanup();
    void Print() const;

private:
    void OnListenerAdding(int id, const List& listeners, const AnyListener& listenerBeingAdded) const;
    void OnListenerRemoving(int id, const AnyListener& listenerBeingRemoved) const;
    BroadcastException CreateBroadcastSignatureException(int id) const;

    NameOfId _nameOf;
    std::unordered_map<int, std::shared_ptr<const List>> _eventTable;
    std::vector<int> _permanentMessages;
};

}  // namespace yumbo
