/*
 * Turns a folder of SVG files into one complete document per sprite. Each file passes through the
 * same steps: linked files are pulled in, size and borders are read from the root element, colour
 * variants are made by replacing text, and the shared definitions go in last. The work is done on
 * plain text without an XML parser, so tones and references are found only where they are spelled
 * exactly as expected. The palette ties the steps together, as it supplies the tones, the gradient
 * ids and the class names.
 */
#include "Drawings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace yumbo::art {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 4000;
constexpr auto kSourceColor = "blue";
constexpr auto kCubeColors = "blue green yellow red orange purple";

struct Tones {
    std::string light;
    std::string base;
    std::string dark;
};
using Palette = std::map<std::string, Tones>;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Reading stops at the first word that is not a T, so "8 auto 4" read as floats gives only 8.
template <class T>
std::vector<T> Split(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), {}};
}

// The search goes on behind the inserted text, so a replacement that contains `from` cannot loop.
// `from` must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Takes words in groups of four, whatever the line breaks, and stops at the first incomplete
// group. A repeated name keeps its last tones.
Palette ReadPalette(const fs::path& path) {
    Palette palette;
    std::istringstream lines(ReadText(path));
    std::string name;
    for (Tones tones; lines >> name >> tones.light >> tones.base >> tones.dark;) palette[name] = tones;
    return palette;
}

// Cuts out the text from the first <defs> up to the last </defs>, leaves it open, and adds a
// vertical gradient for each palette colour. The gradient's id is the colour's bare name, which is
// what MakeVariant points url(#...) at.
std::string SharedDefinitions(const fs::path& path, const Palette& palette) {
    const std::string file = ReadText(path);
    const auto begin = file.find("<defs>");
    std::string definitions = file.substr(begin, file.rfind("</defs>") - begin);
    for (const auto& [name, tones] : palette) {
        definitions += fmt::format(R"(<linearGradient id="{}" x2="0" y2="1"><stop offset="0" stop-color="{}"/>)"
                                   R"(<stop offset=".6" stop-color="{}"/></linearGradient>)",
                                   name, tones.light, tones.base);
    }
    return definitions + "</defs>";
}

// Looks only inside the root's start tag. Whitespace and quotes are made uniform first, so that
// one key matches every spelling; the space in front of the key keeps "width" from matching
// "stroke-width". A missing attribute gives an empty string, the same as an empty one.
std::string RootAttribute(std::string_view svg, std::string_view name) {
    const auto begin = svg.find("<svg");
    std::string root(svg.substr(begin, svg.find('>', begin) - begin));
    std::ranges::replace_if(root, [](char c) { return c == '\n' || c == '\t'; }, ' ');
    std::ranges::replace(root, '\'', '"');
    const std::string key = fmt::format(" {}=\"", name);
    const auto at = root.find(key);
    if (at == root.npos) return {};
    const auto value = at + key.size();
    return root.substr(value, root.find('"', value) - value);
}

int ReadSide(std::string_view svg, std::string_view name) {
    const auto side = Split<float>(RootAttribute(svg, name));
    if (side.empty() || side[0] < 1 || side[0] > kLargestSide) {
        throw std::runtime_error(fmt::format("the root needs a {} from 1 to {}", name, kLargestSide));
    }
    return static_cast<int>(std::lround(side[0]));
}

// The attribute lists its sides as CSS does, from the top clockwise, while a Drawing starts at the
// left and goes the other way round. "1 2 3 4" becomes left 4, bottom 3, right 2, top 1; "1 2"
// means 1 for top and bottom and 2 for the sides.
std::array<float, 4> ReadBorders(std::string_view svg) {
    const auto v = Split<float>(RootAttribute(svg, "data-slice"));
    switch (v.size()) {
        case 0: return {};
        case 1: return {v[0], v[0], v[0], v[0]};
        case 2: return {v[1], v[0], v[1], v[0]};
        case 4: return {v[3], v[2], v[1], v[0]};
        default: throw std::runtime_error("data-slice takes one, two or four numbers");
    }
}

// The first definition of an id wins, so what is appended never overrides the drawing.
void AppendToRoot(std::string& svg, std::string_view elements) { svg.insert(svg.rfind("</svg>"), elements); }

