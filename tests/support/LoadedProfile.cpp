/*
 * Fills in the services that the test has not registered, starts the profile's loading and steps
 * the current world until it is done, so the profile is ready when the constructor returns.
 */
#include "support/LoadedProfile.h"

#include <stdexcept>

#include "engine/core/Device.h"
#include "engine/core/VirtualClock.h"
#include "engine/core/World.h"
#include "framework/events/EventManager.h"
#include "framework/files/FileSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "player/storage/Cryptographer.h"

namespace yumbo {

LoadedProfile::LoadedProfile(int level) {
    if (!CServiceLocator::Resolve<IEventManager>()) _services.push_back(std::make_unique<EventManager>());
    if (!CServiceLocator::Resolve<IFileSystem>()) _services.push_back(std::make_unique<FileSystem>());
    if (!CServiceLocator::Resolve<ICryptographer>()) {
        _services.push_back(std::make_unique<Cryptographer>([](auto& options) { options.Privatekey = Device::Id(); }));
        CServiceLocator::Register<ICryptographer>(_services.back().get());
    }

    // The loading waits for the file system's workers, and then for a step of the world to take up their results.
    constexpr int kMostSteps = 100;
    const Task<> loading = _profile.Initialization();
    for (int step = 0; !loading.IsDone(); ++step) {
        // Checked before each step, so exactly 100 steps are tried before giving up.
        if (step == kMostSteps) throw std::runtime_error("The profile never finished loading");
        VirtualClock::WaitForWorkers();
        // A step of zero seconds lets the loading go on without game time passing.
        World::Current().Step(0);
    }
    loading.Result();
    // The level is only ever raised: a save at level 60 stays there when 40 is asked for.
    if (level > _profile.GetCurrentLevel()) _profile.SkipToLevel(level);
}

}  // namespace yumbo
