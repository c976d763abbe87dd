#pragma once

#include <map>
#include <memory>

#include "framework/screens/FSUIManagementConfig.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {

class IMainCanvasManagement;

// The screen manager, a component of the first scene. When it starts it looks for two canvases by their tags. The main
// canvas carries an IMainCanvasManagement and holds the main menu and the heads-up display; the screen canvas holds the
// popups, and its first child is the backdrop behind them.
class FUIManagement : public Component, public IUIManagement {
public:
    static constexpr std::string_view LOG_PREFIX = "<b><color=#008080ff>[UIManagement]</color></b>";
    static constexpr const char* kMainCanvasTag = "MainCanvas";
    static constexpr const char* kScreenCanvasTag = "ScreenCanvas";

    // A canvas's width-or-height weight for a screen: its factor, mirrored on windows narrower than about 9:16.
    static float CalculateScaleFactor(float scaleFactor);

    using IUIManagement::ShowAsync;
    Task<Ref<FUIElement>> ShowAsync(std::string name, ShowOptions options = {}) override;
    Task<Ref<FUIElement>> CloseAsync(std::string name) override;
    Task<Ref<FUIElement>> HideAsync(std::string name) override;
    void CloseAllElement() override;

    bool IsAnyScreenOpen() const override { return !_elements.empty(); }
    bool IsScreenInList(std::string_view screenName) const override;
    std::vector<std::string> OpenScreens() const override;
    void LogAllOpenScreens() const override;

    Node& ScreenCanvasRect() const override { return *_screenCanvasNode; }
    bool InputState() const override;
    // A window has no notch: all of it is safe.
    float TopSideSafeAreaOffset() const override { return 0; }

    void InstantiateMainScreens() override;
    bool CreateScreens() override;
    int ScreensCount() const { return static_cast<int>(FSUIManagementConfig::Current().screens.size()); }

    void ShowMainMenu() override { ShowFrame(*_mainMenu); }
    void CloseMainMenu() override { _mainMenu->SetActivation(false); }
    void CheckMainMenuActivation() override;
    void ShowHUD() override { ShowFrame(*_hud); }
    void CloseHUD() override { _hud->SetActivation(false); }

    void RefreshProgressPreparation() override;
    void RefreshProgressDone() override;

private:
    struct OpenScreen {
        std::string name;
        Ref<FUIElement> screen;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnLocalize();

    // The one kept for that name, built if need be.
    FUIElement& ScreenNamed(const std::string& name);
    FUIElement& BuildScreen(const std::string& name);
    Ref<FUIElement> Top() const { return _elements.empty() ? nullptr : _elements.back().screen; }
    // Exits a screen, and keeps the back key from everyone meanwhile.
    Task<> HandOver(Ref<FUIElement> leaving, bool leavesStack);
    FUIElement* BackKeyTarget() const;
    void ShowFrame(FUIElement& frame);
    bool IsOnMainCanvas(const FUIElement& screen) const;
    void FitCanvasTo(const FUIElement& screen);
    void FitCanvasAfterClosing(const FUIElement* closed);

    std::map<std::string, Ref<FUIElement>> _screenElements;
    std::vector<OpenScreen> _elements;  // the stack, bottom first
    Ref<Node> _mainCanvasNode;
    Ref<Node> _screenCanvasNode;
    Ref<Node> _screenBlackPanel;
    Ref<IMainCanvasManagement> _mainCanvas;
    Ref<FUIElement> _mainMenu;
    Ref<FUIElement> _hud;
    Ref<FUIElement> _tutorialScreen;
    int _screenCounter = 0;
    std::shared_ptr<int> _handOvers = std::make_shared<int>(0);  // screens on their way out
};

}  // namespace yumbo
