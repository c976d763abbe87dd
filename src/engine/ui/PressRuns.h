// The pointer's presses, taken as runs: a press that comes before the pointer has stayed up for kPause carries on the
// run of the presses before it. A quick player's taps make one run, however long they go on; a player who stops to
// look begins a new one. The pointer router feeds it; a control that waits for something to come in asks it whether a
// press belongs to a run that began before then. Times are the world's unscaled clock.
#pragma once

#include <limits>

namespace yumbo::ui {

class PressRuns {
public:
    // In seconds with the pointer up. Quick taps leave a fifth of a second between them, and a steady tapper half a
    // second or a little more; a player who reads what has come up before tapping it takes about a second.
    static constexpr double kPause = 1.0;

    void Down(double now);
    void Up(double now);

    // When the run began that a press made now belongs to: the press would begin one if the player has paused.
    double RunBegan(double now) const;

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    double _runBegan = kNever;
    double _lastUp = kNever;
    bool _down = false;
};

}  // namespace yumbo::ui
