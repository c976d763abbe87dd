// The grid of all emblems, for a team's badge or a player's flag.
#pragma once

#include "social/common/SocialPopup.h"

namespace yumbo {

class SelectBadgeScreen final : public SocialPopup {
public:
    static constexpr const char* ScreenName = "SelectBadgeScreen";

    SelectBadgeScreen() : SocialPopup() {}

    void Initialization() override;
    void Init(Callback<int> callSelectBadge) { _callSelectBadge = std::move(callSelectBadge); }
    void OnClickItem(int index);

private:
    friend void LayOut(SelectBadgeScreen& screen);

    void OnClose() override;

    Ref<Node> _content;
    Callback<int> _callSelectBadge;
};

}  // namespace yumbo
