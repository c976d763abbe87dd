// A level's source. One that is accepted must be written in a form that is accepted again.
#include "board/data/LevelText.h"
#include "fuzz/FuzzTarget.h"

namespace yumbo::fuzz {
namespace {

class LevelTarget final : public FuzzTarget {
    void Feed(std::string_view input) override {
        LevelData level;
        try {
            level = ParseLevel(input);
        } catch (const LevelTextError&) {
            return;
        }
        ParseLevel(WriteLevel(level));
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeLevelTarget() { return std::make_unique<LevelTarget>(); }

}  // namespace yumbo::fuzz
