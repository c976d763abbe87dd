// A cipher from text to Base64 text and back. The one in the service locator is keyed to this device.
#pragma once

#include <string>
#include <string_view>

namespace yumbo {

class ICryptographer {
public:
    virtual ~ICryptographer() = default;

    // Both throw std::invalid_argument for an empty text, and std::runtime_error for any other failure.
    virtual std::string Encrypt(std::string_view plainText) const = 0;
    virtual std::string Decrypt(std::string_view cipherText) const = 0;
};

}  // namespace yumbo
