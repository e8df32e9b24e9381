/*
 * Computes statistics over the water networks, with one row per group of networks whose keys
 * match. auswerten sets the mode and the columns, then berechne_netzstatistik gets the cells of
 * each selected network from bilde_zellen and adds them to the matching row or starts a new one.
 * The number of operators is filled in at the end, as it cannot be found by adding. Afterwards
 * erste_zeile, naechste_zeile and baue_zeile deliver the rows, and zeige_maske leads from a row
 * back to its network.
 */
#include "wasser/evaluations/cwasserauswertnetz.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/sektor_auswertungshilfen.h"
#include "wasser/cux_wasser.h"
#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_auswertungstabellen.h"
#include "wasser/model/wasser_zugriffe.h"

#include <set>

ORV_KLASSE_DEF(CWasserAuswertNetz, CWasserAuswertungen)

namespace {

// Column ids from here on are check columns: bilde_zellen fills just the first of them and leaves
// the others blank.
constexpr int kErstePruefspalte = 5001;
constexpr int kDvgwRelevant = 110;
constexpr int kStatusFehler = 2;
constexpr int kOffen = CWasserAuswertSchluessel::kOffen;

bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// Builds the candidate columns in the order in which they are offered. That order is not
// ascending: 566 to 610 come last, after 980.
std::vector<int> baue_netzspalten()
{
    std::vector<int> s = {11, 16, 17, 18, 21, 23, 24, 25, 26, 27, 31, 32, 35, 36, 37, 38, 39, 40};
    struct Werkstoff {
        int klassen[4];
        int unterteilungen;
        int erste_unterteilung;
        int erster_schaden;
    };
    const Werkstoff werkstoffe[] = {{{41, 42, 43, 82}, 3, 201, 402}, {{44, 45, 46, 83}, 3, 213, 422},
                                    {{47, 48, 49, 84}, 4, 225, 442}, {{50, 51, 52, 85}, 2, 241, 462},
                                    {{53, 54, 55, 86}, 0, 0, 486},   {{56, 57, 58, 87}, 0, 0, 506},
                                    {{88, 89, 90, 91}, 0, 0, 526}};
    for (const Werkstoff& w : werkstoffe) {
        for (int k = 1; k <= 4; ++k) {
            s.push_back(w.klassen[k - 1]);
            // Ids run in steps of four, one place per class. For the first entry, class 1 gives
            // 41, then 201, 205, 209, then 402, 406, 410, 414, 418; class 4 gives 82, then 204,
            // 208, 212, then 405 up to 421. The next entry therefore starts at 213 and 422. With 0
            // subdivisions this loop adds nothing.
            for (int a = 1; a <= w.unterteilungen; ++a) s.push_back(w.erste_unterteilung + 4 * (a - 1) + (k - 1));
            for (int x = 0; x < 5; ++x) s.push_back(w.erster_schaden + (k - 1) + 4 * x);
        }
    }
    for (int id : {59, 60, 61}) s.push_back(id);
    // Here only three classes exist, but the step stays four: 546, 550 and so on for the first,
    // while 549, 553, 557, 561 and 565 are left out.
    for (int k = 1; k <= 3; ++k)
        for (int x = 0; x < 5; ++x) s.push_back(546 + (k - 1) + 4 * x);
    for (int id = 62; id <= 81; ++id) s.push_back(id);
    s.push_back(99);
    for (int id = 701; id <= 880; ++id) s.push_back(id);
    for (int id = 901; id <= 980; ++id) s.push_back(id);
    for (int id = 566; id <= 610; ++id) s.push_back(id);
    return s;
}

// Counters and check columns are whole numbers by rule and do not go through the value table.
int spaltenformat(int id)
{
    if (id >= kErstePruefspalte || (id >= 1301 && id <= 1309)) return 0;
    return gib_wert_format(static_cast<unsigned int>(id));
}

// Columns 11 and 32 are excluded by id, whatever their format; a negative format excludes the rest
// of the non-numbers.
bool ist_summenspalte(int id) { return id != 11 && id != 32 && spaltenformat(id) >= 0; }

// The check's messages; whether it found something.
bool pruefe_netz(CWasserNetz& netz, QString& text)
{
    CQString meldung;
    const CWasserNetz::Pruefergebnisse ergebnis = netz.pruefe(meldung, false);
    text = meldung;
    // Entry 0 may be absent, hence find. A message alone also counts as a finding, even when the
    // entry is absent or false.
    const auto it = ergebnis.find(0);
    return (it != ergebnis.end() && it->second) || !meldung.isEmpty();
}

}  // namespace

