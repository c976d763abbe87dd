/*
 * Lays out the stage and computes where cards start and land, filling the references and slots
 * that the opening sequence uses. Positions are measured from the middle of the stage, with the
 * cards above the chest and the buttons below it.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "market/api/RewardArt.h"
#include "market/chests/ChestFigure.h"
#include "market/chests/ChestOpeningScreen.h"
#include "market/chests/MainMenuChestCard.h"
#include "market/rewards/StarBurst.h"

namespace yumbo {
namespace {

using namespace look;

constexpr int kSlotsPerRow = 3;
constexpr Vec2 kSlotPitch = MainMenuChestCard::kSize + Vec2{36, 24};
constexpr float kChestSize = 500;
// Heights above the middle of the stage.
constexpr float kFirstRowAt = 240;
constexpr float kChestAt = -220;
constexpr float kButtonAt = -620;
constexpr Vec2 kStageSize{940, 1640};

// Slots fill a row from left to right, then go up. Slot 4 gives column 4 % 3 - 1 = 0 and row 1:
// centred, one pitch above the first row.
Vec2 SlotPosition(int slot) {
    const int column = slot % kSlotsPerRow - 1;
    const int row = slot / kSlotsPerRow;
    return Vec2{0, kFirstRowAt} + Vec2(column, row) * kSlotPitch;
}

// Open and Claim share one spot, which works because Open shrinks away before Claim grows.
Element Action(const char* key, Callback<> action, Ref<ui::Button>& into) {
    return Button(Primary, key, std::move(action)).On(Middle, {0, kButtonAt}).Into(into);
}

}  // namespace

void ChestOpeningScreen::LayOut(int slotCount) {
    // Set before the stage is built, because the star burst is placed at the same point: -220 + 40
    // = -180.
    _cardStart = {0, kChestAt + 40};
    // Appends to the list, so the layout should run once per screen.
    for (int slot = 0; slot < slotCount; ++slot) _cardSlots.push_back(SlotPosition(slot));

    const Vec2 chestAt{0, kChestAt};
    // Rays and glow share one node, so that `_circle` scales them together. The chest stays
    // outside it and keeps its own size.
    const Element stage =
        Stack(Stack(Rays(1100), Picture("ui/glow").Size(900).Tint(kSunshine.WithAlpha(0.7f)).With<Breathe>(0.08f))
                  .On(Middle, chestAt)
                  .Into(_circle),
              ChestFigure::Make(kLevelChestColor, kChestSize).On(Middle, chestAt).Into(_chest),
              StarBurst(1.3f).On(Middle, _cardStart).Into(_starsParticle),
              Action("Open", Bind(this, &ChestOpeningScreen::OnOpenButtonClicked), _openButton),
              Action("Claim", Bind(this, &ChestOpeningScreen::OnClaimButtonClicked), _claimButton))
            .Size(kStageSize.x, kStageSize.y);
    const Element fit = Element("Fit", [](Node& node) { node.Add<ui::FitLayout>(); });
    // The veil is not part of `_stage`, so fading the stage leaves it as it is.
    Screen(*this, Veil(kBackdrop.WithAlpha(0.5f)), fit.Add(stage.Into(_stage)).Cover());
}

}  // namespace yumbo
