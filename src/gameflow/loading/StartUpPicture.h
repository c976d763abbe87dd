// What the window shows from its first frame until the main menu is up. It has no words, as no language is loaded yet.
#pragma once

namespace yumbo {

class Node;

void BuildStartUpPicture(Node& canvas);

}  // namespace yumbo
