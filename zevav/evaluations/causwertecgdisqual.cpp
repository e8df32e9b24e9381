// The Austrian regulator's DISQUAL export: construction, the run over the
// regulator's totals and entries, and the row output.
#include "zevav/evaluations/causwertecgdisqual.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/disqual_kennzahlen.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/ecg_export.h"
#include "zevav/model/vdncodes.h"

#include <algorithm>
#include <exception>
#include <cmath>
#include <memory>

ORV_KLASSE_DEF(CAuswertECGDisqual, CAuswertECG)

ORV_AUSWERTUNG_REGISTRIEREN(33, CAuswertECGDisqual)

namespace {

// Marks "no value". The number is exactly representable as a double, so NG and NGD can be compared
// with == in either type.
constexpr int32_t NG = 99999999;
constexpr double NGD = 99999999.0;

// 73 gathers every unplanned entry.
const int kUrsachen[] = {701, 702, 703, 704, 705, 706, CAuswertECGDisqual::URSACHE_UNGEPLANT,
                         CAuswertECGDisqual::URSACHE_ALLE};

// x times a count; "no value" when the count has none.
double mal(double dauer, int32_t anzahl) { return anzahl == NG ? NGD : dauer * anzahl; }
// Without the test, a duration times the marker would give a huge number that no later comparison
// recognises as missing.
double mal(double dauer, double wert) { return wert == NGD ? NGD : dauer * wert; }
double wert_von(int32_t anzahl) { return anzahl == NG ? NGD : static_cast<double>(anzahl); }

}  // namespace

CAuswertECGDisqual::CAuswertECGDisqual(QObject* parent, const CQString& name)
    : CAuswertECG(parent, name, CQString("/Privat/Auswertung/Konfiguration/ECGDisqual"))
{
    setze_aktuelle_auswertung(METHODE);
    // Entries flagged fart700 are booked under this code; fuelle_zeile turns it back into 700 for
    // the row text.
    fraeursache = 706;
    registriere_spalten({{55, false},
                         {281, false},
                         {56, true},
                         {57, true},
                         {58, true},
                         {232, false},
                         {234, false},
                         {236, false},
                         {233, false},
                         {235, false},
                         {237, false},
                         {409, false},
                         {413, false},
                         {527, false}});

    loesche_auswahl_zwei();
    setze_auswahl_zwei(CQString(tr("DISQUAL Methode in MS")), false, NG, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(BASIS_LEISTUNG), false, BASIS_LEISTUNG, 5, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(BASIS_KUNDEN), BASIS_LEISTUNG);
    fuege_filtereintrag_an(gib_einstellungs_text(BASIS_STATIONEN), BASIS_LEISTUNG);
    // The choices in this filter are told apart by their text, and berechne translates the chosen
    // text back into a duration class. A choice added here therefore needs a matching line in the
    // table there.
    setze_auswahl_zwei(gib_einstellungs_text(53), true, 64, 5, CQString(), CQString());
    for (unsigned id : {54u, 64u, 65u, 66u, 67u, 68u}) fuege_filtereintrag_an(gib_einstellungs_text(id), 64);
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());
    sperre_filter(0);

    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    // The cause variable is registered under id 10, the variable type fuelle_zeile looks for when
    // it writes the cause text.
    setze_auswahl(gib_variablen_text(32), true, 10, 0, CQString(), CQString());
    markiere_variante(10);
    leere_zaehler_und_zeilen();
}

CAuswertECGDisqual::~CAuswertECGDisqual() = default;

// Gives the two collecting causes numbers behind the single causes 701 to 706, so that within a
// level "unplanned" (707) and "all" (708) sort last.
int CAuswertECGDisqual::gib_seq_ursache(int ursache)
{
    if (ursache == URSACHE_ALLE) return 708;
    if (ursache == URSACHE_UNGEPLANT) return 707;
    return ursache;
}

double CAuswertECGDisqual::gib_quotient(double dividend, double divisor)
{
    return disqual_kennzahlen::teile(dividend, divisor, NGD);
}

int CAuswertECGDisqual::gib_aktives_format(int i)
{
    int32_t typ = 0;
    if (!gib_aktiver_typ(i, typ)) return 0;
    return gib_wert_nachkommastellen(typ);
}

// ---- run ----

