/*
 * Shows screens by name on one of two canvases and keeps the open ones on a stack, whose last
 * entry is the top. A show takes the kept instance or builds one, fits the canvas to it, pushes it
 * and waits for it to enter. A close removes the entry, waits for the exit and then enters
 * whatever is on top. Exits started by a show, close or hide go through HandOver, whose count
 * silences the back key until they finish. Start must have found the canvases before anything is
 * shown.
 */
#include "framework/screens/FUIManagement.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Local.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NameScope.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/logging/CLog.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IMainCanvasManagement.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {
namespace {

constexpr double kNarrowAspect = 0.56;
constexpr const char* kRefreshScreen = "RefreshScreen";

bool IsAcceptableName(const std::string& name) {
    if (name.empty()) Log::Error("{} name arguments is null or empty, it's not acceptable.", FUIManagement::LOG_PREFIX);
    return !name.empty();
}

Node& TaggedCanvas(const std::string& tag) {
    if (Node* canvas = Node::FindWithTag(tag)) return *canvas;
    throw std::logic_error("The scene has no canvas tagged " + tag);
}

void SetWeight(Node& canvas, float weight) { canvas.Require<ui::Canvas>().SetMatchWidthOrHeight(weight); }

void SetActive(const Ref<FUIElement>& screen, bool isActive) {
    if (screen) screen->GetNode().SetActive(isActive);
}

FUIElement& Instantiate(const std::string& name, const FSUIManagementConfig::Template& build, Node& parent) {
    // The component added by `build` is what Require finds afterwards, and Initialize may rely on
    // the finished layout. The lambda holds its own copy of the template.
    const auto buildScreen = [build](Node& node) {
        ui::RectOf(node).Stretch();
        node.Add<ui::NameScope>();
        build(node);
    };
    auto& screen = Node::Instantiate(name, buildScreen, &parent).Require<FUIElement>();
    screen.Initialize();
    return screen;
}

// The main menu or the heads-up display.
template <class Interface>
FUIElement* InitializeFrame(Node& canvas) {
    // The interface need not derive from FUIElement, hence the cast across. The result is null
    // when the canvas has no such component.
    auto* frame = dynamic_cast<FUIElement*>(canvas.GetInChildren<Interface>());
    if (frame) frame->Initialize();
    return frame;
}

}  // namespace

IUIManagement& Screens() { return Service<IUIManagement>(); }

float FUIManagement::CalculateScaleFactor(float scaleFactor) {
    const float aspect = Device::ScreenSize().x / Device::ScreenSize().y;
    // At 1080 by 1920 the aspect is 0.5625, so a factor of 0.4 stays 0.4. At 1080 by 2340 it is
    // about 0.46, and 0.4 becomes 0.6.
    return static_cast<double>(aspect) > kNarrowAspect ? scaleFactor : 1 - scaleFactor;
}

Task<Ref<FUIElement>> FUIManagement::ShowAsync(std::string name, ShowOptions options) {
    if (!IsAcceptableName(name)) co_return nullptr;
    // An unregistered name throws here, before the backdrop or the stack has changed.
    Ref<FUIElement> screen = ScreenNamed(name);

    const bool isAlreadyOpen = IsScreenInList(name);
    // Only the first screen on an empty stack decides about the backdrop; for later ones
    // `showBlackScreen` has no effect.
    if (_elements.empty()) {
        if (options.showBlackScreen) _screenBlackPanel->SetActive(true);
    } else if (const Ref<FUIElement> covered = Top(); covered && options.closePreviouseScreen) {
        // The covered screen is switched off only after its exit, so that its way out can be seen.
        co_await HandOver(covered, false);
        SetActive(covered, false);
    }
    // One node can't stand on the stack twice, so a second showing gets a fresh instance, which
    // CloseAsync destroys.
    if (isAlreadyOpen) {
        screen = BuildScreen(name);
        screen->SetIsDestroy(true);
    }

    Node& node = screen->GetNode();
    // The parent must be set before FitCanvasTo, which picks the canvas by looking at it.
    node.SetParent(options.parent == CanvasParent::MainCanvas ? &*_mainCanvasNode : &*_screenCanvasNode, false);
    node.SetAsLastSibling();
    FitCanvasTo(*screen);
    if (options.isActive) node.SetActive(true);
    // On the stack before it enters, so that a screen that closes itself from OnEnter is found
    // there.
    _elements.push_back({name, screen});
    screen->RegisterOnClose(options.onClose);

    co_await screen->Enter();
    Log::Info("Screen {} opened", name);
    Events().BroadcastEvent(ETypeEvent::OnScreenOpend, name);
    co_return screen;
}

