#include "soak/Victim.h"

#include <csignal>
#include <memory>

#include <fmt/format.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/ServerChoice.h"
#include "drive/Driver.h"
#include "events/api/IGameEventManager.h"
#include "events/api/ITournamentManager.h"
#include "events/special_offer/SpecialOfferGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "online/api/PlayerServerData.h"
#include "online/api/TournamentRecords.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"
#include "player/storage/FileHandler.h"
#include "soak/Chance.h"
#include "standins/server/ServerControls.h"

namespace yumbo::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstLevel = 40;
// Far more than the levels won in between can bring.
constexpr const char* kPack = "coins_5500";
constexpr uint32_t kPackCoins = 5500;
constexpr const char* kOffer = "Special_Nowrooz_1";
constexpr uint32_t kOfferCoins = 1500;
// First place on the star board, which this many stars take.
constexpr uint32_t kPrizeCoins = 50;
constexpr int kWinningStars = 5000;
// What the server's copy adds, as if earned on another device.
constexpr uint32_t kCopyCoins = 100;
constexpr const char* kEasyLevel = "moves 3\nstars 1 2 3\ngoal red 2\ngroup ? red\nboard\n? ? ?\n? ? ?\n";
// About the size of the largest save, so that some files can still be written while others cannot.
constexpr int kMostBytesOnAFullDisk = 3000;

// Root would write to a read-only folder. Threads that start later inherit this.
void GiveUpPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capset, &header, none) != 0) throw std::runtime_error("Cannot give up privileges");
}

// A write beyond the limit is cut short and then fails, as on a full disk.
void FillDisk(int bytesPerFile) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytesPerFile), static_cast<rlim_t>(bytesPerFile)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("Cannot limit the size of files");
}

IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

const SpecialOfferGameEventController* Offer() {
    return Service<IGameEventManager>().GetEvent<SpecialOfferGameEventController>();
}

// The built-in server shares the process, and so its limits: on a full disk its database takes no writes.
bool AsksServer(const std::function<void(server::ServerControls&)>& what) {
    try {
        server::ServerControls server = ServerChoice::Controls();
        what(server);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The server could not be told: {}", error.what());
        return false;
    }
}

int LedgerOrders() {
    const auto ledger = FileHandler<Json>(SecuredFile("TestStoreLedger")).Load();
    return ledger ? ledger->at("orders").get<int>() : 0;
}

class Victim {
public:
    Victim(const VictimOptions& options, Savings& savings)
        : _savings(savings), _game({.data = options.data, .seed = options.seed, .level = kFirstLevel}) {
        _game.ReachHome();
        // A purchase of the offer that never reached the ledger never will.
        if (_savings.offerAttempt > LedgerOrders()) _savings.offerAttempt = 0;
    }

    // The store offers interrupted payments again after a sync, and once the live events have loaded.
    void CheckSavings() {
        Sync();
        if (_savings.isOfferChosen) _game.WaitUntil([] { return Offer() != nullptr; }, "the special offer");
        _game.Wait(0.1);

        const Savings::Amounts before = _savings.Certain();
        const Savings::Amounts now = Present();
        const bool isOfferNew = now.offerOrder != before.offerOrder;
        const uint32_t owed = before.coins + (now.orders - before.orders - isOfferNew) * kPackCoins +
                              isOfferNew * kOfferCoins + (now.claims - before.claims) * kPrizeCoins;
        if (now.level < before.level || now.orders < before.orders || now.claims < before.claims || now.coins < owed) {
            throw DriveError(fmt::format(
                "Had level {} and {} coins after {} orders and {} prizes; has level {} and {} after {} and {}",
                before.level, before.coins, before.orders, before.claims, now.level, now.coins, now.orders,
                now.claims));
        }
        if (now.coins >= owed + kPackCoins) {
            throw DriveError(fmt::format("A payment was granted twice: {} coins after {} orders, {} were owed",
                                         now.coins, now.orders, owed));
        }
        if (const auto* offer = Offer(); offer && offer->IsPurchased() != (now.offerOrder != 0)) {
            throw DriveError(fmt::format("The special offer is {}, and its payment {}",
                                         offer->IsPurchased() ? "bought" : "on sale",
                                         now.offerOrder != 0 ? "was made" : "was not"));
        }
        ++_savings.checks;
        _savings.SetCertain(now);
    }

    // Lives to come find a special offer on sale, which each player buys once.
    void ChooseOffer() {
        if (_savings.isOfferChosen) return;
        ServerChoice::Controls().ChooseEvents({{"SpecialOffer"}});
        _savings.isOfferChosen = true;
    }

    void WinLevel() {
        _game.StartText(kEasyLevel);
        if (!_game.Bot().won) throw DriveError(fmt::format("Not won, at {}", fmt::join(_game.OpenScreens(), " > ")));
    }

    void GoHome() {
        if (_game.IsInLevel()) _game.Tap("LevelCompletedScreen/Continue");
        _game.WaitUntil([this] { return !_game.IsInLevel(); }, "the main menu");
        _game.ReachHome();
    }

    void BuyCoins() { Buy(kPack); }

