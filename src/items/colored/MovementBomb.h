// A cube with a countdown. Every move lowers it, and the move that brings it to exactly 0 loses the level. It is
// cleared like any cube of its colour, but counts for no goal.
#pragma once

#include "board/api/EItemType.h"
#include "board/cubes/Bead.h"

namespace yumbo {

class TextRenderer;

class MovementBomb : public Bead {
public:
    static constexpr std::string_view PARTICLE_OBJEC_POOL_NAME = "MovementBombParticle";
    static constexpr const char* kTickAnimation = "BombTick";
    static constexpr const char* kAlarmAnimation = "BombAlarm";

    // Wired by the template.
    TextRenderer* _textCount = nullptr;

    // Adds to every bomb's count. True when one is then at 0.
    static bool UpdateBeadBombsTimer(int timeCount);
    static void ResetMovementBomb();

    void SetCount(int countMovment);
    int TimerCount() const { return _timerCount; }

    EItemType Type() const override { return EItemType::BombBead; }
    void SetToy(EColor toyColor, EStateBead stateBead) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    int UpdateTimer(int timeValue);
    void OnDisable() override;

    int _timerCount = 0;
};

}  // namespace yumbo
