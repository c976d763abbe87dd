// The sauce bottle on screen: it rises to a cell, tips over, squirts, and sinks again.
#pragma once

#include "board/api/ItemEnums.h"
#include "presentation/powerups/VisitingTool.h"

namespace yumbo {

class Animator;
class ParticleSystem;
class SpriteRenderer;

class Suace final : public VisitingTool {
public:
    static constexpr const char* kPoolName = "Suace";
    static constexpr const char* kPourTrigger = "Play";

    // Wired by the template. The sprite and the particles take the sauce's colour.
    Animator* _animationDeform = nullptr;
    SpriteRenderer* _sprite = nullptr;
    ParticleSystem* _particleFall = nullptr;

    // `endAction` runs when the sauce lands, and may run again.
    void SetValues(Vec2 startPosition, Vec2 endPosition, EColor color, Callback<> endAction);

    // The pouring clip calls these in turn.
    void PlayAnimationFall();
    void ChangeColor() { _endAction(); }
    void EndAnimationBody() { MoveOut(); }

private:
    void ChangeCoplorParticle(EColor color);
    void StartPouring();
    void PlaySauceSound();

    Callback<> _endAction;
};

}  // namespace yumbo
