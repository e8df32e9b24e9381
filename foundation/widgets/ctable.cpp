/*
 * Extends Qt's item table with a read-only switch, row and cell colours, selection queries,
 * copying and export. The colour and sum row setters only store switches; the backgrounds are
 * worked out from them in each paint event, just before Qt draws. The sum row is simply the last
 * row, and its icon is placed by setNumRows, so the sum row switches have to be set before that
 * call. Both HTML exports collect plain texts for one shared page writer, while the CSV export
 * copies the cells into a temporary CTableModell that writes the file.
 */
#include "foundation/widgets/ctable.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ctablemodell.h"
#include "foundation/widgets/pixmaps.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <QVector>

ORV_KLASSE_DEF(CTable, CObjekt)

// ---------------------------------------------------------------------------
// CTableItem

CTableItem::CTableItem(const QString& text) : QTableWidgetItem(text, QTableWidgetItem::Type) {}

CTableItem::~CTableItem() = default;

// ---------------------------------------------------------------------------
// CTable

CTable::CTable(QWidget* parent) : QTableWidget(parent) {}

CTable::~CTable() = default;

void CTable::ausgabe(std::ostream&) const {}

// Stores the switches only: the icon appears with the next setNumRows, the sum colour with the
// next paint.
void CTable::setze_summenzeile(bool summenzeile, bool summensymbol)
{
    fsummenzeile = summenzeile;
    fsummensymbol = summensymbol;
}

// Changes the editable bit alone, so selectable, enabled and other flags of a cell survive
// switching read-only on and off.
Qt::ItemFlags CTable::gib_zellen_flags(Qt::ItemFlags flags) const
{
    if (fnur_lesen)
        return flags & ~Qt::ItemIsEditable;
    return flags | Qt::ItemIsEditable;
}

void CTable::setze_nur_lesen(bool nur_lesen)
{
    // The switch has to be stored before the loop, because gib_zellen_flags reads it. Positions
    // without an item are skipped; setze_text applies the switch when it creates a cell there
    // later.
    fnur_lesen = nur_lesen;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* zelle = item(r, c))
                zelle->setFlags(gib_zellen_flags(zelle->flags()));
        }
    }
}

void CTable::setNumRows(int anumrows)
{
    // The old icon is taken out while its row still exists. Without this, growing from 5 to 8 rows
    // would leave an icon in row 4 besides the new one in row 7. Taking a header item hands its
    // ownership to the caller, hence the delete.
    if (fsummenzeile_index != -1) {
        delete takeVerticalHeaderItem(fsummenzeile_index);
        fsummenzeile_index = anumrows - 1;
    }
    setRowCount(anumrows);
    // Runs after setRowCount because the icon belongs to the new last row. With 0 rows there is no
    // place for it.
    if (fsummenzeile && fsummensymbol && rowCount() > 0) {
        fsummenzeile_index = rowCount() - 1;
        setVerticalHeaderItem(fsummenzeile_index,
                              new QTableWidgetItem(gib_standard_icon(CQString("math_sum")), QString()));
    }
    clearSelection();
}

void CTable::mouseReleaseTimer()
{
    emit mouseRelease_signal();
}

void CTable::loesche_alle_zeilen()
{
    // Going from the bottom up keeps the numbers of the rows still to be removed valid.
    for (int r = rowCount() - 1; r >= 1; --r)
        removeRow(r);
    setRowCount(0);
}

void CTable::setze_text(int zeile, int spalte, const CQString& text)
{
    qDebug("CTable::setze_text %d %d %s", zeile, spalte, qUtf8Printable(text));
    if (QTableWidgetItem* zelle = item(zeile, spalte)) {
        zelle->setText(text);
        return;
    }
    // The table takes ownership in setItem. The flags are set beforehand so that a cell created in
    // a read-only table is not editable.
    auto* zelle = new CTableItem(text);
    zelle->setFlags(gib_zellen_flags(zelle->flags()));
    setItem(zeile, spalte, zelle);
}

