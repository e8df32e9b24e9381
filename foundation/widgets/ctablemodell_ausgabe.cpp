// Outputs of the typed table model: table widget, HTML rows, Excel sheet,
// CSV lines and file, dump.
#include "foundation/widgets/ctablemodell.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/excelausgabe.h"

#include <QHeaderView>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <QVariant>

#include <algorithm>

namespace {

// farbmarker indexes this array directly with the colour code, so the order and the number of
// names must stay in step with its check for 0 to 6.
const char* const css_klassen[] = {"sweiss", "sgelb", "sblau", "srot", "shellgruen", "sgruen",
                                   "sgrau"};

// Marker of a colour code: the CSS class or the declared colour; empty
// outside 0 to 6.
QString farbmarker(int code, bool css)
{
    // Must come before the array access. The colour -1 that a new row gives its cells ends here
    // too, so such a cell has no marker and gibHtmlZeilen writes a plain td for it.
    if (code < 0 || code > 6)
        return QString();
    if (css)
        return QString::fromLatin1(css_klassen[code]);
    // A code without a colour object gives an empty marker, just like a code out of range.
    const CColor* farbe = gib_tabellenfarbe(code);
    return farbe != nullptr ? QString(farbe->gib_default_farbtext()) : QString();
}

}  // namespace

// Works on a finished field: schreibe_csv makes its replacements first and calls this last. With
// ";" as separator, a;"b" becomes "a;""b""", while abc comes back unchanged.
QString csv_feld(const QString& feld, const QString& trenner)
{
    // The test for an empty separator has to stand before at(0), which needs at least one
    // character. Without a separator only quotes and line breaks lead to quoting.
    const bool quoten = (!trenner.isEmpty() && feld.contains(trenner.at(0))) ||
                        feld.contains(QLatin1Char('"')) || feld.contains(QLatin1Char('\n')) ||
                        feld.contains(QLatin1Char('\r'));
    if (!quoten)
        return feld;
    QString inhalt = feld;
    // The inner quotes are doubled before the enclosing ones are added; the other way round the
    // enclosing quotes would be doubled as well.
    inhalt.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inhalt + QLatin1Char('"');
}

CQStringSteuer& gib_sv_csv_separator()
{
    // Created on the first call and kept until the program ends, so each caller gets a reference
    // to the same object. The three functions below work the same way.
    static CQStringSteuer variable(CQString("/Orvesta/CSV-Seperator"), ";", CQString(), false);
    return variable;
}

CVariableSteuer<EBool>& gib_sv_csv_dezimalpunkt()
{
    static CVariableSteuer<EBool> variable("/Orvesta/CSV-Dezimalpunkt", E_JA, "", "");
    return variable;
}

CVariableSteuer<EBool>& gib_sv_excel_zeilenumbruch()
{
    static CVariableSteuer<EBool> variable("/Orvesta/Ersetzen Zeilenumbruch in Excel", E_NEIN, "",
                                           "");
    return variable;
}

CVariableSteuer<EBool>& gib_sv_excel_konf()
{
    static CVariableSteuer<EBool> variable("/Privat/Auswertung/ExcelKonf", E_NEIN, "", "");
    return variable;
}

// ---------------------------------------------------------------------------
// Table widget

