// Workbook writers of the 2013 to 2021 template generations.
#include "zevav/bna/bna_excel.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_abweichungen.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/bna/bna_excel_gemeinsam.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/model/struktur.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <utility>

namespace {

using Ergebnis = std::pair<bool, bool>;
using Netze = std::vector<std::unique_ptr<CBNANetz>>;
using Korrekturen = std::vector<BNA_ABWEICHUNGSLISTE>;

// Marker for a value that has not been set. It is a whole number small enough for int and exact in
// double, so roh_i can compare against it after a cast without rounding.
constexpr double NICHT_GESETZT = 99999999.0;

// Fixed entry for the general sheet of the 2013 and 2016 templates; the later writers do not use
// it.
const char* const WEBSERVICE = "Webservice Zevav";

// Statistics index of a cause code.
int anlass(const char* code) { return BNA_Statistik::gib_anlass_index(CQString(code)); }

// The corrections workbook "<start>_<operator>-<network>_abweichungen.xlsx"
// (else ".xls") of the report folder; empty when there is none.
CQString suche_korrekturmappe(int startjahr, const CQString& betriebsnummer, const CQString& netznummer)
{
    // For start year 2013, operator 123 and network 1 the name tried first is
    // "2013_123-1_abweichungen.xlsx". The two numbers go into one arg call, so a percent sign
    // inside one of them is not taken for a placeholder.
    const CQString ordner = gib_bna_ausgabeordner();
    const QString basis = QStringLiteral("%1_%2-%3_abweichungen").arg(startjahr).arg(betriebsnummer, netznummer);
    for (const char* endung : {".xlsx", ".xls"}) {
        // The order of the endings decides: when both files exist, the ".xlsx" one wins. The
        // isFile test also keeps a folder of that name from being taken for the workbook.
        const CQString pfad = gib_bna_pfad(ordner, CQString(basis + QLatin1String(endung)));
        if (!pfad.isEmpty() && QFileInfo(pfad).isFile()) return pfad;
    }
    return CQString();
}

// One list per year; read only for the years with reported values, from a
// facade of its own that is released without saving.
Korrekturen lies_korrekturlisten(int startjahr, const BNA_EXCEL_AUSWAHL& auswahl, const CQString& betriebsnummer,
                                 const CQString& netznummer)
{
    // Starts with an empty list for each year, so each early return below still hands back a
    // vector in which index i stands for startjahr + i. vergleiche_jahre indexes it without a
    // range check, so its size must cover the years of the run.
    Korrekturen listen(auswahl.faktuell.size());
    // With stored values for all years there is nothing to correct, so the folder is not searched
    // and no second facade is created.
    if (auswahl.alle_aktuell()) return listen;
    const CQString pfad = suche_korrekturmappe(startjahr, betriebsnummer, netznummer);
    if (pfad.isEmpty()) return listen;
    protokolliere_meldung(E_INFO, nullptr, CQString("BNA_Excel"),
                          CQString(QStringLiteral("Gefunden Excel-Datei '%1'").arg(pfad)));
    CQExcel mappe(false, false, false);
    CQString fehler;
    // A workbook that cannot be opened does not end the run. The error is logged and the reported
    // years go on with empty lists, which the correction writers treat like a year without
    // corrections.
    if (!oeffne_abweichungsmappe(mappe, pfad, fehler)) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(pfad)));
        // The facade's own error text comes first; the text from the opening function stands in
        // when the facade reports no error.
        CQCat::gib_instanz()->error(mappe.hat_fehler() ? mappe.gib_fehlertext() : fehler);
        return listen;
    }
    for (std::size_t i = 0; i < listen.size(); ++i) {
        // Years with stored values are compared directly later on, so their list stays empty.
        if (auswahl.faktuell[i]) continue;
        listen[i] = lese_abweichungsliste(startjahr + static_cast<int>(i), betriebsnummer, netznummer, mappe);
    }
    mappe.schliessen(true, true);
    return listen;
}

// Corrections of a reported year into its difference sheet. New records
// are numbered on from the year's highest reported number, not from what an
// earlier comparison left.
// blatt empty: the sheet and row writer of the 2016/2018 templates by year;
// else that sheet with the rows of the 2020 template.
Ergebnis schreibe_korrekturen_vu(int startjahr, int jahr, const CQString& betriebsnummer, const CQString& netznummer,
                                 CQExcel& excel, const std::vector<CBNAStoe*>& liste,
                                 const CQString& blatt = CQString())
{
    // Nothing to correct counts as no deviation at both levels. The first half of the pair stands
    // for low voltage, the second for medium voltage, and true means "no deviation", as the texts
    // in the 2013 and 2016 sheets show. The report files are not read in this case.
    if (liste.empty()) return {true, true};
    // A network object of its own, read from the report files, supplies the reported side of the
    // comparison. It is separate from the Netze of the run, from which the statistics are built.
    CBNANetz bericht(CBNANetz::BERICHTSDATEIEN, jahr, betriebsnummer, netznummer);
    std::vector<CBNAStoe*> gemeldet;
    bericht.lese_stoerungen(gemeldet, true, false);
    // Must come before either writer below, because they number the new records.
    merke_hoechste_bna_nummer(gemeldet);
    if (blatt.isEmpty())
        return schreibe_abweichungen_vu(startjahr, jahr, excel, liste, gemeldet, gib_abweichungen_vu_schreiber(jahr));
    // The lambda adapts the 2018 row writer to the signature expected here, with the index turned
    // into unsigned and the last argument fixed.
    return schreibe_abweichungen_blatt(blatt, jahr, excel, liste, gemeldet,
                                       [](int index, int j, CQExcel& mappe, CBNAStoe* aktuell, CBNAStoe* partner) {
                                           diffausgabe_excel_2018(static_cast<unsigned>(index), j, mappe, aktuell,
                                                                  partner, 10);
                                       });
}

