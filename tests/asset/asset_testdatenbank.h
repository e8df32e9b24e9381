// The simulation database of the asset records' tests: a fresh SQLite
// file or a fresh database on the MariaDB test server, the shipped
// "asset_simulation_data.inf" read, every table created, and the whole set
// installed as the asset database (gib_asset_datenbank) while it lives.
// The engine's layer is above the records, so its numbering of the
// identifiers is repeated here.
#pragma once

#include "asset/asset_bezeichner.h"
#include "asset/asset_datenbank.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/asset/asset_testverbindung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QUuid>

#include <map>
#include <memory>

namespace orvesta::test {

// Identifier names of the description to their numbers.
class CAssetTestKennungen : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override
    {
        return gib_asset_bezeichner_nummer(name);
    }
};

class CAssetTestDatenbank : public CAssetDatenbank {
public:
    enum EArt { SQLite, MariaDB };

    explicit CAssetTestDatenbank(EArt art)
    {
        if (!kopiere_support_datei(QStringLiteral("asset_simulation_data.inf"))) {
            ffehler = QStringLiteral("asset_simulation_data.inf nicht kopiert");
            return;
        }
        fverbindung = std::make_unique<CAssetTestVerbindung>(art == MariaDB ? CAssetTestVerbindung::MariaDB
                                                                            : CAssetTestVerbindung::SQLite,
                                                             QStringLiteral("Asset"));
        if (!fverbindung->ist_offen()) {
            ffehler = fverbindung->gib_fehler();
            return;
        }
        fbeschreibung = std::make_unique<CDBDatenstruktur>(CQString("asset_simulation_data.inf"), CQString("001"),
                                                           &fkennungen);
        if (!fbeschreibung->gib_fehlertext().isEmpty()) {
            ffehler = fbeschreibung->gib_fehlertext();
            return;
        }
        for (unsigned int nr : fbeschreibung->gib_tabellen()) {
            const CDBTabelle* t = fbeschreibung->finde_tabelle(nr);
            const CQString tab = fbeschreibung->gib_tabellenname(nr);
            if (!t || !fverbindung->gib()->TabelleAnlegen(tab, t, nullptr, t->gib_spaltenname(t->gib_id_spalte()), true) ||
                !fverbindung->gib()->pruefe_tabelle(tab, t, nullptr, nullptr)) {
                ffehler = QStringLiteral("Tabelle %1 nicht angelegt").arg(tab);
                return;
            }
        }
        fvorher = gib_asset_datenbank();
        setze_asset_datenbank(this);
        fbereit = true;
    }

    ~CAssetTestDatenbank() override
    {
        if (gib_asset_datenbank() == this) setze_asset_datenbank(fvorher);
        fverbindung.reset();
    }
    CAssetTestDatenbank(const CAssetTestDatenbank&) = delete;
    CAssetTestDatenbank& operator=(const CAssetTestDatenbank&) = delete;

    CCDataBase* gib_verbindung() const override { return fverbindung ? fverbindung->gib() : nullptr; }
    const CDBDatenstruktur* gib_datenstruktur() const override { return fbeschreibung.get(); }

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    QString tabelle(unsigned int nr) const { return fbeschreibung->gib_tabellenname(nr); }
    QString spalte(unsigned int tab, unsigned int nr) const
    {
        return fbeschreibung->finde_tabelle(tab)->gib_spaltenname(nr);
    }

    // Rows of a statement, each as its column texts.
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(fverbindung->gib()->gib_qsqldatabase(), select);
    }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fverbindung->gib()->gib_qsqldatabase(), text); }

private:
    CMengeTestMisc fmisc;
    CAssetTestKennungen fkennungen;
    std::unique_ptr<CAssetTestVerbindung> fverbindung;
    std::unique_ptr<CDBDatenstruktur> fbeschreibung;
    CAssetDatenbank* fvorher = nullptr;
    bool fbereit = false;
    QString ffehler;
};

inline std::string asset_art_name(const ::testing::TestParamInfo<CAssetTestDatenbank::EArt>& info)
{
    return info.param == CAssetTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
