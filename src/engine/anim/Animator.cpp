/*
 * Chooses which clip to play from parameter changes and clip endings. SetInteger and SetTrigger
 * both look up a (parameter, value) pair through Follow, while OnClipEnded looks up the finished
 * state's successor; where nothing is found, nothing changes.
 */
#include "engine/anim/Animator.h"

namespace yumbo {

Animator& Animator::When(std::string parameter, int value, std::string state) {
    _transitions[{std::move(parameter), value}] = std::move(state);
    return *this;
}

Animator& Animator::After(std::string state, std::string next) {
    _successors[std::move(state)] = std::move(next);
    return *this;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    // An unset parameter counts as 0, so setting it to 0 first leads nowhere, nor does repeating a
    // value. Triggers skip this store and so work every time.
    if (std::exchange(_parameters[parameter], value) != value) Follow(parameter, value);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = _parameters.find(parameter);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::OnDisable() {
    Animation::OnDisable();
    // Otherwise a parameter set to its old value after the node returns would count as unchanged
    // and not be followed.
    _parameters.clear();
}

void Animator::OnClipEnded(const Clip& clip) {
    if (const auto next = _successors.find(clip.Name()); next != _successors.end()) Play(next->second);
}

void Animator::Follow(const std::string& parameter, int value) {
    if (const auto found = _transitions.find({parameter, value}); found != _transitions.end()) Play(found->second);
}

}  // namespace yumbo
