// Reads the art folder into self-contained SVG documents, one for each sprite: colour variants are
// expanded, and linked drawings and the shared definitions are added.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace yumbo::art {

struct Drawing {
    std::string name;
    std::string svg;
    int width = 0;
    int height = 0;
    std::array<float, 4> borders{};  // left, bottom, right, top
};

// Sorted by name. Throws, naming the file, when one is malformed.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

}  // namespace yumbo::art
