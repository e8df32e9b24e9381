#include "asset/engine/cassetsimulationdatabase.h"

#include "asset/engine/asset_zustand.h"
#include "damage/tabellenpflege.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <map>

ORV_KLASSE_DEF(CAssetSimulationDataBase, CEnumInterface)

namespace {

constexpr unsigned int kUndefiniert = 99999999u;

QString tr(const char* text) { return QCoreApplication::translate("CAssetSimulationDataBase", text); }

// Tables first, then the columns of each table in declaration order.
const std::map<QString, unsigned int>& kennungen()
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
    return liste;
}

// An information box titled "Orvesta" over the main window, on the GUI
// thread also when asked from a worker.
void zeige_information(const QString& text)
{
    auto zeigen = [text]() {
        QMessageBox box(QMessageBox::Information, tr("Orvesta"), text, QMessageBox::NoButton, gib_hauptwidget());
        box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
        box.exec();
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        zeigen();
    else
        QMetaObject::invokeMethod(app, zeigen, Qt::BlockingQueuedConnection);
}

}  // namespace

CAssetSimulationDataBase::CAssetSimulationDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung) {}

CAssetSimulationDataBase::~CAssetSimulationDataBase()
{
    if (gib_asset_simulation_datenbank() == this) setze_asset_simulation_datenbank(nullptr);
    delete fbeschreibung;
}

void CAssetSimulationDataBase::ausgabe(std::ostream&) const {}

unsigned int CAssetSimulationDataBase::gib_enumerator(const CQString& name)
{
    const auto& k = kennungen();
    auto it = k.find(name);
    return it != k.end() ? it->second : gib_undefiniert();
}

int32_t CAssetSimulationDataBase::gib_enum(const CQString& name) { return static_cast<int32_t>(gib_enumerator(name)); }

bool CAssetSimulationDataBase::lese_datenbankbeschreibung()
{
    try {
        auto* neu = new CDBDatenstruktur(CQString("asset_simulation_data.inf"), CQString("001"), this);
        const CQString hinweise = neu->gib_fehlertext();
        if (!hinweise.isEmpty()) {
            // A description of another version names other tables and
            // columns: working on it would write into the wrong places.
            delete neu;
            CQCat::gib_instanz()->error(CQString(hinweise));
            zeige_information(hinweise);
            return false;
        }
        // The old description stays alive: others may still point into it.
        fbeschreibung = neu;
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
    } catch (...) {
    }
    return false;
}

bool CAssetSimulationDataBase::erzeuge_fehlende_tabellen(CCBaseLog* log)
{
    if (!fverbindung || !fbeschreibung) return false;
    // The failed count of a missing table is reported as SQL error.
    const bool fehler = ::erzeuge_fehlende_tabellen(
        *fverbindung, *fbeschreibung, log, true, "CAssetSimulationDataBase",
        [this](int nr, QStringList* meldungen, CCBaseLog* l) { return pruefe_tabelle(nr, meldungen, l); });
    if (log) return true;
    if (fehler) zeige_fehlende_tabellen(CQString("Asset Simulation"));
    return fehler;
}

bool CAssetSimulationDataBase::pruefe_datenbanktabellen(QStringList* meldungen)
{
    if (!fverbindung) return false;
    if (!gib_autotest_simulationsdatenbank()) return true;
    if (!fbeschreibung) return false;
    if (meldungen) meldungen->clear();
    CQCat::gib_instanz()->warn(CQString(tr("Prüfung der Datenbanktabellen für Asset Simulation")));
    bool gut = true;
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!pruefe_tabelle(static_cast<int>(nr), meldungen, nullptr)) gut = false;
    return gut;
}

bool CAssetSimulationDataBase::pruefe_tabelle(int tabelle, QStringList* meldungen, CCBaseLog* log)
{
    if (!fverbindung || !fbeschreibung || tabelle < 0) return false;
    const auto nr = static_cast<unsigned int>(tabelle);
    const CDBTabelle* t = fbeschreibung->finde_tabelle(nr);
    if (!t) return false;
    return fverbindung->pruefe_tabelle(fbeschreibung->gib_tabellenname(nr), t, meldungen, log);
}

bool CAssetSimulationDataBase::LoescheDaten()
{
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) return false;
    // Emptying removes every user's scenarios, models and results.
    if (!assetsim::darf_datenbank_verwalten()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("LoescheDaten"),
                              CQString(tr("Funktion nur für Administratoren verfügbar.")));
        return false;
    }
    bool ergebnis = true;
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!fverbindung->emptyTabelle(fbeschreibung->gib_tabellenname(nr))) ergebnis = false;
    protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("LoescheDaten"),
                          CQString(tr("Simulations-Daten sind aus Datenbank %1 gelöscht").arg(gib_anwender())));
    return ergebnis;
}

bool CAssetSimulationDataBase::baue_tabellen_neu_auf(bool alle)
{
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank nicht verbunden !")));
        return false;
    }
    if (!assetsim::darf_datenbank_verwalten()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("baue_tabellen_neu_auf"),
                              CQString(tr("Funktion nur für Administratoren verfügbar.")));
        return false;
    }
    return ::baue_tabellen_neu_auf(*fverbindung, *fbeschreibung, alle,
                                   [this](int nr, QStringList* meldungen, CCBaseLog* log) {
                                       return pruefe_tabelle(nr, meldungen, log);
                                   });
}

void CAssetSimulationDataBase::schreibe_sql_befehle(CCBaseLog* log, const CQString& titel)
{
    if (!log) return;
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    if (fverbindung && (ist_simulationsdatenbank_verbunden() || lese_datenbankbeschreibung()) && fbeschreibung) {
        log->neue_textzeile(
            CQString(QStringLiteral("-- REM ") +
                     tr("Art der Datenbank: %1 ")
                         .arg(gib_treiber_beschreibung(gib_datenbanktyp(fverbindung->gib_treiber())))),
            0);
        log->neue_textzeile(CQString("-- REM"), 0);
        erzeuge_fehlende_tabellen(log);
    }
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}

CQString CAssetSimulationDataBase::gib_spaltenname(int tabelle, int spalte) const
{
    const int i = fersatz_nummern.indexOf(spalte);
    if (i >= 0) return fersatz_namen.value(i);
    const CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
    if (!db) db = this;
    const CDBDatenstruktur* s = db->gib_datenstruktur();
    const CDBTabelle* t = s && tabelle >= 0 ? s->finde_tabelle(static_cast<unsigned int>(tabelle)) : nullptr;
    if (!t) return CQString("?col index?");
    return t->gib_spaltenname(static_cast<unsigned int>(spalte));
}

bool assetsim::pruefe_db_verbunden(bool melden)
{
    if (ist_simulationsdatenbank_verbunden()) return true;
    if (melden) zeige_information(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
    return false;
}

bool assetsim::darf_datenbank_verwalten()
{
    if (!mit_benutzerverwaltung()) return true;
    // Without its database nobody's right can be known.
    if (!ist_bv_datenbank_offen()) return false;
    return ist_administrator();
}
