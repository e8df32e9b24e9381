/*
 * Sets up the surroundings the control-data editor runs in under test: a real database table,
 * answering services, recorded message boxes and a driver for modal dialogs. The store opens its
 * connection, describes the columns, creates the table and registers itself last, so a failed
 * setup leaves nothing registered. Services, rights and shell register in their constructors and
 * clear that registration in their destructors, so one object of each kind should live at a time.
 * Rows are written and read back with plain SQL, past the editor.
 */
#include "steuerdaten_testhilfen.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <deque>

namespace orvesta::test {

namespace {

struct SSpalte {
    unsigned int enumerator;
    const char* tag;
    const char* buchstabe;
    const char* name;
};

// Read twice: the constructor describes the table from it, and lies() turns an enumerator into a
// column name. The names must match those in CREATE TABLE; the order there differs, and the editor
// tests expect that one.
const SSpalte spalten[] = {
    {ST_ID, "id", "r", "st_id"},
    {ST_KEY, "key", "s", "st_key"},
    {ST_MODUS, "modus", "i", "st_modus"},
    {ST_KUNDE, "kunde", "i", "st_kunde"},
    {ST_TYP, "typ", "i", "st_typ"},
    {ST_INVIS, "invis", "b", "st_invis"},
    {ST_RONLY, "ronly", "b", "st_ronly"},
    {ST_NEU, "stneu", "b", "st_neu"},
    {ST_DEFAULT, "default", "s", "st_default"},
    {ST_INFO, "info", "x", "st_info"},
};

int naechste_verbindung()
{
    // Lives as long as the process, so the first store gets ST-DB-test-1, the next ST-DB-test-2,
    // and two stores do not share a connection name.
    static int nummer = 0;
    return ++nummer;
}

}  // namespace

CTestSpeicher::CTestSpeicher(int typ)
{
    const QString name = QStringLiteral("ST-DB-test-%1").arg(naechste_verbindung());
    // The server is shared, so the process id keeps parallel test runs apart. With SQLite the file
    // in the working directory does that.
    ftabelle = typ == eMySQL
                   ? QStringLiteral("ux_steuerdaten_%1").arg(QCoreApplication::applicationPid())
                   : QStringLiteral("ux_steuerdaten");
    fdb.reset(new CCDataBase(CQString(typ == eMySQL ? "QMYSQL" : "QSQLITE"),
                             CQString("Steuerdaten"), CQString(name), true));
    if (typ == eMySQL) {
        std::string warum;
        auto zugang = mariadb_zugang(&warum);
        if (!zugang) {
            // The fixture looks for this prefix to skip a test instead of failing it.
            fgrund = "skip: " + warum;
            return;
        }
        fdb->setze_datenbankname(CQString(zugang->datenbank));
        fdb->setze_benutzer(CQString(zugang->benutzer));
        fdb->setze_passwort(CQString(zugang->passwort));
        fdb->setze_host(CQString(zugang->host));
        fdb->setze_port(zugang->port);
    } else {
        fdb->setze_datenbankname(CQString(QDir::current().filePath("steuer_data.sqlite")));
    }
    QString fehler;
    if (!fdb->oeffne_datenbank(fehler, 400, false)) {
        fgrund = fehler.toStdString();
        return;
    }

    fstruktur = std::make_unique<CDBDatenstruktur>(CQString(), CQString("001"), nullptr);
    CDBTabelle* tabelle = fstruktur->neue_tabelle(ST_TABELLE, CQString(ftabelle));
    for (const SSpalte& spalte : spalten) {
        tabelle->neue_spalte(spalte.enumerator, CQString(spalte.tag));
        tabelle->setze_datentyp(spalte.enumerator, QString::fromLatin1(spalte.buchstabe));
        tabelle->setze_spaltendaten(spalte.enumerator, CQString(spalte.name), CQString(),
                                    CQString());
    }

    QSqlQuery abfrage(fdb->gib_qsqldatabase());
    // A table left by an earlier run would make CREATE TABLE fail. The result is not looked at,
    // since a table that stays shows up as an error below.
    abfrage.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(ftabelle));
    const QString text = typ == eMySQL ? QStringLiteral("TEXT") : QStringLiteral("TEXT");
    // The primary key makes fuege_ein() return false for an id used twice; a duplicate key text is
    // accepted.
    if (!abfrage.exec(QStringLiteral("CREATE TABLE %1 (st_id INT PRIMARY KEY, st_key VARCHAR(255), "
                                     "st_modus INT, st_invis VARCHAR(1), st_ronly VARCHAR(1), "
                                     "st_neu VARCHAR(1), st_kunde INT, st_typ INT, "
                                     "st_default VARCHAR(255), st_info %2)")
                          .arg(ftabelle, text))) {
        fgrund = abfrage.lastError().text().toStdString();
        return;
    }
    fok = true;
    setze_steuerdaten_speicher(this);
}

CTestSpeicher::~CTestSpeicher()
{
    // Clears the registration only if it is still this store's, so one registered later stays in
    // place.
    if (gib_steuerdaten_speicher() == this) setze_steuerdaten_speicher(nullptr);
    if (fdb && fdb->ist_offen() && fdb->gib_typ() == eMySQL) {
        // The query is confined to this block: Qt wants queries gone before their connection is
        // removed, which happens below.
        QSqlQuery abfrage(fdb->gib_qsqldatabase());
        abfrage.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(ftabelle));
    }
    if (fdb) loesche_verbindung(fdb.release());
}

