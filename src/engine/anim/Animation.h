// Plays a node's clips by name, one at a time on each layer. A clip shows its first frame as soon as it is played.
//
// Switching the node off stops everything. A clip that is stopped or replaced leaves its transforms and colours at
// their last keys, so that nothing stays half squashed; its remaining events are not called. A clip played while the
// node is off begins when it is switched on. An unknown name is logged as an error.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Animation : public Component {
public:
    // Replaces a clip of the same name. The first one added is the default.
    Animation& AddClip(Clip clip);
    // Adds the default clip and plays it whenever the node is switched on.
    Animation& Autoplay(Clip clip);
    // Adds the default clip as the way the node comes in, which its owner plays when it chooses.
    Animation& Entrance(Clip clip);
    void SetDefault(std::string_view name);
    void SetLayer(std::string_view name, int layer);
    void SetPlaysAutomatically(bool plays) { _autoplay = plays; }

    bool HasClip(std::string_view name) const { return Lookup(name) != nullptr; }
    float Length(std::string_view name) const;
    std::vector<std::string> ClipNames() const;

    // An empty name is the default clip. Play starts a clip afresh, even if it is playing.
    void Play(std::string_view name = {}) { CrossFade(name, 0); }
    void CrossFade(std::string_view name, float seconds = 0.3f);
    // Plays once its layer is free, or when a looping clip there has gone round.
    void PlayQueued(std::string_view name);
    // With an empty name these two mean any clip.
    void Stop(std::string_view name = {});
    bool IsPlaying(std::string_view name = {}) const;
    // Whether the clip that it plays each time its node is switched on, or its entrance, is still under way; never for
    // a looping one.
    bool IsEntering() const;
    // Poses the nodes as the clip has them at `time`, without playing it or calling its events.
    void Sample(std::string_view name, float time);
    // For checks: poses the clip through, and puts it all back. See Clip::Review.
    ClipReview Review(std::string_view name);
    // Poses the clip through at `steps` even moments, calling `atEach` at each, and puts it all back. See Clip::Sweep.
    void Sweep(std::string_view name, int steps, const std::function<void()>& atEach);
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    // Called when a clip has played to its end and nothing was queued.
    virtual void OnClipEnded(const Clip& clip) {}

private:
    friend struct AnimationList;

    struct Playback {
        std::shared_ptr<Clip> clip;
        float fadeSeconds = 0;
        float time = 0;
        size_t nextEvent = 0;
        bool stopped = false;
        std::vector<std::shared_ptr<Clip>> queue;
    };

    std::shared_ptr<Clip> Lookup(std::string_view name) const;
    std::shared_ptr<Clip> Require(std::string_view name) const;
    std::shared_ptr<Playback> OnLayer(int layer) const;
    std::shared_ptr<Playback> Begin(std::shared_ptr<Clip> clip, float fadeSeconds);
    void Remove(Playback& playback, bool settle);
    void Advance(float seconds);
    void Advance(Playback& playback, float seconds);

    std::vector<std::shared_ptr<Clip>> _clips;  // the default first
    std::vector<std::shared_ptr<Playback>> _playing;
    float _speed = 1;
    bool _autoplay = false;
    bool _hasEntrance = false;
    bool _listed = false;
};

}  // namespace yumbo
