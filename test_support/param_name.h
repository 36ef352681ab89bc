#pragma once
// Names each case of a parameterized test after its `name` member, so that
// CTest lists the cases by what they are instead of by number:
//   INSTANTIATE_TEST_SUITE_P(Texts, PressTest, testing::Values(...), ParamName());
// A case that derives from NamedCase also shows under its name, in quotes,
// where GoogleTest prints the parameter of a failed case.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

struct ParamName {
    template<typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};

struct NamedCase {
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const NamedCase& named)
    {
        return out << '"' << named.name << '"';
    }
};
