#include "drive/Gallery.h"

namespace yumbo {

std::vector<Exhibit> AllExhibits() {
    std::vector<Exhibit> exhibits;
    return exhibits;
}

}  // namespace yumbo
