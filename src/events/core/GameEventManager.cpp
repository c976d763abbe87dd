/*
 * Loads the event definitions through the data service, builds a controller for each one that the
 * settings admit, and carries the controllers' progress to the server and back. InitializeEvents
 * stores the definitions before it creates a controller, because the controllers keep pointing
 * into that list. Syncing waits for the server while the game goes on, so the answer is checked
 * against the current player and progress before it is applied. Loading, syncing and the season
 * pass each end in a broadcast that tells the rest of the game.
 */
#include "events/core/GameEventManager.h"

#include <map>

#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "events/core/GameEventSettings.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// The progress as one text, so that two moments can be compared with a plain string comparison.
// The event must have progress, since the pointer is dereferenced unchecked.
std::string ProgressText(const GameEventController& event) {
    return json::PrintBuilt([&](Json& out) { EventKinds::Current().Write(out, *event.GetProgressData()); }, -1);
}

}  // namespace

GameEventManager::GameEventManager(std::unique_ptr<IDataService> dataService)
    : _dataService(std::move(dataService)),
      _settings(Assets::Load<GameEventSettings>(Assets::kResources, GameEventSettings::kAssetName)) {
    CServiceLocator::Register<IGameEventManager>(this);
}

const IGameEventSettings* GameEventManager::Settings() const { return _settings.get(); }

std::vector<IGameEventController*> GameEventManager::Events() const {
    std::vector<IGameEventController*> events;
    for (const auto& event : _events) events.push_back(event.get());
    return events;
}

Task<> GameEventManager::InitializeEvents() {
    std::optional<EventDefinitions> definitions = co_await _dataService->LoadEventsAsync();
    if (!definitions) co_return;
    // The cache can answer at once, before the point tally listens to what events announce as they begin.
    co_await NextFrame();

    _definitions = std::move(*definitions);
    // An exception ends the loop, but the events added before it stay, and the broadcast below
    // still goes out to those who wait for it.
    try {
        for (const auto& definition : _definitions) {
            // A skipped definition does not block its kind. If the first one of a name has an
            // unsupported version, a later one of the same name can still run.
            if (EventKinds::Current().IsIdle(definition->Name) || !CanCreateEvent(*definition)) continue;
            auto controller = EventKinds::Current().CreateController(definition->Name);
            if (!controller) continue;
            controller->Initialize(*definition, *this);
            // Added only once Initialize has returned, so a controller that throws there is
            // destroyed and never listed.
            _events.push_back(std::move(controller));
        }
    } catch (...) {
        Log::Exception();
    }
    yumbo::Events().BroadcastEvent(ETypeEvent::OnAllEventsLoaded);
}

bool GameEventManager::CanCreateEvent(const GameEventData& data) const {
    // Without the settings asset no version can be checked, so no event runs.
    if (!_settings) return false;
    for (const auto& event : _events) {
        if (event->Data().Name == data.Name) return false;
    }
    const IGameEventStaticData* staticData = _settings->GetEventStaticData(data.Name);
    return staticData && data.IsVersionValid(staticData->GetVersion());
}

void GameEventManager::SaveProgress(bool isLevelWin) {
    for (const auto& event : _events) event->SaveProgressData(isLevelWin);
}

Task<> GameEventManager::SyncProgressData() {
    const IPlayerProfile& profile = Service<IPlayerProfile>();
    if (profile.IsBan() || _events.empty()) co_return;

    const int64_t playerId = profile.PlayerId();
    std::vector<const ProgressData*> records;
    std::map<std::string, std::string> posted;
    for (const auto& event : _events) {
        records.push_back(event->GetProgressData());
        // What was sent is remembered by event name, to be compared with the progress at the time
        // of the answer.
        posted[event->Data().Name] = ProgressText(*event);
    }
    const std::optional<ProgressRecords> merged =
        co_await _dataService->SyncDataAsync(records, playerId, profile.SessionToken());
    if (!merged) {
        Log::Warning(" Respone<EventProgressData> is null ");
        co_return;
    }
    // The account may have changed during the wait, and the answer belongs to the one that asked.
    if (Service<IPlayerProfile>().PlayerId() != playerId) co_return;

    // A record is taken only if its event still runs under the same id. One left over from an
    // earlier event of the same kind is dropped.
    for (const auto& record : *merged) {
        auto* event = GetEvent<GameEventController>(record->Name);
        // What the player has done meanwhile, such as claiming a reward, must not be undone. The next sync takes it.
        if (!event || record->Id != event->Data().Id || posted[record->Name] != ProgressText(*event)) continue;
        event->SetProgressData(*record);
    }
    yumbo::Events().BroadcastEvent(ETypeEvent::OnSyncedProgressEventData);
}

Task<> GameEventManager::SendSeasonPassActive() {
    const int64_t playerId = Service<IPlayerProfile>().PlayerId();
    // The profile is marked only after the server has agreed, so a failed request leaves it as it
    // was and announces nothing.
    if (!co_await _dataService->SendSeasonPassActive(true, playerId, Service<IPlayerProfile>().SessionToken()))
        co_return;
    Service<IPlayerProfile>().SetSeasonPassActive();
    yumbo::Events().BroadcastEvent(ETypeEvent::OnSeasonPassActive, playerId);
}

void GameEventManager::ClearProgressData() {
    for (const auto& event : _events) event->ResetProgressData();
}

}  // namespace yumbo
