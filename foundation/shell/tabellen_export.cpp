/*
 * Writes the rows of a table view into a workbook through CQExcel, steered by the caller's
 * STabellenExport. The old target is removed first, then a partial file beside it is created,
 * filled, saved and closed, and finally renamed to the chosen name. Failures before the workbook
 * exists are only shown through melde; later ones also close Excel and delete the partial file.
 */
#include "foundation/shell/tabellen_export.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString tr_e(const char* text) { return QCoreApplication::translate("CTagesBericht", text); }

// Counts the characters after the last point or comma: "1.234,50" has its comma at index 5 of 8
// characters, which gives 2. A text with neither gives 0.
int nachkommastellen(const QString& text)
{
    const int punkt = qMax(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    return punkt < 0 ? 0 : text.size() - punkt - 1;
}

}  // namespace

QString als_eine_zeile(QString text, bool mit_tab)
{
    // Each character becomes one blank, so "\r\n" turns into two and the length stays the same.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (mit_tab) text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

void exportiere_tabelle(QWidget* fenster, CQTableView* liste, const QString& datei, const STabellenExport& v,
                        const FTabellenMeldung& melde)
{
    // QFile::rename does not replace an existing file, so the target must be gone before the last
    // step. Doing it first also reveals a locked file before any work is done.
    QFile alt(datei);
    if (alt.exists() && !alt.remove()) {
        melde(fenster, v.titel_loeschen,
              tr_e("Datei %1 kann nicht gelöscht werden! \n%2")
                  .arg(datei, QCoreApplication::translate("QFile", alt.errorString().toUtf8().constData())));
        return;
    }
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        melde(fenster, v.titel_excel, tr_e("Verbinden mit Excel! \n%1").arg(QString(excel.gib_fehlertext())));
        return;
    }
    // The folder and a layout written into it are deleted when this function returns. If it cannot
    // be created, ersatz is empty and the template function must cope with that.
    QTemporaryDir arbeitsordner;
    const QString ersatz = arbeitsordner.isValid() ? arbeitsordner.filePath(QStringLiteral("vorlage.xlsx")) : QString();
    excel.setze_vorlagendatei(CQString(v.vorlage ? v.vorlage(ersatz) : QString()));
    const QFileInfo ziel(datei);
    // Being in the target's own folder, the file can be renamed without moving to another volume.
    // For "bericht.xlsx" the name is ".bericht.xlsx.teil.xlsx".
    const QString teil = ziel.dir().filePath(QLatin1Char('.') + ziel.fileName() + QStringLiteral(".teil.xlsx"));
    // Clears a leftover of an export that was broken off.
    QFile::remove(teil);
    // Common exit for failures from here on. Excel is closed before the partial file is removed,
    // since an open file may resist deletion.
    auto fehlschlag = [&](QWidget* eltern, const QString& text, bool protokollieren) {
        excel.schliessen(true, true);
        QFile::remove(teil);
        melde(eltern, gib_programmname(), text);
        if (protokollieren) CQCat::gib_instanz()->error(CQString(text));
    };
    if (!excel.erzeuge_exceltabelle(CQString(teil), CQString(v.blatt))) {
        fehlschlag(fenster, tr_e("Fehler beim Öffnen der Datei %1").arg(datei), false);
        return;
    }
    if (!excel.setze_blatt(CQString(v.blatt))) {
        fehlschlag(gib_hauptwidget(), QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(v.blatt), true);
        return;
    }
    liste->setze_sortierindikator(-1);
    const QAbstractItemModel* modell = liste->model();
    const int spalten = modell->columnCount();
    const int zeilen = modell->rowCount();
    for (const auto& [zelle, text] : v.kopfzellen)
        if (!text.isEmpty()) excel.setze_wert(zelle.first, zelle.second, CQString(text));
    for (int j = 0; j < zeilen; ++j) {
        const int r = 6 + j;
        // The next row is copied down while it still holds no table data, so only the template's
        // content travels. With 3 table rows, j = 0 copies 7 to 8, j = 1 copies 8 to 9, and j = 2
        // copies nothing.
        if (r + 1 < zeilen + 6) excel.kopiere_zeile(r + 1, r + 2, false);
        for (int k = 0; k < spalten && k <= v.letzte_spalte; ++k) {
            QString text = modell->index(j, k).data().toString();
            // A column listed in several sets gets only the first matching treatment.
            if (v.erstes_zeichen.count(k))
                text = text.left(1);
            else if (v.ohne_umbruch_tab.count(k))
                text = als_eine_zeile(text, true);
            else if (v.ohne_umbruch.count(k))
                text = als_eine_zeile(text, false);
            // An empty cell is not written, so whatever the template has there remains.
            if (text.isEmpty()) continue;
            if (k == v.zahlspalte) {
                bool ok = false;
                const double zahl = CQString(text).toDouble(&ok);
                const int stellen = v.nachkommastellen_wie_gezeigt ? nachkommastellen(text) : 0;
                // In the number column, a text that does not convert to a number is not written.
                if (ok) excel.setze_wert(r, k + 1, zahl, static_cast<unsigned>(stellen));
            } else {
                excel.setze_wert(r, k + 1, CQString(text));
            }
        }
    }
    const bool gespeichert = excel.abspeichen();
    // Fetched at once because the same getter is read again after schliessen, when it should tell
    // of that step instead.
    const QString speicherfehler = excel.gib_fehlertext();
    excel.zeige_excel();
    const bool uebergeben = excel.schliessen(true, false);
    if (!gespeichert || !uebergeben) {
        QString text = gespeichert ? QString(excel.gib_fehlertext()) : speicherfehler;
        if (text.isEmpty()) text = tr_e("Fehler beim Speichern der Datei %1").arg(datei);
        fehlschlag(gib_hauptwidget(), text, true);
        return;
    }
    if (!QFile::rename(teil, datei)) {
        fehlschlag(gib_hauptwidget(), tr_e("Fehler beim Speichern der Datei %1").arg(datei), true);
        return;
    }
    CQCat::gib_instanz()->info(CQString(v.protokoll.arg(datei)));
}
