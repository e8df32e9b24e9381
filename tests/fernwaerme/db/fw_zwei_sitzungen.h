// A fresh district-heating database with two sessions, SQLite file or
// MariaDB database on the test server, each session a connection with a
// database object of its own: "fernwaerme_data.inf" read and every table
// created. The first session's object is the process's one. The MariaDB
// database is dropped at the end.
#pragma once

#include "fernwaerme/db/cfwdatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

class CFWSitzungenMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CFWZweiSitzungen {
public:
    enum EArt { SQLite, MariaDB };

    explicit CFWZweiSitzungen(EArt art)
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf"));
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"), ziel)) {
            ffehler = QStringLiteral("fernwaerme_data.inf nicht kopiert");
            return;
        }
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("fw_%1.sqlite").arg(kennung)));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString db_name = QStringLiteral("orv_fw_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(db_name), &ffehler))
                return;
            fmariadb_name = db_name;
            treiber = CQString("QMYSQL");
            name = CQString(db_name);
        }
        for (int i = 0; i < 2; ++i) {
            const CQString verbindungsname(QStringLiteral("fw_%1_%2").arg(kennung).arg(i));
            fsitzung[i] = new CCDataBase(treiber, verbindungsname, verbindungsname, true);
            fsitzung[i]->setze_datenbankname(name);
            if (art == MariaDB) {
                fsitzung[i]->setze_host(CQString(fzugang.host));
                fsitzung[i]->setze_port(fzugang.port);
                fsitzung[i]->setze_benutzer(CQString(fzugang.benutzer));
                fsitzung[i]->setze_passwort(CQString(fzugang.passwort));
            }
            QString fehler;
            if (!fsitzung[i]->oeffne_datenbank(fehler, 400, false)) {
                ffehler = fehler;
                return;
            }
        }
        fdb[0] = erzeuge_fw_datenbank(fsitzung[0]);
        feigene = std::make_unique<CFWDataBase>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (CFWDataBase* db : fdb) {
            if (!db->lade_beschreibung()) {
                ffehler = QStringLiteral("fernwaerme_data.inf nicht gelesen");
                return;
            }
        }
        if (fdb[0]->erzeuge_fehlende_tabellen(nullptr)) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fbereit = true;
    }

    ~CFWZweiSitzungen()
    {
        setze_anwender(fanwender);
        if (fdb[0])
            fdb[0]->setze_verbindung(nullptr);
        feigene.reset();
        for (CCDataBase*& s : fsitzung) {
            loesche_verbindung(s);
            s = nullptr;
        }
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        setze_db_misc_daten(nullptr);
    }
    CFWZweiSitzungen(const CFWZweiSitzungen&) = delete;
    CFWZweiSitzungen& operator=(const CFWZweiSitzungen&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CFWDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }
    CCDataBase* verbindung(int sitzung = 0) const { return fsitzung[sitzung]; }
    bool ist_mariadb() const { return !fmariadb_name.isEmpty(); }

    QString tabelle(unsigned int nr) const { return fdb[0]->gib_tabellenname(nr); }
    QString spalte(unsigned int tab, unsigned int nr) const { return fdb[0]->gib_spaltenname(tab, nr); }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fsitzung[0]->gib_qsqldatabase(), text); }
    // One value of row id of the table; "<keine Zeile>" / "<NULL>".
    QString wert(unsigned int tab, unsigned int sp, int id) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        const QString text =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                .arg(spalte(tab, sp), tabelle(tab), spalte(tab, fdb[0]->gib_tabelle(tab)->gib_id_spalte()))
                .arg(id);
        if (!q.exec(text) || !q.next())
            return QStringLiteral("<keine Zeile>");
        return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
    }
    // Rows of the table matching the condition text; -1 when it failed.
    int zaehle(unsigned int tab, const QString& bedingung = QString()) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(tabelle(tab), bedingung)))
            return -1;
        return q.next() ? q.value(0).toInt() : -1;
    }
    // A network row and a fault row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        const unsigned t = e_t_FWnetze;
        return sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,%9,%10,%11,%12,%13)")
                       .arg(tabelle(t), spalte(t, e_fn_r_id), spalte(t, e_fn_i_jahr), spalte(t, e_fn_s_evunr),
                            spalte(t, e_fn_s_netz_nr), spalte(t, e_fn_b_lock), spalte(t, e_fn_s_aktuellanwender))
                       .arg(id)
                       .arg(jahr)
                       .arg(literal(evu), literal(nummer), literal(lock), literal(anwender)));
    }
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString(),
                  const QString& meldezeit = QString())
    {
        const unsigned t = e_t_FWstoerungen;
        return sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9) VALUES (%10,%11,%12,%13,%14,%15,%16,%17)")
                       .arg(tabelle(t), spalte(t, e_fs_r_id), spalte(t, e_fs_g_netzid), spalte(t, e_fs_i_jahr),
                            spalte(t, e_fs_s_nummer), spalte(t, e_fs_b_lock), spalte(t, e_fs_s_aktuellanwender),
                            spalte(t, e_fs_v_erstelldatum), spalte(t, e_fs_v_meld_zeit))
                       .arg(id)
                       .arg(netzid)
                       .arg(jahr)
                       .arg(literal(nummer), literal(lock), literal(anwender), literal(erstellt),
                            literal(meldezeit)));
    }

private:
    static QString literal(const QString& text)
    {
        if (text.isNull())
            return QStringLiteral("NULL");
        return QStringLiteral("'") + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QStringLiteral("'");
    }

    CFWSitzungenMisc fmisc;
    CCDataBase* fsitzung[2] = {nullptr, nullptr};
    CFWDataBase* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<CFWDataBase> feigene;
    CQString fanwender;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

inline std::string fw_sitzungen_art_name(const ::testing::TestParamInfo<CFWZweiSitzungen::EArt>& info)
{
    return info.param == CFWZweiSitzungen::SQLite ? "SQLite" : "MariaDB";
}

// Base of the database tests: a temporary working folder and two sessions
// of the parameter's kind (MariaDB skipped without test server).
class FWDbTest : public ::testing::TestWithParam<CFWZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CFWZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CFWZweiSitzungen>(GetParam());
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
    }
    void TearDown() override { fs.reset(); }

    CFWDataBase& db(int sitzung = 0) const { return fs->db(sitzung); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CFWZweiSitzungen> fs;
};

#define FW_DB_TESTS(name)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(Datenbanken, name,                                                                 \
                             ::testing::Values(CFWZweiSitzungen::SQLite, CFWZweiSitzungen::MariaDB),            \
                             fw_sitzungen_art_name)

}  // namespace orvesta::test
