// The help page of all control keys ("Generiere Hilfe").
#include "foundation/steuer/gui/csteuerdatenedit.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/gui/steuerdatendienste.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDate>
#include <QFile>
#include <QTextStream>

namespace {

// Marks a mode or customer column without a restriction: such a mode is printed as "Alle", such a
// customer as an empty cell.
constexpr int NICHT_GESETZT = 99999999;

// Data as HTML text (also inside '...' attribute values).
QString html_text(const QString& text)
{
    QString ergebnis = text.toHtmlEscaped();
    // toHtmlEscaped leaves the single quote alone, but zelle puts a colour text between single
    // quotes. Without this step a quote in the data would end the attribute early.
    ergebnis.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return ergebnis;
}

// One cell: empty as "&#160;", line ends as "<BR />".
QString zelle(const QString& inhalt, bool ist_farbe)
{
    if (inhalt.isEmpty()) return QStringLiteral("<td>&#160;</td>");
    // The content must arrive as finished HTML: the break tags added below would be destroyed if
    // the escaping came afterwards. That is why the callers apply html_text first.
    QString text = inhalt;
    // Without a line feed, a lone carriage return counts as the line end and is converted;
    // otherwise it is taken as half of a CR LF pair and dropped. "a\r\nb" and "a\rb" therefore
    // both give exactly one break.
    if (!text.contains(QLatin1Char('\n')))
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    else
        text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QStringLiteral("<BR />"));
    // One arg call fills both places of %1, so the colour text is the background as well as the
    // visible content.
    if (ist_farbe) return QStringLiteral("<td bgcolor='%1'>%1</td>").arg(text);
    return QStringLiteral("<td>%1</td>").arg(text);
}

// A key counts as a password by its type column or by its registered variable. A key without a
// variable gives a null pointer, the cast passes it on, and the type alone decides.
bool ist_kennwort_schluessel(const QString& schluessel, int typ)
{
    if (typ == ST_TYP_PASSWORD) return true;
    auto* text =
        dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(schluessel.toStdString()));
    return text && text->ist_kennwort();
}

}  // namespace

