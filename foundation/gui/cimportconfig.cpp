/*
 * Assigns the columns of an Excel or CSV file to named fields, as a description file lays down,
 * and gives out the values of one row at a time. The constructor does the whole set-up: number of
 * the heading row, headings with their positions, fspalten from field and kind to column, then the
 * mapping files. After that lese_zeile loads a row into fzeilenwerte, gib_wert reads from it, and
 * the date and time methods convert the texts. Excel rows are fetched by number, CSV rows in file
 * order after the heading, so the data file stays open between calls.
 */
#include "foundation/gui/cimportconfig.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {
// Marks the description line that holds the number of the heading row instead of a column. It is
// compared literally and not translated, so it must stay equal to the text in the files.
const char* const KOPFZEILE_TEXT = "Spaltenbeschreibung in Zeile";
const char* const METHODE = "ImportConfig";

QString tr_ic(const char* text) { return QCoreApplication::translate("CImportConfig", text); }

CQCat* kategorie() { return CQCat::gib_instanz(); }

bool ist_ganzzahl(const QString& text)
{
    bool ok = false;
    // Accepts a sign but no fraction and nothing beyond the range of int: "-3" is a whole number
    // here, "3.5" and "3000000000" are not.
    text.toInt(&ok, 10);
    return ok;
}

// Kinds that name a mapping file.
bool ist_mappingart(const QString& art)
{
    // Kinds such as "2", "Datum" or an empty text leave a value unmapped; "laender.csv" names a
    // file. The comparison is case-sensitive, so "datum" would be taken for a file name.
    return !art.isEmpty() && !ist_ganzzahl(art) && art != QLatin1String("Datum") &&
           art != QLatin1String("Zeit");
}

CQString element(const CQIOZeileExcel& zeile, int index)
{
    // A row may have fewer cells than the heading; the missing ones count as empty. Only the upper
    // end is tested, so index must not be negative.
    return index < zeile.gib_anzahl() ? zeile.gib_element(static_cast<unsigned>(index))
                                      : CQString();
}

// A workbook's day number (the time of day as its fraction) counts from
// 30 December 1899 (invalid outside 0 to 31 December 9999); none for a text
// that is no number. "5.3" is a day and a month.
std::optional<QDateTime> excel_tageszahl(const CQString& wert)
{
    const QString text = QString(wert).trimmed();
    const int punkt = text.indexOf(QLatin1Char('.'));
    // A dot at index 0 to 2 marks a written date: "05.03.2024" has it at 2 and is left to the text
    // parser, "45000.5" has it at 5 and is read as a number.
    if (punkt >= 0 && punkt <= 2) return std::nullopt;
    bool ok = false;
    const double tage = text.toDouble(&ok);
    // Up to 31 December 9999.
    if (!ok) return std::nullopt;
    // Day 2958465 is the last one allowed. Outside the range the result is an invalid time, not
    // nullopt, so callers keep it and do not try the text parser.
    if (!std::isfinite(tage) || tage < 0 || tage >= 2958466.0) return QDateTime();
    const double ganz = std::floor(tage);
    // 45000.5 gives day 45000, 15 March 2023, and 0.5 * 86400000 = 43200000 ms, which is 12:00.
    // Rounding removes the small error of the binary fraction; if it reaches a full day, addMSecs
    // carries over to the next date.
    const qint64 millisekunden = std::llround((tage - ganz) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(ganz)), QTime(0, 0))
        .addMSecs(millisekunden);
}

bool oeffne_lesen(CQIODatei& datei) { return datei.oeffne(true, false, true, false, false); }

[[noreturn]] void wirf_nicht_lesbar(const CQString& pfad, const char* methode)
{
    // Thrown within the try blocks of the callers, which report it and carry on or return without
    // passing it further.
    throw CQFehler(E_EINGABEFEHLER, funktion_klasse(), CQString(methode),
                   CQString(tr_ic("Datei kann nicht zum Lesen geöffnet werden: %1").arg(pfad)));
}
}  // namespace

