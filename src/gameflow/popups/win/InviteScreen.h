// A bar that can slide in under the win screen after every third level, with a button to the game's store page. It
// stays out of sight unless someone drives it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Animation;
namespace look {
class Text;
}
namespace ui {
class Image;
}

struct InviteBarSettings {
    std::string storePage;
};
RECORD(InviteBarSettings, storePage)

class InviteScreen final : public Component {
public:
    struct InviteAttribiut {
        Sprite SpriteItem;
        std::string NameItem;
        int ScoreItem = 0;
    };

    void Initialization();
    void ShowScreen(int level);
    void ResetComponent();
    // The page with the button, or the one that thanks the player.
    void ShowInviteButton(bool activeButton);

private:
    friend void LayOut(InviteScreen& bar);

    static constexpr const char* kOpenClip = "InvitedBottom";
    static constexpr const char* CLOSE_ANIMAITON_INVITE = "InvitedGo";

    void OnClickButton();

    Ref<Animation> _getDownAnimation;
    std::vector<Ref<Node>> _pages;
};

// A friend's row for that bar.
class ItemInvite final : public Component {
public:
    void SetData(const InviteScreen::InviteAttribiut& attrib);

private:
    friend void LayOut(ItemInvite& row);

    Ref<ui::Image> _imagePlayer;
    Ref<look::Text> _namePlayer;
    Ref<look::Text> _scorePlayer;
};

}  // namespace yumbo
