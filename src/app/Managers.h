// Which class serves each of the interfaces that the application root cannot name for itself.
#pragma once

#include "gameflow/root/ManagerMakers.h"

namespace yumbo {

class Node;

ManagerMakers GameManagerMakers();
// The template of the node that carries the advert handlers.
void BuildAdHandlers(Node& node);

}  // namespace yumbo
