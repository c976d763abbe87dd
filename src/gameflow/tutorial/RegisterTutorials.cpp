/*
 * Mounts the tutorials' files as a bundle and sets up what goes with them: a template for the
 * pointing hand, a pool of 20 cell masks and the overlay screen.
 */
#include "gameflow/tutorial/RegisterTutorials.h"

#include "engine/anim/Animation.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteMask.h"
#include "framework/pools/PoolRegistry.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/tutorial/CellMask.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

constexpr int kMaskPriority = 100;  // over the cell's own collider

// The root is the point to tap. The hand comes from below right, and a ring spreads where it presses.
void BuildHand(Node& root) {
    root.SetTag(TutorialUI::kHandTag);
    root.Add<SortingGroup>(SortKey{SortingLayer::Foreground, 0});
    Node& ring = effect::AddPicture(root, "Ring", {.sprite = "fx/ring", .order = 0, .width = 1.1f});
    Node& finger = root.AddChild("Finger");
    finger.SetLocalRotation(25);
    effect::AddPicture(finger, "Hand", {.sprite = "ui/hand", .order = 1, .position = {0.1f, -0.55f}, .width = 1.1f});

    Clip press("Press");
    // The finger rests at its target from 0.4 to 0.6 and is back where it began at 1.1, so the
    // loop joins without a jump. The ring starts to spread at 0.42, while the finger shrinks, and
    // has faded out by 1, so its return to a small size is not seen.
    press.Move(finger, {{0, {0.22f, -0.28f}}, {0.4f, {0, 0}}, {0.6f, {0, 0}}, {1.1f, {0.22f, -0.28f}}})
        .Scale(finger, {{0.3f, 1}, {0.45f, 0.86f}, {0.7f, 1}})
        .Scale(ring, {{0.42f, 0.2f}, {1, 1, Ease::OutCubic}})
        .Fade(ring, {{0.4f, 0}, {0.45f, 1}, {1, 0}});
    root.Add<Animation>().Autoplay(press.Loop());
}

void BuildCellMask(Node& root) {
    root.Add<CellMask>();
    root.Add<Collider>(CellMask::kSize).SetPriority(kMaskPriority);
    root.Add<SpriteMask>(CellMask::kSize * 1.04f, 0.1f)
        .SetOrderRange(TutorialUI::kDimmingOrder - 1, TutorialUI::kDimmingOrder);
}

}  // namespace

void RegisterTutorials() {
    constexpr const char* bundle = TutorialManager::TUTORIAL_SPOT_BUNDLE_NAME;
    Assets::Mount(bundle, "tutorials");
    // The name is the default of _handTemplate. A hand line in the configuration that names
    // another template needs that one added too.
    Assets::AddTemplate(bundle, TutorialConfigData()._handTemplate, BuildHand);
    RegisterPool({.bundle = bundle, .name = CellMask::kPoolName, .count = 20}, BuildCellMask);
    RegisterTutorialScreen<TutorialUI>(LayOut);
}

}  // namespace yumbo
