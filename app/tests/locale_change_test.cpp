/*
 * Plants '#' as the separator, so that its disappearance after a LocaleChange event proves it was
 * read again.
 */
#include "decimal_separator.h"
#include "program_fixture.h"
#include "qt_printing.h"

namespace {

using LocaleChangeTest = ProgramTest;

TEST_F(LocaleChangeTest, RereadsTheDecimalSeparator)
{
    SetDecimalSeparator('#');
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(Application, &localeChange);
    EXPECT_NE(DecimalSeparator(), '#');
}

}
