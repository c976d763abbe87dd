// The star chest on the home page. The profile counts a win's stars at once; this counts them up one by one, as they
// fly in.
#pragma once

#include "menu/api/MenuSlots.h"
#include "menu/chests/ChestWidget.h"

namespace yumbo {

class ParticleSystem;

class MainMenuStarChest final : public ChestWidget, public IStarChestWidget {
public:
    static void Build(Node& node);

    void Initialization() override;
    bool IsChestReadyToOpen() const override;
    // Announces a flight of that many stars.
    void ResetStarChest(int levelEarnStars) override;

    void SetInteraction(bool value);

    Task<> OnChestClicked() override;
    Task<> OnReadyToClaimClicked() override;

private:
    void CheckChestState(int totalStars, bool isEmitParticle);
    void StartCollecedToChest();
    void PlayStarSound();
    void SetWidgetActiveState();
    void OnClaimChest();
    void RefreshProgress();

    Ref<ParticleSystem> _particle;
    size_t _starCounter = 0;  // of this flight's stars, those that have arrived
    int _levelStarsCach = 0;  // and those that have not
};

}  // namespace yumbo
