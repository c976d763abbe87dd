// What the player can ask for by touching the board or pressing a button. Each id is raised on the input manager
// with one fixed list of arguments, given beside it; the rest carry none.
#pragma once

namespace yumbo {

enum class EInputEvent {
    ItemClick,  // ICellController*
    AbilityUseClick,
    QuitGamePlayClick,
    RetireGamePlayClick,
    ChooseLevelClick,
    StartLoadGameClick,
    CompleteLevelClick,
    BuyHeartClick,
    OnGameResetClick,
    UnUseEvent,
    ContinuGamePlay,     // int: continues bought earlier in this level
    PowerUpClick,        // EPowerUpType
    PowerUpCancelClick,  // EPowerUpType
    OnBackButtonClick,
    LoadNextLevelContinuously,
    OnMainMenuTapClick,      // int: the tab
    OnTeamInfoClick,         // TeamPrimaryData
    OnLiveItemClick,         // int: the entry
    OnTournamentClick,       // ETournamentType
    OnClaimTourRewardClick,  // ETournamentType, bool
    GamePlayButtonsClick,    // std::string: the button
    RetryGameClick,
    AdsButtonClick,
    SocialButtons,  // std::string: the button
    OnChangeLanguageClick,
    OnApplyReport,
};

}  // namespace yumbo
