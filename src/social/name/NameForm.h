// A nickname and a flag as they are typed and chosen, on the name screen and on the leaderboard's panel.
#pragma once

#include <string>

#include "engine/ui/TextField.h"
#include "social/form/BadgePicker.h"

namespace yumbo {

class NameForm {
public:
    // `onSubmit` is what the enter key in the name does. The name takes the keyboard as the form opens.
    look::Element Lay(Callback<std::string> onSubmit);

    std::string Name() const { return _nameInputFeild->Text(); }
    void SetName(const std::string& name) { _nameInputFeild->SetText(name); }
    int Flag() const { return _flag->Index(); }
    void SetFlag(int index) { _flag->OnSelectBadge(index); }
    // The validator says why it refuses.
    bool Validate() const;

private:
    Ref<ui::TextField> _nameInputFeild;
    Ref<BadgePicker> _flag;
};

}  // namespace yumbo
