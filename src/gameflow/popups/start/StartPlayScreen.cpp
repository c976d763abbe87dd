/*
 * Flips boosts without asking how many the player owns, passing each choice to ILevelManager. Both
 * buttons wait for the panel to leave before anything else happens.
 */
#include "gameflow/popups/start/StartPlayScreen.h"

#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "gameflow/api/IVantoGameManager.h"

namespace yumbo {

void StartPlayScreen::OnBoostSelect(EBoostType boost) {
    const auto index = static_cast<size_t>(boost);
    _boostState[index] = !_boostState[index];
    Service<ILevelManager>().SetBoost(boost, _boostState[index]);
    ShowBoost(index, _boostState[index]);
}

Task<> StartPlayScreen::OnPlayLevel() {
    // Read before the wait, so the state at the tap decides which event is sent.
    const bool isHome = Service<IVantoGameManager>().GameState() == EGameState::Home;
    co_await PlayLeaving();
    ResetValue();
    Inputs().BroadcastInput(isHome ? EInputEvent::StartLoadGameClick : EInputEvent::OnGameResetClick);
}

Task<> StartPlayScreen::OnCloseScreen() {
    co_await PlayLeaving();
    // The member is emptied before the call, so a callback that registers a new one does not lose
    // it.
    std::exchange(_callBackCloseButton, {})();
    ResetValue();
}

void StartPlayScreen::ShowBoost(size_t index, bool selected) {
    _selectedBoosts[index]->SetActive(selected);
    _unSelectedBoosts[index]->SetActive(!selected);
}

void StartPlayScreen::ResetValue() {
    for (size_t index = 0; index < _boostState.size(); ++index) ShowBoost(index, false);
}

}  // namespace yumbo
