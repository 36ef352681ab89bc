// Runs GoogleTest inside a QApplication, started as the program starts its
// own. Listing the tests (as CTest's test discovery does at build time) needs
// no window system, so the application object is made only when tests run.
#include "accessible_form.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> application;
    if (!::testing::GTEST_FLAG(list_tests)) {
        application = std::make_unique<QApplication>(argc, argv);
        InstallAccessibleForms();
    }
    return RUN_ALL_TESTS();
}
