// The driver in a tutorial.
#include "drive/Driver.h"
#include "engine/gfx/Camera.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* kContinueButton = "Tutorial/Continue";
constexpr int kMostTutorialTaps = 100;
constexpr double kSecondsBetweenTaps = 0.25;

}  // namespace

// One step, tried in order: the continue button, then the spot under the hand, then the last of
// the buttons on offer. With none of them it only waits, so a caller's loop still moves on.
void Driver::FollowTutorial() {
    if (CanTap(kContinueButton)) {
        Tap(kContinueButton);
    } else if (const Node* hand = Node::FindWithTag(TutorialUI::kHandTag)) {
        Click(Camera::WorldToPointer(hand->Position()));
    } else if (const auto buttons = Buttons(); !buttons.empty()) {
        Tap(buttons.back());
    }
    Wait(kSecondsBetweenTaps);
}

void Driver::FinishTutorial() {
    for (int taps = 0; IsTutorialRunning(); ++taps) {
        // Checked before each step while the tutorial still runs, so the hundredth step may yet
        // end it. Only a tutorial that outlasts 100 steps throws.
        if (taps == kMostTutorialTaps) throw DriveError("The tutorial does not end");
        FollowTutorial();
    }
    Settle();
}

void Driver::SkipTutorials() {
    // The cast is to a reference, so it throws std::bad_cast if the service is some other
    // implementation.
    dynamic_cast<TutorialManager&>(Service<ITutorialManager>()).SkipTo(Service<IPlayerProfile>().GetCurrentLevel() + 1);
}

}  // namespace yumbo
