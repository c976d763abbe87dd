// Request signing: HMAC-SHA256 under one of ten keys that client and server share, chosen by the player's id.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace yumbo {

class HashUtillity {
public:
    static constexpr int kKeyCount = 10;
    using HashCode = std::array<std::uint8_t, 8>;

    // Throws std::invalid_argument unless given ten keys of sixteen hexadecimal digits.
    explicit HashUtillity(std::span<const std::string> hexKeys);

    const HashCode& GetValidationCode(std::int64_t keyIndex) const;

    // In Base64: always 44 characters.
    static std::string Sign(std::string_view body, const HashCode& key);

    // Whether hashString is that player's signature of the body.
    bool HashValidation(std::string_view body, std::string_view hashString, std::int64_t hashId) const;

private:
    std::array<HashCode, kKeyCount> _hashCodes{};
};

}  // namespace yumbo
