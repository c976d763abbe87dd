#include "app/ServerChoice.h"

#include "engine/core/World.h"

namespace yumbo {

ServerChoice::ServerChoice(const std::string& wanted) {
    if (wanted != "none") World::Current().Outside().serverAddress = wanted;
}

}  // namespace yumbo
