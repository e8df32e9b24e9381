// The current customer version against the base version and the database
// mode, and the settings defaults of the current version.

#include "foundation/core/fangen.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/einstellungen_intern.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QMessageBox>


namespace {

QString tr_k(const char* text) { return QCoreApplication::translate("CZevavEinstellungen", text); }

using einstellungen_intern::ist_eine_von;

void zeige_box(QMessageBox::Icon art, const QString& text)
{
    QMessageBox box(art, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(tr_k("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace

void pruefe_kundenversion()
{
    const unsigned basis = gib_kundenversion_basis();
    if (ist_eine_von(basis, {1, 2, 3, 5, 6, 8, 10, 16, 17, 18, 19, 20, 21, 22, 24, 25, 29, 30, 31, 43, 88})) {
        if (mit_datenbank()) {
            if (gib_ovmisc_kundenversion() != basis) {
                const QString text = tr_k("Ihre Version '%1' wird reaktiviert.").arg(gib_kundenname(basis));
                CQCat::gib_instanz()->info(CQString(text));
                zeige_box(QMessageBox::Information, text);
                setze_kundenversion(basis);
            }
        } else {
            QString text = tr_k("ACHTUNG") + "\n" + tr_k("Sie arbeiten OHNE Datenbank !") + "\n" +
                           tr_k("Ihre Version '%1'").arg(gib_kundenname(basis));
            unsigned neu = 0;
            if (ist_eine_von(basis, {5, 6, 16, 22, 24, 25, 29})) {
                neu = 14;
                text += "\n" + tr_k("wird umgeschaltet auf die Version '%1'.").arg(gib_kundenname(14));
            } else {
                text += "\n" + tr_k("wird umgeschaltet auf die 'Standardversion'.");
            }
            CQCat::gib_instanz()->warn(CQString(text));
            zeige_box(QMessageBox::Warning, text);
            setze_kundenversion(neu);
        }
    }
    setze_kundenversion_vorgaben();
    const auto& dienste = gib_zevav_einstellungsdienste();
    if (dienste.baue_aktionen) dienste.baue_aktionen();
}

void setze_kundenversion_vorgaben()
{
    if (ist_fnn_auswertung(false)) {
        CZevavEinstellungen::setze_mitDBinterface(false);
        setze_kundenversion_basis(91);
    }
    const unsigned kv = gib_ovmisc_kundenversion();
    if (ist_ohne_datenbank_erlaubt() && (gib_kundenversion_basis() == 4 || ist_eine_von(kv, {12, 14, 91})))
        CZevavEinstellungen::setze_mitDBinterface(false);
    if (kv == 2 || kv == 20) {
        setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", true);
        setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", false);
    }
    if (kv == 23) setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", true);
    if (kv == 4) {
        setze_einstellung_wert("/Orvesta/Unterbrocheneenergie", true);
        setze_einstellung_wert("/Orvesta/Kundengenaueerfassung", true);
    }
    const unsigned modus = gib_uint_einstellung("/Orvesta/Erfassungsmodus");
    const bool modus_2_oder_3 = modus == 2 || modus == 3;
    if (ist_eine_von(kv, {4, 12, 13, 14, 15, 27}))
        setze_einstellung_wert("/Orvesta/Erfassungsmodus", modus_2_oder_3 ? 2u : 0u);
    if (ist_eine_von(kv, {5, 6, 16, 22, 24, 25, 29}) && !modus_2_oder_3)
        setze_einstellung_wert("/Orvesta/Erfassungsmodus", 3u);
    if (kv == 37 || kv == 39) setze_schema_i(true);
}
