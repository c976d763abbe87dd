/*
 * Drives the typed file handler, and the database above it, against a real folder, checking the
 * bytes on disk as well as what is read back. The two handlers of the fixture share one logical
 * name but not one path, since the secured one hashes it. Saves are made directly, as tasks or
 * through a queue, and several tests pin the order in which these reach the disk, even across
 * handlers. The database tests show that its collection stays in memory until it is saved or
 * refreshed.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "player/api/FastHash.h"
#include "player/storage/LocalDB.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::Field;

struct Note {
    int id = 0;
    // This default is what a file without the member reads back as, so the lenient reading test
    // depends on it.
    std::string text = "none";

    // UpdateMany matches notes by this code, so two notes with the same id are the same record to
    // it, whatever their texts.
    int GetHashCode() const { return id; }
};
RECORD(Note, id, text)

class FileStoreTest : public WorldTest {
protected:
    FileHandler<Note> plain{[](FileOptionsBuilder& builder) { builder.FileName("Note"); }};
    FileHandler<Note> secured{SecuredFile("Note")};
};

TEST_F(FileStoreTest, MissingFileIsCreatedEmptyAndHoldsNoRecord) {
    EXPECT_FALSE(plain.IsFileExists());
    // Nothing is loaded, but by the end of this call the file exists with no content, as the next
    // line checks.
    EXPECT_FALSE(plain.Load());
    EXPECT_EQ(files::Read(dataFolder.Path() / "Note"), "");
    EXPECT_TRUE(plain.DeleteFile());
    // Deleting a file that is already gone still counts as success.
    EXPECT_TRUE(plain.DeleteFile());
}

TEST_F(FileStoreTest, PlainFileIsCompactJsonAndReadsLeniently) {
    ASSERT_TRUE(plain.Save({7, "seven"}));
    EXPECT_EQ(files::Read(plain.FilePath()), R"({"id":7,"text":"seven"})");

    // Three oddities at once: a UTF-8 byte order mark, a member that Note does not have, and no
    // text member.
    files::WriteAtomically(plain.FilePath(), "\xEF\xBB\xBF{\"extra\":1,\"id\":3}");
    EXPECT_EQ(plain.Load()->id, 3);
    EXPECT_EQ(plain.Load()->text, "none");

    // Converters work on the parsed JSON before it becomes a Note. Here id 3 is overwritten by
    // extra, which gives 1.
    plain.Options().JsonConverters = {[](Json& note) { note["id"] = note["extra"]; }};
    EXPECT_EQ(plain.Load()->id, 1);
}

TEST_F(FileStoreTest, SecuredFileLiesEncipheredUnderItsHashedName) {
    ASSERT_TRUE(Await(secured.SaveAsync({7, "seven"})));
    const auto content = files::Read(dataFolder.Path() / std::to_string(FastHash::CalculateHash("Note", 0)));
    // MatchesRegex must match the whole content, so a line break or any readable JSON would fail
    // it.
    EXPECT_THAT(content.value(), testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(Await(secured.LoadAsync())->text, "seven");
}

TEST_F(FileStoreTest, FailuresAreLoggedAndReportedButNeverThrown) {
    files::WriteAtomically(secured.FilePath(), "#damaged");
    ExpectError("not Base64");
    EXPECT_FALSE(secured.Load());
    EXPECT_FALSE(Await(secured.LoadAsync()));

    // The parent of this path is the damaged file written above. A file cannot serve as a folder,
    // so every write below it fails.
    FileHandler<Note> blocked{[&](FileOptionsBuilder& builder) { builder.Path(secured.FilePath() / "blocked"); }};
    ExpectError(secured.FileName());
    EXPECT_FALSE(blocked.Save({}));
    EXPECT_FALSE(Await(blocked.SaveAsync({})));
}

TEST_F(FileStoreTest, WritesReachTheDiskInOrderWhicheverThreadMakesThem) {
    // An appending handler keeps every write, so its content records their order, whereas the
    // plain file shows just the last one.
    FileHandler<int> log{[](FileOptionsBuilder& builder) { builder.FileName("Log").Append(); }};
    for (int id = 0; id < 10; ++id) {
        // The returned tasks are not awaited, so the direct saves after the loop may start while
        // these writes are still pending, and must still land last.
        plain.SaveAsync({.id = id});
        log.SaveAsync(id);
    }
    plain.Save({.id = 99});
    log.Save(99);
    RunFrames(2);
    EXPECT_EQ(plain.Load()->id, 99);
    // The digits 0 to 9 followed by 99.
    EXPECT_EQ(files::Read(log.FilePath()), "012345678999");
}

// A claim removes its note only once what it wrote before is on the disk, so removing waits for queued writes.
TEST_F(FileStoreTest, RemovingAFileComesAfterTheWritesQueuedBeforeIt) {
    ASSERT_TRUE(secured.Save({1, "note"}));
    // The writes are queued through one handler and the deletion is made through another, so this
    // holds only if the wait covers every handler's queue.
    for (int id = 0; id < 20; ++id) plain.QueueSave({.id = id});
    EXPECT_TRUE(secured.DeleteFile());
    EXPECT_EQ(files::Read(plain.FilePath()), R"({"id":19,"text":"none"})");
    EXPECT_FALSE(secured.IsFileExists());
}

TEST_F(FileStoreTest, QueuedSavesLandInOrderAndBeforeAnyLaterSave) {
    FileHandler<int> log{[](FileOptionsBuilder& builder) { builder.FileName("Log").Append(); }};
    for (int id = 0; id < 10; ++id) {
        log.QueueSave(id);
        plain.QueueSave({.id = id});
    }
    // A save that must be certain finds every queued one of any file on the disk before it.
    ASSERT_TRUE(secured.Save({.id = 1}));
    EXPECT_EQ(files::Read(log.FilePath()), "0123456789");
    EXPECT_EQ(files::Read(plain.FilePath()), R"({"id":9,"text":"none"})");

    // Another handler of the same file reads the queued text, even before it is written.
    plain.QueueSave({.id = 12});
    EXPECT_EQ(FileHandler<Note>([](FileOptionsBuilder& builder) { builder.FileName("Note"); }).Load()->id, 12);
    FileHandler<Note> fresh{[](FileOptionsBuilder& builder) { builder.FileName("Fresh"); }};
    // Whether or not the text has been written by the next line, the file must already count as
    // existing.
    fresh.QueueSave({.id = 3});
    EXPECT_TRUE(fresh.IsFileExists());

    FileHandler<Note> blocked{[&](FileOptionsBuilder& builder) { builder.Path(secured.FilePath() / "blocked"); }};
    ExpectError(secured.FileName());
    // No result is taken from a queued save, so its failure is observed through the log, and a
    // frame is run for it.
    blocked.QueueSave({});
    RunFrames(1);
}

TEST_F(FileStoreTest, DatabaseMeetsItsFileOnlyOnRequest) {
    // Both databases use this same setup and therefore meet in one file.
    const auto setUp = [](LocalDBBuilder<Note>& builder) { builder.DBName("Notes").UseSecurity().HashFileName(); };
    LocalDB<Note> writer{setUp};
    writer.InsertMany({{2, "b"}, {1, "a"}});
    EXPECT_FALSE(writer.ExistFile());
    ASSERT_TRUE(Await(writer.SaveAsync()));

    LocalDB<Note> reader{setUp};
    EXPECT_TRUE(reader.Collection().empty());
    reader.Insert({9, "unsaved"});
    // Refreshing replaces the collection with the file's content: the unsaved note 9 is gone, and
    // 2 stays before 1, since the insertion order is kept and not sorted.
    EXPECT_THAT(reader.Refresh(), ElementsAre(Field(&Note::id, 2), Field(&Note::id, 1)));

    writer.DeleteAll();
    // Saving an empty collection must overwrite the two stored notes, or the reader would get them
    // back.
    writer.Save();
    EXPECT_TRUE(Await(reader.RefreshAsync()).empty());
}

TEST_F(FileStoreTest, DatabaseUpdatesByHashCodeAndDeletesTheVeryElement) {
    LocalDB<Note> notes;
    notes.InsertMany({{1, "first"}, {1, "twin"}, {2, "b"}, {3, "c"}});
    // Of the two notes with id 1 just the first is changed, and id 8 matches nothing and is not
    // inserted, hence a count of 1.
    EXPECT_EQ(notes.UpdateMany(std::vector<Note>{{1, "changed"}, {8, "stranger"}}), 1);
    // An equal note built on the spot is not the stored element, so nothing is deleted.
    EXPECT_FALSE(notes.Delete({2, "b"}));
    // The span looks into the collection's own storage and covers "b" and "c", so the elements
    // passed in are the very ones being removed.
    EXPECT_EQ(notes.DeleteMany(std::span(notes.Collection()).subspan(2)), 2);
    EXPECT_THAT(notes.Collection(), ElementsAre(Field(&Note::text, "changed"), Field(&Note::text, "twin")));
}

}  // namespace
}  // namespace yumbo
