/*
 * Checks the keyed heaps, the integer heap and the spline helper against known results. The
 * integer heap is also run beside a multiset that gets the same changes, so the two must agree at
 * every step.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "framework/utility/Heap.h"
#include "framework/utility/IntMinHeap.h"
#include "framework/utility/MathfExperience.h"

namespace yumbo {
namespace {

template <class HeapType>
std::string PopOrder(std::initializer_list<std::pair<char, float>> entries) {
    HeapType heap(1);
    for (auto [target, key] : entries) heap.Push(target, key);
    std::string order;
    while (heap.Count() > 0) order += heap.Pop();
    return order;
}

TEST(HeapTest, TargetsComeOutByKeyAndEqualKeysInAFixedOrder) {
    EXPECT_EQ(PopOrder<MinHeap<char>>({{'c', 3}, {'a', 1}, {'b', 2}}), "abc");
    EXPECT_EQ(PopOrder<MaxHeap<char>>({{'c', 3}, {'a', 1}, {'b', 2}}), "cba");
    // Equal keys do not come out in the order they went in. The order is merely repeatable.
    EXPECT_EQ(PopOrder<MinHeap<char>>({{'a', 1}, {'b', 1}, {'c', 1}, {'d', 1}}), "abdc");
}

TEST(HeapTest, EmptyHeapsGiveEmptyValues) {
    std::string key = "old";
    EXPECT_EQ((MinHeap<int, std::string>().Pop(key)), 0);
    EXPECT_EQ(key, "");
    // An empty heap cannot be told from one holding this number by the result alone.
    EXPECT_EQ(IntMinHeap().Pop(), INT32_MIN);
}

TEST(HeapTest, NumbersStaySortedWhateverIsRemoved) {
    RandomGenerator random(1);
    IntMinHeap heap;
    std::multiset<int> expected;
    for (int i = 0; i < 500; ++i) {
        heap.Push(*expected.insert(random.Range(0, 300)));
        const int unwanted = random.Range(0, 300);
        // Extracting by key takes out one of several equal numbers and gives an empty handle if
        // there is none, which is what Remove has to match.
        ASSERT_EQ(heap.Remove(unwanted), !expected.extract(unwanted).empty());
        ASSERT_TRUE(std::ranges::is_heap(heap.ToArray(), std::greater()));
    }
    for (int number : expected) ASSERT_EQ(heap.Pop(), number);
}

TEST(SplineTest, ItRunsFromTheSecondPointToTheThird) {
    const auto corners = MathfExperience::SetCatMulRom({0, 0}, {1, 1}, {2, 1}, {3, 0});
    EXPECT_EQ(corners.front(), Vec2(1, 1));
    // Halfway, the outer points weigh -1/16 and the inner ones 9/16: x is (9 + 18 - 3) / 16 = 1.5
    // and y is (9 + 9) / 16 = 1.125.
    EXPECT_EQ(corners.at(5), Vec2(1.5f, 1.125f));
    EXPECT_EQ(corners.back(), Vec2(2, 1));
}

}  // namespace
}  // namespace yumbo
