// A text field of a form, which turns red when what it holds is refused, until it is selected or typed in again. A
// refused field is the one that the keyboard goes back to, and it stays red there until the player types.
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
    void SetRefused(bool refused);
    // Empties it and takes the mark away.
    void Clear() { Fill(""); }
    // In place of what it holds, without the mark.
    void Fill(std::string_view text);

private:
    ui::TextField& Field() const;
};

}  // namespace yumbo
