/*
 * Collects helpers that forms share: switching input widgets on and off, copying a table selection
 * as text, asking questions, printing a table and a few lookups. Most stand alone. drucke_tabelle
 * is the longest chain: it turns the cells into HTML, loads them into a temporary document and
 * passes that to drucke_dokument. The widget switching works by class name, so it reaches classes
 * whose headers are not included here.
 */
#include "foundation/gui/formularhilfen.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/drucke_dokument.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QThread>
#include <QWidget>

#include <cstdint>
#include <set>

namespace {

// Compared with the exact class name, not with base classes: a subclass under its own name is
// skipped until it is entered here.
const std::set<QString>& behandelte_klassen()
{
    static const std::set<QString> klassen{
        "QTextEdit",      "QCheckBox",        "QLineEdit",     "QDateEdit",
        "QPushButton",    "QSpinBox",         "QDoubleSpinBox", "QTableView",
        "CLineEdit",      "CDatumLineEdit",   "CDatumLineEdit2", "CCheckBox",
        "CComboBox",      "CZeitLineEdit",    "CTextEdit",     "CQSpinBox",
        "CTabSpinBox",    "CDocument",        "CPopupAuswahl", "QScrollArea",
        "QScrollBar",     "Q3ScrollView",     "QComboBoxListView", "CLed"};
    return klassen;
}

// The first matching branch wins, so the order counts. A QSpinBox whose name ends in "_anz" is
// still switched, because its branch comes before the name test.
void schalte_widget(QWidget* w, bool aktiv)
{
    if (w->inherits("QTextEdit")) {
        // Read-only instead of disabled, so the text can still be scrolled, selected and copied.
        w->setProperty("readOnly", !aktiv);
    } else if (w->inherits("QSpinBox")) {
        w->setEnabled(aktiv);
    } else if (w->inherits("QTableView")) {
        // left as it is
    } else if (w->inherits("CDocument")) {
        // drop acceptance of the document area
        w->setAcceptDrops(aktiv);
    } else if (w->inherits("CPopupAuswahl")) {
        // Calls the slot by name and directly, so it has run on return. The compiler does not
        // check the name: after a rename the call would fail at run time.
        QMetaObject::invokeMethod(w, "setze_aktiv", Qt::DirectConnection, Q_ARG(bool, aktiv));
    } else if (w->inherits("CLed") || w->inherits("Q3ScrollView") || w->inherits("QScrollBar") ||
               w->inherits("QScrollArea")) {
        // Stays enabled even when the form is locked: a disabled scroll area would disable its
        // contents too and could no longer be scrolled.
        w->setEnabled(true);
    } else if (w->objectName().endsWith(QLatin1String("_anz"))) {
        // Fields with this name ending stay disabled even when the form is unlocked.
        w->setEnabled(false);
    } else {
        w->setEnabled(aktiv);
    }
}

// Numbers use the application's default locale and six significant digits, so 3.14159265 becomes
// 3.14159 with that locale's decimal sign. Dates and times follow the system's short format
// instead.
QString zelltext(const QVariant& wert)
{
    switch (static_cast<QMetaType::Type>(wert.type())) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale().toString(wert.toDouble(), 'g', 6);
    case QMetaType::QDate:
        return QLocale::system().toString(wert.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return QLocale::system().toString(wert.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return QLocale::system().toString(wert.toDateTime(), QLocale::ShortFormat);
    default:
        return wert.toString();
    }
}

// A column without a header item gets its number counted from 1, and a missing cell becomes an
// empty one so that the columns stay aligned. Texts are escaped, so "<" or "&" in a cell cannot
// turn into markup.
QString tabelle_als_html(QTableWidget* t)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>");
    for (int s = 0; s < t->columnCount(); ++s) {
        QTableWidgetItem* kopf = t->horizontalHeaderItem(s);
        const QString text = kopf ? kopf->text() : QString::number(s + 1);
        html += QStringLiteral("<th>") + text.toHtmlEscaped() + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (int z = 0; z < t->rowCount(); ++z) {
        html += QStringLiteral("<tr>");
        for (int s = 0; s < t->columnCount(); ++s) {
            QTableWidgetItem* zelle = t->item(z, s);
            const QString text = zelle ? zelle->text() : QString();
            html += QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

// The search covers all levels below eltern, including the check box and save button inside
// CSpeicherCheck and the button inside CSpeicherLabel. Unlocking a form therefore enables them as
// well; a state set with setze_schreibberechtigung or setze_speichern_aktiv has to be applied
// afterwards.
void setze_eingaben_aktiv(QObject* eltern, bool aktiv)
{
    if (!eltern) return;
    const QList<QWidget*> widgets = eltern->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!behandelte_klassen().count(QString::fromLatin1(w->metaObject()->className())))
            continue;
        // The pop-up field switches its own line edit and button.
        if (w->parentWidget() && w->parentWidget()->inherits("CPopupAuswahl")) continue;
        schalte_widget(w, aktiv);
    }
}

// Builds tab-separated lines: kopf supplies the headers and the size, daten the cell values, or
// kopf again if daten is null. The model that supplies the values must be the one the view's
// selection belongs to, since isSelected is false for indexes of another model. Two selected
// columns A and B in row 1 give " \tA\tB", then "1\tx\ty" with row headers.
void kopiere_auswahl_in_zwischenablage(QAbstractItemView* ansicht, QAbstractItemModel* kopf,
                                       QAbstractItemModel* daten, bool mit_zeilenkopf)
{
    if (!ansicht || !kopf) return;
    QItemSelectionModel* auswahl = ansicht->selectionModel();
    QAbstractItemModel* d = daten ? daten : kopf;
    const int zeilen = kopf->rowCount();
    const int spalten = kopf->columnCount();

    QString text;
    if (auswahl) {
        QString kopfzeile;
        bool eintrag = false;
        // Fills the place above the row headers, so that the column titles stand over their
        // values.
        if (mit_zeilenkopf) kopfzeile = QStringLiteral(" \t");
        for (int s = 0; s < spalten; ++s) {
            if (!auswahl->columnIntersectsSelection(s, QModelIndex())) continue;
            QString t = kopf->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            // A line break in a title would split the header line, so it becomes a blank.
            t.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            if (eintrag) kopfzeile += QLatin1Char('\t');
            kopfzeile += t;
            eintrag = true;
        }
        if (eintrag) text += kopfzeile + QLatin1Char('\n');

        for (int z = 0; z < zeilen; ++z) {
            bool zeile = false;
            for (int s = 0; s < spalten; ++s) {
                const QModelIndex index = d->index(z, s);
                if (!auswahl->isSelected(index)) continue;
                // zeile is false until the first selected cell of the row: that one is preceded by
                // the row header if wanted, later ones by a tab. A row without selected cells adds
                // no line.
                if (zeile) {
                    text += QLatin1Char('\t');
                } else if (mit_zeilenkopf) {
                    text += kopf->headerData(z, Qt::Vertical, Qt::DisplayRole).toString();
                    text += QLatin1Char('\t');
                }
                text += zelltext(d->data(index, Qt::DisplayRole));
                zeile = true;
            }
            if (zeile) text += QLatin1Char('\n');
        }
        auswahl->clearSelection();
    }
    // Also runs when nothing was selected; the clipboard then receives an empty text.
    if (QClipboard* ablage = QGuiApplication::clipboard()) ablage->setText(text, QClipboard::Clipboard);
}

// Returns true when the changes are to be saved. Save is the escape button, so anything but an
// explicit Discard keeps the user's work.
bool frage_aenderungen_sichern(bool automatische_sicherung)
{
    QMessageBox box(QMessageBox::Question, gib_programmname(),
                    QObject::tr("Das Bearbeitungsfenster wird geschlossen."),
                    QMessageBox::Save | QMessageBox::Discard, gib_hauptwidget(),
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setInformativeText(
        automatische_sicherung
            ? QObject::tr("Wollen Sie die Änderungen seit der letzten automatischen Sicherung sichern?")
            : QObject::tr("Wollen Sie die Änderungen sichern?"));
    box.setEscapeButton(QMessageBox::Save);
    box.exec();
    // Escape and the close button end the box with the escape button.
    return box.standardButton(box.clickedButton()) != QMessageBox::Discard;
}

// "Nein" is default and escape button, so only a deliberate "Ja" returns true.
bool frage_ja_nein(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QObject::tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QObject::tr("Nein"), QMessageBox::NoRole);
    box.setDefaultButton(nein);
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

void drucke_tabelle(QTableWidget* tabelle, const CQString& titel)
{
    if (!tabelle || tabelle->rowCount() == 0 || tabelle->columnCount() == 0) {
        signalton();
        return;
    }
    const QString html = QStringLiteral("<html><body>") + tabelle_als_html(tabelle) +
                         QStringLiteral("</body></html>");
    // Can be deleted right after the call below, because drucke_dokument finishes before it
    // returns and paints from its own clone.
    QTextDocument* dokument = new QTextDocument();
    // Only a text value counts (the store answers false while unconnected).
    const QVariant css = gib_einstellung(CQString("/Privat/Auswertung/Tabelle_Druck_css"), true);
    // The text with the question marks is treated as a missing setting. The style sheet has to be
    // set before setHtml, which applies it while reading the HTML; set later, it would not affect
    // this table.
    if (css.type() == QVariant::String && !css.toString().isEmpty() &&
        css.toString() != QLatin1String("? nicht gefunden ?"))
        dokument->setDefaultStyleSheet(css.toString());
    dokument->setHtml(html);
    // drucke_dokument uses this as the name of the print job, while the titel argument goes into
    // the footer.
    dokument->setMetaInformation(QTextDocument::DocumentTitle, titel);
    // The 0 selects the print dialog even if a page setup is registered.
    drucke_dokument(dokument, gib_hauptwidget(), titel, 0);
    delete dokument;
}

// accept closes each dialog as if it had been confirmed, so its result is Accepted. inherits also
// finds subclasses.
void schliesse_browser_dialoge(QObject* eltern)
{
    if (!eltern) return;
    const QList<QDialog*> dialoge = eltern->findChildren<QDialog*>();
    for (QDialog* d : dialoge)
        if (d->inherits("CGBrowserDiag")) d->accept();
}

QPixmap gib_programmsymbol()
{
    return *lade_pixmap(CQString(":/Orvesta_common/images/"), CQString("orvesta"), 2, 0, false);
}

// Ends with a slash, so a file name can be appended directly. The directory is not created here.
CQString gib_dvgw_export_verzeichnis()
{
    return CQString(gib_orvesta_root().absolutePath() + QStringLiteral("/dvgw_export/"));
}

// Gives the address of the thread object, not a system thread number; null stands for the calling
// thread. The hexadecimal text is padded to 8 digits, so 0x1a2b3c becomes "001a2b3c", and longer
// addresses are not shortened.
CQString gib_thread_text(QThread* thread)
{
    if (!thread) thread = QThread::currentThread();
    if (!thread) return CQString("- kein Tread -");
    return CQString(QStringLiteral("%1").arg(reinterpret_cast<quintptr>(thread), 8, 16,
                                             QLatin1Char('0')));
}
