// A fresh sewage database with two sessions, SQLite file or MariaDB
// database on the test server, each session a connection with a database
// object of its own: "abwasser_data.inf" read and every sewage table
// created. The first session's object is the process's one. The MariaDB
// database is dropped at the end.
#pragma once

#include "abwasser/db/cawdatabase.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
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

#include <memory>

namespace orvesta::test {

class CAWSitzungenMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CAWZweiSitzungen {
public:
    enum EArt { SQLite, MariaDB };

    explicit CAWZweiSitzungen(EArt art)
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("abwasser_data.inf"));
        QFile::remove(ziel);
        if (!QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/abwasser_data.inf"), ziel)) {
            ffehler = QStringLiteral("abwasser_data.inf nicht kopiert");
            return;
        }
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("aw_%1.sqlite").arg(kennung)));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString db_name = QStringLiteral("orv_aw_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(db_name), &ffehler))
                return;
            fmariadb_name = db_name;
            treiber = CQString("QMYSQL");
            name = CQString(db_name);
        }
        for (int i = 0; i < 2; ++i) {
            const CQString verbindungsname(QStringLiteral("aw_%1_%2").arg(kennung).arg(i));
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
        fdb[0] = erzeuge_aw_datenbank(fsitzung[0]);
        feigene = std::make_unique<CAWDataBase>(fsitzung[1]);
        fdb[1] = feigene.get();
        for (CAWDataBase* db : fdb) {
            if (!db->lese_datenbeschreibung()) {
                ffehler = QStringLiteral("abwasser_data.inf nicht gelesen");
                return;
            }
        }
        if (fdb[0]->lege_tabellen_an(nullptr)) {
            ffehler = QStringLiteral("Tabellen nicht erzeugt");
            return;
        }
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        fbereit = true;
    }

    ~CAWZweiSitzungen()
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
    CAWZweiSitzungen(const CAWZweiSitzungen&) = delete;
    CAWZweiSitzungen& operator=(const CAWZweiSitzungen&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CAWDataBase& db(int sitzung = 0) { return *fdb[sitzung]; }
    CCDataBase* verbindung(int sitzung = 0) const { return fsitzung[sitzung]; }
    bool ist_mariadb() const { return !fmariadb_name.isEmpty(); }

    QString tabelle(unsigned int nr) const { return fdb[0]->gib_tabellenname(nr); }
    QString spalte(unsigned int tab, unsigned int nr) const { return fdb[0]->gib_spaltenname(tab, nr); }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fsitzung[0]->gib_qsqldatabase(), text); }
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(fsitzung[0]->gib_qsqldatabase(), select);
    }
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
    // Rows of the table matching the condition text.
    int zaehle(unsigned int tab, const QString& bedingung = QString()) const
    {
        QSqlQuery q(fsitzung[0]->gib_qsqldatabase());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 %2").arg(tabelle(tab), bedingung));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // A network row and a fault row with the lock columns given.
    bool netz(int id, int jahr, const QString& evu, const QString& nummer, const QString& lock = QString(),
              const QString& anwender = QString())
    {
        return sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,%9,'%10','%11',%12,%13)")
                       .arg(tabelle(e_t_AWnetze), spalte(e_t_AWnetze, e_an_r_id),
                            spalte(e_t_AWnetze, e_an_i_jahr), spalte(e_t_AWnetze, e_an_s_evunr),
                            spalte(e_t_AWnetze, e_an_s_netz_nr), spalte(e_t_AWnetze, e_an_b_lock),
                            spalte(e_t_AWnetze, e_an_s_aktuellanwender))
                       .arg(id)
                       .arg(jahr)
                       .arg(QString(evu).replace(QLatin1Char('\''), QStringLiteral("''")),
                            QString(nummer).replace(QLatin1Char('\''), QStringLiteral("''")), literal(lock),
                            literal(anwender)));
    }
    bool stoerung(int id, int netzid, int jahr, const QString& nummer, const QString& lock = QString(),
                  const QString& anwender = QString(), const QString& erstellt = QString())
    {
        const unsigned t = e_t_AWstoerungen;
        return sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8) VALUES (%9,%10,%11,'%12',%13,%14,%15)")
                       .arg(tabelle(t), spalte(t, e_as_r_id), spalte(t, e_as_g_netzid),
                            spalte(t, e_as_i_jahr), spalte(t, e_as_s_nummer), spalte(t, e_as_b_lock),
                            spalte(t, e_as_s_aktuellanwender), spalte(t, e_as_v_erstelldatum))
                       .arg(id)
                       .arg(netzid)
                       .arg(jahr)
                       .arg(QString(nummer).replace(QLatin1Char('\''), QStringLiteral("''")), literal(lock),
                            literal(anwender), literal(erstellt)));
    }

private:
    static QString literal(const QString& text)
    {
        if (text.isNull())
            return QStringLiteral("NULL");
        return QStringLiteral("'") + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QStringLiteral("'");
    }

    CAWSitzungenMisc fmisc;
    CCDataBase* fsitzung[2] = {nullptr, nullptr};
    CAWDataBase* fdb[2] = {nullptr, nullptr};
    std::unique_ptr<CAWDataBase> feigene;
    CQString fanwender;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

using CAWTestAdministrator = CSektorTestAdministrator;

inline std::string aw_sitzungen_art_name(const ::testing::TestParamInfo<CAWZweiSitzungen::EArt>& info)
{
    return info.param == CAWZweiSitzungen::SQLite ? "SQLite" : "MariaDB";
}

// Base of the database tests: a temporary working folder and two sessions
// of the parameter's kind (MariaDB skipped without test server).
class AWDbTest : public ::testing::TestWithParam<CAWZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CAWZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CAWZweiSitzungen>(GetParam());
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
    }
    void TearDown() override { fs.reset(); }

    CAWDataBase& db(int sitzung = 0) const { return fs->db(sitzung); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CAWZweiSitzungen> fs;
};

}  // namespace orvesta::test