void CTestSpeicher::schreibe_protokoll(int id, const CQString& text)
{
    // Id 2 gives "2: UPDATE ..."; a negative id leaves the text without a prefix.
    protokoll << (id >= 0 ? QStringLiteral("%1: %2").arg(id).arg(text) : QString(text));
}

bool CTestSpeicher::fuege_ein(int id, const SSteuerZeile& zeile)
{
    QSqlQuery abfrage(fdb->gib_qsqldatabase());
    abfrage.prepare(QStringLiteral("INSERT INTO %1 (st_id, st_key, st_modus, st_invis, st_ronly, "
                                   "st_neu, st_kunde, st_typ, st_default, st_info) "
                                   "VALUES (?,?,?,?,?,?,?,?,?,?)")
                        .arg(ftabelle));
    abfrage.addBindValue(id);
    abfrage.addBindValue(zeile.schluessel);
    // A QVariant without a value has no type either. It becomes a null of the column's type, so
    // that NULL is bound and not 0 or an empty text.
    auto zahl = [](const QVariant& v) { return v.isNull() ? QVariant(QVariant::Int) : v; };
    auto text = [](const QVariant& v) { return v.isNull() ? QVariant(QVariant::String) : v; };
    abfrage.addBindValue(zahl(zeile.modus));
    abfrage.addBindValue(text(zeile.invis));
    abfrage.addBindValue(text(zeile.ronly));
    abfrage.addBindValue(text(zeile.neu));
    abfrage.addBindValue(zahl(zeile.kunde));
    abfrage.addBindValue(zahl(zeile.typ));
    abfrage.addBindValue(text(zeile.standard));
    abfrage.addBindValue(text(zeile.info));
    return abfrage.exec();
}

QVariant CTestSpeicher::lies(const QString& schluessel, unsigned int spalte)
{
    QString name;
    for (const SSpalte& s : spalten) {
        // An unknown enumerator leaves the name empty; the SELECT then fails and the result is a
        // null QVariant, the same as for a missing row or a NULL column. Tests for existence
        // therefore ask for ST_ID.
        if (s.enumerator == spalte) name = QString::fromLatin1(s.name);
    }
    QSqlQuery abfrage(fdb->gib_qsqldatabase());
    abfrage.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE st_key = ?").arg(name, ftabelle));
    abfrage.addBindValue(schluessel);
    if (!abfrage.exec() || !abfrage.next()) return QVariant();
    return abfrage.value(0);
}

int CTestSpeicher::anzahl_zeilen()
{
    QSqlQuery abfrage(fdb->gib_qsqldatabase());
    // -1 keeps a failed query apart from an empty table.
    if (!abfrage.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ftabelle)) || !abfrage.next())
        return -1;
    return abfrage.value(0).toInt();
}

// ---------------------------------------------------------------------------

CTestGuiDienste::CTestGuiDienste()
{
    setze_steuer_gui_dienste(this);
}
CTestGuiDienste::~CTestGuiDienste()
{
    setze_steuer_gui_dienste(nullptr);
}

CQString CTestGuiDienste::gib_kundenversion_kennung(int nummer)
{
    switch (nummer) {
    case 5: return CQString("xku_5_fuenf");
    case 9: return CQString("xku_9_zel");
    case 25: return CQString("xku_25_at");
    case 93: return CQString("xku_93_ohne_at");
    case 94: return CQString("xku_94_at");
    default: return CQString();
    }
}

bool CTestGuiDienste::bearbeite_html(QWidget*, const CQString& titel, CQString& html)
{
    // Recorded before the editor is asked, so a cancelled call is counted too.
    html_titel << titel;
    return html_editor ? html_editor(html) : false;
}

CTestRechte::CTestRechte(bool admin_) : admin(admin_)
{
    setze_steuer_rechte(this);
}
CTestRechte::~CTestRechte()
{
    setze_steuer_rechte(nullptr);
}

CTestShell::CTestShell()
{
    setze_shell_dienste(this);
}
CTestShell::~CTestShell()
{
    setze_shell_dienste(nullptr);
}

int CTestShell::melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int)
{
    kritisch << text;
    // Answers at once, so the calling code goes on as if the user had pressed OK.
    return KNOPF_OK;
}

int CTestShell::melde_warnung(QWidget*, const CQString&, const CQString& text, int, int)
{
    warnungen << text;
    return KNOPF_OK;
}

// ---------------------------------------------------------------------------

void bediene_dialoge(std::vector<std::function<void(QDialog*)>> handler)
{
    // Shared by the copies of the lambda, so each tick sees what earlier ticks have taken out.
    auto liste =
        std::make_shared<std::deque<std::function<void(QDialog*)>>>(handler.begin(), handler.end());
    // The ticks arrive in the event loop of the dialog's own exec(), so this must be called before
    // the code that opens the dialog. With qApp as parent the timer is freed at the latest with
    // the application.
    auto* zeitgeber = new QTimer(qApp);
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, liste]() {
        // The timer ends on the tick after the last handler, not within it.
        if (liste->empty()) {
            zeitgeber->stop();
            zeitgeber->deleteLater();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        auto naechster = liste->front();
        // Removed before the call: a handler may run an event loop itself, and a tick in there
        // would otherwise start the same handler again.
        liste->pop_front();
        naechster(dialog);
    });
    zeitgeber->start();
}

void bediene_dialog(std::function<void(QDialog*)> handler)
{
    bediene_dialoge({std::move(handler)});
}

}  // namespace orvesta::test
