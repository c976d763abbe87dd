#include "soak/Victim.h"

#include <csignal>

#include <fmt/format.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"
#include "player/storage/FileHandler.h"
#include "soak/Chance.h"

namespace yumbo::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstLevel = 40;
// Far more than the levels won in between can bring.
constexpr const char* kPack = "coins_5500";
constexpr uint32_t kPackCoins = 5500;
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

class Victim {
public:
    Victim(const VictimOptions& options, Savings& savings)
        : _savings(savings), _game({.data = options.data, .seed = options.seed, .level = kFirstLevel}) {
        _game.ReachHome();
    }

    // The store offers interrupted payments again after a sync.
    void CheckSavings() {
        const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
        _game.WaitUntil([&] { return sync.IsDone(); }, "a sync");
        _game.ReachHome();

        const Savings::Amounts before = _savings.certain;
        const Savings::Amounts now = Present();
        const uint32_t owed = before.coins + (now.orders - before.orders) * kPackCoins;
        if (now.level < before.level || now.orders < before.orders || now.coins < owed) {
            throw DriveError(fmt::format("Had level {} and {} coins after {} orders; has level {} and {} after {}",
                                         before.level, before.coins, before.orders, now.level, now.coins, now.orders));
        }
        if (now.coins >= owed + kPackCoins) {
            throw DriveError(fmt::format("A payment was granted twice: {} coins after {} orders, {} were owed",
                                         now.coins, now.orders, owed));
        }
        ++_savings.checks;
        _savings.certain = now;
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

    // Payments that an earlier life left to the store are granted first, and their dialogs may come over the store's.
    void BuyCoins() {
        const auto purchase = Service<IMarketManager>().Purchase(kPack, "");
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
    }

    // What the player has been shown must have been saved.
    void CountAsSaved() { _savings.certain = Present(); }

private:
    static Savings::Amounts Present() {
        const auto ledger = FileHandler<Json>(SecuredFile("TestStoreLedger")).Load();
        const auto& profile = Service<IPlayerProfile>();
        return {static_cast<int16_t>(profile.GetCurrentLevel()),
                ledger ? ledger->at("orders").get<int16_t>() : int16_t{0}, profile.CoinCount()};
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
    if (!startsFull) victim.CheckSavings();
    if (options.disk == Disk::Full) FillDisk(room);
    if (options.disk == Disk::ReadOnly) fs::permissions(options.data, fs::perms::owner_read | fs::perms::owner_exec);

    for (int round = 0; round < options.rounds; ++round) {
        chance.OneIn(2) ? victim.WinLevel() : victim.BuyCoins();
        if (options.disk == Disk::Sound) victim.CountAsSaved();
        victim.GoHome();
    }
}

}  // namespace yumbo::soak
