// The Austrian regulator's network data: construction, headings, the run
// and the row output.
#include "zevav/evaluations/causwertecgnetz.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/ecg_export.h"

#include <algorithm>
#include <exception>
#include <iterator>

// Turns the yearly totals that CECG_Export delivers for an operator into rows of a fixed 35-line
// table. berechne() settles the columns first, because each row's cells are sized and filled by
// erg_col and erg_typ. For every line it then asks gib_zeilenwert() for the number and
// gib_zeilenspalte() for the value column it belongs in, and collects the rows in ergv.
// fuelle_zeile() later writes out the row that ergv_it points to. The line number ties it all
// together: it indexes the labels, selects the total and is stored in the key as upar1.
ORV_KLASSE_DEF(CAuswertECGNetz, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(29, CAuswertECGNetz)

namespace {

// Fills the cells of value columns that do not apply to a line, so that they can be told from a
// real 0.
constexpr double kKeinWert = 99999999.0;
// Offsets 0 to 4 from the first own type are the value columns; from 5 on come the component
// counts, so offset 7 shows komponenten[2].
constexpr int kErsteKomponente = 5;
constexpr int kLetzterTyp = 5020;

// The position is the line number used by gib_zeilenwert() and gib_zeilenspalte(). Inserting or
// moving a text therefore means changing the ranges in both as well as ANZAHL_ZEILEN.
const char* const kZeilentexte[CAuswertECGNetz::ANZAHL_ZEILEN] = {
    "Netzbenutzer Hochspannung",
    "Netzbenutzer Mittelspannung",
    "Netzbenutzer Niederspannung",
    "Umspannwerke HöSP/HSP",
    "Umspannwerke HSP/MSP",
    "Umspannwerke HSP/NSP",
    "Umspannstationen MSP/MSP",
    "Transformatorstationen MSP/NSP",
    "Umspannung HöSP/HSP 380 auf 220",
    "Umspannung HöSP/HSP 380 auf 110",
    "Umspannung HöSP/HSP 220 auf 110",
    "Umspannung HSP/HSP 110 auf 60",
    "Umspannung HSP/MSP 110 auf 30",
    "Umspannung HSP/MSP 110 auf 20",
    "Umspannung HSP/MSP 110 auf 10",
    "Umspannung HSP/MSP 60 auf 30",
    "Umspannung HSP/MSP 60 auf 20",
    "Umspannung HSP/MSP 60 auf 10",
    "Umspannung MSP/MSP 30 auf 20",
    "Umspannung MSP/MSP 30 auf 10",
    "Umspannung MSP/MSP 20 auf 10",
    "Umspannung MSP/NSP 30 auf .4",
    "Umspannung MSP/NSP 20 auf .4",
    "Umspannung MSP/NSP 10 auf .4",
    "Leistung Netzbenutzer HöSP 380",
    "Leistung Netzbenutzer HöSP 220",
    "Leistung Netzbenutzer HSP 110",
    "Leistung Netzbenutzer HSP 60",
    "Leistung Netzbenutzer MSP 30",
    "Leistung Netzbenutzer MSP 20",
    "Leistung Netzbenutzer MSP 10",
    "Gesamtenergieabgabe HöSP",
    "Gesamtenergieabgabe HSP",
    "Gesamtenergieabgabe MSP",
    "Gesamtenergieabgabe NSP",
};

// Position in the totals' transformation list of the lines 8 to 23 (the
// list keeps 30->0.4 before 20->10).
constexpr int kUmspannung[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12, 14, 15};

// Decides how berechne() merges two cells: whole numbers are added as int, all other types as
// double.
bool ist_ganzzahl(const QVariant& v)
{
    switch (static_cast<QMetaType::Type>(v.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return true;
    default: return false;
    }
}

}  // namespace

CAuswertECGNetz::CAuswertECGNetz(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGNetz"))
{
    setze_aktuelle_auswertung(METHODE);
    // The result lists are replaced as a whole, so nothing entered earlier stays beside the own
    // types.
    ergall.clear();
    ergall_base.clear();
    for (int32_t typ = ERSTER_EIGENER_TYP; typ <= kLetzterTyp; ++typ) {
        ergall.append(Ergebnis(typ, true));
        ergall_base.append(Ergebnis(typ, true));
    }
    // Has to follow the loop, since gib_ergebnisvariable() rejects indexes from erg_all upwards.
    erg_all = ergall.size();
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    // Setting 0 is the one berechne() reads into fseq; it decides on sequence numbers and on
    // whether zero lines are kept.
    setze_auswahl_zwei(gib_einstellungs_text(0), false, 0, 0, CQString(), CQString());
    loesche_auswahl();
    leere_zaehler_und_zeilen();
}

CAuswertECGNetz::~CAuswertECGNetz() = default;

// ---- lines ----

CQString CAuswertECGNetz::gib_zeilentext(int zeile)
{
    if (zeile < 0 || zeile >= ANZAHL_ZEILEN) return CQString();
    return CQString(QString::fromUtf8(kZeilentexte[zeile]));
}

int CAuswertECGNetz::gib_zeilenspalte(int zeile)
{
    if (zeile <= 2) return 0;
    if (zeile <= 7) return 1;
    if (zeile <= 23) return 2;
    if (zeile <= 30) return 3;
    return 4;
}

double CAuswertECGNetz::gib_zeilenwert(const CECG_Strukturdaten& d, int zeile, std::vector<int32_t>& komponenten)
{
    // Cleared first, so that a vector used before does not carry components into a line that has
    // none.
    komponenten.clear();
    switch (zeile) {
    case 0: komponenten = d.fkomponenten_hs; return d.fnetzbenutzer_hs;
    case 1: komponenten = d.fkomponenten_ms; return d.fnetzbenutzer_ms - d.fnetzbenutzer_ns;
    case 2: komponenten = d.fkomponenten_ns; return d.fnetzbenutzer_ns;
    case 3: return d.fumspannwerke_hoes_hs;
    case 4: return d.fumspannwerke_hs_ms;
    // The totals hold no count of these substations.
    case 5: return 0;
    case 6: return d.fumspannstationen_ms_ms;
    case 7: return d.ftrafostationen_ms_ns;
    case 31: return d.fenergie_hoes;
    case 32: return d.fenergie_hs;
    case 33: return d.fenergie_ms;
    case 34: return d.fenergie_ns;
    default: break;
    }
    if (zeile >= 8 && zeile <= 23) return d.fumspannung[kUmspannung[zeile - 8]];
    if (zeile >= 24 && zeile <= 30) return d.fleistung_netzbenutzer[zeile - 24];
    return kKeinWert;
}

// ---- columns ----

CQString CAuswertECGNetz::gib_eigener_titel(int32_t typ)
{
    // Only the five value columns have a title here; component columns get an empty one.
    switch (typ - ferster_eigener_typ) {
    case 0: return CQString(tr("Anzahl\nNetzbenutzer"));
    case 1: return CQString(tr("Anzahl\nUmspanner"));
    case 2: return CQString(tr("Trafo-Leistung\n[MVA]"));
    case 3: return CQString(tr("Leistung\nBenutzer [MVA]"));
    case 4: return CQString(tr("Energie\n[MWh]"));
    default: return CQString();
    }
}

int CAuswertECGNetz::gib_aktives_format(int i)
{
    int32_t typ = 0;
    if (!gib_aktiver_typ(i, typ)) return 0;
    // Types below the own range take their decimals from the shared catalogue; own counts and
    // components show none.
    if (typ < ferster_eigener_typ) return gib_wert_nachkommastellen(typ);
    switch (typ - ferster_eigener_typ) {
    case 2:
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

CQString CAuswertECGNetz::gib_ergebnisvariable(int i)
{
    // Both limits are checked because erg_all is a stored number and could differ from the list's
    // length.
    if (i < 0 || i >= erg_all || i >= ergall.size()) return CQString("???");
    return gib_spalten_schluessel(ergall[i].first);
}

bool CAuswertECGNetz::ist_summierbar(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return false;
    return bildesummen;
}

// ---- run ----

bool CAuswertECGNetz::berechne()
{
    summiere_geaendert(true);
    fseq = ist_filter_kennung_gewaehlt(0);
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    // The line label is always a grouping column. Year and operator join it only when the run
    // spans several, as their rows could not be told apart otherwise.
    fuege_gruppierung_ein(SPALTE_ZEILE, -1);
    if (auswertejahr <= 0) fuege_gruppierung_ein(2, -1);
    if (alle_betreiber()) fuege_gruppierung_ein(1, -1);
    // Read after the groupings are inserted, as they add to var_typ.
    var_col = var_typ.size();
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    bool abgebrochen = false;
    for (int jahr : gib_jahre()) {
        // Cancelling is noticed between years, not within one.
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (jahr <= 0 || (auswertejahr > 0 && jahr != auswertejahr)) continue;
        int zaehler = 0;
        for (const CQString& evu : gib_netzbetreiber_des_jahres(static_cast<unsigned>(jahr))) {
            if (!alle_betreiber() && evu != auswerteevu) continue;
            // Counted before the totals are fetched, so an operator whose fetch fails still uses
            // up its number and the others keep theirs.
            ++zaehler;
            CASchluessel k;
            k.jahr = static_cast<uint32_t>(jahr);
            k.evunummer = evu;
            CECG_Strukturdaten daten;
            try {
                daten = CECG_Export().gib_strukturdaten(static_cast<unsigned>(jahr), evu);
            } catch (const std::exception& e) {
                // A failed fetch costs only this operator's rows; the run goes on with the next
                // one.
                melde_exportfehler("CAuswertECGNetz", evu, static_cast<unsigned>(jahr), QString::fromUtf8(e.what()));
                continue;
            } catch (...) {
                melde_exportfehler("CAuswertECGNetz", evu, static_cast<unsigned>(jahr), QString());
                continue;
            }
            for (int zeile = 0; zeile < ANZAHL_ZEILEN; ++zeile) {
                k.upar1 = zeile;
                if (fseq) k.seq = static_cast<int64_t>(jahr - 1970) * 10000 + zaehler * 100 + zeile;
                std::vector<int32_t> komponenten;
                const double wert = gib_zeilenwert(daten, zeile, komponenten);
                // Without sequence numbers, lines with value 0 are left out, except the three user
                // lines, which stay.
                if (!fseq && zeile > 2 && wert == 0) continue;
                const int wertspalte = gib_zeilenspalte(zeile);
                // Columns 0 and 1 hold counts and are stored as int, which also makes the merge
                // below add them as whole numbers.
                const bool ganz = wertspalte <= 1;
                std::vector<QVariant> zellen(static_cast<size_t>(erg_col), QVariant(0));
                for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
                    const int offset = erg_typ[i] - ferster_eigener_typ;
                    if (offset >= 0 && offset <= 4) {
                        if (offset != wertspalte)
                            zellen[i] = QVariant(kKeinWert);
                        else if (ganz)
                            zellen[i] = QVariant(static_cast<int>(wert));
                        else
                            zellen[i] = QVariant(wert);
                    } else if (offset >= kErsteKomponente) {
                        const size_t p = static_cast<size_t>(offset - kErsteKomponente);
                        // With three components, offsets 5 to 7 are filled and the rest marked as
                        // no value.
                        zellen[i] = p < komponenten.size() ? QVariant(komponenten[p]) : QVariant(kKeinWert);
                    }
                }
                // Rows are compared with passt_zu() and not by map lookup, so the key's own
                // matching rule decides which rows merge.
                auto it = std::find_if(ergv.begin(), ergv.end(),
                                       [&k](const VariantMap::value_type& e) { return e.first.passt_zu(k); });
                if (it == ergv.end()) {
                    ergv.emplace(k, std::move(zellen));
                    continue;
                }
                for (size_t i = 0; i < zellen.size() && i < it->second.size(); ++i) {
                    QVariant& alt = it->second[i];
                    if (ist_ganzzahl(zellen[i]))
                        alt = QVariant(alt.toInt() + zellen[i].toInt());
                    else
                        alt = QVariant(alt.toDouble() + zellen[i].toDouble());
                }
            }
            // The three component lists are freed with daten.
        }
    }
    // num_of_rows is still 0 at this point, even if earlier years have already put rows into ergv.
    if (abgebrochen) return false;
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

// ---- rows ----

void CAuswertECGNetz::fuelle_zeile()
{
    value_vector.clear();
    // At the end of the map the row stays empty; the caller has to place ergv_it beforehand.
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        if (var_typ[i] == SPALTE_ZEILE) {
            const CQString text = gib_zeilentext(k.upar1);
            // A line number without a label is shown as the bare number.
            value_vector.append(text.isEmpty() ? QString::number(k.upar1) : QString(text));
        } else if (var_typ[i] <= 2) {
            haenge_schluesselwert_an(k, var_typ[i]);
        }
    }
    // The value cells follow the variable columns in the order of erg_typ, as berechne() laid them
    // out.
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}
