/*
 * Checks loading assets from bundles, preparing the bundles of a manifest, comparing bundle
 * versions and downloading in batches. Loads that finish later are awaited through the fixture,
 * which lets frames pass meanwhile. Downloads use hand-driven requests, so a test decides when
 * each one advances and ends.
 */
#include "engine/core/Files.h"
#include "framework/config/FSFrameworkConfig.h"
#include "framework/resources/BundleDownloader.h"
#include "framework/resources/BundleVersions.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

struct FakeRequest : IBundleRequest {
    void Send() override { isSent = true; }
    // Compares with exactly 1, so a test ends a request by setting its progress to 1 and keeps it
    // running with anything less.
    bool IsDone() const override { return progress == 1; }
    float DownloadProgress() const override { return progress; }

    bool isSent = false;
    float progress = 0;
};

using ResourcesTest = FrameworkTest;

TEST_F(ResourcesTest, AssetsLoadAtOnceOrInALaterFrame) {
    const auto config = Resources().LoadAsset<FSFrameworkConfig>("Resources", "FrameworkConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->_buildType, EBuildType::PUBLIC_RELEASE);

    Assets::Add("late", "Answer", 42);
    const auto load = Resources().LoadAssetAsync<int>("late", "Answer");
    // The load is still pending here although the asset was added beforehand, so callers have to
    // await it even for assets that are at hand.
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(*Await(load), 42);
}

TEST_F(ResourcesTest, WhatIsMissingGivesNothingAndAWarning) {
    // A missing bundle and a missing asset inside a loaded bundle are reported with different
    // texts, and the later load has its own text for the asset. All of them give an empty result
    // instead of throwing.
    EXPECT_FALSE(Resources().LoadAsset<int>("nowhere", "A"));
    EXPECT_FALSE(Await(Resources().LoadAssetAsync<int>("nowhere", "A")));
    EXPECT_TRUE(Logged("Bundle(nowhere) dose not exist in loaded bundles list."));

    EXPECT_FALSE(Resources().LoadAsset<int>("resources", "A"));
    EXPECT_TRUE(Logged("Loading asset(A) from bundle(resources) failed!"));
    EXPECT_FALSE(Await(Resources().LoadAssetAsync<int>("resources", "B")));
    EXPECT_TRUE(Logged("failed because B does not exist in resources!"));
}

TEST_F(ResourcesTest, TheWaitForBundlesEndsEvenWhenOneFails) {
    FBundlesManagement bundles(AssetBundleManifest{{"resources", "lost"}});
    EXPECT_TRUE(bundles.LoadedBundles().empty());
    Await(bundles.PrepareSteramingBundles());
    EXPECT_TRUE(bundles.LoadedBundles().at("resources"));
    // The failed bundle still has an entry, an empty one. Without the key, at() would throw here.
    EXPECT_FALSE(bundles.LoadedBundles().at("lost"));

    FBundlesManagement none(AssetBundleManifest{});
    // With no bundles to wait for, the task is finished on return, and the empty manifest is
    // logged.
    EXPECT_TRUE(none.PrepareSteramingBundles().IsDone());
    EXPECT_TRUE(Logged("Can not load manifest"));
}

TEST_F(ResourcesTest, LocalMetadataSurvivesSavingAndDamageReadsAsNoVersion) {
    BundleVersions versions;
    EXPECT_FALSE(versions.LoadLocalMetadata());

    const AssetBundleManifest manifest{{"resources"}};
    StLocalMetadata saved = *BundleVersions::GetAllAssetsFromManifest(&manifest);
    saved.Version = 2;
    ASSERT_TRUE(BundleVersions::SaveLocalMetadata(saved));
    ASSERT_TRUE(versions.LoadLocalMetadata());
    // One bundle in the manifest gives one hash of 32 characters.
    EXPECT_THAT(versions.GetLocalMetadata()->BundlesHashes, testing::ElementsAre(testing::SizeIs(32)));

    using enum EBundleVersionState;
    // The saved version is 2, so a server at 3 is newer, at 2 the same and at 1 older.
    for (auto [server, state] : {std::pair{3.0f, NewVersion}, {2.0f, SameVersion}, {1.0f, OldVersion}}) {
        versions.SetServerMetadata({server});
        EXPECT_EQ(versions.CheckForUpdate(), state) << server;
    }

    // The JSON text breaks off after the key. Loading it fails and also clears the metadata that
    // was read successfully before, so a stale version is not kept.
    files::WriteAtomically(BundleVersions::LocalMetadataFileAddress(), "{\"Version\":");
    EXPECT_FALSE(versions.LoadLocalMetadata());
    EXPECT_FALSE(versions.GetLocalMetadata());
}

TEST_F(ResourcesTest, ABatchKeepsToItsLimitAndReportsItsProgress) {
    const std::array requests{std::make_shared<FakeRequest>(), std::make_shared<FakeRequest>(),
                              std::make_shared<FakeRequest>()};
    // Starts outside the range from 0 to 1, so a value in that range must have been reported.
    float progress = -1;
    BundleDownloader downloader;
    const Task<> batch = downloader.BatchDownload({{"a", requests[0]}, {"b", requests[1]}, {"c", requests[2]}}, 2,
                                                  Bind(this, [&](float share) { progress = share; }));
    // With a limit of 2 the first two requests go out at once, and the third waits until one of
    // them is done.
    EXPECT_TRUE(requests[1]->isSent);
    EXPECT_FALSE(requests[2]->isSent);

    requests[0]->progress = 0.5f;
    requests[1]->progress = 1;
    RunFrames();
    EXPECT_TRUE(requests[2]->isSent);
    // The share is the mean over the whole batch, including what has just been sent: (0.5 + 1 + 0)
    // / 3 = 0.5.
    EXPECT_FLOAT_EQ(progress, 0.5f);

    requests[0]->progress = requests[2]->progress = 1;
    Await(batch);
    EXPECT_FLOAT_EQ(progress, 1);
}

}  // namespace
}  // namespace yumbo
