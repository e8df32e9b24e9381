// Administration actions on the electricity database.
#include "zevav/db/datenbank_verwaltung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_oeffnen.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

QString tr_db(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

bool verbunden_gemeldet()
{
    if (pruefe_zevav_verbindung(false))
        return true;
    CQCat::gib_instanz()->error(tr_db("Datenbank NICHT verbunden !"));
    return false;
}

// The actions change or remove the data of every user.
bool darf_verwalten(const char* methode)
{
    if (ist_administrator())
        return true;
    protokolliere_meldung(E_EINGABEFEHLER, cidatabase_klasse(), CQString(methode),
                          CQString(tr_db("Funktion nur für Administratoren verfügbar.")));
    return false;
}

bool fuehre_aus(CCDataBase& db, const QString& sql)
{
    QSqlQuery abfrage(db.gib_qsqldatabase());
    if (abfrage.exec(db.passe_sql_an(CQString(sql))))
        return true;
    CQCat::gib_instanz()->error(
        QStringLiteral("%1 : SQL-Fehler: %2").arg(sql, abfrage.lastError().text()));
    return false;
}

}  // namespace

bool emptyTabelle(unsigned int tabelle)
{
    if (!darf_verwalten("emptyTabelle"))
        return false;
    CCDataBase* db = CIDataBase::gib_datenbank();
    if (!db)
        return false;
    const CQString name = CIDataBase::gib_tabellenname(tabelle);
    const CQString sql(QStringLiteral("DELETE FROM %1;").arg(name));
    QSqlQuery abfrage(db->gib_qsqldatabase());
    if (!abfrage.exec(db->passe_sql_an(sql))) {
        CIDataBase::melde_sql_fehler(abfrage, sql, cidatabase_klasse(), CQString("emptyTabelle"),
                                     name);
        return false;
    }
    return true;
}

bool LoescheDaten()
{
    if (!verbunden_gemeldet() || !darf_verwalten("LoescheDaten"))
        return false;
    bool ok = true;
    for (unsigned int tabelle : {edbt_netze, edbt_stoe, edbt_fehl, edbt_vu})
        if (!emptyTabelle(tabelle))
            ok = false;
    // The rows that belong to faults and networks go with them, where the
    // database has their tables.
    CCDataBase* db = CIDataBase::gib_datenbank();
    for (unsigned int tabelle : {e_t_auftraege, e_t_schutz, e_t_spannungseinbruch, e_t_texthg,
                                 ei_t_documents, e_t_historie, e_t_versorgu_sm,
                                 e_t_netz_komponenten}) {
        if (!db || !CIDataBase::ist_tabelle_beschrieben(tabelle) ||
            db->gib_anzahl_records(CIDataBase::gib_tabellenname(tabelle), true, CQString()) < 0)
            continue;
        if (!emptyTabelle(tabelle))
            ok = false;
    }
    const CQString text(tr_db("Daten gelöscht von %1").arg(gib_anwender()));
    insert_record_allg(CQString("D"), text);
    protokolliere_meldung(E_SYNTAXFEHLER, cidatabase_klasse(), CQString("LoescheDaten"), text);
    return ok;
}

bool kopiere_datenbank()
{
    if (!verbunden_gemeldet() || !darf_verwalten("kopiere_datenbank"))
        return false;
    const CQString hinweis(tr_db("ACHTUNG: diese FUnktion ist noch NICHT realisiert !!!!"));
    if (gib_hauptwidget() && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(), hinweis);
    else
        CQCat::gib_instanz()->warn(hinweis);
    // Nothing has been copied: not a success.
    return false;
}

bool teste_null_werte()
{
    if (!pruefe_zevav_verbindung(false) || !darf_verwalten("teste_null_werte"))
        return false;
    CCDataBase& db = *CIDataBase::gib_datenbank();
    const int anzahl = db.gib_anzahl_records(CQString("ux_ztest"), true, CQString());
    if (anzahl > 0)
        fuehre_aus(db, QStringLiteral("DELETE FROM ux_ztest;"));
    if (anzahl >= 0)
        fuehre_aus(db, QStringLiteral("DROP TABLE ux_ztest;"));
    QSqlQuery abfrage(db.gib_qsqldatabase());
    const auto laeuft = [&](const QString& sql) {
        if (abfrage.exec(db.passe_sql_an(CQString(sql))))
            return true;
        CQCat::gib_instanz()->error(
            QStringLiteral("SQL-Fehler: %1").arg(abfrage.lastError().text()));
        return false;
    };
    if (!laeuft(QStringLiteral("CREATE TABLE ux_ztest (zcol1 INT,zcol2 INT,zcol3 CHAR(3));")))
        return false;
    for (int i = 0; i < 10; ++i)
        if (!laeuft(QStringLiteral("INSERT INTO ux_ztest (zcol1,zcol2,zcol3) VALUES (%1,NULL,NULL);")
                        .arg(i)))
            return false;
    if (!laeuft(QStringLiteral("SELECT zcol1,zcol2,zcol3 FROM ux_ztest;")))
        return false;
    bool ergebnis = false;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
        if (!abfrage.isValid())
            continue;
        ergebnis = !abfrage.value(1).isValid();
        ergebnis = !abfrage.value(2).isValid();
    }
    return ergebnis;
}
