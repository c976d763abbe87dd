/*
 * Groups drawings by area, packs each group into as many atlases as it needs, and names each atlas
 * by a hash of its content. PackOne takes what fits out of the group's list, and PackAtlases
 * repeats it until the list is empty. The atlases point into the caller's drawings, which must
 * therefore outlive them.
 */
#include "Atlases.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace yumbo::art {
namespace {

// Raise this when the baker draws the same sources differently.
constexpr int kBakerVersion = 1;
constexpr int kLargestAtlasSide = 4096;
constexpr int kLargestSharedArea = 512 * 512;

// Rounds an odd side up to even and adds the margin on both sides: 33 becomes 38, and 32 becomes
// 36.
int Padded(int side) { return side + side % 2 + 2 * kAtlasMargin; }

// A level draws these in turn, item by item, so they share an atlas.
constexpr std::string_view kLevelAreas[] = {"board", "effects", "fx", "items"};

std::string AreaOf(const Drawing& drawing) {
    // A name without a slash is its own folder, as find then gives npos and substr the whole name.
    const std::string folder = drawing.name.substr(0, drawing.name.find('/'));
    return std::ranges::count(kLevelAreas, folder) > 0 ? "level" : folder;
}

// Packs as many as fit, and removes those from the list.
Atlas PackOne(std::vector<const Drawing*>& drawings) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int width = 0;
    for (const Drawing* drawing : drawings) {
        stbrp_rect& rect = rects.emplace_back();
        rect.w = Padded(drawing->width);
        rect.h = Padded(drawing->height);
        area += rect.w * rect.h;
        width = std::max(width, rect.w);
    }
    // Aims at a near-square with a tenth to spare, but no narrower than the widest drawing: a
    // padded area of 40000 gives a width of 220.
    width = std::clamp(static_cast<int>(std::sqrt(area) * 1.1), width, kLargestAtlasSide);

    // One node per pixel of width lets the packer place at exact widths without rounding them up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestAtlasSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Atlas atlas;
    std::vector<const Drawing*> rest;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            rest.push_back(drawings[i]);
            continue;
        }
        atlas.places.push_back({drawings[i], rect.x + kAtlasMargin, rect.y + kAtlasMargin});
        // The atlas is trimmed to the space in use, not to the packer's full target.
        atlas.width = std::max(atlas.width, rect.x + rect.w);
        atlas.height = std::max(atlas.height, rect.y + rect.h);
    }
    drawings = std::move(rest);
    return atlas;
}

}  // namespace

std::string Atlas::FileStem() const {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // Positions count as well as sources, so a drawing that only moves within the atlas also
    // changes the name.
    for (const auto& [drawing, left, top] : places) {
        for (const unsigned char byte : fmt::format("{} {} {} {}", kBakerVersion, left, top, drawing->svg)) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
    }
    return fmt::format("{}-{:016x}", AreaOf(*places.front().drawing), hash);
}

std::vector<Atlas> PackAtlases(const std::vector<Drawing>& drawings) {
    std::map<std::string, std::vector<const Drawing*>> groups;
    for (const Drawing& drawing : drawings) {
        // A drawing of exactly 512 by 512 still shares; a larger one is grouped under its own full
        // name.
        const bool alone = drawing.width * drawing.height > kLargestSharedArea;
        groups[alone ? drawing.name : AreaOf(drawing)].push_back(&drawing);
    }
    std::vector<Atlas> atlases;
    for (auto& [name, group] : groups) {
        while (!group.empty()) atlases.push_back(PackOne(group));
    }
    return atlases;
}

}  // namespace yumbo::art
