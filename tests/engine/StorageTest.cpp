/*
 * Checks what the engine keeps on disk and reads back: records as JSON, preferences, the device id
 * and mounted assets. The record tests need no world; the others write into the data folder of
 * WorldTest, and restarting the world there shows what was really saved. Crate and Parcel are the
 * asset types, one for measuring memory and one for decoding JSON.
 */
#include <malloc.h>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Record.h"
#include "engine/scene/Assets.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

// A large value, so that one kept block shows in the heap's figures.
struct Crate {
    std::array<char, 1 << 20> load{};
};

}  // namespace

// A specialisation has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after.
template <>
struct AssetDecoder<Crate> {
    // The file's content is ignored, so empty files are enough for the test.
    static Crate Decode(const std::string&, const std::filesystem::path&) { return {}; }
};

namespace {

using StorageTest = WorldTest;

enum class Size { Small, Large };
NAMED_ENUM(Size, Small, Large)

struct Parcel {
    uint8_t count = 7;
    float weight = 0;
    std::optional<Size> size;
    std::vector<DateTime> stops;
};
RECORD(Parcel, count, weight, size, stops)

TEST(RecordTest, KeepsDefaultsAndWritesFieldsInOrder) {
    // The missing count keeps its default of 7 and the unknown x is passed over. 15:30 at +03:30
    // is written as 12:00 in UTC, and an enum read by name is written as its number.
    const auto parcel =
        FromJsonText<Parcel>(R"({"weight":0.1,"size":"Large","stops":["2027-01-04T15:30:00.5+03:30"],"x":1})");
    EXPECT_EQ(ToJsonText(parcel), R"({"count":7,"weight":0.1,"size":1,"stops":["2027-01-04T12:00:00.5Z"]})");
    EXPECT_EQ(parcel.stops.at(0).DayOfWeek(), 1);
}

TEST(RecordTest, RefusesWhatDoesNotFit) {
    // 256 is one more than a uint8_t holds, and February has no 30th. The hundred thousand open
    // brackets must be refused without using up the stack.
    for (const std::string& text :
         std::vector<std::string>{"", "[]", R"({"count":256})", R"({"count":1e300})", R"({"weight":"1"})",
                                  R"({"size":"Huge"})", R"({"stops":["2027-02-30"]})", std::string(100000, '[')}) {
        EXPECT_FALSE(TryFromJsonText<Parcel>(text)) << text.substr(0, 40);
    }
}

TEST_F(StorageTest, PreferencesAndTheDeviceIdSurviveAQuit) {
    const std::string id = Device::Id();
    Preferences::SetInt("Language", 3);
    world->Quit();
    RestartWorld();
    EXPECT_EQ(Preferences::GetInt("Language"), 3);
    // The key holds a number, so asking for a string gives the fallback.
    EXPECT_EQ(Preferences::GetString("Language", "other type"), "other type");
    EXPECT_EQ(Device::Id(), id);
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
    files::WriteAtomically(dataFolder.Path() / "preferences.json", "{\"Lang");
    EXPECT_EQ(Preferences::GetInt("Language", -1), -1);
    EXPECT_EQ(files::Read(dataFolder.Path() / "preferences.json.damaged"), "{\"Lang");
}

TEST_F(StorageTest, AnAssetThatNobodyHoldsGivesItsMemoryBack) {
    constexpr int kCrates = 20;
    for (int crate = 0; crate < kCrates; ++crate)
        files::WriteAtomically(dataFolder.Path() / fmt::format("hold/{}", crate), "");
    Assets::Mount("hold", dataFolder.Path() / "hold");
    const auto inUse = [] {
        const auto heap = mallinfo2();
        // Large blocks may be mapped outside the heap proper, where only hblkhd counts them, so
        // both figures are needed.
        return heap.uordblks + heap.hblkhd;
    };
    const size_t before = inUse();
    // The result dies at the end of the statement, so nothing holds a crate when the next is
    // loaded. Twenty kept ones would add 20 MiB against the 2 MiB allowed.
    for (int crate = 0; crate < kCrates; ++crate) EXPECT_TRUE(Assets::Load<Crate>("hold", std::to_string(crate)));
    EXPECT_LT(inUse(), before + 2 * sizeof(Crate));
}

TEST_F(StorageTest, AssetsComeFromMountedFilesAndABadOneIsReported) {
    files::WriteAtomically(dataFolder.Path() / "post/Good.json", R"({"count": 2})");
    files::WriteAtomically(dataFolder.Path() / "post/Bad.json", R"({"count": "two"})");
    Assets::Mount("post", dataFolder.Path() / "post");
    // Folder and name are found whatever their case.
    EXPECT_EQ(Assets::Load<Parcel>("Post", "good")->count, 2);
    EXPECT_FALSE(Assets::Load<Parcel>("post", "Missing"));
    EXPECT_FALSE(Assets::Load<Parcel>("post", "Bad"));
    ExpectError("Bad.json: count: expected a number");
}

}  // namespace
}  // namespace yumbo
