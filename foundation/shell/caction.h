// Plain menu action with a text (and optionally an icon).
#pragma once

#include <QAction>

class CAction : public QAction {
public:
    CAction(const QString& text, QObject* parent);
    CAction(const QIcon& icon, const QString& text, QObject* parent);
};
