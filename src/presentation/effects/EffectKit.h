// What the effect templates are made of. Lengths are in world units, of which a cell is 0.6.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace yumbo {

inline constexpr const char* PARTICLE_BUNDLE_NAME = "particles";

namespace effect {

// Sorting orders. Items on the board stay below the first.
inline constexpr int kSmokeOrder = 300;
inline constexpr int kDebrisOrder = 310;
inline constexpr int kLightOrder = 320;
inline constexpr int kActorOrder = 330;
inline constexpr int kFlashOrder = 340;

inline constexpr int kOverDisplayOrder = 3000;  // Flights to and from the panels around the board.
inline constexpr int kScoreOrder = 3010;

inline constexpr Color kGold = Color::Hex(0xffd84a);
inline constexpr Color kEmber = Color::Hex(0xff8a1f);
inline constexpr Color kCream = Color::Hex(0xfff6d8);
inline constexpr Color kElectric = Color::Hex(0x6fd2ff);
// The six cube colours, lightened.
std::vector<Color> Rainbow();

struct PictureSettings {
    std::string_view sprite;
    int order = kActorOrder;
    Vec2 position{};
    float width = 0;  // 0 keeps the drawing's own size.
    Color color{};
};

// Each adds a child of that name and returns it.
Node& AddPicture(Node& parent, std::string name, const PictureSettings& picture);
Node& AddParticles(Node& parent, std::string name, ParticleSettings particles, Vec2 position = {});

// The two ways for an effect to run whenever it is switched on and to switch itself off again: at the end of its clip,
// or when these particles and those of its children are gone.
void PlayOnce(Node& root, Clip clip);
void EmitOnce(Node& root, ParticleSettings particles);

// Bursts that many effects share. Each comes `delay` seconds after its node is switched on.
ParticleSettings Flash(float width, Color color, float delay = 0);
ParticleSettings Shockwave(float width, Color color, float delay = 0);
ParticleSettings Sparks(int count, float reach, std::vector<Color> colors, float delay = 0);
ParticleSettings Smoke(int count, float reach, float delay = 0);
ParticleSettings Stars(int count, float reach, float delay = 0);

}  // namespace effect

// Starts an effect afresh at a position, even if it is still showing.
void Replay(Node& root, Vec2 position);

}  // namespace yumbo
