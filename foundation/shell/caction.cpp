/*
 * Passes both constructors' arguments on to QAction unchanged.
 */
#include "foundation/shell/caction.h"

CAction::CAction(const QString& text, QObject* parent) : QAction(text, parent) {}

CAction::CAction(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent) {}
