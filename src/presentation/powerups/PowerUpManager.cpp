/*
 * Turns taps on power-up slots into one armed power-up and passes the chosen board cell to it.
 * Initialization reads the settings, builds one object per configured class and then subscribes to
 * the input and game events that arm, cancel and refresh. The armed type in _selectedItem is the
 * shared state: a slot tap sets it, while a second tap, a cancel, an execution or the buy screen
 * clears it. Unlocking runs beside this and changes the profile; a level check also leaves the new
 * type in _unlockedPowerupIndex until CheckToShowPowerupUnlock announces it.
 */
#include "presentation/powerups/PowerUpManager.h"

#include <utility>

#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "engine/core/Log.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/api/IGameHUD.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Unlocks.h"
#include "presentation/api/PowerUpKind.h"
#include "presentation/powerups/Bucket.h"
#include "presentation/powerups/DestroyOneCell.h"
#include "presentation/powerups/LineCutters.h"
#include "presentation/powerups/PaintBrush.h"
#include "presentation/powerups/PowerUpConfigurationData.h"

namespace yumbo {
namespace {

// The settings choose the class by this exact text, so renaming a string here breaks existing
// assets. An unknown name gives null, which MakePowerUps stores and reports.
std::unique_ptr<PowerUp> MakePowerUp(std::string_view className) {
    if (className == "DestroyOneCell") return std::make_unique<DestroyOneCell>();
    if (className == "Train") return std::make_unique<Train>();
    if (className == "VacuumCleaner") return std::make_unique<VacuumCleaner>();
    if (className == "Bucket") return std::make_unique<Bucket>();
    if (className == "PaintBrush") return std::make_unique<PaintBrush>();
    return nullptr;
}

// Unlocks the first locked power-up that a player at this level has reached.
std::optional<EPowerUpType> UnlockNext(int level) {
    auto& profile = Service<IPlayerProfile>();
    for (const PowerUpKind& kind : PowerUpKinds()) {
        // Stopping instead of skipping relies on the table being sorted by unlock level.
        if (level < kind.unlockLevel) break;
        const int index = static_cast<int>(kind.type);
        // A true lock state means still locked, so power-ups that are already open are passed
        // over.
        if (!profile.PowerUpLockState(index)) continue;
        profile.UnLockPowerUps(index);
        profile.AddPowerUpCount(kPowerUpsGivenAtUnlock, kind.type);
        // One call opens at most one power-up. A player who has passed two unlock levels at once
        // gets the second on the next call.
        return kind.type;
    }
    return std::nullopt;
}

}  // namespace

PowerUpManager::PowerUpManager() { CServiceLocator::Register<IPowerUpManager>(this); }

void PowerUpManager::Initialization() {
    _selectedItem.reset();
    LoadConfiguration();
    // Without settings the list stays empty, yet the listeners below are still added; a slot can
    // then be armed, but ActivePowerUp finds nothing to run.
    if (_configData) MakePowerUps();

    Inputs().ListenToInput(EInputEvent::PowerUpClick, Bind(this, &PowerUpManager::PowerUpClicked));
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, &PowerUpManager::ResetPowerUpSlot));
    Events().ListenToEvent(ETypeEvent::OnPowerUpExecute, Bind(this, &PowerUpManager::ResetPowerUpSlot));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &PowerUpManager::RefreshPowerUps));
}

void PowerUpManager::LoadConfiguration() {
    const auto configuration = CServiceLocator::Resolve<IConfigurationManager>();
    if (!configuration) return Log::Warning("IConfigurationManager is null in script PowerUpManager");
    _configData = configuration->GetConfigurationObject<PowerUpConfigurationData>(PowerUpConfigurationData::kAssetName);
    if (!_configData) Log::Warning("Power up manager Configuration is null");
}

