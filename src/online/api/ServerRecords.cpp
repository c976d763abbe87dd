// What the server records work out from their fields.

#include <algorithm>

#include "online/api/AccountRecords.h"
#include "online/api/ChatRecords.h"
#include "online/api/PlayerBan.h"
#include "online/api/TeamRecords.h"
#include "online/transport/WireText.h"

namespace yumbo {
namespace {

// Text that does not parse falls back to the default DateTime, so callers get no sign that the
// date was unreadable.
DateTime ReadDate(const std::string& text) { return DateTime::Parse(text).value_or(DateTime{}); }

bool Lacks(std::span<const std::int64_t> ids, std::int64_t id) { return std::ranges::find(ids, id) == ids.end(); }

}  // namespace

DateTime PlayerBan::BanDate() const { return ReadDate(banDate); }

DateTime PlayerBan::UnBanDate() const { return ReadDate(unBanDate); }

// The permanent case is settled first because an empty unBanDate would read as year 1 and make the
// difference negative.
TimeSpan PlayerBan::BanDuration() const { return PermanentBan() ? TimeSpan{INT64_MAX} : UnBanDate() - BanDate(); }

// The phone code is read as 64 bits since a ten-digit number such as 9123456789 does not fit an
// int.
bool PhoneNumber::IsValid() const { return ReadNumber<int>(countryCode) && ReadNumber<std::int64_t>(phoneCode); }

std::string PhoneNumber::ToString() const { return "Country Code = " + countryCode + ", Phone Code = " + phoneCode; }

// Gives elapsed seconds, not a date: 90 for a donation a minute and a half ago, negative if
// donateDate is ahead of the device's clock.
double PlayerSocialData::LastDonateDate() const {
    return (DateTime::UtcNow() - DateTime::FromBinary(donateDate)).TotalSeconds();
}

std::optional<std::vector<std::int64_t>> MessageContent::DonateData() const {
    const auto data = TryFromJsonText<DonatePlayersData>(meta);
    // Unreadable meta stays distinct from an empty list, which means that nobody has donated yet.
    if (!data) return std::nullopt;
    return data->donatorsId;
}

std::optional<ChatMessage> MessageContent::MessageData() const { return TryFromJsonText<ChatMessage>(meta); }

// Looks only at earlier donors: with {5, 9}, player 9 is refused and 7 accepted. The asker is not
// excluded here; IsDonateOwner tells that.
bool MessageContent::CanDonate(std::int64_t playerId, std::span<const std::int64_t> donateData) {
    return Lacks(donateData, playerId);
}

// Allows one report per player for a message; an empty list lets anyone report.
bool MessageContent::CanReport(std::int64_t playerId, std::span<const std::int64_t> abuseArray) {
    return Lacks(abuseArray, playerId);
}

}  // namespace yumbo
