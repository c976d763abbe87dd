/*
 * Finds sprites and colours by collection name and index, loading collections from one bundle and
 * caching them. StartLoadingSpriteResources launches the preloads, Initialization waits for their
 * shared counter to fall to zero, and a getter that asks for anything else loads it on the spot.
 * Getters go through Collection or ColorAt, which turn a missing collection or a bad index into a
 * logged error and a harmless default. Power-up pictures come from the power-up table instead of a
 * file.
 */
#include "presentation/sprites/SpriteDataBase.h"

#include <array>

#include "board/api/EItemType.h"
#include "board/api/ItemEnums.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/resources/IResourceManagement.h"
#include "menu/api/EDailyRewardType.h"
#include "player/api/ILocalizeDetect.h"
#include "presentation/api/PowerUpKind.h"
#include "presentation/sprites/AchievemenetCollection.h"

namespace yumbo {
namespace {

constexpr const char* kAchievementCollectionName = "AchievemenetCollection";
constexpr int kNoBadgeEntry = 29;
constexpr int kFirstDailyGlowEntry = 9;

}  // namespace

SpriteDataBase::SpriteDataBase() { CServiceLocator::Register<ISpriteDataBase>(this); }

Task<> SpriteDataBase::StartLoadingSpriteResources() {
    if (!CServiceLocator::Resolve<IResourceManagement>()) {
        Log::Error("Resource Manager in sprite data base is null !!!");
        co_return;
    }
    // The preloads are not awaited, so they overlap; each one counts itself in _loadCounter.
    for (std::string_view name : std::initializer_list<std::string_view>{
             "BeadSprites", kOtherItemSprites, "RocketSprites", "CubeSprites", "DollsSprites", "BeadRocketSprites",
             "BeadBombSprites", "BeadCubeSprites", "LeaderBoardSprites", "CookiesSpriteCollection", "BadgeSprites",
             "ColorChanageableBeadSprites", "DailyRewardSprites", LOADING_COLLECTION_NAME, SAUCE_COLLECTION_NAME,
             "BoostSprites"})
        Preload(_sprites, std::string(name));
    for (const char* name : {"ColorCollection", "CubeMaterialCollection", "CookiesMaterial", "SuaceColorCollection"})
        Preload(_colors, name);
    Preload(_achievementSprites, kAchievementCollectionName);
}

Task<> SpriteDataBase::LoadingAllCollectionsForEditor() {
    // The order matters: Initialization waits on a counter that the first call raises.
    co_await StartLoadingSpriteResources();
    co_await Initialization();
}

// A collection that is missing only matters once something asks for it.
template <class T>
Task<> SpriteDataBase::Preload(Loaded<T>& loaded, std::string name) {
    // Checked before counting, so an absent collection never holds up Initialization. The name is
    // taken by value because the coroutine outlives the caller's string.
    if (!Assets::Has(BUNDLE_NAME, name)) co_return;
    // Raised before the first wait, so the counter already covers every launched preload when the
    // launching method ends.
    ++_loadCounter;
    // If a getter has loaded the same collection in the meantime, try_emplace keeps that entry,
    // and pointers already handed out stay valid.
    if (auto asset = co_await Resources().LoadAssetAsync<T>(BUNDLE_NAME, name))
        loaded.try_emplace(name, std::move(asset));
    // Runs for a failed load as well; otherwise Initialization would wait for ever.
    --_loadCounter;
}

Task<> SpriteDataBase::Initialization() {
    if (_loadCounter > 0) co_await Until([this] { return _loadCounter == 0; });

    // These are warnings only: a later request tries the bundle again through Load.
    if (!_sprites.contains("CookiesSpriteCollection")) Log::Warning("_cookiesSprite is null ");
    if (!_colors.contains("CookiesMaterial")) Log::Warning("_cookiesMaterial is null ");
    if (!_colors.contains("SuaceColorCollection")) Log::Warning("_suaceColor is null ");
}

template <class T>
const T* SpriteDataBase::Load(Loaded<T>& loaded, std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second.get();
    if (!Assets::Has(BUNDLE_NAME, name)) return nullptr;
    auto asset = Resources().LoadAsset<T>(BUNDLE_NAME, std::string(name));
    // A failed load is not remembered, so the next request tries again. Map entries do not move
    // when others are added, so the returned pointer stays good.
    return asset ? loaded.emplace(name, std::move(asset)).first->second.get() : nullptr;
}

const SpriteCollection& SpriteDataBase::PowerUpSpriteCollection() {
    if (!_powerUpCollection) {
        std::vector<Sprite> pictures;
        // Pictures are added in table order and read by the type's number, so row and number must
        // agree.
        for (const PowerUpKind& kind : PowerUpKinds()) pictures.emplace_back(kind.picture);
        _powerUpCollection.emplace(POWERUP_COLLECTION_NAME, std::move(pictures));
    }
    return *_powerUpCollection;
}

const SpriteCollection& SpriteDataBase::Collection(std::string_view name) {
    if (const SpriteCollection* collection = Load(_sprites, name)) return *collection;
    // The reference needs an object that lasts, so an empty collection is kept under the name. It
    // stays out of _sprites, because an entry there would stop Load from looking in the bundle
    // again.
    return _missing.try_emplace(std::string(name), std::string(name), std::vector<Sprite>()).first->second;
}

Color SpriteDataBase::ColorAt(std::string_view name, int index) {
    const ColorCollection* colors = Load(_colors, name);
    // The index is already zero-based here. GetSuaceColor(0) arrives as -1, is logged as -1 and
    // gives white.
    if (colors && index >= 0 && index < std::ssize(colors->_collection)) return colors->_collection[index];
    Log::Error("{} index : {}", name, index);
    return Color::White();
}

Sprite SpriteDataBase::GetItemSprite(EItemType type, int subType) {
    const ItemKind* kind = FindItemKind(type);
    // An item without a goal collection is a normal case and gives an empty sprite with no error.
    if (!kind || kind->goal.collection.empty()) return {};
    // EntryFor turns the sub-type into an entry number; a number out of range is caught by the
    // collection.
    return Collection(kind->goal.collection)[kind->goal.EntryFor(subType)];
}

Sprite SpriteDataBase::GetToasterSprite(int subType) { return GetItemSprite(EItemType::Toaster, subType); }
Sprite SpriteDataBase::GetCandyJarSprite(int subType) { return GetItemSprite(EItemType::CandyJar, subType); }
Sprite SpriteDataBase::GetGumSprite(int subType) { return GetItemSprite(EItemType::Gum, subType); }
Sprite SpriteDataBase::GetStatueSprite(int subType) { return GetItemSprite(EItemType::Statue, subType); }
Sprite SpriteDataBase::GetDuckSprite(int subType) { return GetItemSprite(EItemType::Duck, subType); }
Sprite SpriteDataBase::GetPufferFishSprite(int subType) { return GetItemSprite(EItemType::PufferFish, subType); }
Sprite SpriteDataBase::GetJamJarSprite(int subType) { return GetItemSprite(EItemType::JamJar, subType); }
Sprite SpriteDataBase::GetClockSprite(int subType) { return GetItemSprite(EItemType::Clock, subType); }
Sprite SpriteDataBase::GetCompassSprite(int subType) { return GetItemSprite(EItemType::Compass, subType); }
Sprite SpriteDataBase::GetDragonSprite(int subType) { return GetItemSprite(EItemType::Dragon, subType); }
Sprite SpriteDataBase::GetSafeSprite(int subType) { return GetItemSprite(EItemType::Safe, subType); }
Sprite SpriteDataBase::GetChickSprite(int subType) { return GetItemSprite(EItemType::Chick, subType); }
Sprite SpriteDataBase::GetFireworkSprite(int subType) { return GetItemSprite(EItemType::Firework, subType); }

std::span<const Sprite> SpriteDataBase::GetDogSprites(unsigned color) {
    constexpr std::array names{"BlueDogSprites", "GreenDogSprites",  "YellowDogSprites",
                               "RedDogSprites",  "OrangeDogSprites", "PurpleDogSprites"};
    // Colours count from 1: 1 gives "BlueDogSprites" and 6 gives "PurpleDogSprites", while 0 and 7
    // are logged and give an empty span. The span points into the cached collection, so it must
    // not outlive this object.
    if (color >= 1 && color <= names.size()) return Collection(names[color - 1]).Sprites();
    Log::Error("There are no dog sprites of colour {}", color);
    return {};
}

Sprite SpriteDataBase::GetBadgeSprite(int index) {
    // Only -1 stands for no badge; -2 goes through unchanged and is logged as out of range.
    return Collection("BadgeSprites")[index == -1 ? kNoBadgeEntry : index];
}

Sprite SpriteDataBase::GetDailyReward(EDailyRewardType type) {
    // Coins and lives have pictures that depend on the language, so they bypass the shared
    // collection.
    if (type == EDailyRewardType::Coins) return Service<ILocalizeDetect>().GetLocalizedSprite("50Coins");
    if (type == EDailyRewardType::Life) return Service<ILocalizeDetect>().GetLocalizedSprite("5Heart");
    return Collection("DailyRewardSprites")[Number(type)];
}

Sprite SpriteDataBase::GetDailyRewardGlow(EDailyRewardType type) {
    if (type == EDailyRewardType::Coins || type == EDailyRewardType::Life) return {};
    // Pictures and glows share one collection, with the glows starting at entry 9: a type numbered
    // 2 has its glow at entry 11. Adding pictures before that point means moving the constant.
    return Collection("DailyRewardSprites")[kFirstDailyGlowEntry + Number(type)];
}

Sprite SpriteDataBase::GetAchievementSprite(AchievementType type) {
    const AchievemenetCollection* collection = Load(_achievementSprites, kAchievementCollectionName);
    // A collection that failed to load and a type without an entry both end as an empty sprite, so
    // one check reports both.
    const Sprite sprite = collection ? collection->GetAchievementSprite(type) : Sprite();
    if (!sprite) Log::Error("Achievement Sprite with type : {} is null", EnumName(type));
    return sprite;
}

}  // namespace yumbo
