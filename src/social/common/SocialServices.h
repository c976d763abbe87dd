// Short names for the services that the social pages and screens use all the time.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuManagement.h"
#include "online/api/IOnlineService.h"
#include "online/api/ISocialProfile.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo::social {

// Each of these asks the locator again and keeps no reference itself, so there is nothing here to
// reset between screens.
inline IPlayerProfile& Player() { return Service<IPlayerProfile>(); }
inline ISocialProfile& Team() { return Service<ISocialProfile>(); }
inline IOnlineService& Online() { return Service<IOnlineService>(); }
inline IMainMenuManagement& Menu() { return Service<IMainMenuManagement>(); }
inline ILocalizeDetect& Texts() { return Service<ILocalizeDetect>(); }

// Compares the two ids afresh on each call, so the answer follows a change of leader without a
// flag to update.
inline bool PlayerLeadsTeam() { return Team().TeamLeaderId() == Player().PlayerId(); }
// The index is the one that BadgePicker keeps.
inline Sprite BadgeSprite(int index) { return Service<ISpriteDataBase>().GetBadgeSprite(index); }

}  // namespace yumbo::social
