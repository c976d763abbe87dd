// Measurements, written up.
#pragma once

#include <span>
#include <string>

#include "levels/Measurement.h"

namespace yumbo::levels {

// Markdown: one row for each episode, and one for each level.
std::string EpisodeTable(std::span<const Measurement> levels);
std::string LevelTable(std::span<const Measurement> levels);
// SVG: each level's win rate, and below it its moves.
std::string DifficultyChart(std::span<const Measurement> levels);
// A line for each level that is too easy, too hard or faulty.
std::string Complaints(std::span<const Measurement> levels);

}  // namespace yumbo::levels
