#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include <boost/core/demangle.hpp>

#include "engine/core/Ref.h"

namespace yumbo {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{1};  // slot 0 is never lent, so an empty id needs no special case
    std::vector<uint32_t> free;
};

// Outlives every world, so that a Ref from an earlier one stays empty.
SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

bool ObjectId::IsAlive() const { return Slots().generations[slot] == generation; }

Object::Object() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    _instanceId = {table.free.back(), table.generations[table.free.back()]};
    table.free.pop_back();
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (!_instanceId.IsAlive()) return;
    SlotTable& table = Slots();
    ++table.generations[_instanceId.slot];
    table.free.push_back(_instanceId.slot);
}

void detail::ThrowEmptyRef(const std::type_info& pointer) {
    throw std::logic_error("Used an empty or destroyed " + boost::core::demangle(pointer.name()));
}

void detail::ThrowNotAnObject(const std::type_info& pointer) {
    throw std::logic_error("A Ref needs a class derived from Object behind " + boost::core::demangle(pointer.name()));
}

}  // namespace yumbo
