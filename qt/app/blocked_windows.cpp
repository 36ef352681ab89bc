#include "blocked_windows.h"

BlockedWindows::BlockedWindows(const std::vector<QWidget*>& windows)
{
    // The windows' contents, not the windows themselves: the box is a window
    // of one of them, and would be disabled with it.
    for (const QWidget* window : windows) {
        for (QWidget* content : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (content->isWindow() || !content->isEnabled())
                continue;
            blocked_.push_back({content, content->palette()});
            QPalette unchanged = content->palette();
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                unchanged.setBrush(QPalette::Disabled, colorRole, unchanged.brush(QPalette::Active, colorRole));
            }
            content->setPalette(unchanged);
            content->setEnabled(false);
        }
    }
}

BlockedWindows::~BlockedWindows()
{
    for (const Blocked& blocked : blocked_) {
        if (!blocked.content)
            continue;
        blocked.content->setEnabled(true);
        blocked.content->setPalette(blocked.palette);
    }
}
