#pragma once
// Names each case of a parameterized test after its `name` member, so that
// CTest lists the cases by what they are instead of by number:
//   INSTANTIATE_TEST_SUITE_P(Texts, PressTest, testing::Values(...), ParamName());
#include <gtest/gtest.h>
#include <string>

struct ParamName {
    template<typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};
