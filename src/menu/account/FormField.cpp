#include "menu/account/FormField.h"

#include "engine/ui/Image.h"
#include "engine/ui/WidgetSystem.h"

namespace yumbo {
namespace {

constexpr int kLongestEmail = 254;
constexpr Color kRefusedInk = Color::Hex(0xff0000);
// An empty field has no letters to turn red.
constexpr Color kRefusedPaper = Color::Hex(0xffd2d2);

}  // namespace

look::Element FormField::Make(std::string name, look::Words caption, const look::FieldOptions& options) {
    using namespace look;
    const Element field = TextField(options).Named(std::move(name)).Do([](Node& node) {
        auto& self = node.Add<FormField>();
        const auto mended = Bind(self, [&self](const std::string&) { self.SetRefused(false); });
        self.Field().OnSelect().Add(mended);
        self.Field().OnValueChanged().Add(mended);
    });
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
    Field().TextLabel().SetColor(refused ? kRefusedInk : look::kInk);
    GetNode().Require<ui::Image>().SetColor(refused ? kRefusedPaper : Color{});
    if (refused) Local<ui::WidgetSystem>().Refuse(&Field());
}

void FormField::Fill(std::string_view text) {
    Field().SetText(text);
    SetRefused(false);
}

ui::TextField& FormField::Field() const { return GetNode().Require<ui::TextField>(); }

}  // namespace yumbo
