/*
 * Keeps an Excel workbook in memory as a list of sheets, each a map from (row, column) to value,
 * formula and number format, and carries out the back end operations on it. Reading picks the zip
 * reader or the old binary reader by the first bytes of the file; both fill the same sheet list,
 * and saving writes that list out as a new file. Edits touch memory alone until speichern_unter or
 * abspeichen runs. A workbook has to be opened or created first, because the cell operations work
 * on the current sheet. The typed flag separates mode 1, which stores real numbers and dates, from
 * mode 0, which stores texts.
 */
#include "foundation/shell/cqexceldatei.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QXmlStreamReader>

#include <freexl.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Day 0 of the serial numbers used for dates in cells. Excel counts a 29 February 1900 that never
// existed, so starting at 30.12.1899 gives matching numbers from 1 March 1900 (serial 61) on.
const QDate& excel_nulltag()
{
    static const QDate tag(1899, 12, 30);
    return tag;
}

// "B12" -> (12, 2); false for anything else.
bool lese_zellbezug(const QString& bezug, int& zeile, int& spalte)
{
    // Accepts the absolute form "$B$12" too. Three letters and seven digits at most keep both
    // results well inside an int; whether the cell lies on a sheet is left to pruefe_zelle.
    static const QRegularExpression muster(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch treffer = muster.match(bezug.trimmed());
    if (!treffer.hasMatch())
        return false;
    spalte = 0;
    // Letters are digits of a base 26 number in which A is 1 and there is no zero: "AB" gives 1,
    // then 1 * 26 + 2 = 28.
    for (const QChar c : treffer.captured(1).toUpper())
        spalte = spalte * 26 + (c.unicode() - 'A' + 1);
    zeile = treffer.captured(2).toInt();
    // Row 0 matches the pattern but does not exist, so "B0" is refused. The output arguments are
    // already overwritten then, while a text that fails the pattern leaves them untouched.
    return zeile > 0;
}

// Decides whether a plain number in a cell is to be shown as a date. It looks for day and year
// letters, including the German J and T; M is not looked for because it means minutes as well as
// months.
bool ist_datumsformat(const QString& format)
{
    // The name "Standard" itself contains d and t and would pass for a date format without this
    // test.
    if (format.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0
        || format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        return false;
    QString f = format;
    // Quoted text and bracketed parts are literals, colours or conditions, and their letters say
    // nothing about the value: [Red]0.00 contains a d, yet it formats a plain number.
    f.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]")));
    return f.contains(QRegularExpression(QStringLiteral("[dDyYjJtT]")));
}

// A time of day without a date ("hh:mm:ss", "h:mm AM/PM"; not "[h]:mm"
// durations, which may exceed a day).
bool ist_zeitformat(const QString& format)
{
    // Date formats are ruled out first, so "dd.mm.yyyy hh:mm" counts as a date although it
    // contains h. "Standard" would otherwise match through its S.
    if (format.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0
        || format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
        || ist_datumsformat(format) || format.contains(QLatin1Char('[')))
        return false;
    QString f = format;
    f.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"")));
    return f.contains(QRegularExpression(QStringLiteral("[hHsS]")));
}

// Converts a date, time or both into the number a cell holds: whole days since day 0 plus the
// fraction of the day. 01.01.2000 gives 36526, 12:00 gives 0.5, and both together give 36526.5.
double als_seriennummer(const QVariant& wert)
{
    if (wert.type() == QVariant::Date)
        return excel_nulltag().daysTo(wert.toDate());
    // 86400000 is the number of milliseconds in a day, so a time alone lies from 0 up to, but not
    // including, 1.
    if (wert.type() == QVariant::Time)
        return QTime(0, 0).msecsTo(wert.toTime()) / 86400000.0;
    const QDateTime zeit = wert.toDateTime();
    return excel_nulltag().daysTo(zeit.date()) + QTime(0, 0).msecsTo(zeit.time()) / 86400000.0;
}

// Mode 0's text of a value: dates as the cell shows them, so that they read
// back as the same date.
QString als_zelltext(const QVariant& wert)
{
    switch (wert.type()) {
    case QVariant::Date: return wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QVariant::DateTime: return wert.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case QVariant::Time: return wert.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return wert.toString();
    }
}

// Text of a number as a cell would show it without a format: 42.0 becomes "42", not "42.0" or an
// exponent form.
QString zahl_text(double wert)
{
    // Below 1e15 a whole double is exact and fits into qint64. The finite test comes first because
    // casting infinity or NaN to an integer is undefined.
    if (std::isfinite(wert) && std::floor(wert) == wert && std::fabs(wert) < 1e15)
        return QString::number(static_cast<qint64>(wert));
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3" and not
    // "0.30000000000000004".
    return QString::number(wert, 'g', 15);
}

// Uncompressed parts larger than this are refused (a QByteArray holds less
// than 2 GiB).
constexpr quint64 max_eintrag = 256ull * 1024 * 1024;

// What one workbook may still make the reader do ("/Allgemein/limit_excel_*").
struct SGrenzen {
    // Both counters are what is left, not what was used. They run down across the parts and sheets
    // of one workbook, so many small parts count the same as one big one.
    quint64 bytes;
    quint64 zellen;
    // Tells a limit failure apart from a missing or damaged part, since both make lese_eintrag
    // return false. It is not reset once set.
    bool ueberschritten = false;

    // The settings are read anew for each workbook, so a changed limit takes effect with the next
    // file that is read. Kilobytes are widened to 64 bits before the multiplication.
    SGrenzen()
        : bytes(static_cast<quint64>(gib_sv_limit_excel_entpackt_kb().gib_wert()) * 1024),
          zellen(gib_sv_limit_excel_zellen().gib_wert())
    {
    }
    // One more cell; false once the cells are used up.
    bool zelle()
    {
        // Testing before counting down keeps the unsigned counter from wrapping. With a limit of
        // 3, three calls succeed and the fourth returns false and marks the limit as exceeded.
        if (zellen == 0) {
            ueberschritten = true;
            return false;
        }
        --zellen;
        return true;
    }
};

QString zu_gross_text(const QString& datei)
{
    return QStringLiteral("Die Datei '%1' überschreitet die Grenzen einer Excel-Mappe (%2 KB entpackt, "
                          "%3 Zellen) - nicht eingelesen.")
        .arg(datei)
        .arg(gib_sv_limit_excel_entpackt_kb().gib_wert())
        .arg(gib_sv_limit_excel_zellen().gib_wert());
}

