// The district-heating database reached through the sector's own connect
// routine: the connection settings point at a fresh SQLite file of the
// working folder or a fresh database on the MariaDB test server, the
// shipped table description lies in the working folder. The destructor
// disconnects and drops the MariaDB database.
#pragma once

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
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

enum class EFWArt { SQLite, MariaDB };

inline std::string fw_art_name(const ::testing::TestParamInfo<EFWArt>& info)
{
    return info.param == EFWArt::SQLite ? "SQLite" : "MariaDB";
}

class CFWMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class CFWVerbindungsDb {
public:
    explicit CFWVerbindungsDb(EFWArt art)
    {
        registriere_fernwaerme_einstellungen();
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"), ziel);
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        setze_fw_db_passwort(CQString());
        gib_sv_fernwaerme_db_db_port().setze_wert(99999999u);
        if (art == EFWArt::MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString name = QStringLiteral("orv_fwv_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(name), &ffehler))
                return;
            fmariadb_name = name;
            setze_fw_db_treiber(CQString("QMYSQL"));
            setze_fw_db_host(CQString(fzugang.host));
            setze_fw_db_name(CQString(name));
            setze_fw_db_benutzer(CQString(fzugang.benutzer));
            setze_fw_db_passwort(CQString(fzugang.passwort));
            gib_sv_fernwaerme_db_db_port().setze_wert(static_cast<unsigned int>(fzugang.port));
        } else {
            setze_fw_db_treiber(CQString("QSQLITE"));
            setze_fw_db_host(CQString());
            setze_fw_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("fw_%1.sqlite").arg(kennung))));
            setze_fw_db_benutzer(CQString());
        }
        fbereit = true;
    }
    ~CFWVerbindungsDb()
    {
        trenne_fw_datenbank();
        setze_autom_tabellenpruefung(false);
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        gib_sv_fernwaerme_db_db_port().setze_wert(99999999u);
        setze_db_misc_daten(nullptr);
    }
    CFWVerbindungsDb(const CFWVerbindungsDb&) = delete;
    CFWVerbindungsDb& operator=(const CFWVerbindungsDb&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }

private:
    CFWMisc fmisc;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

// Rows of a district-heating table on the current connection; -1 on failure.
inline int fw_tabellenzeilen(unsigned int tabelle)
{
    CFWDataBase* db = gib_fw_datenbank();
    QSqlQuery q(gib_fw_db_verbindung()->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db->gib_tabellenname(tabelle))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// A locked row of the network or fault table, held by anwender.
inline bool fw_sperre_zeile(bool netz, int id, const QString& anwender)
{
    CFWDataBase* db = gib_fw_datenbank();
    const unsigned t = netz ? e_t_FWnetze : e_t_FWstoerungen;
    const unsigned id_spalte = netz ? e_fn_r_id : e_fs_r_id;
    const unsigned jahr = netz ? e_fn_i_jahr : e_fs_i_jahr;
    const unsigned sperre = netz ? e_fn_b_lock : e_fs_b_lock;
    const unsigned wer = netz ? e_fn_s_aktuellanwender : e_fs_s_aktuellanwender;
    QSqlQuery q(gib_fw_db_verbindung()->gib_qsqldatabase());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (?,2024,'X',?)")
                  .arg(db->gib_tabellenname(t), db->gib_spaltenname(t, id_spalte), db->gib_spaltenname(t, jahr),
                       db->gib_spaltenname(t, sperre), db->gib_spaltenname(t, wer)));
    q.addBindValue(id);
    q.addBindValue(anwender);
    return q.exec();
}

}  // namespace orvesta::test
