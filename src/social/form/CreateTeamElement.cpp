/*
 * Lays out the founding form and guards its submission. The enter key in the name and the create
 * button both lead to OnCreateTeam, which hands settings and badge to the callback from
 * Initialization once CanCreateTeam agrees. No coins are taken here; the balance is only read, and
 * RepaintCoins must be called again when it changes.
 */
#include "social/form/CreateTeamElement.h"

#include "social/common/Prompts.h"
#include "social/common/SocialKit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

constexpr int COIN_COST_TO_CREATE = IOnlineService::kCreateTeamCost;

bool CanAfford() { return Player().CoinCount() >= COIN_COST_TO_CREATE; }

// The picture gets the room that the form leaves, which on a low screen is too little for it.
class VanishWhenSqueezed final : public Component {
    static constexpr float kLeastHeight = 160;

    void LateUpdate() override {
        // Only the image is switched off, not the node, so this goes on measuring and the picture
        // returns once the height is 160 again.
        GetNode().Require<ui::Image>().SetEnabled(ui::RectOf(GetNode()).PlacedRect().Height() >= kLeastHeight);
    }
};

}  // namespace

void LayOut(CreateTeamElement& element) {
    using namespace look;
    const Element form = TeamForm::Lay(element, element._form, BadgePicker::Lay().Into(element._badge),
                                       Submits(element, &CreateTeamElement::OnCreateTeam));
    const Element price = PriceTag(COIN_COST_TO_CREATE, element.coinSpriteGO, element.greyCoinSpriteGO);
    const Element create =
        Button(Primary, Row(Label("CreateTeamAction"), price), Bind(element, &CreateTeamElement::OnCreateTeam));
    const Element picture = Stack(Picture("social/friends").Cover().With<VanishWhenSqueezed>()).FillWidth().Grow();
    BuildOn(element.GetNode(), Column(picture, Card(form).Pad({kMargin, kMargin, kMargin, 44}),
                                      create.Named("Create").Spends().Into(element._createTeamButton))
                                   .Gap(kSmallGap));
}

void CreateTeamElement::Initialization(Callback<TeamSettings, int> onCreate) {
    _onCreate = std::move(onCreate);
    RefreshScreen();
}

void CreateTeamElement::RefreshScreen() {
    // Empty settings mean no texts, an open team and required level 0.
    _form->Fill({});
    _badge->OnSelectBadge(kDefaultBadge);
}

void CreateTeamElement::RepaintCoins() {
    coinSpriteGO->SetActive(CanAfford());
    greyCoinSpriteGO->SetActive(!CanAfford());
}

void CreateTeamElement::OnCreateTeam() {
    if (CanCreateTeam()) _onCreate(_form->Settings(), _badge->Index());
}

// The checks stop at the first refusal, so the player gets one complaint at a time: name, coins,
// description, then level.
bool CreateTeamElement::CanCreateTeam() {
    const auto refuse = [](const char* key) {
        Notify(key);
        return false;
    };
    if (!_form->ValidateName()) return false;
    if (!CanAfford()) return refuse("NotEnoughCoin");
    if (!_form->ValidateDescription()) return false;
    // Equal is enough: at level 100 a requirement of 100 passes and 150 is refused.
    if (_form->Settings().requireLevel > Player().GetCurrentLevel()) return refuse("LowLeveling");
    return true;
}

}  // namespace yumbo
