// The player's last known place in the star tournament. Never saved.
#pragma once

namespace yumbo {

class PlayerTournamentData {
public:
    static constexpr int kNoPlace = -1;

    int StarTournamentRate() const { return _starTournamentRate; }
    void SetStarTorunamentRate(int rate) { _starTournamentRate = rate; }

private:
    int _starTournamentRate = 0;
};

}  // namespace yumbo
