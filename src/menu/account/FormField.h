// A text field of a form under its caption. Its mark of refusal is every field's (ui::TextField::SetRefused): it turns
// red when what it holds is refused, and stays so until the player types in it or picks it.
#pragma once

#include <string>

#include "engine/ui/TextField.h"
#include "look/Kit.h"

namespace yumbo {

class FormField final : public Component {
public:
    // The field under its caption. The driver knows it by `name`.
    static look::Element Make(std::string name, look::Words caption, const look::FieldOptions& options);
    // `onSubmit` is the form's: what its enter key does.
    // The first field of its form.
    static look::Element Email(Callback<std::string> onSubmit = {});
    static look::Element Password(std::string name, look::Words caption, Callback<std::string> onSubmit);

    std::string Text() const { return Field().Text(); }
    // A refused field is the one to mend: the keyboard goes back to it (ui::WidgetSystem::Refuse).
    void SetRefused(bool refused);
    // Marks it refused beside the field to mend, which keeps the keyboard.
    void ShowRefused(bool refused) { Field().SetRefused(refused); }
    // Empties it and takes the mark away.
    void Clear() { Fill(""); }
    // In place of what it holds, without the mark.
    void Fill(std::string_view text);

private:
    ui::TextField& Field() const;
};

}  // namespace yumbo
