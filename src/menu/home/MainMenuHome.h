// The middle page of the menu: the episode's picture, the play button, the chests and the buttons of the daily bonus,
// the tournaments and the live events. After a win it runs the show-up, a fixed chain of steps with input locked
// (MainMenuHomeShowUp.cpp).
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "menu/api/IMainMenuHome.h"
#include "menu/api/MenuSlots.h"
#include "menu/home/EventShowGroups.h"
#include "menu/home/MainMenuDaily.h"
#include "menu/home/NameRequest.h"
#include "menu/home/TournamentUIItems.h"

namespace yumbo {

class MainMenuPlayButton;

class MainMenuHome final : public Component, public IMainMenuHome, public IMenuSlotContent {
public:
    static constexpr int CROWN_RUSH_REQUIRE_LEVEL = 25;

    void Initialization() override;

    void SetBackground(const Sprite& sprite) override { _background->SetSprite(sprite); }
    Vec2 DailyPosition() const override;
    void UseDailyBonus() override { _mainMenuDaily.UseDaily(); }
    void SetDailyParnet(Node* parent) override;
    void UpdateIcon(bool isShowHint) override;

    // Runs the show-up as if a level had just been won with three stars.
    void AddStarSimulation();

private:
    friend void LayOut(MainMenuHome& home);

    void Awake() override;
    void ListenToEvents();
    void OnBackgroundClick();
    void OnDailyClick();
    void OnFreeCoinClick();
    void OnLocalize();
    void RefreshPanel();
    void StartShowingBanDialog();
    Task<> ShowBanDialog();
    void ResetShowBanDialog();

    // Null for a kind of tournament that has no button.
    TeamTournamentUIItem* TournamentItem(int type);
    void TournamentStateUpdate(int type, bool isShown, int seconds);
    void TournamentTimeUpdate(int type, int seconds);

    // False while it has to be tried again later.
    bool InitializeEvents();
    void WaitForEventInitialize();

    void CheckCrownRush();
    void CheckCrownRushState(int level, uint32_t score);

    void OnWinLevel() { _isLevelWin = true; }
    void MainManuShowUp();
    void ShowStarsAnimation(Callback<> doneCallBack);
    void StartShowEventsEffect(Callback<> doneCallBack);
    Task<> ShowNewPowerUpScreen(Callback<> doneCallBack);
    void ShowEpisodeUnlock(Callback<> doneCallBack);
    void ShowPlayButtonAnimate(Callback<> doneCallBack);
    void ShowCrownRush(Callback<> doneCallBack);
    void StartShowEventsPopup(Callback<> doneCallBack);
    void ShowLastTutorial(Callback<> doneCallBack);
    void StartShowEventsTutorial(Callback<> doneCallBack);
    Task<> FinishShowUp();

    Ref<ui::Image> _background;
    // These three are slots.
    Ref<Node> _starAnimationEvents;
    Ref<Node> _mainMenuStarChest;
    Ref<Node> _mainMenuFoodChest;
    Ref<Node> _dailyButton;
    MainMenuDaily _mainMenuDaily;
    StarTournamentUIItem _starTournament;
    TeamTournamentUIItem _teamTournament;
    Ref<MainMenuPlayButton> _playButton;
    std::vector<Ref<Node>> _gameEventObjects;
    EventShowGroups _eventShowGroups;
    NameRequest _nameRequest;

    bool _isCrownRushActive = false;
    bool _isLevelWin = false;
    bool _isEventInitalized = false;
};

void LayOut(MainMenuHome& home);

}  // namespace yumbo
