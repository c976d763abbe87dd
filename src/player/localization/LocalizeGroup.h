// Binds labels and pictures to keys of the table, and fills them again whenever the language changes. The kit's own
// labels do that by themselves; this is for plain ones and for pictures. Fill the lists before the component starts.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Visual.h"
#include "engine/ui/Label.h"

namespace yumbo {

struct StructLocalizeText {
    std::string _key;
    Ref<ui::Label> textmesh;
};

// Labels that keep their text and only get its digits converted. Either member may be empty.
struct StructLocalizeTextOnlyNumber {
    Ref<Node> DoChild;  // every active label on it and below it
    Ref<ui::Label> textmesh;
};

struct StructLocalizeImage {
    std::string _key;
    Ref<Visual> image;  // a widget's image or a sprite in the world
};

class LocalizeGroup : public Component {
public:
    void Localize();
    // Drops the first entry of `ListLocalizeTextMesh`, if it has one.
    void RemoveItem();

    bool RunInStart = true;
    std::vector<StructLocalizeText> ListLocalizeTextMesh;
    std::vector<StructLocalizeText> ListLocalizeTextMeshByDetectColor;  // texts with rich-text tags
    std::vector<StructLocalizeImage> ListLocalizeImage;
    std::vector<StructLocalizeTextOnlyNumber> ListLocalizeOnlyNumber;
    std::vector<StructLocalizeTextOnlyNumber> ListLocalizeOnlyNumberDetect;  // digits inside tags are left alone

private:
    void Start() override;
};

}  // namespace yumbo
