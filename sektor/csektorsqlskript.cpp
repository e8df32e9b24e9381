/*
 * Splits an SQL script into single statements, shows them for confirmation and runs them in one
 * transaction. fuehre_aus reads the file and passes its text to fuehre_text_aus, which has
 * zerlege_sektor_sql_skript cut it up and executes the pieces in order until one fails. The
 * outcome travels back in SSektorSqlErgebnis as report lines, a statement count and, on failure,
 * the script line. The confirmation and the administrator check can be replaced by functions that
 * all objects of the class share, so they are to be set before a script is run.
 */
#include "sektor/csektorsqlskript.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqhtml.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/sqlskript.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace {

ORV_RECORD_FUNKTION(sqlskript_klasse, "CSektorSqlSkript")

const char* const kMethode = "ausfuehrenSQLScript";

QString tr_skript(const char* text) { return QCoreApplication::translate("CSektorSqlSkript", text); }

// One function for the whole process, created on first use. While it is empty, fuehre_text_aus
// asks through CImport::frage_sql_skript_box.
CSektorSqlSkript::FFrage& frage()
{
    static CSektorSqlSkript::FFrage f;
    return f;
}

// Shared by the whole process as well; storing an empty function brings back ist_administrator().
std::function<bool()>& adminpruefung()
{
    static std::function<bool()> p;
    return p;
}

// Without user administration every user administers his installation;
// in the server the server's tables decide.
bool ist_admin() { return adminpruefung() ? adminpruefung()() : ist_administrator(); }

// A COMMIT inside the script would end the transaction that fuehre_text_aus opened and make its
// rollback useless, so such statements are left out. simplified() folds line breaks and runs of
// blanks, so "commit \n work" matches too; the pattern covers the whole statement, so "ROLLBACK TO
// a" is kept.
bool ist_transaktionsbefehl(const QString& text)
{
    static const QRegularExpression muster(
        QStringLiteral("^(COMMIT|ROLLBACK|BEGIN|START\\s+TRANSACTION|END\\s+TRANSACTION)"
                       "(\\s+(WORK|TRANSACTION))?$"),
        QRegularExpression::CaseInsensitiveOption);
    return muster.match(text.simplified()).hasMatch();
}

QString fehlerzeile(const QString& text) { return CQHtml::fehler_zeile(CQString(text)); }

}  // namespace

std::vector<SSektorSqlBefehl> zerlege_sektor_sql_skript(const QString& text)
{
    std::vector<SSektorSqlBefehl> befehle;
    QString offen;
    // Line on which the open statement starts; 0 means that none has begun, which works because
    // lines count from 1.
    int beginn = 0;
    int zeile = 1;
    bool zeilenanfang = true;
    // Resets the state even when the piece is dropped, so an empty ";;" or a COMMIT does not lend
    // its line to the next statement.
    auto schliesse = [&] {
        const QString t = offen.trimmed();
        if (!t.isEmpty() && !ist_transaktionsbefehl(t)) befehle.push_back({beginn, t});
        offen.clear();
        beginn = 0;
    };
    auto zeichen = [&](QChar c) {
        if (beginn == 0 && !c.isSpace()) beginn = zeile;
        offen += c;
    };
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n')) {
            ++zeile;
            zeilenanfang = true;
            // The break is kept as a separator, otherwise "SELECT a" and "FROM b" on two lines
            // would run together.
            offen += c;
            continue;
        }
        // Indentation leaves zeilenanfang set, so an indented "# note" is still a comment.
        if (zeilenanfang && c.isSpace()) {
            offen += c;
            continue;
        }
        const bool am_anfang = zeilenanfang;
        zeilenanfang = false;
        const QChar naechstes = i + 1 < n ? text.at(i + 1) : QChar();
        // "!" and "#" open a comment only as the first visible character of a line, so "a != b"
        // survives; "--" does so anywhere outside quotes, with or without a blank after it.
        const bool zeilenkommentar = (am_anfang && (c == QLatin1Char('!') || c == QLatin1Char('#'))) ||
                                     (c == QLatin1Char('-') && naechstes == QLatin1Char('-'));
        // Skipping stops in front of the line break, so the main loop still counts it and sets
        // zeilenanfang again.
        if (zeilenkommentar) {
            while (i + 1 < n && text.at(i + 1) != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && naechstes == QLatin1Char('*')) {
            i += 2;
            while (i < n && !(text.at(i) == QLatin1Char('*') && i + 1 < n && text.at(i + 1) == QLatin1Char('/'))) {
                if (text.at(i) == QLatin1Char('\n')) ++zeile;
                ++i;
            }
            ++i;
            offen += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            // A quoted text or name runs to its closing quote; a doubled
            // quote, or one after a backslash, stays inside.
            zeichen(c);
            for (++i; i < n; ++i) {
                const QChar q = text.at(i);
                offen += q;
                if (q == QLatin1Char('\n')) ++zeile;
                // The character after a backslash is copied unexamined, so \' does not end the
                // text. In backtick names a backslash is an ordinary character.
                if (q == QLatin1Char('\\') && c != QLatin1Char('`') && i + 1 < n) {
                    offen += text.at(++i);
                    if (text.at(i) == QLatin1Char('\n')) ++zeile;
                    continue;
                }
                if (q == c) {
                    // In 'it''s;' the two middle quotes are copied as a pair and the scan goes on,
                    // so the semicolon stays part of the text.
                    if (i + 1 < n && text.at(i + 1) == c) {
                        offen += text.at(++i);
                        continue;
                    }
                    break;
                }
            }
            continue;
        }
        if (c == QLatin1Char(';')) {
            schliesse();
            continue;
        }
        zeichen(c);
    }
    // The last statement needs no semicolon; an unclosed quote also ends up here, with all text
    // after it.
    schliesse();
    return befehle;
}

