#include "frame_fit.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

namespace {

// The client area that the frame of the normal state wants, and the one
// that the frame of the maximised state, told first on a restore, wants.
const QRect Wanted(267, 219, 862, 473);
const QRect WantedByStaleFrame(263, 196, 870, 500);

TEST(FrameFitTest, RequestsOnceAndIsDoneWhenTheWindowSystemReportsIt)
{
    FrameFit fit;
    EXPECT_FALSE(fit.Pending());
    fit.Ask();
    EXPECT_TRUE(fit.Pending());
    EXPECT_EQ(fit.Next(Wanted), Wanted);
    EXPECT_EQ(fit.Next(Wanted), std::nullopt) << "requested already, not yet reported";
    EXPECT_TRUE(fit.Pending());

    // The report can come as a resize and a move.
    fit.ReportSize(Wanted.size());
    EXPECT_EQ(fit.Next(Wanted), std::nullopt);
    EXPECT_TRUE(fit.Pending()) << "the size alone is not the place";
    fit.ReportPosition(Wanted.topLeft());
    EXPECT_EQ(fit.Next(Wanted), std::nullopt);
    EXPECT_FALSE(fit.Pending());
}

TEST(FrameFitTest, AFrameThatComesOutDifferentIsFittedAgain)
{
    FrameFit fit;
    fit.Ask();
    EXPECT_EQ(fit.Next(WantedByStaleFrame), WantedByStaleFrame);
    EXPECT_EQ(fit.Next(Wanted), Wanted) << "the frame of the normal state, told later";
    fit.ReportPosition(WantedByStaleFrame.topLeft());
    fit.ReportSize(WantedByStaleFrame.size());
    EXPECT_EQ(fit.Next(Wanted), std::nullopt) << "requested already";
    EXPECT_TRUE(fit.Pending()) << "the report is of the earlier request";
    fit.ReportPosition(Wanted.topLeft());
    fit.ReportSize(Wanted.size());
    EXPECT_EQ(fit.Next(Wanted), std::nullopt);
    EXPECT_FALSE(fit.Pending());
}

TEST(FrameFitTest, AClientAlreadyWhereTheFrameWantsItNeedsNoRequest)
{
    FrameFit fit;
    fit.ReportPosition(Wanted.topLeft());
    fit.ReportSize(Wanted.size());
    fit.Ask();
    EXPECT_EQ(fit.Next(Wanted), std::nullopt);
    EXPECT_FALSE(fit.Pending());
}

}  // namespace
