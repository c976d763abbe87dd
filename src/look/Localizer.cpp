#include "look/Localizer.h"

#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "look/Text.h"

namespace yumbo::look {
namespace {

class KeysAsTexts final : public Localizer {
public:
    std::string TextOf(std::string_view key) const override { return std::string(key); }
    std::string Shape(std::string_view text) const override { return std::string(text); }
    std::string LocalDigits(std::string_view text) const override { return std::string(text); }
    bool IsRightToLeft() const override { return false; }
};

struct Localizers {
    Ref<Localizer> chosen;
    KeysAsTexts fallback;
};

}  // namespace

void SetLocalizer(Localizer& localizer) {
    Local<Localizers>().chosen = localizer;
    NotifyLanguageChanged();
}

void NotifyLanguageChanged() {
    const Localizer& localizer = CurrentLocalizer();
    ui::SetRightToLeft(localizer.IsRightToLeft());
    const bool digitsChange = DrawsPersianDigits() != localizer.UsesPersianDigits();
    DrawPersianDigits(localizer.UsesPersianDigits());
    for (const Node* root : Local<Scene>().Roots()) {
        for (Text* text : root->GetAllInChildren<Text>()) {
            text->FollowLanguage();
            if (digitsChange) ui::RectOf(text->GetNode()).MarkDirty();
        }
    }
}

const Localizer& CurrentLocalizer() {
    const Localizers& localizers = Local<Localizers>();
    if (localizers.chosen) return *localizers.chosen;
    return localizers.fallback;
}

}  // namespace yumbo::look
