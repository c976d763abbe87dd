/*
 * Checks that the asset folders exist, registers each module's content, then builds the opening
 * scene in code. BuildFirstScene adds the managers before the canvases, and fills the main canvas
 * with the HUD and the menu. The functions share no variables: nodes are passed along, and
 * finished parts are found again through component interfaces or the service locator.
 * HasGameStarted uses that locator to tell when start-up is over.
 */
#include "app/Game.h"

#include "app/Managers.h"
#include "board/RegisterBoard.h"
#include "engine/core/Device.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "events/RegisterEvents.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/FUIManagement.h"
#include "framework/tasks/FTaskManager.h"
#include "gameflow/RegisterGameflow.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/canvas/CanvasSorting.h"
#include "gameflow/canvas/MainCanvasManagement.h"
#include "gameflow/hud/GameHUD.h"
#include "gameflow/loading/StartUpPicture.h"
#include "gameflow/root/GameManager.h"
#include "items/RegisterItems.h"
#include "market/RegisterMarket.h"
#include "menu/RegisterMenu.h"
#include "presentation/RegisterPresentation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/trackers/TrackerManager.h"
#include "social/RegisterSocial.h"
#include "standins/DeviceStandIns.h"

namespace yumbo {

namespace {

constexpr SortKey kScreenCanvasSorting{SortingLayer::Top, 0};
// Same layer as the screens' canvas, so only the second number, 10000 against 0, sets the start-up
// picture apart from them.
constexpr SortKey kStartUpSorting{SortingLayer::Top, 10000};
constexpr Color kBackdropColor{0.09f, 0.06f, 0.25f, 0.72f};

void RegisterContent() {
    RegisterBoard();
    RegisterItems();
    RegisterPresentation();
    RegisterGameflow();
    RegisterMarket();
    RegisterMenu();
    RegisterSocial();
    RegisterEvents();
    RegisterDeviceStandIns();
}

// The tag doubles as the node's name. For the start-up canvas it comes from GameManager, so both
// sides use one constant.
Node& AddCanvas(Node& scene, const char* tag, SortKey sorting) {
    Node& node = scene.AddChild(tag);
    node.SetTag(tag);
    node.Add<ui::Canvas>(sorting);
    return node;
}

void BuildMainCanvas(Node& canvas) {
    // The component has to be on the canvas before the lines below ask for its interface.
    LayOut(canvas.Add<MainCanvasManagement>());

    BuildGameHUD(canvas.Require<IMainCanvasManagement>().BackgroundCanvas().AddChild("GameHUD"));

    BuildMainMenu(canvas.Require<IMainCanvasManagement>().BackgroundCanvas().AddChild("MainMenu"));
}

// The screen manager takes the first child for the dark backdrop behind popups.
void BuildScreenCanvas(Node& canvas) {
    Node& backdrop = canvas.AddChild("Backdrop");
    ui::RectOf(backdrop).Stretch();
    backdrop.Add<ui::Image>(kBackdropColor);
    backdrop.SetActive(false);
}

void BuildFirstScene(Node& scene) {
    constexpr float kCameraSize = 5;  // Shows nine columns and their frame on a 9:16 screen.
    scene.AddChild("MainCamera").Add<Camera>().SetOrthographicSize(kCameraSize);
    scene.AddChild("TaskManager").Add<FTaskManager>();
    scene.AddChild("UIManagement").Add<FUIManagement>();
    scene.AddChild("AudioManager")
        .Add<AudioManager>(
            Assets::Load<AudioConfigurationData>(Assets::kResources, AudioConfigurationData::kAssetName));
    scene.AddChild("GameManager").Add<GameManager>(GameManagerMakers());
    // BuildAdHandlers is handed over uncalled; it fills the node that it is later given.
    scene.AddChild("AdManager").Add<AdManager>(BuildAdHandlers);
    scene.AddChild("TrackerManager").Add<TrackerManager>();

    BuildMainCanvas(AddCanvas(scene, "MainCanvas", kMainCanvasSorting));
    BuildScreenCanvas(AddCanvas(scene, "ScreenCanvas", kScreenCanvasSorting));

    BuildStartUpPicture(AddCanvas(scene, GameManager::kStartUpPictureTag, kStartUpSorting));
}

}  // namespace

void StartGame() {
    // Checked before anything is registered, so that a wrong path ends in an error that names the
    // folder, not in a half-built scene.
    for (const auto& folder : {Device::AssetFolder() / "settings", Device::ContentFolder() / "art"}) {
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("Cannot find " + folder.string());
    }
    RegisterContent();
    Node::Instantiate("Game", BuildFirstScene);
}

bool HasGameStarted() {
    // A root that is not a GameManager gives an empty result, which counts as not started.
    const auto root = CServiceLocator::Resolve<IVantoGameManager>().As<GameManager>();
    return root && root->HasStarted();
}

}  // namespace yumbo
