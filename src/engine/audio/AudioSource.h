// Plays clips into one group of the mixer. A clip is named after its file: "Pop" is sounds/Pop.wav in the content
// folder. The source has one clip of its own, which may loop, and can fire any number of one-shots over it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace yumbo {

class AudioSource final : public Component {
public:
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    void SetLoop(bool loop) { _loop = loop; }
    // 0 to 1; it also reaches the sounds already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Starts the clip from its beginning, in place of whatever the source was playing.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(const std::string& clip);
    void Stop();
    bool IsLooping() const { return _isLooping; }

protected:
    void OnDisable() override;

private:
    Task<> PlayAfter(float seconds, int stopCount);

    std::string _group;
    std::string _clip;
    float _volume = 1;
    bool _loop = false;
    bool _isLooping = false;
    int _stopCount = 0;  // tells a delayed start that it has been called off
};

}  // namespace yumbo
