/*
 * Fills in the tournament buttons' click action, countdown, rank badge and hint clip.
 */
#include "menu/home/TournamentUIItems.h"

#include "engine/ui/Button.h"
#include "framework/utility/TextUtillity.h"

namespace yumbo {

void TeamTournamentUIItem::SetButtonEvent(Callback<> action) { _itemParnet->Require<ui::Button>().SetOnClick(action); }

void TeamTournamentUIItem::SetTimer(int remainSeconds) {
    // Kept so that Localize can write the text again without being given a time.
    _remainSeconds = remainSeconds;
    _timeText->Set(remainSeconds > 0 ? look::Shown(TextUtillity::RemainTime(remainSeconds)) : "End");
}

void StarTournamentUIItem::Init(Node* starHint) {
    if (!starHint) return;
    starHint->SetParent(&_starBack->GetNode(), false);
    starHint->SetAsFirstSibling();
    starHint->SetName("StarTournHint");
    starHint->SetActive(false);
    constexpr float kSeconds = 2.4f;
    // The rays fade in by 0.3 seconds, hold until 2.0 and are gone at 2.4, when the hint is hidden
    // again.
    _starBack->AddClip(Clip("Hint")
                           .Show(*starHint, {{0, true}, {kSeconds, false}})
                           .Fade("Rays", {{0, 0}, {0.3f, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}}));
}

void StarTournamentUIItem::SetRate(int rate) {
    _rateBadge->SetActive(rate > 0);
    _rateText->Set(look::Digits(rate));
}

}  // namespace yumbo