CImportConfig::CImportConfig(const CQString& beschreibungsdatei, const CQString& datendatei,
                             CQLogBase* log)
    : flog(log), fbeschreibungsdatei(beschreibungsdatei), fdatendatei(datendatei)
{
    const QString endung = QFileInfo(datendatei).suffix().toLower();
    // Any other suffix, even none at all, means that the data file is read as CSV.
    fist_excel = endung == QLatin1String("xls") || endung == QLatin1String("xlsx");
    lesen();
}

CImportConfig::~CImportConfig() { schliessen(); }

void CImportConfig::melde(const CQString& text)
{
    protokolliere_meldung(E_FATALER_FEHLER, funktion_klasse(), CQString(METHODE), text, flog);
}

void CImportConfig::lies_kopfzeilennummer()
{
    CQIODatei datei(fbeschreibungsdatei);
    try {
        if (!oeffne_lesen(datei)) wirf_nicht_lesbar(fbeschreibungsdatei, "lesen");
    } catch (CQFehler& fehler) {
        fehler.melde(false);
        return;
    }
    CQString zeile;
    int zaehler = 0;
    // Only the first line of the description is looked at. Without the marker there, or with text
    // that is no unsigned number, fkopfzeile keeps its value.
    if (datei.lese_zeile(zeile, zaehler, true)) {
        CQIOZeileExcel teile;
        teile.lese_zeile(CQString(zeile.trimmed()), true);
        if (teile.gib_anzahl() > 1 && teile.gib_element(0) == QLatin1String(KOPFZEILE_TEXT)) {
            bool ok = false;
            const uint nummer = teile.gib_element(1).toUInt(&ok, 10);
            if (ok) fkopfzeile = static_cast<int32_t>(nummer);
        }
    }
    datei.schliesse();
}

// The order of the steps matters: the headings can be found only once their row number is known,
// and the mapping files are taken from the kinds collected in fspalten.
void CImportConfig::lesen()
{
    try {
        lies_kopfzeilennummer();

        CQIODatei beschreibung(fbeschreibungsdatei);
        if (!oeffne_lesen(beschreibung)) wirf_nicht_lesbar(fbeschreibungsdatei, "lesen");
        const CQString t1(tr_ic("Einlesen Importbeschreibung '%1'").arg(fbeschreibungsdatei));
        const CQString t2(tr_ic("Öffne Datendatei %1").arg(fdatendatei));
        if (flog) {
            flog->schreibe_zeile(t1, 0);
            flog->schreibe_zeile(t2, 0);
        } else {
            kategorie()->info(t1);
            kategorie()->info(t2);
        }

        std::map<CQString, int32_t> ueberschriften;
        // On false the reason is already in ffehlertext, and fspalten stays empty.
        if (!lies_ueberschriften(ueberschriften)) return;

        // The separator belongs to the class, not to an object, so it is set again before each
        // pass that depends on it.
        CQIOZeileExcel::setze_trennzeichen(';');
        CQString zeile;
        int zaehler = 0;
        bool erste_fehlende = true;
        while (beschreibung.lese_zeile(zeile, zaehler, true)) {
            CQIOZeileExcel teile;
            teile.lese_zeile(CQString(zeile.trimmed()), true);
            if (teile.gib_anzahl() < 2) continue;
            const CQString kopf = teile.gib_element(0);
            if (kopf == QLatin1String(KOPFZEILE_TEXT)) continue;
            const CQString feld = teile.gib_element(1);
            const auto gefunden = ueberschriften.find(kopf);
            // A missing column does not end the reading. Every missing heading is reported and
            // added to ffehlertext, and the columns that were found remain usable.
            if (gefunden == ueberschriften.end()) {
                if (erste_fehlende) {
                    erste_fehlende = false;
                    ffehlertext = CQString(tr_ic("Spalte(n) nicht vorhanden in Excel/CSV:"));
                    melde(ffehlertext);
                }
                const CQString spalte(tr_ic("Spalte '%1'").arg(kopf));
                ffehlertext = CQString(ffehlertext + spalte);
                melde(spalte);
                continue;
            }
            // A line without a field name only checks that its column exists.
            if (feld.isEmpty()) continue;
            // With "Land" in column 4, the line "Land;country;laender.csv" stores 4 under
            // (country, laender.csv). A missing third part gives an empty kind. If field and kind
            // occur twice, the later line wins.
            fspalten[Schluessel(feld, element(teile, 2))] = gefunden->second;
        }
        lies_mappingdateien();
        beschreibung.schliesse();
    } catch (CQFehler& fehler) {
        fehler.melde(false);
    } catch (...) {
    }
}

