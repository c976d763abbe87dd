// Frame time, in seconds. It moves only when the world steps, and is the same throughout a frame.
#pragma once

namespace yumbo {

class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    // The length of this frame, scaled, and at most a third of a second; in a fixed step, kFixedDelta.
    static float Delta();
    static float UnscaledDelta();
    // Since the world was made.
    static double Now();
    static double UnscaledNow();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);
};

}  // namespace yumbo
