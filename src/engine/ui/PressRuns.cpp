#include "engine/ui/PressRuns.h"

namespace yumbo::ui {
namespace {

// A clock that adds up frame times lands a hair short of an exact span.
constexpr double kSlack = 1e-6;

}  // namespace

void PressRuns::Down(double now) {
    _runBegan = RunBegan(now);
    _down = true;
}

void PressRuns::Up(double now) {
    if (!_down) return;
    _down = false;
    _lastUp = now;
}

double PressRuns::RunBegan(double now) const { return _down || now - _lastUp < kPause - kSlack ? _runBegan : now; }

}  // namespace yumbo::ui
