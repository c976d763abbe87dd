// One reward card: a back, and a front with the reward's title, picture and amount. Every chest deals these.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "market/rewards/RewardAmount.h"

namespace yumbo {

class ParticleSystem;
namespace look {
class Text;
}
namespace ui {
class Image;
}

class MainMenuChestCard final : public Component {
public:
    static constexpr Vec2 kSize{260, 340};

    // In the middle of `parent`, outside its layout.
    static MainMenuChestCard& Make(Node& parent);

    Node& BackFace() const { return *_backFace; }
    Node& FrontFace() const { return *_frontFace; }

    // A kind that no card names shows its amount only.
    void SetContent(RewardType kind, int count, LivesCount lives);
    void ShowLock();
    void ShowReward();
    void PlayParticle();

    // The whole way out of a chest, beginning after a short pause: up from `start` to the height `peak`, over, and down
    // to `slot`. All three are measured from the parent's middle. `onAppear` runs as the card comes into view.
    Tween Deal(Vec2 start, float peak, Vec2 slot, Callback<> onAppear);

private:
    Ref<Node> _backFace;
    Ref<Node> _frontFace;
    Ref<look::Text> _countText;
    Ref<look::Text> _title;
    Ref<ui::Image> _image;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace yumbo
