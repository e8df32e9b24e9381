/*
 * Runs a file of SQL statements on an open connection once the user has agreed to the lines shown.
 * ausfuehrenSQLScript checks the access mode, the administrator right and the connection in that
 * order, then hands over to fuehre_sql_skript_aus, which reads, asks, splits and executes. START
 * TRANSACTION and COMMIT are not sent as text but carried out through QSqlDatabase, so the loop
 * knows when a rollback is due. Statements outside such a bracket are not rolled back here when a
 * later one fails. An unreadable file is thrown as CQFehler; other failures come back as text.
 */
#include "zevav/db/sqlskript.h"

#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqhtml.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/zugriffsmodus.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

namespace CImport {

namespace {

const char* const kMethode = "ausfuehrenSQLScript";

// Looks the text up in the context "CIDataBase"; under another context name the translations would
// not be found and the source text would appear.
QString tr_skript(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

// Built on the first call, so a question can be registered even during static initialisation of
// another source file.
FSkriptFrage& skript_frage()
{
    static FSkriptFrage frage;
    return frage;
}

// Looks only at the very start, so callers pass the line trimmed; an indented comment would
// otherwise count as a statement.
bool ist_kommentar(const QString& zeile) { return zeile.startsWith(QLatin1String("--")); }

[[noreturn]] void wirf_lesefehler(const CQString& datei)
{
    throw CQFehler(E_FATALER_FEHLER, cidatabase_klasse(), CQString(kMethode),
                   CQString(tr_skript("Kann nicht zum Lesen geöffnet werden: %1").arg(datei)));
}

// A readable regular file with the ending ".sql", read whole.
QStringList lese_skript(const CQString& datei)
{
    const QFileInfo info(datei);
    // suffix() is the part after the last dot: "a.b.SQL" passes, "a.sql.txt" does not.
    if (datei.isEmpty() || !info.isFile() || !info.isReadable() ||
        info.suffix().compare(QLatin1String("sql"), Qt::CaseInsensitive) != 0)
        wirf_lesefehler(datei);
    QFile eingabe(datei);
    if (!eingabe.open(QIODevice::ReadOnly | QIODevice::Text))
        wirf_lesefehler(datei);
    QTextStream strom(&eingabe);
    QStringList zeilen;
    QString zeile;
    // Empty lines are kept, because the index in this list later becomes the line number in error
    // messages.
    while (strom.readLineInto(&zeile))
        zeilen << zeile;
    return zeilen;
}

CQString fehler(const QString& text) { return CQHtml::fehler_zeile(CQString(text)); }

}  // namespace

// Example: the lines "UPDATE t", "-- x", "SET a=1;" give one statement "UPDATE t SET a=1;" with
// zeile 3. Only the end of a line is tested, so "A; B;" on one line stays one statement.
std::vector<SSkriptBefehl> zerlege_sql_skript(const QStringList& zeilen)
{
    std::vector<SSkriptBefehl> befehle;
    SSkriptBefehl offen;
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty() || ist_kommentar(zeile))
            continue;
        if (!offen.text.isEmpty())
            offen.text += CQString(" ");
        offen.text += CQString(zeile);
        // Overwritten by each line that adds text, so it ends as the number of the last one;
        // skipped lines do not move it.
        offen.zeile = i + 1;
        if (zeile.endsWith(QLatin1Char(';'))) {
            befehle.push_back(offen);
            offen = SSkriptBefehl();
        }
    }
    if (!offen.text.isEmpty())
        befehle.push_back(offen);
    return befehle;
}

bool frage_sql_skript_box(const CQString& vorschau)
{
    // exec() runs its own event loop, in which the box may be destroyed together with its parent.
    // The QPointer is then null and deleteLater() is not called on a dead object.
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->haenge_text_an(vorschau);
    box->setze_icon(4);
    box->neue_titelzeile(CQString(tr_skript("SQL-Befehle ausführen ?")));
    box->setze_knoepfe(CQString(tr_skript("Ja")), CQString(tr_skript("Nein")), CQString(), 2, 2);
    // Back to the top after the text was appended, so that a long script is shown from its first
    // line.
    box->bewege_cursor(QTextCursor::Start, false);
    box->resize(900, 300);
    const int antwort = box->exec();
    if (box)
        box->deleteLater();
    // Every result other than 1 counts as a refusal.
    return antwort == 1;
}

void setze_sql_skript_frage(FSkriptFrage frage) { skript_frage() = std::move(frage); }

bool ist_sql_skript_frage_gesetzt()
{
    return static_cast<bool>(skript_frage());
}

