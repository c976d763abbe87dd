// The popup before a level, with the choice of boosts. From the menu, Play loads the level; inside a level it starts
// that level again, and Close leaves it.
#pragma once

#include <vector>

#include "board/api/ItemEnums.h"
#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class PlayScreenBoostSelection;

class LevelStartPopup : public LevelPopup {
public:
    LevelStartPopup() : LevelPopup(0.5f) {}

    void Initialization() override;
    Task<> OnEnter() override;

    void SelectBoost(EBoostType boostType);

protected:
    void LayOutWith(const char* picture);

    Ref<look::Text> _textSelectBoosters;

private:
    // Writes the title and the caption.
    virtual void SetLevelLable() = 0;
    virtual bool TakesInput() const { return true; }

    Task<> OnPlayButtonClick();
    Task<> OnCloseButtonClick();
    void RunPlayGame();
    void ResetBoosts();
    void ShowCrownRush();

    std::vector<Ref<PlayScreenBoostSelection>> _boosts;  // by EBoostType
    Ref<Node> _crownRushStrip;
    // Each covers the mark of the crown to be won next.
    std::vector<Ref<Node>> _crownRush;
    // False while the player is away buying a boost, so that the other choices are kept.
    bool _isRefreshBoostSelection = true;
};

// For the episode levels.
class PlayScreen final : public LevelStartPopup {
    friend void LayOut(PlayScreen& screen);

    void SetLevelLable() override;
    bool TakesInput() const override;
};

class LeaguePlayScreen final : public LevelStartPopup {
    friend void LayOut(LeaguePlayScreen& screen);

    void SetLevelLable() override;
};

}  // namespace yumbo
