#include "menu/RegisterMenu.h"

namespace yumbo {

void RegisterDialogs();
void RegisterEpisodeScreens();

void RegisterMenu() {
    RegisterDialogs();

    RegisterEpisodeScreens();
}

}  // namespace yumbo
