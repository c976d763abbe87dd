/*
 * Shows a skip button when the bonus allows it and turns a tap into OnSkipGamePlay. The tap
 * itself, a win and a quit each hide the button again.
 */
#include "gameflow/hud/overlays/GamePlaySkip.h"

#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// A new player watches the first bonuses to the end.
constexpr int kFirstSkippableLevel = 3;

}  // namespace

void GamePlaySkip::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnShowSkipButton, Bind(this, &GamePlaySkip::ShowSkipButton));
    Events().ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &GamePlaySkip::DisableButton));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { skipButton->SetActive(false); }));
}

void GamePlaySkip::ShowSkipButton() {
    // On levels 1 and 2 the event changes nothing, and from level 3 on it reveals the button.
    if (Service<IPlayerProfile>().GetCurrentLevel() >= kFirstSkippableLevel) skipButton->SetActive(true);
}

void GamePlaySkip::Skip() {
    Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);
    skipButton->SetActive(false);
}

// The parameters are there to match what OnWinGamePlay sends.
void GamePlaySkip::DisableButton(int, uint32_t) { skipButton->SetActive(false); }

}  // namespace yumbo