// Fills the map from heading text to column number, counted from 1 for both file types. True with
// an empty map is possible and makes lesen report each described column as missing.
bool CImportConfig::lies_ueberschriften(std::map<CQString, int32_t>& ueberschriften)
{
    if (fist_excel) {
        fexcel_zugriff = std::make_unique<CQExcel>(false, false, false);
        if (fexcel_zugriff->hat_fehler()) {
            ffehlertext = CQString(tr_ic("Fehler beim Verbinden mit Excel"));
            kategorie()->error(ffehlertext);
            const CQString excel_text = fexcel_zugriff->gib_fehlertext();
            ffehlertext = CQString(ffehlertext + excel_text);
            kategorie()->error(excel_text);
            return false;
        }
        if (!fexcel_zugriff->oeffne_mappe(fdatendatei, CQString())) {
            ffehlertext = CQString(tr_ic("Fehler beim Öffnen der Datei %1").arg(fdatendatei));
            kategorie()->error(ffehlertext);
            const CQString excel_text = fexcel_zugriff->gib_fehlertext();
            ffehlertext = CQString(ffehlertext + excel_text);
            kategorie()->error(excel_text);
            schliessen();
            return false;
        }
        const int anzahl = fexcel_zugriff->gib_anzahl_spalten(fkopfzeile);
        for (int spalte = 1; spalte <= anzahl; ++spalte) {
            const CQString text = fexcel_zugriff->lese_zelle(fkopfzeile, spalte);
            if (fexcel_zugriff->hat_fehler()) {
                ffehlertext = CQString(
                    tr_ic("Lesefehler in Zeile %1 Spalte %2").arg(fkopfzeile).arg(spalte));
                kategorie()->error(ffehlertext);
                // Also resets fexcel_zugriff, which lese_zeile tests before it reads.
                schliessen();
                return false;
            }
            // If a heading occurs twice, the column further right replaces the earlier one.
            if (!text.isEmpty()) ueberschriften[text] = spalte;
        }
        return true;
    }
    // Kept as a member because lese_zeile goes on reading right behind the heading line.
    fcsv_datei = std::make_unique<CQIODatei>(fdatendatei);
    if (!oeffne_lesen(*fcsv_datei)) {
        fcsv_datei.reset();
        ffehlertext = CQString(tr_ic("Fehler beim Öffnen der Datei %1").arg(fdatendatei));
        melde(ffehlertext);
        return false;
    }
    if (fcsv_datei->hat_utf8_bom()) fcsv_datei->setze_utf8(false);
    CQIOZeileExcel::setze_trennzeichen(';');
    CQString zeile;
    int zaehler = 0;
    // Stops at the end of the file when the heading line is never reached.
    while (zaehler < fkopfzeile && fcsv_datei->lese_zeile(zeile, zaehler, true)) {
    }
    // The file ended before the heading row. With a heading row of 0 the loop reads nothing, and
    // the empty text ends the method in the next test.
    if (zaehler != fkopfzeile) return true;
    const CQString kopf(zeile.trimmed());
    if (kopf.isEmpty()) return true;
    CQIOZeileExcel teile;
    teile.lese_zeile(kopf, true);
    for (int j = 0; j < teile.gib_anzahl(); ++j) {
        const CQString text = teile.gib_element(static_cast<unsigned>(j));
        // Counts from 1 like Excel's columns; lese_zeile subtracts the 1 again for CSV.
        if (!text.isEmpty()) ueberschriften[text] = j + 1;
    }
    return true;
}

