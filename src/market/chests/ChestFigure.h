// An animated chest: it can fall in, fidget while it waits, and spring open.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "look/Element.h"

namespace yumbo {

class Animation;

class ChestFigure final : public Component {
public:
    // The pauses between fidgets, in seconds; one is drawn each time.
    using Pauses = std::array<float, 3>;

    // A square widget. [ChestFigure]
    static look::Element Make(std::string color, float size);

    // One of the colours in RewardArt.h.
    void SetColor(const std::string& color);

    void PlayFall() { Play("Fall"); }
    void PlayOpenFirst() { Play("OpenFirst"); }
    void PlayOpenItem() { Play("OpenItem"); }
    // Plays random fidgets whenever the chest is on, until something else is played.
    void StartScramble(Pauses pauses);

private:
    void OnEnable() override;
    void Play(const char* clip);
    Task<> Scramble(Pauses pauses);

    Ref<Animation> _animation;
    std::optional<Pauses> _scramble;
};

}  // namespace yumbo
