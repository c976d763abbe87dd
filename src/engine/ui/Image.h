// A sprite or a plain colour in a widget's rectangle. A sprite with borders is sliced to fill the rectangle; any other
// keeps its proportions unless told otherwise. It catches the pointer by default.
#pragma once

#include <optional>

#include "engine/gfx/DrawList.h"
#include "engine/ui/Graphic.h"

namespace yumbo::ui {

class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    // From the side where reading begins, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    // Draws nothing until it has a sprite.
    Image() : Graphic(true) {}
    explicit Image(const Sprite& sprite) : Graphic(true), _sprite(sprite) {}
    explicit Image(const Color& plain);

    const Sprite& GetSprite() const { return _sprite; }
    // A plain colour rather than a picture.
    bool IsPlain() const { return _plain && !_sprite; }
    void SetSprite(const Sprite& sprite) override;
    void SetSprite(std::string_view name) { SetSprite(Sprite(name)); }

    void SetFit(Fit fit) { _fit = fit; }
    // Which point of the rectangle and of the picture meet when they differ in shape: {0.5, 1} keeps the picture's
    // foot when a cover cuts its height.
    void SetFocus(Vec2 focus) { _focus = focus; }
    // Where a cover cuts the height, it takes no more than this share of the picture off its top, and the rest off its
    // foot; the focus then only decides across.
    void SetMostCutOffTop(float share) { _mostCutOffTop = share; }
    void SetBlend(Blend blend) { _blend = blend; }
    // Drawn the other way round where the layout mirrors, for a picture that points the way of reading.
    void SetMirrorsWithLayout(bool mirrors) { _mirrorsWithLayout = mirrors; }
    // Scales a sliced sprite as a whole to the rectangle's height, so that only its width is stretched.
    void SetScalesToHeight(bool scales) { _scalesToHeight = scales; }

    // How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFill(Fill fill) { _fill = fill; }

    Vec2 Measure(float maxWidth) override;
    void Draw(DrawList& list, const RectTransform& rect) override;

private:
    Rect Fitted(const Rect& area) const;
    void DrawSector(DrawList& list, const Rect& rect) const;

    Sprite _sprite;
    Fit _fit = Fit::Contain;
    Vec2 _focus{0.5f, 0.5f};
    std::optional<float> _mostCutOffTop;
    Fill _fill = Fill::Horizontal;
    Blend _blend = Blend::Alpha;
    float _fillAmount = 1;
    bool _plain = false;
    bool _scalesToHeight = false;
    bool _mirrorsWithLayout = false;
};

}  // namespace yumbo::ui
