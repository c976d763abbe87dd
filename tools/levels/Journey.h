// A player's way through the campaign, by taps alone: from the home page into each level, through its tutorial, again
// after a loss, and past the chests, unlocks and episode screens. Out of lives, the player comes back later.
#pragma once

#include <map>
#include <string>

namespace yumbo {
class Driver;
}

namespace yumbo::levels {

class Journey {
public:
    explicit Journey(Driver& game) : _game(game) {}

    // Plays until the next level is won. Throws DriveError when there is no way on.
    void WinLevel();

    int Games() const { return _games; }
    int Breaks() const { return _breaks; }
    int Tutorials() const { return _tutorials; }
    // How often each screen has come up.
    const std::map<std::string, int>& ScreensSeen() const { return _screensSeen; }

private:
    void Step();
    void AnswerScreen(const std::string& screen);
    void LeaveHome();

    Driver& _game;
    int _games = 0;
    int _breaks = 0;
    int _tutorials = 0;
    int _wins = 0;
    std::string _lastScreen;
    std::map<std::string, int> _screensSeen;
};

}  // namespace yumbo::levels
