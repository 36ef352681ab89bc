#include "accessible_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object)
{
    if (className != QLatin1String("TForm") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void InstallAccessibleForms()
{
    QAccessible::installFactory(AccessibleForm);
}
