/*
 * A tap travels as an input event: the button broadcasts the tab's index, the tab with that index
 * asks the pager to move, and the pager's events then reach the tabs, which compare the index with
 * their own. That comparison sets _isEnable, from which the icons and the target width follow.
 * FooterUpdate, registered with the task manager, carries the width towards its target.
 */
#include "menu/frame/MainMenuFooterTab.h"

#include "board/api/IInputManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IMainMenuScroll.h"

namespace yumbo {
namespace {

constexpr float kLerpSpeed = 10;
constexpr float kCloseEnough = 0.25f;

}  // namespace

void MainMenuFooterTab::Awake() {
    const auto page = static_cast<EMainMenuPanelTypes>(_tabIndex);
    _isEnable = page == EMainMenuPanelTypes::Home;
    SetIcon();
    // Set outright, so that the tabs don't grow from a width of 0 at the start.
    SetWidth(TargetWidth());
    Refresh();

    auto& pager = Service<IMainMenuScroll>();
    pager.OnDragEnd.Add(Bind(this, &MainMenuFooterTab::OnStartMoveToTap));
    pager.OnMoveToContentCalled.Add(Bind(this, &MainMenuFooterTab::OnStartMoveToTap));
    GetNode().Require<ui::Button>().OnClick().Add(
        Bind(this, [this] { Inputs().BroadcastInput(EInputEvent::OnMainMenuTapClick, _tabIndex); }));
    Inputs().ListenToInput(EInputEvent::OnMainMenuTapClick, Bind(this, &MainMenuFooterTab::OnClick));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuFooterTab::Refresh));
    if (page == EMainMenuPanelTypes::Live)
        Events().ListenToEvent(ETypeEvent::OnUpdateExtraLive, Bind(this, &MainMenuFooterTab::UpdateExtraLive));
}

// The pager then tells every tab, this one included.
void MainMenuFooterTab::OnClick(int index) {
    if (index != _tabIndex || _isEnable) return;
    PlaySound(EClipName::ButtonClick);
    Service<IMainMenuScroll>().MoveToContent(_tabIndex);
}

void MainMenuFooterTab::OnStartMoveToTap(int index) {
    const bool isChosen = index == _tabIndex;
    // Only a real change goes on to SetIcon, so a drag that ends on the same page doesn't play the
    // animation again.
    if (std::exchange(_isEnable, isChosen) != isChosen) SetIcon();
}

void MainMenuFooterTab::SetIcon() {
    _activeIcon->SetActive(_isEnable);
    _deactiveIcon->SetActive(!_isEnable);
    if (_isEnable) GetNode().Require<Animation>().Play();
}

void MainMenuFooterTab::UpdateExtraLive(int count) {
    _knob->SetActive(count > 0);
    _textKnob->Set(look::Digits(count));
}

// A refresh empties the task manager's lists.
void MainMenuFooterTab::Refresh() { Tasks().UpdateRegister(Bind(this, &MainMenuFooterTab::FooterUpdate)); }

void MainMenuFooterTab::FooterUpdate() {
    const float target = TargetWidth();
    if (_width == target) return;
    // At 60 frames a second a step covers 10 / 60, about a sixth, of the gap: 30.5 of the first
    // 183 units.
    const float width = Mix(_width, target, Clamp01(kLerpSpeed * Time::Delta()));
    // The last bit is jumped, which lets the equality test above end the work.
    SetWidth(std::abs(width - target) < kCloseEnough ? target : width);
}

// As a share of the row, so that the tabs fill a screen of any width.
void MainMenuFooterTab::SetWidth(float width) { ui::RectOf(GetNode()).EditSizing().grow = _width = width; }

}  // namespace yumbo
