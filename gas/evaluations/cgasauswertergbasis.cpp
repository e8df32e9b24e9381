/*
 * Builds and runs a DVGW event table for the kind given to the constructor. The constructor fills
 * the column catalogue, the error-free filter and the variations; auswerten then passes the loaded
 * faults through the counting, relevance and table rules and stores a vector of cells per row key
 * in fzellen. The row methods walk that map through fzeile, so a run has to reset the position
 * when it clears the map. Column ids below fspalten_basis are answered by CGasmisc, the others by
 * gas_dvgw_ereignis.
 */
#include "gas/evaluations/cgasauswertergbasis.h"

#include "gas/evaluations/cgasauswertlistenaktionen.h"
#include "gas/evaluations/gas_zellenzeilen.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CGasAuswertErgBasis, CGasAuswertungen)

namespace {

constexpr int kSparteGas = 1;
// Identifies the filter entry both when the constructor enters it and when a run looks it up; the
// two places must agree.
constexpr int kNurFehlerfrei = 93;

}  // namespace

CGasAuswertErgBasis::CGasAuswertErgBasis(QObject* parent, const CQString& name, EGasEreignistabelle tabelle,
                                         const char* kontext)
    : CGasAuswertungen(parent, name), ftabelle(tabelle), fkontext(kontext)
{
    setze_auswertungsnummer(gas_dvgw_ereignis::gib_nummer(tabelle));

    ergall.clear();
    ergall_base.clear();
    // Counted along with ergall, because the heading methods check an index against both.
    erg_all = 0;
    for (const auto& spalte : gas_dvgw_ereignis::gib_spaltenkatalog(tabelle)) {
        ergall.append(Ergebnis(spalte.first, spalte.second));
        ++erg_all;
    }
    fspalten_basis = gas_dvgw_ereignis::spalten_basis;
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    setze_auswahl_zwei(CGasmisc::gib_settingtext(kNurFehlerfrei), true, kNurFehlerfrei, 0, CQString(), CQString());

    loesche_auswahl();
    setze_auswahl(CGasmisc::gib_variablentitel(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(CGasmisc::gib_variablentitel(1), false, 1, 0, CQString(), CQString());
    // Net number, pressure stage and key text; a run puts the fault number into that text. All
    // three start out marked.
    for (int id : {5, 4, 6}) {
        setze_auswahl(CGasmisc::gib_variablentitel(id), true, id, 0, CQString(), CQString());
        markiere_variante(id);
    }
    loesche_zaehler();
    act_row = 0;
    num_of_rows = 0;
}

CGasAuswertErgBasis::~CGasAuswertErgBasis() = default;

// ---- columns ----

CQString CGasAuswertErgBasis::gib_zusatzspalten_ueberschrift(int id) const
{
    return gas_dvgw_ereignis::gib_zusatzspalten_ueberschrift(ftabelle, id);
}

// A stored heading for the table's evaluation number wins. Otherwise the id decides: 5000 still
// gets its title from CGasmisc, 5001 and above from the own headings.
CQString CGasAuswertErgBasis::gib_spaltentitel_id(int id) const
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteGas, gas_dvgw_ereignis::gib_nummer(ftabelle), id);
    if (!gespeichert.isEmpty()) return CQString(gespeichert);
    if (id < fspalten_basis) return CGasmisc::gib_spaltentitel(static_cast<unsigned>(id));
    return gib_zusatzspalten_ueberschrift(id);
}

CQString CGasAuswertErgBasis::gib_ergebnisueberschrift(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_spaltentitel_id(ergall[i].first);
}

CQString CGasAuswertErgBasis::gib_aktive_ueberschrift(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return CQString("???");
    return gib_spaltentitel_id(erg_typ[i]);
}

// Own columns give -1. An index outside the chosen columns gives 0, and so does e_gs_d_ugs, whose
// CGasmisc type is deliberately not asked for.
int CGasAuswertErgBasis::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    const int id = erg_typ[i];
    if (id >= fspalten_basis) return -1;
    if (id == e_gs_d_ugs) return 0;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(id));
}

// An own column is named by its built-in heading, so a stored heading changes the display but not
// this name.
CQString CGasAuswertErgBasis::gib_ergebnisvariable(int i)
{
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    const int id = ergall[i].first;
    if (id >= fspalten_basis) return gib_zusatzspalten_ueberschrift(id);
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(id));
}

