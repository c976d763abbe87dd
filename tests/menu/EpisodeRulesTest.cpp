/*
 * Pins the arithmetic that ties levels, episodes and background bundles together, through static
 * methods of EpisodeHandler.
 */
#include <gtest/gtest.h>

#include "menu/episodes/EpisodeHandler.h"

namespace yumbo {
namespace {

TEST(EpisodeRulesTest, LevelsFallIntoEpisodesOfTwentyThenForty) {
    // Ten episodes of 20 levels end at 200 and four of 40 end at 360; what follows is episode 15.
    // Level 241 is the 41st after 200, so it falls into the second long episode, 12. Level 0
    // counts as level 1.
    const std::pair<int, int> cases[] = {{0, 1},    {1, 1},    {20, 1},   {21, 2},   {200, 10}, {201, 11},
                                         {240, 11}, {241, 12}, {360, 14}, {361, 15}, {401, 15}, {9000, 15}};
    for (const auto& [level, episode] : cases) EXPECT_EQ(EpisodeHandler::GetMapIdForLevel(level), episode) << level;
}

TEST(EpisodeRulesTest, BoundsAreThoseOfTheNearestNormalEpisode) {
    // Episode 0 is answered with the bounds of 1, and 15 with those of 14.
    const std::array<int, 3> cases[] = {{0, 1, 20},     {1, 1, 20},     {10, 181, 200},
                                        {11, 201, 240}, {14, 321, 360}, {15, 321, 360}};
    for (const auto& [episode, first, last] : cases) {
        const EpisodeLevelBound bound = EpisodeHandler::GetLevelsForEpisode(episode);
        EXPECT_EQ(std::pair(bound.first, bound.last), std::pair(first, last)) << episode;
    }
}

TEST(EpisodeRulesTest, ThreeBackgroundsShareABundle) {
    // Episode 4 opens the second bundle and 12 closes the fourth, as 12 / 3 = 4.
    const std::pair<int, std::string> cases[] = {{3, "backgrounds1/Background3"},
                                                 {4, "backgrounds2/Background4"},
                                                 {12, "backgrounds4/Background12"},
                                                 {15, "championbundle/ChampionBackground"}};
    for (const auto& [episode, path] : cases) {
        const auto address = EpisodeHandler::BackgroundAddress(episode);
        EXPECT_EQ(address.bundle + "/" + address.name, path);
    }
}

}  // namespace
}  // namespace yumbo