void CTable::setze_farbcode(int zeile, int spalte, int code)
{
    ffarbcodes = true;
    // An empty position or an item that is not a CTableItem gets no code, so the text has to be
    // set first. The colour shows with the next paint; nothing here requests one.
    if (auto* zelle = dynamic_cast<CTableItem*>(item(zeile, spalte)))
        zelle->ffarbcode = code;
}

CQString CTable::gib_zellen_text(int zeile, int spalte) const
{
    // A position without an item and a cell with empty text give the same result.
    const QTableWidgetItem* zelle = item(zeile, spalte);
    return zelle != nullptr ? CQString(zelle->text()) : CQString();
}

void CTable::passe_groessen_an()
{
    // Columns come first because the height of a row with wrapped text depends on the column
    // widths.
    resizeColumnsToContents();
    resizeRowsToContents();
}

void CTable::zeige_zelle(int zeile, int spalte)
{
    if (QTableWidgetItem* zelle = item(zeile, spalte))
        scrollToItem(zelle);
}

void CTable::sortiere(int spalte, bool aufsteigend)
{
    // Only a real sort records the column. After setze_sortierung with sofort false,
    // gib_sortierspalte therefore still names the column sorted before.
    fsortierspalte = spalte;
    const Qt::SortOrder ordnung = aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder;
    sortItems(spalte, ordnung);
    horizontalHeader()->setSortIndicator(spalte, ordnung);
}

