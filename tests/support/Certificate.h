// A self-signed certificate for 127.0.0.1, made by the openssl program.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace yumbo {

// Both files exist once the constructor returns. The key is written without a passphrase, so a
// server can load it unattended, and the address is a subject alternative name, where TLS clients
// look for it.
struct Certificate {
    explicit Certificate(const std::filesystem::path& folder) : file(folder / "cert.pem"), key(folder / "key.pem") {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
            file.string(), key.string());
        // Any failure ends here, including an unwritable folder.
        if (std::system(command.c_str()) != 0) throw std::runtime_error("The openssl program is needed");
    }

    std::filesystem::path file;
    std::filesystem::path key;
};

}  // namespace yumbo
