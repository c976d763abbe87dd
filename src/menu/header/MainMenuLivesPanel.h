// The header's count of lives, with the time until the next one, the word for full, or what is left of unlimited lives.
#pragma once

#include "look/Text.h"

namespace yumbo {

class MainMenuLivesPanel final : public Component {
public:
    static constexpr const char* FULL_LIFVES = "Full";
    static constexpr const char* OUTOFLIVESCREEN = "OutOfLivesMainMenuScreen";

    void OnClick();

private:
    friend void LayOut(MainMenuLivesPanel& panel);

    void Awake() override;
    void UpdateRemainignTime(int minutes, int seconds);
    void UpdateUnlimitHeartTime(int hour, int minutes, int seconds);
    void OnHeartCountChange(int count, int maxCount);
    void ShowCount(int count, bool isUnlimited);
    void ShowTime(look::Words time, float textSize);

    Ref<look::Text> _remainingTimeText;
    Ref<look::Text> _livesCountText;
    Ref<Node> _unlimitSprite;
};

}  // namespace yumbo