void CTableModell::zeigeInTabelle(CTable& tabelle) const
{
    tabelle.setNumRows(fanzahlReihen);
    tabelle.setColumnCount(fanzahlSpalten);
    // Without columns only the two sizes are handed over; headers, cells and the sort marker of
    // the widget are not touched.
    if (fanzahlSpalten <= 0)
        return;

    // From here the number of labels decides the column count, replacing the value set above, so
    // each label gets its own header section.
    tabelle.setColumnCount(static_cast<int>(flabels.size()));
    QStringList labels;
    for (const CQString& label : flabels)
        labels << label;
    tabelle.setHorizontalHeaderLabels(labels);
    // Runs after the labels are set, because that call creates the header items the tool tips are
    // attached to. A section without an item is passed over.
    for (int c = 0; c < static_cast<int>(flabels.size()); ++c) {
        if (QTableWidgetItem* kopf = tabelle.horizontalHeaderItem(c))
            kopf->setToolTip(gibTooltip(c));
    }

    if (fanzahlReihen > 0) {
        const bool wechselfarben = tabelle.gib_wechselfarben();
        for (int r = 0; r < static_cast<int>(freihen.size()); ++r) {
            const CReihe* reihe = freihen[static_cast<size_t>(r)];
            for (int c = 0; c < static_cast<int>(reihe->ftexte.size()); ++c)
                tabelle.setze_text(r, c, reihe->ftexte[static_cast<size_t>(c)]);
            // A table that alternates its row colours gets no cell codes from the model; otherwise
            // each cell's code is passed on, including -1 for cells never coloured.
            if (!wechselfarben) {
                for (int c = 0; c < static_cast<int>(reihe->ffarben.size()); ++c)
                    tabelle.setze_farbcode(r, c, reihe->ffarben[static_cast<size_t>(c)]);
            }
        }
    }
    tabelle.setze_sortierung(fsortSpalte, fsortAufsteigend, false);
}

// ---------------------------------------------------------------------------
// HTML rows

