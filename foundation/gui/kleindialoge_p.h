// Shared pieces of the small dialogs' forms.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kleindialoge {
// Bold label, minimum 20 x 20.
QLabel* fettes_label(const QString& text, const char* objektname, QWidget* eltern);
// Stretch, "&Ok" (default) and "&Abbrechen" wired to accept/reject; tab
// order Ok, Cancel. kontext: translation context.
QHBoxLayout* knopfzeile(QDialog* dialog, const char* kontext, QPushButton*& ok,
                        QPushButton*& abbruch);
}  // namespace kleindialoge
