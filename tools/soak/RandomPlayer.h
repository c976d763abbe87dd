// Someone who does whatever a player can, in any order and without waiting for anything: taps, drags, types, pastes,
// goes back, pauses, leaves for days, and pulls the plug. It makes enough good moves to win a level now and then.
#pragma once

#include <functional>
#include <string>

#include "soak/Chance.h"
#include "soak/Scenario.h"

namespace yumbo::soak {

class RandomPlayer {
public:
    // Typed wherever a field hides its text, and nowhere else.
    static constexpr const char* kPassword = "pa55-w0rd";

    struct Action {
        std::string description;
        std::function<void()> perform;
    };

    RandomPlayer(Driver& game, const Scenario& scenario);

    // To be performed before the next frame.
    Action Choose();

private:
    Action TapWidget();
    Action FillField(const std::string& name, Vec2 point, bool isPassword);
    Action TapAnywhere();
    Action TapAnyCell();
    Action MakeGoodMove();
    Action FollowTutorial();
    Action Drag();
    Action PressKey();
    Action Wait();
    Action Settle();
    Action Pause();
    Action Restart();
    Action DisturbServer();

    Vec2 AnyPoint();
    void Paste(const std::string& text);

    Driver& _game;
    Network _network;
    Chance _chance;
    bool _isServerRunning = true;
};

}  // namespace yumbo::soak
