/*
 * Checks the JSON layer from the loose dictionary and list types up to typed records and
 * polymorphic classes. Most tests build a value or parse a text, then read it back through typed
 * getters. The getters differ in strictness: some convert, some give a fallback or nothing, and
 * some throw, so the tests pin down which does what.
 */
#include "framework/json/BAExtensions.h"
#include "framework/json/CustomJsonConverter.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonConverter.h"
#include "framework/json/JsonDict.h"
#include "framework/json/StringDict.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Hearts comes first, which makes it the value an unknown name turns into.
enum class Suit { Hearts, Spades };
NAMED_ENUM(Suit, Hearts, Spades)

struct Prize {
    // Makes the type polymorphic, which the dynamic casts below need, and lets a derived prize be
    // deleted through its base.
    virtual ~Prize() = default;
    int amount = 0;
};
RECORD(Prize, amount)
struct CoinPrize : Prize {};
DERIVED_RECORD(CoinPrize, Prize)
struct PrizeBoxPrize : Prize {};
DERIVED_RECORD(PrizeBoxPrize, Prize)

struct Lamp : Component {
    int watts = 0;
};
RECORD(Lamp, watts)

JsonDict Parsed(std::string_view text) {
    JsonDict dict;
    EXPECT_TRUE(dict.Read(text)) << text;
    return dict;
}

using JsonTest = WorldTest;

TEST_F(JsonTest, AnObjectWritesItsMembersInTheOrderTheyWereFirstSet) {
    JsonDict dict;
    EXPECT_EQ(dict.ToString(), "{}");
    dict.Set("a", 0);
    dict.Set("b", true);
    // Setting a key again replaces the value but keeps its first place, so a still comes before b.
    dict.Set("a", 1.5f);
    dict.SetList<float>("c", {2});
    dict.Set("d", nullptr);
    EXPECT_EQ(dict.ToString(), R"({"a":1.500,"b":true,"c":[2.000],"d":null})");

    // Applies to the object's own floats. The list set earlier goes on writing three decimals.
    dict.SetFloatFormatString("{0:0.0}");
    EXPECT_TRUE(dict.Remove("b"));
    EXPECT_EQ(dict.ToString(), R"({"a":1.5,"c":[2.000],"d":null})");
}

TEST_F(JsonTest, KeysAndTextsAreEscapedAndReadBack) {
    const std::string text = "x/y\t\v\\é😀";
    JsonDict dict;
    dict.Set("a\"b", text);
    // Anything outside ASCII is written as UTF-16 escapes, so the emoji U+1F600 becomes the pair
    // D83D DE00. The slash stays as it is.
    EXPECT_EQ(dict.ToString(), R"({"a\"b":"x/y\t\u000B\\\u00E9\uD83D\uDE00"})");
    EXPECT_EQ(Parsed(dict.ToString()).GetString("a\"b"), text);
}

