// What the sewage navigation dialogs build alike: named widgets, bold
// captions and the warning box with one button.
#pragma once

#include <QString>

class QLabel;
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

}  // namespace aw_dialog
