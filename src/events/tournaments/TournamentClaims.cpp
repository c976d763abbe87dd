/*
 * Takes a claim through its note, the question to the server and the payment. Fresh claims from
 * Claim and left-over ones from AskAgain meet in Ask and OnAnswer, while Initialization finishes
 * those that were answered but not cleared away. An empty HeldBefore tells an asked note from an
 * answered one, and _asking keeps a second question of the same type from starting before the
 * first is answered.
 */
#include "events/tournaments/TournamentClaims.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "events/core/ClaimNote.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "player/storage/FileHandler.h"

namespace yumbo {
namespace {

// Initialization and AskAgain look for notes of these types only, so a claimable type left out
// here would never have its interrupted claims finished.
constexpr ETournamentType kClaimedKinds[] = {ETournamentType::Star, ETournamentType::Team};

// One file for each type, so that a star claim and a team claim under way together do not
// overwrite each other's note.
FileHandler<TournamentClaimNote> NoteOf(ETournamentType type) {
    return FileHandler<TournamentClaimNote>(SecuredFile(fmt::format("{}TournamentClaimNote", EnumName(type))));
}

void Announce(const std::string& what, int amount, const char* source) {
    Events().BroadcastEvent(ETypeEvent::OnCurrencyChange, what, amount, std::string("Reward"), std::string(source));
}

// Gives the notice that says so, or nothing when the reward holds nothing that can be paid.
std::optional<std::string> Pay(ETournamentType type, int reward) {
    auto& profile = Service<IPlayerProfile>();
    // A team reward is a plain number of coins: 50 adds 50 coins and gives the notice "+ 50". A
    // star reward is packed and has to be split into kind and amount first.
    if (type == ETournamentType::Team) {
        if (reward <= 0) return std::nullopt;
        Announce("Coin", reward, "TeamTour");
        profile.AddCoin(static_cast<uint32_t>(reward));
        return LocalizedNumber(fmt::format("+ {}", reward));
    }
    const ERewardType kind = StarTournamentData::GetInputReward(reward);
    const int amount = StarTournamentData::GetInputRewardAmount(reward);
    if (amount < 1 || kind == ERewardType::None) return std::nullopt;
    const std::string name(EnumName(kind));
    std::string notice = LocalizedNumber(fmt::format("+ {}", amount));
    if (kind == ERewardType::Coin) {
        profile.AddCoin(static_cast<uint32_t>(amount));
    } else if (const auto powerUp = PowerUpOf(kind)) {
        profile.AddPowerUpCount(amount, *powerUp);
        notice = ui::IsRightToLeft() ? Localized(name) + "  " + notice : notice + " " + Localized(name);
    } else {
        Log::Warning("Reward Not Handled!");
        return std::string();
    }
    Announce(name, amount, "StarTour");
    return notice;
}

}  // namespace

// Matches by name, so the numeric values of the two enumerations need not agree. Pay reads an
// empty result as "not a power-up".
std::optional<EPowerUpType> PowerUpOf(ERewardType kind) { return ParseEnum<EPowerUpType>(EnumName(kind)); }

void TournamentClaims::Initialization() {
    for (const ETournamentType type : kClaimedKinds) {
        FileHandler<TournamentClaimNote> note = NoteOf(type);
        if (!note.IsFileExists()) continue;
        const std::optional<TournamentClaimNote> claim = note.Load();
        if (!claim) {
            note.DeleteFile();
        } else if (!claim->HeldBefore.empty()) {
            // With 100 coins noted and a team reward of 50, a profile still at 100 is paid now.
            // One at 150 was saved before the note could be deleted, so only the deletion is left
            // to do.
            if (!ClaimNote::HoldsMoreThan(claim->HeldBefore)) Pay(type, claim->Reward);
            if (Service<IPlayerProfile>().SaveGameData()) note.DeleteFile();
        }
    }
}

void TournamentClaims::Claim(ETournamentType type, int offered, PaidCallback onPaid,
                             Callback<HttpStatusCode> onFailed) {
    // The order matters: _asking is checked first, so that a second claim cannot overwrite the
    // note of the one under way.
    if (_asking.contains(type) || !NoteOf(type).Save({.Reward = offered})) {
        return onFailed(HttpStatusCode::ExpectationFailed);
    }
    Ask(type, false, std::move(onPaid), std::move(onFailed));
}

void TournamentClaims::AskAgain() {
    for (const ETournamentType type : kClaimedKinds) {
        const std::optional<TournamentClaimNote> claim =
            NoteOf(type).IsFileExists() ? NoteOf(type).Load() : std::nullopt;
        if (claim && claim->HeldBefore.empty() && !_asking.contains(type)) {
            Ask(type, true, Bind(this, &TournamentClaims::OnRecovered), {});
        }
    }
}

void TournamentClaims::Ask(ETournamentType type, bool isAgain, PaidCallback onPaid, Callback<HttpStatusCode> onFailed) {
    _asking.insert(type);
    // The callbacks are captured by copy, since the answer may come after this call has returned.
    Service<IOnlineService>().TryClaimTournamentReward(
        type, Bind(this, [=, this](ETournamentType, int reward) { OnAnswer(type, reward, isAgain, onPaid, onFailed); }),
        Bind(this, [=, this](HttpStatusCode status) {
            // The note stays: the server may have settled the tournament all the same.
            _asking.erase(type);
            onFailed(status);
        }));
}

void TournamentClaims::OnAnswer(ETournamentType type, int reward, bool isAgain, const PaidCallback& onPaid,
                                const Callback<HttpStatusCode>& onFailed) {
    _asking.erase(type);
    FileHandler<TournamentClaimNote> note = NoteOf(type);
    const std::optional<TournamentClaimNote> asked = note.Load();
    // The server pays once: nothing now means that the first question settled it.
    if (isAgain && reward < 1 && asked) reward = asked->Reward;

    auto& profile = Service<IPlayerProfile>();
    // Brings the disk level with the amounts noted next. Suppose the disk still held 100 coins and
    // the player had spent down to 80: after a kill during the payment, the next start would find
    // 100, more than the 80 noted, and take the reward as paid.
    profile.SaveGameData();
    if (!note.Save({.Reward = reward, .HeldBefore = ClaimNote::Held()})) {
        // Left asked, the claim is asked again at the next authentication.
        return onFailed(HttpStatusCode::ExpectationFailed);
    }
    const std::optional<std::string> notice = Pay(type, reward);
    // Without a notice nothing was added, so the note can go at once. Otherwise it goes only when
    // the paid profile is on the disk.
    if (!notice || profile.SaveGameData()) note.DeleteFile();
    onPaid(notice ? reward : 0, notice.value_or(""));
}

void TournamentClaims::OnRecovered(int reward, const std::string& notice) {
    if (reward == 0) return;
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    Log::Info("A tournament reward claimed before the last start is paid: {}", notice);
}

}  // namespace yumbo
