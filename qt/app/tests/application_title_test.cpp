/*
 * Checks the title made from an executable's path: the directory is dropped, the name ends at its
 * first full stop, the first letter keeps its case and the rest become lower case. So
 * "/opt/lab5/lAB5" gives "lab5" and "lab.work.exe" gives "lab".
 */
#include "application_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

// Found by the test library through the namespace of TitleCase, so it must stay beside it.
void PrintTo(const TitleCase& value, std::ostream* out)
{
    *out << '"' << value.path << '"';
}

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheExecutableName)
{
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitleTest,
                         testing::Values(TitleCase{"/work/build/app/lab5", "lab5"},
                                         TitleCase{"C:/Program Files/LAB5.EXE", "Lab5"},
                                         TitleCase{"lab.work.exe", "lab"}, TitleCase{"/opt/lab5/lAB5", "lab5"},
                                         TitleCase{"/usr/bin/Lab5.exe", "Lab5"}, TitleCase{"/tmp/ЛАБА.exe", "Лаба"},
                                         TitleCase{"/tmp/.hidden", ""}, TitleCase{"/tmp/x", "x"},
                                         TitleCase{"/tmp/a.b/LAB", "Lab"}));

TEST(ApplicationTitle, KeepsAtMost255Characters)
{
    // The first A stays a capital and 254 small ones follow.
    const QString longName = QString(300, u'A');
    EXPECT_EQ(ApplicationTitle("/tmp/" + longName + ".exe"), u'A' + QString(254, u'a'));
}

}  // namespace