// Builds one statistics record per network, so index i is the same year in both vectors. With
// korrekturen given, the correction records of a year are moved into its statistics and the lists
// are left without them. It therefore has to run after vergleiche_jahre, which still reads those
// lists through gib_saetze.
std::vector<BNA_Statistik> bilde_statistiken(Netze& netze, Korrekturen* korrekturen)
{
    std::vector<BNA_Statistik> statistiken(netze.size());
    for (std::size_t i = 0; i < netze.size(); ++i) {
        std::vector<std::unique_ptr<CBNAStoe>> extra;
        // The null test serves the 2021 writer, which passes no corrections, and the size test
        // protects against fewer lists than networks. In both cases extra stays empty and the
        // statistics rest on the network alone.
        if (korrekturen && i < korrekturen->size()) extra = std::move((*korrekturen)[i].fsaetze);
        netze[i]->bilde_statistik(statistiken[i], std::move(extra));
    }
    return statistiken;
}

// The template's start year from a cell; 0 when it holds no whole number.
int lies_startjahr(CQExcel& excel, int zeile, int spalte, bool& ok)
{
    // A number cell may come back as text with a decimal part, hence the two attempts. "2016"
    // passes as an integer; "2016.0" fails toInt, but passes as a double equal to its truncated
    // value and gives 2016; "2016.5" and an empty cell give ok = false and 0.
    const QString text = excel.lese_zelle(zeile, spalte).trimmed();
    int jahr = text.toInt(&ok);
    if (!ok) {
        const double wert = CQString(text).toDouble(&ok);
        // Text such as "nan" or "inf" can convert to a double, so the value must be finite before
        // it is used. The limit of 1e9 keeps the cast in the next line within the range of int,
        // where an overflow would be undefined.
        ok = ok && std::isfinite(wert) && wert == std::trunc(wert) && std::fabs(wert) < 1e9;
        jahr = ok ? static_cast<int>(wert) : 0;
    }
    return jahr;
}

// Writes the year columns of one sheet.
class CSpalten {
public:
    // The column list maps the year index to a sheet column: with {6, 8, 10} index 1, the second
    // year, goes to column 8. The facade is held by reference and must outlive the object. The
    // methods pass just row and column, so the right sheet has to be selected before they are
    // called.
    CSpalten(CQExcel& excel, std::vector<int> spalten) : fexcel(excel), fspalten(std::move(spalten)) {}

    // The block writers loop up to this count and read the statistics with the same index, so
    // there must be at least as many statistics as columns. The index itself is not checked in the
    // methods below.
    std::size_t anzahl() const { return fspalten.size(); }

    void ganzzahl(int zeile, std::size_t i, int wert) { schreibe_bna_ganzzahl(fexcel, zeile, fspalten[i], wert); }
    void zahl(int zeile, std::size_t i, double wert, unsigned stellen)
    {
        schreibe_bna_zahl(fexcel, zeile, fspalten[i], wert, stellen);
    }
    void text(int zeile, std::size_t i, const QString& text) { fexcel.setze_wert(zeile, fspalten[i], CQString(text)); }
    // Hands over the network and the key of the value rather than a number, so that the shared
    // writer can deal with a value that has not been set.
    void netzwert(int zeile, std::size_t i, const CBNANetz& netz, CBNANetz::EWert wert, unsigned stellen)
    {
        schreibe_bna_netzwert(fexcel, zeile, fspalten[i], netz, wert, stellen);
    }
    // A circuit length cut to a whole number; empty when it holds no value.
    void laenge_ganz(int zeile, std::size_t i, const CBNANetz& netz, CBNANetz::EWert wert, double laenge)
    {
        // The key and the length are passed separately and must belong to the same value, because
        // the key decides whether the length is written at all. A set length of 12.9 becomes 12:
        // it is cut, not rounded.
        if (!netz.ist_gesetzt(wert))
            fexcel.setze_wert(zeile, fspalten[i], CQString());
        else
            ganzzahl(zeile, i, static_cast<int>(std::trunc(laenge)));
    }
    // -1 fillers.
    void fueller_ganz(int zeile, std::size_t i) { ganzzahl(zeile, i, -1); }
    // The same filler as a floating-point value with 0 decimals, written straight to the facade
    // instead of through the integer writer.
    void fueller(int zeile, std::size_t i) { fexcel.setze_wert(zeile, fspalten[i], -1.0, 0u); }

private:
    CQExcel& fexcel;
    std::vector<int> fspalten;
};

// Structure values of one year, 0 decimals. Low voltage: unset as -1 (the
// template's "no value"); medium voltage: unset as an empty cell.
struct SStrukturwerte {
    // Null for a year without structure data. The callers test the object as a bool first, since
    // roh_d and roh_i use the pointer without a check.
    CStruktur* fstruktur;

    explicit operator bool() const { return fstruktur != nullptr; }
    double roh_d(unsigned spalte) const { return fstruktur->gib_double(spalte, true); }
    double roh_i(unsigned spalte) const
    {
        // An integer column carries the marker as the int 99999999. It is passed on as the double
        // marker, so the cell writers see an unset value in the same form whether it came from
        // roh_d or roh_i.
        const int wert = fstruktur->gib_uint(spalte, true);
        return wert == static_cast<int>(NICHT_GESETZT) ? NICHT_GESETZT : static_cast<double>(wert);
    }
};

void schreibe_ns_struktur(CSpalten& s, int zeile, std::size_t i, double wert)
{
    // The marker is replaced before writing: 99999999 becomes -1 in the cell, while a set value
    // passes through.
    s.zahl(zeile, i, ersetze_nicht_gesetzt(wert), 0u);
}
// Here the marker goes on unchanged, and the cell writer leaves the cell empty for it. Swapping
// this function with schreibe_ns_struktur would put -1 into medium-voltage cells.
void schreibe_ms_struktur(CSpalten& s, int zeile, std::size_t i, double wert) { s.zahl(zeile, i, wert, 0u); }

// ---------------------------------------------------------------------------
// Low- and medium-voltage cause blocks (causes in template order).

struct SBlock {
    // First row of the block; the writers add their fixed offsets to it.
    int zeile;
    // Cause code, turned into the statistics index by anlass(). The index is used without a range
    // check, so a new entry needs a code that gib_anlass_index knows.
    const char* anlass;
};

