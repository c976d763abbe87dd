/*
 * Turns text into DES-enciphered Base64 and back, using OpenSSL. Both constructors lead to
 * DeriveKeys, which sets the key and the vector that Encrypt and Decrypt later only read.
 * Encrypting runs Des and then ToBase64; decrypting runs FromBase64 and then Des. When the
 * settings asset cannot be loaded, construction still succeeds with both strings empty, and the
 * first use throws instead.
 */
#include "player/storage/Cryptographer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "framework/utility/StringExtensions.h"
#include "player/api/CRorevuzConverter.h"

namespace yumbo {
namespace {

constexpr int kBlockSize = 8;  // bytes of a block, and so of the key and the vector

enum class Direction { Decipher, Encipher };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// OpenSSL is told no length for the key or the vector: it reads 24 and 8 bytes, so both strings
// must hold kBlockSize characters.
std::string Des(Direction direction, std::string_view input, const std::string& key, const std::string& vector) {
    if (key.empty()) throw std::runtime_error("The cryptographer has no key");
    // Triple DES with one key three times is single DES, and unlike that it needs no legacy provider.
    const std::string tripleKey = key + key + key;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);

    // Padding adds 1 to 8 bytes when enciphering, so one spare block is enough: 13 bytes become
    // 16, and 16 become 24.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so a null context reaches no OpenSSL call. The final
    // step writes behind the body and, when deciphering, checks the padding.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, Bytes(tripleKey), Bytes(vector),
                          direction == Direction::Encipher) &&
        EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail);
    if (!succeeded) {
        ERR_clear_error();  // or the next TLS call on this thread would take it for its own
        throw std::runtime_error("The cipher failed: the key is wrong or the data is damaged");
    }
    // Cuts the spare room by the counts OpenSSL reported: deciphering 16 bytes that hold 13 gives
    // a body of 8 and a tail of 5.
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminator that
    // EVP_EncodeBlock writes. For 16 bytes that is 25, and the resize to the returned 24 drops the
    // terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string text) {
    std::ranges::replace(text, ' ', '+');  // plus signs do not survive every way a text can travel
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });

    // EVP_DecodeBlock counts padding as zero bytes, so they are trimmed by the equals signs: 24
    // characters ending in two of them decode to 18 bytes, of which 16 are kept.
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size()));
    if (length <= 0) throw std::runtime_error("The text is not Base64");
    bytes.resize(length - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

}  // namespace

std::string CryptographySettings::PrivateKey() const { return CRorevuzConverter::Reverse(_key); }

Cryptographer::Cryptographer(const Setup& setupAction) {
    const auto settings = Assets::Load<CryptographySettings>(Assets::kResources, "CryptographySettings");
    if (!settings) {
        Log::Error("SecuritySettings file Missed!");
        return;
    }
    // The set-up runs only once the settings are loaded, so keys given there do not stand in for a
    // missing asset.
    Options options;
    if (setupAction) setupAction(options);
    DeriveKeys(*settings, options);
}

Cryptographer::Cryptographer(const CryptographySettings& settings, const Options& options) {
    DeriveKeys(settings, options);
}

// A key from the options is hashed just like one from the settings, so callers pass a key string
// and not the eight final characters.
void Cryptographer::DeriveKeys(const CryptographySettings& settings, const Options& options) {
    _publickey = StringExtensions::ToHashChars(options.Publickey.value_or(settings.PublicKey()), kBlockSize);
    _privatekey = StringExtensions::ToHashChars(options.Privatekey.value_or(settings.PrivateKey()), kBlockSize);
}

std::string Cryptographer::Encrypt(std::string_view plainText) const {
    if (plainText.empty()) throw std::invalid_argument("plainText is null or empty");
    return ToBase64(Des(Direction::Encipher, plainText, _publickey, _privatekey));
}

std::string Cryptographer::Decrypt(std::string_view cipherText) const {
    if (cipherText.empty()) throw std::invalid_argument("cipherText is null or empty");
    return Des(Direction::Decipher, FromBase64(std::string(cipherText)), _publickey, _privatekey);
}

}  // namespace yumbo
