// One run of the game: the frame loop's state and everything kept with Local<T>(). Whatever comes from outside (time,
// chance, folders, addresses) is handed over in an Environment, so the same game runs in a window or, on a virtual
// clock, in a test. There is one world at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Local.h"
#include "engine/core/Math.h"

namespace yumbo {

// Assets and baked content lie in "share/yumbo" of an installation, and beside "bin" in a build folder.
std::filesystem::path FindBesideProgram(const char* name);

struct Environment {
    std::filesystem::path dataFolder;
    // Empty: found beside the running program.
    std::filesystem::path assetFolder;
    std::filesystem::path contentFolder;
    // Empty: the one kept in the data folder, made on first use.
    std::string deviceId;
    // Overrides the addresses in the settings, e.g. "http://127.0.0.1:8080".
    std::string serverAddress;
    uint64_t seed = 0;
    std::function<DateTime()> utcNow = DateTime::SystemUtcNow;
    // Empty: the machine's time zone.
    std::optional<TimeSpan> localOffset;
    Vec2 screenSize{1080, 1920};
    bool hasAudio = false;
    bool isReachable = true;
    // Empty: addresses are only logged, and the clipboard and the selection are the world's own.
    std::function<void(const std::string&)> openUrl;
    std::function<void(const std::string&)> setClipboard;
    std::function<std::string()> getClipboard;
    std::function<void(const std::string&)> setSelection;
    std::function<std::string()> getSelection;
};

class World {
public:
    explicit World(Environment environment);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();
    Environment& Outside() { return _environment; }

    // Runs one frame that lasted `seconds`.
    void Step(double seconds);

    void SetScreenSize(Vec2 pixels) { _environment.screenSize = pixels; }
    // Sends the focus and pause notices. A paused world is simply not stepped.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    // Sends the quit notice, once. A world destroyed without it ends as a killed process would.
    void Quit();
    // The game's own wish to end, which the host honours after the frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

private:
    friend class Time;
    friend void* detail::FindLocal(size_t);
    friend void detail::AdoptLocal(size_t, void*, void (*)(void*), System*);

    struct OwnedLocal {
        size_t index;
        void (*destroy)(void*);
    };

    template <class Action>
    void ForEachSystem(Action action);
    void Run(Phase phase);

    Environment _environment;
    std::vector<void*> _locals;
    std::vector<OwnedLocal> _localsByAge;
    std::vector<System*> _systems;

    double _now = 0;
    double _unscaledNow = 0;
    double _fixedNow = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _timeScale = 1;
    int _frameCount = 0;
    bool _paused = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

}  // namespace yumbo
