// The addresses from which each account has proved itself: by its right password, or by signing up there. A password
// for the account from one of them is checked ahead of strangers' guesses (Guesses.h). They are kept in the account's
// own rows, its newest few, for as long as a credential lasts unused, so that no stranger's accounts can push them out.
// A kept credential renews an address that is known already, and makes none known: it costs no hash, so a stranger
// could present one from as many addresses as it liked.
#pragma once

#include <string>

#include "standins/server/rules/Realm.h"

namespace yumbo::server::known {

inline constexpr int kAddressesKept = 16;  // For each account, as many as its credentials.

void Prove(Realm& realm, Id accountId, const std::string& address);
void Renew(Realm& realm, Id accountId, const std::string& address);
bool IsKnown(Realm& realm, Id accountId, const std::string& address);

}  // namespace yumbo::server::known
