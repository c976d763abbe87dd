// A player at home, and the usual ways into a team.
#pragma once

#include "player/api/Localized.h"
#include "social/common/SocialServices.h"
#include "support/GameTest.h"

namespace yumbo {

using social::Player;
using social::Team;

class SocialTest : public GameTest {
protected:
    static server::ServerControls Server() { return ServerChoice::Controls(); }

    // The default level of 20 is the first at which the team page is open; at 19 it shows only its
    // gate.
    void Begin(int level = 20, std::function<void()> prepare = {}) {
        Launch({.level = level, .prepare = std::move(prepare)});
    }

    // Lets each widget ease in before it is tapped.
    void Tap(const std::vector<std::string>& widgets) {
        for (const std::string& widget : widgets) {
            game->Wait(0.4);
            TapAndSettle(widget);
        }
        game->Wait(0.4);
    }

    // The old text is selected and deleted first, so an empty text leaves the field empty.
    void Write(const std::string& field, const std::string& text) {
        Tap({field});
        game->Press(Key::SelectAll);
        game->Press(Key::Backspace);
        game->Type(text);
    }

    void Say(const std::string& text) {
        Write("TeamPage/ChatField", text);
        game->Press(Key::Enter);
        game->Wait(0.5);
    }

    void Back() {
        game->Press(Key::Back);
        game->Wait(0.6);
    }

    void WaitForText(const std::string& text, double seconds = 3) {
        game->WaitUntil([&] { return Shows(text); }, text, seconds);
    }

    // Needs InputNameScreen to be open already.
    void GiveNickname() {
        Write("InputNameScreen/NicknameField", "Robin");
        Tap({"InputNameScreen/Continue"});
    }

    // Ends on the members' tab.
    void FoundTeam(bool isClosed = false) {
        // Meant for a player with neither a name nor a team: the nickname form and the reward for
        // a first team are both gone through on the way.
        Tap({"MainMenu/TeamTab"});
        Write("TeamPage/TeamNameField", "Cube Crew");
        if (isClosed) Tap({"TeamPage/TeamTypeUp"});
        Tap({"TeamPage/Create"});
        GiveNickname();
        Tap({"DialogScreen/Continue", "InternetConnectionScreen/Continue"});
    }

    void OpenTeamCard(const std::string& name) {
        Tap({"TeamPage/Search"});
        Write("TeamPage/SearchTeamName", name);
        // TeamPage/Join only opens the card. Entering the team is ComeIn on the card, which is
        // left to the caller.
        Tap({"TeamPage/FindTeams", "TeamPage/Join"});
    }

    // The mate joins on the server alone, as from another device, and the wait lets the game hear
    // of it. A closed team gets an application instead of a member.
    int64_t AddMate(const std::string& name, int level = 25) {
        const int64_t id = Server().AddPlayer(name, level);
        Server().JoinTeam(id, Player().TeamId());
        game->Wait(0.5);
        return id;
    }
};

}  // namespace yumbo
