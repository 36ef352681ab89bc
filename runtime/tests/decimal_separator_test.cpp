#include "decimal_separator.h"

#include "number_writing.h"
#include "program_state.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The locales the tests switch to are compiled into the build folder, so
// that no system-wide locale has to be installed.
fs::path LocaleFolder()
{
    const char* build = std::getenv("LAB5_TEST_BUILD_DIR");
    return (build != nullptr ? fs::path(build) : fs::temp_directory_path()) / "locale";
}

// Compiles a locale once; test processes that run side by side each compile
// into a folder of their own and the first to finish moves it into place.
void CompileLocale(const std::string& source, const std::string& name)
{
    const fs::path target = LocaleFolder() / name;
    if (fs::exists(target / "LC_NUMERIC"))
        return;
    fs::create_directories(LocaleFolder());
    const fs::path scratch = LocaleFolder() / (name + ".tmp" + std::to_string(getpid()));
    const std::string command = "localedef -i " + source + " -f UTF-8 '" + scratch.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::error_code alreadyThere;
    fs::rename(scratch, target, alreadyThere);
    fs::remove_all(scratch);
    ASSERT_TRUE(fs::exists(target / "LC_NUMERIC"));
}

class DecimalSeparatorSetting : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CompileLocale("ru_RU", "ru_RU.UTF-8");
        // Its separator is the two-byte Arabic decimal separator U+066B.
        CompileLocale("ps_AF", "ps_AF.UTF-8");
    }

    void SetUp() override
    {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("LOCPATH", LocaleFolder().c_str(), 1);
    }

    // The program's setting goes back to what the user's settings say.
    void TearDown() override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        RefreshDecimalSeparator();
    }

    static char ReadWith(const char* variable, const char* locale)
    {
        setenv(variable, locale, 1);
        return UserDecimalSeparator();
    }

private:
    static constexpr const char* Variables[] = {"LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(DecimalSeparatorSetting, FollowsTheUserLocale)
{
    EXPECT_EQ(ReadWith("LC_ALL", "ru_RU.UTF-8"), ',');
    EXPECT_EQ(ReadWith("LC_ALL", "C"), '.');
    EXPECT_EQ(ReadWith("LC_ALL", "POSIX"), '.');
}

TEST_F(DecimalSeparatorSetting, UnreadableSettingsGiveFullStop)
{
    EXPECT_EQ(ReadWith("LC_ALL", "xx_NOWHERE.UTF-8"), '.');
    EXPECT_EQ(ReadWith("LC_ALL", "ps_AF.UTF-8"), '.');
}

TEST_F(DecimalSeparatorSetting, LocaleVariablesTakeEffectInTheLibraryOrder)
{
    EXPECT_EQ(ReadWith("LANG", "ru_RU.UTF-8"), ',');
    EXPECT_EQ(ReadWith("LC_NUMERIC", "C"), '.');
    EXPECT_EQ(ReadWith("LC_ALL", "ru_RU.UTF-8"), ',');
}

TEST_F(DecimalSeparatorSetting, ReadingLeavesTheProcessLocaleAlone)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ReadWith("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

// A change of the regional settings applies to every conversion of the
// program after the refresh.
TEST_F(DecimalSeparatorSetting, ProgramConversionsFollowARefresh)
{
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    RefreshDecimalSeparator();
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(StrToFloat("5,5"), 5.5);
    EXPECT_EQ(FloatToStr(25.08, ProgramNumberFormat()), "25,08");

    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(DecimalSeparator(), ',') << "only a refresh re-reads the setting";
    RefreshDecimalSeparator();
    EXPECT_EQ(StrToFloat("5.5"), 5.5);
    EXPECT_ANY_THROW(StrToFloat("5,5"));
    EXPECT_EQ(FloatToStr(25.08, ProgramNumberFormat()), "25.08");
    EXPECT_EQ(FloatToStrF(3.5, ffFixed, 5, 2, ProgramNumberFormat()), "3.50");
}

}  // namespace
