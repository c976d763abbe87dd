/*
 * Bakes the packed atlases into full and half-size pictures and writes the index that tells where
 * each sprite lies. Since a stem stands for an atlas's content, a picture already in the output is
 * kept, one in the cache is copied, and only the rest are drawn, on several threads. The index is
 * written after all the pictures are there, and stale pictures go last, so it does not name a
 * picture before that exists.
 */
#include "Bake.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "Atlases.h"
#include "Raster.h"

namespace yumbo::art {
namespace {

namespace fs = std::filesystem;

constexpr auto kFullSuffix = ".png";
constexpr auto kHalfSuffix = ".half.png";
constexpr auto kCacheLife = std::chrono::days(7);

// Nobody, a running game or another build, ever sees half a file.
void WriteWhole(const fs::path& path, const auto& write) {
    // The process id keeps two builds from sharing a draft. The draft lies beside its target, so
    // the rename stays within one file system and replaces the target in one step.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), getpid());
    write(draft);
    fs::rename(draft, path);
}

// The cache is a convenience: failing to read or write it is no error.
bool TryCopy(const std::string& stem, const fs::path& from, const fs::path& to) try {
    if (from.empty() || to.empty()) return false;
    fs::create_directories(to);
    // The half size goes first here and in BakeAtlas: the full picture is what BakeAtlas looks
    // for, so its presence means that both are there.
    for (const char* suffix : {kHalfSuffix, kFullSuffix}) {
        WriteWhole(to / (stem + suffix), [&](const fs::path& draft) { fs::copy_file(from / (stem + suffix), draft); });
    }
    return true;
} catch (const fs::filesystem_error&) {
    return false;
}

void BakeAtlas(const Atlas& atlas, const std::string& stem, const fs::path& output, const fs::path& cache) {
    if (fs::exists(output / (stem + kFullSuffix)) || TryCopy(stem, cache, output)) return;
    Raster raster(atlas.width, atlas.height);
    for (const auto& [drawing, left, top] : atlas.places) raster.Paste(Raster(*drawing), left, top, kAtlasMargin);
    WriteWhole(output / (stem + kHalfSuffix), [&](const fs::path& draft) { raster.Halved().WritePng(draft); });
    WriteWhole(output / (stem + kFullSuffix), [&](const fs::path& draft) { raster.WritePng(draft); });
    // Copies the new pair to the cache; the result is ignored, since the output is already
    // complete.
    TryCopy(stem, output, cache);
}

std::string IndexLines(const Atlas& atlas, const std::string& stem) {
    std::string lines = fmt::format("atlas {} {} {}\n", stem, atlas.width, atlas.height);
    for (const auto& [drawing, left, top] : atlas.places) {
        lines += fmt::format("sprite \"{}\" {} {} {} {}  {}\n", drawing->name, left, top, drawing->width,
                             drawing->height, fmt::join(drawing->borders, " "));
    }
    return lines;
}

void RemovePictures(const fs::path& folder, const auto& isStale) {
    // With an error code a missing or unreadable folder counts as empty, and a file that cannot be
    // removed is left.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == kFullSuffix && isStale(entry)) fs::remove(entry, ignored);
    }
}

}  // namespace

void Bake(const std::vector<Drawing>& drawings, const fs::path& output, const fs::path& cache) {
    fs::create_directories(output);
    const std::vector<Atlas> atlases = PackAtlases(drawings);

    std::string index;
    std::map<std::string, const Atlas*> byStem;
    for (const Atlas& atlas : atlases) {
        const std::string stem = atlas.FileStem();
        index += IndexLines(atlas, stem);
        // Atlases with the same stem have the same content, so they collapse into one job and no
        // two workers write the same picture.
        byStem[stem] = &atlas;
    }

    const std::vector jobs(byStem.begin(), byStem.end());
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when it cannot tell, and one worker must still run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The atomic counter hands each job to one worker, and a worker ends when the counter
            // has passed the last job.
            for (std::size_t i; (i = next++) < jobs.size();) BakeAtlas(*jobs[i].second, jobs[i].first, output, cache);
        });
    }
    // Waits for each worker and rethrows its failure here, so the old index stays in place if a
    // bake fails.
    for (auto& worker : workers) worker.get();

    WriteWhole(output / "index.txt", [&](const fs::path& draft) {
        if (!(std::ofstream(draft) << index << std::flush)) throw std::runtime_error("cannot write " + draft.string());
    });
    // Two stems strip both endings: "level-1a.half.png" becomes "level-1a", as does
    // "level-1a.png".
    RemovePictures(output, [&](const fs::path& file) { return !byStem.contains(file.stem().stem()); });
    RemovePictures(cache, [](const fs::directory_entry& file) {
        std::error_code gone;
        const auto written = file.last_write_time(gone);
        // A file whose time cannot be read, perhaps because another build has just removed it, is
        // not treated as stale.
        return !gone && written < fs::file_time_type::clock::now() - kCacheLife;
    });
}

}  // namespace yumbo::art
