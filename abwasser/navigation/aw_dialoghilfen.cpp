/*
 * Builds bold captions and a warning box that blocks until the user closes it.
 */
#include "abwasser/navigation/aw_dialoghilfen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace aw_dialog {

QLabel* fett(QWidget* eltern, const QString& text, const char* name)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

void warnung(QWidget* eltern, const char* kontext, const QString& titel, const QString& text)
{
    // Starts without a standard button, so the button added next, translated in the caller's
    // context, is the only one.
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate(kontext, "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace aw_dialog
