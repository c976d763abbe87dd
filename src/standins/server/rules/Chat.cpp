#include "standins/server/rules/Chat.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "online/api/RealTimeMessage.h"
#include "standins/server/rules/Teams.h"
#include "standins/server/rules/Texts.h"

namespace yumbo::server::chat {
namespace {

constexpr TimeSpan kAskCoolDown = TimeSpan::FromSeconds(14'400);
constexpr int kGiversPerRequest = 5;
// The game stops asking at 9; the margin is for lives that are spent but not reported yet.
constexpr int kMaxStoredLives = 12;

// Tells the leader's game to take the application off its list. The applicant is not barred, and may apply again.
void DropApplication(Realm& realm, Id teamId, Id applicantId) {
    realm.db.Run("DELETE FROM messages WHERE teamId = ? AND type = ? AND senderId = ?", teamId,
                 EMessageType::JoinReqeust, applicantId);
    realm.presence.TellTeam(teamId, DENY_JOIN_METHOD, std::to_string(applicantId));
}

// An open application, and the address that it came from.
struct Place {
    Id senderId = 0;
    std::string address;
};
RECORD(Place, senderId, address)

struct SentPlace {
    Id teamId = 0;
    std::string address;
};
RECORD(SentPlace, teamId, address)

bool HasLapsesLeft(Realm& realm, Id teamId, const std::string& address) {
    return address.empty() || teams::Lapsed(realm, teamId, address) < kLapsesFromOneAddress;
}

// Ends the player's oldest applications until `kept` are left, which lapse: the player has ended them before the leader
// answered. One whose address has no lapses left at its team is passed over; refuses with 429 if that leaves too many.
void DropApplicationsOf(Realm& realm, Id playerId, int kept) {
    const std::vector<SentPlace> places =
        realm.db.All<SentPlace>("SELECT teamId, address FROM messages WHERE type = ? AND senderId = ? ORDER BY id",
                                EMessageType::JoinReqeust, playerId);
    std::ptrdiff_t left = std::ssize(places);
    for (auto place = places.begin(); place != places.end() && left > kept; ++place) {
        if (!HasLapsesLeft(realm, place->teamId, place->address)) continue;
        DropApplication(realm, place->teamId, playerId);
        teams::Lapse(realm, place->teamId, playerId, place->address);
        --left;
    }
    Require(left <= kept, Status::TooManyRequests);
}

std::vector<Place> Applications(Realm& realm, Id teamId) {
    return realm.db.All<Place>("SELECT senderId, address FROM messages WHERE teamId = ? AND type = ? ORDER BY id",
                               teamId, EMessageType::JoinReqeust);
}

// Which of the applications (oldest first) a list without room lets go, so that no address gains a place at the cost
// of one that holds as many as it would: the newest of an address that holds the most. A newcomer counts with its own
// address; where that then holds as many as any, the newcomer is the one to go, and nothing is given. So an application
// that is the only one from its address stays, however many addresses the others come from. An application with no
// address, made within the server, holds a place of its own.
std::optional<std::size_t> ToLetGo(const std::vector<Place>& places, const std::optional<std::string>& newcomer) {
    const auto held = [&](const std::string& address) {
        if (address.empty()) return 1;
        const auto count = std::ranges::count(places, address, &Place::address);
        return static_cast<int>(count) + (newcomer == address ? 1 : 0);
    };
    const int newcomers = newcomer ? held(*newcomer) : 0;
    int most = newcomers;
    for (const Place& place : places) most = std::max(most, held(place.address));
    if (newcomer && !newcomer->empty() && newcomers == most) return std::nullopt;
    for (std::size_t place = places.size(); place-- > 0;) {
        if (held(places[place].address) == most) return place;
    }
    return std::nullopt;
}

// Lets applications go until no more than `room` are open.
void MakeRoom(Realm& realm, Id teamId, std::int64_t room) {
    for (std::vector<Place> places = Applications(realm, teamId); std::ssize(places) > room;
         places = Applications(realm, teamId)) {
        DropApplication(realm, teamId, places[ToLetGo(places, std::nullopt).value()].senderId);
    }
}

// How many applications the history has places for, beside the members' requests for lives.
std::int64_t RoomForApplications(Realm& realm, Id teamId) {
    return std::min<std::int64_t>(
        kMostOpenApplications,
        kHistoryLength - realm.db.Number("SELECT count(*) FROM messages WHERE teamId = ? AND type = ?", teamId,
                                         EMessageType::DonateRequest));
}

// Keeps the history to its places, the oldest chat lines going first. Open requests alone may not fill it either,
// since the game shows only its last entries: the members' requests for lives are fewer than its places, and
// applications make room as they do for a newcomer.
void Trim(Realm& realm, Id teamId) {
    const std::int64_t over =
        realm.db.Number("SELECT count(*) FROM messages WHERE teamId = ?", teamId) - kHistoryLength;
    if (over <= 0) return;
    realm.db.Run(
        "DELETE FROM messages WHERE id IN "
        "(SELECT id FROM messages WHERE teamId = ? AND type = ? ORDER BY id LIMIT ?)",
        teamId, EMessageType::Chat, over);
    MakeRoom(realm, teamId, RoomForApplications(realm, teamId));
}

// Gives the entry's time in wire form. No two of a team are alike, since a report names its line by it.
std::int64_t Store(Realm& realm, Id teamId, EMessageType type, Id senderId, const std::string& meta,
                   const std::string& address = {}) {
    const std::int64_t newest = realm.db.Number("SELECT max(createTime) FROM messages WHERE teamId = ?", teamId);
    const std::int64_t createTime = std::max(realm.now.ToBinary(), newest + 1);
    realm.db.Run("INSERT INTO messages (teamId, type, senderId, createTime, meta, address) VALUES (?, ?, ?, ?, ?, ?)",
                 teamId, type, senderId, createTime, meta, address);
    Trim(realm, teamId);
    return createTime;
}

std::optional<MessageContent> FindRequest(Realm& realm, Id teamId, EMessageType type, Id senderId) {
    return realm.db.First<MessageContent>("SELECT * FROM messages WHERE teamId = ? AND type = ? AND senderId = ?",
                                          teamId, type, senderId);
}

void Amend(Realm& realm, Id teamId, const MessageContent& entry, const std::string& meta, bool isFinished) {
    if (isFinished) {
        realm.db.Run("DELETE FROM messages WHERE teamId = ? AND createTime = ?", teamId, entry.createTime);
    } else {
        realm.db.Run("UPDATE messages SET meta = ? WHERE teamId = ? AND createTime = ?", meta, teamId,
                     entry.createTime);
    }
}

}  // namespace

std::vector<std::string> History(Realm& realm, Id teamId) {
    std::vector<std::string> entries;
    for (const auto& entry :
         realm.db.All<MessageContent>("SELECT * FROM messages WHERE teamId = ? ORDER BY id", teamId)) {
        entries.push_back(ToJsonText(entry));
    }
    return entries;
}

int OnlineCount(Realm& realm, Id teamId) {
    return realm.presence.PlayersOnline(teamId) +
           *realm.db.First<int>("SELECT min(count(*), ?) FROM players WHERE teamId = ? AND isSample", kSamplesOnline,
                                teamId);
}

void AnnounceOnlineCount(Realm& realm, Id teamId) {
    realm.presence.TellTeam(teamId, UPDATE_ONLINE_COUNT_METHOD, std::to_string(OnlineCount(realm, teamId)));
}

void Say(Realm& realm, const Player& player, const std::string& text) {
    const std::string line = Accepted(text, kChatLimits);
    const std::int64_t time = Store(realm, player.teamId, EMessageType::Chat, player.id, ToJsonText(ChatMessage{line}));
    realm.presence.TellTeam(player.teamId, TEXT_MESSAGE_METHOD, ToJsonText(ChatMessageData{player.id, line, time}));
}

void Report(Realm& realm, const Player& reporter, Id authorId, std::int64_t createTime) {
    Require(authorId != reporter.id, Status::Forbidden);
    const auto entry = realm.db.First<MessageContent>(
        "SELECT * FROM messages WHERE teamId = ? AND type = ? AND senderId = ? AND createTime = ?", reporter.teamId,
        EMessageType::Chat, authorId, createTime);
    if (!entry) return;
    ChatMessage line = entry->MessageData().value();
    if (!MessageContent::CanReport(reporter.id, line.abuse)) return;

    line.abuse.push_back(reporter.id);
    Amend(realm, reporter.teamId, *entry, ToJsonText(line), std::ssize(line.abuse) >= realm.settings.reportLimit);
    realm.presence.TellTeam(reporter.teamId, REPORT_ABUSE_METHOD,
                            fmt::format("{}&{}&{}", reporter.id, authorId, createTime));
}

void Apply(Realm& realm, const Player& applicant, Id teamId, const std::string& address) {
    Require(!FindRequest(realm, teamId, EMessageType::JoinReqeust, applicant.id), Status::AlreadyReported);
    Require(address.empty() ||
                realm.db.Number("SELECT count(*) FROM messages WHERE teamId = ? AND type = ? AND address = ?", teamId,
                                EMessageType::JoinReqeust, address) < kApplicationsFromOneAddress,
            Status::TooManyRequests);
    Require(HasLapsesLeft(realm, teamId, address) || !teams::HasLapsed(realm, teamId, applicant.id),
            Status::TooManyRequests);
    DropApplicationsOf(realm, applicant.id, kApplicationsPerPlayer - 1);
    const std::int64_t room = RoomForApplications(realm, teamId);
    if (const std::vector<Place> places = Applications(realm, teamId); std::ssize(places) >= room) {
        const std::optional<std::size_t> goes = ToLetGo(places, address);
        Require(goes.has_value(), Status::TooManyRequests);
        DropApplication(realm, teamId, places[*goes].senderId);
        MakeRoom(realm, teamId, room - 1);
    }
    Store(realm, teamId, EMessageType::JoinReqeust, applicant.id, applicant.name, address);
    realm.presence.TellTeam(teamId, JOIN_REQUEST_METHOD, ToJsonText(JoinRequestData{applicant.id, applicant.name}));
}

std::optional<std::string> ApplicationAddress(Realm& realm, Id teamId, Id applicantId) {
    return realm.db.First<std::string>("SELECT address FROM messages WHERE teamId = ? AND type = ? AND senderId = ?",
                                       teamId, EMessageType::JoinReqeust, applicantId);
}

bool Withdraw(Realm& realm, Id teamId, EMessageType type, Id senderId) {
    return realm.db.Run("DELETE FROM messages WHERE teamId = ? AND type = ? AND senderId = ?", teamId, type, senderId) >
           0;
}

void WithdrawApplications(Realm& realm, Id teamId) {
    realm.db.Run("DELETE FROM messages WHERE teamId = ? AND type = ?", teamId, EMessageType::JoinReqeust);
}

const char* AskForLives(Realm& realm, const Player& player) {
    if (realm.now - player.askedForLives < kAskCoolDown) return "TooSoon";
    if (realm.db.Number("SELECT count(*) FROM lives WHERE ownerId = ?", player.id) >= kMaxStoredLives) {
        return "StorageLimit";
    }
    realm.db.Run("UPDATE players SET askedForLives = ? WHERE id = ?", realm.now, player.id);
    Withdraw(realm, player.teamId, EMessageType::DonateRequest, player.id);
    Store(realm, player.teamId, EMessageType::DonateRequest, player.id, ToJsonText(DonatePlayersData{}));
    realm.presence.TellTeam(player.teamId, ASK_DONATION_METHOD, std::to_string(player.id));
    return nullptr;
}

const char* GiveLife(Realm& realm, const Player& donor, Id askerId) {
    const auto request = FindRequest(realm, donor.teamId, EMessageType::DonateRequest, askerId);
    if (!request || request->IsDonateOwner(donor.id)) return "NoRequest";
    DonatePlayersData givers{request->DonateData().value()};
    if (!MessageContent::CanDonate(donor.id, givers.donatorsId)) return "GivenBefore";

    givers.donatorsId.push_back(donor.id);
    Amend(realm, donor.teamId, *request, ToJsonText(givers), givers.DonateCount() >= kGiversPerRequest);
    realm.db.Run(
        "INSERT INTO lives (ownerId, senderId, senderName) SELECT id, ?, ? FROM players WHERE id = ? AND NOT isSample",
        donor.id, donor.name, askerId);
    realm.db.Run("UPDATE players SET helps = helps + 1 WHERE id = ?", donor.id);
    realm.presence.TellTeam(donor.teamId, DONATE_MEMBER_METHOD, fmt::format("{}&{}", askerId, donor.id));
    return nullptr;
}

DateTime KeepWeek(Realm& realm) {
    constexpr TimeSpan kWeek = TimeSpan::FromDays(7);
    const std::int64_t week = PeriodAt(realm.now, kWeek);
    const auto counted = realm.db.First<std::int64_t>("SELECT value FROM state WHERE name = 'week'");
    if (counted != week) realm.db.Run("REPLACE INTO state VALUES ('week', ?)", week);
    if (counted && counted != week) {
        realm.db.Run("UPDATE players SET helps = 0 WHERE helps > 0");
        realm.presence.TellEveryone(HELPS_RESET_METHOD);
    }
    return StartOfPeriod(week + 1, kWeek);
}

}  // namespace yumbo::server::chat