// Reads all rows sorted by key, collects them as one HTML table in puffer, puts this in place of
// the mark in the template and writes the page to the documents folder. Without a store, a
// connection, valid names or a running query it ends silently; file errors are reported to the
// user.
void CSteuerDatenEdit::SlotHelpgen()
{
    CSteuerDatenSpeicher* speicher = gib_steuerdaten_speicher();
    CCDataBase* db = speicher ? speicher->gib_verbindung() : nullptr;
    if (!speicher || !db) return;
    // The position here is the position in the SELECT and so the index for abfrage.value in the
    // loop: 1 is the key, 2 the mode, 6 the customer, 9 the remark. A change of the order must be
    // made in both places.
    const unsigned int spalten[10] = {ST_ID,  ST_KEY,   ST_MODUS, ST_INVIS,   ST_RONLY,
                                      ST_NEU, ST_KUNDE, ST_TYP,   ST_DEFAULT, ST_INFO};
    QStringList namen;
    for (unsigned int spalte : spalten) namen << speicher->gib_spaltenname(spalte);
    const CQString tabelle = speicher->gib_tabellenname();
    // Table and column names cannot be bound as values and go into the statement as text, so each
    // must pass ist_sql_name first. One bad name stops the whole run.
    bool namen_ok = ist_sql_name(tabelle);
    for (const QString& name : namen) namen_ok = namen_ok && ist_sql_name(name);
    if (!namen_ok) return;
    // The arg overload for several strings takes nine at most, so the tenth name follows in a call
    // of its own and fills %10.
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
                           .arg(namen.at(0), namen.at(1), namen.at(2), namen.at(3), namen.at(4),
                                namen.at(5), namen.at(6), namen.at(7), namen.at(8))
                           .arg(namen.at(9)) +
                       QStringLiteral(" FROM %1").arg(tabelle) +
                       QStringLiteral(" ORDER BY %1 ASC;").arg(namen.at(1)));
    CSqlAbfrage abfrage(sql, db);
    if (!abfrage.isActive()) return;

    const CQString titel("Steuerdaten");
    const QString vorlage_pfad =
        suche_support_datei(QStringLiteral("vorlage_steuerschluessel.html"), true, true);
    QFile vorlage(vorlage_pfad);
    // The template is opened before the output, so a missing template ends the run while an
    // existing help page is still untouched.
    if (!vorlage.open(QIODevice::ReadOnly | QIODevice::Text)) {
        melde_kritisch(this, titel,
                       CQString(tr("Datei kann nicht geöffnet werden %1: %2.")
                                    .arg(vorlage_pfad, vorlage.errorString())));
        return;
    }

    const QString ausgabe_pfad = gib_dokumente_dir().absolutePath() + gib_pfad_trenner() +
                                 QStringLiteral("steuerschluessel.html");
    CQCat::gib_instanz()->info(CQString(QStringLiteral("Steuerschluessel: %1").arg(ausgabe_pfad)));
    CQIODatei ausgabe{CQString(ausgabe_pfad)};
    if (!ausgabe.oeffne(false, true, true, false, true)) {
        vorlage.close();
        // The second attempt through QFile serves just to obtain an error text for the message.
        QFile probe(ausgabe_pfad);
        probe.open(QIODevice::WriteOnly | QIODevice::Text);
        melde_kritisch(this, titel,
                       CQString(tr("Datei kann nicht geöffnet werden %1: %2.")
                                    .arg(ausgabe_pfad, probe.errorString())));
        return;
    }

    // Set after the last early return, so that every normal way out passes the reset further down.
    setze_wartecursor(true);
    QTextStream lesen(&vorlage);
    lesen.setCodec("UTF-8");
    QString seite = lesen.readAll();
    vorlage.close();

    QString puffer;
    puffer += QStringLiteral("<table border=\"1\" bgcolor=\"#ffffff\" cellspacing=\"0\" "
                             "cellpadding=\"0\" width=\"100%\">\n");
    puffer += QStringLiteral("<tr bgcolor=\"#ffffff\">");
    // The order of the headings must match the order of the nine zelle calls in the loop.
    for (const char* kopf : {"Schlüssel", "Modus", "sichtbar", "geschützt", "dynamisch", "Kunde",
                             "Typ", "Default", "Bemerkung"})
        puffer += QStringLiteral("<th><b>%1</b></th>").arg(QString::fromUtf8(kopf));
    puffer += QStringLiteral("</tr>\n");

    CSteuerGuiDienste& dienste = gib_steuer_gui_dienste();
    while (abfrage.next()) {
        const QString schluessel = db->gib_text(abfrage.value(1));
        const int modus = db->gib_int_roh(abfrage.value(2));
        const int kunde = db->gib_int_roh(abfrage.value(6));
        const int typ = db->gib_int_roh(abfrage.value(7));
        QString standard = db->gib_text(abfrage.value(8));
        // A password default is replaced by as many stars as it has characters, before it reaches
        // the page buffer.
        if (ist_kennwort_schluessel(schluessel, typ))
            standard = QString(standard.size(), QLatin1Char('*'));
        // A set flag gives the passed word; a flag that is not set shows the column's own text,
        // which may be empty.
        auto flagge = [&](int spalte, const char* gesetzt) {
            return db->gib_bool(abfrage.value(spalte), false)
                       ? QString::fromUtf8(gesetzt)
                       : QString(db->gib_text(abfrage.value(spalte)));
        };
        puffer += QStringLiteral("<tr bgcolor=\"#ffffff\">");
        puffer += zelle(html_text(schluessel), false);
        // Both 99 and the unset value mean that the key applies to all modules; other numbers are
        // looked up as a module name.
        puffer += zelle((modus == 99 || modus == NICHT_GESETZT)
                            ? QStringLiteral("Alle")
                            : html_text(gib_modulname(static_cast<unsigned>(modus))),
                        false);
        // The column stores "invisible" while the heading says "sichtbar", so a set flag is
        // printed as "nein".
        puffer += zelle(html_text(flagge(3, "nein")), false);
        puffer += zelle(html_text(flagge(4, "ja")), false);
        puffer += zelle(html_text(flagge(5, "ja")), false);
        puffer +=
            zelle(kunde == NICHT_GESETZT ? QString()
                                         : html_text(dienste.gib_kundenversion_kennung(kunde)),
                  false);
        puffer += zelle(CSteuerDatenSpeicher::gib_typname(typ), false);
        puffer += zelle(html_text(standard), typ == ST_TYP_COLOR);
        // The remark is HTML already.
        puffer += zelle(db->gib_text(abfrage.value(9)), false);
        puffer += QStringLiteral("</tr>\n");
    }
    puffer += QStringLiteral("</table>\n");
    puffer += QStringLiteral("<p>&nbsp;</p><p>&nbsp;</p><p align='right'><font size='2'>") +
              html_text(dienste.gib_anwender()) + QLatin1Char(' ') +
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy ")) +
              QStringLiteral("</p>\n");

    // The template decides where the table appears: every occurrence of the mark is replaced, and
    // a template without it yields a page without the table.
    seite.replace(QStringLiteral("#TABELLE#"), puffer);
    ausgabe.setze_utf8(false);
    if (QTextStream* schreiben = ausgabe.gib_stream()) *schreiben << seite << '\n';
    ausgabe.schliesse();

    // The cursor is restored before the message, which would otherwise be shown under the wait
    // cursor.
    setze_wartecursor(false);
    melde_warnung(gib_hauptwidget(), gib_programmname(),
                  CQString(tr("Datei '%1'").arg(ausgabe_pfad) + QLatin1Char('\n') +
                           tr("ins Verzeichnis ...\\OrvestaQt\\hilfe_quellen\\installation "
                              "kopieren !!")));
}
