/*
 * Checks the text table that is read from a CSV resource, with one column per language. The
 * resource has to be added before the component starts, since the table is loaded during the
 * frames that Start runs.
 */
#include "framework/localization/FLocalization.h"
#include "player/api/CRorevuzConverter.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

class FrameworkLocalizationTest : public FrameworkTest {
protected:
    FLocalization& Start(const std::string& resource) {
        auto& table = Node::Create("Texts").Add<FLocalization>(
            FSLocalizationConfig{._csvFileName = resource, ._setting = {{._fontSize = 12}}});
        RunFrames();
        return table;
    }
};

TEST_F(FrameworkLocalizationTest, TextsComeFromTheirLanguagesColumn) {
    // The rows cover a line without a key, one without an FA column, a carriage return and a
    // repeated key. The first hi wins, hence Hello and not Again.
    Assets::Add<std::string>(Assets::kResources, "Table", "key,ENG,FA\nhi,Hello,سلام\n,skipped\nbye,Bye\r\nhi,Again");
    FLocalization& table = Start("Table");
    EXPECT_TRUE(Logged("The hi key has already added"));
    EXPECT_EQ(table.GetText("hi"), CRorevuzConverter::ToRorevuz("سلام"));
    EXPECT_FALSE(table.GetText("bye"));
    EXPECT_TRUE(Logged("The bye key has not value in FA language."));
    // The single configured setting belongs to ENG, so FA shows a size that is not in this config.
    EXPECT_EQ(table.GetTextSetting()._fontSize, 30);

    std::optional<std::string> onChange;
    // Reads the table inside the callback to show that the new language is already in force when
    // it runs.
    table.SetOnLanguageChange(Bind(this, [&] { onChange = table.GetText("hi"); }));
    table.ChangeLanguage(ELanguage::ENG);
    EXPECT_EQ(onChange, "Hello");
    // Rows are split at the line feed only, so the carriage return stays in the text.
    EXPECT_EQ(table.GetText("bye"), "Bye\r");
    EXPECT_FALSE(table.GetText("key"));
    EXPECT_EQ(table.GetTextSetting()._fontSize, 12);
}

TEST_F(FrameworkLocalizationTest, AMissingTableOnlyWarns) {
    EXPECT_FALSE(Start("Nowhere").GetText("hi"));
    EXPECT_TRUE(Logged("CSV file can't be find."));
}

}  // namespace
}  // namespace yumbo
