/*
 * Holds the row handling shared by evaluations that keep their results in the map fzellen, from
 * row key to cells. A run first prepares the selection key and completes the faults it reads;
 * afterwards erste_zeile and naechste_zeile walk the map and have the evaluation fill
 * value_vector. The iterator and act_row move together and must not be changed separately.
 */
#include "gas/evaluations/gas_zellenzeilen.h"

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"

#include <QApplication>


namespace gas_zellenzeilen {

// The template call comes first, because the assignments after it replace what it put into these
// fields.
void bereite_auswahl_vor(CGasAuswertungen& a)
{
    a.baue_schluesselvorlage(a.ffiltersatz, false);
    a.ffiltersatz.fwert1 = a.ffiltersatz.fwert2 = a.ffiltersatz.fwert3 = a.ffiltersatz.fwert4 = 0;
    a.ffiltersatz.fnetznr = CQString("?");
    a.ffiltersatz.ftext = CQString("?");
    bool mit_betreiber = false;
    for (int i = 0; i < a.num_of_variation; ++i)
        if (a.ist_variation_gewaehlt(i) && a.gib_variationskennung(i) == 1) mit_betreiber = true;
    // Grouping 1 is the kind fuelle_zeile writes as the operator cell, so an emptied "Alle" is
    // replaced by a column with each row's own operator.
    if (!mit_betreiber && a.ffiltersatz.fbetreiber == QLatin1String("Alle")) {
        a.ffiltersatz.fbetreiber = CQString();
        a.fuege_gruppierung_ein(1, -1);
    }
}

bool lade_vollstaendig(CGasStoerung& s)
{
    if (s.ist_komplett_eingelesen()) return true;
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->read_from_db(s) : CQString();
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    // Queued on the application object, the log window opens in that object's thread, and this
    // function returns without waiting for it.
    QMetaObject::invokeMethod(qApp, [] { zeige_protokollfenster(); }, Qt::QueuedConnection);
    return false;
}

bool erste_zeile(CGasAuswertungen& a, Zeiger& zeiger)
{
    if (a.num_of_rows < 0 || a.fzellen.empty()) return false;
    a.act_row = 1;
    // The iterator is set before the evaluation's own fuelle_zeile, which takes no argument and so
    // can learn the row only from shared state.
    zeiger = a.fzellen.begin();
    return a.fuelle_zeile();
}

bool naechste_zeile(CGasAuswertungen& a, Zeiger& zeiger)
{
    if (a.fzellen.empty() || zeiger == a.fzellen.end()) return false;
    // The counter rises before the check: with 3 rows, a call on row 3 leaves act_row at 4 and the
    // iterator on the last row.
    ++a.act_row;
    if (a.act_row > a.num_of_rows) return false;
    ++zeiger;
    if (zeiger == a.fzellen.end()) return false;
    return a.fuelle_zeile();
}

bool fuelle_zeile(CGasAuswertungen& a, Zeiger zeiger, const FWeitereZelle& weitere)
{
    // Cleared before the end check, so a false answer leaves an empty vector and no cells of the
    // previous row.
    a.value_vector.clear();
    if (zeiger == a.fzellen.end()) return false;
    const CGasAuswertSchluessel& k = zeiger->first;
    const int n = a.gib_anzahl_gruppierungen();
    for (int i = 0; i < n; ++i) {
        const int art = static_cast<int>(a.gib_gruppierung(i));
        switch (art) {
        case 1: a.value_vector.append(QString(k.fbetreiber)); break;
        case 2: a.value_vector.append(k.fjahr); break;
        case 4: a.value_vector.append(QString(CGasmisc::gib_druckstufe_text(k.fdruckstufe, true, false))); break;
        case 5: a.value_vector.append(QString(k.fnetznr)); break;
        case 6: a.value_vector.append(QString(k.ftext)); break;
        // An unknown kind without a callback still appends an invalid QVariant, which keeps the
        // following cells in their columns.
        default: a.value_vector.append(weitere ? weitere(art, k) : QVariant()); break;
        }
    }
    for (const QVariant& v : zeiger->second) a.value_vector.append(v);
    return true;
}

CGasStoerung* finde_stoerung(CGasAuswertungen& a, Zeiger& zeiger, int zeile, const CQString& betreiber)
{
    const SGasZeilenidentitaet z = CGasAuswertListenaktionen::lies_zeile(
        CGasAuswertListenaktionen::gib_schluesselspalten(a),
        [&](int spalte) { return CGasAuswertListenaktionen::gib_zellentext(a, zeiger, zeile, spalte); }, betreiber,
        a.gib_jahr());
    return CGasStoerung::gib_stoerung(z.netznr, z.evu, z.jahr, z.nummer);
}

}  // namespace gas_zellenzeilen
