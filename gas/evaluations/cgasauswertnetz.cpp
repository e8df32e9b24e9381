/*
 * Sums the yearly figures of the gas nets into rows, one per key of the chosen grouping variables.
 * The constructor settles which columns can be chosen. A run then asks gib_netz_zeilenschluessel
 * for each net's key, loads nets that are not fully read, and hands their cells to a
 * CZeilensammler, which adds nets with matching keys together. The operator count of column 822 is
 * not additive, so zaehle_netzbetreiber fills it once the rows exist.
 */
#include "gas/evaluations/cgasauswertnetz.h"

#include "gas/cux_gas.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"

#include <set>

ORV_KLASSE_DEF(CGasAuswertNetz, CGasAuswertNetzBasis)

using namespace gas_netzzellen;

namespace {

// Selectable columns with their default flag, in the order offered.
QVector<CBasisAuswertungen::Ergebnis> netz_spalten(bool oesterreich, unsigned kundenversion, bool druckstufen)
{
    QVector<CBasisAuswertungen::Ergebnis> spalten;
    // Appends the ids in the order given, all with one default flag; without a second argument
    // they are offered but not selected by default.
    auto dazu = [&spalten](std::initializer_list<int> ids, bool vorgabe = false) {
        for (int id : ids) spalten.append({id, vorgabe});
    };
    const bool vorgabe = !oesterreich;
    // Record and bookkeeping.
    dazu({10, 21, 23, 24, 25, 26, 31});
    if (!oesterreich) {
        dazu({79, 52});
        if (!druckstufen) dazu({32});
        dazu({60, 34, 35, 53, 54}, vorgabe);
    }
    if (kundenversion == 24) dazu({80});
    // House connections.
    if (oesterreich)
        dazu({606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616});
    else
        dazu({505, 506, 507, 509, 501, 502, 503, 510, 511, 512, 513, 504});
    if (!oesterreich) {
        dazu({514, 515, 516, 517, 518});
        // The call order is the order offered, so these blocks must not be sorted by number: 590
        // to 602 stand between 564 and 565.
        for (int id = 519; id <= 560; ++id) dazu({id});
        dazu({562, 563, 564});
        for (int id = 590; id <= 602; ++id) dazu({id});
        for (int id = 565; id <= 579; ++id) dazu({id});
        dazu({603, 604, 605});
        for (int id = 580; id <= 589; ++id) dazu({id});
    }
    // Pipeline lengths by material, supply and connection pipes.
    dazu({36, 61, 62, 77, 78, 37, 63});
    if (!oesterreich) dazu({64});
    dazu({38, 39});
    if (!oesterreich) dazu({40});
    dazu({41, 65});
    if (!oesterreich) dazu({66});
    dazu({42, 67});
    if (!oesterreich) dazu({68});
    dazu({43, 69, 70, 44, 71, 72, 45, 46, 47, 48, 73, 74, 49, 75, 76, 55});
    dazu({56, 57, 58, 59, 50});
    if (!oesterreich) dazu({51, 821});
    dazu({822, 823, 824, 825, 826});
    if (!oesterreich) {
        dazu({827, 828});
        dazu({829}, vorgabe);
    }
    return spalten;
}

}  // namespace

CGasAuswertNetz::CGasAuswertNetz(QObject* parent, const CQString& name) : CGasAuswertNetzBasis(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    const bool oesterreich = ist_oesterreich_variante();
    const bool druckstufen = gib_sv_gas_druckstufe().gib_wert() == E_JA;
    ergall = netz_spalten(oesterreich, gib_ovmisc_kundenversion(), druckstufen);
    // Status column ids are this start plus the check class; netz_zelle subtracts the start again
    // to find the check to run.
    fstatusspalten_start = static_cast<int>(netz_statusspalten_start);
    if (!oesterreich) {
        // The BNetzA check always, the DVGW check when its kind is active.
        ergall.append({fstatusspalten_start, false});
        if (ist_plausi_klasse_aktiv(1)) ergall.append({fstatusspalten_start + 1, false});
    }
    // Taken after the status columns are appended, so that the count includes them.
    erg_all = ergall.size();
    baue_auswahl(druckstufen);
}

CGasAuswertNetz::~CGasAuswertNetz() = default;

