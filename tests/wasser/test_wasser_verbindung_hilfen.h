// The water database reached through the sector's own connect
// routine: the connection settings point at a fresh SQLite file of the
// working folder or a fresh database on the MariaDB test server, the
// shipped table description lies in the working folder. The destructor
// disconnects and drops the MariaDB database.
#pragma once

#include "wasser/db/cwasserdatabase.h"
#include "wasser/wasser_verbindung.h"
#include "wasser/model/registrierung_wasser.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvesta::test {

enum class EWasserArt { SQLite, MariaDB };

inline std::string wasser_art_name(const ::testing::TestParamInfo<EWasserArt>& info)
{
    return info.param == EWasserArt::SQLite ? "SQLite" : "MariaDB";
}

class CWasserMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CWasserVerbindungsDb {
public:
    explicit CWasserVerbindungsDb(EWasserArt art)
    {
        registriere_wasser_einstellungen();
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("wasser_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_data.inf"), ziel);
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        setze_wasser_db_passwort(CQString());
        gib_sv_wasser_db_db_port().setze_wert(99999999u);
        if (art == EWasserArt::MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString name = QStringLiteral("orv_wav_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(name), &ffehler))
                return;
            fmariadb_name = name;
            setze_wasser_db_treiber(CQString("QMYSQL"));
            setze_wasser_db_host(CQString(fzugang.host));
            setze_wasser_db_name(CQString(name));
            setze_wasser_db_user(CQString(fzugang.benutzer));
            setze_wasser_db_passwort(CQString(fzugang.passwort));
            gib_sv_wasser_db_db_port().setze_wert(static_cast<unsigned int>(fzugang.port));
        } else {
            setze_wasser_db_treiber(CQString("QSQLITE"));
            setze_wasser_db_host(CQString());
            setze_wasser_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("wasser_%1.sqlite").arg(kennung))));
            setze_wasser_db_user(CQString());
        }
        fbereit = true;
    }
    ~CWasserVerbindungsDb()
    {
        trenne_wasser_db();
        setze_wasser_db_autotest(false);
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        gib_sv_wasser_db_db_port().setze_wert(99999999u);
        setze_db_misc_daten(nullptr);
    }
    CWasserVerbindungsDb(const CWasserVerbindungsDb&) = delete;
    CWasserVerbindungsDb& operator=(const CWasserVerbindungsDb&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }

private:
    CWasserMisc fmisc;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

// Rows of a water table on the current connection; -1 on failure.
inline int wasser_tabellenzeilen(unsigned int tabelle)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    QSqlQuery q(gib_wasser_verbindung()->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db->gib_tabellenname(tabelle))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// A locked row of the network or fault table, held by anwender.
inline bool wasser_sperre_zeile(bool netz, int id, const QString& anwender)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    const unsigned t = netz ? e_t_wassernetze : e_t_wasserstoerungen;
    const unsigned id_spalte = netz ? e_wn_r_id : e_ws_r_id;
    const unsigned jahr = netz ? e_wn_i_jahr : e_ws_i_jahr;
    const unsigned sperre = netz ? e_wn_b_lock : e_ws_b_lock;
    const unsigned wer = netz ? e_wn_s_aktuellanwender : e_ws_s_aktuellanwender;
    QSqlQuery q(gib_wasser_verbindung()->gib_qsqldatabase());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (?,2024,'X',?)")
                  .arg(db->gib_tabellenname(t), db->gib_spaltenname(t, id_spalte), db->gib_spaltenname(t, jahr),
                       db->gib_spaltenname(t, sperre), db->gib_spaltenname(t, wer)));
    q.addBindValue(id);
    q.addBindValue(anwender);
    return q.exec();
}

}  // namespace orvesta::test
