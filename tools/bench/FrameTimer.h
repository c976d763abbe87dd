// While it lives, builds the draw list after each of a driver's frames, as a window would, and times the two together.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/DrawCalls.h"
#include "engine/gfx/FrameBuilder.h"

namespace yumbo {
class Driver;
}

namespace yumbo::bench {

class FrameTimer {
public:
    // Whether what the driver does between two frames is charged to the second. It must be where the driver opens a
    // screen or loads a level by a direct call, which in play would happen inside a frame.
    enum class Between { Free, ChargedIfAScreenOpened, Charged };

    FrameTimer(Driver& game, Between between);
    ~FrameTimer();

    // In milliseconds, one for each frame.
    const std::vector<double>& Times() const { return _times; }
    int MostDrawCalls() const { return _mostDrawCalls; }

private:
    void Time(const std::function<void()>& frame);
    double TimeBetweenFrames() const;
    void NoteEndOfFrame();

    Driver& _game;
    Between _between;
    FrameBuilder _builder;
    DrawCalls _calls;
    std::vector<double> _times;
    std::vector<std::string> _screensAtLastFrame;
    double _threadTimeAtLastFrame = 0;
    int _mostDrawCalls = 0;
};

}  // namespace yumbo::bench
