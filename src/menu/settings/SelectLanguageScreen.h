// Lists the languages, each under its own name, and switches the whole game to the one that is tapped.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/dialogs/MenuPopup.h"
#include "player/api/LanguageType.h"

namespace yumbo {

// One row of the list.
struct LanguageItem {
    Ref<ui::Image> background;
    Ref<Node> tick;
};

class SelectLanguageScreen final : public MenuPopup {
public:
    static constexpr const char* NAME_SCREEN = "SelectLanguageScreen";

    SelectLanguageScreen() : MenuPopup(kSlowExitSeconds) {}

    Task<> OnEnter() override;

private:
    friend void LayOut(SelectLanguageScreen& screen);

    void OnSelectLanguage(LanguageType language);
    void MarkCurrentLanguage();
    void OnClose();

    Ref<ui::Button> _closeButton;
    std::array<LanguageItem, kLanguageCount> _rows;  // by LanguageType
};

}  // namespace yumbo
