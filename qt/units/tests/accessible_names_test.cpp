// What a screen reader announces for the windows' controls: every control
// named in Russian, the ones whose look carries meaning also described.
#include "accessible_header_cells.h"
#include "global_window.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"
#include "qt/widgets/TForm.h"
#include "qt/widgets/TStringGrid.h"
#include "qt_printing.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

// An object without an accessible interface gives an empty string, so a check for non-empty text
// fails on it just as on a control with no name.
QString Announced(QWidget* control, QAccessible::Text text)
{
    // Qt caches the interface and owns it, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(text) : QString();
}

// The controls the window description creates; Qt's own inner widgets of
// scroll areas and views have no names or names starting with "qt_".
QList<QWidget*> DescribedControls(const TForm* form)
{
    QList<QWidget*> controls;
    // The search is recursive, so controls nested inside others count as well. It starts at
    // Client() because AfterConstruction() moves the described controls there.
    for (QWidget* widget : form->Client()->findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            controls.append(widget);
    return controls;
}

struct Expected {
    const char* control;
    QString name;
    // True if a description must be present, false if it must be absent; its wording is not
    // compared.
    bool described;
};

// Checks both directions: the count and the first loop catch a control that the list lacks or that
// has no name, the second loop a listed control that is gone or announced differently. The order
// of the list does not matter, since entries are looked up by object name.
void ExpectAnnounced(const TForm* form, const std::vector<Expected>& expected)
{
    const QList<QWidget*> controls = DescribedControls(form);
    EXPECT_EQ(controls.size(), qsizetype(expected.size())) << "every control of the window is listed here";
    for (QWidget* control : controls)
        EXPECT_FALSE(Announced(control, QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    for (const Expected& e : expected) {
        auto* control = form->findChild<QWidget*>(e.control);
        // Stops before the null pointer is used. A fatal assertion leaves only this helper, so the
        // calling test still runs its later lines.
        ASSERT_NE(control, nullptr) << e.control;
        EXPECT_EQ(Announced(control, QAccessible::Name), e.name) << e.control;
        EXPECT_EQ(!Announced(control, QAccessible::Description).isEmpty(), e.described) << e.control;
    }
}

class EntryWindowAccessibilityTest : public testing::Test {
protected:
    // The fixture is built anew for each test, so Form1 is set before the body runs and no state
    // carries over.
    const GlobalWindow<TForm1> form1_{Form1};
};

TEST_F(EntryWindowAccessibilityTest, EveryControlIsNamedAndTheFieldSaysWhatToType)
{
    EXPECT_EQ(Announced(Form1, QAccessible::Name), QStringLiteral(u"Лабораторная работа № 5. Ввод номера"));
    ExpectAnnounced(
        Form1,
        {
            {"Label1", QStringLiteral(u"ВВЕДИТЕ ДВЕ ПОСЛЕДНИЕ ЦИФРЫ  НОМЕРА ВАШЕЙ"), false},
            {"Label2", QStringLiteral(u"ЗАЧЕТНОЙ КНИЖКИ"), false},
            {"Button1", QStringLiteral(u"ВВОД"), true},
            {"Edit1", QStringLiteral(u"Две последние цифры номера зачетной книжки"), false},
            {"Label3", QStringLiteral(u"В поле помещается не более 1000 знаков, остальные отброшены"), false},
        });
    EXPECT_EQ(Announced(Form1->Edit1, QAccessible::Value), "1") << "the field reads its text as its value";
}

class LabWorkWindowAccessibilityTest : public testing::Test {
protected:
    const GlobalWindow<TForm2> form2_{Form2};
};

TEST_F(LabWorkWindowAccessibilityTest, EveryControlIsNamedAndThePictureTheInstructionsAndTheTableAreDescribed)
{
    EXPECT_EQ(Announced(Form2, QAccessible::Name), QStringLiteral(u"ЛАБОРАТОРНАЯ РАБОТА № 5"));
    ExpectAnnounced(Form2,
                    {
                        {"Panel1", QStringLiteral(u"Схема опыта"), false},
                        {"Image1", QStringLiteral(u"Ход луча в плоскопараллельной пластине"), true},
                        {"Label1", QStringLiteral(u"ХОД ЛУЧА В ПЛОСКОПАРАЛЛЕЛЬНОЙ ПЛАСТИНЕ"), false},
                        {"Panel2", QStringLiteral(u"Инструкция"), false},
                        {"Memo1", QStringLiteral(u"Краткая инструкция"), true},
                        {"StringGrid1", QStringLiteral(u"Таблица измерений"), true},
                    });
}

TEST_F(LabWorkWindowAccessibilityTest, TheTableReadsItsRowLabelsAsRowHeaders)
{
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(Form2->StringGrid1)->tableInterface();
    ASSERT_NE(table, nullptr);
    const QString labels[] = {QStringLiteral(u"ТОЛЩИНА ПЛАСТИНЫ, (мм)"),
                              QStringLiteral(u"ВЕРХ.МЕТКА, h1 (мм)"),
                              QStringLiteral(u"НИЖН. МЕТКА, h2 (мм)")};
    // The label index is one lower than the row: row 1 expects labels[0], row 3 expects labels[2].
    // The cell in column 1 is asked for its row header, which must be its own row's label.
    for (int row = 1; row <= 3; ++row) {
        const QList<QAccessibleInterface*> headers =
            KeptByQt(table->cellAt(row, 1)->tableCellInterface()->rowHeaderCells());
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->text(QAccessible::Name), labels[row - 1]);
    }
}

}  // namespace
