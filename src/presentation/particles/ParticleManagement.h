// Plays the board's shared particle effects from pools and from four templates, each built once. The level manager
// owns it.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "presentation/api/IParticleManagement.h"
#include "presentation/effects/TemplateSet.h"
#include "presentation/flyers/MoveToTarget.h"

namespace yumbo {

class IceCreatorManager;

class ParticleManagement : public Object, public IParticleManagement {
public:
    static constexpr const char* STAR_SCORE_PARTICLE_NAME = "StarScoreParticle";
    static constexpr const char* THUNDERBOLT_LINE_PARTICLE_NAME = "ThunderboltLine";
    static constexpr const char* ROCKET_EFFECT_PARTICLE_NAME = "3RocketParticle";
    static constexpr const char* FIRE_WORK_PARTICLE_NAME = "FireWork";
    static constexpr const char* CREATE_ICE_PARTICLE = "IceCreatorManager";
    static constexpr const char* BOMB_BOMB_PARTICLE = "BombBombParticle";
    static constexpr const char* STAR_TOURNAMENT_HINT_PARTICLE = "StarTournHint";

    // Seconds into the celebration at which the fireworks go up, and how long each takes to burst.
    static constexpr float kFireworkLaunches[] = {1, 1.4f, 1.79f};
    static constexpr float kFireworkClimb = 0.65f;

    ParticleManagement();

    void LoadParticleResources();
    // The same, for a tool that has no start-up to overlap with: complete once the templates are there.
    Task<> LoadResourcseForEditor();
    Task<> Initialization();
    // Ends whatever is showing.
    void RefreshProgress();

    Node* StarTorurnamentHint() override { return _starTournamentHint.Get(); }
    void SetIceEffect(int index, Vec2 position, int yIndex, Sprite beadSprite) override;
    void SetSnowEffect(Vec2 position, int direction) override;
    void OnHappy(int count) override;
    void SetThunderboltLine(Vec2 startPosition, Vec2 endPosition, Callback<> calback) override;
    void DestroyThunderboltLine() override;
    void CreateRocketEffect(ETypeRoket typeRoket, Vec2 position, int count) override;
    void SetBombBombParticle(Vec2 position) override;
    void CameraShakeForCube() override;
    void CameraShakeForPizza();
    void OnPlayParticleStar(Vec2 position);
    // Slows or quickens the whole game, to study an effect.
    static void speed(float timeScale);

private:
    struct Thunderbolt {
        MoveToTarget flight;
        float wait;  // Seconds until it sets out.
    };

    void FixedTick();
    void CameraShake();
    void PlayFireWorkSound();

    TemplateSet _templates;
    Ref<Node> _fireWork;
    Ref<IceCreatorManager> _iceCreator;
    Ref<Node> _bombBomb;
    Ref<Node> _starTournamentHint;
    std::vector<Thunderbolt> _thunderboltList;
};

}  // namespace yumbo
