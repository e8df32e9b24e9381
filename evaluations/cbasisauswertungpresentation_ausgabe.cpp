// The result window's output: CSV file, Excel sheet, print, clipboard.
#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cexceldialog.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>

namespace {

CQString gib_sektorname()
{
    CBasisAWInterface* interface = gib_aw_interface();
    return interface ? interface->gib_spartenname() : CQString();
}

CQString gib_zeitstempel() { return CQString(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))); }

bool mit_konfigurationskopf() { return gib_sv_excel_konf().gib_wert() == E_JA; }

// Wait cursor for one scope.
struct CWartecursor {
    CWartecursor() { setze_wartecursor(true); }
    ~CWartecursor() { setze_wartecursor(false); }
};

bool ist_zahl(const QString& text)
{
    bool ok = false;
    QLocale::c().toDouble(text.trimmed(), &ok);
    return ok;
}

}  // namespace

CQString gib_sicherer_dateiname(const CQString& name)
{
    QString ergebnis;
    ergebnis.reserve(name.size());
    for (const QChar c : name) {
        const bool verboten = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                              c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
                              c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
                              c.unicode() < 0x20 || c.unicode() == 0x7f;
        ergebnis += verboten ? QLatin1Char('_') : c;
    }
    ergebnis = ergebnis.trimmed();
    // Windows drops trailing dots; "." and ".." name directories.
    while (ergebnis.endsWith(QLatin1Char('.')))
        ergebnis.chop(1);
    if (ergebnis.isEmpty())
        ergebnis = QStringLiteral("_");
    return CQString(ergebnis);
}

CQString CBasisAuswertungPresentation::gib_sektorschluessel(const CQString& modus) { return gib_sektor_praefix(modus); }