// The rows are listed instead of computed because the distances vary: in this table ZBN to S is 14
// rows and S to RWS is 27, while AE to ED is 9. The 2019 and 2021 tables have no RWS and ZW
// blocks.
const SBlock NS_2013[] = {{24, "AE"}, {33, "ED"}, {42, "ZBN"}, {56, "S"}, {83, "RWS"}, {92, "HG"}, {101, "ZW"}};
const SBlock MS_2013[] = {{25, "AE"}, {37, "ED"}, {49, "ZBN"}, {66, "S"}, {96, "RWS"}, {108, "HG"}, {120, "ZW"}};
const SBlock NS_2016[] = {{44, "AE"}, {52, "ED"}, {60, "ZBN"}, {68, "S"}, {82, "RWS"}, {90, "HG"}, {98, "ZW"}};
const SBlock MS_2016[] = {{34, "AE"}, {45, "ED"}, {56, "ZBN"}, {67, "S"}, {84, "RWS"}, {95, "HG"}, {106, "ZW"}};
const SBlock NS_2018[] = {{106, "AE"}, {115, "ED"}, {124, "ZBN"}, {133, "S"}, {147, "RWS"}, {156, "HG"}, {165, "ZW"}};
const SBlock MS_2018[] = {{220, "AE"}, {231, "ED"}, {242, "ZBN"}, {253, "S"}, {269, "RWS"}, {280, "HG"}, {291, "ZW"}};
// From here on the low-voltage blocks are 5 rows apart and the medium-voltage blocks 6, and the
// product writers fill one or two rows of each.
const SBlock NS_2019[] = {{87, "AE"}, {92, "ED"}, {97, "ZBN"}, {102, "S"}, {107, "HG"}};
const SBlock MS_2019[] = {{157, "AE"}, {163, "ED"}, {169, "ZBN"}, {175, "S"}, {181, "HG"}};
const SBlock NS_2021[] = {{53, "AE"}, {58, "ED"}, {63, "ZBN"}, {68, "S"}, {73, "HG"}};
const SBlock MS_2021[] = {{108, "AE"}, {114, "ED"}, {120, "ZBN"}, {126, "S"}, {132, "HG"}};

// Duration, number, end consumers and the customer product cut to whole;
// the product at +4 (2013) or +3.
template <std::size_t N>
void schreibe_ns_bloecke(CSpalten& s, const SBlock (&bloecke)[N], const std::vector<BNA_Statistik>& st, int produkt)
{
    // Example for 2013 with produkt = 4: cause AE starts at row 24, so its duration goes to row
    // 24, number to 25, end consumers to 26 and the product to 28. Row 27 is not written. With
    // produkt = 3 the four rows follow one another, such as 44 to 47 for AE in 2016.
    for (const SBlock& b : bloecke) {
        const auto a = static_cast<std::size_t>(anlass(b.anlass));
        for (std::size_t i = 0; i < s.anzahl(); ++i) {
            const BNA_Statistik_NS& e = st[i].fns[a];
            s.ganzzahl(b.zeile, i, e.fdauer);
            s.ganzzahl(b.zeile + 1, i, e.fanzahl);
            s.ganzzahl(b.zeile + 2, i, e.fkunden);
            s.ganzzahl(b.zeile + produkt, i, e.fkundenminuten_ganz);
        }
    }
}

// Duration and number, then the four transformer values in the order given.
enum ETrafo { NETZ, NETZMIN, KUNDE, KUNDEMIN };

// Turns an entry of the order list into the matching field, so one block writer can serve
// templates that arrange these four values differently.
double trafowert(const BNA_Statistik_MS& e, ETrafo t)
{
    switch (t) {
    case NETZ: return e.fntrafo;
    case NETZMIN: return e.fntrafo_produkt;
    case KUNDE: return e.fktrafo;
    case KUNDEMIN: return e.fktrafo_produkt;
    }
    // Reached just for a value outside the four names; without it the function could end without a
    // return value.
    return 0.0;
}

template <std::size_t N>
void schreibe_ms_bloecke(CSpalten& s, const SBlock (&bloecke)[N], const std::vector<BNA_Statistik>& st,
                         const std::array<ETrafo, 4>& folge, unsigned stellen)
{
    // Example for AE in 2013, block row 25 and order KUNDE, KUNDEMIN, NETZ, NETZMIN: rows 25 and
    // 26 take duration and number, rows 27 to 30 the four values in that order. For 2016, with
    // block row 34 and order NETZ, KUNDE, NETZMIN, KUNDEMIN, row 37 holds KUNDE and row 38
    // NETZMIN.
    for (const SBlock& b : bloecke) {
        const auto a = static_cast<std::size_t>(anlass(b.anlass));
        for (std::size_t i = 0; i < s.anzahl(); ++i) {
            const BNA_Statistik_MS& e = st[i].fms[a];
            s.ganzzahl(b.zeile, i, e.fdauer);
            s.ganzzahl(b.zeile + 1, i, e.fanzahl);
            // Position k in the order list fixes the row offset 2 + k, so changing the order of
            // the list moves the values in the sheet.
            for (std::size_t k = 0; k < folge.size(); ++k)
                s.zahl(b.zeile + 2 + static_cast<int>(k), i, trafowert(e, folge[k]), stellen);
        }
    }
}

// The customer product alone (2019, 2021).
template <std::size_t N>
void schreibe_ns_produkte(CSpalten& s, const SBlock (&bloecke)[N], const std::vector<BNA_Statistik>& st)
{
    // The block row itself takes the product here, without an offset: AE of 2019 is written to row
    // 87 alone, one column per year.
    for (const SBlock& b : bloecke) {
        const auto a = static_cast<std::size_t>(anlass(b.anlass));
        for (std::size_t i = 0; i < s.anzahl(); ++i) s.ganzzahl(b.zeile, i, st[i].fns[a].fkundenminuten_ganz);
    }
}

