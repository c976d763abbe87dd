// An Animation whose clips are states, changed by triggers and parameters. It enters its default clip, with the
// parameters cleared, whenever its node is switched on.
//
//     animator.On("Run", "Spinning").After("Spinning", "Idle").When("Open", 1, "Opened");
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"

namespace yumbo {

class Animator : public Animation {
public:
    Animator() { SetPlaysAutomatically(true); }

    // The trigger leads to `state`, from any other.
    Animator& On(std::string trigger, std::string state) { return When(std::move(trigger), 1, std::move(state)); }
    // So does a parameter taking this value; true is 1.
    Animator& When(std::string parameter, int value, std::string state);
    // The end of one state leads to the next.
    Animator& After(std::string state, std::string next);

    void SetTrigger(const std::string& trigger) { Follow(trigger, 1); }
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value); }
    void SetInteger(const std::string& parameter, int value);
    bool GetBool(const std::string& parameter) const { return GetInteger(parameter) != 0; }
    int GetInteger(const std::string& parameter) const;

protected:
    void OnDisable() override;
    void OnClipEnded(const Clip& clip) override;

private:
    void Follow(const std::string& parameter, int value);

    std::map<std::pair<std::string, int>, std::string> _transitions;
    std::map<std::string, std::string> _successors;
    std::map<std::string, int> _parameters;
};

}  // namespace yumbo
