// The score in the header, and the bar on which its three stars stand.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace yumbo {

class ParticleSystem;
namespace look {
class Text;
}
namespace ui {
class Image;
}

class ScorePanel final : public Component {
public:
    void Initialization();

private:
    friend void LayOut(ScorePanel& panel);

    // The bar is full only at the maximum score: any lower share is scaled by this.
    static constexpr float MAPPING_VALUE = 0.95f;

    struct StartElement {
        Ref<Node> _ropeStar;
        Ref<Node> _startObject;  // the lit star
        Ref<ParticleSystem> _particle;
    };

    void FillStarScore(float fraction);
    void SetPositionStar(float first, float second, float third);
    void BlastStarScore(int index);
    void ResetScorePanel();

    Ref<look::Text> _scoreText;
    Ref<ui::Image> _scoreProgressBar;
    std::array<StartElement, 3> _starElement;
};

}  // namespace yumbo
