/*
 * Builds the level display and its pieces and wires them to the layers of the main canvas.
 * BuildGameHUD sets up the component, its canvas reference and the scenery; BuildPieces, called
 * from Initialization, adds the bars, the colour panel and the foreground overlays. Each piece is
 * created first and initialized after that.
 */
#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/MainCanvasManagement.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/GameHUD.h"
#include "gameflow/hud/footer/GameplayFooterBar.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"
#include "gameflow/hud/objectives/ShowObjectivePanel.h"
#include "gameflow/hud/overlays/ColorSelectionPanel.h"
#include "gameflow/hud/overlays/GamePlaySkip.h"
#include "gameflow/hud/overlays/PowerUpStatement.h"
#include "look/Kit.h"

namespace yumbo {
namespace {

// Tones the scenery down, so that the board stands out.
constexpr Color kSceneryTint{0.92f, 0.92f, 0.96f, 1};

// Builds the widget under the parent and returns its component, which saves each caller the
// lookup.
template <class Piece>
Piece& AddPiece(Node& parent, const char* name) {
    return Build(parent, Widget<Piece>(name)).template Require<Piece>();
}

}  // namespace

void BuildGameHUD(Node& node) {
    auto& hud = node.Add<GameHUD>();
    CServiceLocator::Register<IGameHUD>(&hud);
    // The bars are laid out for the reference width, whatever the screen's shape.
    hud.SetScaleFactor(0);
    // Found by walking up the tree, so the node must already hang below the main canvas.
    hud._mainCanvasManagement = node.GetInParent<MainCanvasManagement>();
    look::Screen(hud, look::Scenery("loading/meadow").Tint(kSceneryTint).Into(hud._background));
}

void GameHUD::BuildPieces() {
    MainCanvasManagement& canvas = *_mainCanvasManagement;
    Node& foreground = canvas.ForegroundCanvas();

    _headerBar = AddPiece<GameplayHeaderBar>(canvas.GetNode(), "Header");
    // The header grows by the unsafe strip before it is initialized: 200 units with an offset of
    // 60 become 260.
    if (const float notch = Screens().TopSideSafeAreaOffset(); notch > 0) {
        ui::RectTransform& rect = ui::RectOf(_headerBar->GetNode());
        rect.SetHeight(rect.Size().y + notch);
    }
    _headerBar->Initialization();

    _footerBar = AddPiece<GameplayFooterBar>(canvas.GetNode(), "Footer");
    _footerBar->Initialization();
    // Must run while the option panel still stands in the footer, because the panel notes its
    // parent during this call.
    _footerBar->SetBlackPanels(canvas.ForegroundBlackPanel(), canvas.BackgroundBlackPanel());

    _colorSelectionPanel = AddPiece<ColorSelectionPanel>(GetNode(), "ColorSelection");
    _colorSelectionPanel->SetBlackPanel(canvas.BackgroundBlackPanel());
    _colorSelectionPanel->Initialization();

    AddPiece<PowerUpStatement>(foreground, "PowerUpStatement").Initialization();
    AddPiece<ShowObjectivePanel>(foreground, "Objectives").Initialization(*this);
    AddPiece<GamePlaySkip>(foreground, "BonusSkip").Initialization();
    // Last on its layer, the dimming covers the display's node and whatever is moved beneath it,
    // such as the bars while a power-up is armed.
    canvas.BackgroundBlackPanel().GetNode().SetAsLastSibling();
}

}  // namespace yumbo
