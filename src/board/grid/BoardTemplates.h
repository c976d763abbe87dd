// The templates that the board itself is made of: the cell, a piece of the frame, and the two ends of a portal.
#pragma once

#include <string>

namespace yumbo {

class Node;

void RegisterBoardTemplates();

// Throws if there is no such template.
Node& InstantiateBoardTemplate(const std::string& name, Node* parent);

}  // namespace yumbo