void PowerUpManager::MakePowerUps() {
    const std::vector<std::string>& classNames = _configData->_powerUpObjects;
    if (std::ssize(classNames) < kPowerUpCount) Log::Warning("Some of power up ,has not set");
    // The position in the settings list is the type's number. Names beyond kPowerUpCount are
    // ignored, and a shorter list leaves the last types without an object.
    for (int index = 0; index < std::min<int>(kPowerUpCount, classNames.size()); ++index) {
        // A null is stored too; dropping it would shift every later power-up to the wrong type.
        if (const auto& powerUp = _powerUps.emplace_back(MakePowerUp(classNames[index]))) {
            powerUp->BeginPlay();
        } else {
            Log::Error("Power up {} not set and is null", EnumName(static_cast<EPowerUpType>(index)));
        }
    }
}

int PowerUpManager::PowerUpsCount() const { return kPowerUpCount; }

PowerUp* PowerUpManager::ActivePowerUp() const {
    if (!_selectedItem) return nullptr;
    const auto index = static_cast<size_t>(*_selectedItem);
    // Null has two sources here: a type past the end of a short list, or a slot whose class name
    // was unknown.
    return index < _powerUps.size() ? _powerUps[index].get() : nullptr;
}

void PowerUpManager::RunPowerUp(ICellController& cell) {
    if (PowerUp* powerUp = ActivePowerUp()) {
        powerUp->Execute(cell);
    } else {
        // With nothing to execute, the HUD is told to release the input.
        Service<IGameHUD>().SetUnlockInput();
    }
}

void PowerUpManager::PowerUpClicked(EPowerUpType type) {
    // Any slot tap while one is armed only cancels. With the hammer armed, a tap on the oven
    // disarms the hammer and does not arm the oven. The selection is emptied before the broadcast,
    // so listeners already see no active power-up.
    if (std::exchange(_selectedItem, std::nullopt))
        return Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, type);

    Events().BroadcastEvent(ETypeEvent::StopHint);
    if (Service<ILevelManager>().IsGameplayEnd()) return;
    // Set before the count is checked, so IsPowerUpActive is also true while the buy screen is
    // opening.
    _selectedItem = type;
    if (Service<IPlayerProfile>().GetPowerUpCount(type) > 0) {
        Events().BroadcastEvent(ETypeEvent::OnPowerUpSelected, type);
    } else {
        OfferToBuy(type);
    }
}

// After a purchase the screen taps the slot again.
Task<> PowerUpManager::OfferToBuy(EPowerUpType type) {
    const auto screen = co_await Screens().ShowAsync(IBuyPowerUpScreen::ScreenName);
    if (const auto shop = screen.As<IBuyPowerUpScreen>()) shop->Init(type);
    // Cleared only once the screen is up, so that the next tap on the slot arms it and is not
    // taken for a cancel.
    _selectedItem.reset();
}

bool PowerUpManager::CheckForUnlockPowerUp(int levelIndex) {
    const auto unlocked = UnlockNext(levelIndex);
    // A check that unlocks nothing leaves an earlier, still unannounced unlock in place.
    if (unlocked) _unlockedPowerupIndex = unlocked;
    return unlocked.has_value();
}

void PowerUpManager::RefreshPowerUps() {
    auto& profile = Service<IPlayerProfile>();
    // This unlock is not noted in _unlockedPowerupIndex, so CheckToShowPowerupUnlock will not
    // announce it. The data-change event goes out either way; only a real unlock queues a save.
    const bool hasUnlocked = UnlockNext(profile.GetCurrentLevel()).has_value();
    Events().BroadcastEvent(ETypeEvent::OnGameDataChange);
    if (hasUnlocked) profile.QueueGameDataSave();
}

Task<bool> PowerUpManager::CheckToShowPowerupUnlock(Callback<> closeCallBack) {
    // Taken out before the wait, so a second call while the screen opens returns false and the
    // unlock is announced once. On false, closeCallBack is dropped without being called.
    const auto unlocked = std::exchange(_unlockedPowerupIndex, std::nullopt);
    if (!unlocked) co_return false;
    const auto screen = co_await Screens().ShowAsync(INewPowerupScreen::ScreenName, {.onClose = closeCallBack});
    if (const auto announcement = screen.As<INewPowerupScreen>()) announcement->Init(*unlocked);
    co_return true;
}

}  // namespace yumbo
