// Making secrets, and the forms in which the server may keep them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yumbo::server::secrets {

// Unguessable capitals and digits, without those that are easily confused.
std::string RandomText(std::size_t length);

// SHA-256 in hexadecimal: enough for a secret that was made at random.
std::string Digest(std::string_view text);

// Salted and slow, for a secret that a person chose.
std::string HashPassword(std::string_view password);
bool IsPassword(std::string_view password, std::string_view hash);

// In a time that does not tell where they differ.
bool AreEqual(std::string_view a, std::string_view b);

}  // namespace yumbo::server::secrets
