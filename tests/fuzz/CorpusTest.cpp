// Feeds each fuzz target its corpus: the seeds, and every input that once found a fault.
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace yumbo::fuzz {

void PrintTo(const NamedTarget& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

using CorpusTest = testing::TestWithParam<NamedTarget>;

TEST_P(CorpusTest, BreaksNothing) {
    Log::SetPrintLevel(LogLevel::Error);
    // <build>/assets is a link into the source tree.
    const fs::path assets = fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "../assets");
    const std::set<fs::path> inputs(fs::directory_iterator(assets / "../tests/fuzz/corpus" / GetParam().name), {});
    ASSERT_FALSE(inputs.empty());

    const auto target = GetParam().make();
    for (const fs::path& input : inputs) EXPECT_NO_THROW(target->Feed(files::Read(input).value())) << input;
}

INSTANTIATE_TEST_SUITE_P(, CorpusTest, testing::ValuesIn(AllTargets().begin(), AllTargets().end()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace yumbo::fuzz
