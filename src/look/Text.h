// The kit's label. Given Words it follows the language by itself; given a finished string, it keeps that.
#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "look/Words.h"

namespace yumbo::look {

class Text final : public ui::Label {
public:
    using Label::Label;

    void Set(Words words);
    void SetText(std::string_view text) override;
    // Start and End change sides with the direction of reading.
    void SetAlign(ui::Align align);
    // Also sets how far it may shrink to fit.
    void SetFontSize(float size);

    void FollowLanguage();

private:
    std::optional<Words> _words;
    ui::Align _align = ui::Align::Center;
};

}  // namespace yumbo::look
