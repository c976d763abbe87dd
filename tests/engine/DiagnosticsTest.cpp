#include <gtest/gtest-spi.h>

namespace yumbo {
namespace {

// Whichever tree filled the compiler cache, a failure names its file relative to the tree being built, so that it
// points at the file in front of the reader.
TEST(DiagnosticsTest, AFailureNamesItsFileRelativeToTheTree) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ADD_FAILURE() << "made to be caught";
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_STREQ(failures.GetTestPartResult(0).file_name(), "tests/engine/DiagnosticsTest.cpp");
}

}  // namespace
}  // namespace yumbo
