/*
 * Tracks which rockets are left in a box purely by which rocket nodes are active, with no separate
 * count. A group's colour or a new collector takes out one rocket, and each one taken is reported
 * to the goal on its own. The box itself is destroyed in OnCollectItem once no rocket remains.
 */
#include "items/firework/Firework.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "items/firework/FireworkRocket.h"

namespace yumbo {

// Also brings back rockets that were collected earlier, so a reused box starts full.
void Firework::ResetItem(int subType) {
    _subType = Checked(subType, 1, 2);
    for (FireworkRocket* rocket : fireworkRockets) rocket->Reset(_subType);
}

std::vector<FireworkRocket*> Firework::RemainingRockets() const {
    std::vector<FireworkRocket*> remaining = fireworkRockets;
    std::erase_if(remaining, [](const FireworkRocket* rocket) { return rocket->IsCollected(); });
    return remaining;
}

bool Firework::NeedsColor(EColor color) const {
    return std::ranges::count(RemainingRockets(), color, &FireworkRocket::GetColor) > 0;
}

// A colour with no rocket left takes nothing. The result tells whether the box is empty now, not
// whether this blast hit.
bool Firework::IsBlastItem(ICellController&, EColor blasterColor, bool, const CellStack*) {
    RemoveRocket(blasterColor);
    return IsAllRocketsCollected();
}

bool Firework::OnCollectItem(ICellController&, bool isEmit, Item* collectorItem) {
    if (!IsAllRocketsCollected() && IsNewCollector(collectorItem)) RemoveRandomRocket();
    // Checked again rather than in an else, since the rocket just removed may have been the last.
    if (IsAllRocketsCollected()) DestroyItem(isEmit, true);
    return false;
}

void Firework::RemoveRocket(EColor color) {
    const std::vector<FireworkRocket*> remaining = RemainingRockets();
    const auto found = std::ranges::find(remaining, color, &FireworkRocket::GetColor);
    if (found != remaining.end()) CollectRocket(**found);
}

// The last rocket in the box is spared for as long as there is another.
void Firework::RemoveRandomRocket() {
    // Must not be called on an empty box: the size is unsigned, so 0 - 1 would wrap round to a
    // huge number.
    const std::vector<FireworkRocket*> remaining = RemainingRockets();
    CollectRocket(*remaining[Random::Index(remaining.size() - 1)]);
}

void Firework::CollectRocket(FireworkRocket& rocket) {
    ReportCollected(true, true);
    rocket.Collect();
    _animation->Play(kLaunchAnimation);
}

}  // namespace yumbo