const std::vector<int>& CWasserAuswertNetz::gib_netzspalten()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<int> spalten = baue_netzspalten();
    return spalten;
}

CWasserAuswertNetz::CWasserAuswertNetz(QObject* parent, const CQString& name)
    : CWasserAuswertNetz(parent, name, kMethode, gib_netzspalten())
{
}

// Does the real set-up for a given method and column list; the public constructor passes its own
// values on to it.
CWasserAuswertNetz::CWasserAuswertNetz(QObject* parent, const CQString& name, int methode,
                                       const std::vector<int>& spalten)
    : CWasserAuswertungen(parent, name)
{
    setze_methode(methode);
    ergall.clear();
    // Only column 31 is active at first.
    for (int kennung : spalten) ergall.append(Ergebnis(kennung, kennung == 31));
    erg_all = ergall.size();
    erste_pruefspalte = kErstePruefspalte;
    ergall_base.clear();
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    // Settings 0 and 3 are read again later: 0 chooses the mode in auswerten, 3 is the answer of
    // gib_exportmerker.
    setze_auswahl_zwei(gib_einstellung_text(0), false, 0, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellung_text(3), false, 3, 0, CQString(), CQString());
    loesche_auswahl();
    setze_auswahl(gib_variation_ueberschrift(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variation_ueberschrift(5), true, 5, 0, CQString(), CQString());
    if (ist_druckstufe_aktiv())
        setze_auswahl(gib_variation_ueberschrift(4), true, 4, 0, CQString(), CQString());
    markiere_variante(5);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    act_row = 0;
}

CWasserAuswertNetz::~CWasserAuswertNetz() = default;

int CWasserAuswertNetz::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return spaltenformat(erg_typ[i]);
}

// The index counts all candidates, unlike in gib_aktives_format and ist_summierbar, where it
// counts the active columns.
CQString CWasserAuswertNetz::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_wert_kennung(static_cast<unsigned int>(ergall[i].first));
}

// While bildesummen is off, no column is summed, whatever its format.
bool CWasserAuswertNetz::ist_summierbar(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size()) || !bildesummen) return false;
    return ist_summenspalte(erg_typ[i]);
}

bool CWasserAuswertNetz::gib_exportmerker()
{ return ist_einstellung_gewaehlt(3); }

CQString CWasserAuswertNetz::lese_konfiguration() { return gib_sv_wasser_auswertkonf_netz().gib_qwert(); }

void CWasserAuswertNetz::schreibe_konfiguration(CQString text) { gib_sv_wasser_auswertkonf_netz().setze_qwert(text); }

// Setting 0 switches summing and the tie to the year off together; without it both are on.
// baue_spalten has to come before the calculation, because bilde_zellen goes by the active
// columns.
bool CWasserAuswertNetz::auswerten()
{
    const bool seq = ist_einstellung_gewaehlt(0);
    setze_summiere(!seq);
    setze_jahresbindung(!seq);
    fauswahl_schluessel = baue_auswahlschluessel(seq);
    baue_spalten();
    return berechne_netzstatistik(seq);
}

