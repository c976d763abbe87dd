/*
 * Applies the current language to lists of labels and images: some take a text or sprite looked up
 * by key, others keep their own text and have its digits converted. Start subscribes Localize to
 * the language service, so one pass serves both the first fill and later changes.
 */
#include "player/localization/LocalizeGroup.h"

#include "engine/scene/Node.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {
namespace {

// An entry's own label comes first, then those found under its parent. Nothing removes duplicates:
// a label reached both ways is listed and converted twice.
std::vector<ui::Label*> LabelsOf(const std::vector<StructLocalizeTextOnlyNumber>& entries) {
    std::vector<ui::Label*> labels;
    for (const auto& [parent, label] : entries) {
        if (label) labels.push_back(label.Get());
        if (parent) std::ranges::copy(parent->GetAllInChildren<ui::Label>(false), std::back_inserter(labels));
    }
    return labels;
}

}  // namespace

void LocalizeGroup::Start() {
    if (RunInStart) Localize();
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &LocalizeGroup::Localize));
}

void LocalizeGroup::Localize() {
    const ILocalizeDetect& texts = Service<ILocalizeDetect>();
    for (const auto& [key, label] : ListLocalizeTextMesh) {
        // An empty key leaves the label's text as it is.
        if (!key.empty()) label->SetText(texts.GetTermTranslation(key));
    }
    for (const auto& [key, label] : ListLocalizeTextMeshByDetectColor)
        label->SetText(texts.GetTermTranslationToRorevuzDetectColor(key));
    for (const auto& [key, image] : ListLocalizeImage) image->SetSprite(texts.GetLocalizedSprite(key));
    for (ui::Label* label : LabelsOf(ListLocalizeOnlyNumber)) {
        // The label's present text is the input, so a second pass reads what the first one wrote.
        label->SetText(CRorevuzConverter::GetNumberByLocalize(label->Text(), texts.IsRTL()));
    }
    for (ui::Label* label : LabelsOf(ListLocalizeOnlyNumberDetect)) {
        label->SetText(CRorevuzConverter::GetDetectNumberByLocalize(label->Text(), texts.IsRTL()));
    }
}

void LocalizeGroup::RemoveItem() {
    if (!ListLocalizeTextMesh.empty()) ListLocalizeTextMesh.erase(ListLocalizeTextMesh.begin());
}

}  // namespace yumbo
