/*
 * Registers the idle rewards' manager, popup, panel and list element.
 */
#include "lobby/idle/idle_types.h"

#include "lobby/idle/afk_manager_popup.h"

void AddIdleTypes(Types& types) { types.Add<GameAFKManager, AFKManagerPopup, AFKViewPanel, AFKElement>(); }