// "P/K Netzmin." in the row, "P/K Kundemin." below (2019, 2021).
template <std::size_t N>
void schreibe_ms_produkte(CSpalten& s, const SBlock (&bloecke)[N], const std::vector<BNA_Statistik>& st,
                          unsigned stellen)
{
    // AE of 2019 fills rows 157 and 158; the other rows up to the next block at 163 are not
    // touched.
    for (const SBlock& b : bloecke) {
        const auto a = static_cast<std::size_t>(anlass(b.anlass));
        for (std::size_t i = 0; i < s.anzahl(); ++i) {
            s.zahl(b.zeile, i, st[i].fms[a].fntrafo_produkt, stellen);
            s.zahl(b.zeile + 1, i, st[i].fms[a].fktrafo_produkt, stellen);
        }
    }
}

// ---------------------------------------------------------------------------

// The inputs of one run after the selection has been read.
struct SLauf {
    int startjahr = 0;
    // Number of years the template covers, 2 to 4 depending on the writer. It also sets how many
    // years are read from the selection text.
    int jahre = 0;
    CQString betriebsnummer;
    CQString netznummer;
    // Tells for each year whether the stored values or the reported ones are used, and carries the
    // fignoriere flag passed to the comparison.
    BNA_EXCEL_AUSWAHL auswahl;
    unsigned stellen = 0;

    SLauf(int start, int anzahl, const CQString& netzschluessel, const CQString& text)
        : startjahr(start), jahre(anzahl), auswahl(lese_bna_auswahl(text, anzahl))
    {
        // Splits the network key into operator and network number. Both are filled through
        // references, which is why this happens in the body and not in the initialiser list.
        teile_bna_netzschluessel(netzschluessel, betriebsnummer, netznummer);
        const int k = gib_bna_kommastellen();
        // A negative setting counts as 0 decimals. Cast directly, -1 would become a huge unsigned
        // number of places.
        stellen = k > 0 ? static_cast<unsigned>(k) : 0u;
    }
    // Index to calendar year: with start year 2016, index 2 is 2018.
    int jahr(std::size_t i) const { return startjahr + static_cast<int>(i); }
};

// Change notes of the years with stored values.
template <typename F>
void schreibe_aenderungen(const SLauf& l, const F& schreiber)
{
    // Reported years are left out. The callback receives just the calendar year; the writers
    // capture everything else, including their current note row, by reference.
    for (int i = 0; i < l.jahre; ++i)
        if (l.auswahl.ist_aktuell(static_cast<std::size_t>(i))) schreiber(l.jahr(static_cast<std::size_t>(i)));
}

// Compares the years with stored values and writes the corrections of the
// others: the result of each year in year order.
template <typename V, typename K>
std::vector<Ergebnis> vergleiche_jahre(const SLauf& l, Korrekturen& korrekturen, const V& vergleich, const K& korrektur)
{
    // Gets exactly one entry per year whichever branch is taken, so the callers may index the
    // result with the year index.
    std::vector<Ergebnis> ergebnisse;
    for (std::size_t i = 0; i < static_cast<std::size_t>(l.jahre); ++i) {
        // A local copy, because the callback takes a bool by reference while the run data is
        // const. A change made by the comparison does not reach the selection.
        bool ignoriere = l.auswahl.fignoriere[i];
        if (l.auswahl.ist_aktuell(i))
            ergebnisse.push_back(vergleich(l.jahr(i), ignoriere));
        else
            ergebnisse.push_back(korrektur(l.jahr(i), korrekturen[i].gib_saetze()));
    }
    return ergebnisse;
}

// The start-year check of a template cell: the period message, or empty.
CQString pruefe_vorlagenjahr(CQExcel& excel, int zeile, int spalte, int startjahr, int bis)
{
    // Reads from the sheet selected at the time of the call. With start year 2013, a cell holding
    // 2014 gives a message naming 2014 and the expected period; a cell without a whole number is
    // reported as year 0.
    bool ok = false;
    const int jahr = lies_startjahr(excel, zeile, spalte, ok);
    if (ok && jahr == startjahr) return CQString();
    return gib_bna_zeitraummeldung(ok ? jahr : 0, startjahr, bis);
}

// End of the 2013 writer: as excel_schliessen, without the closing line.
CQString gib_frei_2013(CQExcel*& excel, const CQString& meldung)
{
    // A failed release takes precedence: its error text replaces the message collected while
    // writing.
    CQString fehler;
    return gib_bna_mappe_frei(excel, fehler) ? meldung : fehler;
}

// The sheet names must match the templates character for character, since the sheets are selected
// by name. A name that is not found leads to the message about a missing sheet.
const char* const ALLGEMEIN_2013 = "A. Allgemeine Informationen";
const char* const NS_BLATT_2013 = "C. VU Niederspannung";
const char* const MS_BLATT_2013 = "D. VU Mittelspannung";

const char* const ALLGEMEIN_2016 = "1_Allgemeine_Angaben";
const char* const NS_BLATT_2016 = "2_Niederspannung";
const char* const MS_BLATT_2016 = "3_Mittelspannung";

// Shared by the 2018 and 2019 writers; the 2021 template has its own numbered name.
const char* const VNB_ANGABEN = "VNB-Angaben";
const char* const VNB_ANGABEN_2021 = "1_VNB-Angaben";

QString abweichungstext_2013(bool keine)
{
    // The argument is one half of the result pair, so true leads to the "nein" text.
    return keine ? QStringLiteral("nein, keine Abweichung") : QStringLiteral("ja, Abweichung *");
}

}  // namespace

// ---------------------------------------------------------------------------

