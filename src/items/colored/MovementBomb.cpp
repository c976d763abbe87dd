/*
 * Counts down all bombs on the board with one call. SetCount enters a bomb in a shared table,
 * UpdateBeadBombsTimer changes each count in it, and OnDisable takes the bomb out again. SetToy
 * gives a bomb the digits and sprite of its colour. DestroyItem adds a tinted effect and leaves
 * the rest to Bead.
 */
#include "items/colored/MovementBomb.h"

#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

// Those on the board.
using BombTable = std::vector<MovementBomb*>;

// By colour, from blue. The last two are grey and cyan on purpose.
constexpr std::array<Color, COLOR_COUNT> kTextColor{Color::Hex(0x0000ff), Color::Hex(0x00ff00), Color::Hex(0xffeb04),
                                                    Color::Hex(0xff0000), Color::Hex(0x808080), Color::Hex(0x00ffff)};
constexpr float kBrightGreen = 0.75f;
constexpr float kDigitOutline = 0.09f;
constexpr int kAlarmCount = 3;

}  // namespace

bool MovementBomb::UpdateBeadBombsTimer(int timeCount) {
    bool hasRunOut = false;
    // `|=` does not stop at the first bomb to reach 0, so the others are still updated. With -1,
    // counts of 4 and 1 become 3 and 0, and the answer is true. UpdateTimer must not add or remove
    // bombs, as the table is being walked.
    for (MovementBomb* bomb : Local<BombTable>()) hasRunOut |= bomb->UpdateTimer(timeCount) == 0;
    return hasRunOut;
}

void MovementBomb::ResetMovementBomb() { Local<BombTable>().clear(); }

void MovementBomb::SetCount(int countMovment) {
    // Counting up from 0 lets UpdateTimer show the digits and choose the clip. Call this once for
    // each placement: the table does not check for duplicates, and a bomb entered twice would
    // count double.
    _timerCount = 0;
    UpdateTimer(countMovment);
    Local<BombTable>().push_back(this);
}

int MovementBomb::UpdateTimer(int timeValue) {
    _timerCount += timeValue;
    _textCount->SetText(std::to_string(_timerCount));
    // From 3 downwards the alarm clip takes over from the tick.
    _animation->Play(_timerCount <= kAlarmCount ? kAlarmAnimation : kTickAnimation);
    return _timerCount;
}

void MovementBomb::SetToy(EColor toyColor, EStateBead) {
    _animation->Stop(SHAKE_ANIMATION_NAME);
    ResetPose();
    // Colours start at 1 and the array at 0. A colour outside the table makes at() throw.
    const Color color = kTextColor.at(static_cast<size_t>(toyColor) - 1);
    // Bright digits need an outline on the pale dial; it would only clog dark ones.
    TextStyle style = _textCount->Style();
    // Yellow has a green part of about 0.92 and gets an outline, as do green and cyan; grey with
    // about 0.5 does not.
    style.outline = color.g > kBrightGreen ? kDigitOutline : 0;
    _textCount->SetStyle(style);
    _textCount->SetColor(color);
    _spriteRenderer->SetSprite(Sprites().GetMovementBombSprite(toyColor));
    _toyColor = toyColor;
}

void MovementBomb::DestroyItem(bool isEmit, bool) {
    if (isEmit)
        SpawnEffect(PARTICLE_OBJEC_POOL_NAME)
            .Require<ParticleSystem>()
            .SetStartColor(Sprites().GetParticleColor(SubType()));
    // Passes false whatever the caller asked for, which keeps the bomb out of the goals.
    Bead::DestroyItem(isEmit, false);
}

void MovementBomb::OnDisable() {
    // A bomb left in the table would go on counting after it has left the board.
    std::erase(Local<BombTable>(), this);
    Bead::OnDisable();
}

}  // namespace yumbo