// Makes the cells of one network, ready to be added to other networks' cells. Texts and dates that
// describe a single network are filled only with detail; otherwise they stay blank.
std::vector<QVariant> CWasserAuswertNetz::bilde_zellen(CWasserNetz& netz, bool detail)
{
    std::vector<QVariant> zellen(static_cast<size_t>(erg_col < 0 ? 0 : erg_col));
    QString pruefung;
    bool gepruft = false;
    bool befund = false;
    // Runs the check at most once per network and only if a chosen column needs it; 5001, 1307 and
    // 1308 share the result.
    const auto pruefe = [&]() {
        if (!gepruft) {
            befund = pruefe_netz(netz, pruefung);
            gepruft = true;
        }
        return befund;
    };
    // -1 means not counted yet; a network without faults ends at 0 and is not counted again.
    int einfach = -1;
    // The fault-kind test behind the special count never holds for water.
    const int besonders = 0;
    int fehlerhaft = 0;
    const auto zaehle = [&]() {
        if (einfach >= 0) return;
        einfach = 0;
        // One pass gives all fault counts. With five relevant faults, two of them in error status,
        // 1303 shows 3, 1306 shows 2 and 1304 shows 5.
        for (CWasserStoerung* stoerung : netz.gib_stoerungen()) {
            if (!stoerung || !stoerung->gib_bool(kDvgwRelevant)) continue;
            if (stoerung->gib_pruefstatus() == kStatusFehler) {
                ++fehlerhaft;
            } else {
                ++einfach;
            }
        }
    };
    const CWasserSchluessel& s = netz.gib_schluessel();
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j) {
        const int id = erg_typ[j];
        QVariant& zelle = zellen[static_cast<size_t>(j)];
        // Number columns start at zero so that they can be added; the columns with a negative
        // format are changed to an empty string below.
        zelle = 0.0;
        if (id >= kErstePruefspalte) {
            zelle = QString();
            if (detail && id == kErstePruefspalte) zelle = pruefe() ? tr("Fehler") : tr("ok");
            continue;
        }
        if (spaltenformat(id) < 0) zelle = QString();
        switch (id) {
        // Each network counts as one, so a merged row shows its number of networks.
        case 1301: zelle = 1; break;
        // Only a placeholder: berechne_netzstatistik sets the number of operators once all rows
        // are complete.
        case 1302: zelle = 0; break;
        case 1303: zaehle(); zelle = einfach; break;
        // All DVGW-relevant faults of the network.
        case 1304: zaehle(); zelle = einfach + fehlerhaft; break;
        case 1305: zaehle(); zelle = besonders; break;
        case 1306: zaehle(); zelle = fehlerhaft; break;
        // One for a network with a finding, so a merged row shows how many networks have one. This
        // works without detail too.
        case 1307: zelle = static_cast<unsigned int>(pruefe() ? 1 : 0); break;
        case 1308:
            // pruefe must be called first, since it fills the text that is converted here.
            if (detail && pruefe()) zelle = gib_sektor_pruefungstext(pruefung);
            break;
        case 1309: zelle = 0.0; break;
        case 11:
            zelle = QString();
            if (detail) zelle = netz.gib_id();
            break;
        case 21:
            zelle = QString();
            if (detail && netz.gib_bool(21)) zelle = tr("gelockt");
            break;
        case 23:
        case 25:
        case 31:
            if (detail) zelle = QString(netz.gib_string(id));
            break;
        case 24:
        case 26:
            if (detail) zelle = netz.gib_zeit(id).gib_qdatetime();
            break;
        case 29: zelle = QString(s.gib_evunr()); break;
        case 99:
            if (detail) zelle = QString(netz.gib_netzname());
            break;
        default: {
            const QVariant wert = gib_einfache_zelle(netz, id, detail);
            // An invalid value leaves a text column at its empty string. In a number column it
            // replaces the zero, so that an unset value does not look like a real 0.
            if (wert.isValid() || spaltenformat(id) >= 0) zelle = wert;
            break;
        }
        }
    }
    return zellen;
}

// Handles the columns without a rule of their own in bilde_zellen; an invalid result means there
// is no value.
QVariant CWasserAuswertNetz::gib_einfache_zelle(CWasserNetz& netz, int id, bool detail)
{
    switch (id) {
    case 16:
    case 17:
    case 18: {
        if (!detail) return QString();
        // Columns 16, 17 and 18 show the ids of the network's three attached records. The casts
        // give the branches one common type, and a missing record leaves the cell blank.
        const CWasserSatellit* teil = id == 16   ? static_cast<const CWasserSatellit*>(netz.gib_dvgw())
                                      : id == 17 ? static_cast<const CWasserSatellit*>(netz.gib_opt1())
                                                 : static_cast<const CWasserSatellit*>(netz.gib_opt2());
        if (teil) return static_cast<int>(teil->gib_id());
        return QString();
    }
    case 27: {
        // The check status as its number; empty while unset.
        const QVariant wert = netz.gib_wert(id);
        if (wert.isValid() && wert.toLongLong() != kOffen) return QString::number(wert.toLongLong());
        return QString();
    }
    default: return netz.gib_wert(id);
    }
}

