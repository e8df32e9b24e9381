// The current damage database object over a fresh SQLite file or a fresh
// database on the MariaDB test server, with the shipped description and
// quantity catalogue copied into the working folder and the quantity table
// created.
#pragma once

#include "damage/csedatabase.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/asset/asset_testverbindung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/model/schaden_attribute.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <memory>

namespace orvesta::test {

// The customer version seen by the quantity classes while it lives.
class CMengeKunde {
public:
    // The mode is read in the initialiser list, before the body switches it to 2, so fmodus holds
    // the value that the destructor has to put back.
    explicit CMengeKunde(unsigned version) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The session variables are stored in the client mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), version);
    }
    // The version is cleared while mode 2 is still set, because it was stored under that mode; the
    // former mode comes back last. The version goes to 0 and not to an earlier value, so a nested
    // object would leave the outer one with version 0.
    ~CMengeKunde()
    {
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    CMengeKunde(const CMengeKunde&) = delete;
    CMengeKunde& operator=(const CMengeKunde&) = delete;

private:
    int fmodus;
};

// QFile::copy refuses to overwrite, so a copy left by an earlier test is removed first; a missing
// target is no error there. The result is false when the source cannot be copied.
inline bool kopiere_support_datei(const QString& name)
{
    const QString ziel = QDir::current().absoluteFilePath(name);
    QFile::remove(ziel);
    return QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + name, ziel);
}

// Registers itself on construction and passes null on destruction, so the registered pointer does
// not outlive the object.
class CMengeTestMisc : public CDBMiscDaten {
public:
    CMengeTestMisc() { setze_db_misc_daten(this); }
    ~CMengeTestMisc() override { setze_db_misc_daten(nullptr); }
    bool ist_oesterreich_variante() override { return false; }
};

// The constructor stops at the first step that fails, leaving fbereit false and the reason in
// ffehler. A test has to check ist_bereit() before it uses tabelle(), zeilen() or sql(), which
// dereference the database or the connection without a check.
class CMengeTestDatenbank {
public:
    enum EArt { SQLite, MariaDB };

    explicit CMengeTestDatenbank(EArt art, bool mit_tabelle = true) : fart(art)
    {
        if (!kopiere_support_datei(QStringLiteral("schaden_data.inf"))) {
            ffehler = QStringLiteral("schaden_data.inf nicht kopiert");
            return;
        }
        fverbindung = std::make_unique<CAssetTestVerbindung>(art == MariaDB ? CAssetTestVerbindung::MariaDB
                                                                            : CAssetTestVerbindung::SQLite,
                                                             QStringLiteral("Menge"));
        if (!fverbindung->ist_offen()) {
            ffehler = fverbindung->gib_fehler();
            return;
        }
        // The database object works on the connection owned by fverbindung, which therefore has to
        // be open first and be released later.
        fdb = std::make_unique<CSEDataBase>(fverbindung->gib(), nullptr);
        if (!lese_datenbankbeschreibung(fdb.get())) {
            ffehler = QStringLiteral("Beschreibung nicht gelesen");
            return;
        }
        setze_schadensdatenbank(fdb.get());
        if (mit_tabelle) {
            const CDBTabelle* t = fdb->gib_datenstruktur()->gib_tabelle(e_t_mengengeruest);
            // The key column first; the check adds the missing columns.
            if (!fverbindung->gib()->TabelleAnlegen(tabelle(), t, nullptr, t->gib_spaltenname(1), true) ||
                !fverbindung->gib()->pruefe_tabelle(tabelle(), t, nullptr, nullptr)) {
                ffehler = QStringLiteral("Tabelle nicht angelegt");
                return;
            }
        }
        fbereit = true;
    }

    // The current database is cleared only if it is still this one, so a database that a test has
    // set in the meantime stays in place. fdb goes before fverbindung because it was built on that
    // connection.
    ~CMengeTestDatenbank()
    {
        if (gib_schadensdatenbank() == fdb.get()) setze_schadensdatenbank(nullptr);
        fdb.reset();
        fverbindung.reset();
    }
    CMengeTestDatenbank(const CMengeTestDatenbank&) = delete;
    CMengeTestDatenbank& operator=(const CMengeTestDatenbank&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CSEDataBase* db() const { return fdb.get(); }
    CCDataBase* verbindung() const { return fverbindung ? fverbindung->gib() : nullptr; }
    QString tabelle() const { return fdb->gib_datenstruktur()->gib_tabellenname(e_t_mengengeruest); }

    // Rows of a statement, each as its column texts.
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(fverbindung->gib()->gib_qsqldatabase(), select);
    }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fverbindung->gib()->gib_qsqldatabase(), text); }

private:
    EArt fart;
    // Declared before the connection and the database, so it is registered before either is built
    // and is destroyed after both.
    CMengeTestMisc fmisc;
    std::unique_ptr<CAssetTestVerbindung> fverbindung;
    std::unique_ptr<CSEDataBase> fdb;
    bool fbereit = false;
    QString ffehler;
};

// Supplies the suffix for parameterised tests. GoogleTest wants these names unique and made of
// letters, digits and underscores, so a new kind in EArt needs its own text here.
inline std::string menge_art_name(const ::testing::TestParamInfo<CMengeTestDatenbank::EArt>& info)
{
    return info.param == CMengeTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
