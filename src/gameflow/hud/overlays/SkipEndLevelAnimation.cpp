#include "gameflow/hud/overlays/SkipEndLevelAnimation.h"

#include "engine/ui/Button.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {

void SkipEndLevelAnimation::Initialize() {
    skipButton->SetOnClick(Bind(this, &SkipEndLevelAnimation::OnSkipButtonClick));
    SetInteractable();
}

void SkipEndLevelAnimation::SetInteractable() {
    skipButton->SetInteractable(true);
    skipButton->GetNode().SetActive(true);
}

// The panel stays on behind the win screen, where there is nothing left to skip.
void SkipEndLevelAnimation::Update() {
    if (Screens().IsAnyScreenOpen()) skipButton->GetNode().SetActive(false);
}

void SkipEndLevelAnimation::OnSkipButtonClick() {
    skipButton->SetInteractable(false);
    Events().BroadcastEvent(ETypeEvent::OnSkipEndGameAnimation);
}

}  // namespace yumbo
