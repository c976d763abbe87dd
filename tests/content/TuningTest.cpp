// The tuning assets (docs/tuning.md) against the records that read them. A field that an asset sets has its value
// there: a default in the record must then be the same, or a change to the record alone would do nothing.
#include "board/config/BoostConfigurationData.h"
#include "board/config/GridManagerConfigurationData.h"
#include "board/config/MoveItemsConfigurationData.h"
#include "board/level/LevelSettings.h"
#include "engine/scene/Assets.h"
#include "events/core/GameEventSettings.h"
#include "events/tournaments/TournamentSettings.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/audio/AudioManager.h"
#include "gameflow/hearts/HeartSettings.h"
#include "presentation/powerups/PowerUpConfigurationData.h"
#include "presentation/visual/VisualManagerConfigurationData.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using TuningTest = WorldTest;

template <class T>
std::map<std::string, std::string> Fields(const T& record) {
    std::map<std::string, std::string> fields;
    ForEachField(record, [&](const char* name, const auto& field) { fields[name] = ToJsonText(field); });
    return fields;
}

// A field whose default is its type's empty value has no default of its own.
template <class T>
std::set<std::string> FieldsWithDefaults() {
    std::set<std::string> fields;
    const T record{};
    ForEachField(record, [&](const char* name, const auto& field) {
        if (ToJsonText(field) != ToJsonText(std::remove_cvref_t<decltype(field)>{})) fields.insert(name);
    });
    return fields;
}

// Each field that the asset sets and to which the record gives another default.
template <class T>
std::vector<std::string> TwoValues(std::string_view bundle) {
    const auto text = Assets::Load<std::string>(bundle, T::kAssetName);
    if (!text) return {"the asset is missing"};
    const auto inAsset = Fields(FromJsonText<T>(*text));
    const auto inCode = Fields(T{});
    const std::set<std::string> defaults = FieldsWithDefaults<T>();
    std::vector<std::string> found;
    json::WithParsed(*text, [&](const Json& asset) {
        for (const std::string& name : json::Keys(asset)) {
            if (defaults.contains(name) && inCode.at(name) != inAsset.at(name))
                found.push_back(
                    fmt::format("{} is {} in the record and {} in the asset", name, inCode.at(name), inAsset.at(name)));
        }
    });
    return found;
}

TEST_F(TuningTest, ARecordsDefaultsAreTheValuesOfItsAsset) {
    constexpr std::string_view kBoard = IConfigurationManager::BundleName;
    const std::map<std::string, std::vector<std::string>> found{
        {LevelManagerConfigurationData::kAssetName, TwoValues<LevelManagerConfigurationData>(kBoard)},
        {ScoreConfigurationData::kAssetName, TwoValues<ScoreConfigurationData>(kBoard)},
        {AddBoostConfigurationData::kAssetName, TwoValues<AddBoostConfigurationData>(kBoard)},
        {BoostConfigurationData::kAssetName, TwoValues<BoostConfigurationData>(kBoard)},
        {GridManagerConfigurationData::kAssetName, TwoValues<GridManagerConfigurationData>(kBoard)},
        {MoveItemsConfigurationData::kAssetName, TwoValues<MoveItemsConfigurationData>(kBoard)},
        {PowerUpConfigurationData::kAssetName, TwoValues<PowerUpConfigurationData>(kBoard)},
        {VisualManagerConfigurationData::kAssetName, TwoValues<VisualManagerConfigurationData>(kBoard)},
        {GameEventSettings::kAssetName, TwoValues<GameEventSettings>(Assets::kResources)},
        {TournamentSettings::kAssetName, TwoValues<TournamentSettings>(Assets::kResources)},
        {AudioConfigurationData::kAssetName, TwoValues<AudioConfigurationData>(Assets::kResources)},
        {HeartSettings::kAssetName, TwoValues<HeartSettings>(Assets::kResources)},
    };
    for (const auto& [asset, values] : found) EXPECT_THAT(values, testing::IsEmpty()) << asset;
}

}  // namespace
}  // namespace yumbo
