/*
 * Starts the whole program and compares the entries of two standard context menus, Form1's edit
 * box and Form2's memo, with one Russian list, so wording and order must both match.
 */
#include "TMemo.h"
#include "program_fixture.h"
#include "qt/units/Unit1.h"
#include "qt/units/Unit2.h"
#include "qt_printing.h"
#include "start_up.h"

#include <QAction>
#include <QMenu>
#include <memory>

namespace {

// The entries of a context menu as the student reads them: without the
// accelerator marks and the shortcuts.
QStringList Entries(QMenu* menu)
{
    // Separators are skipped, and what follows a tab is dropped: "Cu&t\tCtrl+X" would come out as
    // "Cut".
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    }
    return texts;
}

using ToolkitTranslationTest = ProgramTest;

TEST_F(ToolkitTranslationTest, TheEditBoxesContextMenusAreRussian)
{
    StartUp();
    const QStringList russian{
        "Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"};
    // Qt leaves the new menu to its caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> entryMenu(Form1->Edit1->createStandardContextMenu());
    EXPECT_EQ(Entries(entryMenu.get()), russian);
    const std::unique_ptr<QMenu> instructionMenu(Form2->Memo1->createStandardContextMenu());
    EXPECT_EQ(Entries(instructionMenu.get()), russian);
}

}  // namespace