    void BuyOffer() {
        const auto* offer = Offer();
        if (!offer || offer->IsPurchased() || _savings.offerAttempt != 0 || _savings.Certain().offerOrder != 0) {
            return BuyCoins();
        }
        const int order = LedgerOrders() + 1;
        _savings.offerAttempt = order;
        if (!Buy(kOffer) && LedgerOrders() < order) _savings.offerAttempt = 0;
    }

    // The star tournament under way ends with the player first, who claims the prize through the board's own path.
    void ClaimPrize() {
        const bool isClaimOpen = FileHandler<Json>(SecuredFile("StarTournamentClaimNote")).IsFileExists();
        if (isClaimOpen || Profile().PlayerId() <= 0) return WinLevel();
        const bool isOver = AsksServer([](server::ServerControls& server) {
            server.AddTournamentStars(Profile().PlayerId(), ETournamentType::Star, kWinningStars);
            server.EndTournaments();
        });
        if (!isOver) return;
        const auto isAnswered = std::make_shared<bool>(false);
        Service<ITournamentManager>().ClaimReward(ETournamentType::Star,
                                                  StarTournamentData::PackReward(ERewardType::Coin, kPrizeCoins),
                                                  Unowned([isAnswered](int, std::string) { *isAnswered = true; }),
                                                  Unowned([isAnswered](HttpStatusCode) { *isAnswered = true; }));
        _game.WaitUntil([&] { return *isAnswered; }, "the prize");
    }

    // The server's copy of the player, with more coins and a level further on, replaces the game's.
    void TakeServerCopy() {
        if (Sync() != HttpStatusCode::OK) return;
        const bool isPushed = AsksServer([](server::ServerControls& server) {
            PlayerServerData copy = server.CopyOf(Profile().PlayerId());
            ++copy.levelIndex;
            copy.coinCount += kCopyCoins;
            server.PushCopy(copy);
        });
        if (!isPushed) return;
        Events().BroadcastEvent(ETypeEvent::OnGameDataChange);
        Sync();
    }

    // What the player has been shown must have been saved.
    void CountAsSaved() { _savings.SetCertain(Present()); }

private:
    HttpStatusCode Sync() {
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        _game.WaitUntil([&] { return sync.IsDone(); }, "a sync");
        _game.ReachHome();
        return sync.Result();
    }

    // Payments that an earlier life left to the store are granted first, and their dialogs may come over the store's.
    bool Buy(const char* product) {
        const auto purchase = Service<IMarketManager>().Purchase(product, "");
        try {
            _game.WaitUntil(
                [&] {
                    for (const char* button : {"DialogScreen/Continue", "StandInDialog/TestStoreBuy"}) {
                        if (!purchase.IsDone() && _game.CanTap(button)) _game.Tap(button);
                    }
                    return purchase.IsDone();
                },
                "the purchase");
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("{}, at {}; {} could be tapped", error.what(),
                                         fmt::join(_game.OpenScreens(), " > "), fmt::join(_game.Buttons(), " ")));
        }
        return purchase.Result().IsSuccess;
    }

    Savings::Amounts Present() const {
        const Savings::Amounts before = _savings.Certain();
        const int64_t playerId = Profile().PlayerId();
        const int orders = LedgerOrders();
        const int attempt = _savings.offerAttempt;
        const bool isOfferPaid = attempt > before.orders && attempt <= orders;
        return {.level = Profile().GetCurrentLevel(),
                .orders = orders,
                .coins = Profile().CoinCount(),
                .claims = playerId > 0 ? ServerChoice::Controls().SettledTournaments(playerId, ETournamentType::Star)
                                       : before.claims,
                .offerOrder = before.offerOrder != 0 ? before.offerOrder
                              : isOfferPaid          ? attempt
                                                     : 0};
    }

    Savings& _savings;
    Driver _game;
};

}  // namespace

void LiveAsVictim(const VictimOptions& options, Savings& savings) {
    Chance chance(options.seed);
    const int room = chance.OneIn(3) ? 0 : chance.Range(0, kMostBytesOnAFullDisk);
    const bool startsFull = options.disk == Disk::Full && chance.OneIn(2);
    if (options.disk == Disk::ReadOnly) GiveUpPrivileges();
    if (startsFull) FillDisk(room);

    Victim victim(options, savings);
    if (!startsFull) {
        victim.CheckSavings();
        victim.ChooseOffer();
    }
    if (options.disk == Disk::Full) FillDisk(room);
    if (options.disk == Disk::ReadOnly) fs::permissions(options.data, fs::perms::owner_read | fs::perms::owner_exec);

    using Round = void (Victim::*)();
    constexpr Round kRounds[] = {&Victim::WinLevel, &Victim::WinLevel,   &Victim::BuyCoins,
                                 &Victim::BuyOffer, &Victim::ClaimPrize, &Victim::TakeServerCopy};
    for (int round = 0; round < options.rounds; ++round) {
        (victim.*chance.Pick(kRounds))();
        if (options.disk == Disk::Sound) victim.CountAsSaved();
        victim.GoHome();
    }
}

}  // namespace yumbo::soak
