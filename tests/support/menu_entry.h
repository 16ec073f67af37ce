#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

// The window's menu entry of that object name, which the subsystem that answers it added; the
// test ends at once when there is none.
inline QAction* MenuEntry(const QWidget& window, const QString& name) {
    auto* entry = window.findChild<QAction*>(name);
    if (!entry) qFatal("no menu entry %s", qPrintable(name));
    return entry;
}