Task<Ref<FUIElement>> FUIManagement::CloseAsync(std::string name) {
    if (!IsAcceptableName(name)) co_return nullptr;
    // Searched from the top, so with A, B, A on the stack the upper A closes.
    const auto entry = std::ranges::find(_elements.rbegin(), _elements.rend(), name, &OpenScreen::name);
    if (entry == _elements.rend()) {
        CLog::Log(name + " element can't be find.", nullptr, LOG_PREFIX);
        co_return nullptr;
    }
    const Ref<FUIElement> screen = entry->screen;
    // The base of a reverse iterator lies one past its element, so stepping on once gives the
    // element itself. Erasing before the exit means that a repeated close can't find this entry
    // again while the motion plays.
    _elements.erase(std::next(entry).base());
    Log::Info("Screen {} closed", name);
    co_await HandOver(screen, true);

    // Needs the closed screen's parent, so it comes before the destruction. The reference may be
    // empty already if the screen went away during its exit.
    FitCanvasAfterClosing(screen.Get());
    if (_elements.empty()) _screenBlackPanel->SetActive(false);
    SetActive(screen, false);
    if (screen && screen->IsDestroy()) {
        _screenElements.erase(name);
        Destroy(screen->GetNode());
    }

    // The top enters again even if the closed screen lay below it. It is switched on first, since
    // a show above it or HideAsync may have switched it off.
    if (const Ref<FUIElement> top = Top()) {
        SetActive(top, true);
        co_await top->Enter();
    }
    co_return screen;
}

Task<Ref<FUIElement>> FUIManagement::HideAsync(std::string name) {
    if (!IsAcceptableName(name)) co_return nullptr;
    const auto entry = std::ranges::find(_elements, name, &OpenScreen::name);
    if (entry == _elements.end()) {
        Log::Warning("{} {} element can't be find.", LOG_PREFIX, name);
        co_return nullptr;
    }
    const Ref<FUIElement> screen = entry->screen;
    // False tells the screen that it keeps its place; it is switched on again once a close leaves
    // it on top.
    co_await HandOver(screen, false);
    SetActive(screen, false);
    co_return screen;
}

void FUIManagement::CloseAllElement() {
    // A copy, since a screen may close itself on its way out.
    for (const OpenScreen& entry : std::vector(_elements)) {
        if (entry.screen) entry.screen->Dismiss();
    }
    _elements.clear();
    _screenBlackPanel->SetActive(false);
}

bool FUIManagement::IsScreenInList(std::string_view screenName) const {
    return std::ranges::find(_elements, screenName, &OpenScreen::name) != _elements.end();
}

std::vector<std::string> FUIManagement::OpenScreens() const {
    std::vector<std::string> names;
    for (const OpenScreen& entry : _elements) names.push_back(entry.name);
    return names;
}

void FUIManagement::LogAllOpenScreens() const {
    for (const OpenScreen& entry : _elements) Log::Info("{}", entry.name);
}

bool FUIManagement::InputState() const { return !_mainCanvas->IsLockInputScreen(); }

void FUIManagement::InstantiateMainScreens() {
    _mainMenu = InitializeFrame<IMainMenuManagement>(*_mainCanvasNode);
    _hud = InitializeFrame<IGameHUD>(*_mainCanvasNode);

    const auto& tutorial = FSUIManagementConfig::Current().tutorial;
    // Without the template `_tutorialScreen` stays empty, and Update then ignores the back key.
    if (!tutorial) return Log::Error("Can't load Tutorial from asset bundle.");
    _tutorialScreen = Instantiate("Tutorial", tutorial, _mainCanvas->ForegroundCanvas());
    SetActive(_tutorialScreen, true);
    _screenCounter = 0;
}

bool FUIManagement::CreateScreens() {
    // One screen per call lets a loader spread the work. With three registered, the first two
    // calls return false and the third true; further calls build nothing and return true.
    if (_screenCounter < ScreensCount()) {
        ScreenNamed(FSUIManagementConfig::Current().screens[static_cast<size_t>(_screenCounter++)].name);
    }
    return _screenCounter == ScreensCount();
}

void FUIManagement::CheckMainMenuActivation() { SetActive(_mainMenu, true); }

void FUIManagement::RefreshProgressPreparation() {
    SetEnabled(false);
    // Must precede the show, or it would dismiss the refresh screen as well.
    CloseAllElement();
    _mainCanvas->SetInputLockState(true);
    ShowAsync(kRefreshScreen);
}

