/*
 * Feeds the hunt's stage figures to the shared points gauge and opens the hunt's screen from the
 * button, from the popup chain or at start. The base class draws whatever GetPoints returns, both
 * at rest and during the gain effect, so stage progress and the finished state pass through that
 * one method. Each hunt update redraws the widget and checks again whether it should be visible.
 */
#include "events/treasure_hunt/TreasureHuntUI.h"

#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "events/treasure_hunt/TreasureHuntScreen.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "look/Text.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

TreasureHuntGameEventController& TreasureHuntUI::Hunt() const {
    return dynamic_cast<TreasureHuntGameEventController&>(Event());
}

void TreasureHuntUI::Initialize() {
    PointsWidget::Initialize();
    // The base call has to come first: this test reads the event's window through the controller
    // that it finds.
    if (!IsRunningAtHome()) return;
    if (!Hunt().Progress().FirstTimeShow || Hunt().IsChestReady()) {
        Screens().ShowAsync(TreasureHuntScreen::SCREEN_NAME, {.closePreviouseScreen = true});
    } else {
        PrepareUnseen(TreasureHuntScreen::SCREEN_NAME);
    }
    Hunt().SetFirstTimeShow();
}

void TreasureHuntUI::AddListeners() {
    PointsWidget::AddListeners();
    Events().ListenToEvent(ETypeEvent::OnTreasueHuntUpdate, Bind(this, &TreasureHuntUI::UpdateUI));
    Events().ListenToEvent(ETypeEvent::OnTreasueHuntUpdate, Bind(this, &TreasureHuntUI::CheckActivateStatus));
}

PointsWidget::Points TreasureHuntUI::GetPoints() const {
    const auto& hunt = Hunt();
    if (hunt.EventComplete()) {
        const int chests = hunt.Definition().StageCount();
        return {.current = chests, .target = chests};
    }
    return {hunt.Progress().StagePointGained, hunt.GetMaxPointStage(), hunt.LastPointGained(), hunt.IsChestReady()};
}

// The "!" comes up only when a win fills the chest, and goes once the popup has shown the chest.
void TreasureHuntUI::ShowCount() {
    _parts.badge->SetActive(false);
    _parts.sliderText->Set(look::Words("Open"));
}

void TreasureHuntUI::UpdateUI() {
    PointsWidget::UpdateUI();
    // Must follow the base call, which writes the countdown into the same label while the window
    // is still active.
    if (Hunt().EventComplete()) _parts.remainTimeText->Set(LOCALIZEKEY_FINISHED);
}

void TreasureHuntUI::OnClickButton() {
    Hunt().Report(&IFAnalytics::TH_PopUpClicked);
    ShowScreen(false, {});
}

Task<> TreasureHuntUI::ShowScreen(bool closePreviouseScreen, Callback<> doneCallBack) {
    const auto screen = co_await Screens().ShowAsync<TreasureHuntScreen>(
        TreasureHuntScreen::SCREEN_NAME, {.closePreviouseScreen = closePreviouseScreen});
    screen->UpdateUI(std::move(doneCallBack));
    // Only the popup follows a filled chest.
    if (closePreviouseScreen) _parts.badge->SetActive(false);
    // A win that fills the chest leaves the button disabled by ShowEffect; this makes it tappable
    // again.
    EnableButton();
}

}  // namespace yumbo
