// The mixer on screen: it rises, opens its lid, takes the cubes in, whirs, and sinks again.
#pragma once

#include <vector>

#include "board/api/ItemEnums.h"
#include "presentation/powerups/VisitingTool.h"

namespace yumbo {

class Animation;
class ParticleSystem;
class SpriteRenderer;

class MixerObject final : public VisitingTool {
public:
    static constexpr const char* kPoolName = "MixerObjects";
    static constexpr const char* OPEN_THE_DOOR = "OpeningDoorAnimation";
    static constexpr const char* CLOSE_THE_DOOR = "ClosingDoorAnimation";
    static constexpr const char* kBodyAnimation = "MixerObjects3";
    static constexpr float kMixingSeconds = 1.5f;

    // Wired by the template. The sprites and the particles take the cubes' colour.
    Animation* _animationBody = nullptr;
    Animation* _animationDoor = nullptr;
    std::vector<SpriteRenderer*> _spriteBody;
    ParticleSystem* _particles = nullptr;

    // `startMoveObject` runs once the lid is open, and must lead to StartAnimationCloseDoor.
    void SetValues(Vec2 startPosition, Vec2 endPosition, Callback<> startMoveObject, Callback<> endAction,
                   EColor color);
    void StartAnimationCloseDoor();

private:
    void StartAnimationOpenDoor();
    void PlayMixerSound();
    void PlayAnimationBody();
    void StartMoveToEndPosition();

    Callback<> _startMoveObject;
    Callback<> _endAction;
};

}  // namespace yumbo
