/*
 * Connects the gas message list and the automatic evaluations with the gas module's factory and
 * command tables. A command leads either to the message list, which turns a stored or built-in
 * text line into a definition and runs it directly, or to the wizard, whose chosen definitions are
 * started together. Both actions answer with a bool that tells whether they got as far as
 * starting.
 */
#include "gas/evaluations/gas_meldungsliste_registrierung.h"

#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "gas/evaluations/cgasauswertmeldliste.h"
#include "gas/evaluations/cgasautoauswertwiz.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/registrierung_gas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CGasAuswertMeldliste", text)); }

}  // namespace

CQString gib_meldliste_standardzeile()
{
    // The translated name fills two fields of a line separated by semicolons, so a translation
    // must not contain one. Untranslated, the line begins "0;Meldungsliste
    // abgeschlossen;Meldungsliste abgeschlossen;Alle;99;".
    const CQString name = tr_("Meldungsliste abgeschlossen");
    return CQString("0;") + name + CQString(";") + name + CQString(";Alle;99;110,346,347,351;9:VU>1s,51,48,44;2,1,5,4,6;");
}

bool oeffne_meldliste_abgeschlossen()
{
    CQString zeile = gib_sv_gas_auswertkonf_meldliste_hm().gib_qwert();
    if (zeile.isEmpty()) zeile = gib_meldliste_standardzeile();
    CBasisAuswertKonf* konf = konf_from_string(zeile);
    if (!konf) return false;
    // These four values replace what the line held, so a stored line with another number or
    // operator still runs as this list.
    konf->setze_nummer(4);
    konf->setze_evu(CQString("Alle"));
    konf->setze_spg(99);
    konf->setze_awmode(1);
    // A refused definition stays here.
    if (fuehre_auto_auswertung_aus(konf, 0, CQString("Alle"), true, false, true, 3)) return true;
    if (!gib_gas_auswertung_fabrik(4)) delete konf;
    return false;
}

bool starte_gas_autoauswertung(QMainWindow* hauptfenster)
{
    CGasAutoAuswertWiz wiz(hauptfenster, CQString("CGasAutoAuswertWiz"), 1);
    // No report year: the wizard has said so already.
    if (wiz.fform.fjahrCombo->count() == 0) return false;
    // Any result but 1, the accepted code of a Qt dialog, ends without a run.
    if (wiz.exec() != 1) return false;
    const QList<CBasisAuswertKonf*> konfigurationen = wiz.gib_gewaehlte_konfigurationen(true);
    starte_auto_auswertung(wiz.gib_gewaehltes_jahr(), wiz.gib_gewaehlten_netzbetreiber(), konfigurationen);
    return true;
}

void registriere_gas_meldungsliste()
{
    // The cast gives the lambda the base class pointer as its return type.
    registriere_gas_auswertung(4, [] { return static_cast<CGasAuswertungen*>(new CGasAuswertMeldliste(nullptr, CQString())); });
    registriere_gas_auto_auswertung(&fuehre_auto_auswertung_aus);
    registriere_gas_befehl(EGasBefehl::meldungsliste_abgeschlossen,
                           [](QMainWindow*, int) { return oeffne_meldliste_abgeschlossen(); });
    registriere_gas_befehl(EGasBefehl::auto_auswertung,
                           [](QMainWindow* hauptfenster, int) { return starte_gas_autoauswertung(hauptfenster); });
}
