// Reads the list of live events once for each start of the game, and runs the first definition of every kind that this
// client supports. The application root owns it.
#pragma once

#include <memory>

#include "events/api/IGameEventManager.h"
#include "events/core/DataService.h"

namespace yumbo {

struct GameEventSettings;

class GameEventManager final : public Object, public IGameEventManager {
public:
    explicit GameEventManager(std::unique_ptr<IDataService> dataService = std::make_unique<DataService>());

    void Initialize() override { InitializeEvents(); }

    const IGameEventSettings* Settings() const override;
    std::vector<IGameEventController*> Events() const override;

    void SaveProgress(bool isLevelWin) override;
    Task<> SyncProgressData() override;
    Task<> SendSeasonPassActive() override;
    void ClearProgressData() override;

private:
    Task<> InitializeEvents();
    bool CanCreateEvent(const GameEventData& data) const;

    std::unique_ptr<IDataService> _dataService;
    std::shared_ptr<const GameEventSettings> _settings;
    EventDefinitions _definitions;  // The controllers point into these.
    std::vector<std::unique_ptr<GameEventController>> _events;
};

}  // namespace yumbo
