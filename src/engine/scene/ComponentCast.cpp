#include "engine/scene/ComponentCast.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace yumbo {
namespace {

struct Answer {
    const std::type_info* type = nullptr;
    detail::ComponentCaster cast = nullptr;
    std::int32_t offset = 0;  // from the component to the part asked for, the same in all objects of one type
    bool fits = false;
};

// These are facts about the program, not state of a world. A newer one simply replaces an older in its place.
constexpr int kPlaceBits = 11;
thread_local std::array<Answer, 1 << kPlaceBits> answers;

}  // namespace

void* detail::CastRemembering(Component& component, ComponentCaster cast) {
    const std::type_info* type = &typeid(component);
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(type) ^ reinterpret_cast<std::uintptr_t>(cast) << 20;
    Answer& answer = answers[key * 0x9e3779b97f4a7c15 >> (64 - kPlaceBits)];  // Fibonacci hashing

    char* const start = reinterpret_cast<char*>(&component);
    if (answer.type != type || answer.cast != cast) {
        const char* found = static_cast<char*>(cast(&component));
        answer = {type, cast, static_cast<std::int32_t>(found ? found - start : 0), found != nullptr};
    }
    return answer.fits ? start + answer.offset : nullptr;
}

}  // namespace yumbo
