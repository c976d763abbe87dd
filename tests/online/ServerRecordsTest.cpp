/*
 * Tests what the server's records make of their own dates, nested JSON and packed numbers, and how
 * a signature is tied to its body and key. No request is sent: the records are built in place or
 * read from JSON text.
 */
#include "online/OnlineTest.h"
#include "online/transport/HashUtillity.h"

namespace yumbo {
namespace {

using ServerRecordsTest = WorldTest;

TEST_F(ServerRecordsTest, ABanLastsFromItsDateToItsEndOrForEver) {
    PlayerBan ban{.banDate = "2024-01-01 10:00", .unBanDate = "2024-01-03T10:00:00Z"};
    EXPECT_EQ(ban.BanDuration(), TimeSpan::FromDays(2));
    ban.unBanDate = "some day";
    EXPECT_EQ(ban.UnBanDate(), DateTime{});
    // An empty end date means a ban without end, while an unreadable one gives the default
    // DateTime.
    ban.unBanDate = "";
    EXPECT_GT(ban.BanDuration(), TimeSpan::FromDays(1'000'000));
    EXPECT_EQ(FromJsonText<PlayerServerData>("{}").playerBan, PlayerBan{});
}

TEST_F(ServerRecordsTest, HistoryEntriesHoldJsonWithinJson) {
    // `meta` is a string that itself holds JSON and needs its own parse; plain text such as "Bo"
    // gives empty optionals.
    auto entry = FromJsonText<MessageContent>(R"({"type":2,"senderId":5,"meta":"{\"donatorsId\":[3,7]}"})");
    EXPECT_FALSE(MessageContent::CanDonate(7, entry.DonateData().value()));
    EXPECT_TRUE(MessageContent::CanDonate(8, entry.DonateData().value()));
    entry.meta = "Bo";
    EXPECT_FALSE(entry.DonateData() || entry.MessageData());

    const PlayerSocialData snapshot{.donateDate = DateTime::UtcNow().AddHours(-1).ToBinary()};
    EXPECT_DOUBLE_EQ(snapshot.LastDonateDate(), 3600);
}

TEST_F(ServerRecordsTest, PackedRewardsHaveAnUnsignedAmount) {
    // 196612 is 3 * 65536 + 4, so the amount is 3. The upper half 0x8001 is 32769, but would be
    // -32767 if its sign were kept.
    const StarTournamentData board{.rewards = {196612, static_cast<int>(0x80010001)}};
    EXPECT_EQ(board.GetReward(0), ERewardType::PizzaCutter);
    EXPECT_EQ(board.GetRewardAmount(0), 3);
    EXPECT_EQ(board.GetRewardAmount(1), 32769);
}

TEST_F(ServerRecordsTest, ASignatureHoldsOnlyForItsBodyAndKey) {
    const HashUtillity keys(OnlineSettings::Load().signingKeys);
    const std::string signature = HashUtillity::Sign("body", keys.GetValidationCode(19));
    // 19, 9 and -1 lead to the same key and 10 to another, so the numbers wrap round in tens,
    // below zero too.
    EXPECT_TRUE(keys.HashValidation("body", signature, 9));
    EXPECT_TRUE(keys.HashValidation("body", signature, -1));
    EXPECT_FALSE(keys.HashValidation("body", signature, 10));
    EXPECT_FALSE(keys.HashValidation("Body", signature, 19));
    EXPECT_FALSE(keys.HashValidation("body", "", 19));
}

}  // namespace
}  // namespace yumbo
