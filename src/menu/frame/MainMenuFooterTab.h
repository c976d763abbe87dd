// One of the footer's five buttons. Every tab hears every tap and every turn of the page, so exactly one is chosen;
// that one widens and shows its caption. The lives tab also counts the stored lives on a badge.
#pragma once

#include "look/Element.h"
#include "look/Text.h"

namespace yumbo {

class MainMenuFooterTab final : public Component {
public:
    static constexpr float kActiveWidth = 360;
    static constexpr float kDeactiveWidth = 177;

    explicit MainMenuFooterTab(int tabIndex) : _tabIndex(tabIndex) {}

private:
    friend look::Element MenuFooterTab(int index);

    void Awake() override;
    void OnClick(int index);
    void OnStartMoveToTap(int index);
    void UpdateExtraLive(int count);
    void SetIcon();
    void Refresh();
    void FooterUpdate();
    float TargetWidth() const { return _isEnable ? kActiveWidth : kDeactiveWidth; }
    void SetWidth(float width);

    int _tabIndex;
    Ref<Node> _activeIcon;
    Ref<Node> _deactiveIcon;
    Ref<Node> _knob;
    Ref<look::Text> _textKnob;
    bool _isEnable = false;
    float _width = 0;
};

}  // namespace yumbo
