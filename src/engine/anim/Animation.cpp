/*
 * Keeps a node's clips and moves the playing ones forward each frame. Begin creates a Playback,
 * the running state of one clip, and enters the Animation in the shared AnimationList, whose Run
 * calls Advance in the Animate phase. Advance poses the nodes, calls the events that are due, then
 * loops, ends or passes on to the queue. Events can stop or start clips in the middle of this, so
 * playbacks are shared pointers and carry a `stopped` mark that running code checks.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace yumbo {

// The animations that are playing something.
struct AnimationList : System {
    void Run(Phase phase) override {
        if (phase != Phase::Animate) return;
        // The count is taken first, so an animation that is listed during this pass waits for the
        // next frame. Indexing still works if the vector grows meanwhile.
        for (size_t i = 0, count = playing.size(); i < count; ++i) {
            Animation* animation = playing[i].Get();
            if (!animation || !animation->IsActiveAndEnabled()) continue;
            if (!Guarded([animation] { animation->Advance(Time::Delta()); })) animation->_playing.clear();
        }
        // Sets _listed along with the list, so that Begin knows when to enter the animation again.
        // One that is switched off with a clip waiting stays listed.
        std::erase_if(playing, [](const Ref<Animation>& animation) {
            return !animation || !(animation->_listed = animation->IsPlaying());
        });
    }

    std::vector<Ref<Animation>> playing;
};

Animation& Animation::AddClip(Clip clip) {
    // A replacement takes the old clip's place, so a default stays the default. A playback under
    // way keeps the old clip alive and plays it out.
    const auto old = std::ranges::find(_clips, clip.Name(), &Clip::Name);
    (old == _clips.end() ? _clips.emplace_back() : *old) = std::make_shared<Clip>(std::move(clip));
    return *this;
}

Animation& Animation::Autoplay(Clip clip) {
    // Copied first, because the clip is moved from on the next line.
    const std::string name = clip.Name();
    AddClip(std::move(clip));
    SetDefault(name);
    _autoplay = true;
    if (IsActiveAndEnabled()) Play();
    return *this;
}

Animation& Animation::Entrance(Clip clip) {
    const std::string name = clip.Name();
    AddClip(std::move(clip));
    SetDefault(name);
    _hasEntrance = true;
    return *this;
}

void Animation::SetLayer(std::string_view name, int layer) {
    if (const auto clip = Require(name)) clip->OnLayer(layer);
}

void Animation::SetDefault(std::string_view name) {
    // The default is whichever clip stands first; the former default takes the other's place.
    if (const auto clip = Require(name)) std::iter_swap(_clips.begin(), std::ranges::find(_clips, clip));
}

float Animation::Length(std::string_view name) const {
    const auto clip = Require(name);
    return clip ? clip->Length() : 0;
}

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : _clips) names.push_back(clip->Name());
    return names;
}

void Animation::CrossFade(std::string_view name, float seconds) {
    if (auto clip = Require(name)) Begin(std::move(clip), seconds);
}

void Animation::PlayQueued(std::string_view name) {
    const auto clip = Require(name);
    if (!clip) return;
    // The queue belongs to the current playback, so it is lost if that playback is stopped or
    // replaced before its end.
    if (const auto current = OnLayer(clip->GetLayer())) return current->queue.push_back(clip);
    Begin(clip, 0);
}

void Animation::Stop(std::string_view name) {
    // Goes over a copy, because Remove erases from _playing.
    for (const auto& playback : std::vector(_playing)) {
        if (name.empty() || playback->clip->Name() == name) Remove(*playback, true);
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_playing,
                               [name](const auto& each) { return name.empty() || each->clip->Name() == name; });
}

bool Animation::IsEntering() const {
    return (_autoplay || _hasEntrance) && !_clips.empty() && !_clips.front()->IsLooping() &&
           IsPlaying(_clips.front()->Name());
}

void Animation::Sample(std::string_view name, float time) {
    if (const auto clip = Require(name)) clip->Apply(GetNode(), time, 1, true);
}

ClipReview Animation::Review(std::string_view name) {
    const auto clip = Require(name);
    return clip ? clip->Review(GetNode()) : ClipReview{};
}

void Animation::Sweep(std::string_view name, int steps, const std::function<void()>& atEach) {
    if (const auto clip = Require(name)) clip->Sweep(GetNode(), steps, atEach);
}

void Animation::OnEnable() {
    // A clip already on the default's layer was asked for while the node was off, and is left to
    // play.
    if (_autoplay && !_clips.empty() && !OnLayer(_clips.front()->GetLayer())) Play();
}

std::shared_ptr<Clip> Animation::Lookup(std::string_view name) const {
    // An exact match comes first, so a clip whose own name is empty is chosen before the default.
    const auto found = std::ranges::find_if(_clips, [name](const auto& clip) { return clip->Name() == name; });
    if (found != _clips.end()) return *found;
    return name.empty() && !_clips.empty() ? _clips.front() : nullptr;
}

std::shared_ptr<Clip> Animation::Require(std::string_view name) const {
    auto clip = Lookup(name);
    if (!clip) Log::Error("{} has no clip \"{}\"", GetNode().Name(), name);
    return clip;
}

std::shared_ptr<Animation::Playback> Animation::OnLayer(int layer) const {
    const auto found = std::ranges::find(_playing, layer, [](const auto& each) { return each->clip->GetLayer(); });
    return found == _playing.end() ? nullptr : *found;
}

std::shared_ptr<Animation::Playback> Animation::Begin(std::shared_ptr<Clip> clip, float fadeSeconds) {
    // With a fade, the old clip's pose is left where it is, because the new clip blends away from
    // it. Without one, the old clip is settled at its last keys.
    if (const auto replaced = OnLayer(clip->GetLayer())) Remove(*replaced, fadeSeconds <= 0);
    const auto playback = std::make_shared<Playback>(Playback{clip, fadeSeconds});
    _playing.push_back(playback);
    // Lower layers are applied first, so where two clips move the same property the higher layer
    // has the last word.
    std::ranges::stable_sort(_playing, {}, [](const auto& each) { return each->clip->GetLayer(); });
    if (!std::exchange(_listed, true)) Local<AnimationList>().playing.emplace_back(this);
    // This pose may switch the node off, which stops the new playback; the pointer returned is
    // still valid.
    if (fadeSeconds <= 0 && IsActiveAndEnabled()) clip->Apply(GetNode(), 0, 1, true);
    return playback;
}

void Animation::Remove(Playback& playback, bool settle) {
    // Marked before it is erased, so that an Advance already working on this playback sees that it
    // has to leave off.
    playback.stopped = true;
    // Switches are left out: settling must not show, hide or swap pictures on behalf of a clip
    // that was cut short.
    if (settle) playback.clip->Apply(GetNode(), playback.clip->Length(), 1, false);
    std::erase_if(_playing, [](const auto& each) { return each->stopped; });
}

void Animation::Advance(float seconds) {
    // The usual single clip needs only its own pointer copied, not the whole list.
    if (_playing.size() == 1) return Advance(*std::shared_ptr(_playing.front()), seconds * _speed);
    for (const auto& playback : std::vector(_playing)) Advance(*playback, seconds * _speed);
}

// The caller keeps `playback` alive: an event may stop or replace it.
void Animation::Advance(Playback& playback, float seconds) {
    if (playback.stopped) return;
    Clip& clip = *playback.clip;
    playback.time += seconds;
    const bool atEnd = playback.time >= clip.Length();
    // The weight is this step's share of the fade that is left, which makes the fade even: 0.3 s
    // in steps of 0.1 s gives 1/3, 1/2, then 1. The last frame takes full weight, so a clip
    // shorter than its fade still ends on its last keys.
    const float weight = playback.fadeSeconds > seconds && !atEnd ? seconds / playback.fadeSeconds : 1;
    playback.fadeSeconds -= seconds;
    clip.Apply(GetNode(), std::min(playback.time, clip.Length()), weight, true);

    // A clip that has just switched its own node off still calls the events of this frame.
    const bool hidItself = playback.stopped;
    while (playback.nextEvent < clip._events.size() && clip._events[playback.nextEvent].time <= playback.time) {
        // The index moves on before the call, so this event is not called again if the call leads
        // back here.
        clip._events[playback.nextEvent++].call();
        if (playback.stopped && !hidItself) return;
    }
    if (!atEnd || playback.stopped) return;

    if (clip.IsLooping() && playback.queue.empty()) {
        // Keeps the overshoot: a clip of 1 s at 1.05 s goes on from 0.05 s, and events before that
        // are called next frame. A clip of no length would make fmod return NaN.
        playback.time = clip.Length() > 0 ? std::fmod(playback.time, clip.Length()) : 0;
        playback.nextEvent = 0;
        return;
    }
    // The last keys were applied above, so there is nothing to settle. Removing it before
    // OnClipEnded frees the layer for a clip played from there.
    Remove(playback, false);
    if (playback.queue.empty()) return OnClipEnded(clip);
    // The rest of the queue passes to the new playback.
    Begin(playback.queue.front(), 0)->queue.assign(playback.queue.begin() + 1, playback.queue.end());
}

}  // namespace yumbo
