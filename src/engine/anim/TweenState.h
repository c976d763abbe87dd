// The running state behind a Tween handle, and the list of those that the world advances. Internal to the tweens.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Local.h"

namespace yumbo::detail {

struct TweenState {
    struct Member {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    // Including the delay and the loops.
    float TotalSeconds() const;
    // Puts the tween at `time` since its start. Time only moves forward, except between loops.
    void Seek(float time, bool innerCallbacks, bool ownCallbacks);
    void End();
    bool Animates(ObjectId object) const;

    ObjectId target;
    float seconds = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    Tween::Loop loopMode = Tween::Loop::Restart;
    std::function<float(float)> ease;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> step;
    std::vector<Member> members;  // by start time
    float lastAppendedAt = 0;
    Callback<> onUpdate;
    Callback<> onComplete;
    Promise<> finished;
    int round = 0;
    bool started = false;
    bool ended = false;
    bool nested = false;

private:
    void Apply(float time, bool innerCallbacks);
    void Rewind();
};

struct TweenList : System {
    void Run(Phase phase) override;

    std::vector<std::shared_ptr<TweenState>> running;
};

}  // namespace yumbo::detail
