/*
 * Shows or hides a tab's base and swaps its button's two looks in the same call, so they stay in
 * step.
 */
#include "framework/screens/Tab.h"

#include "engine/ui/Button.h"

namespace yumbo {

void Tab::SetButtonEvent(const Callback<>& action) const { _tabButton->Require<ui::Button>().SetOnClick(action); }

void Tab::SetTabActivation(bool state) const {
    _tabBase->SetActive(state);
    _tabButton->Child(0).SetActive(state);
    _tabButton->Child(1).SetActive(!state);
}

}  // namespace yumbo
