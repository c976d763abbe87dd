// The bubble over a tapped team of the board, whose button opens that team's card.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace yumbo {

class InfoPopupElement final : public Component {
public:
    // `buttonClick` gets the team's id.
    void Initialization(Callback<int64_t> buttonClick) { _buttonClick = std::move(buttonClick); }
    // Points at that place of the world from the side with more room. A second call for the same team hides it.
    void Init(int64_t teamId, Vec2 position);
    void Hide();

private:
    friend void LayOut(InfoPopupElement& popup);

    static constexpr int64_t kNoTeam = -1;

    void OnClick();

    Ref<Node> _upperMarker;
    Ref<Node> _lowerMarker;
    Callback<int64_t> _buttonClick;
    int64_t _teamId = kNoTeam;
};

}  // namespace yumbo