CQString bna_excel_2013(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    // No preformatted rows in this generation.
    CBNAExcelLauf lauf(protokoll, 0);
    // The two scope objects are not used again by name, but they live until the writer returns, so
    // all writing below takes place within their lifetime.
    CBNAAbweichungsvorlage abweichungen(0);
    SLauf l(startjahr, 3, netzschluessel, auswahl);
    Netze netze = erzeuge_bna_netze(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);

    CQString meldung;
    CQExcel* excel = erzeuge_bna_excel(meldung);
    // Set up before the first early return, so it covers all the ways out of the function.
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;
    Korrekturen korrekturen = lies_korrekturlisten(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    if (!erzeuge_bna_mappe(excel, vorlage, ausgabe, CQString(NS_BLATT_2013), meldung)) return meldung;

    if (excel->setze_blatt(CQString(ALLGEMEIN_2013))) {
        excel->setze_wert(13, 2, l.betriebsnummer);
        excel->setze_wert(14, 2, l.netznummer);
        excel->setze_wert(16, 2, CQString(WEBSERVICE));
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(ALLGEMEIN_2013), true);
    }

    // The generation note takes row 7, and the increment leaves row 8 as the start for the change
    // notes.
    int zeile = 7;
    schreibe_anmerkung_2013(zeile++, CQString(), CQString(QString::fromUtf8(NS_BLATT_2013) + QStringLiteral(" u.A.")),
                            gib_bna_generierungstext(), *excel);
    schreibe_aenderungen(l, [&](int jahr) {
        schreibe_aenderungen_52enwg_2013(startjahr, jahr, zeile, l.betriebsnummer, l.netznummer,
                                         CQString(NS_BLATT_2013), CQString(MS_BLATT_2013), *excel);
    });
    // The results are needed twice further down: the first halves for row 16 of the low-voltage
    // sheet, the second halves for row 17 of the medium-voltage sheet.
    const std::vector<Ergebnis> ergebnisse = vergleiche_jahre(
        l, korrekturen,
        [&](int jahr, bool& ignoriere) {
            return vergleiche_bna_excel_2013(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, ignoriere, false);
        },
        [&](int jahr, const std::vector<CBNAStoe*>& liste) {
            return schreibe_abweichungsliste(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, liste);
        });
    // Empties the correction lists, so it has to stay behind the comparison above.
    const std::vector<BNA_Statistik> st = bilde_statistiken(netze, &korrekturen);

    if (excel->setze_blatt(CQString(NS_BLATT_2013))) {
        // The start year stands in the first year column of the low-voltage sheet, which is why
        // this check follows the selection of that sheet.
        const CQString abweichend = pruefe_vorlagenjahr(*excel, 5, 4, startjahr, startjahr + 2);
        if (!abweichend.isEmpty()) {
            // Only a warning: the sheet is written all the same.
            zeige_bna_warnung(abweichend);
            CQCat::gib_instanz()->warn(abweichend);
        }
        CSpalten s(*excel, {4, 5, 6});
        for (std::size_t i = 0; i < 3; ++i) {
            s.netzwert(6, i, *netze[i], CBNANetz::KUNDEN, 0);
            s.fueller_ganz(7, i);
            s.text(16, i, abweichungstext_2013(ergebnisse[i].first));
        }
        schreibe_ns_bloecke(s, NS_2013, st, 4);
        meldung.clear();
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(NS_BLATT_2013), true);
    }

    if (excel->setze_blatt(CQString(MS_BLATT_2013))) {
        CSpalten s(*excel, {4, 5, 6});
        for (std::size_t i = 0; i < 3; ++i) {
            s.netzwert(6, i, *netze[i], CBNANetz::WERT_MS_1, l.stellen);
            s.netzwert(7, i, *netze[i], CBNANetz::WERT_MS_2, l.stellen);
            s.text(17, i, abweichungstext_2013(ergebnisse[i].second));
        }
        // This template puts the customer transformers before the network transformers, unlike
        // those of 2016 and 2018.
        schreibe_ms_bloecke(s, MS_2013, st, {KUNDE, KUNDEMIN, NETZ, NETZMIN}, l.stellen);
        meldung.clear();
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(MS_BLATT_2013), true);
    }

    // Selects the general sheet once more before the workbook is released, so the last sheet
    // written is not the one left selected.
    excel->setze_blatt(CQString(ALLGEMEIN_2013));
    return gib_frei_2013(excel, meldung);
}