CQString CBasisAuswertungPresentation::waehle_csv_datei(const CQString& vorschlag, const CQString& modus)
{
    QString datei = QFileDialog::getSaveFileName(gib_hauptwidget(), tr("Dateiname für CSV-Datei vorgeben"), vorschlag,
                                                 tr("CSV Datei (*.csv)"), nullptr,
                                                 QFileDialog::DontConfirmOverwrite);
    if (datei.isEmpty())
        return CQString();
    datei = QFileInfo(datei).absoluteFilePath();
    if (!datei.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        datei += QLatin1String(".csv");
    if (QFileInfo::exists(datei)) {
        const QMessageBox::StandardButton antwort = QMessageBox::question(
            gib_hauptwidget(), gib_programmname(),
            tr("Die Datei %1 ist bereits vorhanden !").arg(datei) + QLatin1Char('\n') + tr("Datei wird überschieben !"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes)
            return CQString();
    }
    setze_sektor_einstellung(modus, "CsvDatei", CQString(datei));
    return CQString(datei);
}

bool CBasisAuswertungPresentation::frage_excel_ziel(const CQString& modus, CQString& mappe, CQString& blatt)
{
    auto* dialog = new CExcelDialog(this, CQString("CExcelDialog"), true, Qt::WindowFlags(), modus);
    dialog->setze_mappe(mappe);
    dialog->setze_blatt(blatt);
    dialog->bereite_vor(false);
    const bool ok = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!ok)
        return false;
    mappe = gib_sektor_einstellung(modus, "ExcelBook");
    blatt = gib_sektor_einstellung(modus, "ExcelSheet");
    return !mappe.isEmpty() && !blatt.isEmpty();
}

bool CBasisAuswertungPresentation::exportiere_csv(const bool& interaktiv)
{
    CBasisAuswertungAbstraktion* abstraktion = gib_abstraktion();
    if (!abstraktion || !ftabelle)
        return false;
    if (interaktiv && (ftabelle->rowCount() == 0 || ftabelle->columnCount() == 0))
        return true;
    const CQString modus = gib_sektorname();
    const CQString blatt = fauswertung->gib_blattname();
    const CQString gespeichert = gib_sektor_einstellung(modus, "CsvDatei");
    CQString basis;
    if (gespeichert.isEmpty()) {
        basis = CQString(gib_arbeitsverzeichnis_dir().absolutePath());
    } else {
        // The setting holds the last file chosen; a directory is taken as is.
        const QFileInfo info(gespeichert);
        basis = CQString(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    }
    CQString datei(basis + QLatin1Char('/') + gib_sicherer_dateiname(blatt) + QLatin1Char('_') + gib_zeitstempel() +
                   QLatin1String(".csv"));
    const bool mit_dialog = interaktiv && !fautomatisch;
    if (mit_dialog) {
        datei = waehle_csv_datei(datei, modus);
        if (datei.isEmpty())
            return false;
    }
    CQString kopf;
    if (mit_konfigurationskopf())
        kopf = gib_konfigurationszeile(fauswertung->gib_auswertungsname(), blatt);
    CQString fehler;
    {
        CWartecursor cursor;
        abstraktion->exportiere(fehler, fauswertung->gib_exportmerker(), kopf, CQString("csv"), datei, CQString(),
                                false);
    }
    if (fehler.isEmpty()) {
        CQCat::gib_instanz()->info(CQString(tr("Tabelle exportiert in Datei %1").arg(datei)));
        return true;
    }
    const CQString meldung(tr("Fehler bei CSV-Verarbeitung. Datei %1: %2").arg(datei, fehler));
    CQCat::gib_instanz()->warn(meldung);
    if (mit_dialog)
        melde_kritisch(gib_hauptwidget(), gib_programmname(), meldung);
    return false;
}

bool CBasisAuswertungPresentation::exportiere_excel(const bool& interaktiv, const CQString& blatt_wunsch)
{
    CBasisAuswertungAbstraktion* abstraktion = gib_abstraktion();
    if (!gib_aw_interface() || !abstraktion || !ftabelle)
        return false;
    if (interaktiv && (ftabelle->rowCount() == 0 || ftabelle->columnCount() == 0))
        return true;
    const CQString modus = gib_sektorname();
    if (modus.isEmpty()) {
        CQCat::gib_instanz()->error("ACHTUNG: Modusname ist nicht gesetzt!");
        return false;
    }
    bool fragen = interaktiv;
    CQString blatt = interaktiv ? gib_sektor_einstellung(modus, "ExcelSheet") : blatt_wunsch;
    if (blatt.isEmpty()) {
        blatt = fauswertung->gib_blattname();
        fragen = true;
    }
    const CQString stempel = gib_zeitstempel();
    CQString mappe = gib_sektor_einstellung(modus, "ExcelBook");
    if (mappe.isEmpty()) {
        mappe = CQString(QLatin1String("tab_") + stempel + QLatin1String(".xlsx"));
        fragen = true;
    }
    if (fragen) {
        if (!interaktiv || fautomatisch) {
            // Nobody is there to answer: no dialog; the export goes on with
            // the proposed names, the workbook in the work directory.
            if (QFileInfo(mappe).isRelative())
                mappe = CQString(gib_arbeitsverzeichnis_dir().absoluteFilePath(mappe));
            CQCat::gib_instanz()->error(
                CQString(tr("Excel-Ausgabe ohne Benutzer: Mappe oder Blatt fehlt, verwendet werden Mappe %1, Blatt %2")
                             .arg(mappe, blatt)));
        } else if (!frage_excel_ziel(modus, mappe, blatt)) {
            return false;
        }
    }
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Excel-Book:%1: Sheet:%2:").arg(mappe, blatt)));
    blatt.replace(QLatin1Char('/'), QLatin1Char('_'));
    const CQString format(QFileInfo(mappe).suffix().toLower());
    CQString kopf;
    if (mit_konfigurationskopf())
        kopf = gib_konfigurationszeile(fauswertung->gib_auswertungsname(), blatt);
    CQString fehler;
    abstraktion->exportiere(fehler, fauswertung->gib_exportmerker(), kopf, format, mappe, blatt,
                            interaktiv && !fautomatisch);
    if (fehler.isEmpty())
        return true;
    CQCat::gib_instanz()->error(fehler);
    return false;
}

void CBasisAuswertungPresentation::fcsvbutton_slot() { exportiere_csv(true); }

void CBasisAuswertungPresentation::fexcelbutton_slot() { exportiere_excel(true, CQString()); }

void CBasisAuswertungPresentation::fprintbutton_slot()
{
    if (ftabelle)
        drucke_tabelle(ftabelle, CQString(windowTitle()));
}

CQString CBasisAuswertungPresentation::gib_kopiertext() const
{
    if (!ftabelle)
        return CQString();
    const QList<QTableWidgetSelectionRange> bereiche = ftabelle->selectedRanges();
    auto zeile_gewaehlt = [&bereiche](int z) {
        for (const QTableWidgetSelectionRange& b : bereiche)
            if (z >= b.topRow() && z <= b.bottomRow())
                return true;
        return false;
    };
    auto spalte_gewaehlt = [&bereiche](int s) {
        for (const QTableWidgetSelectionRange& b : bereiche)
            if (s >= b.leftColumn() && s <= b.rightColumn())
                return true;
        return false;
    };
    const bool punkt = gib_sv_csv_dezimalpunkt().gib_wert() == E_JA;
    const int zeilen = ftabelle->rowCount();
    const int spalten = ftabelle->columnCount();
    QVector<bool> spalte_dabei(spalten);
    for (int s = 0; s < spalten; ++s)
        spalte_dabei[s] = spalte_gewaehlt(s);

    QString text;
    QStringList kopf;
    for (int s = 0; s < spalten; ++s) {
        if (!spalte_dabei[s])
            continue;
        const QTableWidgetItem* k = ftabelle->horizontalHeaderItem(s);
        QString t = k ? k->text() : QString::number(s + 1);
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        kopf << t;
    }
    if (!kopf.isEmpty())
        text += kopf.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int z = 0; z < zeilen; ++z) {
        if (!zeile_gewaehlt(z))
            continue;
        QStringList teile;
        for (int s = 0; s < spalten; ++s) {
            const QTableWidgetItem* zelle = ftabelle->item(z, s);
            if (zelle && zelle->isSelected()) {
                QString t = zelle->text();
                // Only numbers get the decimal comma; dates keep their dots.
                if (!punkt && ist_zahl(t))
                    t.replace(QLatin1Char('.'), QLatin1Char(','));
                teile << t;
            } else if (spalte_dabei[s]) {
                teile << QStringLiteral(" ");
            }
        }
        if (!teile.isEmpty())
            text += teile.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return CQString(text);
}

void CBasisAuswertungPresentation::fcopybutton_clicked()
{
    if (!ftabelle)
        return;
    const CQString text = gib_kopiertext();
    ftabelle->hebe_auswahl_auf();
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void CBasisAuswertungPresentation::fmarkbutton_clicked()
{
    if (!ftabelle)
        return;
    ftabelle->waehle_bereich(0, 0, qMax(ftabelle->rowCount() - 1, 0), qMax(ftabelle->columnCount() - 1, 0));
}
