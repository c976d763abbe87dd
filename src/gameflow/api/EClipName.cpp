/*
 * Turns a clip value into the name of its clip by using the value as an index into a fixed table.
 */
#include "gameflow/api/EClipName.h"

#include <array>

namespace yumbo {

// The entries must stand in the order of the enum's values. The static_assert compares only the
// number of entries, so two swapped names still compile and play each other's clip. The table is
// not sorted: value 29 gives "BubbleBlast4" and value 30 gives "BubbleBlast3". The audio manager
// hands these strings to its sources as they stand, so a changed spelling asks for a different
// clip.
std::string ClipFileName(EClipName clipName) {
    // clang-format off
    static constexpr std::array names{
        "ButtonClick", "CloseClick", "GameMusic1", "GameMusic2", "GameMusic3", "MainMenuMusic", "InvalidMove",
        "BeadBlast1", "BeadBlast2", "BeadBlast3", "BeadBlast4", "ObjectiveFishIn", "ObjectiveFishOut",
        "GoalCompleteCheck", "BeadToBoost", "BoostMerge", "RocketBombTurn", "RocketBombBlast", "RocketRocketBlast",
        "RocketExplosion", "BombExplosion", "BombBombBlast", "CubeBlast", "CubeCubeBlast", "BallBlast1", "BallBlast2",
        "BallBlast3", "BubbleBlast1", "BubbleBlast2", "BubbleBlast4", "BubbleBlast3", "HammerIn", "HammerOut",
        "HammerSplash", "OvenFallDown", "PizzaCutterPunch", "RemainMoveToBoost", "RemainMoveToBoostFire",
        "FireWorkExplosion1", "FireWorkExplosion2", "FireWorkWhistle1", "FireWorkWhistle2", "Mixer", "EndLevelLogo",
        "Sauce", "Celebration", "StarsInGame1", "StarsInGame2", "StarsInGame3", "GiveMoreMove1", "GiveMoreMove2",
        "OutOfMoveScreen", "TryAgainScreen", "ChestFall", "ChestCardDop", "ChestCardFlip", "ChestCardPlacement",
        "CubeEnergy", "StarsMoveToBox0", "StarsMoveToBox1", "StarsMoveToBox2", "StarsStartMainMenu", "AddCoin",
        "EpisodeUnlockEffect", "EpisodeUnlockMusic", "NewPowerUp", "BowlingHit", "ColorPotBlast",
        "ChocolateRabbitHit", "ChocolateRabbitBlast", "PrisonBlast", "SpinnerHit", "SpinnerCollected",
        "ChangeBeadColor", "CandyJarBlast", "PumpkinFirstHit", "PumpkinSecondHit", "PumpkinBlast", "HanoiHit",
        "HanoiBlast", "DailyCardSpread", "DailyCardTrun", "GainDailyBonus", "CrownRushJump", "CrownRushBold",
        "CrownFillSlider", "CrownParticle", "CoinReward", "ToasterHit", "BallCannonShot", "IceBlast", "IceGenerate",
        "IceSpread", "WasherGenerate", "WasherHit", "UFOBlast", "UFOOn", "UFOOff", "EventParticle", "EventGain"};
    // clang-format on
    static_assert(names.size() == kClipCount);
    // The checked access throws std::out_of_range for a value beyond the table; a negative one
    // becomes a huge index in the cast and throws as well.
    return names.at(static_cast<std::size_t>(clipName));
}

}  // namespace yumbo
