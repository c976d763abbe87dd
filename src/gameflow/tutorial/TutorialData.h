// The tutorials and their order, and the readers of their text files (docs/tutorials.md). A text that cannot be read
// throws, with the file, the line and the reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/api/ItemData.h"
#include "engine/scene/Assets.h"
#include "framework/events/ETypeEvent.h"
#include "gameflow/tutorial/StageData.h"

namespace yumbo {

struct TutorialSpotData {
    static constexpr int kAnyLevel = -1;

    std::string name;
    ETypeEvent _eventTrigger = ETypeEvent::OnGamePlayStartUp;
    // The player's level at which the event starts it.
    int _levelTrigger = kAnyLevel;
    std::vector<StageData> _stages;
};

struct TutorialOrder {
    std::string _tutorialKey;
    int _tutorialLevel = 0;
    // Only ever follows the tutorial before it: the game does not start from here.
    bool _isDependent = false;
    // Set for a card, which introduces one kind of item and has no file of its own. Its key is its text's key too.
    std::optional<ItemData> card;
};

struct TutorialConfigData {
    std::string _handTemplate = "TutorialHand";
    bool _tutorialEnable = true;
    std::vector<TutorialOrder> _tutorialOrder;

    int TutorialCount() const { return static_cast<int>(_tutorialOrder.size()); }
};

TutorialSpotData MakeCardTutorial(const TutorialOrder& entry);

template <>
struct AssetDecoder<TutorialSpotData> {
    static TutorialSpotData Decode(const std::string& text, const std::filesystem::path& file);
};

template <>
struct AssetDecoder<TutorialConfigData> {
    static TutorialConfigData Decode(const std::string& text, const std::filesystem::path& file);
};

}  // namespace yumbo
