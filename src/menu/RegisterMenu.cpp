#include "menu/RegisterMenu.h"

namespace yumbo {

void RegisterChests();
void RegisterDialogs();
void RegisterEpisodeScreens();

void RegisterMenu() {
    RegisterChests();

    RegisterDialogs();

    RegisterEpisodeScreens();
}

}  // namespace yumbo
