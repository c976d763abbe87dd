// Pops the letters of the label on its node in, one after another. It keeps real time.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Label.h"

namespace yumbo {

class TM_WaveScale final : public Component {
public:
    // Switches the node off until there is a text.
    void Initialization();
    void SetText(std::string_view text);
    // `duration` is that of one letter's pop, and `delay` lies between the starts of two. Both are seconds.
    void SetParameters(float duration, float delay, float easeOverShoot);
    void Animate();

private:
    void LateUpdate() override;
    // True once every letter has come to rest.
    bool Pose(float elapsed);

    Ref<ui::Label> m_TextComponent;
    float _delay = 0.03f;
    float _duration = 0.3f;
    float _easeOverShoot = 6.21f;
    std::optional<float> _elapsed;
};

}  // namespace yumbo
