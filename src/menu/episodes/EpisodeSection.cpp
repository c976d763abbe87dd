/*
 * Fills a card's texts and pictures and switches between its two faces. LayOut must have set the
 * references before.
 */
#include "menu/episodes/EpisodeSection.h"

#include "menu/api/IEpisodeHandler.h"
#include "player/api/LocalizedWithNumber.h"

namespace yumbo {

void EpisodeSection::SetEpisodeData(int episodeId, const IEpisodeHandler& episodeHandler) {
    const auto [first, last] = episodeHandler.GetEpisodeLevelBound(episodeId);
    // Both faces get the same texts, so unlocking is no more than a switch. Levels 21 to 40 are
    // shown as "21-40".
    for (const Face* face : {&_unlockSection, &_lockSection}) {
        face->number->SetText(LocalizedWithNumber("Episode", episodeId));
        face->title->Set(episodeHandler.GetEpisodeTitle(episodeId));
        face->levelBound->SetText(LocalizedWithNumber("Level", fmt::format("{}-{}", first, last)));
    }
    _unlockSection.background->SetSprite(episodeHandler.GetEpisodeBackground(episodeId));
    _lockSection.background->SetSprite(episodeHandler.GetEpisodeLockBackground(episodeId));
}

// Fills the unlocked face alone and turns it on. The locked face gets no texts or picture here, so
// this card must not be locked afterwards.
void EpisodeSection::SetChampion(const Sprite& championBackground) {
    _unlockSection.number->Set("ChampionsSeason");
    _unlockSection.title->Set("PremierLeague");
    _unlockSection.levelBound->SetText("♠♠♠");
    _unlockSection.background->SetSprite(championBackground);
    _unlockSection.frame->SetSprite("episodes/frame_yellow");
    SetEpisodeUnLockState();
}

void EpisodeSection::SetLocked(bool isLocked) {
    _lockSection.root->SetActive(isLocked);
    _unlockSection.root->SetActive(!isLocked);
}

}  // namespace yumbo
