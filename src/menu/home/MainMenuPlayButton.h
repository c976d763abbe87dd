// The home page's big button. It offers the next level; past the last one it offers the league, about which it asks the
// server first. It wears the crowns of a winning streak, and now and then turns a press into the request for a rating.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/HttpStatusCode.h"
#include "look/Text.h"

namespace yumbo {

class MainMenuPlayButton final : public Component {
public:
    static constexpr const char* LEVEL_KEY = "Level";
    static constexpr const char* LEAGUE_LEVEL_KEY = "League";
    static constexpr const char* PLAY_SCREEN_KEY = "PlayScreen";
    static constexpr const char* SCREEN_OUT_OF_LIVE_MAINMENU = "OutOfLivesMainMenuScreen";
    static constexpr std::array CROWN_RUSH_ANIMATION_NAME{"CrownRushLevel_0", "CrownRushLevel_1", "CrownRushLevel_2",
                                                          "CrownRushLevel_3"};

    void Initialization();

    // Turns the caption to the level just reached, and calls back when the player has had time to see it.
    void PlayUpdateLevelNumberAnimation(Callback<> doneCallBack);
    // The same, after lengthening the streak by that many wins.
    void PlayUpdateLevelNumberAnimation(int crownrushLevel);

private:
    friend void LayOut(MainMenuPlayButton& button);

    Task<> OnClick();
    void OnPressed() { _buttonAnimation->PlayQueued("Pressed"); }
    void OnReleased() { _buttonAnimation->Play("Released"); }
    Task<> RateUs();
    Task<> AskForLeague();
    Task<> OnLeagueSuccess(int requestId, std::string result);
    Task<> OnLeagueFialed(int requestId, HttpStatusCode statusCode);

    void SetButtonState();
    void OnLocalize();
    void SetButtonUninteractive();
    void UpdateLevelNumber();
    void UnlockPlayButton();
    void CheckCrownRush();
    void DisableCrownRush();
    void OnWinALevel(int levelIndex, uint32_t levelScore) { ++_rateUsCallCounter; }
    void RefreshReset();

    Ref<Node> _face;
    Ref<look::Text> _buttonText;
    Ref<Animation> _buttonAnimation;
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<Node>> _crownRush;
    Ref<Animation> _crownRushAnimation;

    Callback<> _doneCallBack;
    int _rateUsCallCounter = 0;
    // Only the answer to the latest league request counts.
    int _reqeustId = 0;
};

void LayOut(MainMenuPlayButton& button);

}  // namespace yumbo
