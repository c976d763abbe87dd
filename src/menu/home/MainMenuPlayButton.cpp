/*
 * Dresses the button for the next level or the league, decides what a press opens, and plays the
 * level-up and the crowns. A press goes through a fixed order of cases and acts on the first that
 * fits. A league press sends a numbered request and shows a wait screen; an answer is used only if
 * its number is still current. The level-up starts with a stored callback and a clip,
 * UpdateLevelNumber then changes the look, and UnlockPlayButton runs the callback after a delay.
 */
#include "menu/home/MainMenuPlayButton.h"

#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "engine/core/Device.h"
#include "engine/ui/Image.h"
#include "framework/StatusNames.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/popups/LevelNames.h"
#include "look/Theme.h"
#include "market/api/IChestManager.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/ShowMessage.h"
#include "menu/home/LeagueAnswer.h"
#include "menu/home/RequireServer.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/LocalizedWithNumber.h"

namespace yumbo {
namespace {

constexpr int kWinsBeforeRateUs = 10;
constexpr double kLevelUpSeconds = 1.1;
constexpr const char* kLevelUpClip = "ButtonStartLevel";

IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

}  // namespace

void MainMenuPlayButton::Initialization() {
    SetButtonState();
    CheckCrownRush();

    auto& bus = Events();
    bus.ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &MainMenuPlayButton::OnWinALevel));
    bus.ListenToEvent(ETypeEvent::OnCrownRushDisable, Bind(this, &MainMenuPlayButton::DisableCrownRush));
    bus.ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &MainMenuPlayButton::SetButtonUninteractive));
    bus.ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuPlayButton::RefreshReset));
    // This input refreshes only the caption; the face stays as it is.
    Inputs().ListenToInput(EInputEvent::LoadNextLevelContinuously, Bind(this, &MainMenuPlayButton::OnLocalize));
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &MainMenuPlayButton::OnLocalize));
}

// Lives come first, so a player without hearts is never asked for a rating. The rating takes the
// place of play for that press, and a second press is needed to start. MainMenuPlayButtonClicked
// is sent only by the two branches that lead to play.
Task<> MainMenuPlayButton::OnClick() {
    PlaySound(EClipName::ButtonClick);
    if (Profile().HeartCount() == 0) {
        co_await Screens().ShowAsync(SCREEN_OUT_OF_LIVE_MAINMENU, {.closePreviouseScreen = true});
    } else if (!Profile().RateUs() && _rateUsCallCounter > kWinsBeforeRateUs) {
        co_await RateUs();
    } else if (!IsPlayerInLeague()) {
        co_await Screens().ShowAsync(PLAY_SCREEN_KEY, {.closePreviouseScreen = true});
        Events().BroadcastEvent(ETypeEvent::MainMenuPlayButtonClicked);
    } else if (RequireServer()) {
        co_await AskForLeague();
        Events().BroadcastEvent(ETypeEvent::MainMenuPlayButtonClicked);
    }
}

Task<> MainMenuPlayButton::RateUs() {
    co_await Screens().ShowAsync("RateUsScreen");
    // Starts the count again, so a player who has not rated is asked again only after 11 more
    // wins.
    _rateUsCallCounter = 0;
}

Task<> MainMenuPlayButton::AskForLeague() {
    // The request carries the new number, and closing the wait screen raises the counter again. If
    // request 1 is sent and the player closes the screen, the counter is 2 and the late answer to
    // 1 is dropped.
    Service<IOnlineService>().TryPlayLeague(++_reqeustId, Bind(this, &MainMenuPlayButton::OnLeagueSuccess),
                                            Bind(this, &MainMenuPlayButton::OnLeagueFialed));
    co_await Screens().ShowAsync(IWaitScreen::ScreenName,
                                 {.closePreviouseScreen = true, .onClose = Bind(this, [this] { ++_reqeustId; })});
}

Task<> MainMenuPlayButton::OnLeagueSuccess(int requestId, std::string result) {
    Log::Info("{}", result);
    // The test must come before the wait screen is closed, because its onClose raises _reqeustId
    // and even a current answer would then look old.
    if (requestId != _reqeustId) co_return;
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);

    const auto answer = LeagueAnswer::Parse(result);
    const double myVersion = LeagueAnswer::VersionNumber(Device::kAppVersion);
    Log::Info("--------------------- myVersion : {}", myVersion);
    Log::Info("--------------------- levelLimit : {}", answer.levelLimit);
    Log::Info("--------------------- releaseVersion : {}", answer.releaseVersion);
    Log::Info("--------------------- leagueState : {}", answer.leagueState);

    // A refusal brings its own title and message keys; without one the league screen opens.
    if (const auto refusal = answer.Refusal(myVersion, Service<ILevelManager>().MaxGameLevel())) {
        co_await ShowMessage(refusal->title, refusal->message, "Continue");
    } else {
        co_await Screens().ShowAsync("LeagueScreen", {.closePreviouseScreen = true});
    }
}

