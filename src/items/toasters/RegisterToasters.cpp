/*
 * Builds the templates of both toasters and registers their kinds. DressToaster adds the shared
 * parts and clips to either one. The coloured toaster also keeps the returned top, since its
 * sprite depends on the colour.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/toasters/ColorToaster.h"

namespace yumbo {
namespace {

// Gives the part behind the toast.
SpriteRenderer& DressToaster(Toaster& toaster) {
    Node& body = BodyOf(toaster);
    // The top gets -2 and the toast -1, which keeps the slot behind the toast.
    SpriteRenderer& top = AddPart(body, "Top", "items/toaster_top_silver", {}, -2);
    toaster._toastSprite = &AddPart(body, "Toast", "items/toast", {}, -1);
    Node& toast = toaster._toastSprite->GetNode();
    toast.SetActive(false);
    // The toast's move ends at kPopSeconds, the time Toaster::StartObjective waits before it reads
    // the toast's position. Change the length through that constant, or the flight will not start
    // where the pop ends.
    toaster.GetAnimation()
        .AddClip(Clip(Toaster::TOASTER_CLIP_NAME).Squash(body, 0, 0.35f, 0.2f))
        .AddClip(Clip(Toaster::TOAST_ANIMATION_NAME)
                     .OnLayer(kStateLayer)
                     .Move(toast, {{0.08f, Px(0, 5)}, {Toaster::kPopSeconds, Px(0, 105), Ease::OutBack}})
                     .Scale(toast, {{0.08f, 0.75f}, {0.3f, 1}}));
    return top;
}

}  // namespace

void RegisterToasters() {
    RegisterItemPool<Toaster>("Toaster", kItemPoolSize, "items/toaster_silver", DressToaster);
    RegisterItemKind<Toaster>(EItemType::Toaster, "Toaster", [](Toaster&, const ItemOrder&) {});

    // SetData writes through _spriteZiroLayer without a null check, so it has to be wired here,
    // before an item gets its colour.
    RegisterItemPool<ColorToaster>("ColorToaster", kItemPoolSize, "items/toaster_blue",
                                   [](ColorToaster& toaster) { toaster._spriteZiroLayer = &DressToaster(toaster); });
    RegisterItemKind<ColorToaster>(
        EItemType::ColorToaster, "ColorToaster",
        [](ColorToaster& toaster, const ItemOrder& order) { toaster.SetData(order.Color()); });
}

void DeclareToasters(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Toaster, .word = "Toaster", .layer = Fill, .card = Introduced, .goal = GoalBySubType("ToasterSprites")},
        {.type = EItemType::ColorToaster, .word = "ColorToaster", .layer = Fill, .card = Introduced, .goal = kNoGoalPicture},
    });
    // clang-format on
}

}  // namespace yumbo
