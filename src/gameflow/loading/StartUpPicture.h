// What the window shows from its first frame until the main menu is up.
#pragma once

namespace yumbo {

class Node;

void BuildStartUpPicture(Node& canvas);

}  // namespace yumbo