Task<> MainMenuPlayButton::OnLeagueFialed(int requestId, HttpStatusCode statusCode) {
    Log::Info("on Leage Faild :  {}", StatusName(statusCode));
    // As with a success, an answer that is no longer awaited is dropped, and the test precedes the
    // close.
    if (requestId != _reqeustId) co_return;
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);

    // This status gets the internet connection screen; every other failure gets a plain message.
    if (statusCode == HttpStatusCode::ServiceUnavailable) {
        const auto screen = co_await Screens().ShowAsync<IInternetConnectionScreen>(
            IInternetConnectionScreen::ScreenName, {.closePreviouseScreen = true});
        screen->Init(false, {}, {});
    } else {
        co_await ShowMessage("NoConnection", "NotConnectToServer", "Continue");
    }
}

// Face, outline and caption change together, so the button never shows the league's colours with a
// level number.
void MainMenuPlayButton::SetButtonState() {
    const look::Tone& tone = IsPlayerInLeague() ? look::Special : look::Primary;
    _face->Require<ui::Image>().SetSprite(tone.SpriteOf("button"));
    _buttonText->SetOutlineColor(tone.outline);
    OnLocalize();
}

// Serves as the general caption refresh too, not just for a change of language: it reads the
// current level or league level each time.
void MainMenuPlayButton::OnLocalize() {
    _buttonText->SetText(IsPlayerInLeague() ? LocalizedWithNumber(LEAGUE_LEVEL_KEY, Profile().PlayerLeagueLevel())
                                            : LocalizedWithNumber(LEVEL_KEY, Profile().GetCurrentLevel(), "  "));
}

// After a win with stars, the level-up changes the face.
void MainMenuPlayButton::SetButtonUninteractive() {
    // These are the cases in which the show-up skips the star flight for want of a chest or stars,
    // so the look is updated right away.
    if (Profile().GetCurrentLevel() == 2 || !Service<IChestManager>().HasLevelStars()) SetButtonState();
}

// Wins counted before a progress refresh no longer count towards the rating request.
void MainMenuPlayButton::RefreshReset() {
    SetButtonState();
    _rateUsCallCounter = 0;
}

void MainMenuPlayButton::PlayUpdateLevelNumberAnimation(Callback<> doneCallBack) {
    // Kept until UnlockPlayButton runs it, which is what lets the show-up go on to its next step.
    _doneCallBack = std::move(doneCallBack);
    _buttonAnimation->Stop();
    _buttonAnimation->Play(kLevelUpClip);
}

void MainMenuPlayButton::PlayUpdateLevelNumberAnimation(int crownrushLevel) {
    // A value of 2 adds two wins; 0 or less adds none, and the clip plays all the same.
    for (int win = 0; win < crownrushLevel; ++win) Profile().AddCrownRushLevel();
    _buttonAnimation->Play(kLevelUpClip);
}

void MainMenuPlayButton::UpdateLevelNumber() {
    SetButtonState();
    // The delay leaves the new number on view for 1.1 seconds before the waiting callback runs.
    Tasks().StartDelayTask(Bind(this, &MainMenuPlayButton::UnlockPlayButton), kLevelUpSeconds);
    PlaySound(EClipName::GoalCompleteCheck);
    _particleSystem->Play();
    CheckCrownRush();
}

void MainMenuPlayButton::UnlockPlayButton() {
    // The field is emptied before the call, so the callback runs once, and a new one stored during
    // the call is not wiped out.
    std::exchange(_doneCallBack, {})();
    Events().BroadcastEvent(ETypeEvent::OnPlayButtonUpdateInMainMenu);
}

void MainMenuPlayButton::CheckCrownRush() {
    const int streak = Profile().CrownRushLevel();
    // Badge n is lit when n is at most the streak: a streak of 1 lights badges 0 and 1, and a
    // negative streak lights none.
    for (int crown = 0; const Ref<Node>& badge : _crownRush) badge->SetActive(crown++ <= streak);
    if (streak < 0) return;
    // The index is capped at the last of the four clips, so streaks of 3 and 5 both play the clip
    // at index 3. The return above keeps a negative streak from being turned into a huge size_t.
    _crownRushAnimation->Play(
        CROWN_RUSH_ANIMATION_NAME[std::min<size_t>(streak, CROWN_RUSH_ANIMATION_NAME.size() - 1)]);
    PlaySound(EClipName::CrownRushJump);
}

// Only hides the badges; the streak in the profile is untouched, and the next CheckCrownRush
// lights them again if it is 0 or more.
void MainMenuPlayButton::DisableCrownRush() {
    for (const Ref<Node>& badge : _crownRush) badge->SetActive(false);
}

}  // namespace yumbo
