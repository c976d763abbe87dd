/*
 * Lays out the team's name, description, type and required level, and turns them into TeamSettings
 * and back. The two texts live in their fields and are read when asked for; type and level live in
 * members, with labels that SetTypeOpen and SetRequireLevel keep in step. Lay must run before the
 * rest, since it adds the component and has the widget references filled. Settings does not
 * validate, so the owner calls ValidateName and ValidateDescription before using it.
 */
#include "social/form/TeamForm.h"

#include "engine/ui/WidgetSystem.h"
#include "framework/utility/StringExtensions.h"
#include "framework/validation/IValidatingManager.h"
#include "look/Kit.h"
#include "player/api/Localized.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

constexpr int kLongestTeamName = 20;
constexpr int kLongestDescription = 100;

// A caption, and a value between two arrows: the buttons "<caption>Down" and "<caption>Up".
look::Element Stepper(const std::string& caption, Ref<look::Text>& value, Callback<> onLeft, Callback<> onRight) {
    using namespace look;
    const auto arrow = [](const char* sprite, Callback<> action) {
        return IconButton(Secondary, sprite, std::move(action)).Size(kTouchSize, 120);
    };
    const Element control =
        Row(arrow("ui/arrow_left", onLeft).Named(caption + "Down"), Slot(Label().Into(value)).Size(230, 100),
            arrow("ui/arrow_right", onRight).Named(caption + "Up"));
    // Unmirrored keeps Down on the left and Up on the right in right-to-left languages too.
    return Row(Paragraph(caption).FontSize(kCaptionSize).Tint(kSoftInk).Align(Start).Grow(),
               control.Gap(kSmallGap).Unmirrored().Hug());
}

}  // namespace

int TeamSettings::Type() const { return typeOpen ? kOpenTeamType : kClosedTeamType; }

look::Element TeamForm::Lay(Component& owner, Ref<TeamForm>& form, const look::Element& badge,
                            Callback<std::string> onSubmit) {
    using namespace look;
    auto& self = owner.GetNode().Add<TeamForm>();
    form = self;
    const Element name = TextField({.placeholder = "TeamNameField",
                                    .limit = kLongestTeamName,
                                    .first = true,
                                    .onChange = Bind(self, &TeamForm::ChangeValueInputNameTeam),
                                    .onSubmit = std::move(onSubmit)});
    const Element description =
        TextField({.placeholder = "TeamDescriptionField", .limit = kLongestDescription, .lines = 2});
    // There are only two types, so both arrows do the same.
    const Callback<> switchType = Bind(self, &TeamForm::SwitchType);
    return Column(Row(badge, name.Grow().Into(self._nameInputTeam)), description.Into(self._descriptionInput),
                  Stepper("TeamType", self._textType, switchType, switchType),
                  Stepper("RequiredLevel", self._textNumberLevel, Bind(self, &TeamForm::LeftButtonTypeRequireLevel),
                          Bind(self, &TeamForm::RightButtonRequireLevel)));
}

TeamSettings TeamForm::Settings() const {
    return {_nameInputTeam->Text(), _descriptionInput->Text(), _typeOpen, _requireLevel};
}

// The level is taken as given, neither rounded to a step nor held to the player's level.
void TeamForm::Fill(const TeamSettings& settings) {
    _nameInputTeam->SetText(settings.name);
    _descriptionInput->SetText(settings.description);
    SetTypeOpen(settings.typeOpen);
    SetRequireLevel(settings.requireLevel);
}

bool TeamForm::ValidateName() {
    if (Service<IValidatingManager>().IsTeamNameInputValid(_nameInputTeam->Text(), Texts().CurrentLanguage()))
        return true;
    // The warning tint is on the placeholder, so it shows while the field is empty; the next
    // typing sets it back.
    _nameInputTeam->Placeholder().SetColor(look::kWarningInk);
    Local<ui::WidgetSystem>().Refuse(_nameInputTeam.Get());
    return false;
}

bool TeamForm::ValidateDescription() const {
    const std::string text = _descriptionInput->Text();
    return StringExtensions::IsNullOrWhiteSpace(text) ||
           Service<IValidatingManager>().IsTextInputValid(text, Texts().CurrentLanguage());
}

void TeamForm::LeftButtonTypeRequireLevel() {
    // Whole division drops the part above a step: 150 gives 100, 120 gives 50, and 0 stays 0
    // through the max.
    SetRequireLevel(std::max(0, _requireLevel / kLevelStep - 1) * kLevelStep);
}

void TeamForm::RightButtonRequireLevel() {
    // From 100, or from 120, the next step is 150: a player of level 150 gets it, one of 149 only
    // the notice.
    const int next = (_requireLevel / kLevelStep + 1) * kLevelStep;
    if (Player().GetCurrentLevel() >= next) return SetRequireLevel(next);
    Menu().PopUpNotification(Localized("RequierLevelLimit", next), MessagePopUpPlace::Down);
}

void TeamForm::SetTypeOpen(bool typeOpen) {
    _typeOpen = typeOpen;
    _textType->Set(typeOpen ? "Opening" : "Close");
}

void TeamForm::SetRequireLevel(int level) {
    _requireLevel = level;
    _textNumberLevel->Set(look::Digits(level));
}

void TeamForm::ChangeValueInputNameTeam(const std::string&) { _nameInputTeam->Placeholder().SetColor(look::kHintInk); }

}  // namespace yumbo
