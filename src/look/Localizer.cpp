/*
 * Holds the current localizer and carries a change of language to the widgets. SetLocalizer ends
 * in NotifyLanguageChanged, which sets reading direction and digit shapes before the texts under
 * the scene's roots refresh, since they read that direction. Counts are worded through the same
 * localizer.
 */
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
    // Compared before the next call overwrites the old setting.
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
    // The reference is weak, so the fallback serves before the first SetLocalizer and again once
    // the chosen localizer is gone.
    if (localizers.chosen) return *localizers.chosen;
    return localizers.fallback;
}

namespace {

std::string WithCount(std::string_view pattern, int64_t count) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const bool isCount = pattern.substr(at, 3) == "{0}";
        text += isCount ? std::to_string(count) : pattern.substr(at, 1);
        // Two here and one from the loop step over the three characters of {0}.
        at += isCount ? 2 : 0;
    }
    return text;
}

}  // namespace

std::string CountInWords(std::string_view key, int64_t count) {
    return WithCount(CurrentLocalizer().TextOfCount(key, count), count);
}

std::string CountForLabel(std::string_view key, int64_t count) {
    const Localizer& localizer = CurrentLocalizer();
    // LocalDigits comes last so that it reaches the count's digits; earlier, it could change the 0
    // in {0} that WithCount looks for.
    return localizer.LocalDigits(WithCount(localizer.Shape(localizer.TextOfCount(key, count)), count));
}

}  // namespace yumbo::look
