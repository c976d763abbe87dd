/*
 * Signs request bodies and checks such signatures. The constructor decodes ten hexadecimal keys
 * into _hashCodes, GetValidationCode picks one by the last digit of an id, and HashValidation
 * signs the body again with that key to compare the results.
 */
#include "online/transport/HashUtillity.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace yumbo {

HashUtillity::HashUtillity(std::span<const std::string> hexKeys) {
    if (hexKeys.size() != kKeyCount) throw std::invalid_argument("There must be ten signing keys");
    for (int i = 0; i < kKeyCount; ++i) {
        HashCode& key = _hashCodes[i];
        std::size_t length = 0;
        // A key that is too long does not fit the buffer and fails to decode. A shorter one
        // decodes, but four digits, for example, give a length of 2 instead of 8 and are refused
        // by the second test.
        if (!OPENSSL_hexstr2buf_ex(key.data(), key.size(), &length, hexKeys[i].c_str(), '\0') || length != key.size()) {
            throw std::invalid_argument("A signing key must be sixteen hexadecimal digits");
        }
    }
}

const HashUtillity::HashCode& HashUtillity::GetValidationCode(std::int64_t keyIndex) const {
    // A player whom the server has not numbered yet may have a negative id.
    return _hashCodes[(keyIndex % kKeyCount + kKeyCount) % kKeyCount];
}

std::string HashUtillity::Sign(std::string_view body, const HashCode& key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!HMAC(EVP_sha256(), key.data(), key.size(), reinterpret_cast<const unsigned char*>(body.data()), body.size(),
              digest.data(), nullptr)) {
        throw std::runtime_error("The request cannot be signed");
    }
    // The 32 digest bytes become 44 characters plus a terminating zero that EVP_EncodeBlock writes
    // but does not count, so 64 bytes are enough.
    std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> base64{};
    const int length = EVP_EncodeBlock(base64.data(), digest.data(), digest.size());
    return {base64.begin(), base64.begin() + length};
}

bool HashUtillity::HashValidation(std::string_view body, std::string_view hashString, std::int64_t hashId) const {
    const std::string expected = Sign(body, GetValidationCode(hashId));
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return hashString.size() == expected.size() &&
           CRYPTO_memcmp(hashString.data(), expected.data(), expected.size()) == 0;
}

}  // namespace yumbo
