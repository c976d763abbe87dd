// One door through which outside data enters the game. A target takes any bytes; it may turn them down and log that,
// but it must not crash or hang, and it throws only when it finds a fault. See docs/testing.md.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace yumbo::fuzz {

// It may own a world, so there is one at a time.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;
    virtual void Feed(std::string_view input) = 0;
};

struct NamedTarget {
    // Also the name of its folder in tests/fuzz/corpus.
    const char* name;
    std::unique_ptr<FuzzTarget> (*make)();
};

std::span<const NamedTarget> AllTargets();

// Each is described in the file of its name.
std::unique_ptr<FuzzTarget> MakeAnswerTarget();
std::unique_ptr<FuzzTarget> MakeJsonTarget();
std::unique_ptr<FuzzTarget> MakeLevelTarget();
std::unique_ptr<FuzzTarget> MakeMessageTarget();
std::unique_ptr<FuzzTarget> MakeRequestTarget();
std::unique_ptr<FuzzTarget> MakeSaveTarget();
std::unique_ptr<FuzzTarget> MakeTextTarget();

// Takes what comes before the separator, and the separator, off the front of `input`.
std::string TakeUntil(std::string_view& input, std::string_view separator);

}  // namespace yumbo::fuzz
