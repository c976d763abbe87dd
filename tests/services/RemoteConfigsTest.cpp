/*
 * Checks how remote settings are merged into the stored file and how often they are asked for.
 * Tests seed the file through the same FileSystem type and file name that the manager uses, run
 * its initialization, then hand it answers directly or let the mocked service fail. What counts is
 * the file's content afterwards, read back from storage.
 */
#include <gmock/gmock.h>

#include "framework/files/FileSystem.h"
#include "services/remote_config/RemoteConfigsManager.h"
#include "support/FrameworkTest.h"
#include "support/OnlineServiceDouble.h"

namespace yumbo {
namespace {

// The online service, as the remote settings ask it for their text.
class ConfigsOnline : public OnlineServiceDouble {
public:
    MOCK_METHOD(void, SyncRemoteConfigText, (std::function<void(const std::string&)>, OnFailed), (override));
};

class RemoteConfigsTest : public FrameworkTest {
protected:
    using Items = std::vector<ConfigDataItem>;

    void Store(Items items) {
        files.SerializeAndSave(RemoteConfigsData{items}, RemoteConfigsManager::REMOTE_FILE_NAME);
    }
    Items Stored() const {
        return files.DeserializeAndLoad<RemoteConfigsData>(RemoteConfigsManager::REMOTE_FILE_NAME)->dataItems;
    }

    FileSystem files;
    testing::NiceMock<ConfigsOnline> online;
    RemoteConfigsManager configs;
};

TEST_F(RemoteConfigsTest, TheHigherVersionOfEachEntryIsKept) {
    Store({{2, "A", "mine"}});
    Await(configs.Initialization());
    configs.OnRemoteSuccess({{{1, "B", "new"}, {1, "A", "old"}}});
    EXPECT_EQ(Stored(), (Items{{1, "B", "new"}, {2, "A", "mine"}}));
    // Nothing here is newer, so the file stays as it was and keeps B, though the answer lacks it.
    // The next answer raises A from 2 to 2.5, and the stored list then holds that answer's entry
    // alone.
    configs.OnRemoteSuccess({{{1, "A", "old"}}});
    EXPECT_EQ(Stored().size(), 2u);
    configs.OnRemoteSuccess({{{2.5f, "A", "theirs"}}});
    EXPECT_EQ(Stored(), (Items{{2.5f, "A", "theirs"}}));
}

TEST_F(RemoteConfigsTest, ItKeepsAskingEvenAfterABadFile) {
    // Two entries under one name make the initialization throw, and Await passes the exception on.
    Store({{1, "A", ""}, {2, "A", ""}});
    EXPECT_THROW(Await(configs.Initialization()), std::runtime_error);
    EXPECT_CALL(online, SyncRemoteConfigText).Times(3).WillRepeatedly([](auto, auto onFailed) {
        onFailed(HttpStatusCode::NotFound);
    });
    Events().BroadcastEvent(ETypeEvent::OnPlayerAuthenticate, PlayerServerData{}, 0);
    RunFor(72);
}

}  // namespace
}  // namespace yumbo