// Fills fzellenzeilen from all selected networks. Returns false only on a cancel; num_of_rows is
// then still 0.
bool CWasserAuswertNetz::berechne_netzstatistik(bool seq)
{
    // An empty network number in the selection key switches the single-network details on.
    const bool detail = fauswahl_schluessel.fnetznummer.isEmpty();
    fzellenzeilen.clear();
    num_of_rows = 0;
    fnicht_gelesen = 0;
    if (seq) initialisiere_zeilen(kOffen, kOffen, true);
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
        if (fabbruch.load()) return false;
        if (!netz) continue;
        bool gewaehlt = false;
        CWasserAuswertSchluessel k = gib_zeilenschluessel_netz(*netz, gewaehlt);
        if (!gewaehlt) continue;
        // Data is read only for networks that are selected and not loaded yet. Without database
        // access the network is evaluated with what it holds.
        if (!netz->ist_daten_gelesen() && zugriff) {
            const CQString fehler = zugriff->read_from_db(*netz);
            if (!fehler.isEmpty()) {
                // Partial data would give wrong sums: the network stays out.
                CQCat::gib_instanz()->error(fehler);
                ++fnicht_gelesen;
                continue;
            }
        }
        // Has to be set before the search below, because k is compared there and then becomes the
        // map key.
        if (seq) k.fsortierung = gib_sortierindex(fauswahl_schluessel.fdruckstufe, k, 0);
        const std::vector<QVariant> zellen = bilde_zellen(*netz, detail);
        bool zusammengefuehrt = false;
        // Rows are searched with passt_zu and not by the map's own order. The first match takes
        // the network and ends the search, so no network is counted in two rows.
        for (auto& [schluessel, zeile] : fzellenzeilen) {
            if (!schluessel.passt_zu(k)) continue;
            addiere_sektor_zellen(zeile, zellen);
            zusammengefuehrt = true;
            break;
        }
        if (!zusammengefuehrt) fzellenzeilen[k] = zellen;
    }
    // One warning gives the total after the loop, in addition to the single errors logged above.
    if (fnicht_gelesen > 0)
        protokolliere_meldung(E_WARNUNG, nullptr, CQString("CWasserAuswertNetz"),
                              CQString(tr("%1 Netz(e) ohne lesbare Daten nicht ausgewertet").arg(fnicht_gelesen)));

    // Number of operators.
    int betreiberspalte = -1;
    // Without the operator column the whole second pass over the networks is skipped.
    for (int j = 0; j < erg_col && j < erg_typ.size(); ++j)
        if (erg_typ[j] == 1302) {
            betreiberspalte = j;
            break;
        }
    if (betreiberspalte >= 0) {
        bool je_betreiber = false;
        for (int i = 0; i < num_of_variation; ++i) {
            const unsigned int id = gib_variationskennung(i);
            // The first variation with id 1 or 5 decides. If it is 1 and chosen, each row belongs
            // to a single operator and the count is simply 1.
            if (id == 1 || id == 5) {
                je_betreiber = id == 1 && ist_variation_gewaehlt(i);
                break;
            }
        }
        for (auto& [schluessel, zeile] : fzellenzeilen) {
            // A row may have fewer cells than there are columns; it is passed over so that nothing
            // is written past its end.
            if (static_cast<size_t>(betreiberspalte) >= zeile.size()) continue;
            if (je_betreiber) {
                zeile[static_cast<size_t>(betreiberspalte)] = 1;
                continue;
            }
            // The set keeps each operator once: three networks of operators A, A and B give 2,
            // where adding per network would give 3.
            std::set<CQString> betreiber;
            for (CWasserNetz* netz : CWasserNetze::gib_alle_netze()) {
                if (!netz) continue;
                bool gewaehlt = false;
                const CWasserAuswertSchluessel k = gib_zeilenschluessel_netz(*netz, gewaehlt);
                // The row's networks are found again by year and pressure level, the two key
                // fields compared here.
                if (gewaehlt && k.fjahr == schluessel.fjahr && k.fdruckstufe == schluessel.fdruckstufe)
                    betreiber.insert(netz->gib_schluessel().gib_evunr());
            }
            zeile[static_cast<size_t>(betreiberspalte)] = static_cast<int>(betreiber.size());
        }
    }
    num_of_rows = static_cast<int>(fzellenzeilen.size());
    return true;
}

// On an empty result value_vector is left untouched and the answer is false.
bool CWasserAuswertNetz::erste_zeile()
{
    if (!erste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertNetz::naechste_zeile()
{
    if (!naechste_zellenzeile()) return false;
    baue_zeile();
    return true;
}

bool CWasserAuswertNetz::baue_zeile()
{
    value_vector.clear();
    // Past the last row value_vector stays empty, and the call still returns true.
    if (fzellenzeile == fzellenzeilen.end()) return true;
    // Key cells come first, so the result cells line up with the columns behind them.
    fuege_schluesselzellen_an(fzellenzeile->first, true);
    for (const QVariant& zelle : fzellenzeile->second) value_vector.append(zelle);
    return true;
}

// Looks the network up by year, operator and network number from the displayed row. If none
// matches exactly, there is only a beep.
void CWasserAuswertNetz::zeige_maske(int zeile)
{
    const SSektorZeilenkennung k = lies_zeilenkennung(zeile, auswerteevu);
    CWasserNetz* netz = CWasserNetze::finde_netz_genau(static_cast<unsigned int>(k.jahr), k.evu, k.netznr);
    CUX_Wasser* modul = CUX_Wasser::gib_instanz();
    if (netz && modul)
        modul->oeffne_netzfenster(netz, false);
    else
        signalton();
}

CQString CWasserAuswertNetz::gib_tipp_maske() { return tr("Maske des Netzes aufschalten"); }
