/*
 * Turns a semicolon-separated manufacturer table into single flags for damage recording, and runs
 * a chosen SQL script and shows its report. Both actions test the management right first and only
 * then let the user pick a file. The import reads the whole file before parsing, so the parser
 * works on plain numbered lines and returns its warnings for the log. Damage recording is reached
 * only through the functions registered in gib_schaden_hersteller; without them nothing is read or
 * written.
 */
#include "zevav/app/dbseite_skripte.h"

#include "zevav/app/cdbstromsetting.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/app/dbseite_intern.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/netz_excel_import.h"
#include "zevav/db/sqlskript.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

namespace dbseite {

namespace {

// Put before a header suffix to form the column key: "uw" becomes "e_d_herst_b_uw".
const char* const kSpaltenPraefix = "e_d_herst_b_";
// Longer lines are passed over.
constexpr int kHoechsteZeile = 65536;

}  // namespace

const QStringList& gib_hersteller_suffixe()
{
    static const QStringList suffixe{"uw",    "ns",    "uw_ls", "uw_tr", "uw_ss", "uw_ts", "ns_gb",
                                     "ns_ls", "ns_tr", "ns_ss", "ka_ev", "ka_ka", "ka_mu", "fl_ms"};
    return suffixe;
}

std::vector<SHerstellerMarke> lies_herstellerzeilen(const std::vector<std::pair<int, CQString>>& zeilen,
                                                    QStringList* warnungen)
{
    // The caller may pass null for the list; the messages are then dropped and the marks stay the
    // same.
    const auto warne = [warnungen](const QString& text) {
        if (warnungen) *warnungen << text;
    };
    std::vector<SHerstellerMarke> marken;
    QStringList spalten;
    bool mit_kopf = false;
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel zeile;
    for (const auto& [nummer, text] : zeilen) {
        const CQString inhalt = text.trimmed();
        if (inhalt.isEmpty()) continue;
        zeile.lese_zeile(inhalt, false);
        const int anzahl = zeile.gib_anzahl();
        if (nummer == 1) {
            mit_kopf = true;
            for (int j = 1; j < anzahl; ++j) {
                const QString suffix = zeile.gib_element(static_cast<unsigned>(j));
                if (gib_hersteller_suffixe().contains(suffix)) {
                    spalten << QLatin1String(kSpaltenPraefix) + suffix;
                } else {
                    // The empty entry keeps the positions in step. The header ";uw;xx;ns" gives
                    // the two keys with an empty entry between them, so cell 3 of a later line
                    // still finds "ns" at index 2.
                    spalten << QString();
                    warne(tr("Zeile 1: unbekannte Spalte '%1'").arg(suffix));
                }
            }
            continue;
        }
        if (!mit_kopf) {
            warne(tr("Zeile %1: keine Kopfzeile in Zeile 1").arg(nummer));
            continue;
        }
        const CQString name = zeile.gib_element(0);
        for (int j = 1; j < anzahl; ++j) {
            // Only an exact "1" marks a column; an empty cell, "0" or "x" is passed over without a
            // warning.
            if (zeile.gib_element(static_cast<unsigned>(j)) != QLatin1String("1")) continue;
            // Cell 0 is the name, so cell j belongs to spalten[j - 1], and this test keeps that
            // access in range. With two header columns, a "1" in cell 3 is reported as column 4,
            // counted from 1.
            if (j > spalten.size()) {
                warne(tr("Zeile %1: Spalte %2 ohne Kopf").arg(nummer).arg(j + 1));
                continue;
            }
            const QString& spalte = spalten[j - 1];
            // An empty key stands for an unknown suffix, which the header line has already
            // reported.
            if (!spalte.isEmpty()) marken.push_back({name, CQString(spalte)});
        }
    }
    return marken;
}

SSchadenHersteller& gib_schaden_hersteller()
{
    // One object for the whole program, handed out by reference: the damage module registers by
    // assigning its functions to it.
    static SSchadenHersteller dienste;
    return dienste;
}

void importiere_hersteller(QWidget* seite)
{
    if (!zevav_sperren::darf_verwalten()) return;
    const SSchadenHersteller& schaden = gib_schaden_hersteller();
    // Both functions are needed, one to find the column and one to write the flag. Testing before
    // the dialog spares the user choosing a file in vain.
    if (!schaden.gib_spalten_id || !schaden.schreibe_hersteller) {
        melde(seite, QMessageBox::Information,
              tr("Schadenserfassung nicht verfügbar: es werden keine Hersteller importiert."));
        return;
    }
    const QString start = suche_support_datei(QStringLiteral("schadenserfassung_hersteller.inf"), true, true);
    const QString pfad = QFileDialog::getOpenFileName(
        gib_hauptwidget(), tr("Auswahl zum Importieren der Hersteller für Schadenerfassung"), start,
        tr("csv (*.inf *.txt *.csv)"));
    if (pfad.isEmpty()) return;
    CQIODatei datei{CQString(pfad)};
    if (!datei.oeffne(true, false, true, false, false)) {
        melde(seite, QMessageBox::Information, tr("Kann Datei %1 nicht zum Lesen oeffnen").arg(pfad));
        return;
    }
    std::vector<std::pair<int, CQString>> zeilen;
    CQString zeile;
    int nummer = 0;
    int zu_lang = 0;
    while (datei.lese_zeile(zeile, nummer, false, kHoechsteZeile, zu_lang)) zeilen.emplace_back(nummer, zeile);
    datei.schliesse();

    QStringList warnungen;
    if (zu_lang > 0) warnungen << tr("%1 überlange Zeile(n) übergangen").arg(zu_lang);
    const std::vector<SHerstellerMarke> marken = lies_herstellerzeilen(zeilen, &warnungen);
    CQCat* log = CQCat::gib_instanz();
    for (const QString& w : warnungen) log->warn(CQString(w));
    // One call for each flag: a manufacturer with three marks is written three times, one without
    // marks not at all.
    for (const SHerstellerMarke& m : marken) schaden.schreibe_hersteller(m.hersteller, schaden.gib_spalten_id(m.spalte));
}

void fuehre_sql_skript_aus(QWidget* seite)
{
    if (!zevav_sperren::darf_verwalten()) return;
    if (!pruefe_db_verbunden(true)) return;
    // The script may change tables that a running import is working on, so a global lock refuses
    // it before a file is chosen.
    if (CImport::ist_global_gelockt()) {
        melde(seite, QMessageBox::Critical,
              tr("Fehler beim Ausführen eines SQL-Scriptes") + QStringLiteral("\n\n") +
                  tr("Die Datenbanktabellen sind zur Zeit global gelock!") + QLatin1Char('\n') +
                  tr("Mögliche Ursache: Import von Störungsdaten ist aktiv") + QStringLiteral("\n\n") +
                  tr("Wiederholen Sie den Vorgang bitte später."));
        return;
    }
    const QString pfad = waehle_sql_skript(gib_hauptwidget());
    if (pfad.isEmpty()) return;
    CQString bericht;
    try {
        bericht = CImport::ausfuehrenSQLScript(CQString(pfad));
    } catch (CFehlerBasis& fehler) {
        // A thrown error is reported by itself and ends the action, so no report box follows.
        fehler.melde(false);
        return;
    }
    zeige_skriptbericht(bericht);
}

QString waehle_sql_skript(QWidget* eltern)
{
    const QString start = QFileInfo(gib_support_dir(false).absolutePath()).absoluteFilePath() +
                          QStringLiteral("/") + QStringLiteral("sql") + QStringLiteral("/");
    return QFileDialog::getOpenFileName(eltern, tr("SQL-Script auswählen"), start, tr("SQL-Script (*.sql)"));
}

void zeige_skriptbericht(const CQString& bericht)
{
    if (bericht.isEmpty()) return;
    // exec() runs an event loop in which the parent, and the box with it, may be destroyed. The
    // QPointer is null then and deleteLater() is skipped.
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->setze_text(bericht);
    box->setze_dateityp(CQString(tr("HTML-Datei (*.html)")), CQString("html"));
    box->setze_icon(1);
    box->neue_titelzeile(CQString(tr("Bericht Ausführung SQL-Befehle:")));
    box->bewege_cursor(QTextCursor::Start, false);
    box->resize(900, 300);
    box->exec();
    if (box) box->deleteLater();
}

}  // namespace dbseite

// ---- the page's slots ----

void CDbStromsetting::importhersteller_slot() { dbseite::importiere_hersteller(this); }
void CDbStromsetting::AusfuehrenSQL_slot() { dbseite::fuehre_sql_skript_aus(this); }