// Loads the pairs of each mapping file named in fspalten. A file that cannot be opened is logged
// and skipped, so its values find no entry in behandle later.
void CImportConfig::lies_mappingdateien()
{
    for (const auto& eintrag : fspalten) {
        const CQString& art = eintrag.first.second;
        if (!ist_mappingart(art)) continue;
        // The name from the description stays inside its folder.
        const QString name = QFileInfo(art).fileName();
        if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String(".")) {
            kategorie()->error(
                CQString(tr_ic("Datei kann nicht zum Lesen geöffnet werden: %1").arg(art)));
            continue;
        }
        // The folder of the description comes first, so a file placed there takes precedence over
        // the one supplied in the system folder.
        const QString pfad_a =
            QFileInfo(fbeschreibungsdatei).absoluteDir().absolutePath() + "/" + name;
        auto datei = std::make_unique<CQIODatei>(CQString(pfad_a));
        QString geoeffnet = pfad_a;
        if (!oeffne_lesen(*datei)) {
            QString system = gib_orvesta_root().absolutePath() + QStringLiteral("/system");
            const CQString sprache = gib_sprache();
            // German files lie directly in the system folder, other languages in a subfolder: with
            // "en", "laender.csv" is looked for in system/en.
            if (sprache != QLatin1String("de")) system += "/" + sprache;
            geoeffnet = system + "/" + name;
            datei = std::make_unique<CQIODatei>(CQString(geoeffnet));
            if (!oeffne_lesen(*datei)) {
                kategorie()->error(CQString(
                    tr_ic("Datei kann nicht zum Lesen geöffnet werden: %1").arg(geoeffnet)));
                continue;
            }
        }
        kategorie()->info(CQString(tr_ic("Einlesen Mappingdatei '%1'").arg(geoeffnet)));
        CQString zeile;
        int zaehler = 0;
        while (datei->lese_zeile(zeile, zaehler, true)) {
            const CQString getrimmt(zeile.trimmed());
            if (getrimmt.isEmpty()) continue;
            CQIOZeileExcel teile;
            teile.lese_zeile(getrimmt, true);
            if (teile.gib_anzahl() != 2) continue;
            // The key holds the kind as written in the description, not the shortened file name,
            // because behandle searches with that same text. The line "DE;Deutschland" in
            // laender.csv stores "Deutschland" under (laender.csv, DE). Lines without exactly two
            // parts were skipped above.
            fmapping[Schluessel(art, teile.gib_element(0))] = teile.gib_element(1);
        }
        datei->schliesse();
    }
}

// Returns the value to store and, in art_im_schluessel, the kind to store it under. A mapped value
// gets an empty kind, so gib_wert finds it by field name and empty kind; "Datum" or a number stays
// part of the key. A value without a mapping is logged and becomes empty.
CQString CImportConfig::behandle(const CQString& art, const CQString& wert,
                                 CQString& art_im_schluessel)
{
    if (!ist_mappingart(art)) {
        art_im_schluessel = art;
        return wert;
    }
    art_im_schluessel = CQString();
    const auto gefunden = fmapping.find(Schluessel(art, wert));
    if (gefunden != fmapping.end()) return gefunden->second;
    kategorie()->error(CQString(
        tr_ic("Zu mappender Wert '%1' nicht in Mappingdatei %2 vorhanden!\n").arg(wert, art)));
    return CQString();
}

void CImportConfig::lese_zeile(int zeile)
{
    // Cleared before anything can return early, so a failed read or the end of the file leaves an
    // empty row and not the values of the previous one.
    fzeilenwerte.clear();
    if (fist_excel) {
        if (!fexcel_zugriff) return;
        for (const auto& eintrag : fspalten) {
            const CQString text = fexcel_zugriff->lese_zelle(zeile, eintrag.second);
            if (fexcel_zugriff->hat_fehler()) {
                kategorie()->error(CQString(
                    tr_ic("Lesefehler in Zeile %1 Spalte %2").arg(zeile).arg(eintrag.second)));
                // One unreadable cell does not stop the row; the remaining columns are still read.
                fzeilenwerte[eintrag.first] = CQString();
                continue;
            }
            if (text.isEmpty()) continue;
            CQString art;
            const CQString behandelt =
                behandle(eintrag.first.second, CQString(text.trimmed()), art);
            // Columns of one field with different mapping files share the key with the empty kind;
            // the one visited last stays.
            fzeilenwerte[Schluessel(eintrag.first.first, art)] = behandelt;
        }
        return;
    }
    if (!fcsv_datei || !fcsv_datei->ist_offen()) return;
    CQIOZeileExcel::setze_trennzeichen(';');
    CQString text;
    int zaehler = 0;
    // Takes the next line whatever number was passed in zeile, so CSV rows must be requested one
    // after the other.
    if (!fcsv_datei->lese_zeile(text, zaehler, false)) return;
    CQIOZeileExcel teile;
    teile.lese_zeile(CQString(text.trimmed()), true);
    for (const auto& eintrag : fspalten) {
        const CQString wert(element(teile, eintrag.second - 1).trimmed());
        if (wert.isEmpty()) continue;
        CQString art;
        const CQString behandelt = behandle(eintrag.first.second, wert, art);
        fzeilenwerte[Schluessel(eintrag.first.first, art)] = behandelt;
    }
}