bool CAuswertECGDisqual::berechne()
{
    // Parameters.
    fseq = false;
    // The defaults are set on each run, because the loop below changes them only when a setting's
    // text matches.
    summiere_geaendert(false);
    fdauerklasse = 0;
    fbasis = BASIS_LEISTUNG;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned kennung = gib_filterkennung(i);
        const CQString text = gib_filtername(i, false);
        if (kennung == 53 || kennung == 54 || (kennung >= 64 && kennung <= 68)) {
            // The class does not follow the order of the setting ids: the text of setting 65 gives
            // class 2, while that of setting 54 gives class 4. A text that matches none leaves
            // class 0.
            const struct {
                unsigned einstellung;
                int klasse;
            } klassen[] = {{53, 0}, {64, 1}, {65, 2}, {66, 3}, {54, 4}, {67, 5}, {68, 6}};
            for (const auto& k : klassen)
                if (text == gib_einstellungs_text(k.einstellung)) {
                    fdauerklasse = k.klasse;
                    break;
                }
        } else if (kennung >= 122 && kennung <= 124) {
            if (text == gib_einstellungs_text(BASIS_KUNDEN))
                fbasis = BASIS_KUNDEN;
            else if (text == gib_einstellungs_text(BASIS_STATIONEN))
                fbasis = BASIS_STATIONEN;
        }
    }
    b_spannungs_gruppe = true;
    fseq = true;
    anlass_typ = 32;
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    // The fields that differ from row to row are neutralised after the key has been built from the
    // settings; upar carries the cause, which each row sets itself.
    fawschluessel.upar = NG;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    var_col = var_typ.size();

    // Decides whether operators get rows of their own. Without it the operator stays empty in the
    // row key and the operators of a year are added up in shared rows.
    bool mit_betreiber = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (gib_variationskennung(i) == 1 && ist_variation_gewaehlt(i)) mit_betreiber = true;

    baue_spalten();
    // Asked after baue_spalten, because it depends on the active columns. The fault sets are
    // filled only when column 55 is shown.
    const bool mit_anzahl = gib_aktive_position(55) >= 0;
    // Looks in the offered columns, not the active ones: the cells in erg follow ergall, so the
    // indices can use a sum whose own column is switched off.
    const auto position = [this](int32_t typ) {
        for (int i = 0; i < erg_all && i < ergall.size(); ++i)
            if (ergall[i].first == typ) return i;
        return -1;
    };
    erg.clear();
    ergv.clear();
    num_of_rows = 0;
    // Holds the distinct faults of each row; the size of the set becomes column 55.
    std::map<CASchluessel, std::set<QString>> stoerungen;

    std::vector<int> ebenen;
    // The levels listed here get rows in the first pass. A chosen level of NG or 20 does not
    // restrict the list.
    if (auswertespg != NG && auswertespg != 20) {
        ebenen = {auswertespg};
        // A chosen level takes every entry at that level.
        if (auswertespg >= 10) b_spannungs_gruppe = false;
    }
    else if (b_spannungs_gruppe)
        ebenen = gib_ovmisc_kundenversion() == 23 ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 3};
    else
        ebenen = {11};

    // Builds a sort number from year, operator, level and cause. Example: 2020, operator index 2,
    // level 1, cause 701 gives 50000000 + 20000 + 1000 + 701 = 50021701.
    const auto seq_von = [](unsigned jahr, int index, int ebene, int ursache) {
        return static_cast<int64_t>(static_cast<uint32_t>(jahr - 1970) * 1000000u) +
               static_cast<int64_t>(index) * 10000 + static_cast<int64_t>(ebene) * 1000 + gib_seq_ursache(ursache);
    };
    // Searches linearly, because rows are matched with passt_zu and not by the ordering of the
    // map.
    const auto zeile_zu = [this](const CASchluessel& k) {
        return std::find_if(erg.begin(), erg.end(), [&k](const ErgebnisMap::value_type& e) { return e.first.passt_zu(k); });
    };

    std::vector<int> jahre;
    // A report year of 0 or less takes every valid year of the list.
    for (int jahr : gib_jahre())
        if (jahr > 0 && (auswertejahr <= 0 || jahr == auswertejahr)) jahre.push_back(jahr);

    // First pass: rows with the network totals.
    for (int jahr : jahre) {
        const auto y = static_cast<unsigned>(jahr);
        int index = 0;
        for (const CQString& evu : gib_netzbetreiber_des_jahres(y)) {
            if (!alle_betreiber() && evu != auswerteevu) continue;
            CASchluessel k;
            k.jahr = y;
            if (mit_betreiber) {
                k.evunummer = evu;
                // Counted before the export is called, so an operator whose export fails still
                // uses up its number. Both passes must count alike, since the index is part of seq
                // and the second pass looks for the rows of the first.
                ++index;
            }
            CECG_Netzsummen summen;
            try {
                summen = CECG_Export().gib_netzsummen(y, evu);
            } catch (const std::exception& e) {
                melde_exportfehler("CAuswertECGDisqual", evu, y, QString::fromUtf8(e.what()));
                continue;
            } catch (...) {
                melde_exportfehler("CAuswertECGDisqual", evu, y, QString());
                continue;
            }
            // Every level gets a row for each cause even if no interruption follows, so causes
            // without entries still appear with the network totals.
            for (int ebene : ebenen)
                for (int ursache : kUrsachen) {
                    k.spgruppe = ebene;
                    k.upar = ursache;
                    k.seq = seq_von(y, index, ebene, ursache);
                    std::vector<double> zellen(static_cast<size_t>(erg_all), NGD);
                    for (int i = 0; i < erg_all && i < ergall.size(); ++i) {
                        switch (ergall[i].first) {
                        case 55:
                        // The counts start at 0 and not at "no value", because no entries is a
                        // valid result for them.
                        case 281: zellen[i] = 0.0; break;
                        case 232: zellen[i] = summen.fnetzbenutzer; break;
                        // Only the power depends on the level; customers and stations are the same
                        // total in each level's row.
                        case 233: zellen[i] = summen.gib_leistung(ebene); break;
                        case 409: zellen[i] = summen.fstationen; break;
                        default: break;
                        }
                    }
                    auto it = zeile_zu(k);
                    if (it == erg.end()) {
                        erg.emplace(k, std::move(zellen));
                        continue;
                    }
                    // Reached when several operators share a row. A missing old value counts as 0,
                    // so the marker is not added in: "no value" plus 500 gives 500.
                    for (size_t i = 0; i < zellen.size() && i < it->second.size(); ++i)
                        if (zellen[i] != NGD) it->second[i] = (it->second[i] == NGD ? 0.0 : it->second[i]) + zellen[i];
                }
        }
    }

    // Second pass: the interruption entries.
    for (int jahr : jahre) {
        // Cancelling is checked once per year. ergv was emptied at the start and is filled only
        // after this pass, so a cancelled run leaves no partial rows.
        if (ist_abgebrochen()) {
            erg.clear();
            return false;
        }
        const auto y = static_cast<unsigned>(jahr);
        int index = 0;
        for (const CQString& evu : gib_netzbetreiber_des_jahres(y)) {
            if (!alle_betreiber() && evu != auswerteevu) continue;
            CASchluessel k;
            k.jahr = y;
            if (mit_betreiber) {
                k.evunummer = evu;
                ++index;
            }
            CECG_Zeilenliste eintraege;
            CECG_Export ecg;
            try {
                eintraege = ecg.gib_unterbrechungsliste(y, evu, false);
            } catch (const std::exception& e) {
                melde_exportfehler("CAuswertECGDisqual", evu, y, QString::fromUtf8(e.what()));
                continue;
            } catch (...) {
                melde_exportfehler("CAuswertECGDisqual", evu, y, QString());
                continue;
            }
            // The report is read from the same export object that has just built the list.
            melde_exportbericht(ecg.gib_vuv_bericht(), "CAuswertECGDisqual");
            for (auto& paar : eintraege) {
                // The pointer takes over the entry, so each continue below releases it as well.
                // The list's own pointer is cleared so that it does not keep pointing at a
                // released entry.
                std::unique_ptr<CECG_VUZeile> e(paar.second);
                paar.second = nullptr;
                const int gruppe = static_cast<int>(e->fschluessel.spgruppe);
                const int ebene = b_spannungs_gruppe ? gruppe : 11;
                if (gruppe == 0 || gruppe == 5 || gruppe == 6 || gruppe == 7 || gruppe == NG) continue;
                // Converts minutes to whole seconds, cutting the fraction: 2.51 minutes are 150.6
                // and become 150 seconds. A negative duration becomes 0, since it could not be
                // converted to an unsigned number.
                const auto sekunden = static_cast<uint32_t>(std::max(0.0, std::trunc(e->fdauer * 60.0)));
                if (!ist_dauerklasse(sekunden, fdauerklasse)) continue;
                // Later flags override earlier ones, and fart700 overrides them all. An entry
                // without a flag keeps NG and counts only in the collecting rows.
                int ursache = NG;
                if (e->fart701) ursache = 701;
                if (e->fart702) ursache = 702;
                if (e->fart703) ursache = 703;
                if (e->fart704) ursache = 704;
                if (e->fart705) ursache = 705;
                if (e->fart700) ursache = fraeursache;

                const double d = e->fdauer;
                // Cells not set below stay "no value" and are skipped when adding. Quantities in
                // minutes are the duration times the count: 30 minutes and 40 customers add 1200
                // to column 236.
                std::vector<double> zellen(static_cast<size_t>(erg_all), NGD);
                for (int i = 0; i < erg_all && i < ergall.size(); ++i) {
                    switch (ergall[i].first) {
                    case 281: zellen[i] = 1.0; break;
                    case 413: zellen[i] = wert_von(e->fanzahl_stationen); break;
                    case 527: zellen[i] = mal(d, e->fanzahl_stationen); break;
                    case 237: zellen[i] = mal(d, e->ftrafoleistung); break;
                    case 234: zellen[i] = wert_von(e->fanzahl_netzbenutzer); break;
                    case 235: zellen[i] = e->ftrafoleistung; break;
                    case 236: zellen[i] = mal(d, e->fanzahl_netzbenutzer); break;
                    default: break;
                    }
                }
                // Identifies the fault, so several entries of one fault count once in column 55
                // while column 281 counts each entry. The colon keeps "1" with "23" apart from
                // "12" with "3".
                const QString text = QString(e->fschluessel.netz_nr) + QLatin1Char(':') + QString(e->fo);
                const int ungeplant = ursache == 701 ? NG : static_cast<int>(URSACHE_UNGEPLANT);
                // One entry is added to up to three rows. Cause 702 goes to 702, unplanned and
                // all; 701 goes only to 701 and all, because it is not unplanned.
                for (int code : {ursache, ungeplant, static_cast<int>(URSACHE_ALLE)}) {
                    if (code == NG) continue;
                    k.spgruppe = ebene;
                    k.upar = code;
                    k.seq = seq_von(y, index, ebene, code);
                    auto it = zeile_zu(k);
                    // Rows are created only in the first pass, so an entry without a matching row
                    // is dropped.
                    if (it == erg.end()) continue;
                    if (mit_anzahl) stoerungen[it->first].insert(text);
                    for (size_t i = 0; i < zellen.size() && i < it->second.size(); ++i) {
                        const double neu = zellen[i];
                        // Skipping zeros as well as missing values leaves a cell at "no value"
                        // until a real amount arrives.
                        if (neu == 0.0 || neu == NGD) continue;
                        const int32_t typ = ergall[static_cast<int>(i)].first;
                        // These totals describe the network and come from the first pass; adding
                        // them per entry would multiply them.
                        if (typ == 232 || typ == 233 || typ == 409) continue;
                        double& alt = it->second[i];
                        alt = alt == NGD ? neu : alt + neu;
                    }
                }
            }
        }
    }

    // Indices.
    const bool seq_space = ist_seq_space();
    for (const auto& eintrag : erg) {
        const auto& k = eintrag.first;
        const auto& werte = eintrag.second;
        // Fetches a sum by column type and gives "no value" for a type that is not offered, which
        // the index calculation receives as its missing marker.
        const auto wert = [&](int32_t typ) {
            const int p = position(typ);
            return p >= 0 && static_cast<size_t>(p) < werte.size() ? werte[static_cast<size_t>(p)] : NGD;
        };
        std::vector<QVariant> zellen;
        zellen.reserve(static_cast<size_t>(erg_col));
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
            const int32_t typ = erg_typ[i];
            double z = NGD;
            switch (typ) {
            case 55: {
                const auto s = stoerungen.find(k);
                // A row without entries has no set and counts as 0. The cell is appended here, so
                // continue skips the common append at the end of the loop.
                zellen.emplace_back(static_cast<unsigned>(s == stoerungen.end() ? 0 : s->second.size()));
                continue;
            }
            case 56:
            case 57:
            case 58: {
                // The DISQUAL quantities of the row's sums, without period.
                disqual_kennzahlen::SSummenspalten spalten;
                // The chosen basis decides which three sum columns supply the stock, the
                // interrupted amount and the minutes.
                disqual_kennzahlen::gib_summenspalten(fbasis, spalten);
                const disqual_kennzahlen::SIndizes x = disqual_kennzahlen::berechne_indizes(
                    wert(spalten.bestand), wert(spalten.unterbrochen), wert(spalten.minuten), 1.0, NGD);
                z = typ == 56 ? x.tu : (typ == 57 ? x.hu : x.qu);
                break;
            }
            default: z = wert(typ); break;
            }
            // A missing value is shown as 0 unless ist_seq_space() holds, in which case the marker
            // stays in the cell.
            if (z == NGD && !seq_space) z = 0.0;
            zellen.emplace_back(z);
        }
        // The cells now follow the active columns, no longer the offered ones, so they line up
        // with the shown headings.
        ergv.emplace(k, std::move(zellen));
    }
    erg.clear();
    num_of_rows = static_cast<int>(ergv.size());
    return true;
}

// ---- rows ----

void CAuswertECGDisqual::fuelle_zeile()
{
    value_vector.clear();
    // Past the last row the cell list stays empty.
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        if (var_typ[i] == 10) {
            // Undoes the booking under fraeursache, so that the row carries the text of cause 700.
            const int code = k.upar == fraeursache ? 700 : k.upar;
            value_vector.append(QString(gib_anlass_zeilentext(code, true)));
        } else if (var_typ[i] <= 4) {
            haenge_schluesselwert_an(k, var_typ[i]);
        }
    }
    // The values follow the variable cells, in the column order berechne stored them in.
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}
