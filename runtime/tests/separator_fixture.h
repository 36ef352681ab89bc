#pragma once
// Runs a test once with each decimal separator. Texts in the test are written
// with "," as the separator and "." as some other character; with the
// separator "." the two swap.
#include "number_format.h"

#include <gtest/gtest.h>
#include <string>

class EachSeparator : public ::testing::TestWithParam<char> {
protected:
    const lab5::NumberFormat format{GetParam()};

    std::string WithSeparator(std::string text) const
    {
        if (GetParam() == '.')
            for (char& c : text)
                c = c == ',' ? '.' : c == '.' ? ',' : c;
        return text;
    }
};
