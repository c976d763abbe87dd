// What each power-up declares in its row of the table, against what the rest of the game then needs of it.
#include <fmt/ranges.h>

#include "engine/core/Device.h"
#include "engine/gfx/Sprite.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/tutorial/RegisterTutorials.h"
#include "gameflow/tutorial/TutorialData.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "market/api/RewardType.h"
#include "market/rewards/RewardCollection.h"
#include "market/rewards/RewardControllers.h"
#include "player/api/LanguageType.h"
#include "player/localization/TextFiles.h"
#include "presentation/api/PowerUpKind.h"
#include "presentation/powerups/PowerUpConfigurationData.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

// Collects for each row of the table a list of what it lacks, so that one run names all the gaps.
// The Lack... methods append to the caller's list and leave it alone when nothing is wrong; an
// empty list is a pass.
class PowerUpKindTest : public FrameworkTest {
protected:
    // The fields below read their assets before this body runs, so the tutorials are registered
    // after the tutorials' order is loaded and before LackTutorial() loads any tutorial file.
    PowerUpKindTest() { RegisterTutorials(); }

    // The languages that have no text for the key.
    std::vector<std::string> Untranslated(std::string_view key) const {
        // A key that no term carries leaves `term` at the end. The loop tests for that first,
        // before it looks into the term, so an unknown key counts as missing in every language, as
        // does an empty text.
        const auto term = std::ranges::find(texts.terms, key, &Term::key);
        std::vector<std::string> missing;
        for (LanguageType language : kAllLanguages)
            if (term == texts.terms.end() || !term->In(language) || term->In(language)->empty())
                missing.emplace_back(EnumName(language));
        return missing;
    }

    // Adds one entry for all the languages together: a key without text in two of them gives one
    // line that names both.
    void LackTexts(std::string_view what, std::string_view key, std::vector<std::string>& lacks) const {
        if (const auto missing = Untranslated(key); !missing.empty())
            lacks.push_back(fmt::format("a text for its {} {} in {}", what, key, fmt::join(missing, ", ")));
    }

    // The first stage of its tutorial, which must show it, and where the tutorials start that one.
    void LackTutorial(const PowerUpKind& kind, std::vector<std::string>& lacks) const {
        const auto entry = std::ranges::find(tutorials->_tutorialOrder, kind.tutorial, &TutorialOrder::_tutorialKey);
        // The end of the order is tested before the entry is read. A wrong level is reported like
        // a missing entry, and the checks below still run.
        if (entry == tutorials->_tutorialOrder.end() || entry->_tutorialLevel != kind.unlockLevel)
            lacks.push_back(fmt::format("{} in the tutorials' order at level {}", kind.tutorial, kind.unlockLevel));
        const auto spot = Assets::Load<TutorialSpotData>(TutorialManager::TUTORIAL_SPOT_BUNDLE_NAME, kind.tutorial);
        // Returns early, since the lines below read the front of `_stages`, which must not be
        // empty.
        if (!spot || spot->_stages.empty()) return lacks.push_back(fmt::format("a tutorial file {}", kind.tutorial));
        const StageData& first = spot->_stages.front();
        // `_data2` holds the number of the power-up's type as an unsigned value, hence the cast.
        if (first.StageAction() != ETutorialStageAction::ShowPowerUp ||
            first._data2 != static_cast<uint32_t>(kind.type))
            return lacks.push_back(fmt::format("a first stage in {} that shows it", kind.tutorial));
        LackTexts("tutorial's stage", first._textKey, lacks);
    }

    // What a reward of it needs: a controller, which grants it, and a view, which shows it.
    void LackReward(const PowerUpKind& kind, RewardType reward, std::vector<std::string>& lacks) const {
        // The controller and the view are checked apart, so a reward without either gives two
        // entries.
        if (!rewardControllers.Makes(kind.name)) {
            lacks.push_back(
                fmt::format("a {}RewardController in market/rewards/RewardControllers.cpp, added to the "
                            "RewardControllerFactory, to grant it as a reward",
                            kind.name));
        }
        // A collection that could not be loaded is null and counts as having no view.
        if (!rewardViews || std::ranges::none_of(rewardViews->_collections,
                                                 [reward](const auto& entry) { return entry._rewardType == reward; })) {
            lacks.push_back(
                fmt::format("a view of the reward {} in _collections of "
                            "assets/settings/resources/RewardCollection.json, to show it as a reward",
                            kind.name));
        }
    }

