/*
 * Turns tutorial signals, item taps, button clicks and the end of a game into named funnel steps
 * for analytics. Each handler picks a name and hands it to Begin or Complete, which share _step
 * and stay silent when the name equals it. _step is also read back: it decides whether a tap was
 * forced and whether a form was reached through escape.
 */
#include "services/analytics/trackers/TutorialFunnelTracker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Local.h"
#include "gameflow/api/TutorialSignals.h"

namespace yumbo {

namespace {

constexpr std::string_view STEP_1_NAME = "stage1";
// The second stage reported is the one named "stage3"; a stage called "stage2" matches neither
// name and is passed over.
constexpr std::string_view STEP_2_NAME = "stage3";
constexpr std::string_view kShowCube = "ShowCube_1";
constexpr std::string_view kEscapeHit = "EscapeHit_6";

bool IsSameName(std::string_view a, std::string_view b) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void TutorialFunnelTracker::Listen() {
    auto& tutorials = Local<TutorialSignals>();
    HearSignal(tutorials.OnTutorialStarted, Bind(this, &TutorialFunnelTracker::OnStageStarted));
    HearSignal(tutorials.OnTutorialFinished, Bind(this, &TutorialFunnelTracker::OnStageFinished));
    Hear(ETypeEvent::OnExecuteItem, Bind(this, &TutorialFunnelTracker::OnExecuteItem));
    HearInput(EInputEvent::GamePlayButtonsClick, Bind(this, &TutorialFunnelTracker::OnButton));
    // The back button counts as the escape button, so both lead to the same step.
    HearInput(EInputEvent::OnBackButtonClick, Bind(this, [this] { OnButton("escape"); }));
    Hear(ETypeEvent::OnWinGamePlay, Bind(this, [this](int, uint32_t) { Begin("EndGameWin_7"); }));
    Hear(ETypeEvent::OnLoseGamePlay, Bind(this, [this](int, bool) { Begin("EndGameLose_7"); }));
}

void TutorialFunnelTracker::OnStageStarted(const std::string& tutorial, const std::string& stage) {
    if (!IsSameName(tutorial, _funnel.tutorialName)) return;
    if (IsSameName(stage, STEP_1_NAME)) Begin(kShowCube);
    if (IsSameName(stage, STEP_2_NAME)) Begin(_funnel.thirdStageShown);
}

void TutorialFunnelTracker::OnStageFinished(const std::string& tutorial, const std::string& stage) {
    if (!IsSameName(tutorial, _funnel.tutorialName)) return;
    if (IsSameName(stage, STEP_1_NAME)) Complete("ShowCubeDone_2");
    if (IsSameName(stage, STEP_2_NAME)) {
        Complete(_funnel.thirdStageDone);
        // Must follow Complete: _step has to end on the gameplay step, so that the next tap is no
        // longer taken for a forced one.
        Begin("ShowGameplay_5");
    }
}

void TutorialFunnelTracker::OnExecuteItem(int) {
    // At ShowQuest_3 the level 1 funnel has thirdStageForcesTap false, so a tap counts; at
    // ShowRocket_3 the level 2 funnel has it true, so the tap is ignored.
    const bool isForced = _step == kShowCube || (_funnel.thirdStageForcesTap && _step == _funnel.thirdStageShown);
    // The order of the two tests matters: a forced tap stops at the first and leaves the flag
    // unset, so the first free tap is still reported. After that the flag stays set and later taps
    // send nothing.
    if (!isForced && !std::exchange(_isGameplayIntracted, true)) Complete("GameplayFirstInteraction_6");
}

void TutorialFunnelTracker::OnButton(const std::string& button) {
    // Read before Begin overwrites _step. Directly after EscapeHit_6 an "exit" becomes
    // ExitFormEscapeHit_7; after OptionHit_6 it becomes ExitFormOptionHit_8.
    const bool isFromEscape = _step == kEscapeHit;
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"escape", kEscapeHit},
        {"option", "OptionHit_6"},
        {"music", "MusicHit_7"},
        {"sfx", "Sfxhit_7"},
        {"quit", "QuitHit_7"},
        {"exit", isFromEscape ? "ExitFormEscapeHit_7" : "ExitFormOptionHit_8"},
        {"close", isFromEscape ? "CloseFormEscapeHit_7" : "CloseFormOptionHit_8"},
    };
    for (const auto& [name, step] : steps) {
        // Button names are compared exactly, unlike tutorial names. A button that is not in the
        // table sends nothing.
        if (name == button) Begin(step);
    }
}

void TutorialFunnelTracker::Begin(std::string_view step) {
    // The exchange stores the new step and yields the old one for the comparison. Only neighbours
    // are compared, so escape, option, escape gives three reports, while escape twice in a row
    // gives one.
    if (std::exchange(_step, step) != step) Analytics().TutorialStartEvent(_funnel.tutorialName, step);
}

void TutorialFunnelTracker::Complete(std::string_view step) {
    if (std::exchange(_step, step) != step) Analytics().TutorialCompleteEvent(_funnel.tutorialName, step);
}

}  // namespace yumbo
