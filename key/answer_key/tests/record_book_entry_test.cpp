#include "record_book_entry.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace lab5;

namespace {

TEST(RecordBookEntry, LastTwoDigitsOrTheNumberItself)
{
    struct Case {
        const char* number;
        std::optional<std::string> entry;
    };
    for (const Case& c : std::vector<Case>{
             {"2023-0437", "37"},
             {"1205", "05"},
             {"100", "00"},
             {"37", "37"},
             {"07", "07"},
             {"7", "7"},
             {"0", "0"},
             {"№ 7", "7"},      // the sign and the space are no digits
             {"А-12/3", "23"},  // digits on both sides of separators count together
             {"21 МКН 4", "14"},
             {"1.5", "15"},
             {"٣٧", std::nullopt},  // digits of other scripts are not counted
             {"—", std::nullopt},
             {"", std::nullopt},
         }) {
        EXPECT_EQ(EntryFromRecordBookNumber(c.number), c.entry) << c.number;
    }
}

}  // namespace
