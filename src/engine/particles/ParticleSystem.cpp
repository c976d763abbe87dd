/*
 * Runs an effect as a flat list of particles. Restart arms the emitter; Update then ages and moves
 * the living particles, lets the emitter add new ones and last checks whether the effect is over.
 * Particles come in through Emit, which caps their number, and MakeParticle, which fixes their
 * random values at birth. Positions are in node or world space according to `worldSpace`, and
 * making, moving and drawing must agree on it.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace yumbo {
namespace {

constexpr int kMostParticles = 2000;

struct ParticleChance : std::minstd_rand {};

float Pick(ParticleRange range) {
    const double share = static_cast<double>(Local<ParticleChance>()()) / ParticleChance::max();
    return Mix(range.min, range.max, static_cast<float>(share));
}

template <class T>
T PickOne(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[Local<ParticleChance>()() % choices.size()];
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {
    SetSortingOrder(_settings.sortingOrder);
    SetBlend(_settings.blend);
}

std::vector<ParticleSystem*> ParticleSystem::Family() const { return GetNode().GetAllInChildren<ParticleSystem>(); }

void ParticleSystem::SetStartColorWithChildren(Color color) {
    for (ParticleSystem* system : Family()) system->SetStartColor(color);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    _awaitsFinish = true;
    // Particles over the cap are dropped, not postponed: RunEmitter has already taken them off
    // what is owed.
    for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) _particles.push_back(MakeParticle());
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = _awaitsFinish = false;
}

// The burst waits for the next update, so that whoever switched the effect on can still place and colour it.
void ParticleSystem::Restart() {
    _emitting = _burstDue = _awaitsFinish = true;
    _time = -_settings.delay;
    _owed = 0;
    // A pooled node may have been moved since it last ran; with the old position kept, a trail
    // would stretch from there to the new place.
    _lastPosition.reset();
}

void ParticleSystem::Update() {
    MoveParticles(Time::Delta());
    if (_emitting) RunEmitter(Time::Delta());
    FinishIfDone();
}

void ParticleSystem::RunEmitter(float seconds) {
    // Only time after the delay earns particles: when a frame takes _time from -0.25 to 0.25,
    // `from` is 0 and a quarter of a second counts.
    const float from = std::max(_time, 0.f);
    _time += seconds;
    if (_time < 0) return;
    if (std::exchange(_burstDue, false)) Emit(_settings.burst);

    _owed += _settings.rate * ((_settings.loop ? _time : std::min(_time, _settings.duration)) - from);
    // Whole particles are emitted and the fraction is carried over: at a rate of 10 and frames of
    // 0.25 seconds, 2.5 are owed and 2 come, then 3 are owed and 3 come.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    const std::size_t firstNew = _particles.size();
    Emit(due);

    // A fast emitter leaves its trail all along the way it came, not in one clump for each frame.
    const Vec2 position = GetNode().Position();
    if (_settings.worldSpace && _lastPosition) {
        for (std::size_t i = firstNew; i < _particles.size(); ++i) {
            // With 4 due, the new ones lie 0, 1/4, 1/2 and 3/4 of the way back to the last
            // position. The burst came before `firstNew` and is not spread.
            _particles[i].position += (*_lastPosition - position) * (static_cast<float>(i - firstNew) / due);
        }
    }
    _lastPosition = position;

    if (!_settings.loop) {
        _emitting = _settings.rate > 0 && _time < _settings.duration;
    } else if (_time >= _settings.duration) {
        _time = 0;
        _burstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
    const ParticleSettings& settings = _settings;
    const bool hasRow = _sheetRow >= 0 && _sheetRow < std::ssize(settings.sprites);
    const Vec2 heading = Rotated({1, 0}, Pick(settings.direction));
    Particle particle{
        .sprite = hasRow ? settings.sprites[_sheetRow] : PickOne(settings.sprites),
        .color = PickOne(settings.colors) * _startColor,
        .position = settings.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} + heading * Pick(settings.radius),
        .velocity = heading * Pick(settings.speed),
        .age = 0,
        .lifetime = Pick(settings.lifetime),
        .size = Pick(settings.size),
        .rotation = Pick(settings.rotation),
        .spin = Pick(settings.spin),
        .flutterPhase = Pick({0, 1}),
    };
    if (settings.worldSpace) {
        const Affine& toWorld = GetNode().WorldTransform();
        particle.position = toWorld.Apply(particle.position);
        particle.velocity = toWorld.ApplyToVector(particle.velocity);
        particle.size *= Length(toWorld.y);
        // When the particle faces its direction, DrawLocal adds the angle of the velocity, which
        // the transform has already turned; adding the node's rotation too would count it twice.
        if (!settings.faceDirection) particle.rotation += GetNode().Rotation();
    }
    return particle;
}

void ParticleSystem::MoveParticles(float seconds) {
    if (_particles.empty()) return;
    const float gravity = _settings.gravity * (_settings.worldSpace ? Length(GetNode().WorldTransform().y) : 1);
    // An exponential makes the loss independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float speedKept = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * seconds;
        particle.velocity *= speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::FinishIfDone() {
    if (!_awaitsFinish || _settings.whenDone == WhenDone::Stay || IsPlaying()) return;
    const auto isBusy = [](const ParticleSystem* system) {
        // A system that is switched off gets no Update and could never finish by itself, so it
        // must not hold the others up.
        return system->IsActiveAndEnabled() && system->IsPlaying();
    };
    if (std::ranges::any_of(Family(), isBusy)) return;
    _awaitsFinish = false;
    if (_settings.whenDone == WhenDone::Destroy) {
        Destroy(GetNode());
    } else {
        GetNode().SetActive(false);
    }
}

void ParticleSystem::DrawLocal(DrawList& list, const Affine& worldToScreen) {
    // A copy taken before the loop, since SetTransform replaces the list's transform for each
    // particle.
    const Affine toScreen = _settings.worldSpace ? worldToScreen : list.Transform();
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        Color color = particle.color * GetColor();
        if (life < _settings.fadeIn) color.a *= life / _settings.fadeIn;
        if (1 - life < _settings.fadeOut) color.a *= (1 - life) / _settings.fadeOut;

        // Growing is quick at first and shrinking is quick at the last.
        const float eased = _settings.endScale > 1 ? life * (2 - life) : life * life;
        // The width is set and the height keeps the sprite's proportions. With endScale 2, half a
        // life gives an eased 0.75 and so 1.75 times the birth width; with endScale 0 it gives
        // 0.25 and so 0.75 times.
        Vec2 size =
            particle.sprite.Size() * (particle.size * Mix(1, _settings.endScale, eased) / particle.sprite.Size().x);
        if (_settings.flutter != 0)
            size.y *= std::cos(2 * kPi * (particle.flutterPhase + _settings.flutter * particle.age));

        const float rotation = particle.rotation + (_settings.faceDirection ? AngleOf(particle.velocity) : 0);
        list.SetTransform(toScreen * Affine::From(particle.position, rotation, size));
        list.AddSprite(particle.sprite, Rect::Around({0, 0}, {1, 1}), color);
    }
}

}  // namespace yumbo