// Fills three sheets for three years. Unlike the 2013 writer it treats a start year that does not
// match the template as the end of the run, and tests it before any cell is written and before
// networks, structures and corrections are loaded. The comparison comes next, then the statistics,
// which absorb the corrections, and the sheets last.
CQString bna_excel_2016(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    CBNAExcelLauf lauf(protokoll, 0);
    CBNAAbweichungsvorlage abweichungen(0);
    SLauf l(startjahr, 3, netzschluessel, auswahl);

    CQString meldung;
    CQExcel* excel = erzeuge_bna_excel(meldung);
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;
    if (!erzeuge_bna_mappe(excel, vorlage, ausgabe, CQString(NS_BLATT_2016), meldung)) return meldung;

    if (!excel->setze_blatt(CQString(ALLGEMEIN_2016)))
        return excel_schliessen(excel, melde_bna_blatt_fehlt(CQString(ALLGEMEIN_2016), true));
    // For start year 2016 the cell must hold 2016 and the period in the message runs to 2018. The
    // general sheet has to be selected at this point.
    meldung = pruefe_vorlagenjahr(*excel, 68, 6, startjahr, startjahr + 2);
    if (!meldung.isEmpty()) {
        zeige_bna_warnung(meldung);
        CQCat::gib_instanz()->warn(meldung);
        return excel_schliessen(excel, meldung);
    }
    excel->setze_wert(33, 6, l.betriebsnummer);
    excel->setze_wert(35, 6, l.netznummer);
    excel->setze_wert(39, 6, CQString(WEBSERVICE));

    int zeile = 5;
    schreibe_anmerkung_2016(2, 21, zeile++, CQString(), gib_bna_generierungstext(), *excel);

    Netze netze = erzeuge_bna_netze(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    // One pointer per year, which may be null; SStrukturwerte carries the test for that.
    const std::vector<CStruktur*> strukturen = gib_bna_strukturen(startjahr, 3, l.betriebsnummer, l.netznummer);
    Korrekturen korrekturen = lies_korrekturlisten(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);

    schreibe_aenderungen(l, [&](int jahr) {
        schreibe_aenderungen_52enwg_2016(startjahr, jahr, zeile, l.betriebsnummer, l.netznummer, *excel);
    });
    const std::vector<Ergebnis> ergebnisse = vergleiche_jahre(
        l, korrekturen,
        [&](int jahr, bool& ignoriere) {
            return vergleiche_bna_excel_2016(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, ignoriere);
        },
        [&](int jahr, const std::vector<CBNAStoe*>& liste) {
            // Called without a sheet name, so the year decides on the sheet and the row writer.
            return schreibe_korrekturen_vu(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, liste);
        });
    const std::vector<BNA_Statistik> st = bilde_statistiken(netze, &korrekturen);

    const auto fortschritt = [](const char* blatt) {
        melde_bna_fortschritt("bna_excel_2016",
                              CQString(QStringLiteral("Ausgabe in Excel Blatt %1").arg(QString::fromUtf8(blatt))));
    };
    fortschritt(ALLGEMEIN_2016);
    if (excel->setze_blatt(CQString(ALLGEMEIN_2016))) {
        CSpalten s(*excel, {6, 8, 10});
        for (std::size_t i = 0; i < 3; ++i) {
            // One answer covers both voltage levels: a deviation in either of them gives the "ja"
            // text.
            const bool keine = ergebnisse[i].first && ergebnisse[i].second;
            s.text(70, i, keine ? QStringLiteral("nein, keine Abweichungen") : QStringLiteral("ja, Abweichungen"));
        }
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(ALLGEMEIN_2016), true);
    }

    fortschritt(NS_BLATT_2016);
    if (excel->setze_blatt(CQString(NS_BLATT_2016))) {
        CSpalten s(*excel, {6, 8, 10});
        for (std::size_t i = 0; i < 3; ++i) {
            const CBNANetz& n = *netze[i];
            s.netzwert(8, i, n, CBNANetz::KUNDEN, 0);
            s.fueller_ganz(9, i);
            // The variable is declared and tested in the condition, so it exists just where the
            // pointer is valid. Without structure data rows 14, 18 and 19 keep what the template
            // holds.
            if (const SStrukturwerte w{strukturen[i]}) {
                schreibe_ns_struktur(s, 14, i, w.roh_d(edbk_d_flaeche_ns));
                schreibe_ns_struktur(s, 18, i, w.roh_d(edbk_d_hoechstlast_ns));
                s.fueller(19, i);
            }
            // Lengths go into this sheet as whole numbers, so a length of 12.9 appears as 12. The
            // 2018 writer uses the configured decimals for the same values.
            s.laenge_ganz(23, i, n, CBNANetz::KABEL_NS, n.fkabel_ns);
            s.laenge_ganz(25, i, n, CBNANetz::FREILEITUNG_NS, n.ffreileitung_ns);
        }
        schreibe_ns_bloecke(s, NS_2016, st, 3);
        meldung.clear();
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(NS_BLATT_2016), true);
    }

    fortschritt(MS_BLATT_2016);
    if (excel->setze_blatt(CQString(MS_BLATT_2016))) {
        CSpalten s(*excel, {6, 8, 10});
        for (std::size_t i = 0; i < 3; ++i) {
            s.netzwert(8, i, *netze[i], CBNANetz::WERT_MS_1, l.stellen);
            s.netzwert(9, i, *netze[i], CBNANetz::WERT_MS_2, l.stellen);
            if (const SStrukturwerte w{strukturen[i]}) {
                schreibe_ms_struktur(s, 20, i, w.roh_d(edbk_d_flaeche_ms));
                schreibe_ms_struktur(s, 24, i, w.roh_d(edbk_d_hoechstlast_ms));
            }
        }
        schreibe_ms_bloecke(s, MS_2016, st, {NETZ, KUNDE, NETZMIN, KUNDEMIN}, l.stellen);
        meldung.clear();
    } else {
        meldung = melde_bna_blatt_fehlt(CQString(MS_BLATT_2016), true);
    }

    excel->setze_blatt(CQString(ALLGEMEIN_2016));
    return excel_schliessen(excel, meldung);
}

namespace {

// Frame of the one-sheet writers: facade, workbook, first sheet; null with
// the message when the run ends there.
// Header cells F8, F10, F12, F13; the period message when one fails.
bool schreibe_kopf_2019(CQExcel& excel, const SLauf& l, int vorlage_startjahr, CQString& meldung)
{
    if (schreibe_bna_kopf(excel, 6, 8, 10, 12, 13, l.betriebsnummer, l.netznummer)) return true;
    // The template year comes from the caller as a constant, not from a cell. With start year 2018
    // and three years the period in the message ends in 2020.
    meldung = gib_bna_zeitraummeldung(vorlage_startjahr, l.startjahr, l.startjahr + l.jahre - 1);
    // The message goes to the log and back to the caller; no warning window is opened here, in
    // contrast to the 2016 writer.
    CQCat::gib_instanz()->warn(meldung);
    return false;
}

}  // namespace

