// The cipher of the save files: DES in CBC mode, written as Base64. It keeps casual editors out and ties a file to its
// device; it is no protection against someone who holds the game, since the key ships with it.
//
// The key and the vector are each eight digits hashed from a key string. An instance never changes, so any thread may
// use it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "player/api/ICryptographer.h"

namespace yumbo {

// The settings asset of that name. Changing the key makes every existing save unreadable.
struct CryptographySettings {
    std::string _key;

    std::string PublicKey() const { return _key; }
    std::string PrivateKey() const;
};
RECORD(CryptographySettings, _key)

class Cryptographer final : public Object, public ICryptographer {
public:
    // A key that is given replaces that of the settings.
    struct Options {
        std::optional<std::string> Publickey;
        std::optional<std::string> Privatekey;
    };
    using Setup = std::function<void(Options&)>;

    explicit Cryptographer(const Setup& setupAction = {});
    // For tools, which have no world to load the settings from.
    Cryptographer(const CryptographySettings& settings, const Options& options);

    std::string Encrypt(std::string_view plainText) const override;
    std::string Decrypt(std::string_view cipherText) const override;

private:
    void DeriveKeys(const CryptographySettings& settings, const Options& options);

    std::string _publickey;   // the DES key; empty when the settings are missing
    std::string _privatekey;  // the initialisation vector
};

}  // namespace yumbo
