// Looks pictures and colours up in the collections of the bundle "spritedatabase". The common collections load at
// start-up and the rest at their first use; all then stay. The application root owns it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/api/ItemKind.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/SpriteCollection.h"

namespace yumbo {

// The declaration is enough here, since the cache holds only shared pointers to it; the source
// file includes the full type.
struct AchievemenetCollection;

// Callers get sprites by value but collections by reference, and those references last as long as
// this object, because cached entries are never removed. To add a picture set, add a getter that
// names its collection; listing the name in StartLoadingSpriteResources as well avoids a blocking
// load at first use.
class SpriteDataBase : public Object, public ISpriteDataBase {
public:
    static constexpr const char* BUNDLE_NAME = "spritedatabase";

    // Registers the object as the ISpriteDataBase service, so it can be found there from
    // construction on, before any collection is loaded.
    SpriteDataBase();

    // Completes as soon as the start-up loads have begun; Initialization completes when they have ended.
    Task<> StartLoadingSpriteResources();
    // Call it after StartLoadingSpriteResources. Before that the counter is still zero, so it
    // would finish at once and warn about collections that nobody has asked for yet.
    Task<> Initialization();
    // Both in one, for a tool.
    Task<> LoadingAllCollectionsForEditor();

    // Made from the pictures that the power-ups declare.
    const SpriteCollection& PowerUpSpriteCollection() override;
    const SpriteCollection& LoadingSpriteCollection() override { return Collection(LOADING_COLLECTION_NAME); }
    const SpriteCollection& SauceSpriteCollection() override { return Collection(SAUCE_COLLECTION_NAME); }

    // These indices count from 1: colour 1 reads entry 0, and colour 0 becomes -1, which is logged
    // and gives white.
    Color GetParticleColor(int colorIndex) override { return ColorAt("ColorCollection", colorIndex - 1); }
    Color GetSuaceColor(int colorIndex) override { return ColorAt("SuaceColorCollection", colorIndex - 1); }
    // Takes the enumeration instead of a number but shifts it the same way, through Slot.
    Color GetCubeMaterial(EColor color) override { return ColorAt("CubeMaterialCollection", Slot(color)); }
    Color GetCookiesmaterial(EColor color) override { return ColorAt("CookiesMaterial", Slot(color)); }

    // A colour numbered 1 reads entry 0. One numbered 0 becomes -1, which is logged and gives an
    // empty sprite.
    Sprite GetToySprite(EColor color) override { return Collection("BeadSprites")[Slot(color)]; }
    Sprite GetCubeSprite(EColor color) override { return Collection("CubeSprites")[Slot(color)]; }
    // This collection is not among the preloads, so the first call loads it synchronously. The
    // same holds for the other names below that StartLoadingSpriteResources does not list.
    Sprite GetMovementBombSprite(EColor color) override { return Collection("MovementBombSprites")[Slot(color)]; }
    // The index is used as it comes, so the caller must count from 0.
    Sprite GetRocketSprite(int index) override { return Collection("RocketSprites")[index]; }
    Sprite GetDollSprite(EDollsType type) override { return Collection("DollsSprites")[Slot(type)]; }
    Sprite GetExtantRocketBead(EColor color) override { return Collection("BeadRocketSprites")[Slot(color)]; }
    Sprite GetExtantBombBead(EColor color) override { return Collection("BeadBombSprites")[Slot(color)]; }
    Sprite GetExtantCubeBead(EColor color) override { return Collection("BeadCubeSprites")[Slot(color)]; }
    Sprite GetPumpkinSprite(int subType) override { return Collection("PumpkinSprites")[subType]; }
    Sprite GetChickenSprites(int index) override { return Collection("ChickenSprites")[index]; }
    // The 64-bit index reaches the range check without being narrowed, so a huge value cannot wrap
    // round to a valid entry.
    Sprite GetLeaderBoardSprite(std::int64_t index) override { return Collection("LeaderBoardSprites")[index]; }
    Sprite GetCookiesSprite(EColor color) override { return Collection("CookiesSpriteCollection")[Slot(color)]; }
    Sprite GetBladderSprite(unsigned colorIndex) override { return Collection("BladderMainSprites")[colorIndex]; }
    // Relies on the power-up table being in the order of the enumeration's numbers.
    Sprite GetPowerUpSprite(EPowerUpType type) override { return PowerUpSpriteCollection()[Number(type)]; }
    // Uses the plain number, unlike most colour getters: this collection has an entry for the
    // member numbered 0.
    Sprite GetPotSprite(EColor color) override { return Collection("PotSprites")[Number(color)]; }
    Sprite GetColorChangeableBead(EColor color) override {
        return Collection("ColorChanageableBeadSprites")[Number(color)];
    }
    Sprite GetChocolateRabbitSprite(int index) override { return Collection("ChocolateRabbitSprites")[index]; }
    // There is a single picture; if the collection is missing, even entry 0 is out of range and
    // the result is an empty sprite.
    Sprite GetSnowmanSprite() override { return Collection("SnowmanSprites")[0]; }
    Sprite GetCandyParticleSprite(EColor color) override { return Collection("CandyJarParticleSprites")[Slot(color)]; }
    Sprite GetColorPepsiBoxSprite(int subType) override { return Collection("ColorPepsiBoxSprites")[subType]; }
    Sprite GetUfoSprite(int subType) override { return Collection("UFOSprites")[subType]; }
    Sprite GetSwapperPigSprite(int subType) override { return Collection("SwapperPigSprites")[subType]; }
    Sprite GetBoostSprite(EBoostType type) override { return Collection("BoostSprites")[Number(type)]; }
    Sprite GetRewardSprite(int index) override { return Collection("RewardSprites")[index]; }
    // The potion's parts are numbered differently. For a colour numbered 3 the body is entry 3,
    // but the head and the particle are entry 2, so Number and Slot must not be swapped here.
    Sprite GetPotionSprite(EColor color) override { return Collection("PotionSprites")[Number(color)]; }
    Sprite GetPotionHeadSprite(EColor color) override { return Collection("PotionHeadSprites")[Slot(color)]; }
    Sprite GetPotionParticleSprite(EColor color) override { return Collection("PotionParticleSprites")[Slot(color)]; }
    Sprite GetCookieSprite(int subType) override { return Collection("BirthCakeSprites")[subType]; }
    // Counts all entries of the collection, including the one that GetBadgeSprite shows for no
    // badge. It is 0 when the collection is missing.
    int GetLenghtBadgeSprites() override { return Collection("BadgeSprites").GetLength(); }

