// The sound card: numbered channels that play wave files. The mixer owns it, and is the only one to talk to it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace yumbo {

class AudioDevice {
public:
    static constexpr int kChannelCount = 48;

    // Null when there is no device to open.
    static std::unique_ptr<AudioDevice> Open();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // The channel it plays on; nothing when the file is unreadable or every channel is busy. `gain` is 0 to 1.
    std::optional<int> Play(const std::filesystem::path& file, float gain, bool loop);
    void SetGain(int channel, float gain);
    void Stop(int channel);
    void SetPaused(bool paused);

private:
    struct Sounds;
    struct Opened {};

public:
    explicit AudioDevice(Opened);

private:
    std::unique_ptr<Sounds> _sounds;
};

}  // namespace yumbo
