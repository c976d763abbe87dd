/*
 * Plays effects from two sources: nodes built once from templates and then replayed, and nodes
 * borrowed from pools for bolts, rockets and score stars. LoadParticleResources has to come before
 * Initialization, which waits for the loads and builds the single nodes. Bolts live in
 * _thunderboltList: SetThunderboltLine adds them, FixedTick steps them and DestroyThunderboltLine
 * clears them.
 */
#include "presentation/particles/ParticleManagement.h"

#include <utility>

#include "board/item/Item.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/IAnimationManagement.h"
#include "presentation/effects/CameraShake.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/flyers/ObjectiveCopy.h"
#include "presentation/particles/IceCreatorManager.h"

namespace yumbo {
namespace {

constexpr Vec2 kFireworkPosition{0, -6.5f};
constexpr float kCelebrationSoundDelay = 1;
constexpr float kEndLevelAnimationDelay = 2;

constexpr float kShortestBoltWait = 0.09f;
constexpr float kLongestBoltWait = 0.8f;
constexpr float kRocketSpacing = 0.666f;
constexpr float kFreezingSeconds = 0.5f;
constexpr float kBombBombShakeDelay = 2;

void PlayEither(EClipName one, EClipName other) { PlaySound(Random::Range(0, 2) == 0 ? one : other); }
void FireWorkWhistle() { PlayEither(EClipName::FireWorkWhistle1, EClipName::FireWorkWhistle2); }
void FireWorkExplosion() { PlayEither(EClipName::FireWorkExplosion1, EClipName::FireWorkExplosion2); }

// Each pooled effect is one pair of rockets, flying apart.
void FireRockets(Vec2 position, float degrees, int count) {
    for (int i = 0; i < count; ++i) {
        // Lanes are centred on the position: three pairs get -1, 0 and 1, two get -0.5 and 0.5.
        // The offset is turned together with the pair, so the lanes lie side by side across the
        // line of flight.
        const float lane = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        Node* pair = Pools().GetObject(ParticleManagement::ROCKET_EFFECT_PARTICLE_NAME);
        pair->SetPosition(position + Rotated({0, lane * kRocketSpacing}, degrees));
        pair->SetRotation(degrees);
    }
}

}  // namespace

// Registered on construction, so the service can be found before Initialization has run.
ParticleManagement::ParticleManagement() { CServiceLocator::Register<IParticleManagement>(this); }

void ParticleManagement::LoadParticleResources() {
    for (const char* name :
         {CREATE_ICE_PARTICLE, FIRE_WORK_PARTICLE_NAME, BOMB_BOMB_PARTICLE, STAR_TOURNAMENT_HINT_PARTICLE})
        _templates.StartLoading(PARTICLE_BUNDLE_NAME, name);
}

// Loads without building nodes or listening to events. A later Initialization finds the templates
// already in the set.
Task<> ParticleManagement::LoadResourcseForEditor() {
    LoadParticleResources();
    return _templates.WaitForAll();
}

Task<> ParticleManagement::Initialization() {
    // Done before the wait, so that shakes and bolts work while the templates are still loading.
    Events().ListenToEvent(ETypeEvent::ShakeTheCamera, Bind(this, &ParticleManagement::CameraShake));
    Tasks().UpdateRegister(Bind(this, &ParticleManagement::FixedTick));
    co_await _templates.WaitForAll();

    _fireWork = _templates.Instantiate(FIRE_WORK_PARTICLE_NAME, kFireworkPosition);
    _bombBomb = _templates.Instantiate(BOMB_BOMB_PARTICLE);
    _starTournamentHint = _templates.Instantiate(STAR_TOURNAMENT_HINT_PARTICLE);
    Node& ice = _templates.Instantiate(CREATE_ICE_PARTICLE);
    // Instantiate hands its node over switched off. This one has to be on, since its effects are
    // replayed one at a time through nodes of their own.
    ice.SetActive(true);
    // Stays empty when the template did not load, hence the tests in SetIceEffect and
    // SetSnowEffect.
    _iceCreator = ice.Get<IceCreatorManager>();

    // Listened to only once the nodes exist, because RefreshProgress uses _fireWork and _bombBomb
    // without a test.
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &ParticleManagement::RefreshProgress));
    for (ETypeEvent skip : {ETypeEvent::OnSkipGamePlay, ETypeEvent::OnSkipEndGameAnimation})
        Events().ListenToEvent(skip, Bind(this, &ParticleManagement::DestroyThunderboltLine));
}

void ParticleManagement::RefreshProgress() {
    _fireWork->SetActive(false);
    _bombBomb->SetActive(false);
    Pools().DeactivatePool(ROCKET_EFFECT_PARTICLE_NAME);
    DestroyThunderboltLine();
    Tasks().UpdateRegister(Bind(this, &ParticleManagement::FixedTick));
}