CQStringSteuer& CGasAuswertErgBasis::konfiguration() const
{
    switch (ftabelle) {
    case EGasEreignistabelle::leitung: return gib_sv_gas_auswertkonf_ereignisse_ltg();
    case EGasEreignistabelle::anlage: return gib_sv_gas_auswertkonf_ereignisse_gta();
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case EGasEreignistabelle::kunde: break;
    }
    return gib_sv_gas_auswertkonf_ereignisse_ku();
}

CQString CGasAuswertErgBasis::lese_konfiguration() { return konfiguration().gib_qwert(); }

void CGasAuswertErgBasis::schreibe_konfiguration(CQString text) { konfiguration().setze_qwert(text); }

// ---- the run ----

bool CGasAuswertErgBasis::auswerten(int*)
{
    // No sum row. The run may be on the worker thread: the table is told on
    // the thread of this object.
    b_summiere = false;
    bildesummen = false;
    // The object is the context of the queued call, so Qt drops the call if the object is
    // destroyed before its event loop gets there.
    QMetaObject::invokeMethod(this, [this] { summiere_geaendert(false); }, Qt::QueuedConnection);

    bool nur_fehlerfrei = false;
    for (int i = 0; i < num_of_settings; ++i)
        if (gib_filterkennung(i) == kNurFehlerfrei && ist_filter_gewaehlt(i)) nur_fehlerfrei = true;

    gas_zellenzeilen::bereite_auswahl_vor(*this);
    baue_spalten();
    fzellen.clear();
    // Clearing the map invalidates iterators to its elements; the old position must not be used
    // again.
    fzeile = fzellen.end();
    num_of_rows = 0;

    const std::vector<int> spalten(erg_typ.begin(), erg_typ.end());
    for (CGasStoerung* s : CGasStoerung::geladene_stoerungen()) {
        if (!s) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel zeile;
        gib_zeilenschluessel_schema(zeile, s->gib_schluessel(), s->ist_erfassungsmodus_a(), zaehlt);
        // Set after the scheme has filled the key, so net number and fault number are those of the
        // fault whatever the scheme put there.
        zeile.fnetznr = s->gib_netznummer();
        zeile.ftext = s->gib_nummer();
        // Comes before the flag, the plausibility check and the cells are read from the fault. One
        // that fails to load is left out and the run goes on.
        if (!gas_zellenzeilen::lade_vollstaendig(*s)) continue;
        if (!zaehlt || !s->gib_bool(e_gs_b_DVGWrelevant)) continue;
        if (nur_fehlerfrei) {
            CQString text;
            // Only the verdict counts here; the message text is dropped.
            if (!plausi_dvgw(*s, text, true, true, false)) continue;
        }
        if (!gas_dvgw_ereignis::gehoert_zur_tabelle(ftabelle, *s)) continue;
        std::vector<QVariant> zellen;
        zellen.reserve(spalten.size());
        for (int id : spalten) zellen.push_back(gas_dvgw_ereignis::gib_zelle(ftabelle, id, *s, fkontext));
        // An assignment, not a sum: if two faults gave the same key, the later cells would replace
        // the earlier ones, and num_of_rows counts keys.
        fzellen[zeile] = std::move(zellen);
    }
    num_of_rows = static_cast<int>(fzellen.size());
    return true;
}

bool CGasAuswertErgBasis::erste_zeile() { return gas_zellenzeilen::erste_zeile(*this, fzeile); }

bool CGasAuswertErgBasis::naechste_zeile() { return gas_zellenzeilen::naechste_zeile(*this, fzeile); }

bool CGasAuswertErgBasis::fuelle_zeile() { return gas_zellenzeilen::fuelle_zeile(*this, fzeile); }

// ---- row action ----

CGasStoerung* CGasAuswertErgBasis::finde_stoerung_zeile(int zeile)
{
    return gas_zellenzeilen::finde_stoerung(*this, fzeile, zeile, auswerteevu);
}

// A found fault goes to fzeige_stoerung and a missing one to fsignalton, if these are set.
// Otherwise oeffne takes both cases: it shows the entry form, or sounds the application's tone
// when given null.
void CGasAuswertErgBasis::zeige_maske(int zeile)
{
    CGasStoerung* s = finde_stoerung_zeile(zeile);
    if (s && fzeige_stoerung)
        fzeige_stoerung(s);
    else if (!s && fsignalton)
        fsignalton();
    else
        CGasAuswertListenaktionen::oeffne(s);
}