// false when the part is missing or unreadable, or when it would unpack
// more than the workbook has left (grenzen.ueberschritten then).
bool lese_eintrag(unzFile zip, const QString& name, QByteArray& daten, SGrenzen& grenzen)
{
    daten.clear();
    // The 2 makes minizip compare part names without case.
    if (unzLocateFile(zip, name.toUtf8().constData(), 2) != UNZ_OK)
        return false;
    // The smaller of the fixed limit per part and the rest of the workbook's budget applies to
    // this part.
    const quint64 grenze = std::min(max_eintrag, grenzen.bytes);
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The size stated in the zip directory allows a refusal before anything is unpacked.
    if (info.uncompressed_size > grenze) {
        grenzen.ueberschritten = true;
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    char puffer[65536];
    int n = 0;
    bool ok = true;
    while ((n = unzReadCurrentFile(zip, puffer, sizeof puffer)) > 0) {
        // Counts what really comes out of the decompressor, because the stated size is just a
        // number in the file and may be lower than the real one.
        if (static_cast<quint64>(daten.size()) + static_cast<quint64>(n) > grenze) {
            grenzen.ueberschritten = true;
            ok = false;
            break;
        }
        daten.append(puffer, n);
    }
    // minizip returns a negative number for a read error and 0 at the regular end of the part;
    // both end the loop above.
    if (n < 0)
        ok = false;
    unzCloseCurrentFile(zip);
    // Charges the unpacked bytes to the workbook, even when reading broke off. With 1000 bytes
    // left and a part of 300, the next part may have 700. The inner minimum rules out an unsigned
    // wrap.
    grenzen.bytes -= std::min(grenzen.bytes, static_cast<quint64>(daten.size()));
    return ok;
}

// Compares the local name without its prefix, so "id" finds r:id on a sheet element. A missing
// attribute gives a null string, which toInt turns into 0.
QString attribut(const QXmlStreamReader& xml, const char* name)
{
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == QLatin1String(name))
            return a.value().toString();
    return QString();
}

// Follows the structure of an .xlsx file: the sheet list, the relations that lead to the sheet
// parts, the shared texts, the styles, then the sheets themselves. The order matters, because
// cells refer to texts and styles by index. On failure blaetter may already hold some sheets,
// which is why callers pass a local list and take it over only on success.
bool lese_xlsx(const QString& datei, std::vector<CQExcelDatei::CBlatt>& blaetter, QString& fehler,
               int& aktiv)
{
    unzFile zip = unzOpen64(QFile::encodeName(datei).constData());
    if (zip == nullptr) {
        fehler = QStringLiteral("Die Datei '%1' ist keine Excel-Mappe.").arg(datei);
        return false;
    }
    // Closes the zip on each of the many return paths below.
    struct Schliesser {
        unzFile z;
        ~Schliesser() { unzClose(z); }
    } schliesser{zip};

    SGrenzen grenzen;
    // Sets the error text for an exceeded limit and returns whether that was the cause. Callers
    // use it to keep the limit message from being replaced by a general one.
    auto zu_gross = [&] {
        if (grenzen.ueberschritten) fehler = zu_gross_text(datei);
        return grenzen.ueberschritten;
    };
    QByteArray daten;
    // Sheet names and their relation ids.
    if (!lese_eintrag(zip, QStringLiteral("xl/workbook.xml"), daten, grenzen)) {
        if (!zu_gross())
            fehler = QStringLiteral("Die Datei '%1' enthält keine Arbeitsmappe.").arg(datei);
        return false;
    }
    std::vector<std::pair<QString, QString>> blattliste;
    {
        QXmlStreamReader xml(daten);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet"))
                blattliste.emplace_back(attribut(xml, "name"), attribut(xml, "id"));
            else if (xml.isStartElement() && xml.name() == QLatin1String("workbookView"))
                aktiv = attribut(xml, "activeTab").toInt();
        }
    }
    std::map<QString, QString> ziele;
    // The relations, shared texts and styles are optional: without them the defaults below apply.
    // A part refused because of its size is different and ends the reading, hence the check after
    // each of them.
    if (lese_eintrag(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), daten, grenzen)) {
        QXmlStreamReader xml(daten);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                ziele[attribut(xml, "Id")] = attribut(xml, "Target");
        }
    }
    if (zu_gross())
        return false;
    QStringList texte;
    if (lese_eintrag(zip, QStringLiteral("xl/sharedStrings.xml"), daten, grenzen)) {
        QXmlStreamReader xml(daten);
        QString aktuell;
        // Inside an si element the text may be split into several formatted runs, each with its
        // own t; they are joined into one string. Phonetic hints (rPh) also contain t elements but
        // are not part of the cell's text.
        bool in_si = false;
        bool in_rph = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("si")) {
                    in_si = true;
                    aktuell.clear();
                } else if (xml.name() == QLatin1String("rPh")) {
                    in_rph = true;
                } else if (in_si && !in_rph && xml.name() == QLatin1String("t")) {
                    aktuell += xml.readElementText();
                }
            } else if (xml.isEndElement()) {
                if (xml.name() == QLatin1String("si")) {
                    // Appended even when empty, since cells address these texts by position and a
                    // gap would shift the ones that follow.
                    texte << aktuell;
                    in_si = false;
                } else if (xml.name() == QLatin1String("rPh")) {
                    in_rph = false;
                }
            }
        }
    }

    // Number format of each cell style (index = the cell's "s").
    if (zu_gross())
        return false;
    QStringList stilformate;
    if (lese_eintrag(zip, QStringLiteral("xl/styles.xml"), daten, grenzen)) {
        // Formats with these ids are not written out in the file, so their codes have to be known
        // here. A format the file defines under the same id takes precedence.
        static const std::map<int, QString> eingebaut = {
            {1, "0"},          {2, "0.00"},        {3, "#,##0"},      {4, "#,##0.00"},
            {9, "0%"},         {10, "0.00%"},      {11, "0.00E+00"},  {14, "dd.mm.yyyy"},
            {15, "d-mmm-yy"},  {16, "d-mmm"},      {17, "mmm-yy"},    {18, "h:mm AM/PM"},
            {19, "h:mm:ss AM/PM"}, {20, "h:mm"},   {21, "h:mm:ss"},   {22, "dd.mm.yyyy hh:mm"},
            {45, "mm:ss"},     {46, "[h]:mm:ss"},  {47, "mm:ss.0"},   {49, "@"}};
        std::map<int, QString> eigene;
        QXmlStreamReader xml(daten);
        // xf elements also occur in cellStyleXfs, but a cell's "s" counts only those in cellXfs.
        // Without this flag the indexes would be off.
        bool in_xfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("numFmt")) {
                    eigene[attribut(xml, "numFmtId").toInt()] = attribut(xml, "formatCode");
                } else if (xml.name() == QLatin1String("cellXfs")) {
                    in_xfs = true;
                } else if (in_xfs && xml.name() == QLatin1String("xf")) {
                    const int id = attribut(xml, "numFmtId").toInt();
                    const auto e = eigene.find(id);
                    const auto b = eingebaut.find(id);
                    // Each xf adds exactly one entry, an empty one for an unknown id, so that
                    // positions stay aligned. A cell with s="3" takes the fourth entry; if that
                    // has id 14, its format is "dd.mm.yyyy".
                    stilformate << (e != eigene.end() ? e->second : b != eingebaut.end() ? b->second : QString());
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
                in_xfs = false;
            }
        }
    }

    if (zu_gross())
        return false;

    // Each sheet part is read once: a part that a second sheet names again
    // would only multiply its cells.
    std::set<QString> gelesen;
    int nummer = 0;
    for (const auto& eintrag : blattliste) {
        ++nummer;
        // Without a relation the conventional part name is used, numbered by the sheet's position
        // in the list starting at 1.
        QString ziel = ziele.count(eintrag.second) ? ziele[eintrag.second]
                                                   : QStringLiteral("worksheets/sheet%1.xml").arg(nummer);
        // A target with a leading slash counts from the root of the zip, where names have no
        // slash: "/xl/worksheets/sheet1.xml" loses it. Other targets are relative to xl:
        // "worksheets/sheet1.xml" gets "xl/" in front.
        if (ziel.startsWith(QLatin1Char('/')))
            ziel = ziel.mid(1);
        else
            ziel = QStringLiteral("xl/") + ziel;
        if (!gelesen.insert(ziel).second) {
            fehler = QStringLiteral("Das Blatt '%1' der Datei '%2' verweist auf den Teil '%3' eines "
                                    "anderen Blattes - nicht eingelesen.")
                         .arg(eintrag.first, datei, ziel);
            return false;
        }
        CQExcelDatei::CBlatt blatt;
        blatt.name = eintrag.first;
        if (!lese_eintrag(zip, ziel, daten, grenzen)) {
            if (!zu_gross())
                fehler = QStringLiteral("Das Blatt '%1' der Datei '%2' kann nicht gelesen werden.")
                             .arg(eintrag.first, datei);
            return false;
        }
        QXmlStreamReader xml(daten);
        int zeile = 0;
        int spalte = 0;
        QString typ;
        QString stil;
        QString wert;
        QString formel;
        bool hat_wert = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("c")) {
                    // Zero marks a position that could not be read. lese_zellbezug leaves its
                    // outputs alone on a mismatch, so without the reset the cell would land on the
                    // previous cell's position.
                    zeile = spalte = 0;
                    lese_zellbezug(attribut(xml, "r"), zeile, spalte);
                    typ = attribut(xml, "t");
                    stil = attribut(xml, "s");
                    wert.clear();
                    formel.clear();
                    hat_wert = false;
                } else if (name == QLatin1String("v")) {
                    wert = xml.readElementText();
                    hat_wert = true;
                } else if (name == QLatin1String("f")) {
                    // A cell may have both a formula and its last computed value; both are kept,
                    // and the value is what reading the cell returns.
                    formel = xml.readElementText();
                } else if (name == QLatin1String("t") && typ == QLatin1String("inlineStr")) {
                    wert += xml.readElementText();
                    hat_wert = true;
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                // Cells that carry only a style are not taken over and do not count against the
                // limit.
                if (zeile < 1 || spalte < 1 || (!hat_wert && formel.isEmpty()))
                    continue;
                if (!grenzen.zelle()) {
                    fehler = zu_gross_text(datei);
                    return false;
                }
                CQExcelDatei::CZelle zelle;
                if (typ == QLatin1String("s")) {
                    bool ok = false;
                    const int i = wert.toInt(&ok);
                    // For type "s" the value is an index into the shared texts. An index outside
                    // the list gives an empty text instead of failing the workbook.
                    zelle.wert = ok && i >= 0 && i < texte.size() ? texte.at(i) : QString();
                } else if (typ == QLatin1String("str") || typ == QLatin1String("inlineStr")
                           || typ == QLatin1String("e")) {
                    zelle.wert = wert;
                } else if (typ == QLatin1String("b")) {
                    zelle.wert = wert.trimmed() == QLatin1String("1");
                } else if (hat_wert) {
                    bool ok = false;
                    const double d = wert.toDouble(&ok);
                    // Without a special type the value is a number. Dates arrive this way too, as
                    // serial numbers that only the format identifies; lese_zelle turns them into
                    // date texts.
                    zelle.wert = ok ? QVariant(d) : QVariant(wert);
                }
                if (!formel.isEmpty())
                    zelle.formel = QLatin1Char('=') + formel;
                bool ok = false;
                const int s = stil.toInt(&ok);
                if (ok && s >= 0 && s < stilformate.size())
                    zelle.format = stilformate.at(s);
                blatt.zellen[{zeile, spalte}] = zelle;
            }
        }
        // atEnd also becomes true at a syntax error, so the loop alone cannot tell a complete
        // sheet from a broken one.
        if (xml.hasError()) {
            fehler = QStringLiteral("Das Blatt '%1' der Datei '%2' ist fehlerhaft: %3")
                         .arg(eintrag.first, datei, xml.errorString());
            return false;
        }
        blaetter.push_back(std::move(blatt));
    }
    return true;
}

