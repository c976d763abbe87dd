#include "social/name/NameForm.h"

#include "framework/validation/IValidatingManager.h"
#include "look/Kit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

look::Element NameForm::Lay(Callback<std::string> onSubmit) {
    using namespace look;
    constexpr int kLongestName = 30;  // more than is allowed, so that the player is told why rather than cut short
    return Row(
        BadgePicker::Lay().Into(_flag),
        TextField(
            {.placeholder = "NicknameField", .limit = kLongestName, .first = true, .onSubmit = std::move(onSubmit)})
            .Grow()
            .Into(_nameInputFeild));
}

bool NameForm::Validate() const {
    return Service<IValidatingManager>().IsNameInputValid(Name(), social::Texts().CurrentLanguage());
}

}  // namespace yumbo
