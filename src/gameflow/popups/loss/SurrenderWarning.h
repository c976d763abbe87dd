// What giving a level up costs beside the life: a crown-rush streak, and the live-event points gained in the level.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yumbo {

class Sprite;
namespace look {
class Text;
}
namespace ui {
class Image;
}

// One kind of event point, with its count.
class AchievementUI final : public Component {
public:
    void Setup(const Sprite& sprite, int count);

private:
    friend void LayOut(AchievementUI& row);

    Ref<ui::Image> _image;
    Ref<look::Text> _achievementCount;
};

class SurrenderWarning final : public Component {
public:
    static bool IsAnythingAtStake();
    // Ends the streak and reports the life, when one is spent.
    static void PayForSurrender();
    // Has the level manager show the level-failed screen, and the live events save.
    static void Retire();

    void ShowCrownAchievement();
    void Hide();

private:
    friend void LayOut(SurrenderWarning& warning);

    Ref<look::Text> _achievementText;
    Ref<Node> _crownRushImage;
    Ref<Node> _withoutCrownRushGO;
    std::vector<Ref<AchievementUI>> _achievementUIs;
};

}  // namespace yumbo
