// A plainer level-start popup, whose boosts are free switches. It leaves closing to whoever opened it.
#pragma once

#include <array>
#include <vector>

#include "board/api/ItemEnums.h"
#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class StartPlayScreen final : public LevelPopup {
public:
    static constexpr const char* ScreenName = "StartPlayScreen";

    StartPlayScreen() : LevelPopup(kLeavingSeconds) {}

    // Runs once, after the close button has sent the panel away.
    void SetCallBackCloseButton(Callback<> callback) { _callBackCloseButton = std::move(callback); }
    void OnBoostSelect(EBoostType boost);

private:
    friend void LayOut(StartPlayScreen& screen);

    static constexpr float kLeavingSeconds = 0.3f;

    Task<> OnPlayLevel();
    Task<> OnCloseScreen();
    void ShowBoost(size_t index, bool selected);
    void ResetValue();

    std::vector<Ref<Node>> _selectedBoosts;
    std::vector<Ref<Node>> _unSelectedBoosts;
    std::array<bool, BOOST_TYPE_COUNT> _boostState{};
    Callback<> _callBackCloseButton;
};

}  // namespace yumbo