// Reader for the old binary format. It delivers values only: neither formats, formulas nor the
// active sheet are filled in. Since there is no Schliesser here, each return after a successful
// open has to close the handle itself.
bool lese_xls(const QString& datei, std::vector<CQExcelDatei::CBlatt>& blaetter, QString& fehler)
{
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(datei).constData(), &handle) != FREEXL_OK) {
        // A failed open may still have allocated the handle.
        if (handle != nullptr)
            freexl_close(handle);
        fehler = QStringLiteral("Die Datei '%1' ist keine Excel-Mappe.").arg(datei);
        return false;
    }
    SGrenzen grenzen;
    unsigned int anzahl = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &anzahl);
    for (unsigned int b = 0; b < anzahl; ++b) {
        CQExcelDatei::CBlatt blatt;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(b), &name) == FREEXL_OK
            && name != nullptr)
            blatt.name = QString::fromUtf8(name);
        unsigned int zeilen = 0;
        unsigned short spalten = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(b)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &zeilen, &spalten) != FREEXL_OK) {
            freexl_close(handle);
            fehler = QStringLiteral("Das Blatt '%1' der Datei '%2' kann nicht gelesen werden.")
                         .arg(blatt.name, datei);
            return false;
        }
        for (unsigned int z = 0; z < zeilen; ++z) {
            for (unsigned short s = 0; s < spalten; ++s) {
                FreeXL_CellValue zelle;
                if (freexl_get_cell_value(handle, z, s, &zelle) != FREEXL_OK)
                    continue;
                QVariant wert;
                switch (zelle.type) {
                // Whole numbers become double, so numeric cells have the same type as those from
                // lese_xlsx.
                case FREEXL_CELL_INT: wert = static_cast<double>(zelle.value.int_value); break;
                case FREEXL_CELL_DOUBLE: wert = zelle.value.double_value; break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT: wert = QString::fromUtf8(zelle.value.text_value); break;
                // freexl delivers dates and times as texts in ISO form. They become real date
                // types here, whereas lese_xlsx leaves them as serial numbers.
                case FREEXL_CELL_DATE:
                    wert = QDate::fromString(QString::fromLatin1(zelle.value.text_value), Qt::ISODate);
                    break;
                case FREEXL_CELL_DATETIME:
                    wert = QDateTime::fromString(QString::fromLatin1(zelle.value.text_value),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    break;
                case FREEXL_CELL_TIME:
                    wert = QTime::fromString(QString::fromLatin1(zelle.value.text_value),
                                             QStringLiteral("HH:mm:ss"));
                    break;
                // Empty cells and other types are skipped before the cell count, so a sheet with
                // large dimensions but few values uses up little of the limit.
                default: continue;
                }
                if (!grenzen.zelle()) {
                    freexl_close(handle);
                    fehler = zu_gross_text(datei);
                    return false;
                }
                // freexl counts rows and columns from 0, the cell map from 1.
                blatt.zellen[{static_cast<int>(z) + 1, s + 1}].wert = wert;
            }
        }
        blaetter.push_back(std::move(blatt));
    }
    freexl_close(handle);
    return true;
}