bool CGasAuswertNetz::auswerten(int*) { return berechne_ergebnis(bereite_lauf_vor()); }

// Rebuilds fzellen from scratch. An abort only ends the loop: the rows gathered so far stay and
// the result is still true.
bool CGasAuswertNetz::berechne_ergebnis(bool seq)
{
    // Without a net number in the filter set, the cells carry values of a single net such as id,
    // name and check result; otherwise those stay empty or zero.
    const bool je_netz = ffiltersatz.fnetznr.isEmpty();
    fzellen.clear();
    fzeile = fzellen.end();
    num_of_rows = 0;
    // The empty rows must exist before the collector is created, because its constructor indexes
    // the rows it finds.
    if (seq) fuelle_leere_zeilen(nicht_gesetzt, nicht_gesetzt, nicht_gesetzt, true);

    CZeilensammler sammler(fzellen);
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (fabbruch) break;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_netz_zeilenschluessel(k, netz, zaehlt);
        // Nets that do not count are dropped before the database read, which saves loading them.
        if (!zaehlt) continue;
        if (!netz->ist_komplett_eingelesen()) {
            if (CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff()) {
                const CQString fehler = db->read_from_db(*netz);
                // A failed read is reported and the loop goes on with the net as it stands.
                if (!fehler.isEmpty()) {
                    CQCat::gib_instanz()->error(fehler);
                    zeige_protokollfenster();
                }
            }
        }
        if (seq) k.fzeilennr = gib_zeilennummer(k);
        sammler.fuege_hinzu(k, netz_zellen(*netz, erg_typ, je_netz));
    }
    if (erg_typ.contains(822)) zaehle_netzbetreiber();
    num_of_rows = static_cast<int>(fzellen.size());
    fzeile = fzellen.end();
    return true;
}

// Adding up would count an operator once per net. With two nets of operator A and one of B in the
// same year and pressure stage, the set yields 2 where a sum would yield 3.
void CGasAuswertNetz::zaehle_netzbetreiber()
{
    // Valid as a cell index because netz_zellen makes one cell per entry of erg_typ in the same
    // order; the caller has checked that 822 is among them.
    const int spalte = static_cast<int>(erg_typ.indexOf(822));
    bool je_betreiber = false;
    for (int i = 0; i < num_of_variation; ++i) {
        const unsigned id = gib_variationskennung(i);
        // The first entry with id 1 or 5 ends the search, and only a chosen id 1 leads to the
        // shortcut of a plain 1 in each row.
        if (id == 1 || id == 5) {
            je_betreiber = ist_variation_gewaehlt(i) && id == 1;
            break;
        }
    }
    if (je_betreiber) {
        for (auto& eintrag : fzellen) eintrag.second[static_cast<size_t>(spalte)] = 1;
        return;
    }
    // The row keys of the nets taking part once, with their operators;
    // then the distinct operators of each row's year and pressure stage.
    std::vector<std::pair<CGasAuswertSchluessel, CQString>> netze;
    for (CGasNetz* netz : CGasNetze::gib_netzliste()) {
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_netz_zeilenschluessel(k, netz, zaehlt);
        if (zaehlt) netze.emplace_back(k, netz->gib_schluessel().gib_evunummer());
    }
    // Only year and pressure stage are compared, so rows that differ just in net number show the
    // same count.
    for (auto& [zeile, zellen] : fzellen) {
        std::set<CQString> betreiber;
        for (const auto& [k, evu] : netze)
            if (k.fjahr == zeile.fjahr && k.fdruckstufe == zeile.fdruckstufe) betreiber.insert(evu);
        zellen[static_cast<size_t>(spalte)] = static_cast<int>(betreiber.size());
    }
}

CQString CGasAuswertNetz::lese_konfiguration() { return gib_sv_gas_auswertkonf_netz().gib_qwert(); }

void CGasAuswertNetz::schreibe_konfiguration(CQString text) { gib_sv_gas_auswertkonf_netz().setze_qwert(text); }

CQString CGasAuswertNetz::gib_text_maske() { return tr("Maske des Netzes aufschalten"); }

void CGasAuswertNetz::zeige_maske(int zeile)
{
    const SZeilennetz z = lies_zeilennetz(*this, zeile);
    zeige_netzmaske(z.jahr, z.evu, z.netznr);
}
