/*
 * Runs the modal staff chooser and copies number, long name and phone of the chosen person into
 * the caller's structure, which stays untouched when the result is false.
 */
#include "zevav/entry/orders/auftrag_mitarbeiter.h"

#include "foundation/gui/cmitarbeiterauswahl.h"
#include "foundation/shell/einstellung.h"

#include <memory>

bool waehle_mitarbeiter(QWidget* eltern, SGewaehlterMitarbeiter& gewaehlt)
{
    QString bereich = gib_einstellung(CQString("/HUVANTO/Bereichsauswahl_2"), true).toString();
    if (bereich.isEmpty()) bereich = QStringLiteral("Zevav");
    auto dialog = std::make_unique<CMitarbeiterauswahl>(eltern, CQString("CMitarbeiterauswahl"), CQString(bereich));
    CMitarbeiter* m = nullptr;
    // A cancelled dialog leaves m null, which ends in false below. The dialog object lives to the
    // end of the function, so m is read while its source still exists.
    if (dialog->exec()) m = dialog->gib_gewaehlten_mitarbeiter();
    CMitarbeiterQuelle* quelle = gib_mitarbeiter_quelle();
    if (!m || !quelle) return false;
    gewaehlt.nummer = quelle->gib_string(m, MA_PERSONALNUMMER);
    gewaehlt.langname = CQString(QString(quelle->gib_string(m, MA_ORGANISATION)) + QStringLiteral(" / ") +
                                 QString(quelle->gib_string(m, MA_VORNAME)) + QLatin1Char(' ') +
                                 QString(quelle->gib_string(m, MA_NAME)));
    gewaehlt.telefon = quelle->gib_string(m, MA_TELEFON);
    return true;
}
