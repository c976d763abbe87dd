// One goal on the panel that opens a level.
#pragma once

#include "engine/ui/Image.h"
#include "look/Text.h"

namespace yumbo {

class ObjectiveElement final : public Component {
public:
    void SetElementEnable(bool enabled) { GetNode().SetActive(enabled); }
    void SetData(const Sprite& sprite, int count) {
        _objectiveImage->SetSprite(sprite);
        _countText->Set(look::Digits(count));
    }

private:
    friend void LayOut(ObjectiveElement& element);

    Ref<ui::Image> _objectiveImage;
    Ref<look::Text> _countText;
};

}  // namespace yumbo
