/*
 * Walks the player through the configured order of tutorials. One index into that order is the
 * whole progress: MoveTo saves it in the preferences and hands the tutorial there to the single
 * spot that plays them. Initialization has to load the configuration first; after that the index
 * moves on when a spot is done, or jumps past tutorials whose level has gone by. The star chest
 * and event tutorials use the same spot but do not move the index themselves.
 */
#include "gameflow/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/tutorial/TutorialSpot.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kLastStarChestTutorialLevel = 3;
constexpr double kEventPollSeconds = 1;

int PlayerLevel() { return Service<IPlayerProfile>().GetCurrentLevel(); }

}  // namespace

TutorialManager::TutorialManager() { CServiceLocator::Register<ITutorialManager>(this); }

TutorialManager::~TutorialManager() = default;

int TutorialManager::TutorialLevel() { return Preferences::GetInt(TUTORIAL_LEVEL_KEY); }

Task<> TutorialManager::Initialization() {
    const auto configuration = CServiceLocator::Resolve<IConfigurationManager>();
    if (!configuration) co_return Log::Error("Tutorial configuration manager is null");
    _configData = configuration->GetConfigurationObject<TutorialConfigData>(TUTORIAL_CONFIG_BUNDLE_NAME);
    if (!_configData) co_return Log::Error("There is no Tutorial Manager configuration");

    // A saved index below 0 is raised to 0, since FirstFor uses it to index the order.
    MoveTo(FirstFor(PlayerLevel(), std::max(TutorialLevel(), 0)));
    // Bound only once the configuration is there, which is why DropMissedTutorials can use it
    // without a check.
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &TutorialManager::DropMissedTutorials));
}

// Looks forward from index and returns the number of tutorials when none is left. With levels 1,
// 3, 3 (dependent) and 5, a player at level 3 gets index 1 from 0, but index 3 from 2, as a
// dependent one is no place to start.
int TutorialManager::FirstFor(int level, int index) const {
    const auto& order = _configData->_tutorialOrder;
    while (index < _configData->TutorialCount() && (order[index]._tutorialLevel < level || order[index]._isDependent)) {
        ++index;
    }
    return index;
}

void TutorialManager::MoveTo(int index) {
    _tutorialLevel = index;
    Preferences::SetInt(TUTORIAL_LEVEL_KEY, index);
    Preferences::Save();
    // Past the last tutorial, or with tutorials disabled, there is no data and the spot keeps what
    // it was last given.
    if (auto data = GetTutorilaSpot()) Spot().SetSpot(std::move(*data));
}

void TutorialManager::SkipTo(int level) {
    if (!_configData) return;
    // Must come before MoveTo, while the spot still holds the tutorial that is being left.
    if (_tutorialSpot) _tutorialSpot->RefreshProgress();
    MoveTo(FirstFor(level, _tutorialLevel));
}

// A tutorial whose moment has passed would hold up all the later ones.
void TutorialManager::DropMissedTutorials() {
    if (IsTutorialRuning() || _tutorialLevel >= _configData->TutorialCount()) return;
    if (_configData->_tutorialOrder[_tutorialLevel]._tutorialLevel < PlayerLevel()) SkipTo(PlayerLevel());
}

// The very first tutorial is never shown a second time.
Task<> TutorialManager::ResetTutorialLevel() {
    Preferences::DeleteKey(STAR_CHEST_TUTORIAL_KEY);
    // Set before SkipTo, which searches only forward from here and then saves the result.
    _tutorialLevel = 1;
    SkipTo(PlayerLevel());
    co_return;
}

// Takes the very next entry without FirstFor, which would pass over a dependent tutorial: this
// step is how one gets its turn.
void TutorialManager::OnSpotDone() { MoveTo(_tutorialLevel + 1); }

std::optional<TutorialSpotData> TutorialManager::GetTutorilaSpot() const {
    if (!_configData || !_configData->_tutorialEnable || _tutorialLevel >= _configData->TutorialCount()) return {};
    const TutorialOrder& entry = _configData->_tutorialOrder[_tutorialLevel];
    if (entry.card) return MakeCardTutorial(entry);
    const auto data = Resources().LoadAsset<TutorialSpotData>(TUTORIAL_SPOT_BUNDLE_NAME, entry._tutorialKey);
    // A copy, so that MoveTo can move from it and leave the loaded asset whole.
    return data ? std::optional(*data) : std::nullopt;
}

ETypeEvent TutorialManager::GetTutorialEventTrigger() {
    const auto data = GetTutorilaSpot();
    return data ? data->_eventTrigger : ETypeEvent::NoneTutorialSpot;
}

TutorialSpot& TutorialManager::Spot() {
    if (!_tutorialSpot) {
        _tutorialSpot = std::make_unique<TutorialSpot>();
        // The hand is given only when the spot is made, so the configuration should be loaded by
        // then.
        Node* hand = _configData ? Assets::Instantiate(TUTORIAL_SPOT_BUNDLE_NAME, _configData->_handTemplate) : nullptr;
        if (hand) _tutorialSpot->SetHandObject(*hand);
    }
    return *_tutorialSpot;
}

bool TutorialManager::IsTutorialRuning() const { return _tutorialSpot && _tutorialSpot->TutorialState(); }

void TutorialManager::CheckForOpenChestTutorial() {
    if (!_tutorialSpot || Preferences::HasKey(STAR_CHEST_TUTORIAL_KEY)) return;
    if (PlayerLevel() > kLastStarChestTutorialLevel) return;
    // It is the key's presence that counts, not its value: the tutorial shows once, until
    // ResetTutorialLevel deletes the key.
    Preferences::SetInt(STAR_CHEST_TUTORIAL_KEY, 0);
    _tutorialSpot->ShowStarChestTutorial();
}

void TutorialManager::ShowEventTutorial(ETutorialEvent eventType, const std::string& localizeKey, Callback<> onDone,
                                        float) {
    // The spot plays one tutorial at a time, so the request is tried again each second until none
    // is running. The key and the callback are captured by value, as the caller's own may be gone
    // by then.
    Tasks().RepeadTaskByIntervalUntil(kEventPollSeconds, this, [=, this] {
        if (IsTutorialRuning()) return false;
        Spot().SetEvent(eventType, localizeKey, onDone);
        return true;
    });
}

}  // namespace yumbo
