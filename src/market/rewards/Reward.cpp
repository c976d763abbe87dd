/*
 * Reads and writes a reward as JSON, with just the fields that its kind carries. Both directions
 * walk ForEachCarriedField, so a field added there is read and written under the same name. The
 * kind comes first because it decides which other fields apply.
 */
#include "market/api/Reward.h"

#include "framework/utility/StringExtensions.h"

namespace yumbo {
namespace {

using StringExtensions::EqualsIgnoreCase;

constexpr const char* kKindField = "RewardType";

RewardType KindNamed(const std::string& name) {
    // Counts up from zero until a number has no name, so the kinds must be numbered without gaps:
    // one after a gap would not be found.
    for (int number = 0; !EnumName(RewardType{number}).empty(); ++number) {
        if (EqualsIgnoreCase(EnumName(RewardType{number}), name)) return RewardType{number};
    }
    throw JsonError("Object with Type:" + name + " not Found");
}

RewardType KindOf(const Json& object) {
    for (const std::string& key : json::Keys(object)) {
        // Case is ignored, so "rewardtype" is accepted too, and the first matching key is used.
        if (!EqualsIgnoreCase(key, kKindField)) continue;
        const Json& value = *json::Find(object, key);
        return KindNamed(json::IsText(value) ? FromJson<std::string>(value) : json::Print(value));
    }
    throw JsonError(std::string("Object does not contain Feild:") + kKindField);
}

// Calls `visit(name, field)` for what a reward of its kind carries beside the kind.
void ForEachCarriedField(auto& reward, auto visit) {
    visit("RewardCount", reward.RewardCount);
    if (reward.RewardType == RewardType::Chest) {
        visit("ChestType", reward.ChestType);
        visit("Rewards", reward.Rewards);
    } else if (reward.RewardType == RewardType::ComboBooster) {
        visit("ComboBoosterType", reward.ComboBoosterType);
        visit("Rewards", reward.Rewards);
    }
}

}  // namespace

void ReadJson(const Json& in, Reward& reward) {
    json::RequireObject(in);
    // Replaces the whole reward, so no field of an earlier value survives. It must come before the
    // walk below, which branches on the kind.
    reward = {KindOf(in)};
    ForEachCarriedField(reward, [&](const char* name, auto& field) { ReadField(in, name, field); });
}

void WriteJson(Json& out, const Reward& reward) {
    if (reward.RewardType == RewardType::None) return json::MakeNull(out);
    json::MakeObject(out);
    WriteJson(json::Put(out, kKindField), reward.Name());
    ForEachCarriedField(reward, [&](const char* name, const auto& field) { WriteJson(json::Put(out, name), field); });
}

}  // namespace yumbo
