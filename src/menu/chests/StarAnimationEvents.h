// The stars of a won level: they pop up over the home page, and one after another fly into the star chest.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

class Animator;

class StarAnimationEvents final : public Component, public IStarFlight {
public:
    static constexpr int kMostStars = 3;
    static void Build(Node& node);

    // Any count but 1 to 3 is logged, and never calls back.
    void ShowStarAnimation(int stars, Callback<> doneCallBack) override;

private:
    static const char* TriggerFor(int stars);

    // The clips call these three. Stars count from 1 in the last, and from 0 elsewhere.
    void StarChestPlaySound();
    void StarAnimationDoneByIndex(int index) { _indexEnd = index; }
    void MoveStarToBox(int index);

    // Moves a copy for one frame; true once it has arrived.
    bool Fly(int index, float startDistance);
    void SetActiveCopyStar(int index, bool active);
    void ShowCopy(int index, bool isFlying);
    void InvokeStarChestEvent();
    void OnStarAnimationDone();

    Ref<Animator> _animator;
    std::vector<Ref<Node>> _stars;
    std::vector<Ref<Node>> _copies;  // each holds its picture and its trail
    Ref<Node> _chestStarBox;
    Callback<> _doneCallBack;
    int _indexEnd = 0;
};

}  // namespace yumbo