CQString CImportConfig::gib_wert(const CQString& feld, const CQString& art) const
{
    // An empty result may mean an empty cell, an unknown field or a value without a mapping. find
    // is used because operator[] would add an entry and is not possible in a const method.
    const auto gefunden = fzeilenwerte.find(Schluessel(feld, art));
    return gefunden == fzeilenwerte.end() ? CQString() : gefunden->second;
}

bool CImportConfig::ist_feld_vorhanden(const CQString& feld) const
{
    // Asks the columns found during set-up, not the current row: true even if the field is empty
    // in this row, and regardless of its kind.
    for (const auto& eintrag : fspalten)
        if (eintrag.first.first == feld) return true;
    return false;
}

QDate CImportConfig::gib_datum(const CQString& wert) const
{
    // A number counts as a day number first, and only other texts reach the parser. A number out
    // of range gives an invalid date.
    if (const std::optional<QDateTime> serie = excel_tageszahl(wert)) return serie->date();
    return gib_qdate_aus_text(wert);
}
QTime CImportConfig::gib_zeit(const CQString& wert) const { return gib_qtime_aus_text(wert); }
QDateTime CImportConfig::gib_datumzeit(const CQString& wert) const
{
    if (const std::optional<QDateTime> serie = excel_tageszahl(wert)) return *serie;
    return gib_qdatetime_aus_text(wert);
}

// May run several times: Excel access is reset after closing, and the CSV file is closed only
// while open. lese_zeile then returns with an empty row.
void CImportConfig::schliessen()
{
    if (fexcel_zugriff) {
        fexcel_zugriff->schliessen(true, true);
        fexcel_zugriff.reset();
    }
    if (fcsv_datei && fcsv_datei->ist_offen()) fcsv_datei->schliesse();
}

// Looks up, without an import object, the heading row (first) and the column heading for feld
// (second). An unreadable file gives 1 and an empty text. The whole file is read, so the last
// matching line decides.
std::pair<int, CQString> CImportConfig::gib_bezeichner(const CQString& beschreibungsdatei,
                                                       const CQString& feld)
{
    std::pair<int, CQString> ergebnis(1, CQString());
    CQIODatei datei(beschreibungsdatei);
    try {
        if (!oeffne_lesen(datei)) wirf_nicht_lesbar(beschreibungsdatei, "gib_bezeichner");
    } catch (CQFehler& fehler) {
        fehler.melde(false);
        return ergebnis;
    }
    CQString zeile;
    int zaehler = 0;
    while (datei.lese_zeile(zeile, zaehler, true)) {
        CQIOZeileExcel teile;
        teile.lese_zeile(CQString(zeile.trimmed()), true);
        if (teile.gib_anzahl() < 2) continue;
        if (teile.gib_element(1) == feld) {
            ergebnis.second = teile.gib_element(0);
        } else if (teile.gib_element(0) == QLatin1String(KOPFZEILE_TEXT)) {
            bool ok = false;
            const int nummer = teile.gib_element(1).toInt(&ok, 10);
            // A marker line whose number cannot be read gives 0, unlike a missing marker line,
            // which leaves the 1.
            ergebnis.first = ok ? nummer : 0;
        }
    }
    datei.schliesse();
    return ergebnis;
}
