/*
 * Fills one popup for two cases, the star chest and the level chest. `Init` stores the case, the
 * count and the callback, and `Onlocalize` builds the texts from that state. A change of language
 * can therefore rewrite them without a new `Init`.
 */
#include "market/chests/ChestBoxScreen.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Localizer.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

void ChestBoxScreen::Initialization() {
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &ChestBoxScreen::Onlocalize));
}

void ChestBoxScreen::Init(bool isStarChest, int count, Callback<> callOnContinue) {
    _callOnContinue = std::move(callOnContinue);
    _count = count;
    _isStarChest = isStarChest;
    _imageChest->SetSprite(ChestSprite(isStarChest ? kStarChestColor : kLevelChestColor));
    // Must come after the fields are set, since the texts are made from them.
    Onlocalize();
}

void ChestBoxScreen::Onlocalize() {
    _titleText->Set(_isStarChest ? "StarChest" : "RewardChest");
    // Zero missing stars has a sentence of its own, without a number. A level chest takes the
    // joined sentence whatever its count.
    if (_isStarChest && _count == 0) return _discriptionText->Set("StarChestDiscriptionSefr");

    // Joined before shaping, so that the sentence keeps its order in right-to-left languages.
    const look::Localizer& texts = look::CurrentLocalizer();
    const std::string sentence = texts.TextOf(_isStarChest ? "StarChestDiscription1" : "FoodChestDiscription1") +
                                 std::to_string(_count) +
                                 texts.TextOf(_isStarChest ? "StarChestDiscription2" : "FoodChestDiscription2");
    _discriptionText->Set(look::Digits(texts.Shape(sentence)));
}

void ChestBoxScreen::OnContinueButton() {
    // The member is emptied before the call, so a callback that calls `Init` again keeps the new
    // one it stores.
    std::exchange(_callOnContinue, {})();
    Close();
}

void ChestBoxScreen::OnCancelButtonClick() { Close(); }

Task<> ChestBoxScreen::OnExit() {
    _animationScreen->Play(NAME_ANIMATION);
    co_return;
}

}  // namespace yumbo
