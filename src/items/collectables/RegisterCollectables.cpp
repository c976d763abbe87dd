/*
 * Makes dolls, bladders, cakes, cake pockets and dragons available to the board.
 * RegisterCollectables gives each class a pool and each kind a maker, which sets up a pooled
 * object from an ItemOrder. Where a class needs more than one sprite, a Dress function builds its
 * child nodes and clips and fills the pointers that the class works with. The classes play these
 * clips by name, so both sides use the constants of the class. DeclareCollectables separately
 * lists the layer, card and goal picture of each kind.
 */
#include "board/api/EItemType.h"
#include "engine/anim/Animator.h"
#include "items/RegisterItems.h"
#include "items/collectables/Bladder.h"
#include "items/collectables/Cake.h"
#include "items/collectables/CakePocket.h"
#include "items/collectables/Doll.h"
#include "items/collectables/Dragon.h"
#include "items/collectables/MotherDragon.h"
#include "items/common/ItemKit.h"

namespace yumbo {
namespace {

void RegisterDoll() {
    RegisterItemPool<Doll>("Doll", kItemPoolSize, "");
    // The subtype is used twice: as the type of the doll, and to tell ConsumeGoalLimit which doll
    // is meant.
    RegisterItemKind<Doll>(EItemType::Doll, "Doll", [](Doll& doll, const ItemOrder& order) {
        doll.SetDoll(static_cast<EDollsType>(order.subType));
        order.CountOnBoard();
        order.ConsumeGoalLimit(order.subType);
    });
}

// The bladder reaches the dog through `_dog` and `_dogSprites`. Another sprite on the dog has to
// go into that list too if the bladder is to handle it with the rest.
void DressBladder(Bladder& bladder) {
    Node& dog = BodyOf(bladder).AddChild("Dog");
    SpriteRenderer& tail = AddJointedPart(dog, "Tail", "items/dog_tail", Px(30, -33));
    bladder._dog = &dog;
    bladder._dogSprites = {&AddPart(dog, "Trunk", "items/dog_blue"), &tail};
    dog.Add<Animation>().Autoplay(Clip("Appear").PopIn(dog));
    // The shake ends at 0.7 s and the clip lasts 1.6 s, so the tail rests for 0.9 s in each round.
    tail.GetNode().Add<Animation>().Autoplay(Clip("Wag").Loop().Shake(tail, 0, 0.7f, 22).Lasts(1.6f));
}

void RegisterBladder() {
    RegisterItemPool<Bladder>("Bladder", kItemPoolSize, "", DressBladder);
    RegisterBreakEffect(Bladder::kPopEffect, {.pieces = {"fx/shard"}, .size = 0.14f});
    RegisterItemKind<Bladder>(EItemType::Bladder, "Bladder", [](Bladder& bladder, const ItemOrder& order) {
        bladder.SetData(order.Color());
        order.CountOnBoard();
        order.ConsumeGoalLimit();
    });
}

// The cake built here is part of the box's picture, not the Cake on the board. CakePocket hides
// the real one just before it plays the packing clip, so that clip has to show this one from its
// first moment.
void DressCakePocket(CakePocket& pocket) {
    Node& box = AddPart(BodyOf(pocket), "Box", "items/cake_box_back").GetNode();
    Node& cake = AddPart(box, "Cake", "items/doll_1").GetNode();
    AddPart(box, "Front", "items/cake_box_front");
    Node& lid = AddPart(box, "Lid", "items/cake_box_lid").GetNode();

    // The open clip hides cake and lid at once, which also resets a box that was packed before. In
    // the packing clip the cake drops from 120 px above to 12 px below its place by 0.32 s and
    // shrinks to 0.66. The lid appears from 0.3 s and lands at 0.48 s, when the box starts a
    // squash of 0.27 s. CakePocket waits for the length of this clip, so a longer one also keeps
    // both cells taken for longer.
    pocket.GetAnimation()
        .AddClip(Clip(CakePocket::kOpenAnimation).OnLayer(kStateLayer).Fade(cake, {{0, 0}}).Fade(lid, {{0, 0}}))
        .AddClip(Clip(CakePocket::PACKING_ANIMATION_NAME)
                     .OnLayer(kStateLayer)
                     .Fade(cake, {{0, 1}})
                     .Move(cake, {{0, Px(0, 120)}, {0.32f, Px(0, -12), Ease::InBack}})
                     .Scale(cake, {{0.1f, 1}, {0.32f, 0.66f}})
                     .FadeIn(lid, 0.3f, 0.08f)
                     .Move(lid, {{0.3f, Px(0, 70)}, {0.48f, {}, Ease::InQuad}})
                     .Squash(box, 0.48f, 0.27f));
}

// Cake and pocket share one item type and differ by subtype. Any subtype but POCKET_SUB_TYPE gives
// a cake. A pocket is charged through ConsumeCakePocket, a cake to the goal limit.
Item& MakeCakeOrPocket(const ItemOrder& order) {
    if (order.subType == ICakePocket::POCKET_SUB_TYPE) {
        auto& pocket = order.Take<CakePocket>("CakePocket");
        pocket.SetData();
        order.ConsumeCakePocket();
        return pocket;
    }
    auto& cake = order.Take<Cake>("Cake");
    cake.SetData();
    order.ConsumeGoalLimit();
    return cake;
}

// Two pools serve one kind, so the maker picks the pool itself. The names here must match those in
// MakeCakeOrPocket.
void RegisterCakes() {
    RegisterItemPool<Cake>("Cake", kItemPoolSize, "");
    RegisterItemPool<CakePocket>("CakePocket", kItemPoolSize, "", DressCakePocket);
    RegisterItemKind(EItemType::CakePocket, MakeCakeOrPocket);
}

// Each pooled part gets the whole picture, since any of them may be handed out as the leader.
// Dragon::SetItem then switches the figure on for the leader and off for the others.
void DressDragon(Dragon& dragon) {
    // The leader stands in the bottom-right cell.
    BodyOf(dragon).SetLocalPosition(Px(-59, 60));
    // A node of its own, so that switching it off or letting it hop leaves the offset of the body
    // alone.
    Node& figure = BodyOf(dragon).AddChild("Figure");
    Node& left = AddJointedPart(figure, "LeftWing", "items/dragon_wing_left", Px(-40, -24)).GetNode();
    Node& right = AddJointedPart(figure, "RightWing", "items/dragon_wing_right", Px(40, -24)).GetNode();
    Node& tail = AddJointedPart(figure, "Tail", "items/dragon_tail", Px(44, -90)).GetNode();
    AddPart(figure, "Trunk", "items/dragon_trunk");
    Node& head = AddJointedPart(figure, "Head", "items/dragon_head", Px(0, -10)).GetNode();

    // Turns the wings in opposite directions, out by half time and back to 0 at the end, so that
    // the clip can loop without a jump. With 2.4 s and 6 degrees the left wing is at 6 and the
    // right one at -6 after 1.2 s, just when the head is at its lowest in "Breathe".
    const auto flap = [&](const char* name, float seconds, float degrees) {
        return Clip(name)
            .Rotate(left, {{0, 0}, {seconds / 2, degrees}, {seconds, 0}})
            .Rotate(right, {{0, 0}, {seconds / 2, -degrees}, {seconds, 0}});
    };
    const auto& idle = Dragon::ANIMATION_TRIGGERS;
    Animator& animator = figure.Add<Animator>();
    animator.AddClip(flap("Breathe", 2.4f, 6).Move(head, {{0, {}}, {1.2f, Px(0, -3)}, {2.4f, {}}}).Loop())
        .AddClip(Clip(idle[0]).Shake(head, 0, 1.2f, 10))
        .AddClip(Clip(idle[1]).Shake(tail, 0, 1, 20))
        .AddClip(flap(idle[2], 0.5f, 28).Hop(figure, Px(0, 14).y, 0, 0.5f))
        .AddClip(Clip(idle[3]).Squash(figure, 0, 0.7f, 0.07f))
        .AddClip(flap(Dragon::ANIMATION_FLYING, 0.2f, 45).Loop());
    // Each idle trigger plays the clip of the same name and then returns to "Breathe". The flying
    // clip loops and gets no such return, so it goes on once it has started.
    for (const char* trigger : idle) animator.On(trigger, trigger).After(trigger, "Breathe");
    animator.On(Dragon::ANIMATION_FLYING, Dragon::ANIMATION_FLYING);
    dragon._animator = &animator;
}

void RegisterDragon() {
    RegisterItemPool<Dragon>("Dragon", kItemPoolSize, "", DressDragon);
    RegisterItemKind<Dragon>(EItemType::Dragon, "Dragon", [](Dragon& part, const ItemOrder& order) {
        // The first piece of an order finds no earlier one and makes the shared MotherDragon; the
        // later pieces take it over from the first. The metaData says which of the four parts this
        // is.
        const Dragon* first = order.FirstPiece<Dragon>();
        part.SetItem(order.metaData, first ? first->GetMotherDragon() : std::make_shared<MotherDragon>());
    });
}

}  // namespace

void RegisterCollectables() {
    RegisterDoll();
    RegisterBladder();
    RegisterCakes();
    RegisterDragon();
}

// Adds to the end of the list and leaves earlier entries as they are. Cake and pocket need one
// entry between them, as they share a type. The dragon is the one kind here on the Fill layer, and
// the one marked as covering four cells.
void DeclareCollectables(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Doll, .word = "Doll", .layer = Inside, .card = Introduced, .goal = GoalBySubType("DollsSprites", -1)},
        {.type = EItemType::Bladder, .word = "Bladder", .layer = Inside, .card = Introduced, .goal = GoalBySubType("BladderMainSprites")},
        {.type = EItemType::CakePocket, .word = "CakePocket", .layer = Inside, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 15)},
        {.type = EItemType::Dragon, .word = "Dragon", .layer = Fill, .card = Introduced, .goal = GoalBySubType("DragonSprites"), .coversFourCells = true},
    });
    // clang-format on
}

}  // namespace yumbo
