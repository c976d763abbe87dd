#include "soak/Kills.h"

#include <csignal>
#include <memory>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "soak/Chance.h"

namespace yumbo::soak {
namespace {

namespace fs = std::filesystem;

// Then a new player begins, well before this one runs out of levels.
constexpr int kKillsPerPlayer = 25;
constexpr int kRoundsPerLife = 4;
// A life makes about this many changes to its files.
constexpr int kMostChanges = 150;
constexpr int kMostDelayMicroseconds = 30'000;

std::shared_ptr<Savings> MakeSharedSavings() {
    void* memory = mmap(nullptr, sizeof(Savings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("Cannot share memory");
    return {std::construct_at(static_cast<Savings*>(memory)),
            [](Savings* savings) { munmap(savings, sizeof *savings); }};
}

// Counts what happens to a folder's files, which times a kill alike on a fast machine and on a slow one.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder) {
        if (inotify_add_watch(_events, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO) < 0) {
            throw std::runtime_error("Cannot watch " + folder.string());
        }
    }
    ~FolderWatch() { close(_events); }
    FolderWatch(const FolderWatch&) = delete;

    // Waits a moment for one more change.
    bool SeesChange() const {
        constexpr int kPatienceMilliseconds = 10;
        // Too small for two events with names.
        alignas(inotify_event) char event[2 * sizeof(inotify_event) + 31];
        pollfd ready{_events, POLLIN, 0};
        return poll(&ready, 1, kPatienceMilliseconds) > 0 && read(_events, event, sizeof event) > 0;
    }

private:
    const int _events = inotify_init1(IN_CLOEXEC);
};

// One player's data folder, and the lives that are lived on it.
class Lives {
public:
    explicit Lives(Chance& chance) : _chance(chance) {}

    const Savings& GetSavings() const { return *_savings; }

    void LiveInPeace() { Bury(Spawn(Disk::Sound, 0)); }

    // Tells whether the kill came before the life's natural end.
    bool LiveAndDie(Disk disk) {
        const FolderWatch watch(_data.Path());
        const pid_t victim = Spawn(disk, kRoundsPerLife);
        // Few changes get through to a disk that is in trouble.
        int changes = _chance.Range(1, disk == Disk::Sound ? kMostChanges : kMostChanges / 2);
        while (changes > 0 && !HasEnded(victim)) changes -= watch.SeesChange();
        if (_chance.OneIn(3)) {
            std::this_thread::sleep_for(std::chrono::microseconds(_chance.Range(0, kMostDelayMicroseconds)));
        }
        kill(victim, SIGKILL);
        return Bury(victim);
    }

    bool IsWriteUnfinished() const {
        return std::any_of(fs::directory_iterator(_data.Path()), {}, [this](const fs::directory_entry& file) {
            return file.path().extension() == ".tmp" && file.last_write_time() >= _birth;
        });
    }

private:
    pid_t Spawn(Disk disk, int rounds) {
        const VictimOptions options{_data.Path(), _chance.Next(), disk, rounds};
        _birth = fs::file_time_type::clock::now();
        _lastLife = options;
        _lastLife.data = _data.Path().string() + "-before";
        fs::remove_all(_lastLife.data);
        fs::copy(_data.Path(), _lastLife.data, fs::copy_options::recursive);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("Cannot start a process");
        if (child > 0) return child;
        _exit(Guarded([&] { LiveAsVictim(options, *_savings); }) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static bool HasEnded(pid_t victim) {
        siginfo_t info{};
        waitid(P_PID, victim, &info, WEXITED | WNOHANG | WNOWAIT);
        return info.si_pid != 0;
    }

    // Tells whether it was killed, and throws if it failed.
    bool Bury(pid_t victim) {
        int status = 0;
        waitpid(victim, &status, 0);
        fs::permissions(_data.Path(), fs::perms::owner_all);
        if (status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            fs::remove_all(_lastLife.data);
            return status != 0;
        }
        // The files as the failed life found them, to live it again with `soak life`.
        throw std::runtime_error(fmt::format("{}: soak life --data {} --seed {} --disk {}",
                                             WIFSIGNALED(status) ? "The game crashed" : "The game failed its check",
                                             _lastLife.data.string(), _lastLife.seed, EnumName(_lastLife.disk)));
    }

    Chance& _chance;
    TemporaryFolder _data;
    std::shared_ptr<Savings> _savings = MakeSharedSavings();
    fs::file_time_type _birth;
    VictimOptions _lastLife;
};

void KillOnePlayer(const KillOptions& options, Chance& chance, KillReport& report) {
    Lives lives(chance);
    lives.LiveInPeace();
    for (const int last = std::min(options.kills, report.kills + kKillsPerPlayer); report.kills < last;) {
        if (!lives.LiveAndDie(options.disk)) continue;
        ++report.kills;
        report.killsInMidWrite += lives.IsWriteUnfinished();
    }
    lives.LiveInPeace();
    report.checks += lives.GetSavings().checks;
    const Savings::Amounts saved = lives.GetSavings().Certain();
    report.purchases += saved.orders;
    report.offers += saved.offerOrder != 0;
    report.prizes += saved.claims;
}

}  // namespace

KillReport KillAtRandom(const KillOptions& options) {
    Chance chance(options.seed);
    KillReport report;
    try {
        while (report.kills < options.kills) KillOnePlayer(options, chance, report);
    } catch (const std::exception& fault) {
        report.fault = fmt::format("{} after {} kills; see the log", fault.what(), report.kills);
    }
    return report;
}

}  // namespace yumbo::soak