// The workbook part's content type of a template (.xltx) instead of a
// workbook: the zip is written again with that one part changed.
bool setze_vorlagentyp(const QString& datei, QString& fehler)
{
    static const QByteArray mappe("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    static const QByteArray vorlage("application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml");
    const QString fehltext = QStringLiteral("Die Datei '%1' kann nicht als Vorlage geschrieben werden.").arg(datei);
    // The whole content is held in memory because the same path is overwritten below. The block
    // closes the file for reading before it is opened for writing.
    std::vector<std::pair<QByteArray, QByteArray>> teile;
    {
        unzFile zip = unzOpen64(QFile::encodeName(datei).constData());
        if (zip == nullptr) {
            fehler = fehltext;
            return false;
        }
        bool ok = unzGoToFirstFile(zip) == UNZ_OK;
        while (ok) {
            char name[1024];
            unz_file_info64 info;
            if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK
                || unzOpenCurrentFile(zip) != UNZ_OK) {
                ok = false;
                break;
            }
            QByteArray daten;
            char puffer[65536];
            int n = 0;
            while ((n = unzReadCurrentFile(zip, puffer, sizeof puffer)) > 0) daten.append(puffer, n);
            unzCloseCurrentFile(zip);
            if (n < 0) {
                ok = false;
                break;
            }
            teile.emplace_back(QByteArray(name), daten);
            const int weiter = unzGoToNextFile(zip);
            // The end of the list is the regular way out and leaves ok true; another result that
            // is not UNZ_OK counts as a failure.
            if (weiter == UNZ_END_OF_LIST_OF_FILE) break;
            ok = weiter == UNZ_OK;
        }
        unzClose(zip);
        if (!ok) {
            fehler = fehltext;
            return false;
        }
    }
    bool gefunden = false;
    for (auto& teil : teile)
        if (teil.first == "[Content_Types].xml" && teil.second.contains(mappe)) {
            teil.second.replace(mappe, vorlage);
            gefunden = true;
        }
    // Without the expected type nothing has been written yet, so the file on disk stays as it was.
    if (!gefunden) {
        fehler = fehltext;
        return false;
    }
    // APPEND_STATUS_CREATE starts the file anew; from here on the former content exists only in
    // teile.
    zipFile zip = zipOpen64(QFile::encodeName(datei).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        fehler = fehltext;
        return false;
    }
    bool ok = true;
    for (const auto& teil : teile) {
        // The chain stops at the first failing step. The parts keep their order and names; their
        // timestamps and other zip details are not carried over.
        ok = zipOpenNewFileInZip64(zip, teil.first.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK
             && zipWriteInFileInZip(zip, teil.second.constData(), static_cast<unsigned>(teil.second.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
        if (!ok) break;
    }
    // Runs after a failed part as well, because it releases the writer. The zip directory is
    // written here, so its result decides too.
    if (zipClose(zip, nullptr) != ZIP_OK) ok = false;
    if (!ok) fehler = fehltext;
    return ok;
}

} // namespace

// typisiert selects the rules of mode 1: values keep their type, and the queries that return
// nothing in mode 0 are answered.
CQExcelDatei::CQExcelDatei(bool typisiert) : ftypisiert(typisiert) {}

CQExcelDatei::~CQExcelDatei() = default;

// Reads a workbook without touching the open one, so kopiere_blatt can also use it for a second
// file. The flag for errors is left alone; the reason for a failure comes back in fehler.
bool CQExcelDatei::lese_mappe(const QString& datei, std::vector<CBlatt>& blaetter, QString& fehler,
                              int* aktiv)
{
    blaetter.clear();
    int aktives = 0;
    if (aktiv)
        *aktiv = 0;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei '%1' kann nicht geöffnet werden: %2").arg(datei, f.errorString());
        return false;
    }
    const QByteArray kopf = f.read(4);
    f.close();
    // A zip starts with "PK", so the content decides and not the file extension. For the old
    // format the active sheet stays 0.
    if (!kopf.startsWith("PK"))
        return lese_xls(datei, blaetter, fehler);
    if (!lese_xlsx(datei, blaetter, fehler, aktives))
        return false;
    // Keeps the result usable as an index: activeTab 5 in a workbook with 3 sheets gives 0.
    if (aktiv && aktives >= 0 && aktives < static_cast<int>(blaetter.size()))
        *aktiv = aktives;
    return true;
}

// Writes the complete sheet list into a new file; nothing of an existing file at that path is
// merged in. Whatever the cell map does not hold, such as column widths, is therefore not in the
// result.
bool CQExcelDatei::schreibe_mappe(const QString& datei, const std::vector<CBlatt>& blaetter,
                                  QString& fehler, int aktiv)
{
    lxw_workbook* mappe = workbook_new(QFile::encodeName(datei).constData());
    if (mappe == nullptr) {
        fehler = QStringLiteral("Die Datei '%1' kann nicht angelegt werden.").arg(datei);
        return false;
    }
    std::map<QString, lxw_format*> formate;
    // Creates one format object per distinct text and shares it between cells and sheets. Null
    // stands for the default format, which libxlsxwriter accepts.
    auto format = [&](const QString& text) -> lxw_format* {
        if (text.isEmpty() || text == QLatin1String("Standard") || text == QLatin1String("General"))
            return nullptr;
        auto it = formate.find(text);
        if (it != formate.end())
            return it->second;
        lxw_format* neu = workbook_add_format(mappe);
        format_set_num_format(neu, text.toUtf8().constData());
        formate[text] = neu;
        return neu;
    };
    bool ok = true;
    for (const CBlatt& blatt : blaetter) {
        lxw_worksheet* ws = workbook_add_worksheet(mappe, blatt.name.toUtf8().constData());
        if (ws == nullptr) {
            fehler = QStringLiteral("Das Blatt '%1' kann nicht angelegt werden.").arg(blatt.name);
            ok = false;
            break;
        }
        // The position in the list is derived from the element's address, as the loop has no
        // counter.
        if (&blatt - blaetter.data() == aktiv)
            worksheet_activate(ws);
        for (const auto& eintrag : blatt.zellen) {
            // The library counts from 0: cell 1/1 is written as 0/0.
            const lxw_row_t z = static_cast<lxw_row_t>(eintrag.first.first - 1);
            const lxw_col_t s = static_cast<lxw_col_t>(eintrag.first.second - 1);
            const CZelle& zelle = eintrag.second;
            const QVariant& w = zelle.wert;
            lxw_error e = LXW_NO_ERROR;
            // A formula goes before a value, so methods that set a value must clear the formula or
            // the new value would not be saved.
            if (!zelle.formel.isEmpty()) {
                e = worksheet_write_formula(ws, z, s, zelle.formel.toUtf8().constData(), format(zelle.format));
            } else if (w.type() == QVariant::Date || w.type() == QVariant::DateTime
                       || w.type() == QVariant::Time) {
                QString f = zelle.format;
                // A date is written as a plain number, and without a date format it would show as
                // 36526 instead of 01.01.2000.
                if (f.isEmpty())
                    f = w.type() == QVariant::Date ? QStringLiteral("dd.mm.yyyy")
                        : w.type() == QVariant::Time ? QStringLiteral("hh:mm:ss")
                                                     : QStringLiteral("dd.mm.yyyy hh:mm:ss");
                e = worksheet_write_number(ws, z, s, als_seriennummer(w), format(f));
            } else if (w.type() == QVariant::Bool) {
                e = worksheet_write_boolean(ws, z, s, w.toBool() ? 1 : 0, format(zelle.format));
            } else if (w.type() == QVariant::Double || w.type() == QVariant::Int
                       || w.type() == QVariant::LongLong || w.type() == QVariant::UInt
                       || w.type() == QVariant::ULongLong) {
                e = worksheet_write_number(ws, z, s, w.toDouble(), format(zelle.format));
            } else if (w.isValid() && !w.toString().isEmpty()) {
                e = worksheet_write_string(ws, z, s, w.toString().toUtf8().constData(), format(zelle.format));
            } else if (format(zelle.format) != nullptr) {
                // An empty cell is written only if it has a format to keep; otherwise it is left
                // out of the file.
                e = worksheet_write_blank(ws, z, s, format(zelle.format));
            }
            // One bad cell makes the result false but does not end the loop, so the text names the
            // last failing cell.
            if (e != LXW_NO_ERROR) {
                fehler = QStringLiteral("Die Zelle %1/%2 kann nicht geschrieben werden: %3")
                             .arg(z + 1).arg(s + 1).arg(QString::fromUtf8(lxw_strerror(e)));
                ok = false;
            }
        }
    }
    // Called after errors too, because it is what writes the file and frees the workbook. Its own
    // error is reported only if no earlier one exists.
    const lxw_error e = workbook_close(mappe);
    if (ok && e != LXW_NO_ERROR) {
        fehler = QStringLiteral("Die Datei '%1' kann nicht geschrieben werden: %2")
                     .arg(datei, QString::fromUtf8(lxw_strerror(e)));
        ok = false;
    }
    // libxlsxwriter marks the file as a workbook, so a template needs the second pass. That pass
    // has to wait until the file is closed.
    if (ok && QFileInfo(datei).suffix().compare(QLatin1String("xltx"), Qt::CaseInsensitive) == 0)
        ok = setze_vorlagentyp(datei, fehler);
    return ok;
}

// Records a failure silently and returns false, so that callers can return it directly. Used for
// outcomes such as a missing sheet or no open workbook; fehler is the variant that also notifies
// someone.
bool CQExcelDatei::fehlt(const char* schritt, const QString& text)
{
    ffehler = QString::fromLatin1(schritt) + QStringLiteral(": ") + text;
    ffehlerflag = true;
    return false;
}

bool CQExcelDatei::fehler(const char* schritt, const QString& text)
{
    fehlt(schritt, text);
    // A box only where one can be shown: on the GUI thread of a GUI program.
    QCoreApplication* anwendung = QCoreApplication::instance();
    // The cast fails for a console program and for a missing application object, and widgets may
    // only be used on the GUI thread. In those cases, or with messages switched off, the text goes
    // to the log.
    if (fzeige_fehler && qobject_cast<QApplication*>(anwendung) != nullptr
        && QThread::currentThread() == anwendung->thread())
        QMessageBox::critical(nullptr, QStringLiteral("ZEL Excel Interface !"), ffehler, QMessageBox::Ok);
    else
        CQCat::gib_instanz()->warn(CQString(QStringLiteral("Excel: ") + ffehler));
    return false;
}

// The pointer leads into fblaetter and becomes invalid when sheets are added or removed, so it
// should be fetched again after such a step. Null means that no workbook is open.
CQExcelDatei::CBlatt* CQExcelDatei::aktuelles_blatt()
{
    if (!foffen || faktuell < 0 || faktuell >= static_cast<int>(fblaetter.size()))
        return nullptr;
    return &fblaetter[static_cast<size_t>(faktuell)];
}

int CQExcelDatei::finde_blatt(const QString& name, Qt::CaseSensitivity art) const
{
    for (size_t i = 0; i < fblaetter.size(); ++i)
        if (fblaetter[i].name.compare(name, art) == 0)
            return static_cast<int>(i);
    return -1;
}

// Common entry check of the cell operations. Once it has returned true, aktuelles_blatt is not
// null, which the callers rely on without testing again.
bool CQExcelDatei::pruefe_zelle(const char* schritt, int zeile, int spalte)
{
    if (aktuelles_blatt() == nullptr)
        return fehlt(schritt, QStringLiteral("Keine Excel-Mappe geöffnet."));
    // 1048576 rows and 16384 columns (XFD) are the size of an .xlsx sheet; cells beyond it could
    // be held in memory but not written.
    if (zeile < 1 || spalte < 1 || zeile > 1048576 || spalte > 16384)
        return fehler(schritt, QStringLiteral("Ungültige Zelle %1/%2.").arg(zeile).arg(spalte));
    return true;
}

// A name the file can hold; Excel compares sheet names without case.
bool CQExcelDatei::pruefe_neuen_namen(const char* schritt, const QString& name, int ausser)
{
    static const QRegularExpression verboten(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (name.isEmpty() || name.size() > 31 || name.contains(verboten) || name.startsWith(QLatin1Char('\''))
        || name.endsWith(QLatin1Char('\'')))
        return fehler(schritt, QStringLiteral("Der Blattname '%1' ist ungültig.").arg(name));
    const int vorhanden = finde_blatt(name, Qt::CaseInsensitive);
    // ausser is the index of a sheet that may keep the name because it is about to be replaced; -1
    // allows none.
    if (vorhanden >= 0 && vorhanden != ausser)
        return fehler(schritt, QStringLiteral("Das Blatt '%1' ist bereits vorhanden.").arg(name));
    return true;
}

void CQExcelDatei::setze_vorlagendatei(const CQString& datei) { fvorlage = datei; }

// Replaces the open workbook by one with a single empty sheet. The path is made absolute so that a
// later change of the working directory does not move the target.
void CQExcelDatei::neue_mappe(const QString& datei, const QString& blatt)
{
    CBlatt neu;
    neu.name = blatt.isEmpty() ? QStringLiteral("Tabelle1") : blatt;
    fblaetter.assign(1, neu);
    foffen = true;
    faktuell = faktiv = 0;
    fgeaendert = false;
    fdatei = datei.isEmpty() ? QString() : QFileInfo(datei).absoluteFilePath();
}

// Builds the workbook from a template, selects the named sheet and saves at once. The template set
// by the caller comes first, then leere_vorlage.xlt, and without either the workbook starts with
// one empty sheet.
bool CQExcelDatei::erzeuge_exceltabelle(const CQString& datei, const CQString& blatt)
{
    ffehlerflag = false;
    QString vorlage = fvorlage;
    if (vorlage.isEmpty())
        vorlage = suche_support_datei(QStringLiteral("leere_vorlage.xlt"), true, false);
    std::vector<CBlatt> blaetter;
    int aktiv = 0;
    if (!vorlage.isEmpty()) {
        QString text;
        if (!lese_mappe(vorlage, blaetter, text, &aktiv))
            return fehler("erzeuge_exceltabelle", text);
    }
    if (blaetter.empty()) {
        if (!blatt.isEmpty() && !pruefe_neuen_namen("erzeuge_exceltabelle", blatt, -1))
            return false;
        neue_mappe(datei, blatt);
    } else {
        fblaetter = std::move(blaetter);
        foffen = true;
        faktuell = faktiv = aktiv;
        fdatei = QFileInfo(datei).absoluteFilePath();
    }
    // Mode 1 drops the template's placeholder sheets once the named one is there.
    if (ftypisiert && !blatt.isEmpty() && finde_blatt(blatt) >= 0) {
        // The named sheet is known to exist and is spared, so the workbook cannot run out of
        // sheets here.
        for (const QString& platzhalter : {QStringLiteral("LEER"), QStringLiteral("dummy")}) {
            const int i = finde_blatt(platzhalter);
            if (i >= 0 && platzhalter != QString(blatt))
                entferne_blatt(i);
        }
    }
    // With a template the named sheet must be in it. If it is not, the workbook is closed again
    // and no file is written.
    if (!blatt.isEmpty() && !setze_blatt(blatt)) {
        foffen = false;
        fblaetter.clear();
        return false;
    }
    return abspeichen();
}

bool CQExcelDatei::oeffne_mappe(const CQString& datei, const CQString& blatt)
{
    ffehlerflag = false;
    if (datei.isEmpty()) {
        // A new workbook without a file; speichern_unter gives it one.
        if (!blatt.isEmpty() && !pruefe_neuen_namen("oeffne_mappe", blatt, -1))
            return false;
        neue_mappe(QString(), blatt);
        return true;
    }
    std::vector<CBlatt> blaetter;
    QString text;
    int aktiv = 0;
    // Reading into a local list leaves the workbook opened before unchanged if this one fails.
    if (!lese_mappe(datei, blaetter, text, &aktiv))
        return fehler("oeffne_mappe", text);
    if (blaetter.empty())
        return fehler("oeffne_mappe", QStringLiteral("Die Datei '%1' enthält kein Blatt.").arg(datei));
    fblaetter = std::move(blaetter);
    foffen = true;
    // Without a name the workbook's active sheet is the current one.
    faktuell = faktiv = aktiv;
    fgeaendert = false;
    fdatei = QFileInfo(datei).absoluteFilePath();
    // If the sheet is missing the result is false, but the new workbook stays open on its active
    // sheet.
    if (!blatt.isEmpty())
        return setze_blatt(blatt);
    return true;
}

bool CQExcelDatei::setze_blatt(const CQString& blatt)
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("setze_blatt", QStringLiteral("Keine Excel-Mappe geöffnet."));
    const int i = finde_blatt(blatt);
    if (i < 0)
        return fehlt("setze_blatt", QStringLiteral("Das Blatt '%1' ist nicht vorhanden.").arg(blatt));
    // faktuell is the sheet the cell operations use, faktiv the one Excel shows when the saved
    // file is opened. An explicit choice sets both.
    faktuell = faktiv = i;
    return true;
}

bool CQExcelDatei::kopiere_blatt(const CQString& mappe, const CQString& blatt,
                                 const CQString& neuer_name)
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("kopiere_blatt", QStringLiteral("Keine Excel-Mappe geöffnet."));
    std::vector<CBlatt> andere;
    if (mappe.isEmpty()) {
        // A copy of the list, not a reference: the target may be deleted below, and it can even be
        // the source sheet itself.
        andere = fblaetter;
    } else {
        QString text;
        if (!lese_mappe(mappe, andere, text))
            return fehler("kopiere_blatt", text);
    }
    auto quelle = std::find_if(andere.begin(), andere.end(),
                               [&](const CBlatt& b) { return b.name == QString(blatt); });
    if (quelle == andere.end())
        return fehlt("kopiere_blatt",
                      QStringLiteral("Das Blatt '%1' ist in '%2' nicht vorhanden.").arg(blatt, mappe));
    // A sheet of the target name is replaced.
    const int alt = finde_blatt(neuer_name);
    // The name is checked before the old sheet is deleted, so an invalid name costs nothing.
    if (!pruefe_neuen_namen("kopiere_blatt", neuer_name, alt))
        return false;
    if (alt >= 0 && !loesche_blatt(neuer_name))
        return false;
    CBlatt kopie = *quelle;
    kopie.name = neuer_name;
    fblaetter.push_back(std::move(kopie));
    // The copy sits at the end of the list, not at the place of the sheet it replaced.
    faktuell = faktiv = static_cast<int>(fblaetter.size()) - 1;
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::exist_blatt(const CQString& blatt)
{
    ffehlerflag = false;
    const int i = foffen ? finde_blatt(blatt) : -1;
    // A missing sheet is an answer and not a failure: hat_fehler stays false.
    if (i < 0)
        return false;
    // Only the current sheet moves. The one shown on opening the saved file stays as it was,
    // unlike with setze_blatt.
    faktuell = i;
    return true;
}

bool CQExcelDatei::neues_blatt(const CQString& blatt)
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("neues_blatt", QStringLiteral("Keine Excel-Mappe geöffnet."));
    if (!pruefe_neuen_namen("neues_blatt", blatt, -1))
        return false;
    CBlatt neu;
    neu.name = blatt;
    fblaetter.push_back(neu);
    faktuell = faktiv = static_cast<int>(fblaetter.size()) - 1;
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::loesche_blatt(const CQString& blatt)
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("loesche_blatt", QStringLiteral("Keine Excel-Mappe geöffnet."));
    // A workbook keeps at least one sheet: a placeholder comes first.
    if (fblaetter.size() < 2 && !neues_blatt(CQString("dummy")))
        return false;
    const int i = finde_blatt(blatt);
    // Runs after the placeholder was added, as that shifts nothing: new sheets go to the end.
    // Deleting the only sheet "A" gives A and dummy first, then dummy alone at index 0.
    if (i < 0)
        return fehlt("loesche_blatt", QStringLiteral("Das Blatt '%1' ist nicht vorhanden.").arg(blatt));
    entferne_blatt(i);
    fgeaendert = true;
    return true;
}

