// A main menu that is one big "Play" button, until the real one is built.
#pragma once

#include "board/api/IInputManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/GameflowScreens.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

// One button starts the game, and most other calls do nothing. A tap runs Play, which opens the
// loading screen and then sends the input event that asks for the game to load.
// BuildPlaceholderMainMenu puts the component on the node, registers it as the menu service and
// ties the button to it.
class PlaceholderMainMenu final : public FUIElement, public IMainMenuManagement {
public:
    Task<> Play() {
        (co_await Screens().ShowAsync<ILoadingScreen>(ILoadingScreen::ScreenName))->Init(true);
        // Sent only after the loading screen has been shown and initialised, so that loading does
        // not begin before it is up.
        Inputs().BroadcastInput(EInputEvent::StartLoadGameClick);
    }

    // 9 / 16, a portrait screen such as 1080 by 1920.
    float BaseAspect() const override { return 0.5625f; }
    void AdjustAspect(Node&) override {}
    std::string MarketUnit() const override { return "$"; }
    // Goes to the log alone, where Info messages are printed only with --verbose.
    void PopUpNotification(const std::string& message, MessagePopUpPlace) override { Log::Info("{}", message); }
    void ShowNoServerPopup() override {}
    void ShowNoInternetPopup() override {}
    void ShowTryAgianPopup() override {}
    void ShowHttpErrorPopup(HttpStatusCode) override {}
    void SetLockInput() override {}
    void SetUnlockInput() override {}
    void ResetInputLock() override {}
    void SetBackButtonLock(bool) override {}
};

inline void BuildPlaceholderMainMenu(Node& node) {
    auto& menu = node.Add<PlaceholderMainMenu>();
    CServiceLocator::Register<IMainMenuManagement>(&menu);
    ui::RectOf(node).Stretch();
    Node& play = node.AddChild("Play");
    ui::RectOf(play).SetSize({600, 240});
    play.Add<ui::Image>(Color{0.3f, 0.75f, 0.2f, 1});
    play.Add<ui::Button>().SetOnClick(Bind(menu, &PlaceholderMainMenu::Play));
}

}  // namespace yumbo
