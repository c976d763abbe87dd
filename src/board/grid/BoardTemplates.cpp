/*
 * Registers builder functions for the board's own templates and makes nodes from them by name.
 * Each builder adds components and children to the node that it is given. RegisterBoardTemplates
 * has to run before the first InstantiateBoardTemplate, which treats an unknown name as an error
 * in the settings. The sorting orders stack the frame, cells, items and portal mouths, from back
 * to front.
 */
#include "board/grid/BoardTemplates.h"

#include <stdexcept>

#include "board/cell/CellView.h"
#include "board/config/GridManagerConfigurationData.h"
#include "board/item/BoardMasks.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"

namespace yumbo {
namespace {

constexpr const char* kBundle = GridManagerConfigurationData::kTemplateBundle;

// Items take the orders from 0 to 200.
constexpr int kFrameOrder = -20;
constexpr int kCellOrder = -10;
constexpr int kPortalOrder = 210;

// Beyond a portal's mouth, where an item is out of sight.
constexpr Vec2 kPortalMaskSize{0.6f, 0.7f};

void BuildCell(Node& node) {
    node.Add<SpriteRenderer>(Sprite("board/cell"), kCellOrder);
    node.Add<Collider>();
    node.Add<CellView>();
}

// The sprite stays empty here; GridBorder chooses it to fit the shape of the grid and sets the
// size.
void BuildBackCell(Node& node) { node.Add<SpriteRenderer>(Sprite(), kFrameOrder); }

// The effect starts inactive and switches itself off when done, so activating its node plays it
// and it can be used again.
void AddPortalEffect(Node& end, ParticleSettings settings) {
    settings.sortingOrder = kPortalOrder + 1;
    settings.whenDone = WhenDone::Deactivate;
    Node& effect = end.AddChild("Effect");
    effect.Add<ParticleSystem>(std::move(settings));
    effect.SetActive(false);
}

// `outwards` is 1 when the cell lies below the mouth, and -1 when above. The first two children play when an item
// passes.
void BuildPortalEnd(Node& node, const char* sprite, Color color, float outwards) {
    // With outwards at 1 this is -90, straight down, and the sparks spread from -115 to -65. With
    // -1 they fly up, from 65 to 115.
    const float towardsCell = -90 * outwards;
    // The effects have to be added before the mouth and the mask to be the first two children.
    AddPortalEffect(node, {.sprites = {Sprite("fx/glow")},
                           .burst = 1,
                           .lifetime = 0.4f,
                           .size = 0.9f,
                           .colors = {color},
                           .fadeIn = 0.2f,
                           .fadeOut = 0.7f});
    AddPortalEffect(node, {.sprites = {Sprite("fx/spark")},
                           .burst = 7,
                           .area = {0.45f, 0},
                           .lifetime = {0.3f, 0.5f},
                           .direction = {towardsCell - 25, towardsCell + 25},
                           .speed = {0.5f, 1.1f},
                           .size = {0.1f, 0.18f},
                           .colors = {color, Color::White()}});
    node.AddChild("Mouth").Add<SpriteRenderer>(Sprite(sprite), kPortalOrder);
    Node& mask = node.AddChild("Mask");
    // Shifted by half its height, 0.35, so that one edge lies at the mouth and the rest reaches
    // away from the cell.
    mask.SetLocalPosition({0, outwards * kPortalMaskSize.y / 2});
    auto& hiding = mask.Add<SpriteMask>(kPortalMaskSize);
    hiding.SetChannel(kPortalMouthMask);
    // Only for items: it must not cut into a tutorial's dimming.
    hiding.SetOrderRange(kFrameOrder, kPortalOrder);
}

}  // namespace

void RegisterBoardTemplates() {
    Assets::AddTemplate(kBundle, "Cell", BuildCell);
    Assets::AddTemplate(kBundle, "BackCell", BuildBackCell);
    Assets::AddTemplate(kBundle, "InputPortal",
                        [](Node& node) { BuildPortalEnd(node, "board/portal_pink", Color::Hex(0xff6fb0), -1); });
    Assets::AddTemplate(kBundle, "OutputPortal",
                        [](Node& node) { BuildPortalEnd(node, "board/portal_teal", Color::Hex(0x22c7b2), 1); });
}

Node& InstantiateBoardTemplate(const std::string& name, Node* parent) {
    Node* node = Assets::Instantiate(kBundle, name, parent);
    // Turns null into an exception, so callers get a reference and need no test.
    if (!node) throw std::runtime_error("The board's settings name a template that is missing: " + name);
    return *node;
}

}  // namespace yumbo
