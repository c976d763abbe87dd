// The rod and rings of a Hanoi item, pooled by their number. It lifts rings off and flies them to the goal panel.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/SpriteRenderer.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class Item;
struct BezierDataHolder;

class HanoiTower : public PooledEffect {
public:
    static constexpr const char* kLiftAnimation = "RingLift";
    static constexpr const char* kVanishAnimation = "RingVanish";
    static constexpr int kRodOrder = 300;

    struct Objective {
        Vec2 position;
        int index;
    };
    struct Ring {
        SpriteRenderer* front;  // Its node is the ring, and has the two clips.
        SpriteRenderer* back;
        Vec2 BasePosition;
        std::optional<Objective> objective;
    };

    // Wired by the template.
    std::vector<Ring> _picese;  // Top first.
    SpriteRenderer* _hanoiRodRenderer = nullptr;

    void SetStartData() override;
    void ResetPicese(Vec2 position);
    // Lifts the ring off and counts it for `item`'s goal. It flies if that leads to SetObjective, and else vanishes.
    void RemovePiece(int index, Item& item);
    void SetObjective(int index, Vec2 position, int objectiveIndex);
    // The item has gone: the tower returns to its pool after the rings that are under way.
    void DestroyAfterDoneJobs();
    void ChangeLayer(SortingLayer layer);

private:
    Task<> SendOff(int index);
    BezierDataHolder StartMovement(int index);
    void ReturnIfDone();

    int _ringsUnderWay = 0;
    bool _destroyMySelf = false;
};

}  // namespace yumbo
