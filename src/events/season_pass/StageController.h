// The controllers of one stage's two rewards. Either is null when the stage has no such reward.
#pragma once

#include <memory>

#include "events/api/SeasonPassData.h"
#include "market/api/IRewardController.h"

namespace yumbo {

class StageController {
public:
    static std::unique_ptr<IRewardController> ControllerOf(const std::optional<Reward>& reward);

    explicit StageController(const SeasonPassStage& stage)
        : _free(ControllerOf(stage.FreeReward)), _seasonPass(ControllerOf(stage.SeasonPassReward)) {}

    IRewardController* FreeRewardController() const { return _free.get(); }
    IRewardController* SeasonPassRewardController() const { return _seasonPass.get(); }

    // False when there is no such reward.
    bool ClaimFreeReward(const std::string& description, const std::string& source) const;
    bool ClaimSeasonPassReward(const std::string& description, const std::string& source) const;

private:
    std::unique_ptr<IRewardController> _free;
    std::unique_ptr<IRewardController> _seasonPass;
};

}  // namespace yumbo
