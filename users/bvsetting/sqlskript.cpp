// SQL scripts on the user-management database and the action protocol
// switches of the settings page.
#include "users/bvsetting/cdbbvsetting.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/bvsetting/bvsetting_intern.h"
#include "users/db/cbvdatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {


// A statement line: not blank, not a comment ("!", "#", "--"), without
// "commit" in any letter case. The line is trimmed in place.
bool ist_befehlszeile(CQString& zeile)
{
    zeile = CQString(zeile.trimmed());
    if (zeile.isEmpty()) return false;
    if (zeile.startsWith(QLatin1Char('!')) || zeile.startsWith(QLatin1Char('#')) ||
        zeile.startsWith(QLatin1String("--")))
        return false;
    return !zeile.contains(QLatin1String("commit"), Qt::CaseInsensitive);
}

[[noreturn]] void wirf_dateifehler(const CQString& text)
{
    throw CQFehler(E_EINGABEFEHLER, dbbvsetting_klasse(), CQString("ausfuehrenSQLScript"), text);
}

// The chosen path must name a readable regular ".sql" file.
void pruefe_skriptdatei(const CQString& datei)
{
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.exists() || !info.isFile() || !info.isReadable())
        wirf_dateifehler(tr_bv("Kann nicht zum Lesen geöffnet werden: %1").arg(datei));
    if (info.suffix().compare(QLatin1String("sql"), Qt::CaseInsensitive) != 0)
        wirf_dateifehler(tr_bv("Keine SQL-Script-Datei (*.sql): %1").arg(datei));
}

// The statement lines of the file in file order.
QStringList lese_befehle(const CQString& datei)
{
    CQIODatei eingabe(datei);
    if (!eingabe.oeffne(true, false, true, false, false))
        wirf_dateifehler(tr_bv("Kann nicht zum Lesen geöffnet werden: %1").arg(datei));
    QStringList befehle;
    CQString zeile;
    int zaehler = 0;
    while (eingabe.lese_zeile(zeile, zaehler, false))
        if (ist_befehlszeile(zeile)) befehle << zeile;
    eingabe.schliesse();
    return befehle;
}

CQString text_nur_fuer_administratoren()
{
    return tr_bv("SQL-Scripte dürfen nur von einem Administrator ausgeführt werden !");
}

}  // namespace

CQString CDbBVsetting::ausfuehrenSQLScript(const CQString& datei)
{
    CBVDataBase* db = gib_bv_datenbank();
    CCDataBase* verbindung = db ? db->gib_ccdb() : nullptr;
    if (!verbindung || !verbindung->ist_offen()) return tr_bv("Datenbank ist nicht verbunden !");
    // The rights come from the server's session values, never from the page.
    if (!ist_administrator()) return text_nur_fuer_administratoren();

    CQString bericht;
    try {
        pruefe_skriptdatei(datei);
        const QStringList vorschau = lese_befehle(datei);
        for (const QString& befehl : vorschau)
            bericht += CQString(QStringLiteral("SQL:%1").arg(befehl)) + CQString("\n");

        QPointer<CCMessageBox> frage = new CCMessageBox(gib_hauptwidget(), gib_programmname());
        frage->haenge_text_an(bericht);
        frage->setze_icon(4);
        frage->neue_titelzeile(tr_bv("SQL-Befehle ausführen ?"));
        frage->setze_knoepfe(tr_bv("Ja"), tr_bv("Nein"), CQString(), 2, 2);
        frage->resize(900, 300);
        const int antwort = frage->exec();
        if (frage) frage->deleteLater();
        if (antwort != 1) return CQString();

        bericht.clear();
        const QStringList befehle = lese_befehle(datei);
        CQCat::gib_instanz()->warn(tr_bv("SQL-Befehlsdatei") + CQString(" ") + datei);
        for (const QString& befehl : befehle) {
            const CQString sql(befehl);
            CSqlAbfrage abfrage(sql, verbindung);
            if (abfrage.isActive()) {
                const CQString zeile(QStringLiteral("Ausgeführt:%1").arg(befehl));
                CQCat::gib_instanz()->info(zeile);
                bericht += zeile + CQString("\n");
            } else {
                zeige_sql_fehler(abfrage, sql, dbbvsetting_klasse(), CQString("ausfuehrenSQLScript"),
                                 CQString("SQL-Script"));
                bericht += CQHtml::fehler_zeile(CQString(QStringLiteral("Fehler:%1").arg(befehl))) +
                           CQString("\n");
            }
        }
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        return CQString();
    }
    return bericht;
}

void CDbBVsetting::AusfuehrenSQL_slot()
{
    if (!pruefe_bv_verbindung(true)) return;
    if (!ist_administrator()) {
        melde_kritisch(this, gib_programmname(), text_nur_fuer_administratoren());
        return;
    }
    const QString start =
        QFileInfo(gib_support_dir(false).absolutePath()).absoluteFilePath() + "/" + "sql" + "/";
    const QString datei = QFileDialog::getOpenFileName(this, tr("SQL-Script"), start,
                                                       tr("SQL-Script (*.sql)"));
    if (datei.isEmpty()) return;

    const CQString bericht = ausfuehrenSQLScript(CQString(datei));
    if (bericht.isEmpty()) return;
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->setze_text(bericht);
    box->setze_icon(1);
    box->neue_titelzeile(tr("Bericht Ausführung SQL-Befehle:"));
    box->setze_dateityp(tr("HTML-Datei (*.html)"), CQString("html"));
    box->resize(900, 300);
    box->exec();
    if (box) box->deleteLater();
}

void CDbBVsetting::protokoll_slot() { setze_bv_protokollierung(fcBProtokoll->isChecked()); }

void CDbBVsetting::loesche_protokoll_slot()
{
    CQCat* log = CQCat::gib_instanz();
    CBVDataBase* db = gib_bv_datenbank();
    if (!db) {
        melde_nicht_verbunden();
        return;
    }

    QMessageBox frage(QMessageBox::Question, gib_programmname(),
                      tr("Soll Protokolltabelle gelöscht werden?"), QMessageBox::NoButton, this);
    QPushButton* ja = frage.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr("Nein"), QMessageBox::NoRole);
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return;

    if (!pruefe_bv_verbindung(true)) return;
    CCDataBase* verbindung = db->gib_ccdb();
    if (!verbindung || !verbindung->ist_offen()) {
        log->error(tr("Datenbank nicht verbunden !"));
        return;
    }
    if (!db->hat_beschreibung()) {
        log->error(tr("Datenstruktur nicht initiatisiert"));
        return;
    }
    const CQString fehler = verbindung->ClearTable(db->gib_tabellenname(e_t_protokoll));
    if (fehler.isEmpty())
        log->info(tr("Inhalt der Protokolltabelle gelöscht"));
    else
        log->error(fehler);
}
