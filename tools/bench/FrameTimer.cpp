#include "bench/FrameTimer.h"

#include "app/Game.h"
#include "bench/Clocks.h"
#include "drive/Driver.h"
#include "engine/core/VirtualClock.h"

namespace yumbo::bench {

FrameTimer::FrameTimer(Driver& game, Between between) : _game(game), _between(between) {
    // What is on display already has been drawn before.
    _builder.Build();
    _game.WrapFrames([this](const auto& frame) { Time(frame); });
    NoteEndOfFrame();
}

FrameTimer::~FrameTimer() { _game.WrapFrames({}); }

void FrameTimer::Time(const std::function<void()>& frame) {
    // After a restart, start-up has a figure of its own.
    const bool counts = HasGameStarted();
    const double before = counts ? TimeBetweenFrames() : 0;
    // A virtual clock holds still for the workers; a real frame never waits for them.
    VirtualClock::WaitForWorkers();

    const Stopwatch stopwatch;
    frame();
    _calls.Plan(_builder.Build());
    if (counts) _times.push_back(before + stopwatch.Milliseconds());
    _mostDrawCalls = std::max(_mostDrawCalls, static_cast<int>(_calls.Batches().size()));
    NoteEndOfFrame();
}

double FrameTimer::TimeBetweenFrames() const {
    const double spent = ThreadTime() - _threadTimeAtLastFrame;
    if (_between == Between::ChargedIfAScreenOpened && _game.OpenScreens() == _screensAtLastFrame) return 0;
    return _between == Between::Free ? 0 : spent;
}

void FrameTimer::NoteEndOfFrame() {
    _screensAtLastFrame = _game.OpenScreens();
    _threadTimeAtLastFrame = ThreadTime();
}

}  // namespace yumbo::bench