void FUIManagement::RefreshProgressDone() {
    // The close isn't awaited, but HandOver still holds back the key while the exit runs, even
    // though Update is enabled again.
    CloseAsync(kRefreshScreen);
    _mainCanvas->SetInputLockState(false);
    SetEnabled(true);
}

void FUIManagement::Awake() { CServiceLocator::Register<IUIManagement>(this); }

void FUIManagement::Start() {
    _mainCanvasNode = TaggedCanvas(kMainCanvasTag);
    _screenCanvasNode = TaggedCanvas(kScreenCanvasTag);
    _mainCanvas = _mainCanvasNode->Require<IMainCanvasManagement>();
    _screenBlackPanel = _screenCanvasNode->Child(0);
    Events().ListenToEvent(ETypeEvent::ResetFont, Bind(this, &FUIManagement::OnLocalize));
}

void FUIManagement::Update() {
    if (!_tutorialScreen || !Input::KeyDown(Key::Back)) return;
    if (FUIElement* target = BackKeyTarget()) target->OnCancelButtonClick();
}

void FUIManagement::OnLocalize() { Local<GlyphAtlas>().Clear(); }

FUIElement& FUIManagement::ScreenNamed(const std::string& name) {
    const auto kept = _screenElements.find(name);
    // A kept reference goes empty when its node is destroyed; the screen is then built anew and
    // replaces it.
    if (kept != _screenElements.end() && kept->second) return *kept->second;
    return *(_screenElements[name] = BuildScreen(name));
}

FUIElement& FUIManagement::BuildScreen(const std::string& name) {
    const auto* entry = FSUIManagementConfig::Current().Find(name);
    if (!entry) throw std::invalid_argument("No screen is registered as " + name);
    // The new screen isn't stored here: ScreenNamed keeps its result, while ShowAsync uses this
    // directly for a second copy.
    FUIElement& screen = Instantiate(name, entry->build, *_screenCanvasNode);
    screen.GetNode().SetActive(false);
    return screen;
}

Task<> FUIManagement::HandOver(Ref<FUIElement> leaving, bool leavesStack) {
    if (!leaving) co_return;
    // Counted down even when the exit is dropped halfway, as when its screen is destroyed.
    struct Counted {
        // A count rather than a flag, because exits can overlap: with two running, the key returns
        // only after both. Sharing ownership keeps the number alive if the manager goes before the
        // coroutine does.
        explicit Counted(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
        ~Counted() { --*count; }
        // A copy would count down without having counted up.
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
        std::shared_ptr<int> count;
    } counted(_handOvers);
    co_await leaving->Exit(leavesStack);
}

// While a screen is on its way out, what the key would reach is still changing: the screen that takes its place may
// not have come in yet, and with an empty stack the frame below would take the key meant for the screens.
FUIElement* FUIManagement::BackKeyTarget() const {
    if (*_handOvers > 0) return nullptr;
    // Any entry, even a hidden one, keeps the key from the menu and the HUD.
    if (!_elements.empty()) return Top().Get();
    for (FUIElement* frame : {_mainMenu.Get(), _hud.Get()}) {
        if (frame && frame->GetNode().ActiveInHierarchy()) return frame;
    }
    return nullptr;
}

void FUIManagement::ShowFrame(FUIElement& frame) {
    // The frame's factor is used as it is, without the mirroring that FitCanvasTo applies on
    // narrow windows.
    SetWeight(*_mainCanvasNode, frame.ScaleFactor());
    frame.SetActivation(true);
}

bool FUIManagement::IsOnMainCanvas(const FUIElement& screen) const {
    return _mainCanvasNode == screen.GetNode().Parent();
}

void FUIManagement::FitCanvasTo(const FUIElement& screen) {
    SetWeight(IsOnMainCanvas(screen) ? *_mainCanvasNode : *_screenCanvasNode,
              CalculateScaleFactor(screen.ScaleFactor()));
}

void FUIManagement::FitCanvasAfterClosing(const FUIElement* closed) {
    // A remaining screen sets the weight of its own canvas. With the stack empty, the main canvas
    // goes back to following the width, and the screen canvas to the default factor; a closed
    // screen that no longer exists counts as one of the latter.
    if (const Ref<FUIElement> top = Top()) {
        FitCanvasTo(*top);
    } else if (closed && IsOnMainCanvas(*closed)) {
        SetWeight(*_mainCanvasNode, 0);
    } else {
        SetWeight(*_screenCanvasNode, FUIElement::kDefaultScaleFactor);
    }
}

}  // namespace yumbo
