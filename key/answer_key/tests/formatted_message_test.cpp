#include "translated_message.h"

#include <gtest/gtest.h>

using namespace lab5;

namespace {

// The placeholders a translation may use: in order, by number, and %%.
TEST(FormattedMessage, ReplacesEachPlaceholder)
{
    EXPECT_EQ(Formatted("%s, line %s: %s", {"g.csv", "7", "no name"}), "g.csv, line 7: no name");
    EXPECT_EQ(Formatted("%2$s из %1$s, %2$s", {"10", "7"}), "7 из 10, 7");
    EXPECT_EQ(Formatted("100%% of %s", {"5"}), "100% of 5");
    // Arguments are taken as they are, placeholders in them too.
    EXPECT_EQ(Formatted("'%s'", {"%s%1$s"}), "'%s%1$s'");
}

TEST(FormattedMessage, KeepsWhatIsNoPlaceholder)
{
    EXPECT_EQ(Formatted("%d %", {"x"}), "%d %");
    EXPECT_EQ(Formatted("%0$s %1$d", {"x"}), "%0$s %1$d");
    EXPECT_EQ(Formatted("%s and %s", {"one"}), "one and ");
}

}  // namespace
