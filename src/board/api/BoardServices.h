// Short names for the services that everything on the board uses, beside the global Events(), Tasks(), Pools() and
// Inputs(). Items and the parts of the grid inherit them. Each throws if its service has not been registered.
#pragma once

namespace yumbo {

class IConfigurationManager;
class IExecutionOrderManager;
class IGameHUD;
class IGridManager;
class ILevelManager;
class IParticleManagement;
class IScoreManager;
class ISpriteDataBase;
class IVisualManager;

struct BoardServices {
    static IConfigurationManager& Configuration();
    static IExecutionOrderManager& Order();
    static IGameHUD& Hud();
    static IGridManager& Grid();
    static ILevelManager& Level();
    static IParticleManagement& Particles();
    static IScoreManager& Score();
    static ISpriteDataBase& Sprites();
    static IVisualManager& Visuals();
};

}  // namespace yumbo
