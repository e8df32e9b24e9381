/*
 * Puts the loaded damages through the checks of the damage module and keeps the failing ones as
 * rows of ergv, with the damage number in the key and the messages as cell text. The constructor
 * offers the variations and the single message column, berechne builds the columns from them
 * before it walks the damages. Display then goes through the iterator ergv_it: it has to stand on
 * a row before fuelle_zeile turns key and cells into values. zeige_maske goes the other way, from
 * a table row back to the damage, and opens it.
 */
#include "zevav/evaluations/causwertschaderrlist.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QThread>


ORV_KLASSE_DEF(CAuswertSchadErrlist, CAuswertungen)

namespace {

const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/SchadErrlist";

// The log window is a GUI action: from a worker it is handed to the GUI
// thread.
void zeige_protokoll()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        zeige_protokollfenster();
        return;
    }
    // With app as context the lambda runs in the thread of app, and the queued connection returns
    // at once, so the run does not wait for the window.
    QMetaObject::invokeMethod(app, [] { zeige_protokollfenster(); }, Qt::QueuedConnection);
}

}  // namespace

CAuswertSchadErrlist::CAuswertSchadErrlist(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    ergall.append(Ergebnis(FEHLERTEXT, true));
    erg_all = 1;
    erg_typ.clear();
    ergall_base.clear();
    // The second part of an entry is its active flag: active types go to erg_typ, while
    // ergall_base keeps the same types with the flag off.
    for (const Ergebnis& e : ergall) {
        if (e.second) erg_typ.append(e.first);
        ergall_base.append(Ergebnis(e.first, false));
    }
    erg_col = erg_typ.size();
    loesche_auswahl_zwei();
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    // Operator, network number, voltage and damage number start selected; the year (2) above is
    // offered but off. A type added here needs a case in fuelle_zeile.
    for (int v : {1, 5, 3, 22}) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned>(v)), true, v, 0, CQString(), CQString());
        markiere_variante(v);
    }
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertSchadErrlist::~CAuswertSchadErrlist() = default;

CQString CAuswertSchadErrlist::bereinige_meldung(const CQString& text)
{
    static const QString absatz = QStringLiteral("\\n\\n");
    QString t = text;
    // The end marker has to go before the replacement, or it would become an empty last line.
    // "A\n\nB\n\n" first loses its last four characters and then shows A and B on two lines.
    if (t.endsWith(absatz)) t.chop(absatz.size());
    t.replace(absatz, QStringLiteral("\n"));
    return CQString(t);
}

bool CAuswertSchadErrlist::berechne()
{
    summiere_geaendert(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString("?");
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    // ergv is already empty at this point, so a refused run shows no rows of an earlier one.
    if (!dienste.pruefe) {
        CQCat::gib_instanz()->error(
            CQString(tr("Schadensfehlerliste: kein Schadensmodul vorhanden, es wird nichts geprüft")));
        return false;
    }

    bool abgebrochen = false;
    const std::vector<CSchaden*> schaeden = CSchaeden::gib_liste();
    for (CSchaden* schaden : schaeden) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!schaden) continue;
        const std::shared_ptr<CGGDatensatzBasis> netz = schaden->gib_netz();
        if (!netz || !darf_netz_auswerten(netz.get())) continue;
        const CSchluessel& ns = netz->gib_schluessel_wert();
        bool passt = false;
        const uint32_t schema = netz->gib_schema();
        CASchluessel k = bilde_auswertungsschluessel(ns, schema == 0 || schema == 2, passt);
        if (!passt) continue;
        k.spgruppe = ns.spgruppe;
        k.netz_nr = ns.netz_nr;
        k.spar = schaden->gib_nummer();

        // Details are loaded before the check. A load error is logged and shown, but the damage is
        // still checked with the data it has.
        if (dienste.lade_details) {
            const CQString fehler = dienste.lade_details(*schaden);
            if (!fehler.isEmpty()) {
                CQCat::gib_instanz()->error(fehler);
                zeige_protokoll();
            }
        }
        CQString meldungen;
        // The map holds one verdict per kind of check. A single false makes the row, and an empty
        // map counts as passed.
        const std::map<int, bool> ergebnis = dienste.pruefe(*schaden, meldungen);
        bool bestanden = true;
        for (const auto& [art, ok] : ergebnis)
            if (!ok) bestanden = false;
        if (bestanden) continue;

        std::vector<QVariant> zellen(static_cast<size_t>(std::max(erg_col, 0)));
        if (erg_col > 0 && !erg_typ.isEmpty() && erg_typ[0] == FEHLERTEXT)
            zellen[0] = QString(bereinige_meldung(meldungen));
        bool ersetzt = false;
        // The search uses passt_zu and not the order of the map. A hit replaces the cells under
        // the stored key, so messages of two matching damages are not joined.
        for (auto& [zk, werte] : ergv) {
            if (!zk.passt_zu(k)) continue;
            werte = zellen;
            ersetzt = true;
            break;
        }
        if (!ersetzt) ergv[k] = zellen;
    }
    num_of_rows = static_cast<int>(ergv.size());
    // A cancelled walk keeps its rows but does not report success.
    return !abgebrochen;
}

CQString CAuswertSchadErrlist::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertSchadErrlist::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

void CAuswertSchadErrlist::fuelle_zeile()
{
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // Variation cells come first, in the order of var_typ, then the result cells. A type without a
    // case appends nothing and would move the following cells to the left.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 22: value_vector.append(QString(k.spar)); break;
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

CSchaden* CAuswertSchadErrlist::suche_schaden_zeile(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 22);
    for (CSchaden* schaden : CSchaeden::gib_liste()) {
        if (!schaden) continue;
        const std::shared_ptr<CGGDatensatzBasis> netz = schaden->gib_netz();
        // A damage without a network is compared by its own key. The voltage is not compared, and
        // the first match wins.
        const CSchluessel s = netz ? netz->gib_schluessel_wert() : schaden->gib_schluessel().schluessel;
        if (s.netz_nr == b.netz_nr && s.evunummer == b.evu && s.jahr == b.jahr && schaden->gib_nummer() == b.nummer)
            return schaden;
    }
    return nullptr;
}

void CAuswertSchadErrlist::zeige_maske(int zeile)
{
    CSchaden* schaden = suche_schaden_zeile(zeile);
    const SSchadenssatzDienste& dienste = gib_schadenssatz_dienste();
    // The order of the tests matters: oeffne is called only with a damage found and a service
    // present. Each of the three failures ends in the signal tone.
    if (!schaden || !dienste.oeffne || !dienste.oeffne(schaden)) signalton();
}

ORV_AUSWERTUNG_REGISTRIEREN(32, CAuswertSchadErrlist)
