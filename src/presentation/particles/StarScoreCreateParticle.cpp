/*
 * Switches on a row of lights one at a time, each call booking the next.
 */
#include "presentation/particles/StarScoreCreateParticle.h"

#include "framework/tasks/ITaskManager.h"

namespace yumbo {
namespace {

// Seconds from each light to the next call.
constexpr float kLightPauses[] = {0.8f, 1.4f, 0.8f};

}  // namespace

void StarScoreCreateParticle::RestartScript() {
    _count = 0;
    for (Node* star : _stars) star->SetActive(false);
    for (Node* light : AnimLightOnStar) light->SetActive(false);
}

// With three lights, one outside call leads to four: counts 0, 1 and 2 book the next after 0.8,
// 1.4 and 0.8 seconds, and the fourth books none, which ends the chain.
void StarScoreCreateParticle::ShowLightOnStar() {
    if (_count == std::size(kLightPauses))
        _count = 0;
    else
        Tasks().StartDelayTask(Bind(this, &StarScoreCreateParticle::ShowLightOnStar), kLightPauses[_count]);

    if (_count < AnimLightOnStar.size()) AnimLightOnStar[_count++]->SetActive(true);
}

}  // namespace yumbo
