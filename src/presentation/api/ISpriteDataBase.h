// The catalogue of pictures and colours by kind. Each lookup reads one entry of a collection, a list of sprite names
// in assets/settings/spritedatabase/; the comment names it. A missing collection or entry is logged and gives no
// picture.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

class SpriteCollection;
enum class AchievementType;
enum class EBoostType;
enum class EColor;
enum class EDailyRewardType;
enum class EDollsType;
enum class EItemType;
enum class EPowerUpType;

class ISpriteDataBase {
public:
    virtual ~ISpriteDataBase() = default;

    virtual const SpriteCollection& PowerUpSpriteCollection() = 0;  // PowerUpSpritesCollection
    virtual const SpriteCollection& LoadingSpriteCollection() = 0;  // LoadingSprite
    virtual const SpriteCollection& SauceSpriteCollection() = 0;    // ColorSpriteCollection

    virtual Sprite GetToySprite(EColor color) = 0;           // BeadSprites[color - 1]
    virtual Sprite GetCubeSprite(EColor color) = 0;          // CubeSprites[color - 1]
    virtual Sprite GetMovementBombSprite(EColor color) = 0;  // MovementBombSprites[color - 1]
    virtual Sprite GetRocketSprite(int index) = 0;           // RocketSprites: 0 vertical, 1 horizontal
    virtual Color GetParticleColor(int colorIndex) = 0;      // ColorCollection[colorIndex - 1]
    virtual Color GetSuaceColor(int colorIndex) = 0;         // SuaceColorCollection[colorIndex - 1]
    virtual Sprite GetDollSprite(EDollsType type) = 0;       // DollsSprites[type - 1]
    // The picture that stands for a kind in the goal panel; none for kinds that cannot be goals.
    virtual Sprite GetItemSprite(EItemType type, int subType) = 0;
    virtual Sprite GetExtantRocketBead(EColor color) = 0;  // BeadRocketSprites[color - 1]
    virtual Sprite GetExtantBombBead(EColor color) = 0;    // BeadBombSprites[color - 1]
    virtual Sprite GetExtantCubeBead(EColor color) = 0;    // BeadCubeSprites[color - 1]

    // A material is a tint for white art.
    virtual Color GetCubeMaterial(EColor color) = 0;     // CubeMaterialCollection[color - 1]
    virtual Color GetCookiesmaterial(EColor color) = 0;  // CookiesMaterial[color - 1]

    virtual Sprite GetPumpkinSprite(int subType) = 0;                   // PumpkinSprites
    virtual Sprite GetChickenSprites(int index) = 0;                    // ChickenSprites
    virtual Sprite GetLeaderBoardSprite(std::int64_t index) = 0;        // LeaderBoardSprites
    virtual Sprite GetCookiesSprite(EColor color) = 0;                  // CookiesSpriteCollection[color - 1]
    virtual Sprite GetBladderSprite(unsigned colorIndex) = 0;           // BladderMainSprites
    virtual std::span<const Sprite> GetDogSprites(unsigned color) = 0;  // BlueDogSprites to PurpleDogSprites
    virtual Sprite GetPowerUpSprite(EPowerUpType type) = 0;             // PowerUpSpritesCollection
    virtual int GetLenghtBadgeSprites() = 0;
    virtual Sprite GetBadgeSprite(int index) = 0;                   // BadgeSprites; -1, no badge, is entry 29
    virtual Sprite GetPotSprite(EColor color) = 0;                  // PotSprites[color]
    virtual Sprite GetColorChangeableBead(EColor color) = 0;        // ColorChanageableBeadSprites[color]
    virtual Sprite GetChocolateRabbitSprite(int index) = 0;         // ChocolateRabbitSprites
    virtual Sprite GetSnowmanSprite() = 0;                          // SnowmanSprites[0]
    virtual Sprite GetCandyParticleSprite(EColor color) = 0;        // CandyJarParticleSprites[color - 1]
    virtual Sprite GetColorPepsiBoxSprite(int subType) = 0;         // ColorPepsiBoxSprites
    virtual Sprite GetUfoSprite(int subType) = 0;                   // UFOSprites
    virtual Sprite GetSwapperPigSprite(int subType) = 0;            // SwapperPigSprites
    virtual Sprite GetDailyReward(EDailyRewardType type) = 0;       // DailyRewardSprites; coins and life are localised
    virtual Sprite GetDailyRewardGlow(EDailyRewardType type) = 0;   // DailyRewardSprites[type + 9]
    virtual Sprite GetBoostSprite(EBoostType type) = 0;             // BoostSprites
    virtual Sprite GetRewardSprite(int index) = 0;                  // RewardSprites
    virtual Sprite GetPotionSprite(EColor color) = 0;               // PotionSprites[color]
    virtual Sprite GetPotionHeadSprite(EColor color) = 0;           // PotionHeadSprites[color - 1]
    virtual Sprite GetPotionParticleSprite(EColor color) = 0;       // PotionParticleSprites[color - 1]
    virtual Sprite GetCookieSprite(int subType) = 0;                // BirthCakeSprites
    virtual Sprite GetAchievementSprite(AchievementType type) = 0;  // AchievemenetCollection
};

}  // namespace yumbo
