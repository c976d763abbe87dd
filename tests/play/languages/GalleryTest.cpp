// The whole gallery in every language. Each language has runs of its own: many labels keep the text they were given, so
// switching the language under an open screen would leave them unchecked.
#include "drive/Gallery.h"
#include "support/GameTest.h"
#include "support/SlowBuild.h"

namespace yumbo {
namespace {

// A slow build has the languages share the exhibits out among them.
GalleryShare ShareOf(LanguageType language) {
    return kSlowBuild ? GalleryShare{static_cast<int>(language), kLanguageCount} : GalleryShare{};
}

class GalleryTest : public GameTest, public testing::WithParamInterface<LanguageType> {};

TEST_P(GalleryTest, NoScreenLacksATextGlyphOrPictureAndNoLabelOverflows) {
    Launch({.language = GetParam()});
    const GalleryReport report = WriteGallery(*game, {}, ShareOf(GetParam()));
    EXPECT_GT(report.screens, 0);
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(, GalleryTest, testing::ValuesIn(kAllLanguages),
                         [](const auto& each) { return std::string(EnumName(each.param)); });

}  // namespace
}  // namespace yumbo
