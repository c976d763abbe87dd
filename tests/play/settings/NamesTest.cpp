/*
 * Plays the name form and the team chat through taps and keys, and reads the outcome from the
 * notices on screen and from the profile. SetUp launches at level 21 with one listed bad word and
 * the name "Ada", and both are inputs that later cases rely on. A rename takes two steps: a valid
 * name sent with the button or with enter still needs Continue before the profile changes.
 */
#include "SettingsFixture.h"
#include "engine/core/Device.h"
#include "engine/scene/Assets.h"
#include "online/api/IOnlineService.h"

namespace yumbo {
namespace {

class NamesTest : public SettingsFixture {
protected:
    void SetUp() override {
        Launch({.level = 21, .prepare = [] {
                    // One listed word is enough for the chat test: "t0t" must be matched to it,
                    // while "tots", which merely contains it, must pass.
                    Assets::Add<std::string>(Assets::kResources, "bad_words", R"({"en":{"justWord":["tot"]}})");
                }});
        // The cases that expect ChangeNothing retype this very name.
        Service<IOnlineService>().ApplyNikeName("Ada", 1, {}, {});
        game->Wait(1);
    }

    // Selecting all first makes the typed text replace the old; without it the text would join
    // what the field holds.
    void Replace(const std::string& widget, const std::string& text) {
        game->Tap(widget);
        game->Press(Key::SelectAll);
        game->Type(text);
    }
    void Rename(const std::string& name) {
        Replace("InputNameScreen/NicknameField", name);
        Press("Change");
    }
};

TEST_F(NamesTest, EachFaultOfANameHasItsOwnNoticeAndCostsNothing) {
    Press("Settings");
    Press("ChangeName");
    const uint32_t coins = Profile().CoinCount();
    // The names have 2 letters, 21 letters, an allowed length with an underscore, and the name
    // already held.
    for (const auto& [name, notice] : {std::pair{"ab", "TheNameMustBeMore3"},
                                       {"abcdefghijklmnopqrstu", "TheNameMustBeMore20"},
                                       {"a_b", "InvalidUserName"},
                                       {"Ada", "ChangeNothing"}}) {
        Rename(name);
        EXPECT_TRUE(ShowsText(notice)) << name;
        game->Wait(4);
    }
    EXPECT_EQ(Profile().CoinCount(), coins);
}

TEST_F(NamesTest, ANewNameCostsCoinsAndIsRefusedWithoutThem) {
    Press("Settings");
    Press("ChangeName");
    const uint32_t coins = Profile().CoinCount();
    Rename("Grace");
    Press("Continue");
    EXPECT_EQ(Profile().PlayerNikeName(), "Grace");
    EXPECT_EQ(Profile().CoinCount(), coins - 150);

    // A refusal here needs a starting purse of at least 150 coins but less than 300, as the first
    // rename took 150.
    Rename("Hedy");
    EXPECT_TRUE(ShowsText("NotEnoughCoin"));
    Press("Close");
    EXPECT_EQ(TopScreen(), "");
    Press("Settings");
    EXPECT_TRUE(Shows("Grace"));
    EXPECT_TRUE(game->CanTap("SettingMainMenuScreen/Close"));
}

TEST_F(NamesTest, TheChatRefusesAListedWordInDisguiseButNotALongerOne) {
    Service<IOnlineService>().TryJoinToTeam(1, {}, {});
    game->Wait(1);
    Press("LivesTab");
    TapAndSettle("LivesPage/LivesAskTeam");
    TapAndSettle("DialogScreen/Continue");  // the reward for a first team
    game->Wait(3);
    for (const auto& [text, isRefused] : {std::pair{"t0t", true}, {"tots", false}}) {
        Replace("TeamPage/ChatField", text);
        game->Press(Key::Enter);
        game->Wait(0.8);
        EXPECT_EQ(ShowsText("invalidText"), isRefused) << text;
        // The notice for "t0t" must be gone before "tots" is checked, which expects none.
        game->Wait(4);
    }
    EXPECT_TRUE(Shows("tots"));
    EXPECT_FALSE(Shows("t0t"));
}

TEST_F(NamesTest, TheNameChangeHasTheKeyboardAsItOpens) {
    Press("Settings");
    Press("ChangeName");
    // No tap on the field comes first, so the keys arrive only if the form took the keyboard by
    // itself.
    game->Press(Key::SelectAll);
    game->Type("Grace");
    game->Press(Key::Enter);
    game->Wait(0.8);
    Press("Continue");
    EXPECT_EQ(Profile().PlayerNikeName(), "Grace");
}

// A keyboard player mends a refused name at once: the field keeps the keyboard with the name selected.
TEST_F(NamesTest, ARefusedNameKeepsTheKeyboard) {
    Press("Settings");
    Press("ChangeName");
    game->Press(Key::SelectAll);
    game->Type("a_b");
    game->Press(Key::Enter);
    game->Wait(0.8);
    EXPECT_TRUE(ShowsText("InvalidUserName"));
    game->Wait(4);
    // One backspace empties the field only because the whole name is selected; otherwise "a_"
    // would be left.
    game->Press(Key::Backspace);
    game->Press(Key::Enter);
    game->Wait(0.8);
    EXPECT_TRUE(ShowsText("Younotenteryourname"));
    game->Wait(4);
    game->Type("Ada");
    game->Press(Key::Enter);
    game->Wait(0.8);
    EXPECT_TRUE(ShowsText("ChangeNothing"));
    game->Wait(4);
    Device::SetClipboard("Gra");
    // The paste replaces the selected "Ada", and typing goes on behind it: "Gra" and "ce" give
    // "Grace".
    game->Press(Key::Paste);
    game->Type("ce");
    game->Press(Key::Enter);
    game->Wait(0.8);
    Press("Continue");
    EXPECT_EQ(Profile().PlayerNikeName(), "Grace");
}

}  // namespace
}  // namespace yumbo
