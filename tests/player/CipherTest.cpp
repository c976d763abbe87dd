/*
 * Pins the hash and the cipher to fixed outputs, then exercises the cipher's round trip and its
 * refusals. The hash cases are plain tests, while the cipher cases run on the world fixture
 * because the cipher depends on a settings asset, which the last test removes. Each cipher test
 * builds its own Cryptographer.
 */
#include "engine/scene/Assets.h"
#include "player/api/FastHash.h"
#include "player/storage/Cryptographer.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using CipherTest = WorldTest;

// The values are those of `xxhsum -H0`.
TEST(FastHashTest, AgreesWithTheReferenceOnBothPathsAndEveryTail) {
    // Lengths 15, 16 and 17 straddle the 16-byte stripe of XXH32: below it the four-lane loop is
    // skipped, at 16 no tail is left, and at 17 one byte is.
    const std::pair<std::string_view, uint32_t> cases[] = {
        {"", 0x02cc5d05},
        {"a", 0x550d7456},
        {"fifteen bytes..", 0xe457d8d8},
        {"sixteen bytes...", 0xff0a0ef3},
        {"seventeen bytes..", 0x5265cfcf},
        {"PlayerSaveGameDataV2", 0x1848bbe7},
        {"Bytes above 127 count as unsigned: éñü", 0x3679c1f0},
    };
    for (auto [text, hash] : cases) EXPECT_EQ(FastHash::CalculateHash(text, 0), hash) << text;
}

// The text is that of `openssl enc -des-cbc -a`. If this fails, existing saves no longer read.
TEST_F(CipherTest, KeysAndFormatAreFrozen) {
    const Cryptographer cipher;
    EXPECT_EQ(cipher.Encrypt("Progress is never lost."), "kNsJ1zIW4hCn89S0GK7pWyTLyJVgOEsj");
}

TEST_F(CipherTest, ReadsBackEveryLengthEvenWithPlusSignsTurnedIntoSpaces) {
    const Cryptographer cipher;
    // "é" takes two bytes in UTF-8, so the sizes run from 2 to 59 and meet every remainder of the
    // eight-byte DES block.
    for (std::string text = "é"; text.size() < 60; text += 'x') {
        std::string enciphered = cipher.Encrypt(text);
        std::ranges::replace(enciphered, '+', ' ');
        EXPECT_EQ(cipher.Decrypt(enciphered), text);
    }
}

TEST_F(CipherTest, RefusesEmptyAndDamagedTexts) {
    const Cryptographer cipher;
    EXPECT_THROW(cipher.Encrypt(""), std::invalid_argument);
    EXPECT_THROW(cipher.Decrypt(""), std::invalid_argument);
    // The second text is well-formed Base64, but its four characters carry three bytes, which is
    // no whole cipher block.
    for (const char* damaged : {"not*base64", "QUJD", "====", "\n"})
        EXPECT_THROW(cipher.Decrypt(damaged), std::runtime_error) << damaged;
}

TEST_F(CipherTest, WithoutItsSettingsItFailsRatherThanWriteInTheClear) {
    Assets::Remove(Assets::kResources, "CryptographySettings");
    ExpectError("SecuritySettings file Missed!");
    EXPECT_THROW(Cryptographer().Encrypt("secret"), std::runtime_error);
}

}  // namespace
}  // namespace yumbo