// Callers must pass a valid index and make sure another sheet remains, since both markers fall
// back to 0.
void CQExcelDatei::entferne_blatt(int i)
{
    fblaetter.erase(fblaetter.begin() + i);
    // Both markers must keep pointing at the same sheet after the gap closes. Removing index 1
    // turns marker 2 into 1, leaves 0 alone, and sends a marker on the removed sheet to the first
    // one.
    for (int* nummer : {&faktuell, &faktiv}) {
        if (*nummer > i)
            --*nummer;
        else if (*nummer == i || *nummer >= static_cast<int>(fblaetter.size()))
            *nummer = 0;
    }
}

// Gives the text a user would expect to see rather than the stored value. An empty, missing or
// out-of-range cell gives an empty text and sets no error.
CQString CQExcelDatei::lese_zelle(int zeile, int spalte)
{
    ffehlerflag = false;
    CBlatt* b = aktuelles_blatt();
    if (b == nullptr)
        return CQString();
    const auto it = b->zellen.find({zeile, spalte});
    if (it == b->zellen.end())
        return CQString();
    const QVariant& w = it->second.wert;
    switch (w.type()) {
    case QVariant::Date: return CQString(w.toDate().toString(QStringLiteral("dd.MM.yyyy")));
    case QVariant::Time: return CQString(w.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QVariant::DateTime:
        return CQString(w.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    case QVariant::Bool: return CQString(w.toBool() ? "WAHR" : "FALSCH");
    case QVariant::Double:
    case QVariant::Int:
    case QVariant::LongLong: {
        const double d = w.toDouble();
        // Only numbers below one day can be a time of day: 0.75 with "hh:mm" gives 64800 seconds
        // and "18:00:00". A larger number falls through to the plain number text.
        if (ist_zeitformat(it->second.format) && d >= 0 && d < 1) {
            // Rounds to whole seconds. A value just below 1 can round up to 86400, which the
            // remainder turns into 00:00:00.
            const qint64 sekunden = std::llround(d * 86400.0) % 86400;
            return CQString(QTime(0, 0).addSecs(static_cast<int>(sekunden)).toString(QStringLiteral("HH:mm:ss")));
        }
        // The time part is dropped: 36526.5 with a date format gives "01.01.2000". Rounding to
        // milliseconds keeps tiny errors in the fraction from changing the day.
        if (ist_datumsformat(it->second.format)) {
            const QDateTime zeit = QDateTime(excel_nulltag(), QTime(0, 0))
                                       .addMSecs(static_cast<qint64>(std::llround(d * 86400000.0)));
            return CQString(zeit.date().toString(QStringLiteral("dd.MM.yyyy")));
        }
        return CQString(zahl_text(d));
    }
    default: return CQString(w.toString());
    }
}

// The single path by which the setze_wert overloads store their value; range check, text limit and
// change mark are therefore in one place.
bool CQExcelDatei::setze_wert_var(int zeile, int spalte, const QVariant& wert)
{
    ffehlerflag = false;
    if (!pruefe_zelle("setze_wert_var", zeile, spalte))
        return false;
    const QVariant neu = ftypisiert ? wert : QVariant(als_zelltext(wert));
    // Longer texts would make the whole workbook unwritable.
    if (neu.type() == QVariant::String && neu.toString().size() > 32767)
        return fehler("setze_wert_var",
                      QStringLiteral("Der Text für die Zelle %1/%2 ist länger als 32767 Zeichen.")
                          .arg(zeile).arg(spalte));
    // Creates the cell if needed. Its number format stays, and the formula has to go because it
    // would win over the value when saving.
    CZelle& z = aktuelles_blatt()->zellen[{zeile, spalte}];
    z.wert = neu;
    z.formel.clear();
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::setze_wert(int zeile, int spalte, const CQString& text)
{
    return setze_wert_var(zeile, spalte, QVariant(QString(text)));
}

bool CQExcelDatei::setze_wert(int zeile, int spalte, int wert)
{
    // 99999999 is the program's "not set".
    if (wert == 99999999)
        return setze_wert_var(zeile, spalte, QVariant(QString()));
    if (ftypisiert)
        return setze_wert_var(zeile, spalte, QVariant(wert));
    return setze_wert_var(zeile, spalte, QString::number(wert));
}

bool CQExcelDatei::setze_wert(int zeile, int spalte, double wert, unsigned nachkommastellen)
{
    if (ftypisiert)
        return setze_wert_var(zeile, spalte, QVariant(wert));
    // As the program's number texts: 99999999 is "not set", as a count of decimals 0.
    if (wert == 99999999.0)
        return setze_wert_var(zeile, spalte, QVariant(QString()));
    // At most 15 decimals are written: 3.14159 with 2 gives "3.14", and 20 is treated as 15.
    const unsigned stellen = nachkommastellen == 99999999u ? 0u : qMin(nachkommastellen, 15u);
    return setze_wert_var(zeile, spalte, QString::number(wert, 'f', static_cast<int>(stellen)));
}

bool CQExcelDatei::setze_bereich(const CQString& bereich, const CQString& wert,
                                 const CQString& zahlenformat)
{
    ffehlerflag = false;
    // A single cell such as "B2" has one part, which then serves as both corners.
    const QStringList teile = QString(bereich).split(QLatin1Char(':'));
    int z1 = 0, s1 = 0, z2 = 0, s2 = 0;
    if (teile.size() > 2 || !lese_zellbezug(teile.first(), z1, s1)
        || !lese_zellbezug(teile.last(), z2, s2))
        return fehler("setze_bereich", QStringLiteral("Ungültiger Bereich '%1'.").arg(bereich));
    // The largest row and column suffice, since lese_zellbezug has already refused anything below
    // 1.
    if (!pruefe_zelle("setze_bereich", qMax(z1, z2), qMax(s1, s2)))
        return false;
    // Mode 0 leaves the format alone when none is given.
    const bool mit_format = ftypisiert || !zahlenformat.isEmpty();
    const QString format = zahlenformat.isEmpty() ? QStringLiteral("Standard") : QString(zahlenformat);
    // The corners may come in either order: "C3:A1" fills the same nine cells as "A1:C3".
    for (int z = qMin(z1, z2); z <= qMax(z1, z2); ++z)
        for (int s = qMin(s1, s2); s <= qMax(s1, s2); ++s) {
            CZelle& c = aktuelles_blatt()->zellen[{z, s}];
            bool ok = false;
            const double d = wert.toDouble(&ok);
            // In mode 1 a text that reads as a number is stored as one; in mode 0 it stays text.
            c.wert = ftypisiert && ok ? QVariant(d) : QVariant(QString(wert));
            c.formel.clear();
            if (mit_format)
                c.format = format;
        }
    fgeaendert = true;
    return true;
}

// Moves the rows from ab on by um rows. The keys of a map cannot be changed, so the cells move
// into a new map that then takes the place of the old one; iterators and references into the old
// map must not be used afterwards. Formulas move with their text unchanged.
void CQExcelDatei::verschiebe_zeilen(int ab, int um)
{
    CZellen neu;
    for (auto& e : aktuelles_blatt()->zellen) {
        int z = e.first.first;
        if (z >= ab)
            z += um;
        if (z >= 1)
            neu[{z, e.first.second}] = std::move(e.second);
    }
    aktuelles_blatt()->zellen.swap(neu);
}

bool CQExcelDatei::zeile_einfuegen(int zeile)
{
    ffehlerflag = false;
    if (!pruefe_zelle("zeile_einfuegen", zeile, 1))
        return false;
    verschiebe_zeilen(zeile, 1);
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::zeile_loeschen(int zeile)
{
    ffehlerflag = false;
    if (!pruefe_zelle("zeile_loeschen", zeile, 1))
        return false;
    CZellen& zellen = aktuelles_blatt()->zellen;
    // The row is emptied first. Otherwise its cells would stay wherever the row moving up has none
    // of its own.
    for (auto it = zellen.begin(); it != zellen.end();)
        it = it->first.first == zeile ? zellen.erase(it) : std::next(it);
    verschiebe_zeilen(zeile + 1, -1);
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::copy_paste(int zeile, int von_spalte, int bis_spalte, int ziel, bool einfuegen)
{
    ffehlerflag = false;
    // Checks the upper limits; the lower ones follow in the next test, which is why the column is
    // raised to at least 1 here.
    if (!pruefe_zelle("copy_paste", qMax(zeile, ziel), qMax(1, qMax(von_spalte, bis_spalte))))
        return false;
    if (zeile < 1 || ziel < 1 || von_spalte < 1 || bis_spalte < von_spalte)
        return fehler("copy_paste", QStringLiteral("Ungültige Zeile oder Spalten."));
    if (einfuegen) {
        verschiebe_zeilen(ziel, 1);
        // Inserting pushed the source down if it lies at or below the target: copying row 5 to an
        // inserted row 3 has to read from row 6.
        if (zeile >= ziel)
            ++zeile;
    }
    CZellen& zellen = aktuelles_blatt()->zellen;
    for (int s = von_spalte; s <= bis_spalte; ++s) {
        const auto it = zellen.find({zeile, s});
        // The cell is copied with value, formula text and format, replacing what was there. An
        // empty source cell clears the target cell, so the target range ends up equal to the
        // source.
        if (it != zellen.end())
            zellen[{ziel, s}] = CZelle(it->second);
        else
            zellen.erase({ziel, s});
    }
    fgeaendert = true;
    return true;
}

bool CQExcelDatei::kopiere_zeile(int quelle, int ziel, bool einfuegen)
{
    ffehlerflag = false;
    if (!pruefe_zelle("kopiere_zeile", qMax(quelle, ziel), 1))
        return false;
    if (quelle < 1 || ziel < 1)
        return fehler("kopiere_zeile", QStringLiteral("Ungültige Zeile."));
    int letzte = 0;
    // The target row counts too, so that its surplus is cleared: with a source up to column 3 and
    // a target up to column 5, columns 4 and 5 of the target are emptied.
    for (const auto& e : aktuelles_blatt()->zellen)
        if (e.first.first == quelle || e.first.first == ziel)
            letzte = qMax(letzte, e.first.second);
    return copy_paste(quelle, 1, qMax(letzte, 1), ziel, einfuegen);
}

bool CQExcelDatei::setze_formel(int zeile, int spalte, const CQString& formel)
{
    ffehlerflag = false;
    if (!pruefe_zelle("setze_formel", zeile, spalte))
        return false;
    CZelle& z = aktuelles_blatt()->zellen[{zeile, spalte}];
    z.formel = formel.startsWith(QLatin1Char('=')) ? QString(formel) : QStringLiteral("=") + formel;
    // Formulas are not computed here, so the old value would no longer fit. lese_zelle returns an
    // empty text for this cell.
    z.wert = QVariant();
    fgeaendert = true;
    return true;
}

// There is no cursor to move; the call merely counts as a successful operation.
void CQExcelDatei::waehle_zelle_a1() { ffehlerflag = false; }

bool CQExcelDatei::select_cell(int zeile, int spalte)
{
    // Mode 0 refuses without touching the error flag. In mode 1 the result only tells whether the
    // cell could be selected; no selection is stored.
    if (!ftypisiert)
        return false;
    ffehlerflag = false;
    return pruefe_zelle("select_cell", zeile, spalte);
}

bool CQExcelDatei::speichern_unter(const CQString& datei)
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("speichern_unter", QStringLiteral("Keine Excel-Mappe geöffnet."));
    // The writer knows only the zip-based format, and its content under the extension .xls would
    // not match the name.
    if (QFileInfo(datei).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0)
        return fehler("speichern_unter",
                      QStringLiteral("Die Datei '%1' kann nur im Format .xlsx geschrieben werden.").arg(datei));
    QString text;
    if (!schreibe_mappe(datei, fblaetter, text, faktiv))
        return fehler("speichern_unter", text);
    // Later calls of abspeichen go to this path. Path and change mark are updated only after a
    // successful write.
    fdatei = QFileInfo(datei).absoluteFilePath();
    fgeaendert = false;
    return true;
}

bool CQExcelDatei::abspeichen()
{
    ffehlerflag = false;
    if (!foffen)
        return fehlt("abspeichen", QStringLiteral("Keine Excel-Mappe geöffnet."));
    if (fdatei.isEmpty())
        return fehler("abspeichen", QStringLiteral("Die Mappe hat keinen Dateinamen."));
    return speichern_unter(fdatei);
}

bool CQExcelDatei::schliessen(bool ohne_fragen, bool schliessen)
{
    Q_UNUSED(ohne_fragen)
    ffehlerflag = false;
    // Nothing open: nothing to end.
    if (foffen && schliessen) {
        foffen = false;
        fblaetter.clear();
        faktuell = -1;
        fgeaendert = false;
    }
    return true;
}

void CQExcelDatei::zeige_excel() {}

// Affects only the message box in fehler; the error flag and text are recorded regardless.
void CQExcelDatei::setze_meldungen(bool zeigen) { fzeige_fehler = zeigen; }

void CQExcelDatei::setze_sichtbar(bool sichtbar) { Q_UNUSED(sichtbar) }

int CQExcelDatei::gib_anzahl_spalten(int zeile)
{
    if (!ftypisiert || aktuelles_blatt() == nullptr)
        return 0;
    ffehlerflag = false;
    // The column before the first empty cell from column 2 on.
    int spalte = 2;
    // Stops at the first gap: with columns 1 to 4 filled and 5 empty the result is 4, even if 6
    // has a value. Column 1 is not tested, so an empty row gives 1.
    while (spalte <= 16384 && !lese_zelle(zeile, spalte).isEmpty())
        ++spalte;
    return spalte - 1;
}

QString CQExcelDatei::gib_blattname(int nummer)
{
    if (!ftypisiert || !foffen)
        return QString();
    if (nummer <= 0)
        return aktuelles_blatt() ? aktuelles_blatt()->name : QString();
    if (nummer > static_cast<int>(fblaetter.size()))
        return QString();
    // Sheet numbers start at 1, list positions at 0.
    return fblaetter[static_cast<size_t>(nummer - 1)].name;
}

QVariant CQExcelDatei::lese_wert(int zeile, int spalte)
{
    CBlatt* b = ftypisiert ? aktuelles_blatt() : nullptr;
    if (b == nullptr)
        return QVariant();
    ffehlerflag = false;
    const auto it = b->zellen.find({zeile, spalte});
    // The stored value without conversion. A date read from an .xlsx file is therefore a number,
    // while one from an .xls file or set by the program is a date type; lese_zahlenformat helps to
    // tell them apart.
    return it == b->zellen.end() ? QVariant() : it->second.wert;
}

QVariant CQExcelDatei::lese_zahlenformat(int zeile, int spalte)
{
    CBlatt* b = ftypisiert ? aktuelles_blatt() : nullptr;
    if (b == nullptr)
        return QVariant();
    ffehlerflag = false;
    const auto it = b->zellen.find({zeile, spalte});
    // Missing cells and cells without a format answer alike, with the name of the default format.
    if (it == b->zellen.end() || it->second.format.isEmpty())
        return QStringLiteral("Standard");
    return it->second.format;
}

bool CQExcelDatei::ist_mappe_offen() { return foffen; }

bool CQExcelDatei::hat_fehler() { return ffehlerflag; }

CQString CQExcelDatei::gib_fehlertext() { return CQString(ffehler); }
