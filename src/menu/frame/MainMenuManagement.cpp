#include "menu/frame/MainMenuManagement.h"

#include "engine/anim/Animation.h"
#include "engine/core/Device.h"
#include "engine/ui/Label.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IMainCanvasManagement.h"
#include "gameflow/api/IVantoGameManager.h"
#include "menu/frame/MainMenuContent.h"
#include "menu/frame/MenuMetrics.h"
#include "menu/frame/NoticePlace.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

constexpr float kNoticeSpacing = 70;
// The share of the display's unsafe top edge that the menu keeps clear of.
constexpr float kSafeAreaShare = 0.5f;

float HeightOf(MessagePopUpPlace place) {
    constexpr float kFromMiddle = 550;
    if (place == MessagePopUpPlace::Mid) return 0;
    return place == MessagePopUpPlace::Up ? kFromMiddle : -kFromMiddle;
}

}  // namespace

void MainMenuManagement::Awake() { CServiceLocator::Register<IMainMenuManagement>(this); }

void MainMenuManagement::Initialization() {
    BuildPager();
    _pager->Require<MainMenuContent>().Initialization(Screens(), kSafeAreaShare);
    BuildBars();
    ui::RectOf(*_header).SetHeight(kMenuHeaderHeight + Screens().TopSideSafeAreaOffset() * kSafeAreaShare);
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuManagement::OnRefresh));
    _notices->SetParent(&Screens().ScreenCanvasRect(), false);
}

void MainMenuManagement::SetActivation(bool state) {
    if (state) GetNode().SetAsFirstSibling();
    FUIElement::SetActivation(state);
}

void MainMenuManagement::OnCancelButtonClick() {
    const bool isHome = Service<IVantoGameManager>().GameState() == EGameState::Home;
    if (isHome && !_isBackButtonLocked && _inputLockLayer <= 0) Screens().ShowAsync("QuitMainMenuScreen");
}

void MainMenuManagement::AdjustAspect(Node& node) {
    const float aspect = Device::ScreenSize().x / Device::ScreenSize().y;
    ui::Sizing& sizing = ui::RectOf(node).EditSizing();
    if (aspect < BaseAspect() && sizing.aspect > 0) sizing.aspect = CalculateFitterValue(sizing.aspect, aspect);
}

float MainMenuManagement::CalculateFitterValue(float aspectRatio, float cameraAspect) const {
    return aspectRatio * cameraAspect / BaseAspect() - 0.015f;
}

void MainMenuManagement::PopUpNotification(const std::string& message, MessagePopUpPlace place) {
    // The same notice again while it is still up, as after presses in quick succession, starts over where it stands
    // rather than stand a second time above the first.
    for (const auto& shown : _popupPool) {
        auto& clip = shown->Require<Animation>();
        if (clip.IsPlaying() && shown->Child(0).ActiveSelf() &&
            shown->Child(0).GetInChildren<ui::Label>()->Text() == message) {
            return clip.Play();
        }
    }
    Node& slot = *_popupPool[_positionIndex];
    slot.SetAsLastSibling();
    slot.Require<Animation>().Play();
    slot.Child(0).GetInChildren<ui::Label>()->SetText(message);
    // One at the top, as a refusal of what the player typed, must leave the form to mend in reach and in sight.
    if (place == MessagePopUpPlace::Up) {
        ui::RectOf(slot).SetAnchoredPosition({0, HeightOf(place)});
        slot.Require<NoticePlace>().KeepClearFrom(HeightOf(place));
    } else {
        ui::RectOf(slot).SetAnchoredPosition(
            {0, static_cast<float>(_positionIndex) * kNoticeSpacing + HeightOf(place)});
        slot.Require<NoticePlace>().Release();
    }
    _positionIndex = (_positionIndex + 1) % _popupPool.size();
}

void MainMenuManagement::ShowPopUp(const std::string& key) {
    PopUpNotification(Localized(key), MessagePopUpPlace::Mid);
}

void MainMenuManagement::ShowHttpErrorPopup(HttpStatusCode statusCode) {
    switch (statusCode) {
        case HttpStatusCode::ServiceUnavailable: return ShowNoInternetPopup();
        case HttpStatusCode::NotFound: return ShowNoServerPopup();
        default: return ShowTryAgianPopup();
    }
}

void MainMenuManagement::SetUnlockInput() {
    if (--_inputLockLayer <= 0) SetLockCount(0);
}

void MainMenuManagement::SetLockCount(int count) {
    _inputLockLayer = count;
    GetNode().GetInParent<IMainCanvasManagement>()->SetInputLockState(count > 0);
}

// The screen manager holds the lock's image during a refresh, and switches it off itself.
void MainMenuManagement::OnRefresh() {
    for (const Ref<Node>& slot : _popupPool) {
        slot->Require<Animation>().Stop();
        slot->Child(0).SetActive(false);
    }
    _inputLockLayer = 0;
}

}  // namespace yumbo
