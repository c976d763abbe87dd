// Slides the footer's highlight under the tabs, in step with the pager.
#pragma once

#include "look/Element.h"

namespace yumbo {

class MainMenuFooterHighlighter final : public Component {
public:
    // Makes the lives tab beat once.
    void PlayHeart();

private:
    friend look::Element MenuFooter();

    void LateUpdate() override;

    Ref<Node> _highlightTransform;
    // Where it stands on the first page and on the last.
    Ref<Node> _left;
    Ref<Node> _right;
};

}  // namespace yumbo
