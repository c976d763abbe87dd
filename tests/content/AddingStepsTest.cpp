// The steps of adding a kind of item, a screen and a power-up, in docs/board.md, docs/screens.md and
// docs/architecture.md, against the tree they describe: each file and folder they name exists, and each name of code
// they give is in the code.
#include <regex>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

namespace fs = std::filesystem;

// Section cuts one chapter out of a document, Quoted lists the names in it, and Problem holds each
// name against the file names and code that SetUp has gathered.
class AddingStepsTest : public WorldTest {
protected:
    // The assets of a build are a link into the tree.
    static fs::path Root() { return fs::canonical(Device::AssetFolder()).parent_path(); }

    // The section under `heading`, up to the next one.
    static std::string Section(const std::string& document, const std::string& heading) {
        // An unreadable document counts as empty, so it gives an empty section, which the test
        // reports under its heading.
        const std::string text = files::Read(Root() / "docs" / document).value_or("");
        // The line breaks make the heading match a whole line, and the space after the two hashes
        // keeps deeper headings from ending the section.
        const size_t start = text.find("\n## " + heading + "\n");
        if (start == std::string::npos) return "";
        // In the last section the search finds nothing and returns npos. The length is then longer
        // than the text, and substr stops at its end.
        return text.substr(start, text.find("\n## ", start + 1) - start);
    }

    // What is written between backticks, code blocks aside.
    static std::vector<std::string> Quoted(const std::string& section) {
        // Code blocks go first, because their backticks would otherwise pair up with those of the
        // prose.
        const std::string prose = std::regex_replace(section, std::regex("```[^`]*```"), "");
        std::vector<std::string> quoted;
        // The iterators point to this expression and into `prose`, so both need to be named
        // objects that outlive the loop.
        const std::regex between("`([^`\n]+)`");
        for (auto it = std::sregex_iterator(prose.begin(), prose.end(), between); it != std::sregex_iterator(); ++it)
            quoted.push_back((*it)[1]);
        return quoted;
    }

    void SetUp() override {
        WorldTest::SetUp();
        for (const char* folder : {"src", "tests", "tools"}) {
            for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
                if (!entry.is_regular_file()) continue;
                // Names are kept without their folder, so a file named alone in a document may lie
                // anywhere in the three trees.
                _fileNames.insert(entry.path().filename().string());
                _code += files::Read(entry.path()).value_or("");
            }
        }
    }

    // Why a quoted name does not hold, or nothing. A path may stop at a placeholder such as `<Kind>`.
    std::optional<std::string> Problem(const std::string& quoted) const {
        static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*");
        static const std::regex testName("([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)");
        std::smatch parts;
        // A name such as `SpawnTest.ConditionsCompareAndJoin` is taken for a suite and its test,
        // and both words must occur. `ItemKinds.h` has the same form, so known file endings are
        // left for the checks below.
        if (std::regex_match(quoted, parts, testName) &&
            !std::regex_match(parts[2].str(), std::regex("h|cpp|md|json|txt")))
            return HasWord(parts[1].str()) && HasWord(parts[2].str()) ? std::nullopt
                                                                      : std::optional<std::string>("is no test");
        static const std::regex path("[A-Za-z0-9_./<>-]+");
        if (std::regex_match(quoted, identifier))
            return HasWord(quoted) ? std::nullopt : std::optional<std::string>("is not in the code");
        // Quoted text that is neither an identifier nor like a path, such as a command with
        // spaces, is not judged.
        if (!std::regex_match(quoted, path) || quoted.find_first_of("/.") == std::string::npos) return std::nullopt;
        const std::string known = quoted.substr(0, quoted.find('<'));
        if (known.find('/') == std::string::npos) {
            // A bare name with a placeholder, such as `<Kind>Item.cpp`, cannot be looked up and
            // passes.
            if (known != quoted || _fileNames.contains(quoted)) return std::nullopt;
            return "is no file";
        }
        // With a placeholder only the folder is checked: `src/board/My<Kind>.h` asks for
        // `src/board/`, since the start of a file name proves nothing.
        const std::string folder = known.substr(0, known.rfind('/') + 1);
        const std::string checked = known == quoted ? quoted : folder;
        // Paths may be given from the root of the tree or from src, as includes are.
        for (const fs::path& base : {Root(), Root() / "src"})
            if (fs::exists(base / checked)) return std::nullopt;
        return "is not in the tree";
    }

private:
    // Finds whole words only: `Item` inside `ItemKind` does not count, and the search moves on to
    // the next place.
    bool HasWord(std::string_view word) const {
        // isalnum is undefined for negative values, which a plain char can have in text beyond
        // ASCII.
        const auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (size_t at = _code.find(word); at != std::string::npos; at = _code.find(word, at + 1)) {
            const size_t end = at + word.size();
            if ((at == 0 || !isPart(_code[at - 1])) && (end == _code.size() || !isPart(_code[end]))) return true;
        }
        return false;
    }

    std::set<std::string> _fileNames;
    std::string _code;
};

TEST_F(AddingStepsTest, NameWhatExists) {
    for (const auto& [document, heading] :
         {std::pair{"board.md", "Adding a kind of item"}, std::pair{"screens.md", "Adding a screen"},
          std::pair{"architecture.md", "Adding a power-up"}}) {
        SCOPED_TRACE(document);
        const std::string section = Section(document, heading);
        ASSERT_FALSE(section.empty()) << heading;
        // Looks for a numbered first step, so a section rewritten as plain prose fails.
        EXPECT_THAT(section, testing::HasSubstr("1. ")) << "It gives its steps in order";
        for (const std::string& quoted : Quoted(section)) {
            const auto problem = Problem(quoted);
            EXPECT_FALSE(problem) << "`" << quoted << "` " << problem.value_or("");
        }
    }
}

TEST_F(AddingStepsTest, TheStepsOfAnItemCoverWhatItsTestAsksFor) {
    const std::string section = Section("board.md", "Adding a kind of item");
    // Only the presence of these words is tested here. Whether quoted names exist is left to
    // NameWhatExists.
    for (const char* place :
         {"EItemType", "Register", "Declare", "ItemKinds.h", "Sprites.json", "assets/art/items/", "Introduced",
          "WithoutCard", "NotPlaced", "kNoGoalPicture", "EveryKindDeclaresWhatTheGameNeedsOfIt"})
        EXPECT_THAT(section, testing::HasSubstr(place));
}

}  // namespace
}  // namespace yumbo