CQString ausfuehrenSQLScript(const CQString& datei)
{
    if (gib_zugriffsweg() == EZugriffsweg::keiner)
        return gib_text_modus_nicht_gesetzt();
    // Inside the server the rights come from the user table, in its client
    // from the server's answer at login.
    if (!ist_administrator())
        return CQString(tr_skript("Funktion nur für Administratoren verfügbar."));
    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (!verbindung || !verbindung->ist_offen())
        return CQString(tr_skript("Datenbank NICHT verbunden !"));
    return fuehre_sql_skript_aus(datei, *verbindung);
}

CQString fuehre_sql_skript_aus(const CQString& datei, CCDataBase& datenbank)
{
    CCDataBase* verbindung = &datenbank;
    // What runs is what was shown: the file is read once.
    const QStringList zeilen = lese_skript(datei);
    CQString vorschau;
    // Applies the same trimming and skipping as zerlege_sql_skript. Keep the two in step, or the
    // user agrees to lines other than those that run.
    for (const QString& z : zeilen) {
        const QString zeile = z.trimmed();
        if (!zeile.isEmpty() && !ist_kommentar(zeile))
            vorschau += CQString(zeile) + CQString("\n");
    }
    const bool ja = skript_frage() ? skript_frage()(vorschau) : frage_sql_skript_box(vorschau);
    // A refusal returns the same empty string as a complete run, before anything is logged.
    if (!ja)
        return CQString();

    CQCat* log = CQCat::gib_instanz();
    log->info(CQString(QStringLiteral("SQL-Skript: ") + datei));
    const std::vector<SSkriptBefehl> befehle = zerlege_sql_skript(zeilen);
    QSqlDatabase qdb = verbindung->gib_qsqldatabase();
    bool transaktion = false;
    int ausgefuehrt = 0;
    // Run since the script's transaction began: undone by a rollback.
    int seit_beginn = 0;
    // Example: two statements ran before the transaction and three in it; ausgefuehrt goes from 5
    // back to 2.
    auto zuruecksetzen = [&] {
        qdb.rollback();
        ausgefuehrt -= seit_beginn;
        seit_beginn = 0;
    };
    // The total includes START TRANSACTION and COMMIT, which ausgefuehrt does not count: a script
    // of these two around three updates ends with 3 of 5.
    auto bilanz = [&] {
        log->info(CQString(QStringLiteral("SQL-Skript: %1 von %2 Befehlen ausgeführt")
                               .arg(ausgefuehrt)
                               .arg(befehle.size())));
    };
    for (const SSkriptBefehl& befehl : befehle) {
        if (!transaktion && befehl.text.startsWith(QLatin1String("START TRANSACTION"), Qt::CaseInsensitive)) {
            if (!qdb.transaction()) {
                bilanz();
                return fehler(tr_skript("Failed to start transaction"));
            }
            transaktion = true;
            seit_beginn = 0;
            continue;
        }
        if (transaktion && befehl.text.startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) {
            transaktion = false;
            // After a failed commit the rollback keeps the transaction from staying open on the
            // connection.
            if (!qdb.commit()) {
                zuruecksetzen();
                bilanz();
                return fehler(tr_skript("Failed to commit transaction"));
            }
            // Committed statements must no longer be deducted by the rollback of a later
            // transaction.
            seit_beginn = 0;
            continue;
        }
        QSqlQuery abfrage(qdb);
        // The adapted text is only executed; the messages quote the script's own wording.
        if (!abfrage.exec(verbindung->passe_sql_an(befehl.text))) {
            // Must come before bilanz(), so that the logged count leaves out the undone
            // statements.
            if (transaktion)
                zuruecksetzen();
            CIDataBase::melde_sql_fehler(abfrage, befehl.text, cidatabase_klasse(), CQString(kMethode),
                                         CQString("SQL-Script"));
            bilanz();
            // The statement is inserted last, so a "%1" inside it, as in a LIKE pattern, is not
            // taken for a placeholder.
            return fehler(tr_skript("Fehler: Zeile %1: %2").arg(befehl.zeile).arg(befehl.text));
        }
        ++ausgefuehrt;
        if (transaktion)
            ++seit_beginn;
    }
    // A transaction the script leaves open would stay on the shared
    // connection and end with whatever writes next.
    if (transaktion) {
        zuruecksetzen();
        bilanz();
        return fehler(tr_skript("Transaktion ohne COMMIT: zurückgesetzt"));
    }
    bilanz();
    return CQString();
}

}  // namespace CImport
