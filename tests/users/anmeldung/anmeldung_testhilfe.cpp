/*
 * Gives each login test its own user-management database and an emptied session store, and takes
 * both away afterwards. SetUp creates the database that the other helpers work on, so they can be
 * used only between SetUp and TearDown. Rows are written through sql() and read back through
 * wert(), with values bound and table and column names asked from the database object by index.
 * Users get their passwords in the stored PBKDF2 form, which is computed once and then reused.
 */
#include "tests/users/anmeldung/anmeldung_testhilfe.h"

#include "foundation/db/cqkrypt.h"
#include "users/anmeldung/cuserman.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlError>

namespace orvesta::test {

namespace {

// The session store is a single instance for the process, so modes and variables left by one test
// would reach the next. It is cleared before and after each test.
void setze_sitzungsspeicher_zurueck()
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.hebe_session_auf();
    sv.setze_modus_wert(0);
    sv.setze_session_aktiv(false);
    sv.gib_self().fsessionvars.clear();
    sv.gib_server().fsessionvars.clear();
}

}  // namespace

void CAnmeldeTest::SetUp()
{
    if (GetParam() == CBVTestDatenbank::MariaDB) {
        ORVESTA_BRAUCHT_MARIADB(zugang);
        (void)zugang;
    }
    setze_sitzungsspeicher_zurueck();
    setze_mit_benutzerverwaltung(true);
    fdb = std::make_unique<CBVTestDatenbank>(GetParam(), true);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
}

void CAnmeldeTest::TearDown()
{
    // Comes before fdb is destroyed, so that CUserMan drops the database while it still exists.
    CUserMan::vergiss_bv_datenbank();
    fdb.reset();
    setze_sitzungsspeicher_zurueck();
    setze_mit_benutzerverwaltung(false);
}

bool CAnmeldeTest::sql(const QString& text, const QVariantList& werte) { return fdb->sql(text, werte); }

QVariant CAnmeldeTest::wert(const QString& text, const QVariantList& werte)
{
    QSqlQuery abfrage(fdb->db()->gib_qsqldatabase());
    abfrage.prepare(text);
    for (const QVariant& w : werte) abfrage.addBindValue(w);
    if (!abfrage.exec()) {
        ADD_FAILURE() << text.toStdString() << ": " << abfrage.lastError().text().toStdString();
        return QVariant();
    }
    // A missing row and a stored NULL both come back as a null value; a caller that must tell them
    // apart has to check that the row exists.
    return abfrage.next() ? abfrage.value(0) : QVariant();
}

QString CAnmeldeTest::tabelle(unsigned t) const { return fdb->bv()->gib_tabellenname(t); }
QString CAnmeldeTest::spalte(unsigned t, unsigned s) const { return fdb->bv()->gib_spaltenname(t, s); }

void CAnmeldeTest::lege_gruppe_an(int id, const QString& name)
{
    sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?)")
            .arg(tabelle(e_t_groups), spalte(e_t_groups, e_gr_r_id), spalte(e_t_groups, e_gr_s_grpname)),
        {id, name});
}

void CAnmeldeTest::lege_nutzer_an(const SNutzer& n)
{
    // The order gives the meaning of the positions in SNutzer::module.
    const unsigned modul_spalten[] = {e_us_b_zevav, e_us_b_gas, e_us_b_wasser, e_us_b_fernwaerme, e_us_b_abwasser};
    QStringList spalten{spalte(e_t_user, e_us_r_id), spalte(e_t_user, e_us_s_username),
                        spalte(e_t_user, e_us_s_right), spalte(e_t_user, e_us_g_ggid),
                        spalte(e_t_user, e_us_s_kennwort)};
    QVariantList werte{n.id, n.name, n.recht.isEmpty() ? QVariant(QVariant::String) : QVariant(n.recht),
                       n.gruppe < 0 ? QVariant(QVariant::Int) : QVariant(n.gruppe), n.kennwort};
    for (int m = 0; m < 5; ++m) {
        spalten << spalte(e_t_user, modul_spalten[m]);
        // Positions past the end count as blank and are stored as NULL. "10 01" gives '1', '0',
        // NULL, '0', '1', while "1" fills the first column and leaves four NULL.
        const QChar c = m < n.module.size() ? n.module[m] : QChar(' ');
        werte << (c == ' ' ? QVariant(QVariant::String) : QVariant(QString(c)));
    }
    QStringList fragen;
    for (int i = 0; i < spalten.size(); ++i) fragen << QStringLiteral("?");
    sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabelle(e_t_user), spalten.join(','), fragen.join(',')),
        werte);
}

void CAnmeldeTest::lege_grundbestand_an()
{
    lege_gruppe_an(7, QStringLiteral("Netz"));
    lege_gruppe_an(9, QStringLiteral("Verwaltung"));
    lege_nutzer_an({1, "meier", "W", 7, pbkdf2("geheim"), "10 01"});
    // The apostrophe in the name would break a statement that puts the name into the SQL text
    // unescaped.
    lege_nutzer_an({2, "o'brien", "A", 9, pbkdf2("chef"), "11111"});
}

QVariant CAnmeldeTest::nutzerwert(const QString& name, unsigned s)
{
    return wert(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                    .arg(spalte(e_t_user, s), tabelle(e_t_user), spalte(e_t_user, e_us_s_username)),
                {name});
}

QString CAnmeldeTest::gespeichert(const QString& name) { return nutzerwert(name, e_us_s_kennwort).toString(); }

void CAnmeldeTest::setze_modus(int modus) { CSessionVars::gib_instanz().setze_modus_wert(modus); }

QString pbkdf2(const QString& kennwort)
{
    static QMap<QString, QString> formen;
    auto it = formen.find(kennwort);
    if (it == formen.end()) it = formen.insert(kennwort, erzeuge_kennwort_hash(CQString(kennwort)));
    return it.value();
}

}  // namespace orvesta::test
