/*
 * Shows each chosen exhibit in a Driver of its own, draws it if a folder is given, and gathers
 * what the log, the labels and thrown errors tell of it. WriteGallery picks the exhibits and the
 * settings while the caller's game still runs, and does the inspecting in the callback that it
 * hands to Restart. Inspect turns exceptions into lines of the report, so that one failing exhibit
 * does not stop the rest.
 */
#include "drive/Gallery.h"

#include <cstdlib>

#include "drive/GameMarks.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/FSUIManagementConfig.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/ILocalizeDetect.h"
#include "player/localization/TextFiles.h"

namespace yumbo {
namespace {

constexpr double kSecondsToArrive = 1;

// Missing texts are only warnings; missing pictures, clips and the rest are errors.
class LogWatch {
public:
    // The listener holds this object's address, so a LogWatch must stay where it was made and not
    // be copied or moved.
    LogWatch() {
        _listener = Log::AddListener([this](LogLevel level, std::string_view message) {
            const bool isMissingText = level == LogLevel::Warning && message.find(" -> key") != std::string_view::npos;
            if (level == LogLevel::Error || isMissingText) _problems.emplace_back(message);
        });
    }

    // Ends the watch.
    std::vector<std::string> Problems() {
        _listener.reset();
        return _problems;
    }

private:
    std::vector<std::string> _problems;
    // Declared after the list, and so destroyed before it: the callback writes to that list.
    Log::Subscription _listener;
};

std::vector<std::string> Inspect(const Exhibit& exhibit, DriveOptions options, const std::filesystem::path& folder,
                                 const std::function<void(const Exhibit&)>& inspect, const GameMarks& marks) {
    // Stands outside the try block, so it also hears the driver's start and its destruction, and
    // keeps its lines when the exhibit throws.
    LogWatch log;
    std::vector<std::string> problems;
    try {
        options.level = exhibit.level;
        Driver driver(options);
        driver.ReachHome();
        exhibit.show(driver);
        driver.Wait(kSecondsToArrive);
        if (inspect) inspect(exhibit);
        if (!folder.empty()) driver.Shot(folder / (exhibit.name + ".png"));
        // Reached only if showing and drawing went through; otherwise the labels go unread and the
        // error's text stands in the list instead.
        problems = ui::LabelProblems();
        std::ranges::copy(marks.DrawnAsText(ui::PlainTexts()), std::back_inserter(problems));
    } catch (const std::exception& error) {
        problems.emplace_back(error.what());
    }
    std::ranges::copy(log.Problems(), std::back_inserter(problems));
    return problems;
}

}  // namespace

std::vector<Exhibit> ChosenExhibits(GalleryShare share) {
    std::vector<Exhibit> exhibits = AllExhibits();
    for (const auto& screen : FSUIManagementConfig::Current().screens) {
        // The part up to the first '-' names the screen, so "Shop-empty" counts for "Shop".
        // Without a '-', find gives npos and substr keeps the whole name.
        const auto shows = [&](const Exhibit& each) { return each.name.substr(0, each.name.find('-')) == screen.name; };
        if (std::ranges::any_of(exhibits, shows)) continue;
        // The name is captured by copy, since the exhibit is shown long after this loop, in
        // another run of the game.
        exhibits.push_back({screen.name, [name = screen.name](Driver&) { Screens().ShowAsync(name); }});
    }
    if (const char* wanted = std::getenv("YUMBO_GALLERY")) {
        std::vector<std::string> words;
        for (std::string_view rest = wanted; !rest.empty();) {
            // After the last comma find gives npos, and the minimum takes all that is left. "a,,b"
            // gives "a" and "b"; an empty word is dropped because it would be found in every name.
            const size_t comma = std::min(rest.find(','), rest.size());
            if (comma > 0) words.emplace_back(rest.substr(0, comma));
            rest.remove_prefix(std::min(comma + 1, rest.size()));
        }
        // A variable that is set but holds no word leaves nothing to match, so every exhibit is
        // removed.
        std::erase_if(exhibits, [&words](const Exhibit& each) {
            return std::ranges::none_of(
                words, [&each](const std::string& word) { return each.name.find(word) != std::string::npos; });
        });
    }
    std::vector<Exhibit> chosen;
    // Index 1 of 3 takes the exhibits 1, 4, 7 and so on, so the shares with indices 0 to 2 cover
    // the list without overlap. The count has to be above 0 for the loop to advance.
    for (int i = share.index; i < std::ssize(exhibits); i += share.count) chosen.push_back(exhibits[i]);
    return chosen;
}

GalleryReport WriteGallery(Driver& driver, const std::filesystem::path& folder, GalleryShare share,
                           const std::function<void(const Exhibit&)>& inspect) {
    const std::vector<Exhibit> exhibits = ChosenExhibits(share);
    // The caller's data folder is not passed on, and the level is filled in by Inspect for each
    // exhibit.
    const DriveOptions options{.seed = driver.Options().seed,
                               .size = driver.Options().size,
                               .language = Service<ILocalizeDetect>().CurrentLanguage(),
                               .time = driver.Options().time};
    if (!folder.empty()) std::filesystem::create_directories(folder);

    const GameMarks marks;
    GalleryReport report{.screens = static_cast<int>(exhibits.size())};
    // The game only warns of a faulty line of the texts, and goes on without it; the first share lists them.
    if (share.index == 0) {
        for (const std::string& problem : ReadTextFiles(Device::AssetFolder() / "texts").problems)
            report.problems.push_back("texts: " + problem);
    }
    driver.Restart(Driver::Exit::Quit, [&] {
        for (const Exhibit& exhibit : exhibits) {
            const auto problems = Inspect(exhibit, options, folder, inspect, marks);
            // The set drops repeats, such as a message logged many times over, and sorts the
            // lines.
            for (const std::string& problem : std::set(problems.begin(), problems.end())) {
                report.problems.push_back(exhibit.name + ": " + problem);
            }
        }
    });
    return report;
}

}  // namespace yumbo
