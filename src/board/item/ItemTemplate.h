// Builds the nodes of items. Every item has the same skeleton:
//
//     root      the Item, its SortingGroup and its Animation. This is what falls and flies.
//       Body    the main SpriteRenderer. Clips move this; further sprites hang under it.
//
// and the clips that the board plays on any item: landing, refusing a tap, and passing through a portal.
//
//     RegisterItemPool<Gum>("Gum", 10, "items/gum", [](Gum& gum) {
//         gum._face = &AddSprite(gum, "Face", "items/gum_face");
//         gum.GetAnimation().AddClip(Clip("Chew").Squash(ITEM_BODY));
//     });
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/item/Item.h"
#include "engine/scene/Node.h"

namespace yumbo {

inline constexpr const char* ITEM_BODY = "Body";

// Gives the item's node the skeleton and wires it. The sprite may be empty.
void BuildItem(Item& item, std::string_view sprite);

// Adds a sprite under the body. `order` sorts it among the item's own sprites, of which the body is 0.
SpriteRenderer& AddSprite(Item& item, std::string name, std::string_view sprite, Vec2 position = {}, int order = 1);

// Adds the clips that a Bead and the kinds derived from it play.
void AddBeadClips(Item& item);

// `count` items are made at start-up; the pool grows when it needs to.
void RegisterItemPool(std::string_view pool, int count, Template build);

template <class T>
void RegisterItemPool(std::string_view pool, int count, std::string sprite, std::function<void(T&)> extend = {}) {
    RegisterItemPool(pool, count, [sprite = std::move(sprite), extend = std::move(extend)](Node& node) {
        T& item = node.Add<T>();
        BuildItem(item, sprite);
        if (extend) extend(item);
    });
}

}  // namespace yumbo