TEST_F(JsonTest, ABrokenTextGivesFalseAndKeepsWhatCameBefore) {
    JsonDict dict;
    EXPECT_FALSE(dict.Read(R"({"a":1,"b":{"c":[1,)"));
    // The nested object was never finished, so b is not stored at all.
    EXPECT_THAT(dict.Keys(), ElementsAre("a"));
    // The last text nests 100,000 levels deep and must be refused without using up the stack.
    for (const std::string& text : {std::string(), std::string("{}"), std::string(100'000, '[')}) {
        EXPECT_FALSE(JsonList().Read(text));
    }
}

TEST_F(JsonTest, ObjectsConvertNumbersAndListsDoNot) {
    const JsonDict dict =
        Parsed(R"({"half":2.5,"odd":3.5,"text":" 12","yes":true,"big":5000000000,"none":null,"list":[1,"2",2.5]})");
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Five billion does not
    // fit an int and gives 0, as does a list.
    for (auto [key, number] : {std::pair{"half", 2}, {"odd", 4}, {"text", 12}, {"yes", 1}, {"big", 0}, {"list", 0}}) {
        EXPECT_EQ(dict.GetInt(key), number) << key;
    }
    EXPECT_EQ(dict.GetFloat("big"), 5e9f);
    // Asking the object for a typed list converts the elements. The raw list below does not: its
    // integer read as float and its text read as int both give 0.
    EXPECT_THAT(dict.GetList<int>("list"), Optional(ElementsAre(1, 2, 2)));
    EXPECT_EQ(dict.GetJsonList("list")->GetFloat(0), 0);
    EXPECT_EQ(dict.GetJsonList("list")->GetInt(1), 0);

    std::string text;
    // A null counts as a found text, whereas a number does not and leaves the fallback.
    EXPECT_TRUE(dict.TryGetValue("none", text));
    EXPECT_FALSE(dict.TryGetValue("half", text, "fallback"));
    EXPECT_EQ(text, "fallback");

    // A null gives no list, but a value of the wrong kind throws.
    EXPECT_FALSE(dict.GetList<int>("none"));
    EXPECT_THROW(dict.GetList<int>("half"), std::bad_variant_access);
    EXPECT_THROW(dict.GetList<bool>("list"), std::bad_variant_access);
    EXPECT_THROW(dict.GetDateTime("none"), std::invalid_argument);
    EXPECT_THROW(dict.GetJsonList("list")->GetInt(3), std::out_of_range);
}

TEST_F(JsonTest, DatesColoursAndEnumsComeBack) {
    const DateTime date = DateTime::From(2020, 1, 2, 3, 4, 5);
    JsonDict written;
    written.SetList<DateTime>("dates", {date});
    // There is no month 13, so reading this falls back to the current time.
    written.Set("bad", "13/40/2020 10:00:00");
    written.Set("color", Color{1, 0.5f, 0, 1});
    written.SetEnum("suit", Suit::Spades);
    written.SetList<std::string>("suits", {"Spades", "spades"});

    const JsonDict dict = Parsed(written.ToString());
    EXPECT_EQ(dict.GetJsonList("dates")->GetString(0), "01/02/2020 03:04:05");
    EXPECT_THAT(dict.GetDateTimeList("dates"), Optional(ElementsAre(date)));
    // Holds only if the clock stands still between the two calls.
    EXPECT_EQ(dict.GetDateTime("bad"), DateTime::Now());
    EXPECT_EQ(dict.GetColor("color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(dict.GetEnum<Suit>("suit"), Suit::Spades);
    // Names are case-sensitive, so the lower-case one gives the first enumerator.
    EXPECT_THAT(dict.GetEnumList<Suit>("suits"), Optional(ElementsAre(Suit::Spades, Suit::Hearts)));
}

TEST_F(JsonTest, RecordsGoThroughTheirCallbacks) {
    // The source is null when an element is not an object, and -1 makes that visible.
    const auto read = [](const JsonDict* source, int& n) { n = source ? source->GetInt("n") : -1; };
    const auto write = [](const int& n, JsonDict& target) { target.Set("n", n); };
    const std::map<std::string, int> table{{"a", 1}, {"b", 2}};

    JsonDict dict = Parsed(R"({"mixed":[{"n":1},7],"plain":{"1":"5"}})");
    dict.SetObject("one", 3, write);
    // Only the values are stored, in the order of the given keys: here 2, then 1. Reading needs
    // the same keys in the same order, and a different number of keys gives nothing.
    dict.SetObjectArrayFromDictValues("table", table, write, {"b", "a"});

    EXPECT_EQ(dict.GetObject<int>("one", read), 3);
    // The list form skips the 7, while the array form passes it on as null and keeps its position.
    EXPECT_THAT(dict.GetObjectList<int>("mixed", read), Optional(ElementsAre(1)));
    EXPECT_THAT(dict.GetObjectArray<int>("mixed", read), Optional(ElementsAre(1, -1)));
    EXPECT_EQ((dict.GetObjectArrayFromDictValues<std::string, int>("table", read, {"b", "a"})), table);
    EXPECT_FALSE((dict.GetObjectArrayFromDictValues<std::string, int>("table", read, {"b"})));
    EXPECT_EQ((dict.GetDictFromObject<int, int>("plain")), (std::map<int, int>{{1, 5}}));
}

TEST_F(JsonTest, TheFacadeReformatsTextsAndRefusesBadOnes) {
    EXPECT_EQ(JsonConverter::Strip(R"({ "a" : "\u00e9", "b" : 0 })"), R"({"a":"é","b":0})");
    // With false, members holding their default value are left out, so b disappears.
    EXPECT_EQ(JsonConverter::Prettify(R"({"a":1,"b":0})", false), "{\n    \"a\": 1\n}");
    EXPECT_THROW(JsonConverter::DeserializeObject("{"), JsonException);

    const JsonData data = JsonConverter::DeserializeObject(R"({"a":1})");
    EXPECT_EQ(DictionaryExtension::GetValue<int>(data.Tree(), "a"), 1);
    // No conversion takes place here: a number asked for as text throws.
    EXPECT_THROW(DictionaryExtension::GetValue<std::string>(data.Tree(), "a"), JsonError);
    EXPECT_THROW(DictionaryExtension::GetValue<int>(data.Tree(), "b"), std::out_of_range);
}

TEST_F(JsonTest, AMemberNamesTheClassOfAPolymorphicRecord) {
    CustomJsonConverter<Prize> converter("Kind", "Prize", false);
    // The suffix is taken out wherever it occurs, so PrizeBoxPrize answers to Box. Both the member
    // name and the class name match in any case.
    converter.Add<CoinPrize, PrizeBoxPrize>();
    const auto prizes = converter.ReadList(R"([{"kind":"COIN","amount":5},{"Kind":"Box"}])");
    EXPECT_EQ(dynamic_cast<CoinPrize&>(*prizes.at(0)).amount, 5);
    EXPECT_TRUE(dynamic_cast<PrizeBoxPrize*>(prizes.at(1).get()));

    for (auto [text, message] : {std::pair{R"([{"Kind":"Gem"}])", "Object with Type:Gem not Found"},
                                 {"[{}]", "Object does not contain Feild:Kind"}}) {
        EXPECT_THAT([&] { converter.ReadList(text); }, testing::ThrowsMessage<JsonError>(testing::StrEq(message)));
    }
    const std::string_view gem = R"({"Kind":"Gem","amount":2})";
    // A single object of an unknown class gives nothing, although the same converter throws for it
    // inside a list. With true as the last argument the base class is made instead.
    EXPECT_FALSE(FromJson(gem, converter));
    EXPECT_EQ(FromJson(gem, CustomJsonConverter<Prize>("Kind", "Prize", true))->amount, 2);
}

TEST_F(JsonTest, SmallHelpers) {
    const StringDict dict{{"minus", "-3"}, {"zero", "0"}, {"word", "true"}};
    // A text is true if it is a number other than zero, so the word true is false.
    EXPECT_TRUE(dict.GetBool("minus"));
    for (const char* key : {"zero", "word", "missing"}) EXPECT_FALSE(dict.GetBool(key)) << key;
    EXPECT_EQ(dict.GetInt("word", 9), 9);

    // The sum overflows and must wrap around to exactly the lowest int, which has no positive
    // counterpart.
    EXPECT_EQ(BAExtensions::GetCrossPlatformHashCode("polygenelubricants"), INT32_MIN);

    Lamp& lamp = Node::Create("Lamp").Add<Lamp>();
    lamp.watts = 40;
    EXPECT_EQ(BAExtensions::AddComponent(Node::Create("Copy"), lamp).watts, 40);
}

}  // namespace
}  // namespace yumbo
