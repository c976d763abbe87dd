// The choice of colour for the recolouring power-up, in the footer's place. The component is enabled exactly while the
// panel is open.
#pragma once

#include <vector>

#include "board/api/ItemEnums.h"
#include "engine/scene/Component.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

class Animation;
class BlackPanel;
namespace ui {
class Image;
}

class ColorSelectionPanel final : public Component {
public:
    void Initialization();
    void SetBlackPanel(BlackPanel& blackPanel);
    // Called with the chosen colour's position in the offered list.
    void SetCallBacks(Callback<int> onColorClick) { _onColorClick = std::move(onColorClick); }

    // Offers these colours, and shows the panel.
    void SetColorItem(const std::vector<EColor>& colors);
    void Show();
    void Hide();
    void DisablePanel();

private:
    friend void LayOut(ColorSelectionPanel& panel);

    static constexpr const char* kInClip = "ColorSelectionFadeIn";
    static constexpr const char* kOutClip = "ColorSelectionOutIn";

    void Update() override;
    void OnColorSelected(int index);
    void OnCancelSelection();
    void Detach();

    Ref<Animation> _animation;
    Ref<Node> _parent;
    Ref<BlackPanel> _blackPanel;
    std::vector<Ref<Node>> _colorButton;
    std::vector<Ref<ui::Image>> _colorImages;
    Callback<int> _onColorClick;
    TaskId _taskId = kNoTask;
};

}  // namespace yumbo
