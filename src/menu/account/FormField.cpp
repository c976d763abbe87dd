/*
 * Builds a text field under a caption and gives it a component through which a form reads, fills
 * and marks it.
 */
#include "menu/account/FormField.h"

#include "engine/ui/WidgetSystem.h"

namespace yumbo {
namespace {

constexpr int kLongestEmail = 254;

}  // namespace

look::Element FormField::Make(std::string name, look::Words caption, const look::FieldOptions& options) {
    using namespace look;
    // The name and the component go on the field, not on the column around it, because Field()
    // looks for the text field on the component's own node.
    const Element field = TextField(options).Named(std::move(name)).Do([](Node& node) { node.Add<FormField>(); });
    return Column(Caption(caption).Align(look::Start).FillWidth(), field).Gap(6);
}

look::Element FormField::Email(Callback<std::string> onSubmit) {
    return Make(
        "Email", "FormEmail",
        {.placeholder = "FormEmailHint", .limit = kLongestEmail, .first = true, .onSubmit = std::move(onSubmit)});
}

look::Element FormField::Password(std::string name, look::Words caption, Callback<std::string> onSubmit) {
    return Make(std::move(name), std::move(caption),
                {.placeholder = "FormPasswordHint", .password = true, .onSubmit = std::move(onSubmit)});
}

void FormField::SetRefused(bool refused) {
    // Only a refusal goes through the widget system, which also moves the keyboard; taking the
    // mark away needs no more than the field itself.
    if (refused) return Local<ui::WidgetSystem>().Refuse(&Field());
    Field().SetRefused(false);
}

void FormField::Fill(std::string_view text) {
    Field().SetText(text);
    SetRefused(false);
}

ui::TextField& FormField::Field() const { return GetNode().Require<ui::TextField>(); }

}  // namespace yumbo
