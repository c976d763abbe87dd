// One card of the episode list. It has a locked and an unlocked face, of which one is on.
#pragma once

#include "engine/ui/Image.h"
#include "look/Text.h"

namespace yumbo {

class IEpisodeHandler;

class EpisodeSection final : public Component {
public:
    struct Face {
        Ref<Node> root;
        Ref<ui::Image> background;
        Ref<ui::Image> frame;
        Ref<look::Text> number;
        Ref<look::Text> title;
        Ref<look::Text> levelBound;
    };

    void SetEpisodeData(int episodeId, const IEpisodeHandler& episodeHandler);
    void SetChampion(const Sprite& championBackground);
    void SetEpisodeUnLockState() { SetLocked(false); }
    void SetEpisodeLockState() { SetLocked(true); }

private:
    friend void LayOut(EpisodeSection& section);

    void SetLocked(bool isLocked);

    Face _unlockSection;
    Face _lockSection;
};

void LayOut(EpisodeSection& section);

}  // namespace yumbo
