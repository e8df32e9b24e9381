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
        static const std::map<QString, unsigned int> liste = {
        {"e_t_alterungsmodelle", 0},
        {"e_t_alterkurven", 1},
        {"e_t_simulationen", 2},
        {"e_t_scenarios", 3},
        {"e_t_simumengen", 4},
        {"e_t_simuergebnisse", 5},
        {"e_t_kostenmodelle", 6},
        {"e_t_kostendaten", 7},
        {"e_t_simuberechnungen", 8},
        {"e_t_sceneergebnisse", 9},
        {"e_am_r_id", 11},
        {"e_am_s_evunr", 21},
        {"e_am_e_spggrp", 22},
        {"e_am_e_class", 23},
        {"e_am_e_subclass", 24},
        {"e_am_e_typ1", 25},
        {"e_am_e_typ2", 26},
        {"e_am_s_nummer", 27},
        {"e_am_s_name", 28},
        {"e_am_e_motyp", 29},
        {"e_am_s_ersteller", 30},
        {"e_am_v_erstelldatum", 31},
        {"e_am_s_aktuellanwender", 32},
        {"e_am_v_aktuelldatum", 33},
        {"e_ak_r_id", 12},
        {"e_ak_g_id", 41},
        {"e_ak_i_alter", 42},
        {"e_ak_d_rate", 43},
        {"e_ak_d_lim_unten", 44},
        {"e_ak_d_lim_oben", 45},
        {"e_si_r_id", 13},
        {"e_si_i_jahr", 51},
        {"e_si_s_evunr", 52},
        {"e_si_e_spggrp", 53},
        {"e_si_e_class", 54},
        {"e_si_e_subclass", 55},
        {"e_si_e_typ1", 56},
        {"e_si_e_typ2", 57},
        {"e_si_g_aid", 58},
        {"e_si_g_sid", 59},
        {"e_sc_r_id", 14},
        {"e_sc_s_name", 61},
        {"e_sc_i_jahr", 62},
        {"e_sc_i_dauer", 63},
        {"e_sc_g_kosten", 64},
        {"e_sc_e_strategie", 65},
        {"e_sc_e_maltersmodell", 92},
        {"e_sc_i_zeitfenster", 66},
        {"e_sc_d_budget", 67},
        {"e_sc_s_bearbeiter", 68},
        {"e_sc_v_bearbeitdatum", 69},
        {"e_sc_b_option1", 70},
        {"e_sim_r_id", 15},
        {"e_sim_g_siid", 71},
        {"e_sim_g_scid", 72},
        {"e_sim_i_jahr", 73},
        {"e_sim_i_baujahr", 74},
        {"e_sim_d_menge", 75},
        {"e_sim_i_anzschad", 76},
        {"e_sim_i_anzstoe", 77},
        {"e_sim_i_nutzungsdauer", 80},
        {"e_sim_s_ersteller", 78},
        {"e_sim_v_erstelldatum", 79},
        {"e_serg_r_id", 16},
        {"e_serg_g_siid", 81},
        {"e_serg_g_scid", 82},
        {"e_serg_i_jahr", 83},
        {"e_serg_i_anzschad", 84},
        {"e_serg_i_anzstoe", 85},
        {"e_serg_d_kostschad", 87},
        {"e_serg_d_koststoe", 88},
        {"e_serg_d_anzerneuerung", 86},
        {"e_serg_d_kosterneuerung", 89},
        {"e_serg_d_rueckstau", 500},
        {"e_serg_s_ersteller", 90},
        {"e_serg_v_erstelldatum", 91},
        {"e_km_r_id", 17},
        {"e_km_s_evunr", 91},
        {"e_km_s_nummer", 92},
        {"e_km_s_name", 93},
        {"e_km_s_ersteller", 94},
        {"e_km_v_erstelldatum", 95},
        {"e_km_s_aktuellanwender", 96},
        {"e_km_v_aktuelldatum", 97},
        {"e_kd_r_id", 18},
        {"e_kd_g_id", 101},
        {"e_kd_e_spggrp", 102},
        {"e_kd_e_class", 103},
        {"e_kd_e_subclass", 104},
        {"e_kd_e_typ1", 105},
        {"e_kd_e_typ2", 106},
        {"e_kd_d_reparatur_schad", 107},
        {"e_kd_d_reparatur_stoe", 113},
        {"e_kd_d_erneuerung", 108},
        {"e_kd_i_nutzungsdauer", 109},
        {"e_kd_d_maxstrate", 110},
        {"e_kd_d_anteilbudget", 111},
        {"e_kd_d_umwegfaktor", 112},
        {"e_kd_g_ersatz", 114},
        {"e_sber_r_id", 19},
        {"e_sber_g_siid", 201},
        {"e_sber_v_erstelldatum", 202},
        {"e_sber_x_protokoll", 203},
        {"e_ergs_r_id", 20},
        {"e_ergs_g_scid", 121},
        {"e_ergs_g_kosten", 122},
        {"e_ergs_s_name", 123},
        {"e_ergs_i_jahr", 124},
        {"e_ergs_i_dauer", 125},
        {"e_ergs_e_strategie", 126},
        {"e_ergs_i_zeitfenster", 127},
        {"e_ergs_d_budget", 128},
        {"e_ergs_b_option1", 129},
        {"e_ergs_s_ersteller", 130},
        {"e_ergs_v_erstelldatum", 131},
        {"e_ergs_e_maltersmodell", 132},
        };
        auto it = liste.find(name);
        return it != liste.end() ? it->second : gib_undefiniert();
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
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("asset_") + kennung + QStringLiteral(".sqlite")));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            fmariadb_name = QStringLiteral("orv_asset_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(fmariadb_name),
                                               &ffehler))
                return;
            treiber = CQString("QMYSQL");
            name = CQString(fmariadb_name);
        }
        const CQString verbindungsname(QStringLiteral("Asset_") + kennung);
        fverbindung = std::make_unique<CCDataBase>(treiber, verbindungsname, verbindungsname, true);
        fverbindung->setze_datenbankname(name);
        if (art == MariaDB) {
            fverbindung->setze_host(CQString(fzugang.host));
            fverbindung->setze_port(fzugang.port);
            fverbindung->setze_benutzer(CQString(fzugang.benutzer));
            fverbindung->setze_passwort(CQString(fzugang.passwort));
        }
        QString fehler;
        if (!fverbindung->oeffne_datenbank(fehler, 400, false)) {
            ffehler = fehler;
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
            if (!t || !fverbindung->TabelleAnlegen(tab, t, nullptr, t->gib_spaltenname(t->gib_id_spalte()), true) ||
                !fverbindung->pruefe_tabelle(tab, t, nullptr, nullptr)) {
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
        if (fverbindung) fverbindung->schliesse_datenbank();
        fverbindung.reset();
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
    }
    CAssetTestDatenbank(const CAssetTestDatenbank&) = delete;
    CAssetTestDatenbank& operator=(const CAssetTestDatenbank&) = delete;

    CCDataBase* gib_verbindung() const override { return fverbindung.get(); }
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
        return lese_test_zeilen(fverbindung->gib_qsqldatabase(), select);
    }
    bool sql(const QString& text) const { return fuehre_test_sql_aus(fverbindung->gib_qsqldatabase(), text); }

private:
    CMengeTestMisc fmisc;
    CAssetTestKennungen fkennungen;
    std::unique_ptr<CCDataBase> fverbindung;
    std::unique_ptr<CDBDatenstruktur> fbeschreibung;
    CAssetDatenbank* fvorher = nullptr;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

inline std::string asset_art_name(const ::testing::TestParamInfo<CAssetTestDatenbank::EArt>& info)
{
    return info.param == CAssetTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
