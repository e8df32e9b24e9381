// Workbook writers of the 2022 and 2023 templates: network figures per year
// on "VNB-Angaben", change notes and the generation row on the explanation
// sheet, the interruption differences of the third year.
#include "zevav/bna/bna_excel.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/model/struktur.h"

#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int ERSTE_SPALTE = 6;  // F, G, H: start year and the two following

const CQString& blatt_vnb()
{
    static const CQString name(QStringLiteral("VNB-Angaben"));
    return name;
}

void protokolliere(int typ, const char* methode, const CQString& text, CQLogBase* protokoll)
{
    protokolliere_meldung(typ, nullptr, CQString(methode), text, protokoll);
}

// Causes of the written rows, in row order, as indexes of BNA_Statistik.
const std::array<int, 5>& anlass_indizes()
{
    // Looked up once, on first use. The order of the codes fixes the target rows: AE goes to row
    // 44 and HG to row 48, and the blocks from row 87 follow the same order. Reordering them would
    // put figures beside the wrong cause.
    static const std::array<int, 5> indizes = [] {
        std::array<int, 5> i{};
        const char* codes[] = {"AE", "ED", "ZBN", "S", "HG"};
        for (size_t k = 0; k < i.size(); ++k) i[k] = BNA_Statistik::gib_anlass_index(CQString(codes[k]));
        return i;
    }();
    return indizes;
}

// Fills one year's column. Without a structure record rows 63 to 81 keep what the template holds,
// while the remaining figures are still written.
void schreibe_jahr(CQExcel& excel, int spalte, const CBNANetz& netz, const BNA_Statistik& statistik,
                   const CStruktur* struktur, unsigned stellen)
{
    schreibe_bna_netzwert(excel, 36, spalte, netz, CBNANetz::KUNDEN, stellen);
    const auto& anlaesse = anlass_indizes();
    for (size_t k = 0; k < anlaesse.size(); ++k)
        schreibe_bna_ganzzahl(excel, 44 + static_cast<int>(k), spalte,
                              statistik.fns[static_cast<size_t>(anlaesse[k])].fkundenminuten_ganz);
    schreibe_bna_netzwert(excel, 57, spalte, netz, CBNANetz::WERT_MS_1, stellen);
    schreibe_bna_netzwert(excel, 58, spalte, netz, CBNANetz::WERT_MS_2, stellen);
    if (struktur) {
        schreibe_bna_ganzzahl(excel, 63, spalte, struktur->gib_uint(edbk_i_lv_ms, true));
        // Rows 64 and 80 get a fixed -1.0 instead of a value from the structure record.
        schreibe_bna_zahl(excel, 64, spalte, -1.0, 0);
        schreibe_bna_zahl(excel, 76, spalte, struktur->gib_double(edbk_d_flaeche_ms, true), 0);
        schreibe_bna_zahl(excel, 80, spalte, -1.0, 0);
        schreibe_bna_zahl(excel, 81, spalte, struktur->gib_double(edbk_d_hoechstlast_ms, true), 0);
    }
    for (size_t k = 0; k < anlaesse.size(); ++k) {
        const BNA_Statistik_MS& ms = statistik.fms[static_cast<size_t>(anlaesse[k])];
        // Each cause takes three rows, of which two are written: ED, with k = 1, fills rows 90 and
        // 91 and leaves row 92 untouched.
        const int zeile = 87 + 3 * static_cast<int>(k);
        schreibe_bna_zahl(excel, zeile, spalte, ms.fntrafo_produkt, stellen);
        schreibe_bna_zahl(excel, zeile + 1, spalte, ms.fktrafo_produkt, stellen);
    }
}

