// What the sewage navigation dialogs build alike: named widgets, bold
// captions, the warning box with one button, and the button row of the two
// filter dialogs.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace aw_dialog {

template <typename T>
T* neu(QWidget* eltern, const char* name)
{
    T* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* fett(QWidget* eltern, const QString& text, const char* name);
// Warning box under eltern with the one button "&Ok" of the context.
void warnung(QWidget* eltern, const char* kontext, const QString& titel, const QString& text);

// "&Hilfe", "Abbruch", "Sichern" and "&Filtern" (the default button, with
// its tool tip) of a filter dialog, texts in the context.
struct SFilterknoepfe {
    QPushButton* hilfe = nullptr;
    QPushButton* abbruch = nullptr;
    QPushButton* sichern = nullptr;
    QPushButton* filtern = nullptr;
};
SFilterknoepfe baue_filterknoepfe(QDialog* dialog, const char* kontext, const char* filter_tooltip);

}  // namespace aw_dialog
