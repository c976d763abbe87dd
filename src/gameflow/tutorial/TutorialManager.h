// Knows which tutorial comes next, remembers that between runs, and hands it to the spot that plays it.
#pragma once

#include <memory>
#include <optional>

#include "gameflow/api/ITutorialManager.h"
#include "gameflow/tutorial/TutorialData.h"

namespace yumbo {

class TutorialSpot;

class TutorialManager final : public Object, public ITutorialManager {
public:
    static constexpr const char* TUTORIAL_LEVEL_KEY = "TLK";
    static constexpr const char* TUTORIAL_CONFIG_BUNDLE_NAME = "TutorialConfigData";
    static constexpr const char* TUTORIAL_SPOT_BUNDLE_NAME = "tutorialdata";
    static constexpr const char* STAR_CHEST_TUTORIAL_KEY = "StarChestTutorial";

    TutorialManager();
    ~TutorialManager() override;

    Task<> Initialization() override;
    bool IsTutorialRuning() const override;
    Task<> ResetTutorialLevel() override;
    void OnSpotDone() override;
    bool CheckForTutorailState(ETutorialEvent) const override { return IsTutorialRuning(); }
    void ShowEventTutorial(ETutorialEvent eventType, const std::string& localizeKey, Callback<> onDone,
                           float delayStart) override;
    void CheckForOpenChestTutorial() override;
    ETypeEvent GetTutorialEventTrigger() override;

    // The stored place of the next tutorial in the order.
    static int TutorialLevel();
    // Stops whatever is showing, and goes on with the first tutorial of this level or a later one.
    void SkipTo(int level);

private:
    // The first place from `index` on at which a player of this level may begin.
    int FirstFor(int level, int index) const;
    void MoveTo(int index);
    void DropMissedTutorials();
    std::optional<TutorialSpotData> GetTutorilaSpot() const;
    TutorialSpot& Spot();

    std::unique_ptr<TutorialSpot> _tutorialSpot;
    std::shared_ptr<const TutorialConfigData> _configData;
    int _tutorialLevel = 0;
};

}  // namespace yumbo
