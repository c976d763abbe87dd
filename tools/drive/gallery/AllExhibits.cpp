#include "drive/Gallery.h"

namespace yumbo {

void AddStandInExhibits(std::vector<Exhibit>& exhibits);

std::vector<Exhibit> AllExhibits() {
    std::vector<Exhibit> exhibits;
    AddStandInExhibits(exhibits);
    return exhibits;
}

}  // namespace yumbo
