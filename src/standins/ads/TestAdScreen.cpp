/*
 * Plays a six-second cartoon and reports whether it was watched to the end. Play resets the clock
 * and returns the task of a new promise, then Update adds unscaled time and redraws until the
 * length is reached. Skipping, or the screen being disabled first, answers false.
 */
#include "standins/ads/TestAdScreen.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "framework/screens/IUIManagement.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"

namespace yumbo {

namespace {

constexpr int kBubbleCount = 14;

}  // namespace

void TestAdScreen::LayOut(TestAdScreen& screen) {
    using namespace look;
    std::vector<Element> bubbles;
    for (int i = 0; i < kBubbleCount; ++i) {
        // Sizes repeat in fours: 60, 85, 110, 135.
        bubbles.push_back(Picture("standins/bubble").Size(60 + 25.f * (i % 4)).On(Middle).Into(screen._bubbles));
    }
    Screen(screen, Veil(Color::Hex(0x12a39a)), Rays(1500),
           Column(Row(Caption("TestAdLabel").Align(look::Start).Grow(),
                      SmallButton(Danger, "TestAdSkip", Bind(screen, &TestAdScreen::OnCancelButtonClick))),
                  Spacer(), Title("TestAdHeadline").FontSize(150).Rotated(4).With<Breathe>(),
                  Stack(bubbles, Picture("standins/fizzy_pop").Into(screen._mascot)), Heading("TestAdSlogan"), Spacer(),
                  ProgressBar(Gold, Label().Into(screen._countdown)).Into(screen._progress))
               .Pad(kMargin, 2 * kMargin)
               .Cover());
}

Task<bool> TestAdScreen::Play() {
    _outcome = {};
    _elapsed = 0;
    ShowFrame();
    return _outcome.GetTask();
}

void TestAdScreen::Update() {
    if (_outcome.IsDone()) return;
    _elapsed += Time::UnscaledDelta();
    _elapsed < kLength ? ShowFrame() : End(true);
}

void TestAdScreen::ShowFrame() {
    _progress->SetValue(_elapsed / kLength);
    // Rounded up, so 5.2 seconds in it shows 1, and 0 never appears during play.
    _countdown->Set(look::Format("TestAdCountdown", static_cast<int>(std::ceil(kLength - _elapsed))));

    const float beat = _elapsed * 5;
    _mascot->SetOffset({0, 50 * std::abs(std::sin(beat))});
    _mascot->SetLocalRotation(7 * std::cos(beat));
    // Irrational steps spread the bubbles evenly without touching the game's random numbers.
    float index = 0;
    for (const Ref<Node>& bubble : _bubbles) {
        // At the start, bubble 2 has 1.236 mod 1 = 0.236 and sits at height -211.
        const float rise = std::fmod(_elapsed * 0.35f + index * 0.618f, 1.f);
        bubble->SetOffset({440 * std::sin(index * 4.6f) + 20 * std::sin(beat + index), 800 * rise - 400});
        // Fades to nothing at both ends, which hides the jump from top to bottom.
        bubble->SetOpacity(std::min(1.f, 8 * rise * (1 - rise)));
        ++index;
    }
}

void TestAdScreen::End(bool isWatched) {
    // The result is set before closing, so that OnDisable's false can't come first.
    const auto outcome = _outcome;
    outcome.SetResult(isWatched);
    Close();
}

void TestAdScreen::OnDisable() { _outcome.SetResult(false); }

}  // namespace yumbo
