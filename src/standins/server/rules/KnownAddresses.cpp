#include "standins/server/rules/KnownAddresses.h"

namespace yumbo::server::known {
namespace {

// As long as a kept credential lasts unused.
constexpr TimeSpan kKnownFor = TimeSpan::FromDays(30);
// How far behind a renewal may be recorded, to spare a write for most credential log-ins.
constexpr TimeSpan kRenewalStep = TimeSpan::FromMinutes(1);

}  // namespace

void Prove(Realm& realm, Id accountId, const std::string& address) {
    realm.db.Run(
        "INSERT INTO knownAddresses (playerId, address, lastProved) VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET lastProved = excluded.lastProved",
        accountId, address, realm.now);
    realm.db.Run(
        "DELETE FROM knownAddresses WHERE playerId = ?1 AND address IN "
        "(SELECT address FROM knownAddresses WHERE playerId = ?1 ORDER BY lastProved DESC LIMIT -1 OFFSET ?2)",
        accountId, kAddressesKept);
}

void Renew(Realm& realm, Id accountId, const std::string& address) {
    realm.db.Run(
        "UPDATE knownAddresses SET lastProved = ? WHERE playerId = ? AND address = ? AND lastProved BETWEEN ? AND ?",
        realm.now, accountId, address, realm.now - kKnownFor, realm.now - kRenewalStep);
}

bool IsKnown(Realm& realm, Id accountId, const std::string& address) {
    return realm.db.Number("SELECT 1 FROM knownAddresses WHERE playerId = ? AND address = ? AND lastProved > ?",
                           accountId, address, realm.now - kKnownFor) != 0;
}

}  // namespace yumbo::server::known
