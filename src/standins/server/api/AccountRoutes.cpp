// Who the player is: authentication by device or by e-mail address, and the account that ties the two together.
// The password is sent only to register and to log in. Both answer with a random credential, which the game stores in
// its place.
#include <cstdlib>

#include <fmt/format.h>

#include "framework/utility/StringExtensions.h"
#include "online/api/AccountRecords.h"
#include "online/rest/Endpoints.h"
#include "online/transport/WireText.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/KnownAddresses.h"
#include "standins/server/rules/Texts.h"
#include "standins/server/store/Secrets.h"

namespace yumbo::server {
namespace {

constexpr TextLimits kEmailLimits{3, 254};
constexpr TextLimits kDeviceIdLimits{1, 128};
constexpr std::size_t kShortestPassword = 6;

void CheckVersion(const Call& call) {
    Require(std::strtod(call.Text(0).c_str(), nullptr) >= call.realm.settings.minimumVersion, Status::ResetContent);
}

std::string Email(const std::string& text) {
    Require(text.find('@') != std::string::npos, Status::NotAcceptable);
    return StringExtensions::ToLower(Accepted(text, kEmailLimits));
}

std::optional<Player> FindAccount(Realm& realm, const std::string& email) {
    return realm.db.First<Player>("SELECT * FROM players WHERE email = ?", Email(email));
}

Player GetAccount(Realm& realm, const std::string& email) {
    const std::optional<Player> account = FindAccount(realm, email);
    Require(account.has_value(), Status::NoContent);
    return *account;
}

// Refuses with 429 while any is held, and counts that against the address for the order of the slow work.
void TakeOrCount(Realm& realm, const std::vector<std::string>& claims, const std::string& address) {
    if (realm.claims.Take(claims, realm.now)) return;
    realm.crowding.CountTry(address, realm.now);
    throw Refusal{Status::TooManyRequests};
}

// Gives the credential: the one in the "Pass" header, or a new one if that holds the password. A credential is random,
// so only a password counts as a guess; and only a right password makes its address known for the account, since a
// credential costs nothing to present from anywhere. A credential keeps an address known that is known already.
std::string CheckPass(const Call& call, const Player& account) {
    Realm& realm = call.realm;
    const std::string& address = call.request.peer;
    const std::string pass = call.request.Header("pass");
    if (players::InUse(realm, SecretKind::Credential, pass) == account.id) {
        known::Renew(realm, account.id, address);
        return pass;
    }
    // One that has ended is refused as it is: a device that still sends it costs no hash, and slows nobody.
    Require(players::OwnerOf(realm, SecretKind::Credential, pass) == 0, Status::Unauthorized);

    // One password at a time is checked for each address: any other from there meanwhile is refused at once, and is
    // not counted as a guess.
    const std::string check = "check " + account.passwordHash + ' ' + pass;
    const std::vector<std::string> claim = {"password from " + address};
    std::optional<int> ahead;
    if (realm.slow.IsDone(check)) {
        realm.claims.Release(claim);
    } else {
        Require(realm.guesses.MayGuess(account.id, address, realm.now), Status::TooManyRequests);
        TakeOrCount(realm, claim, address);
        realm.guesses.Count(account.id, address, realm.now);
        // Ahead of the others, those with the fewest wrong tries at their account from there go first.
        if (known::IsKnown(realm, account.id, address) &&
            realm.guesses.TakePrecedence(account.id, address, realm.now)) {
            ahead = realm.guesses.TriesAt(account.id, address, realm.now);
        }
    }
    const auto isRight = [pass, hash = account.passwordHash] {
        return secrets::IsPassword(pass, hash) ? "right" : "wrong";
    };
    Require(realm.slow.Result(check, isRight, ahead) == "right", Status::Unauthorized);
    realm.guesses.Forgive(account.id, address);
    known::Prove(realm, account.id, address);
    return players::Issue(realm, SecretKind::Credential, account.id);
}

Reply OpenSession(Realm& realm, const Player& player, const std::string& credential = {}) {
    const PlayerCookie cookie{player.id, player.name, credential.empty() ? "" : player.email, credential,
                              players::Issue(realm, SecretKind::Session, player.id)};
    return JsonReply(AuthenticationResult{cookie, players::CopyOf(realm, player), player.testGroup, player.zone});
}

Reply AuthenticateByDevice(Call& call) {
    CheckVersion(call);
    Realm& realm = call.realm;
    const std::string deviceId = Accepted(call.Text(1), kDeviceIdLimits);
    const Id knownId = players::OwnerOf(realm, SecretKind::Device, deviceId);
    if (knownId == 0) {
        const Player player = players::Create(realm, ReadNumber<int>(call.request.Header("group")).value_or(0));
        players::Remember(realm, SecretKind::Device, deviceId, player.id);
        return OpenSession(realm, player);
    }
    if (const auto player = players::Find(realm, knownId)) return OpenSession(realm, *player);

    // The player was reset. The device is told once, wipes its copy, and comes back as a new one.
    players::Revoke(realm, SecretKind::Device, deviceId);
    return {Status::NoContent};
}

Reply AuthenticateByEmail(Call& call) {
    CheckVersion(call);
    const Player account = GetAccount(call.realm, call.Text(1));
    return OpenSession(call.realm, account, CheckPass(call, account));
}

// Whatever would be refused is refused before the password is hashed: a second sign-up for the player, the e-mail
// address or the client's address while one is under way, and one more from a client address that has made many
// lately. So a crowd of sign-ups from a few addresses keeps only a few hashes waiting.
Reply Register(Call& call) {
    Realm& realm = call.realm;
    // Unlike all other addresses, this one has the token in third place.
    call.player = players::BySession(realm, call.Text(2));
    const auto body = call.Body<PlayerSigninData>();
    const std::string hashing = "hash " + body.password;
    const std::string email = Email(body.email);
    const std::vector<std::string> claims = {fmt::format("sign-up by {}", call.player.id), "sign-up of " + email,
                                             "sign-up from " + call.request.peer};
    const bool isHashed = realm.slow.IsDone(hashing);
    if (isHashed) realm.claims.Release(claims);

    Require(body.password.size() >= kShortestPassword, Status::NotAcceptable);
    Require(call.player.email.empty() && !FindAccount(realm, email), Status::AlreadyReported);
    if (!isHashed) {
        Require(realm.signUps.MayTry(call.request.peer, realm.now), Status::TooManyRequests);
        TakeOrCount(realm, claims, call.request.peer);
        realm.signUps.CountTry(call.request.peer, realm.now);
    }
    realm.db.Run("UPDATE players SET email = ?, passwordHash = ? WHERE id = ?", email,
                 realm.slow.Result(hashing, [password = body.password] { return secrets::HashPassword(password); }),
                 call.player.id);
    // A sign-up proves the password from where it comes as a right log-in does.
    known::Prove(realm, call.player.id, call.request.peer);
    return TextReply(players::Issue(realm, SecretKind::Credential, call.player.id));
}

// Neither the token in the address nor the player in the body is needed: a device whose credential has been refused
// has no session left either, and the password alone opens one, as it does for the authentication by e-mail.
Reply LogIn(Call& call) {
    const Player account = GetAccount(call.realm, FromJsonText<PlayerLoginData>(call.request.body).email);
    return OpenSession(call.realm, account, CheckPass(call, account));
}

// From here on only the password leads to the account, on every device that had it, and the device starts a new
// player.
Reply LogOut(Call& call) {
    Require(call.player.email == Email(call.Text(3)), Status::Unauthorized);
    CheckPass(call, call.player);
    players::EndCredentials(call.realm, call.player.id);
    players::Forget(call.realm, SecretKind::Device, call.player.id);
    players::EndSessions(call.realm, call.player.id);
    return {};
}

// This server sends no mail, so it only tells whether the address is known.
Reply ForgotPassword(Call& call) {
    GetAccount(call.realm, call.Text(3));
    return {};
}

}  // namespace

std::vector<Route> AccountRoutes() {
    using namespace endpoints;
    return {{Method::Get, DEVICE_AUTHENTICATION_URL, Access::Anyone, AuthenticateByDevice},
            {Method::Get, USER_AUTHENTICATION_URL, Access::Anyone, AuthenticateByEmail},
            {Method::Post, SIGNIN_URL, Access::Anyone, Register},
            {Method::Post, LOGIN_URL, Access::Anyone, LogIn},
            {Method::Get, LOGOUT_URL, Access::Session, LogOut},
            {Method::Get, FORGOT_PASS_URL, Access::Session, ForgotPassword}};
}

}  // namespace yumbo::server
