/*
 * Replaces the global allocation functions with counting ones, then checks that a warmed-up event
 * broadcast and frame step leave the count unchanged.
 */
#include <cstdlib>
#include <new>

#include "support/FrameworkTest.h"

namespace {
// One count per thread, so work on other threads cannot disturb the difference measured here.
thread_local int allocations = 0;
}

// These count for the whole test program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may return null for zero bytes, which the throwing form would report as bad_alloc.
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace yumbo {
namespace {

using AllocationTest = FrameworkTest;

TEST_F(AllocationTest, ABroadcastAndAnIdleFrameAllocateNothing) {
    int calls = 0;
    // At 100 characters the text is too long for usual in-place string storage, so copying it
    // would show up as an allocation.
    const std::string longName(100, 'x');
    const int beforeListening = allocations;
    Events().ListenToEvent(ETypeEvent::OnScreenOpend, Bind(this, [&](const std::string&) { ++calls; }));
    ASSERT_GT(allocations, beforeListening);
    Tasks().UpdateRegister(Bind(this, [&] { ++calls; }));
    Tasks().LatedUpdateRegister(Bind(this, [&] { ++calls; }));
    Tasks().StartDelayTask(Bind(this, [] {}), 60);
    RunFrames(5);

    calls = 0;
    const int before = allocations;
    Events().BroadcastEvent(ETypeEvent::OnScreenOpend, longName);
    world->Step(VirtualClock::kFrame);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace yumbo
