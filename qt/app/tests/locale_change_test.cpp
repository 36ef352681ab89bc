/*
 * Plants '#' as the decimal separator and sends the application a locale change, after which it
 * must be gone.
 */
#include "program_fixture.h"
#include "program_state.h"
#include "qt_printing.h"

namespace {

using LocaleChangeTest = ProgramTest;

TEST_F(LocaleChangeTest, RereadsTheDecimalSeparator)
{
    ProgramNumberFormat().decimalSeparator = '#';
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(Application, &localeChange);
    EXPECT_NE(ProgramNumberFormat().decimalSeparator, '#');
}

}  // namespace
