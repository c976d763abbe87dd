// A live event's button on the home page. It is shown exactly while its event is available, carries the countdown, and
// redraws whenever the event passes from one window to the next. EventWidgetLayout.h gives it its face.
#pragma once

#include "engine/scene/Component.h"
#include "events/api/IGameEventUI.h"
#include "events/core/GameEventController.h"

namespace yumbo {

class Animator;
class ParticleSystem;
namespace look {
class Text;
}
namespace ui {
class Button;
class Slider;
}  // namespace ui

// Filled by the layout. What the event did not ask for stays empty.
struct EventWidgetParts {
    Ref<ui::Button> button;
    Ref<look::Text> remainTimeText;
    Ref<Animator> animator;
    Ref<Node> badge;  // "!", off to begin with.
    Ref<ui::Slider> slider;
    Ref<look::Text> sliderText;
    Ref<look::Text> collectedNumberText;
    Ref<ParticleSystem> pointParticle;
    Ref<ParticleSystem> lastPointParticle;
};

class GameEventWidget : public Component, public IGameEventUI {
public:
    static constexpr const char* LOCALIZEKEY_NOT_STARTED = "NotStartedYet";
    static constexpr const char* LOCALIZEKEY_FINISHED = "Finished";

    explicit GameEventWidget(GameEventType eventType) : _eventType(eventType) {}

    GameEventType EventType() const final { return _eventType; }
    EventWidgetParts& Parts() { return _parts; }
    bool IsShow() const;

    // Finds the event, adds the listeners, shows or hides the widget and draws it.
    void Initialize() override;
    void ShowEffect(Callback<> doneCallBack) override { doneCallBack(); }
    void ShowPopup(Callback<> doneCallBack) override { doneCallBack(); }
    void ShowTutorial(Callback<> doneCallBack) override { doneCallBack(); }

    // Called by the clips of the point-gain effect.
    virtual void OnPointGainedDone() {}
    virtual void OnLastPointGainedDone() {}

protected:
    enum class Window { Before, Preview, Active, Ended, Expired };

    GameEventController& Event() const { return *_controller; }
    Window CurrentWindow() const;

    virtual void UpdateUI() = 0;
    virtual void OnClickButton() = 0;
    virtual void AddListeners();
    virtual void CheckActivateStatus();
    virtual void Show();
    virtual void Hide();
    virtual void SetTimer(const std::string& timerText);

    // Writes the countdown, "NotStartedYet" or "Finished" into the time label, as the window calls for.
    void ShowWindow();

    // An effect's callback is kept between these two. It is also called if the widget is hidden meanwhile, so that the
    // menu is never left waiting. A hidden widget calls it at once, and BeginEffect gives false.
    bool BeginEffect(Callback<> doneCallBack);
    void FinishEffect() { std::exchange(_onEffectDone, {})(); }

    void OnEnable() override;
    void OnDisable() override;

    EventWidgetParts _parts;

private:
    void Update() override;
    void FollowWindow();
    void SubscribeToTimer();

    GameEventType _eventType;
    Ref<GameEventController> _controller;
    Window _drawnWindow = Window::Before;
    Callback<> _onEffectDone;
};

template <class TController>
class GameEventUI : public GameEventWidget {
public:
    using GameEventWidget::GameEventWidget;

protected:
    TController& Controller() const { return dynamic_cast<TController&>(Event()); }
};

}  // namespace yumbo