CQString CTableModell::gibHtmlZeilen(const bool& wechselfarben, const bool& summenzeile,
                                     const bool& cssKlassen) const
{
    if (fanzahlSpalten <= 0)
        return CQString();

    // Row markers are worked out once for the whole output. With CSS they are class names of their
    // own, not entries of css_klassen; without CSS they are the declared colours of codes 1, 2 and
    // 3.
    const QString marker_gerade = cssKlassen ? QString("col1") : farbmarker(1, false);
    const QString marker_ungerade = cssKlassen ? QString("col2") : farbmarker(2, false);
    const QString marker_summe = cssKlassen ? QString("cols") : farbmarker(3, false);

    QString html = QStringLiteral("<tr>");
    for (const CQString& label : flabels)
        html += QStringLiteral("<th>%1</th>").arg(label.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");

    // Without rows the result is still the header line, not an empty text.
    if (fanzahlReihen > 0) {
        const int anzahl = static_cast<int>(freihen.size());
        for (int i = 0; i < anzahl; ++i) {
            const CReihe* reihe = freihen[static_cast<size_t>(i)];
            html += QStringLiteral("<tr>");
            for (size_t c = 0; c < reihe->ftexte.size(); ++c) {
                QString marker;
                if (wechselfarben) {
                    marker = i % 2 == 0 ? marker_gerade : marker_ungerade;
                    // The sum marker replaces the stripe of the last row. With three rows and
                    // summenzeile set, rows 0 and 1 get the even and odd marker and row 2 the sum
                    // marker. A single row that is also the sum row gets none.
                    if (i == fanzahlReihen - 1 && summenzeile)
                        marker = fanzahlReihen > 1 ? marker_summe : QString();
                } else {
                    // Without alternating colours each cell shows its own colour code, and
                    // summenzeile has no effect.
                    marker = farbmarker(reihe->ffarben[c], cssKlassen);
                }
                if (marker.isEmpty())
                    html += QStringLiteral("<td>");
                else if (cssKlassen)
                    html += QStringLiteral("<td class=\"%1\">").arg(marker);
                else
                    html += QStringLiteral("<td style=\"background-color:%1\">").arg(marker);

                // Escaping comes before the blank entity is put in below; the reverse order would
                // turn its ampersand into visible text.
                QString text = reihe->ftexte[c].toHtmlEscaped();
                // Display texts carry a point, so 1234.50 in a double column is shown as 1234,50.
                // Other columns keep their points, which leaves dates and plain texts alone.
                if (c < ftypen.size() && ftypen[c] == edouble)
                    text.replace(QLatin1Char('.'), QLatin1Char(','));
                if (text.isEmpty())
                    text = QStringLiteral("&nbsp;");
                html += QStringLiteral("%1</td>").arg(text);
            }
            html += QStringLiteral("</tr>\n");
        }
    }
    return CQString(html);
}

// ---------------------------------------------------------------------------
// Excel sheet

bool CTableModell::schreibeExcel(CQExcel& excel, const bool& transponiert,
                                 const int& startZeile) const
{
    CExcelAusgabe* ausgabe = gib_excel_ausgabe();
    if (ausgabe == nullptr) {
        protokolliere_meldung(E_EINGABEFEHLER, CTableModell::klassen_id(), CQString("schreibeExcel"),
                              CQString(tr("Die Excel-Ausgabe ist nicht verfügbar.")));
        return false;
    }

    // Both settings are read once per call, so one sheet is written under the same rules from the
    // first cell to the last.
    const bool leer_als_blank = gib_sv_excel_konf().gib_wert() == E_JA;
    const bool zeilen_teilen = gib_sv_excel_zeilenumbruch().gib_wert() == E_JA;
    // Collects the results of the writes. The call stands to the left of "&& ok" each time, so a
    // failed cell doesn't stop the later ones; with the operands swapped, the first failure would
    // suppress every write after it.
    bool ok = true;

    // Keeps a label on one sheet row. Both characters become blanks, so a CR LF pair leaves two.
    auto kopf_text = [](const CQString& label) {
        QString text = label;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return CQString(text);
    };
    // Line ends of a cell text as line feeds.
    auto normiere_zeilen = [](QString text) {
        // A text with line feeds loses its carriage returns, one with carriage returns only has
        // them turned into line feeds. Both "a\r\nb" and "a\rb" end up as "a\nb".
        if (text.contains(QLatin1Char('\n')))
            text.remove(QLatin1Char('\r'));
        else
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    };

    // Last sheet row used so far, starting with the header row. It's raised before each model row,
    // so with startZeile 1 the first data row lands in row 2.
    int laufzeile = startZeile;
    if (!transponiert) {
        for (int j = 0; j < static_cast<int>(flabels.size()); ++j)
            ok = ausgabe->schreibe_zelle(excel, startZeile, j + 1,
                                         kopf_text(flabels[static_cast<size_t>(j)])) && ok;
        if (fanzahlReihen < 1)
            return ok;
        for (const CReihe* reihe : freihen) {
            ++laufzeile;
            for (int j = 0; j < static_cast<int>(reihe->ftexte.size()); ++j) {
                const CQString& text = reihe->ftexte[static_cast<size_t>(j)];
                // A column without a type entry counts as 0, eunbekannt, and is written as text.
                const int t = j < static_cast<int>(ftypen.size()) ? ftypen[static_cast<size_t>(j)] : 0;
                if (text.isEmpty()) {
                    ok = ausgabe->schreibe_zelle(excel, laufzeile, j + 1,
                                                 leer_als_blank ? CQString(" ") : CQString()) &&
                         ok;
                } else if (t == edouble) {
                    // The number is parsed from the display text, not taken from fwerte, so the
                    // sheet gets the precision that is shown: a cell displayed as 3.14 arrives as
                    // 3.14.
                    bool zahl_ok = false;
                    const double zahl = text.toDouble(&zahl_ok);
                    if (zahl_ok)
                        ok = ausgabe->schreibe_zahl(excel, laufzeile, j + 1, zahl, 0) && ok;
                } else if (zeilen_teilen) {
                    const QStringList teile = normiere_zeilen(text).split(QLatin1Char('\n'));
                    for (const QString& teil : teile) {
                        ok = ausgabe->schreibe_wert(excel, laufzeile, j + 1, QVariant(teil)) && ok;
                        ++laufzeile;
                    }
                    // Takes back the last step of the loop, so laufzeile points at the last line
                    // written. Three lines starting in row 5 fill rows 5 to 7 and leave 7; the
                    // increment for the next model row then gives 8.
                    --laufzeile;
                } else {
                    ok = ausgabe->schreibe_wert(excel, laufzeile, j + 1, QVariant(QString(text))) &&
                         ok;
                }
            }
        }
        return ok;
    }

    // Transposed layout: labels run down column 1 and each model row becomes a sheet column. Here
    // startZeile + j addresses the model column.
    for (int j = 0; j < static_cast<int>(flabels.size()); ++j)
        ok = ausgabe->schreibe_zelle(excel, startZeile + j, 1,
                                     kopf_text(flabels[static_cast<size_t>(j)])) && ok;
    // Model rows from index 255 on are not written. The first one goes to column 2, so index 254
    // lands in column 256.
    const int anzahl = std::min(static_cast<int>(freihen.size()), 255);
    for (int i = 0; i < anzahl; ++i) {
        const CReihe* reihe = freihen[static_cast<size_t>(i)];
        // laufzeile isn't changed in this layout, so basis equals startZeile for each model row
        // and value j stays beside label j.
        const int basis = laufzeile;
        for (int j = 0; j < static_cast<int>(reihe->ftexte.size()); ++j) {
            QString text = reihe->ftexte[static_cast<size_t>(j)];
            const int t = j < static_cast<int>(ftypen.size()) ? ftypen[static_cast<size_t>(j)] : 0;
            if (text.isEmpty()) {
                ok = ausgabe->schreibe_zelle(excel, basis + j, i + 2,
                                             leer_als_blank ? CQString(" ") : CQString()) &&
                     ok;
            } else if (t == edouble) {
                // Unlike the normal layout, a double is written here as text with a comma and
                // isn't parsed.
                text.replace(QLatin1Char('.'), QLatin1Char(','));
                ok = ausgabe->schreibe_zelle(excel, basis + j, i + 2, CQString(text)) && ok;
            } else if (zeilen_teilen) {
                // One cell keeps all lines; the layout of the rows stays.
                ok = ausgabe->schreibe_wert(excel, basis + j, i + 2,
                                            QVariant(normiere_zeilen(text))) &&
                     ok;
            } else {
                ok = ausgabe->schreibe_wert(excel, basis + j, i + 2, QVariant(text)) && ok;
            }
        }
    }
    return ok;
}

// ---------------------------------------------------------------------------
// A text cell a spreadsheet would take for a formula ("=", "+", "-", "@")
// gets a leading apostrophe, so it opens as the text it is.
namespace {
bool beginnt_wie_formel(const QString& text)
{
    // A lone sign doesn't count, so "-" stays as it is while "-x" is caught. The check also
    // guarantees that at(0) exists.
    if (text.size() < 2) return false;
    const QChar z = text.at(0);
    return z == QLatin1Char('=') || z == QLatin1Char('+') || z == QLatin1Char('-') || z == QLatin1Char('@');
}
}  // namespace

QString csv_text_entschaerft(const QString& text)
{
    return beginnt_wie_formel(text) ? QLatin1Char('\'') + text : text;
}

// CSV

void CTableModell::schreibeCsv(QTextStream& zevav) const
{
    // The sense is reversed: the setting says whether the point stays, the parameter whether it
    // becomes a comma.
    schreibe_csv(zevav, gib_sv_csv_separator().gib_qwert(),
                 gib_sv_csv_dezimalpunkt().gib_wert() != E_JA);
}

void CTableModell::schreibe_csv(QTextStream& zevav, const QString& trenner,
                                bool dezimalkomma) const
{
    // Placeholder when there is no separator; the comparisons below test for an empty separator
    // before they use it.
    const QChar trennzeichen = trenner.isEmpty() ? QChar() : trenner.at(0);

    QStringList felder;
    for (const CQString& label : flabels) {
        // A CR LF pair in a label becomes one blank, because the carriage return is dropped. In
        // the cells below both characters turn into blanks.
        QString text = label;
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
        felder << csv_feld(text, trenner);
    }
    zevav << felder.join(trenner) << '\n';

    // The header line has to reach the device in this case too, hence the separate flush.
    if (fanzahlReihen <= 0) {
        zevav.flush();
        return;
    }
    // Fields straight into the stream: no line is assembled first.
    for (const CReihe* reihe : freihen) {
        for (size_t c = 0; c < reihe->ftexte.size(); ++c) {
            if (c > 0)
                zevav << trenner;
            const int typ = c < ftypen.size() ? ftypen[c] : 0;
            const CQString& roh = reihe->ftexte[c];
            // Most fields hold nothing to change or quote.
            bool schlicht = !(typ == estring && beginnt_wie_formel(roh));
            for (const QChar z : roh) {
                if (z == QLatin1Char('\n') || z == QLatin1Char('\r') || z == QLatin1Char('"') ||
                    (!trenner.isEmpty() && z == trennzeichen) ||
                    (typ == edouble && dezimalkomma && z == QLatin1Char('.'))) {
                    schlicht = false;
                    break;
                }
            }
            if (schlicht) {
                // The cast makes the stream use its QString operator for the text.
                zevav << static_cast<const QString&>(roh);
                continue;
            }
            QString text = roh;
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            const int t = c < ftypen.size() ? ftypen[c] : 0;
            // Done before csv_feld, so the new comma is seen there: with "," as separator, 1.5
            // becomes 1,5 and is written as "1,5" in quotes.
            if (t == edouble && dezimalkomma)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            // In string columns the separator is replaced, so with ";" the text a;b is written as
            // a_b. Other column types keep it and rely on the quoting in csv_feld.
            if (t == estring && !trenner.isEmpty())
                text.replace(trennzeichen, QLatin1Char('_'));
            // Limited to string columns, so a negative number keeps its bare minus sign. It runs
            // before the quoting to put the apostrophe inside the quotes: =A"1 becomes "'=A""1".
            if (t == estring) text = csv_text_entschaerft(text);
            zevav << csv_feld(text, trenner);
        }
        zevav << '\n';
    }
    // Everything on the device when the call returns.
    zevav.flush();
}

CQString CTableModell::speichereCsv(CQString dateiname) const
{
    CQCat::gib_instanz()->info(CQString(tr("Tabelle: %1").arg(dateiname)));

    CQIODatei datei(dateiname);
    // When opening fails, nothing is written and the message is returned to the caller. It
    // contains HTML line breaks, so the file name is escaped before it is inserted.
    if (!datei.oeffne(false, true, true, false, true))
        return CQString(QStringLiteral("Die Datei<br />'%1'<br />kann nicht angelegt werden!")
                            .arg(dateiname.toHtmlEscaped()));
    datei.setze_utf8(true);
    QTextStream* stream = datei.gib_stream();
    if (stream != nullptr) {
        // ";" and the system's decimal point for this file only; the user's
        // CSV settings stay as they are.
        schreibe_csv(*stream, QStringLiteral(";"),
                     QLocale::system().decimalPoint() != QLatin1Char('.'));
        stream->flush();
    }
    datei.schliesse();
    return CQString();
}

// ---------------------------------------------------------------------------
// Dump

void CTableModell::ausgeben(QTextStream& zevav) const
{
    zevav << tr("Anz. Reihen:") << fanzahlReihen << Qt::endl;
    zevav << tr("Anz. Spalte:") << fanzahlSpalten << Qt::endl;
    for (size_t i = 0; i < flabels.size(); ++i)
        zevav << i << ' ' << flabels[i] << ';' << Qt::endl;
    // Tool tips and units follow each other on one line without a break between the two groups.
    for (const CQString& tooltip : ftooltips)
        zevav << tooltip << ';';
    for (const CQString& einheit : feinheiten)
        zevav << einheit << ';';
    zevav << Qt::endl;
    for (int t : ftypen) {
        switch (t) {
        case estring: zevav << "estring"; break;
        case edouble: zevav << "edouble"; break;
        case eint: zevav << "eint"; break;
        case edatetime: zevav << "edatetime"; break;
        case etime: zevav << "etime"; break;
        case edate: zevav << "edate"; break;
        // Numbers outside the enumeration are shown as eunbekannt, in line with how the model
        // treats them.
        default: zevav << "eunbekannt"; break;
        }
        zevav << ';';
    }
    zevav << Qt::endl;
    for (size_t i = 0; i < freihen.size(); ++i) {
        zevav << i << ';';
        // Texts go out raw, without quoting or replacements, so a semicolon or line break in a
        // cell can't be told from the dump's own.
        for (const CQString& text : freihen[i]->ftexte)
            zevav << text << ';';
        zevav << Qt::endl;
    }
}
