/*
 * Gives widgets of two class names their own accessible role through a factory registered with Qt;
 * for others it returns null, which leaves them to Qt's other factories.
 */
#include "accessible_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    // Qt asks again with each base class's name, so subclasses match too.
    if (className == QLatin1String("TForm"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("TImage"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallAccessibleForms()
{
    QAccessible::installFactory(AccessibleForm);
}
