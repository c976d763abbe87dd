// The main menu's screens and templates.
#pragma once

namespace yumbo {

class Node;

void RegisterMenu();

// Makes a child of the main canvas the menu's frame. Its pages follow when play begins.
void BuildMainMenu(Node& node);

}  // namespace yumbo
