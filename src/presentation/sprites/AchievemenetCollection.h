// The picture of each kind of live-event point. In the file a kind goes by its name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/gfx/Sprite.h"
#include "events/api/AchievementType.h"

namespace yumbo {

struct AchievemenetSprite {
    AchievementType achievementType = AchievementType::None;
    std::string _sprite;
};
RECORD(AchievemenetSprite, achievementType, _sprite)

struct AchievemenetCollection {
    std::vector<AchievemenetSprite> _achievemenetSprites;

    // Empty for a kind that has no entry.
    Sprite GetAchievementSprite(AchievementType type) const {
        for (const AchievemenetSprite& entry : _achievemenetSprites)
            if (entry.achievementType == type) return Sprite(entry._sprite);
        return {};
    }
};
RECORD(AchievemenetCollection, _achievemenetSprites)

}  // namespace yumbo
