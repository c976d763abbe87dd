/*
 * Keeps the score text, the bar and its three stars in step with the score events. The fill and
 * the star positions share one scale, so the fill reaches a star's anchor at that star's
 * threshold. Loading a level clears the fill, the text and the lit stars, but leaves the star
 * positions to their own event.
 */
#include "gameflow/hud/header/ScorePanel.h"

#include "board/api/IScoreManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"

namespace yumbo {

void ScorePanel::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnScoreChange, Bind(this, &ScorePanel::FillStarScore));
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, &ScorePanel::ResetScorePanel));
    Events().ListenToEvent(ETypeEvent::OnStartPositionSet, Bind(this, &ScorePanel::SetPositionStar));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { GetNode().SetActive(false); }));
    Events().ListenToEvent(ETypeEvent::OnStarScoreBlast, Bind(this, &ScorePanel::BlastStarScore));
    GetNode().SetActive(false);
}

void ScorePanel::FillStarScore(float fraction) {
    // A fraction of 0.5 fills 0.475 of the bar and 0.99 about 0.94; only exactly 1 fills it all.
    _scoreProgressBar->SetFillAmount(fraction == 1 ? 1 : fraction * MAPPING_VALUE);
    // The event brings just the fraction; the number itself is asked of the score manager.
    _scoreText->Set(look::Grouped(Service<IScoreManager>().ScoreValue()));
}

void ScorePanel::SetPositionStar(float first, float second, float third) {
    const std::array thresholds{first, second, third};
    // A threshold of 0.6 puts its star at 0.57 of the track.
    for (size_t i = 0; i < thresholds.size(); ++i)
        ui::RectOf(*_starElement[i]._ropeStar).SetAnchor({Clamp01(thresholds[i] * MAPPING_VALUE), 0.5f});
}

void ScorePanel::BlastStarScore(int index) {
    constexpr std::array kSounds{EClipName::StarsInGame1, EClipName::StarsInGame2, EClipName::StarsInGame3};
    // at() throws on an index outside the three stars, which also guards the unchecked kSounds
    // lookup below.
    const StartElement& star = _starElement.at(index);
    star._startObject->SetActive(true);
    star._particle->Play();
    PlaySound(kSounds[index]);
}

void ScorePanel::ResetScorePanel() {
    GetNode().SetActive(true);
    _scoreProgressBar->SetFillAmount(0);
    _scoreText->Set(look::Grouped(0));
    for (const StartElement& star : _starElement) star._startObject->SetActive(false);
}

}  // namespace yumbo