// Covers two years and puts both voltage levels on one sheet. The start year is checked before the
// header is written, and the data is loaded after that. The sheet is filled by the callback given
// to beende_bna_mappe, when comparison and statistics are finished.
CQString bna_excel_2018(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    CBNAExcelLauf lauf(protokoll, 21);
    CBNAAbweichungsvorlage abweichungen(23);
    SLauf l(startjahr, 2, netzschluessel, auswahl);

    CQString meldung;
    CQExcel* excel = beginne_bna_mappe(vorlage, ausgabe, CQString(VNB_ANGABEN), meldung);
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;
    meldung = pruefe_vorlagenjahr(*excel, 55, 6, startjahr, startjahr + 1);
    if (!meldung.isEmpty()) {
        CQCat::gib_instanz()->warn(meldung);
        return excel_schliessen(excel, meldung);
    }
    schreibe_bna_kopf(*excel, 6, 26, 28, 30, 32, l.betriebsnummer, l.netznummer, true);

    int zeile = 10;
    schreibe_anmerkung_2018(2, 21, zeile++, CQString(), gib_bna_generierungstext(), *excel);
    Netze netze = erzeuge_bna_netze(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    const std::vector<CStruktur*> strukturen = gib_bna_strukturen(startjahr, 2, l.betriebsnummer, l.netznummer);
    Korrekturen korrekturen = lies_korrekturlisten(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    schreibe_aenderungen(l, [&](int jahr) {
        schreibe_aenderungen_52enwg_2018(startjahr, jahr, zeile, l.betriebsnummer, l.netznummer, *excel);
    });
    // Called for what it writes into the difference sheets. The returned pairs are dropped, as
    // this writer puts no deviation text into the main sheet.
    vergleiche_jahre(
        l, korrekturen,
        [&](int jahr, bool& ignoriere) {
            return vergleiche_bna_excel_2016(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, ignoriere);
        },
        [&](int jahr, const std::vector<CBNAStoe*>& liste) {
            return schreibe_korrekturen_vu(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, liste);
        });
    const std::vector<BNA_Statistik> st = bilde_statistiken(netze, &korrekturen);

    // The callback captures the locals by reference, so it has to run before this function returns
    // and must not be kept for later.
    return beende_bna_mappe(excel, CQString(VNB_ANGABEN), [&] {
        CSpalten s(*excel, {6, 7});
        for (std::size_t i = 0; i < 2; ++i) {
            const CBNANetz& n = *netze[i];
            const SStrukturwerte w{strukturen[i]};
            s.netzwert(57, i, n, CBNANetz::KUNDEN, 0);
            s.fueller_ganz(58, i);
            // The structure test is repeated around each group because the network values in
            // between are written even for a year without structure data.
            if (w) {
                schreibe_ns_struktur(s, 62, i, w.roh_d(edbk_d_flaeche_ns));
                schreibe_ns_struktur(s, 67, i, w.roh_d(edbk_d_hoechstlast_ns));
                schreibe_ns_struktur(s, 69, i, w.roh_d(edbk_d_hoechstlast_msns));
            }
            s.netzwert(74, i, n, CBNANetz::KABEL_NS, l.stellen);
            if (w) schreibe_ns_struktur(s, 77, i, w.roh_d(edbk_d_skl_haus_kabel));
            s.netzwert(79, i, n, CBNANetz::FREILEITUNG_NS, l.stellen);
            if (w) schreibe_ns_struktur(s, 82, i, w.roh_d(edbk_d_skl_haus_freil));
        }
        schreibe_ns_bloecke(s, NS_2018, st, 3);
        // A second pass for medium voltage, where an unset structure value leaves an empty cell
        // instead of -1.
        for (std::size_t i = 0; i < 2; ++i) {
            const CBNANetz& n = *netze[i];
            const SStrukturwerte w{strukturen[i]};
            if (w) schreibe_ms_struktur(s, 177, i, w.roh_i(edbk_i_lv_ms));
            s.netzwert(182, i, n, CBNANetz::WERT_MS_1, l.stellen);
            s.netzwert(183, i, n, CBNANetz::WERT_MS_2, l.stellen);
            if (w) {
                schreibe_ms_struktur(s, 187, i, w.roh_d(edbk_d_flaeche_ms));
                schreibe_ms_struktur(s, 191, i, w.roh_d(edbk_d_hoechstlast_ms));
                schreibe_ms_struktur(s, 193, i, w.roh_d(edbk_d_hoechstlast_hsms));
            }
            s.netzwert(198, i, n, CBNANetz::KABEL_MS, l.stellen);
            s.netzwert(200, i, n, CBNANetz::FREILEITUNG_MS, l.stellen);
        }
        schreibe_ms_bloecke(s, MS_2018, st, {NETZ, KUNDE, NETZMIN, KUNDEMIN}, l.stellen);
    });
}

// Three years on one sheet in neighbouring columns. The header doubles as the check of the
// template: if it fails, the workbook is closed before any data is loaded. Comparison and
// corrections then run before the statistics, and the sheet is filled last.
CQString bna_excel_2019(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    CBNAExcelLauf lauf(protokoll, 16);
    CBNAAbweichungsvorlage abweichungen(11);
    SLauf l(startjahr, 3, netzschluessel, auswahl);

    CQString meldung;
    CQExcel* excel = beginne_bna_mappe(vorlage, ausgabe, CQString(VNB_ANGABEN), meldung);
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;
    // 2017 is the template's start year and serves just for the text of the period message.
    if (!schreibe_kopf_2019(*excel, l, 2017, meldung)) return excel_schliessen(excel, meldung);

    int zeile = 8;
    schreibe_anmerkung_2020(2, 21, zeile++, CQString(), gib_bna_generierungstext(), *excel);
    Netze netze = erzeuge_bna_netze(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    const std::vector<CStruktur*> strukturen = gib_bna_strukturen(startjahr, 3, l.betriebsnummer, l.netznummer);
    Korrekturen korrekturen = lies_korrekturlisten(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    schreibe_aenderungen(l, [&](int jahr) {
        schreibe_aenderungen_52enwg_2020(startjahr, jahr, zeile, l.betriebsnummer, l.netznummer, *excel);
    });
    vergleiche_jahre(
        l, korrekturen,
        [&](int jahr, bool& ignoriere) {
            return vergleiche_bna_excel_2019(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, ignoriere);
        },
        [&](int jahr, const std::vector<CBNAStoe*>& liste) {
            // The 2020 template has no "VU_<jahr>" sheets: its own difference sheets.
            return schreibe_korrekturen_vu(startjahr, jahr, l.betriebsnummer, l.netznummer, *excel, liste,
                                           CQString(QStringLiteral("Änderungen_VU_%1").arg(jahr)));
        });
    const std::vector<BNA_Statistik> st = bilde_statistiken(netze, &korrekturen);

    return beende_bna_mappe(excel, CQString(VNB_ANGABEN), [&] {
        CSpalten s(*excel, {6, 7, 8});
        for (std::size_t i = 0; i < 3; ++i) {
            const CBNANetz& n = *netze[i];
            const SStrukturwerte w{strukturen[i]};
            s.netzwert(50, i, n, CBNANetz::KUNDEN, 0);
            s.fueller_ganz(52, i);
            if (w) {
                schreibe_ns_struktur(s, 55, i, w.roh_i(edbk_i_anschlusspkt_ns));
                // The fillers depend on structure data like the values around them, so a year
                // without it keeps the template's content in these rows as well.
                for (int z : {57, 58, 59}) s.fueller(z, i);
                schreibe_ns_struktur(s, 63, i, w.roh_d(edbk_d_flaeche_ns));
                s.fueller(67, i);
                schreibe_ns_struktur(s, 69, i, w.roh_d(edbk_d_hoechstlast_ns));
            }
            // The lengths on this sheet are written without decimals, while WERT_MS_1, WERT_MS_2
            // and the transformer products follow the configured number of places.
            s.netzwert(73, i, n, CBNANetz::KABEL_NS, 0);
            if (w) {
                schreibe_ns_struktur(s, 75, i, w.roh_d(edbk_d_skl_haus_kabel));
                s.fueller(76, i);
            }
            s.netzwert(77, i, n, CBNANetz::FREILEITUNG_NS, 0);
            if (w) {
                schreibe_ns_struktur(s, 79, i, w.roh_d(edbk_d_skl_haus_freil));
                s.fueller(80, i);
            }
        }
        schreibe_ns_produkte(s, NS_2019, st);
        for (std::size_t i = 0; i < 3; ++i) {
            const CBNANetz& n = *netze[i];
            const SStrukturwerte w{strukturen[i]};
            s.netzwert(121, i, n, CBNANetz::WERT_MS_1, l.stellen);
            s.netzwert(122, i, n, CBNANetz::WERT_MS_2, l.stellen);
            if (w) {
                schreibe_ms_struktur(s, 126, i, w.roh_i(edbk_i_lv_ms));
                s.fueller(127, i);
                schreibe_ms_struktur(s, 131, i, w.roh_i(edbk_i_anschlusspkt_ms));
                for (int z : {133, 134, 135}) s.fueller(z, i);
                schreibe_ms_struktur(s, 139, i, w.roh_d(edbk_d_flaeche_ms));
                s.fueller(145, i);
                schreibe_ms_struktur(s, 146, i, w.roh_d(edbk_d_hoechstlast_ms));
            }
            s.netzwert(149, i, n, CBNANetz::KABEL_MS, 0);
            s.netzwert(150, i, n, CBNANetz::FREILEITUNG_MS, 0);
        }
        schreibe_ms_produkte(s, MS_2019, st, l.stellen);
    });
}

// Four years on one sheet. This writer reads no corrections workbook: years with stored values are
// compared, reported years are passed over, and the statistics are built from the networks alone.
CQString bna_excel_2021(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    CBNAExcelLauf lauf(protokoll, 24);
    CBNAAbweichungsvorlage abweichungen(51);
    SLauf l(startjahr, 4, netzschluessel, auswahl);

    CQString meldung;
    CQExcel* excel = beginne_bna_mappe(vorlage, ausgabe, CQString(VNB_ANGABEN_2021), meldung);
    CBNAFassadenwache wache(excel);
    if (!excel) return meldung;
    if (!schreibe_kopf_2019(*excel, l, 2018, meldung)) return excel_schliessen(excel, meldung);

    int zeile = 9;
    schreibe_anmerkung_2021(2, 21, zeile++, CQString(), gib_bna_generierungstext(), *excel);
    Netze netze = erzeuge_bna_netze(startjahr, l.auswahl, l.betriebsnummer, l.netznummer);
    const std::vector<CStruktur*> strukturen = gib_bna_strukturen(startjahr, 4, l.betriebsnummer, l.netznummer);
    schreibe_aenderungen(l, [&](int jahr) {
        schreibe_aenderungen_52enwg_2021(startjahr, jahr, zeile, l.betriebsnummer, l.netznummer, *excel);
    });
    // Fixed sheet names of the template, whatever the start year.
    const char* const korrekturblaetter[] = {"5_Korrekturen_VU_2018", "6_Korrekturen_VU_2019",
                                             "7_Korrekturen_VU_2020", "8_Korrekturen_VU_2021"};
    // Sheet and year are paired by index: with start year 2018, index 2 compares the year 2020 and
    // writes to "7_Korrekturen_VU_2020".
    for (std::size_t i = 0; i < 4; ++i) {
        if (!l.auswahl.ist_aktuell(i)) continue;
        // Copied for the same reason as in vergleiche_jahre: the comparison takes the flag by
        // reference.
        bool ignoriere = l.auswahl.fignoriere[i];
        vergleiche_bna_excel_2021(l.jahr(i), l.betriebsnummer, l.netznummer, *excel, CQString(korrekturblaetter[i]),
                                  ignoriere);
    }
    // Null because no correction lists exist here, so no extra records enter the statistics.
    const std::vector<BNA_Statistik> st = bilde_statistiken(netze, nullptr);

    return beende_bna_mappe(excel, CQString(VNB_ANGABEN_2021), [&] {
        CSpalten s(*excel, {6, 7, 8, 9});
        // The low-voltage part consists of this row and the products; structure values appear in
        // the medium-voltage part alone.
        for (std::size_t i = 0; i < 4; ++i) s.netzwert(46, i, *netze[i], CBNANetz::KUNDEN, 0);
        schreibe_ns_produkte(s, NS_2021, st);
        for (std::size_t i = 0; i < 4; ++i) {
            const CBNANetz& n = *netze[i];
            const SStrukturwerte w{strukturen[i]};
            s.netzwert(83, i, n, CBNANetz::WERT_MS_1, l.stellen);
            s.netzwert(84, i, n, CBNANetz::WERT_MS_2, l.stellen);
            if (w) {
                schreibe_ms_struktur(s, 88, i, w.roh_i(edbk_i_lv_ms));
                s.fueller(89, i);
                schreibe_ms_struktur(s, 97, i, w.roh_d(edbk_d_flaeche_ms));
                s.fueller(101, i);
                schreibe_ms_struktur(s, 102, i, w.roh_d(edbk_d_hoechstlast_ms));
            }
        }
        // AE fills rows 108 and 109, and the next cause starts at 114.
        schreibe_ms_produkte(s, MS_2021, st, l.stellen);
    });
}