// Notes and differences come first and the yearly figures last, through the callback given to
// beende_bna_mappe. Returns an empty text on success, else the message of the step that failed.
CQString schreibe_mappe(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl, const CQString& abweichungsblatt)
{
    constexpr int JAHRE = 3;
    // Messages of a 2022 run carry this name too, because both templates share the routine.
    const char* const METHODE = "bna_excel_2023";
    // Both globals hold for this run only (excel_schliessen forgets the log).
    CBNAExcelLauf lauf(protokoll, 27);
    CBNAAbweichungsvorlage abweichung(51);

    CQString meldung;
    CQExcel* excel = beginne_bna_mappe(vorlage, ausgabe, blatt_vnb(), meldung, METHODE, protokoll);
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;

    // Per year: current values ("0", with change notes) or the reported ones.
    const BNA_EXCEL_AUSWAHL wahl = lese_bna_auswahl(auswahl, JAHRE);
    // Positions count from 0, so 2 * 3 = 6 is the seventh character of the selection.
    const bool ignoriere = ist_bna_option(auswahl, 2 * JAHRE);
    CQString betriebsnummer;
    CQString netznummer;
    teile_bna_netzschluessel(netzschluessel, betriebsnummer, netznummer);

    // When the header does not fit, the run ends through excel_schliessen with the period message,
    // before any note, difference or figure is written.
    if (!schreibe_bna_kopf(*excel, 6, 10, 7, 8, 9, betriebsnummer, netznummer)) {
        // The template's own start year is the period's start year.
        meldung = gib_bna_zeitraummeldung(startjahr, startjahr, startjahr + JAHRE - 1);
        protokolliere(E_WARNUNG, METHODE, meldung, protokoll);
        return excel_schliessen(excel, meldung);
    }

    int zeile = 9;
    schreibe_anmerkung_2021(2, 21, zeile, CQString(), gib_bna_generierungstext(), *excel);
    // Row 9 now holds the generation note. Without this step the first change note would overwrite
    // it.
    ++zeile;

    // This list and the structures are indexed by the offset from the start year, so each needs an
    // entry for all three years in ascending order. A structure entry may be null.
    std::vector<std::unique_ptr<CBNANetz>> netze = erzeuge_bna_netze(startjahr, wahl, betriebsnummer, netznummer);
    const std::vector<CStruktur*> strukturen = gib_bna_strukturen(startjahr, JAHRE, betriebsnummer, netznummer);

    // zeile is passed by reference and moves on with each note, so the years follow one another
    // without gaps. A year with reported values gets no notes.
    for (int i = 0; i < JAHRE; ++i)
        if (wahl.ist_aktuell(static_cast<size_t>(i)))
            schreibe_aenderungen_52enwg_2023(startjahr, startjahr + i, zeile, betriebsnummer, netznummer, *excel);

    // Only the last year has a difference sheet here: start year 2021 compares 2023, the year in
    // the sheet name that bna_excel_2023 passes.
    if (wahl.ist_aktuell(JAHRE - 1)) {
        // Whether differences were found is not needed here.
        vergleiche_bna_excel_2023(startjahr + JAHRE - 1, betriebsnummer, netznummer, *excel, abweichungsblatt,
                                  ignoriere);
    }

    // A year without report files has no reported interruptions.
    std::array<BNA_Statistik, JAHRE> statistik{};
    for (size_t k = 0; k < statistik.size(); ++k) {
        CBNANetz& netz = *netze[k];
        // The skipped year keeps its initial statistic, and its column is still written below.
        if (netz.fart == CBNANetz::BERICHTSDATEIEN && !QFileInfo(netz.fdateiname).isFile()) continue;
        netz.bilde_statistik(statistik[k], {});
    }

    // The lambda captures local variables by reference, so it must run before this function
    // returns.
    return beende_bna_mappe(
        excel, blatt_vnb(),
        [&] {
            // Raised to 0 before the cast, as a negative setting would become a huge unsigned
            // number.
            const unsigned stellen = static_cast<unsigned>(std::max(0, gib_bna_kommastellen()));
            for (size_t k = 0; k < netze.size(); ++k)
                schreibe_jahr(*excel, ERSTE_SPALTE + static_cast<int>(k), *netze[k], statistik[k], strukturen[k],
                              stellen);
        },
        METHODE, protokoll);
}

}  // namespace

// Differs from the 2022 writer only in the sheet that receives the differences.
CQString bna_excel_2023(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    return schreibe_mappe(protokoll, vorlage, ausgabe, startjahr, netzschluessel, auswahl,
                          CQString(QStringLiteral("Anpassungen_VU_2023")));
}

CQString bna_excel_2022(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    return schreibe_mappe(protokoll, vorlage, ausgabe, startjahr, netzschluessel, auswahl,
                          CQString(QStringLiteral("Anpassungen_VU_2022")));
}