void CTable::setze_sortierung(int spalte, bool aufsteigend, bool sofort)
{
    if (spalte < 0) {
        horizontalHeader()->setSortIndicatorShown(false);
        // Updates are switched on before fitting, which also ends a pause that a caller may have
        // set while filling the table.
        if (fgroesse_anpassen) {
            setUpdatesEnabled(true);
            passe_groessen_an();
        }
        return;
    }
    // The second branch only moves the arrow, for rows that already arrive in that order; Qt
    // reorders them itself only if sorting is enabled on the table.
    if (sofort)
        sortiere(spalte, aufsteigend);
    else
        horizontalHeader()->setSortIndicator(spalte,
                                             aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
    horizontalHeader()->setSortIndicatorShown(true);
}

bool CTable::ist_aufsteigend() const
{
    // Read from the header rather than from a field, so it also reflects an indicator that was set
    // without sorting.
    return horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
}

// ---------------------------------------------------------------------------
// Selection

void CTable::hebe_auswahl_auf()
{
    // An empty table would give a range ending at row or column -1.
    if (rowCount() <= 0 || columnCount() <= 0)
        return;
    setRangeSelected(QTableWidgetSelectionRange(0, 0, rowCount() - 1, columnCount() - 1), false);
}

void CTable::waehle_bereich(int oben, int links, int unten, int rechts)
{
    // Adds to the present selection, with all four borders included. Call hebe_auswahl_auf first
    // to replace it.
    setRangeSelected(QTableWidgetSelectionRange(oben, links, unten, rechts), true);
}

bool CTable::ist_zelle_gewaehlt(int zeile, int spalte) const
{
    for (const QTableWidgetSelectionRange& bereich : selectedRanges()) {
        if (zeile >= bereich.topRow() && zeile <= bereich.bottomRow())
            return spalte >= bereich.leftColumn() && spalte <= bereich.rightColumn();
    }
    return false;
}

bool CTable::ist_zeile_gewaehlt(int zeile, bool ganz) const
{
    for (const QTableWidgetSelectionRange& bereich : selectedRanges()) {
        // With ganz the range must be as wide as the table: in a table of 5 columns, a range over
        // columns 2 to 4 has width 3 and counts only without ganz.
        if (zeile >= bereich.topRow() && zeile <= bereich.bottomRow())
            return ganz ? bereich.columnCount() == columnCount() : bereich.columnCount() >= 1;
    }
    return false;
}

bool CTable::ist_spalte_gewaehlt(int spalte, bool ganz) const
{
    for (const QTableWidgetSelectionRange& bereich : selectedRanges()) {
        // The counterpart for columns: ganz compares the height of the range with the number of
        // rows.
        if (spalte >= bereich.leftColumn() && spalte <= bereich.rightColumn())
            return ganz ? bereich.rowCount() == rowCount() : bereich.rowCount() >= 1;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Keyboard, mouse, painting

CQString CTable::gib_auswahl_text() const
{
    // Unless the setting is E_JA, dots are copied as commas, so 3.5 becomes 3,5.
    const bool komma = gib_sv_csv_dezimalpunkt().gib_wert() != E_JA;
    QString text;
    for (const QTableWidgetSelectionRange& bereich : selectedRanges()) {
        for (int r = bereich.topRow(); r <= bereich.bottomRow(); ++r) {
            for (int c = bereich.leftColumn(); c <= bereich.rightColumn(); ++c) {
                const QTableWidgetItem* zelle = item(r, c);
                if (zelle == nullptr)
                    continue;
                QString zellentext = zelle->text();
                if (komma)
                    zellentext.replace(QLatin1Char('.'), QLatin1Char(','));
                // Each copied cell is followed by a tab, the last one too, and each row by a line
                // feed, a form that spreadsheets split into cells.
                text += zellentext + QLatin1Char('\t');
            }
            text += QLatin1Char('\n');
        }
    }
    return CQString(text);
}

void CTable::keyPressEvent(QKeyEvent* ereignis)
{
    // The modifiers must be exactly Ctrl; Ctrl+Shift+C goes on to Qt. Returning here matters,
    // because Qt's own copy would put only the current cell on the clipboard.
    if (ereignis->key() == Qt::Key_C && ereignis->modifiers() == Qt::ControlModifier) {
        QApplication::clipboard()->setText(gib_auswahl_text());
        ereignis->accept();
        return;
    }
    QTableWidget::keyPressEvent(ereignis);
}

void CTable::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // Qt handles the release first, so receivers of the delayed signal find the selection up to
    // date. Passing this as context drops the timer call if the table is destroyed within the 200
    // ms.
    QTableWidget::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::RightButton)
        QTimer::singleShot(200, this, &CTable::mouseReleaseTimer);
}

namespace {

void setze_hintergrund(QTableWidgetItem* zelle, const QColor& farbe)
{
    const QBrush pinsel(farbe);
    // Runs during painting, where a changed background can request another repaint. Writing only
    // on a difference lets the painting come to rest once the colours are right.
    if (zelle->background() != pinsel)
        zelle->setBackground(pinsel);
}

}  // namespace

void CTable::setze_hintergruende()
{
    // The sum row is left out here and coloured at the end. With 5 rows including a sum row, rows
    // 0 and 2 get colour 1, rows 1 and 3 colour 2, and row 4 colour 3. An empty table gives -1,
    // and the loops do not run.
    const int zeilen = fsummenzeile ? rowCount() - 1 : rowCount();
    // Alternating colours win over colour codes when both are switched on. Colours 1, 2 and 3 are
    // dereferenced without a check, so the colour table must contain them.
    if (fwechselfarben) {
        const QColor gerade = *gib_tabellenfarbe(1);
        const QColor ungerade = *gib_tabellenfarbe(2);
        for (int r = 0; r < zeilen; ++r) {
            for (int c = 0; c < columnCount(); ++c) {
                if (QTableWidgetItem* zelle = item(r, c))
                    setze_hintergrund(zelle, r % 2 == 0 ? gerade : ungerade);
            }
        }
    } else if (ffarbcodes) {
        for (int r = 0; r < zeilen; ++r) {
            for (int c = 0; c < columnCount(); ++c) {
                auto* zelle = dynamic_cast<CTableItem*>(item(r, c));
                if (zelle == nullptr)
                    continue;
                // A code without a colour leaves the background as it is; a colour painted earlier
                // is not taken back.
                if (const CColor* farbe = gib_tabellenfarbe(zelle->ffarbcode))
                    setze_hintergrund(zelle, *farbe);
            }
        }
    }
    if (fsummenzeile && rowCount() > 0) {
        const QColor summe = *gib_tabellenfarbe(3);
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* zelle = item(rowCount() - 1, c))
                setze_hintergrund(zelle, summe);
        }
    }
}

