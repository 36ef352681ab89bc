#include "title_from_file_name.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

// Lower case for the ASCII letters and the Russian capitals А to Я, enough
// for the names below; the window systems bring their own.
std::u16string Lower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        else if (c >= u'А' && c <= u'Я')
            c = static_cast<char16_t>(c - u'А' + u'а');
    }
    return lower;
}

TEST(TitleFromFileNameTest, CutAtTheFirstFullStopAndLowerAfterTheFirstCharacter)
{
    const struct {
        std::u16string_view name;
        std::u16string_view title;
    } cases[] = {
        {u"lab5.exe", u"lab5"},
        {u"LAB5.EXE", u"Lab5"},
        {u"lab.work.exe", u"lab"},
        {u"lAB5", u"lab5"},
        {u"ЛАБА.exe", u"Лаба"},
        {u".hidden", u""},
        {u"x", u"x"},
        {u"", u""},
    };
    for (const auto& named : cases) {
        SCOPED_TRACE(std::string(named.name.begin(), named.name.end()));
        EXPECT_EQ(TitleFromFileName(named.name, Lower), named.title);
    }
}

TEST(TitleFromFileNameTest, KeepsAtMost255Characters)
{
    const std::u16string name = std::u16string(300, u'A') + u".exe";
    EXPECT_EQ(TitleFromFileName(name, Lower), u'A' + std::u16string(254, u'a'));
}

}  // namespace