// Turns each href="other.svg#id" into href="#id" and adds that file, once, to the definitions.
std::string ReadWithLinkedFiles(const fs::path& path, std::set<fs::path>& included) {
    constexpr std::string_view kExtension = ".svg";
    // The path is noted before any link is followed, so two files that link to each other do not
    // recurse for ever.
    included.insert(path.lexically_normal());
    std::string svg = ReadText(path);
    if (svg.find("<svg") == svg.npos || svg.find("</svg>") == svg.npos) throw std::runtime_error("not an SVG document");
    // What stands before the root, such as an XML declaration, may not appear in the middle of the
    // document that this text can be nested in.
    svg.erase(0, svg.find("<svg"));

    std::string linked;
    // Each pass erases one file name, so searching from the start again comes to an end. In
    // "../parts/hat.svg#brim" the name begins after the quote or bracket, "#brim" stays, and the
    // path is taken relative to the folder of the linking file.
    for (std::size_t at; (at = svg.find(".svg#")) != svg.npos;) {
        const auto begin = svg.find_last_of("\"'(", at) + 1;
        const auto length = at + kExtension.size() - begin;
        const fs::path other = (path.parent_path() / svg.substr(begin, length)).lexically_normal();
        svg.erase(begin, length);
        if (!included.contains(other)) linked += "<defs>" + ReadWithLinkedFiles(other, included) + "</defs>";
    }
    AppendToRoot(svg, linked);
    return svg;
}

// Works on its own copy of the source. For red, blue's three tones become red's, url(#blue)
// becomes url(#red) and #symbol-blue becomes #symbol-red. The palette must hold blue as well, or
// the lookup throws.
Drawing MakeVariant(Drawing drawing, const std::string& color, const Palette& palette) {
    if (!palette.contains(color)) throw std::runtime_error("the palette has no " + color);
    const Tones& from = palette.at(kSourceColor);
    const Tones& to = palette.at(color);
    drawing.name += "_" + color;
    for (const auto tone : {&Tones::light, &Tones::base, &Tones::dark}) ReplaceAll(drawing.svg, from.*tone, to.*tone);
    ReplaceAll(drawing.svg, fmt::format("url(#{})", kSourceColor), fmt::format("url(#{})", color));
    ReplaceAll(drawing.svg, fmt::format("#symbol-{}", kSourceColor), "#symbol-" + color);

    // Elements of class only-red show up in the red variant alone: every other palette colour gets
    // a rule that hides its class.
    std::string hidden;
    for (const auto& [other, tones] : palette) {
        if (other != color) hidden += fmt::format(".only-{}{{display:none}}", other);
    }
    AppendToRoot(drawing.svg, fmt::format("<style>{}.only-{}{{display:inline}}</style>", hidden, color));
    return drawing;
}

std::vector<Drawing> ReadVariants(const fs::path& path, const std::string& name, const Palette& palette) {
    std::set<fs::path> included;
    const std::string svg = ReadWithLinkedFiles(path, included);
    const Drawing source{name, svg, ReadSide(svg, "width"), ReadSide(svg, "height"), ReadBorders(svg)};

    std::string colors = RootAttribute(svg, "data-variants");
    // Without the attribute the sprite keeps the plain file name and gets no style rules, so its
    // only-... elements all stay visible.
    if (colors.empty()) return {source};
    ReplaceAll(colors, "cubes", kCubeColors);
    std::vector<Drawing> variants;
    for (const auto& color : Split<std::string>(colors)) variants.push_back(MakeVariant(source, color, palette));
    return variants;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& folder) {
    const Palette palette = ReadPalette(folder / "palette.txt");
    const std::string definitions = SharedDefinitions(folder / "defs.svg", palette);

    std::vector<Drawing> drawings;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::path relative = entry.path().lexically_relative(folder);
        // Files directly in the folder, such as defs.svg, have no parent path and are not sprites.
        // A sprite's name is its relative path without the extension: ui/button.svg gives
        // "ui/button", and its red variant "ui/button_red".
        if (relative.extension() != ".svg" || !relative.has_parent_path()) continue;
        try {
            for (Drawing& drawing : ReadVariants(entry, relative.replace_extension().generic_string(), palette)) {
                // Added after the variants are made, so that the recolouring does not touch the
                // shared definitions.
                AppendToRoot(drawing.svg, definitions);
                drawings.push_back(std::move(drawing));
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", entry.path().string(), error.what()));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It also brings equal
    // names together for the next check, such as a file cube_red.svg beside the red variant of
    // cube.svg.
    std::ranges::sort(drawings, {}, &Drawing::name);
    if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name); twin != drawings.end()) {
        throw std::runtime_error("two drawings give the sprite " + twin->name);
    }
    return drawings;
}

}  // namespace yumbo::art
