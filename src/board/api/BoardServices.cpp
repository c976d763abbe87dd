/*
 * Resolves each board service through the locator at the moment of the call and stores no
 * reference here, so a service has to be registered before the first call that needs it, not
 * before this code is loaded. The interface headers are included here because the class
 * declaration only forward-declares them, which spares its users those includes.
 */
#include "board/api/BoardServices.h"

#include "board/api/IExecutionOrderManager.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/IParticleManagement.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {

IConfigurationManager& BoardServices::Configuration() { return Service<IConfigurationManager>(); }
IExecutionOrderManager& BoardServices::Order() { return Service<IExecutionOrderManager>(); }
IGameHUD& BoardServices::Hud() { return Service<IGameHUD>(); }
IGridManager& BoardServices::Grid() { return Service<IGridManager>(); }
ILevelManager& BoardServices::Level() { return Service<ILevelManager>(); }
IParticleManagement& BoardServices::Particles() { return Service<IParticleManagement>(); }
IScoreManager& BoardServices::Score() { return Service<IScoreManager>(); }
ISpriteDataBase& BoardServices::Sprites() { return Service<ISpriteDataBase>(); }
IVisualManager& BoardServices::Visuals() { return Service<IVisualManager>(); }

}  // namespace yumbo