void CTable::paintEvent(QPaintEvent* ereignis)
{
    // Has to precede the base call so that this very paint shows the new colours. Changed colour
    // settings thus take effect without a separate call.
    setze_hintergruende();
    QTableWidget::paintEvent(ereignis);
}

// ---------------------------------------------------------------------------
// HTML page

namespace {

// Escaped for HTML; characters outside Latin-1 as character references, so
// the page stays whole in its declared encoding.
QString html_text(const QString& text)
{
    // Escaping comes first, as otherwise the ampersands of the character references added below
    // would be escaped as well.
    const QString maskiert = text.toHtmlEscaped();
    QString ergebnis;
    ergebnis.reserve(maskiert.size());
    // Working on whole code points turns a surrogate pair into one reference. The euro sign,
    // 0x20AC, becomes reference 8364, while 0xE9 stays a plain character.
    for (uint zeichen : maskiert.toUcs4()) {
        if (zeichen <= 0xFF)
            ergebnis += QChar(static_cast<ushort>(zeichen));
        else
            ergebnis += QStringLiteral("&#%1;").arg(zeichen);
    }
    return ergebnis;
}

QString html_zelle(QString text)
{
    // A non-breaking space keeps an empty cell visible with its border.
    if (text.isEmpty())
        return QStringLiteral("<td>&#160;</td>");
    // When line feeds are present, carriage returns are surplus; when they are not, each carriage
    // return is itself the line break. A text of two lines gives two table cells side by side.
    if (text.contains(QLatin1Char('\n')))
        text.remove(QLatin1Char('\r'));
    else
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString zellen;
    for (const QString& teil : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        zellen += QStringLiteral("<td>%1</td>").arg(html_text(teil));
    return zellen;
}

CQString schreibe_html_seite(const QString& titel, const QStringList& kopf,
                             const QVector<QStringList>& zeilen)
{
    QString seite;
    seite += QStringLiteral("<html><head>");
    seite += QStringLiteral(
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n");
    seite += QStringLiteral("<title>") + html_text(titel) + QStringLiteral("</title></head><body>\n");
    seite += QStringLiteral("<table cellpadding=\"4\" cellspacing=\"2\" border=\"1\">\n");
    seite += QStringLiteral("<tr bgcolor=\"#ffffff\">");
    // Header texts have their line breaks replaced by spaces, so that each heading remains one
    // cell, unlike the data in html_zelle.
    for (QString text : kopf) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        seite += QStringLiteral("<th><b>%1</b></th>").arg(html_text(text));
    }
    seite += QStringLiteral("</tr>\n");
    for (const QStringList& zeile : zeilen) {
        seite += QStringLiteral("<tr bgcolor=\"#ffffff\">");
        for (const QString& text : zeile)
            seite += html_zelle(text);
        seite += QStringLiteral("</tr>\n");
    }
    seite += QStringLiteral("</table>\n");
    seite += QStringLiteral("</body></html>\n");

    // The name is fixed, so each export replaces the page of the one before, whichever table it
    // came from.
    const QString pfad = gib_dokumente_verzeichnis().absolutePath() + QStringLiteral("/.tabelle.html");
    CQCat::gib_instanz()->info(CQString(CTable::tr("Tabelle: %1").arg(pfad)));

    QFile datei(pfad);
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate);
    if (ok) {
        QTextStream strom(&datei);
        // Must agree with the charset declared in the page head.
        strom.setCodec("ISO-8859-1");
        strom << seite;
        // Flushing pushes the buffered text to the file, so that a failed write, such as on a full
        // disk, shows in the status checked next.
        strom.flush();
        ok = strom.status() == QTextStream::Ok && datei.error() == QFileDevice::NoError;
        datei.close();
    }
    if (!ok) {
        protokolliere_meldung(
            E_EINGABEFEHLER, CTable::klassen_id(), CQString("speichere_html"),
            CQString(CTable::tr("Die Datei '%1' kann nicht geschrieben werden: %2")
                         .arg(pfad, datei.errorString())));
        return CQString();
    }
    return CQString(pfad);
}

}  // namespace

