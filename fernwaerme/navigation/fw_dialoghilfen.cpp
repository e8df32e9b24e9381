/*
 * Builds small widget pieces for dialogs and handles their editor box. The two editor functions
 * depend on mit_benutzerverwaltung(): without it fuelle_bearbeiter() lets the user type a name,
 * and pruefe_bearbeiter() then insists on one, warns through warnung() when it is blank and
 * otherwise passes it on to CFWEinstellungen.
 */
#include "fernwaerme/navigation/fw_dialoghilfen.h"

#include "fernwaerme/cfweinstellungen.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace fw_dialog {

QLabel* fett(QWidget* eltern, const QString& text, const char* name)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(false);
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    return label;
}

void mindestens(QWidget* widget, int breite, int hoehe)
{
    // Width and height grow independently: a wanted 100 x 20 with a size hint of 120 x 18 gives a
    // minimum of 120 x 20.
    const QSize hinweis = widget->sizeHint();
    widget->setMinimumSize(std::max(breite, hinweis.width()), std::max(hoehe, hinweis.height()));
}

void warnung(QWidget* eltern, const char* kontext, const QString& titel, const QString& text)
{
    // NoButton keeps the standard buttons out, so the translated one added below is the only one.
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern);
    box.addButton(QCoreApplication::translate(kontext, "&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

void fuelle_bearbeiter(CComboBox* box)
{
    CFWEinstellungen::lade_anwender_combo(true, box);
    box->setEditable(!mit_benutzerverwaltung());
    box->setEnabled(true);
}

bool pruefe_bearbeiter(QWidget* eltern, const char* kontext, CComboBox* box)
{
    // With the user administration the box content is neither checked nor stored.
    if (mit_benutzerverwaltung()) return true;
    const QString name = box->currentText().trimmed();
    if (name.isEmpty()) {
        warnung(eltern, kontext, QCoreApplication::translate(kontext, "Anwender/Bearbeiter"),
                QCoreApplication::translate(kontext, "Angabe für Anwender/Bearbeiter fehlt !"));
        return false;
    }
    CFWEinstellungen::setze_anwender(name, true);
    return true;
}

}  // namespace fw_dialog
