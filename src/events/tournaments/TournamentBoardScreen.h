// What the star and team boards share: asking the server, the countdown, and the way to a claim. A board asks afresh
// each time it is entered, and when its countdown ends.
#pragma once

#include "events/view/GameEventScreen.h"
#include "framework/HttpStatusCode.h"
#include "look/Element.h"
#include "look/Words.h"
#include "online/api/TournamentRecords.h"

namespace yumbo {

class Sprite;
namespace look {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui

class TournamentBoardScreen : public GameEventScreen {
protected:
    explicit TournamentBoardScreen(ETournamentType type) : _type(type) {}

    void OnAreaInitialization() final;
    // Asks for the board afresh.
    Task<> OnAreaEnter() final;

    // Empties the board, and shows the head that suits the tournament's state.
    virtual void ClearBoard() = 0;
    // The answer goes to the subclass, which calls OnBoardArrived; a failure goes to OnGetDataFailed.
    virtual void RequestBoard() = 0;
    // The profile holds the reward by then; `reward` is as the server gives it, 0 for none.
    virtual void OnClaimSuccess(int reward, const std::string& notice) = 0;

    void OnBoardArrived(bool isDone, bool isRemove);
    void OnGetDataFailed(HttpStatusCode statusCode);
    // The description while the tournament runs, the player's result once it is over.
    void ShowHead(bool isDone);
    void ShowResult(const look::Words& place, const Sprite& picture, const look::Words& amount);
    void OfferClaim(int reward);
    // For a tournament that is over and has nothing left to pay.
    void RemoveAndAskLater();
    // Tells the manager.
    void FinishClaim();
    Task<> CloseThenNotify(std::string notice);

    // The whole popup, with `lists` between the head and the claim button.
    void LayOutBoard(const char* title, const look::Tone& tone, const look::Element& banner,
                     const look::Element& lists);

    Ref<look::Text> _description;
    Ref<Node> _claimSection;

private:
    ETournamentState State() const;
    bool IsGettingData() const;
    void ResetBoard();
    void TournamentUpdateTimer(int type, int seconds);
    void RemoveTournament() const;
    void OnClaimReward();
    void OnClaimAnswer(int reward, const std::string& notice);
    void OnClaimFailed(HttpStatusCode statusCode);

    ETournamentType _type;
    Ref<Node> _loadingCircle;
    Ref<look::Text> _timerText;
    Ref<Node> _rewardPanel;
    Ref<look::Text> _placeLable;
    Ref<ui::Image> _rewardImage;
    Ref<look::Text> _rewardLable;
    Ref<ui::Button> _claimButton;
    bool _isRemove = false;
    int _offered = 0;  // the reward that the board shows
};

}  // namespace yumbo