void ParticleManagement::SetThunderboltLine(Vec2 startPosition, Vec2 endPosition, Callback<> calback) {
    Node* bolt = Pools().GetObject(THUNDERBOLT_LINE_PARTICLE_NAME);
    bolt->SetPosition(startPosition);
    const float speed = Random::Range(12.f, 17.f);
    // Flights that have arrived stay on the list until DestroyThunderboltLine, so only the first
    // bolt after a clearing gets the shortest wait. Those that follow are spread between 0.09 and
    // 0.8 s.
    const float wait =
        _thunderboltList.empty() ? kShortestBoltWait : Random::Range(kShortestBoltWait, kLongestBoltWait);
    _thunderboltList.push_back({MoveToTarget(*bolt, endPosition, std::move(calback), speed), wait});
}

void ParticleManagement::FixedTick() {
    // An arrival may send more bolts, or clear them all.
    for (size_t i = 0; i < _thunderboltList.size(); ++i) {
        // This reference must not be used once the callback has run, as a change to the list can
        // leave it dangling. Step returns the callback as a copy, which outlives the bolt even if
        // the list is cleared meanwhile.
        Thunderbolt& bolt = _thunderboltList[i];
        if (bolt.wait > 0)
            bolt.wait -= Time::Delta();
        else
            bolt.flight.Step(Time::Delta())();
    }
}

void ParticleManagement::DestroyThunderboltLine() {
    // The list is emptied before the first node is switched off. The callbacks of bolts still on
    // their way are dropped, not run.
    for (const Thunderbolt& bolt : std::exchange(_thunderboltList, {})) bolt.flight.GetNode().SetActive(false);
}

void ParticleManagement::CreateRocketEffect(ETypeRoket typeRoket, Vec2 position, int count) {
    // Plus passes both tests, so it fires `count` pairs along each axis.
    if (typeRoket == ETypeRoket::Horizontal || typeRoket == ETypeRoket::Plus) FireRockets(position, 0, count);
    if (typeRoket == ETypeRoket::Vertical || typeRoket == ETypeRoket::Plus) FireRockets(position, 90, count);
}

// The frozen cube is gone already; a copy stands in for it until the frost has covered it.
void ParticleManagement::SetIceEffect(int index, Vec2 position, int yIndex, Sprite beadSprite) {
    // The orders stack up from the row's base: the copy at 2, the ice at 4 and its particles at 5,
    // so the frost is drawn over the copy.
    const int rowOrder = yIndex * Item::ORDERS_PER_ROW;
    ObjectiveCopy& copy = ObjectiveCopy::Take(beadSprite, position);
    copy.SetSortingOrder(rowOrder + 2);
    copy.DisableAfter(kFreezingSeconds);
    if (_iceCreator) _iceCreator->SetIceCreatorParticle(index, rowOrder + 4, position);
}

void ParticleManagement::SetSnowEffect(Vec2 position, int direction) {
    if (_iceCreator) _iceCreator->SetSnowManCreationEffet(position, direction);
}

// The effect switches itself off, so that an earlier blast's timer cannot cut a later one short.
void ParticleManagement::SetBombBombParticle(Vec2 position) {
    // Each blast starts a shake task of its own, so two blasts close together give two shakes.
    Tasks().StartDelayTask(Bind(this, &ParticleManagement::CameraShake), kBombBombShakeDelay);
    Replay(*_bombBomb, position);
}

void ParticleManagement::CameraShake() { ShakeCamera(kShakeThud); }

void ParticleManagement::CameraShakeForCube() { ShakeCamera(kShakeQuake); }

void ParticleManagement::CameraShakeForPizza() { ShakeCamera(kShakeRattle); }

void ParticleManagement::speed(float timeScale) { Time::SetScale(timeScale); }

void ParticleManagement::OnPlayParticleStar(Vec2 position) {
    Pools().GetObject(STAR_SCORE_PARTICLE_NAME)->SetPosition(position);
}

// Everything here is timed from this call: the celebration sound comes after 1 s and
// AnimationRunsDuringFireWork after 2 s, without waiting for the fireworks to end.
void ParticleManagement::OnHappy(int) {
    PlayFireWorkSound();
    Tasks().StartDelayTask(Bind(this, [] { PlaySound(EClipName::Celebration); }), kCelebrationSoundDelay);
    Service<IAnimationManagement>().ActivatePanels();
    Replay(*_fireWork, kFireworkPosition);
    Tasks().StartDelayTask(Bind(this, [] { Events().BroadcastEvent(ETypeEvent::AnimationRunsDuringFireWork); }),
                           kEndLevelAnimationDelay);
}

void ParticleManagement::PlayFireWorkSound() {
    // Each launch gets a whistle and, kFireworkClimb seconds later, an explosion. Every sound is a
    // separate task, so launches may overlap.
    for (float launch : kFireworkLaunches) {
        Tasks().StartDelayTask(Bind(this, [] { FireWorkWhistle(); }), launch);
        Tasks().StartDelayTask(Bind(this, [] { FireWorkExplosion(); }), launch + kFireworkClimb);
    }
}

}  // namespace yumbo