CQString CTable::speichere_html(QAbstractItemView* ansicht, const CQString& titel)
{
    QStringList kopf;
    QVector<QStringList> zeilen;
    // Without a view or model the page is still written, with an empty heading row and no data.
    const QAbstractItemModel* modell = ansicht != nullptr ? ansicht->model() : nullptr;
    if (modell != nullptr) {
        for (int c = 0; c < modell->columnCount(); ++c)
            kopf << modell->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Reads the top-level rows in model order, so columns hidden in the view are exported too.
        for (int r = 0; r < modell->rowCount(); ++r) {
            QStringList zeile;
            for (int c = 0; c < modell->columnCount(); ++c)
                zeile << modell->data(modell->index(r, c), Qt::DisplayRole).toString();
            zeilen << zeile;
        }
    }
    return schreibe_html_seite(titel, kopf, zeilen);
}

CQString CTable::speichere_html(QTableWidget* tabelle, const CQString& titel)
{
    QStringList kopf;
    QVector<QStringList> zeilen;
    if (tabelle != nullptr) {
        for (int c = 0; c < tabelle->columnCount(); ++c) {
            // A column without a header item gets an empty heading, although Qt displays its
            // number on screen.
            const QTableWidgetItem* kopfzelle = tabelle->horizontalHeaderItem(c);
            kopf << (kopfzelle != nullptr ? kopfzelle->text() : QString());
        }
        for (int r = 0; r < tabelle->rowCount(); ++r) {
            QStringList zeile;
            for (int c = 0; c < tabelle->columnCount(); ++c) {
                const QTableWidgetItem* zelle = tabelle->item(r, c);
                // Missing items add an empty text so that the following cells keep their columns.
                zeile << (zelle != nullptr ? zelle->text() : QString());
            }
            zeilen << zeile;
        }
    }
    return schreibe_html_seite(titel, kopf, zeilen);
}

// ---------------------------------------------------------------------------
// CSV file

CQString CTable::speichere_csv(QTableWidget* tabelle, const CQString& dateiname,
                               const std::vector<int>& typen, int nachkommastellen)
{
    CTableModell modell(nullptr, CQString());
    const int spalten = tabelle != nullptr ? tabelle->columnCount() : 0;
    const int zeilen = tabelle != nullptr ? tabelle->rowCount() : 0;
    // Sizes come first, then types, then cells: setting the size resets the types, and the cell
    // setters throw if the type does not fit.
    modell.setzeAnzahlSpalten(spalten);
    modell.setzeAnzahlReihen(zeilen);

    for (int c = 0; c < spalten; ++c) {
        const QTableWidgetItem* kopfzelle = tabelle->horizontalHeaderItem(c);
        modell.setHorizontalLabel(c, kopfzelle != nullptr ? CQString(kopfzelle->text()) : CQString(),
                                  CQString());
        modell.setTyp(c, c < static_cast<int>(typen.size()) ? typen[static_cast<size_t>(c)] : estring);
    }

    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            const QTableWidgetItem* zelle = tabelle->item(r, c);
            // A missing item gives an invalid value, which converts to an empty text or to 0; with
            // two decimals an edouble cell is then stored as 0.00.
            const QVariant wert = zelle != nullptr ? zelle->data(Qt::DisplayRole) : QVariant();
            switch (modell.typ(c)) {
            case estring: modell.setText(r, c, CQString(wert.toString())); break;
            case edouble: modell.setWert(r, c, wert.toDouble(), 'f', nachkommastellen); break;
            case eint: modell.setWert(r, c, static_cast<double>(wert.toInt()), 'f', 0); break;
            case edatetime: modell.setDateTime(r, c, wert.toDateTime()); break;
            // Columns of other types, edate and etime among them, stay empty in the model.
            default: break;
            }
        }
    }
    return modell.speichereCsv(dateiname);
}
