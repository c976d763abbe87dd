// What the popups around a level share: the frame and its normal and league looks, the way in and out, and buttons that
// go dead at the first press, so that one press has one outcome.
#pragma once

#include <vector>

#include "framework/screens/FUIElement.h"
#include "look/Kit.h"

namespace yumbo {

class Animation;

class LevelPopup : public FUIElement {
protected:
    static constexpr const char* OPEN_ANIMATION_NAME = "ComePlayScreen";
    static constexpr const char* CLOSE_ANIMATION_NAME = "GoPlayScreen";

    explicit LevelPopup(float leavingSeconds, const char* leavingClip = CLOSE_ANIMATION_NAME)
        : _leavingSeconds(leavingSeconds), _leavingClip(leavingClip) {}

    // Builds the frame. The close button makes no sound of its own. The footer's buttons, and that one, are those that
    // SetButtonInteraction switches.
    void Frame(look::PopupOptions options, const look::Element& body, const look::Element& footer);

    void ReshapeToNormal();
    void ReshapeToLeague();
    void Reshape(bool isLeague) { isLeague ? ReshapeToLeague() : ReshapeToNormal(); }

    void SetButtonInteraction(bool live);
    bool AreButtonsLive() const { return _buttonsLive; }
    // Plays the leaving clip to its end. The exit plays it too, after the screen's own OnExit.
    Task<> PlayLeaving();

    // Entering brings the buttons to life, and closing deadens them.
    Task<> OnAreaEnter() final;
    Task<> OnAreaExit() final { return PlayLeaving(); }
    Task<> OnAreaClosing() final;

    Ref<look::Text> _title;
    Ref<Animation> _animationScreen;

private:
    void SetTones(const look::Tone& frame, const look::Tone& ribbon);

    float _leavingSeconds;
    const char* _leavingClip;
    Ref<Node> _frame;
    std::vector<Ref<Node>> _buttons;
    bool _buttonsLive = true;
};

}  // namespace yumbo
