// Lives, extra lives from chests, and team mates' gifts.
#include <algorithm>

#include "engine/core/Saturating.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "player/profile/PlayerProfile.h"

namespace yumbo {
namespace {

// Without a registered heart manager the default limit applies, so lives can still be changed and
// announced.
int MaxHeartCount() {
    const auto heartManager = CServiceLocator::Resolve<IHeartManager>();
    return heartManager ? heartManager->MaxHeartCount() : IHeartManager::kDefaultMaxHeartCount;
}

}  // namespace

void PlayerProfile::AddHeart(int amount) {
    // With a maximum of 5, adding 3 to 4 gives 5. Saturating first keeps a very large gift from
    // overflowing before the cap is applied.
    _playerGameDataV2.HeartCount = std::min(SaturatingAdd(_playerGameDataV2.HeartCount, amount), MaxHeartCount());
    AnnounceHearts();
}

void PlayerProfile::RemoveHeart(int amount) {
    // While lives are not being spent, the call has no effect: no count changes, the heart manager
    // is not told and no event goes out.
    if (!SpendsLives()) return;
    _playerGameDataV2.HeartCount = std::max(SaturatingSubtract(_playerGameDataV2.HeartCount, amount), 0);
    // Told after the count has dropped, so a manager that looks at the profile finds the lowered
    // number.
    if (const auto heartManager = CServiceLocator::Resolve<IHeartManager>()) heartManager->OnHeartConsumed(amount);
    AnnounceHearts();
}

void PlayerProfile::AnnounceHearts() {
    if (!_eventManager) return;
    _eventManager->BroadcastEvent(ETypeEvent::OnHeartCountChange, int{_playerGameDataV2.HeartCount}, MaxHeartCount());
    _eventManager->BroadcastEvent(ETypeEvent::UpdateHeartTimer, 0, 0);
}

// Sets the time, it does not add to what remains, and fills the lives to the maximum along with
// it. The save is queued here, so callers need not mark the data as changed.
void PlayerProfile::ResetUnlimitedHeart(int secondCount) {
    _playerGameDataV2.UnlimitHeartTime = secondCount;
    _playerGameDataV2.HeartCount = MaxHeartCount();
    QueueGameDataSave();
}

// Points into the profile's own game data, so writing through the result changes the record. Team
// mates' hearts have no counter there and give nullptr, which both callers test before using it.
int32_t* PlayerProfile::ExtraHeartCount(ExtraHeartType heartType) {
    switch (heartType) {
        case ExtraHeartType::LevelChestHeart: return &_playerGameDataV2.LevelChestHeartCount;
        case ExtraHeartType::StarChestHeart: return &_playerGameDataV2.StarChestHeartCount;
        case ExtraHeartType::DailyRewardHeart: return &_playerGameDataV2.DailyRewardHeartCount;
        case ExtraHeartType::TeammateHeart: break;
    }
    return nullptr;
}

void PlayerProfile::AddExtraHeart(int amount, ExtraHeartType heartType) {
    if (int32_t* count = ExtraHeartCount(heartType)) *count = SaturatingAdd(*count, amount);
    // Sent even for a heart type without a counter, when no count has changed.
    _eventManager->BroadcastEvent(ETypeEvent::OnHeartCollectFromChestOrDailyRewards);
}

void PlayerProfile::RemoveExtraHeart(ExtraHeartType heartType) {
    if (int32_t* count = ExtraHeartCount(heartType)) *count = std::max(SaturatingSubtract(*count, 1), 0);
}

int PlayerProfile::AllLiveCounts() const {
    // The first operand is 64 bits wide, which makes the whole sum so; four large counts cannot
    // overflow before ClampTo brings the total back into range.
    return ClampTo<int>(int64_t{LiveCounts()} + LevelChestHeartCount() + StarChestHeartCount() +
                        DailyRewardHeartCount());
}

void PlayerProfile::SetAllExtraLives(std::span<const ExtraLiveData> extraLives) {
    // Emptying the list first makes this a replacement, where AddNewExtraLives keeps the lives
    // already there. The used ids are not touched.
    _liveStorage.CleanExtraLive();
    _liveStorage.AddManyExtraLives(extraLives);
    SaveLiveStorage();
}

void PlayerProfile::AddNewExtraLives(std::span<const ExtraLiveData> extraLives) {
    for (const ExtraLiveData& life : extraLives) _liveStorage.AddExtraLive(life.liveId, life.senderId, life.senderName);
    SaveLiveStorage();
}

void PlayerProfile::RemoveExtraLive(int index) {
    // The inner call runs first: it takes the life at this index out of the list, and what it
    // returns is recorded as used. Both changes go into one save.
    _liveStorage.AddUsedId(_liveStorage.MoveLifeSector(index));
    SaveLiveStorage();
}

void PlayerProfile::RemoveUsedLiveIds(int usedCount) {
    // With nothing to remove there is no reason to write the file again.
    if (usedCount <= 0) return;
    _liveStorage.RemoveUsedData(usedCount);
    SaveLiveStorage();
}

// Unlike SetAllExtraLives, this forgets the used ids as well.
void PlayerProfile::ClearLiveStorage() {
    _liveStorage.CleanExtraLive();
    _liveStorage.ClearUsedData();
    SaveLiveStorage();
}

}  // namespace yumbo
