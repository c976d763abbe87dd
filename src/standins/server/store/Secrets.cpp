/*
 * Secrets made at random are kept as a plain SHA-256, while passwords go through scrypt with a
 * fresh salt each. A password's hash is one text, the salt followed by the key in hexadecimal, so
 * IsPassword cuts the salt off its front, derives the key again and compares the whole. Library
 * failures throw through Check, so a buffer left unfilled is not used.
 */
#include "standins/server/store/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace yumbo::server::secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

// Stored hashes are cut at this length, so with another value they would no longer match their
// passwords.
constexpr std::size_t kSaltLength = 26;
// 16 MB and some 50 ms for each guess.
constexpr int kScryptCost = 1 << 14;
constexpr int kScryptBlockSize = 8;

void Check(int result) {
    if (result != 1) throw std::runtime_error("The cryptography library failed");
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The salt, then the key.
std::string Scrypt(std::string_view password, std::string_view salt) {
    Bytes key{};
    Check(EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                         salt.size(), kScryptCost, kScryptBlockSize, 1, 0, key.data(), key.size()));
    return std::string(salt) + Hex(key);
}

}  // namespace

std::string RandomText(std::size_t length) {
    constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static_assert(256 % kLetters.size() == 0, "Each letter must be as likely as the next");
    std::string text(length, '\0');
    Check(RAND_bytes(reinterpret_cast<unsigned char*>(text.data()), static_cast<int>(length)));
    // The 32 letters divide the 256 byte values evenly: byte 37 gives 37 % 32 = 5, the letter F.
    for (char& letter : text) letter = kLetters[static_cast<unsigned char>(letter) % kLetters.size()];
    return text;
}

std::string Digest(std::string_view text) {
    Bytes digest{};
    Check(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return Hex(digest);
}

std::string HashPassword(std::string_view password) { return Scrypt(password, RandomText(kSaltLength)); }

bool IsPassword(std::string_view password, std::string_view hash) {
    return AreEqual(Scrypt(password, hash.substr(0, kSaltLength)), hash);
}

bool AreEqual(std::string_view a, std::string_view b) {
    // Sizes come first, because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace yumbo::server::secrets
