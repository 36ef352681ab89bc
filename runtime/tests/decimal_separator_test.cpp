#include "decimal_separator.h"

#include "user_locale.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace lab5;

namespace {

class DecimalSeparatorSetting : public user_locale::Settings {
protected:
    static void SetUpTestSuite()
    {
        user_locale::Compile("ru_RU");
        // Its separator is the two-byte Arabic decimal separator U+066B.
        user_locale::Compile("ps_AF");
    }

    static char ReadWith(const char* variable, const std::string& locale)
    {
        setenv(variable, locale.c_str(), 1);
        return UserDecimalSeparator();
    }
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
    EXPECT_EQ(RegionalDecimalSeparatorText(), std::nullopt);
    EXPECT_EQ(ReadWith("LC_ALL", "ps_AF.UTF-8"), '.');
    EXPECT_EQ(RegionalDecimalSeparator(), std::nullopt);
    // Its text is there, for the answer key to say why it is not taken.
    EXPECT_EQ(RegionalDecimalSeparatorText(), "\u066B");
}

// Settings whose decimal point would make the numbers' texts read back as
// other numbers, or split the tables, are not taken: "." serves.
TEST_F(DecimalSeparatorSetting, ACharacterThatCannotStandInANumberGivesFullStop)
{
    for (const char point : {'0', '9', ' ', '\t', '\n', '-', '+', 'E', 'e'}) {
        const std::string locale = user_locale::CompileWithDecimalPoint(static_cast<unsigned char>(point));
        EXPECT_EQ(ReadWith("LC_ALL", locale), '.') << locale;
        EXPECT_EQ(RegionalDecimalSeparator(), point) << locale;
    }
    EXPECT_EQ(ReadWith("LC_ALL", user_locale::CompileWithDecimalPoint('#')), '#');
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

// The rule of every separator, the regional one and --separator alike.
TEST(DecimalSeparatorRule, TakesPrintableAsciiButSpaceDigitsSignsAndE)
{
    std::string taken;
    for (int c = 0; c < 256; ++c)
        if (IsDecimalSeparator(static_cast<char>(c)))
            taken += static_cast<char>(c);
    EXPECT_EQ(taken, "!\"#$%&'()*,./:;<=>?@ABCDFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdfghijklmnopqrstuvwxyz{|}~");
}

// A setting the rule refuses, or none, gives "." (the page's browser
// language goes through here).
TEST(DecimalSeparatorRule, ASettingItRefusesGivesFullStop)
{
    EXPECT_EQ(UsableDecimalSeparator(','), ',');
    EXPECT_EQ(UsableDecimalSeparator('#'), '#');
    EXPECT_EQ(UsableDecimalSeparator(' '), '.');
    EXPECT_EQ(UsableDecimalSeparator('7'), '.');
    EXPECT_EQ(UsableDecimalSeparator(std::nullopt), '.');
}

}  // namespace
