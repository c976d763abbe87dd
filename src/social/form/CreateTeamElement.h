// The form with which a player founds a team. It checks the input; the Team page does the rest, and the coins go only
// once the server has agreed.
#pragma once

#include "engine/ui/Button.h"
#include "social/form/BadgePicker.h"
#include "social/form/TeamForm.h"

namespace yumbo {

class CreateTeamElement final : public Component {
public:
    // `onCreate` gets the settings and the badge's index.
    void Initialization(Callback<TeamSettings, int> onCreate);

    bool CreateTeamButton() const { return _createTeamButton->Interactable(); }
    void SetCreateTeamButton(bool interactable) { _createTeamButton->SetInteractable(interactable); }
    // Clears the form.
    void RefreshScreen();
    void RepaintCoins();

private:
    friend void LayOut(CreateTeamElement& element);

    void OnCreateTeam();
    bool CanCreateTeam();

    Ref<TeamForm> _form;
    Ref<BadgePicker> _badge;
    Ref<ui::Button> _createTeamButton;
    Ref<Node> coinSpriteGO;
    Ref<Node> greyCoinSpriteGO;
    Callback<TeamSettings, int> _onCreate;
};

}  // namespace yumbo
