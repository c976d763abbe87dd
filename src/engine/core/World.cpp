/*
 * Drives the game frame by frame: Step moves the clocks, then hands each phase to the systems in
 * the order they were adopted. Values kept with Local<T>() sit in a table by index, systems among
 * them also in _systems, and the destructor destroys them newest first. The static functions reach
 * all this through `current`, which stays set until the destructor's end so that dying values can
 * still use the world.
 */
#include "engine/core/World.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/TaskState.h"
#include "engine/core/Time.h"

namespace yumbo {
namespace {

// Caps the game clock alone: at scale 1, a frame of 2 seconds moves _now by a third of a second
// but _unscaledNow by 2.
constexpr double kLongestFrame = 1.0 / 3;

World* current = nullptr;

}  // namespace

std::filesystem::path FindBesideProgram(const char* name) {
    std::error_code ignored;
    // A program at /opt/game/bin/run gives /opt/game.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const auto installed = prefix / "share" / "yumbo" / name;
    return std::filesystem::exists(installed, ignored) ? installed : prefix / name;
}

World::World(Environment environment) : _environment(std::move(environment)) {
    if (current) throw std::logic_error("There is a world already");
    if (_environment.assetFolder.empty()) _environment.assetFolder = FindBesideProgram("assets");
    if (_environment.contentFolder.empty()) _environment.contentFolder = FindBesideProgram("content");
    current = this;
}

World::~World() {
    detail::TaskState::DropAll();
    ForEachSystem([](System& system) { system.OnShutDown(); });
    // Only the pointers go here; the systems themselves are locals too and die in the loop below.
    _systems.clear();
    // A destructor may bring another local into being, which lands at the back and goes next, so
    // this runs until none is left.
    while (!_localsByAge.empty()) {
        detail::TaskState::DropAll();
        const OwnedLocal local = _localsByAge.back();
        _localsByAge.pop_back();
        local.destroy(_locals[local.index]);
        _locals[local.index] = nullptr;
    }
    detail::TaskState::DropAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

bool World::Exists() { return current != nullptr; }

template <class Action>
void World::ForEachSystem(Action action) {
    // By index, because a system may bring another into being.
    for (size_t i = 0; i < _systems.size(); ++i) Guarded([&] { action(*_systems[i]); });
}

void World::Run(Phase phase) {
    ForEachSystem([phase](System& system) { system.Run(phase); });
}

void World::Step(double seconds) {
    const double scaled = std::min(seconds, kLongestFrame) * _timeScale;
    ++_frameCount;
    _now += scaled;
    _unscaledNow += seconds;
    _unscaledDelta = static_cast<float>(seconds);
    _delta = static_cast<float>(scaled);

    Run(Phase::Begin);
    Run(Phase::Input);
    _delta = Time::kFixedDelta;
    // The remainder carries over: were the step 0.02, a clock going from 0 to 0.05 would run it
    // twice and leave 0.01 for the next frame. Time::Delta() gives the fixed step meanwhile.
    for (; _fixedNow + Time::kFixedDelta <= _now; _fixedNow += Time::kFixedDelta) Run(Phase::FixedUpdate);
    _delta = static_cast<float>(scaled);
    for (Phase phase : {Phase::Update, Phase::Routines, Phase::Animate, Phase::LateUpdate, Phase::Layout,
                        Phase::EndOfFrame, Phase::Cleanup}) {
        Run(phase);
    }
    detail::TaskState::DropOrphans();
}

void World::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    ForEachSystem([paused](System& system) { system.OnFocus(!paused); });
    ForEachSystem([paused](System& system) { system.OnPause(paused); });
    Preferences::Save();
}

void World::Quit() {
    // Set before the notices, so a system that calls Quit from OnQuit returns at once.
    if (std::exchange(_hasQuit, true)) return;
    ForEachSystem([](System& system) { system.OnQuit(); });
    Preferences::Save();
}

size_t detail::NewLocalIndex() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void* detail::FindLocal(size_t index) {
    const auto& locals = World::Current()._locals;
    // Indices count up for the whole process but the table belongs to one world, so an index may
    // lie beyond its end.
    return index < locals.size() ? locals[index] : nullptr;
}

void detail::AdoptLocal(size_t index, void* value, void (*destroy)(void*), System* system) {
    World& world = World::Current();
    if (index >= world._locals.size()) world._locals.resize(index + 1);
    world._locals[index] = value;
    world._localsByAge.push_back({index, destroy});
    if (system) world._systems.push_back(system);
}

float Time::Delta() { return World::Current()._delta; }
float Time::UnscaledDelta() { return World::Current()._unscaledDelta; }
double Time::Now() { return World::Current()._now; }
double Time::UnscaledNow() { return World::Current()._unscaledNow; }
int Time::FrameCount() { return World::Current()._frameCount; }
float Time::Scale() { return World::Current()._timeScale; }
void Time::SetScale(float scale) { World::Current()._timeScale = scale; }

}  // namespace yumbo