    // Everything that a row lacks, in words that say where to add it. `before` is the row above it.
    std::vector<std::string> Lacks(const PowerUpKind& kind, const PowerUpKind* before) const {
        std::vector<std::string> lacks;
        if (kind.name != EnumName(kind.type)) lacks.push_back("its member's name as its name");
        // The reward is tied to the power-up by name alone. Without a RewardType of that name
        // there is nothing to look up, so LackReward() is left out and only the missing type is
        // reported.
        if (const auto reward = ParseEnum<RewardType>(kind.name)) {
            LackReward(kind, *reward, lacks);
        } else {
            lacks.push_back("a RewardType of its name, to be given as a reward");
        }
        // Levels must rise strictly from row to row. The first row is measured against 0, so it
        // needs level 1 or more; after a row at level 8, another at level 8 is reported and one at
        // 9 passes.
        if (kind.unlockLevel <= (before ? before->unlockLevel : 0))
            lacks.push_back("an unlock level above the one of the row before it");
        if (kind.price <= 0) lacks.push_back("a price");
        if (!Sprite::Exists(kind.picture))
            lacks.push_back(fmt::format("a picture that exists, not '{}'", kind.picture));
        LackTexts("name", kind.nameKey, lacks);
        LackTexts("description", kind.descriptionKey, lacks);
        LackTutorial(kind, lacks);
        const auto number = static_cast<size_t>(kind.type);
        // The type's number is the index into `_powerUpObjects`, so the list must reach that far
        // and hold a non-empty entry there. The size is compared before the entry is read.
        if (!configuration || number >= configuration->_powerUpObjects.size() ||
            configuration->_powerUpObjects[number].empty())
            lacks.push_back("its class in the power-up configuration's _powerUpObjects");
        return lacks;
    }

    const TextFiles texts = ReadTextFiles(Device::AssetFolder() / "texts");
    const std::shared_ptr<const TutorialConfigData> tutorials = Assets::Load<TutorialConfigData>(
        IConfigurationManager::BundleName, TutorialManager::TUTORIAL_CONFIG_BUNDLE_NAME);
    const RewardControllerFactory rewardControllers;
    const std::shared_ptr<const RewardCollectionAsset> rewardViews =
        Assets::Load<RewardCollectionAsset>(Assets::kResources, "RewardCollection");
    // Null when the asset cannot be loaded. Lacks() handles that for this field, while `tutorials`
    // is used unchecked and relies on the test's first assertion.
    const std::shared_ptr<const PowerUpConfigurationData> configuration =
        Assets::Load<PowerUpConfigurationData>(IConfigurationManager::BundleName, PowerUpConfigurationData::kAssetName);
};

TEST_F(PowerUpKindTest, EveryPowerUpDeclaresWhatTheGameNeedsOfIt) {
    ASSERT_TRUE(tutorials) << "The tutorials cannot be read";
    // Stops the test unless the count fits, because the loop indexes the table by number. Together
    // with the check that row n has type n, it proves that each member has exactly one row.
    ASSERT_EQ(std::ssize(PowerUpKinds()), kPowerUpCount) << "A member of EPowerUpType has no row, or one has two";
    const PowerUpKind* before = nullptr;
    for (int number = 0; number < kPowerUpCount; ++number) {
        const PowerUpKind& kind = PowerUpKinds()[number];
        // Expectations, not assertions, so a faulty row does not hide the rows after it.
        EXPECT_EQ(static_cast<int>(kind.type), number) << "The rows follow the order of EPowerUpType";
        EXPECT_THAT(Lacks(kind, before), testing::IsEmpty()) << EnumName(kind.type) << " lacks these";
        before = &kind;
    }
}

}  // namespace
}  // namespace yumbo