    Sprite GetItemSprite(EItemType type, int subType) override;
    std::span<const Sprite> GetDogSprites(unsigned color) override;
    Sprite GetBadgeSprite(int index) override;
    Sprite GetDailyReward(EDailyRewardType type) override;
    Sprite GetDailyRewardGlow(EDailyRewardType type) override;
    Sprite GetAchievementSprite(AchievementType type) override;

    // These shortcuts fix the item type and forward to GetItemSprite, so
    // GetItemSprite(EItemType::Toaster, subType) gives the same picture through the interface.
    Sprite GetToasterSprite(int subType);
    Sprite GetCandyJarSprite(int subType);
    Sprite GetGumSprite(int subType);
    Sprite GetStatueSprite(int subType);
    Sprite GetDuckSprite(int subType);
    Sprite GetPufferFishSprite(int subType);
    Sprite GetJamJarSprite(int subType);
    Sprite GetClockSprite(int subType);
    Sprite GetCompassSprite(int subType);
    Sprite GetDragonSprite(int subType);
    Sprite GetSafeSprite(int subType);
    Sprite GetChickSprite(int subType);
    Sprite GetFireworkSprite(int subType);
    // Like the pots, these two read the colour's plain number without a shift.
    Sprite GetSnowySprite(EColor color) { return Collection("SnowySprites")[Number(color)]; }
    Sprite GetSoapSprite(EColor color) { return Collection("SoapSprites")[Number(color)]; }

private:
    static constexpr const char* SAUCE_COLLECTION_NAME = "ColorSpriteCollection";
    static constexpr const char* LOADING_COLLECTION_NAME = "LoadingSprite";
    static constexpr const char* POWERUP_COLLECTION_NAME = "PowerUpSpritesCollection";

    // The transparent comparison lets a string_view be looked up without building a string. The
    // shared pointers keep each asset alive for as long as its entry exists.
    template <class T>
    using Loaded = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    // Accepts a member of any of the enumerations, so one helper serves colours, boosts and
    // rewards alike.
    static constexpr int Number(auto member) { return static_cast<int>(member); }
    // For collections that have no entry for an enumeration's `None`.
    static constexpr int Slot(auto member) { return Number(member) - 1; }

    // Fills the cache in the background at start-up, while Load below fills the same cache on
    // demand and blocks until it has the asset.
    template <class T>
    Task<> Preload(Loaded<T>& loaded, std::string name);
    // Returns null when the bundle lacks the name or the load fails; callers must check.
    template <class T>
    static const T* Load(Loaded<T>& loaded, std::string_view name);

    // A collection that does not exist reads as an empty one of that name, and is looked for again next time.
    const SpriteCollection& Collection(std::string_view name);
    Color ColorAt(std::string_view name, int index);

    Loaded<SpriteCollection> _sprites;
    Loaded<ColorCollection> _colors;
    Loaded<AchievemenetCollection> _achievementSprites;
    std::map<std::string, SpriteCollection, std::less<>> _missing;
    // Built at the first request and not changed afterwards.
    std::optional<SpriteCollection> _powerUpCollection;
    // Preloads that have begun and not ended. Zero means either that all are done or that none has
    // started.
    int _loadCounter = 0;
};

}  // namespace yumbo
