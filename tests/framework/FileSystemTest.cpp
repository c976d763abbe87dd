/*
 * Checks the file store down to the bytes on disk: texts, records, tables and the purchase table,
 * with missing and damaged files as well. Tests write through the store or put raw bytes into the
 * data folder, then read back. A missing file is an ordinary result, while a damaged one throws.
 */
#include "engine/core/Files.h"
#include "framework/files/FileSystem.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using namespace std::string_literals;

struct Wallet {
    int coins = 0;
};
RECORD(Wallet, coins)

class FileSystemTest : public WorldTest {
protected:
    std::filesystem::path PathOf(const std::string& file) const { return dataFolder.Path() / file; }

    FileSystem store;
};

TEST_F(FileSystemTest, AFileIsALengthATextAndAZeroAndKeepsItsOldTail) {
    const std::string longText(200, 'x');
    store.WriteTextOnBinaryFile(longText, "RemoteData.bin");
    // The store adds its own .bin to the name. The length comes in groups of seven bits, lowest
    // first, with the high bit meaning that more follow: 200 is 0x48 + 1 * 128, written C8 01.
    EXPECT_EQ(files::Read(PathOf("RemoteData.bin.bin")), "\xC8\x01" + longText + '\0');

    store.WriteTextOnBinaryFile("hi", "RemoteData.bin");
    // Only the first four bytes are overwritten, and 198 old letters and the old zero stay behind.
    // The length is what keeps them out of the text read back. The s suffix keeps the zero inside
    // the literal.
    EXPECT_EQ(files::Read(PathOf("RemoteData.bin.bin")), "\2hi\0"s + longText.substr(2) + '\0');
    EXPECT_EQ(store.ReadTextOnBinaryFile("RemoteData.bin"), "hi");
}

TEST_F(FileSystemTest, RecordsAndTablesComeBackUntilDeleted) {
    const std::map<std::string, int> scores{{"a", 0}, {"b", 2}};
    store.SerializeAndSave(Wallet{7}, "Wallet");
    store.SerializeDicAndSave(scores, "Scores");
    EXPECT_EQ(store.DeserializeAndLoad<Wallet>("Wallet")->coins, 7);
    EXPECT_EQ((store.DeserializeDicAndLoad<std::string, int>("Scores")), scores);

    store.DeleteFile("Wallet");
    // Deleting a file that is already gone must do nothing.
    store.DeleteFile("Wallet");
    store.WriteTextOnBinaryFile("", "Scores");
    for (const char* name : {"Wallet", "Scores"}) {
        // Starts at 1 to show that a failed load resets the record instead of leaving it alone.
        Wallet wallet{1};
        EXPECT_FALSE(store.DeserializeAndLoad(name, wallet)) << name;
        EXPECT_EQ(wallet.coins, 0);
    }
}

TEST_F(FileSystemTest, DamagedFilesThrow) {
    // Among these are a length of 9 with two bytes after it, a length that breaks off, one that
    // goes on too long, and a whole text that is not valid JSON.
    for (const std::string bytes : {"", "\x09{}", "\x80", "\xFF\xFF\xFF\xFF\xFF\xFF", "\x02{]"}) {
        files::WriteAtomically(PathOf("Wallet.bin"), bytes);
        EXPECT_THROW(store.DeserializeAndLoad<Wallet>("Wallet"), std::runtime_error);
    }
    EXPECT_THROW(store.WriteTextOnBinaryFile("x", "no/such/folder"), std::runtime_error);
}

TEST_F(FileSystemTest, TheOldPurchaseTableIsReadInOrderOrLeftEmpty) {
    const auto readTable = [&](std::string_view text) {
        store.WriteTextOnBinaryFile(text, "FileDataBase");
        store.Initialization();
        return store.GetPurchaseDataBaseEnumerator();
    };
    EXPECT_TRUE(readTable("  ").empty());
    EXPECT_FALSE(Logged("Error"));
    ExpectError("Error in Deserializeing purchase DataBase");
    EXPECT_TRUE(readTable("[1]").empty());
    EXPECT_EQ(readTable(R"({"z":"1","a":"2"})"), (IFileSystem::DataBase{{"z", "1"}, {"a", "2"}}));

    store.ClearDatebase();
    EXPECT_FALSE(store.IsDatebaseExist());
    // Clearing removes the stored table, but the one already read into memory keeps its two
    // entries.
    EXPECT_EQ(store.GetPurchaseDataBaseEnumerator().size(), 2u);
}

}  // namespace
}  // namespace yumbo
