// Emits, moves and draws the particles of one effect, in the world or among widgets. Switching the
// node off clears it and switching it on starts it afresh, which suits pooled effects. It never
// draws from the game's random generator, so effects cannot change the course of a level.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/particles/ParticleSettings.h"

namespace yumbo {

class ParticleSystem : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings);

    // Changes apply to particles emitted afterwards.
    ParticleSettings& Settings() { return _settings; }
    void SetSprite(const Sprite& sprite) override { _settings.sprites = {sprite}; }
    // Of `sprites`, uses only the one at this index: one row of a sheet.
    void SetSheetRow(int row) { _sheetRow = row; }

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    void SetStartColorWithChildren(Color color);

    // These three include the systems of the node's children.
    void Play();
    // Ends emission; particles in flight live on.
    void Stop();
    void Clear();

    void Emit(int count);

    // Emitting, or some particle is still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutterPhase;
    };

    void DrawLocal(DrawList& list, const Affine& worldToScreen) override;
    void Restart();
    void RunEmitter(float seconds);
    void MoveParticles(float seconds);
    void FinishIfDone();
    Particle MakeParticle() const;
    std::vector<ParticleSystem*> Family() const;

    ParticleSettings _settings;
    Color _startColor{1, 1, 1, 1};
    int _sheetRow = -1;
    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    bool _awaitsFinish = false;
    std::optional<Vec2> _lastPosition;
    float _time = 0;
    float _owed = 0;  // the fraction of a particle that the rate has earned
};

}  // namespace yumbo
