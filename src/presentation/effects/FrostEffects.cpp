/*
 * Builds the ice-creating effect: a frost slot for each direction angle and one burst of snow, all
 * children of a root that carries IceCreatorManager. They start switched off and can be activated
 * separately, and each switches itself off again when it has played.
 */
#include "engine/scene/Assets.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/particles/IceCreatorManager.h"
#include "presentation/particles/ParticleManagement.h"

namespace yumbo {
namespace {

using namespace effect;

// Blowing upwards from the bottom edge of a cell.
Node& AddFlurry(Node& parent, int flakes, float speed) {
    return AddParticles(parent, "Flurry",
                        {.sprites = {Sprite("effects/snowflake"), Sprite("fx/dot")},
                         .burst = flakes,
                         .area = {0.55f, 0.1f},
                         .lifetime = {0.45f, 0.75f},
                         .direction = {60, 120},
                         .speed = {speed / 3, speed},
                         .drag = 3,
                         .size = {0.08f, 0.22f},
                         .endScale = 0.3f,
                         .spin = {-180, 180},
                         .sortingOrder = kLightOrder},
                        {0, -0.3f});
}

IceCreatorManager::Slot AddFrost(Node& root, float degrees) {
    Node& slot = root.AddChild("Frost");
    // The frost is drawn as creeping up from the bottom edge, and turning the whole slot makes it
    // come from another side.
    slot.SetLocalRotation(degrees);
    Node& edge = slot.AddChild("Edge");
    // The edge node is the pivot for the stretch. It sits at -0.3 and the sheet at +0.3 within it,
    // so the full sheet is centred on the slot while its growth from height 0 starts at the cell's
    // border.
    edge.SetLocalPosition({0, -0.3f});
    Node& sheet = AddPicture(edge, "Sheet", {.sprite = "effects/frost", .position = {0, 0.3f}});
    // Hangs from the slot and not from the edge, so the stretch leaves the flakes undistorted.
    Node& flurry = AddFlurry(slot, 12, 2.6f);

    PlayOnce(slot, Clip("Creep")
                       .Stretch(edge, {{0, {0.8f, 0}}, {0.42f, {1.04f, 1.04f}, Ease::OutCubic}})
                       .Fade(edge, {{0.5f, 1}, {0.75f, 0}}));
    slot.SetActive(false);
    return {&slot, &sheet.Require<Renderer>(), &flurry.Require<Renderer>()};
}

void BuildIceCreator(Node& root) {
    IceCreatorManager& creator = root.Add<IceCreatorManager>();
    // Slots are stored in the order of kDirectionAngles, so an index into one fits the other.
    for (float degrees : IceCreatorManager::kDirectionAngles) creator._slots.push_back(AddFrost(root, degrees));

    creator._snow = &root.AddChild("Snow");
    EmitOnce(*creator._snow, Smoke(7, 0.5f));
    AddFlurry(*creator._snow, 22, 4.5f);
    creator._snow->SetActive(false);
}

}  // namespace

void RegisterFrostEffects() {
    Assets::AddTemplate(PARTICLE_BUNDLE_NAME, ParticleManagement::CREATE_ICE_PARTICLE, BuildIceCreator);
}

}  // namespace yumbo
