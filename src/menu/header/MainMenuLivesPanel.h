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
    // Coming home, the count and the time shown are the true ones from the first frame, not the ones from before the
    // level: lives taken at its start, and made unlimited in it, show as ∞ at once.
    void OnEnable() override;
    // Zero minutes and seconds come with a change of lives, which tells no time: the time is then read.
    void UpdateRemainignTime(int minutes, int seconds);
    void ShowRefill(int secondsLeft);
    void ShowUnlimited(int secondsLeft);
    void UpdateUnlimitHeartTime(int hour, int minutes, int seconds);
    void OnHeartCountChange(int count, int maxCount);
    void ShowCount(int count, bool isUnlimited);
    void ShowTime(look::Words time, float textSize);

    Ref<look::Text> _remainingTimeText;
    Ref<look::Text> _livesCountText;
    Ref<Node> _unlimitSprite;
};

}  // namespace yumbo