CSektorSqlSkript::CSektorSqlSkript(const QString& sektorname) : fsektorname(sektorname) {}

void CSektorSqlSkript::setze_frage(FFrage f) { frage() = std::move(f); }

bool CSektorSqlSkript::ist_frage_gesetzt() { return static_cast<bool>(frage()); }

void CSektorSqlSkript::setze_adminpruefung(std::function<bool()> pruefung) { adminpruefung() = std::move(pruefung); }

QString CSektorSqlSkript::text_nicht_verbunden() { return tr_skript("Datenbank ist nicht verbunden !"); }

QString CSektorSqlSkript::text_kein_administrator()
{
    return tr_skript("SQL-Scripte dürfen nur von einem Administrator ausgeführt werden !");
}

// Right and connection are checked before the file is touched. A file that cannot be opened is
// reported through CQFehler, and nothing is added to bericht.
SSektorSqlErgebnis CSektorSqlSkript::fuehre_aus(const QString& datei, CCDataBase* verbindung) const
{
    SSektorSqlErgebnis ergebnis;
    if (!ist_admin()) {
        ergebnis.bericht = fehlerzeile(text_kein_administrator()) + QLatin1Char('\n');
        return ergebnis;
    }
    if (!verbindung || !verbindung->ist_offen()) {
        ergebnis.bericht = text_nicht_verbunden();
        return ergebnis;
    }
    QFile eingabe(datei);
    if (datei.isEmpty() || !eingabe.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CQFehler fehler(E_FATALER_FEHLER, sqlskript_klasse(), CQString(kMethode),
                        CQString(tr_skript("Kann nicht zum Lesen geöffnet werden: %1").arg(datei)));
        fehler.melde(false);
        return ergebnis;
    }
    QTextStream strom(&eingabe);
    // The codec has to be set before readAll(), which does the decoding.
    strom.setCodec("UTF-8");
    const QString text = strom.readAll();
    CQCat::gib_instanz()->warn(CQString(QStringLiteral("SQL-Befehlsdatei ") + datei));
    return fuehre_text_aus(text, verbindung->gib_qsqldatabase());
}

SSektorSqlErgebnis CSektorSqlSkript::fuehre_text_aus(const QString& text, QSqlDatabase db) const
{
    SSektorSqlErgebnis ergebnis;
    // The right is checked here as well: every way in needs it.
    if (!ist_admin()) {
        ergebnis.bericht = fehlerzeile(text_kein_administrator()) + QLatin1Char('\n');
        return ergebnis;
    }
    if (!db.isValid() || !db.isOpen()) {
        ergebnis.bericht = text_nicht_verbunden();
        return ergebnis;
    }
    // What runs is what was shown.
    const std::vector<SSektorSqlBefehl> befehle = zerlege_sektor_sql_skript(text);
    // Set before the question, so the count is known even when the user declines.
    ergebnis.anzahl = static_cast<int>(befehle.size());
    QString vorschau;
    for (const SSektorSqlBefehl& b : befehle) vorschau += QStringLiteral("SQL:") + b.text + QLatin1Char('\n');
    // An empty script is put to the user too, with an empty preview; after a yes it counts as
    // executed without a transaction being opened.
    const bool ja = frage() ? frage()(vorschau) : CImport::frage_sql_skript_box(CQString(vorschau));
    if (!ja) return ergebnis;
    if (befehle.empty()) {
        ergebnis.ausgefuehrt = true;
        return ergebnis;
    }

    CQCat* log = CQCat::gib_instanz();
    // One transaction: a failing statement leaves the database as it was.
    // Statements that the server commits implicitly (table definitions on
    // MySQL) cannot be taken back.
    if (!db.transaction()) {
        ergebnis.bericht = fehlerzeile(tr_skript("Transaktion konnte nicht begonnen werden: %1")
                                           .arg(db.lastError().text())) +
                           QLatin1Char('\n');
        return ergebnis;
    }
    for (const SSektorSqlBefehl& b : befehle) {
        QSqlQuery abfrage(db);
        // Result rows of a SELECT in the script are not read, so the driver need not buffer them
        // for moving backwards.
        abfrage.setForwardOnly(true);
        if (abfrage.exec(b.text)) {
            const QString zeile = tr_skript("Ausgeführt:%1").arg(b.text);
            log->info(CQString(zeile));
            ergebnis.bericht += zeile + QLatin1Char('\n');
            continue;
        }
        // The error is reported while abfrage still holds it; finish() then releases the statement
        // before the rollback.
        zeige_sql_fehler(abfrage, CQString(b.text), sqlskript_klasse(), CQString(kMethode), CQString("SQL-Script"));
        abfrage.finish();
        db.rollback();
        ergebnis.fehlerzeile = b.zeile;
        // Appended to the report, so the statements that ran before stay listed although they were
        // rolled back; the closing line says so.
        ergebnis.bericht += fehlerzeile(tr_skript("Fehler:%1").arg(b.text)) + QLatin1Char('\n');
        ergebnis.bericht +=
            fehlerzeile(tr_skript("Zeile %1: Alle Befehle des Scripts wurden zurückgenommen.").arg(b.zeile)) +
            QLatin1Char('\n');
        return ergebnis;
    }
    // A failed commit belongs to no single statement, so fehlerzeile is not set here.
    if (!db.commit()) {
        db.rollback();
        ergebnis.bericht += fehlerzeile(tr_skript("Transaktion konnte nicht abgeschlossen werden: %1")
                                            .arg(db.lastError().text())) +
                            QLatin1Char('\n');
        return ergebnis;
    }
    ergebnis.ausgefuehrt = true;
    return ergebnis;
}
