/*
 * Writes simulation results into four database tables and manages the run that joins these writes
 * into one transaction. db_initialisiere binds a store to the connection and the table and column
 * names; the writing methods collect columns and values in an SZeile and hand it to
 * neuer_datensatz, which sends the SQL through fuehre_aus. Open runs sit in one map keyed by
 * connection and guarded by one mutex, so stores on the same connection share the run, its id
 * counters and its list of quantity rows. A run starts with db_beginne_lauf and ends with
 * db_bestaetige_lauf or db_verwirf_lauf.
 */
#include "asset/csimuergebnis.h"
#include "asset/csimuergebnis_intern.h"

#include "asset/asset_bezeichner.h"
#include "asset/asset_datenbank.h"
#include "asset/szenario_werte.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The open run of each connection: its transaction, the direct statements
// of SQLite and the next row id of each table it writes to.
struct SLauf {
    // Declared before direkt, so that on destruction the direct statements go first;
    // db_bestaetige_lauf and db_verwirf_lauf keep the same order by hand.
    std::unique_ptr<CTransaktion> transaktion;
    std::unique_ptr<CDirekteAnweisungen> direkt;
    std::map<QString, int> naechste_id;
    // Scenarios whose quantity rows were all deleted in the run: every row
    // of theirs since is one the run wrote, with its id below.
    std::set<int> eigene_szenarien;
    // (simulation, scenario, year, construction year) -> ids of the rows.
    std::map<std::tuple<int, int, int, int>, std::vector<int>> mengen_ids;
};

// Guards the map of laeufe(). The mutex is not recursive: code that holds it must not call
// neuer_datensatz, gib_mengen_ids or another method that locks it.
std::mutex& lauf_sperre()
{
    static std::mutex m;
    return m;
}

std::map<const CCDataBase*, SLauf>& laeufe()
{
    static std::map<const CCDataBase*, SLauf> l;
    return l;
}

// The order must match ETabelle, since db_initialisiere fills its arrays by this index: entry 2,
// e_t_simuergebnisse, belongs to eErgebnisse = 2.
const unsigned int kTabellen[4] = {e_t_simumengen, e_t_sceneergebnisse, e_t_simuergebnisse, e_t_simuberechnungen};

}  // namespace

namespace simuergebnis {

QString tr(const char* text) { return QCoreApplication::translate("CSimuErgebnis", text); }

// Rounds by printing and reading back: 1234567 becomes the text 1.23457e+06 and then 1234570, and
// 0.12345678 becomes 0.123457. Six digits with sign and exponent fit well into the 32 characters.
QVariant zahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", wert);
    return QVariant(std::strtod(text, nullptr));
}

// Extends the three lists in step, so that the bound values follow the order of the placeholders.
// A value bound later, such as the row id, needs its placeholder behind all of these.
void SZeile::setze(const QString& spalte, const QVariant& wert)
{
    spalten << spalte;
    ausdruecke << QStringLiteral("?");
    werte.binde(wert);
}

void SZeile::setze_zeit(const CCDataBase* verbindung, const QString& spalte, const CZeitVDN& zeit)
{
    if (!verbindung) return;
    // A run writes thousands of rows within the same second: the date
    // writer's form of that second is kept per thread.
    struct SLetzte {
        const CCDataBase* verbindung = nullptr;
        CZeitVDN zeit;
        QString ausdruck;
        CSqlFelder feld;
    };
    thread_local SLetzte letzte;
    // The connection is part of the test because the expression comes from its date writer. The
    // column name passed on here has no lasting effect: the kept expression and values serve the
    // date column of whichever table is written next.
    if (letzte.verbindung != verbindung || !(letzte.zeit == zeit)) {
        letzte.feld.leere();
        verbindung->schreibe_feld_zeit(true, letzte.feld, CQString(spalte), zeit, false);
        letzte.verbindung = verbindung;
        letzte.zeit.kopiere(zeit);
        letzte.ausdruck = QString(letzte.feld.werte()).mid(1);
    }
    spalten << spalte;
    ausdruecke << letzte.ausdruck;
    werte.binde_alle(letzte.feld);
}

QString SZeile::als_update() const
{
    QString text;
    for (int i = 0; i < spalten.size(); ++i) {
        if (i) text += QLatin1Char(',');
        text += spalten[i] + QLatin1Char('=') + ausdruecke[i];
    }
    return text;
}

}  // namespace simuergebnis

using simuergebnis::SZeile;
using simuergebnis::tr;
using simuergebnis::zahl;

KlassenId simuergebnis_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CSimuErgebnis");
    return record;
}

CSimuErgebnis::CSimuErgebnis() = default;
CSimuErgebnis::~CSimuErgebnis() = default;

// ---------------------------------------------------------------------------
// Binding and statements

bool CSimuErgebnis::db_initialisiere()
{
    ffehlertext.clear();
    CAssetBindung bindung;
    if (!bindung.binde(ffehlertext)) {
        fverbindung = nullptr;
        fdatenstruktur = nullptr;
        return false;
    }
    fverbindung = bindung.verbindung;
    fdatenstruktur = bindung.datenstruktur;
    for (int i = 0; i < 4; ++i) {
        ftabellenname[i] = bindung.tabellenname(kTabellen[i]);
        ftabelle[i] = bindung.tabelle(kTabellen[i]);
        fspaltennamen[i].clear();
        if (ftabelle[i])
            for (unsigned int nr : ftabelle[i]->gib_enumeratoren()) fspaltennamen[i][nr] = ftabelle[i]->gib_spaltenname(nr);
        // The kept INSERT texts contain table and column names, so a new binding must drop them.
        feinfuegen[i].clear();
    }
    return true;
}

CQString CSimuErgebnis::spalte(ETabelle tabelle, unsigned int nr) const
{
    const auto it = fspaltennamen[tabelle].find(nr);
    if (it != fspaltennamen[tabelle].end()) return it->second;
    const CDBTabelle* t = ftabelle[tabelle];
    return t ? t->gib_spaltenname(nr) : CQString("?col index?");
}

// The query may be null when the prepared call handed none back. The SQL report is then left out,
// but the message is still stored in ffehlertext and logged.
void CSimuErgebnis::melde_sql_fehler(const CSqlAbfrage* abfrage, const QString& sql, const CSqlFelder& werte,
                                     ETabelle tabelle, const char* methode, const QString& meldung)
{
    if (abfrage)
        zeige_sql_fehler(*abfrage, CQString(sql), werte, simuergebnis_klasse(), CQString(methode),
                         ftabellenname[tabelle]);
    ffehlertext = CQString(meldung);
    CQCat::gib_instanz()->error(ffehlertext);
}

bool CSimuErgebnis::fuehre_aus(const QString& sql, const CSqlFelder& werte, ETabelle tabelle, const char* methode,
                               const QString& meldung)
{
    if (!fverbindung) {
        ffehlertext = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    // The direct way is tried first, and a false from it is not reported: the same statement then
    // goes the prepared way, whose query supplies the details for melde_sql_fehler.
    if (fverbindung->fuehre_direkt_aus(CQString(sql), werte, nullptr)) return true;
    CSqlAbfrage* abfrage = nullptr;
    if (fverbindung->fuehre_vorbereitet_aus(CQString(sql), werte, abfrage)) return true;
    melde_sql_fehler(abfrage, sql, werte, tabelle, methode, meldung);
    return false;
}

// Works in one of two ways. In an open run on a database other than Oracle the id comes from the
// run's counter; otherwise the connection assigns it. Both ways bind the id to zeile as its last
// value, so an SZeile serves for one call. neue_id is set once the row is written.
bool CSimuErgebnis::neuer_datensatz(ETabelle tabelle, unsigned int id_spalte, SZeile& zeile,
                                    const char* methode, const QString& anlegen, const QString& schreiben,
                                    int* neue_id)
{
    ffehlertext.clear();
    if (!fverbindung) {
        ffehlertext = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    const QString name = ftabellenname[tabelle];
    const QString id_name = spalte(tabelle, id_spalte);
    int id = -1;

    // Within a run the rows take the ids after the highest one (the run's
    // transaction holds the tables) and are written by one INSERT.
    bool im_lauf = false;
    {
        std::unique_lock<std::mutex> lock(lauf_sperre());
        auto lauf = laeufe().find(fverbindung);
        if (lauf != laeufe().end() && fverbindung->gib_typ() != eOracle) {
            im_lauf = true;
            // First row of this table in the run. With a highest id of 41 the counter starts at
            // 42; the row takes 42 and leaves 43 for the next one.
            if (!lauf->second.naechste_id.count(name)) {
                // The highest id is read without holding the lock: the
                // query may wait for the database.
                lock.unlock();
                int hoechste = 0;
                const CQString fehler = fverbindung->MaxRecordId(CQString(name), CQString(id_name), hoechste);
                if (!fehler.isEmpty()) {
                    ffehlertext = fehler;
                    return false;
                }
                lock.lock();
                // The run may have been confirmed or discarded while the lock was released, so the
                // old iterator must not be used again and the run is looked up anew.
                lauf = laeufe().find(fverbindung);
                if (lauf == laeufe().end()) {
                    ffehlertext = CQString(tr("Fehler beim Zugriff auf Datenbanktabelle"));
                    return false;
                }
                // emplace keeps an entry that another thread made in the meantime; overwriting it
                // could hand out an id twice.
                lauf->second.naechste_id.emplace(name, hoechste + 1);
            }
            id = lauf->second.naechste_id[name]++;
        }
    }
    if (im_lauf) {
        // One text per table: its rows always name the same columns.
        QString& sql = feinfuegen[tabelle];
        // The values are bound by position, so callers must add the columns of a table in the same
        // order for each row, or the kept text no longer fits.
        if (sql.isEmpty())
            sql = QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (%4,?);")
                      .arg(name, zeile.spalten.join(QLatin1Char(',')), id_name, zeile.ausdruecke.join(QLatin1Char(',')));
        zeile.werte.binde(id);
        if (!fuehre_aus(sql, zeile.werte, tabelle, methode, schreiben)) return false;
        if (neue_id) *neue_id = id;
        return true;
    }

    bool einfuegen = false;
    // NeuerDatensatz supplies the id and says through einfuegen whether the row has still to be
    // created. If so, a row holding just the id is inserted, so that the UPDATE below finds it.
    ffehlertext = fverbindung->NeuerDatensatz(CQString(name), CQString(id_name), id, einfuegen);
    if (!ffehlertext.isEmpty()) return false;
    if (einfuegen) {
        CSqlFelder werte;
        werte.binde(id);
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (?);").arg(name, id_name);
        if (!fuehre_aus(sql, werte, tabelle, methode, anlegen)) return false;
    }
    zeile.werte.binde(id);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;").arg(name, zeile.als_update(), id_name);
    if (!fuehre_aus(sql, zeile.werte, tabelle, methode, schreiben)) return false;
    if (neue_id) *neue_id = id;
    return true;
}

// ---------------------------------------------------------------------------
// Writing

bool CSimuErgebnis::db_menge_ergaenzen(int jahr, const CSimulation*, int baujahr, double menge)
{
    ffehlertext.clear();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    SZeile z;
    z.setze(spalte(eMengen, e_sim_g_siid), fsimulation_id);
    z.setze(spalte(eMengen, e_sim_g_scid), fszenario_id);
    z.setze(spalte(eMengen, e_sim_i_jahr), jahr);
    z.setze(spalte(eMengen, e_sim_i_baujahr), baujahr);
    z.setze(spalte(eMengen, e_sim_d_menge), zahl(menge));
    z.setze(spalte(eMengen, e_sim_s_ersteller), QString(gib_anwender()));
    z.setze_zeit(fverbindung, spalte(eMengen, e_sim_v_erstelldatum), jetzt);
    int id = -1;
    if (!neuer_datensatz(eMengen, e_sim_r_id, z, "db_menge_ergaenzen", tr("Fehler beim Anlegen eines Mengenobjektes"),
                         tr("Fehler beim Schreiben eines Mengenobjektes"), &id))
        return false;
    // Locked after neuer_datensatz has returned, because that method takes the same mutex. Each
    // key holds a list, so a second row with the same simulation, scenario, year and construction
    // year is kept beside the first.
    std::lock_guard<std::mutex> lock(lauf_sperre());
    const auto lauf = laeufe().find(fverbindung);
    if (lauf != laeufe().end())
        lauf->second.mengen_ids[std::make_tuple(fsimulation_id, fszenario_id, jahr, baujahr)].push_back(id);
    return true;
}

bool CSimuErgebnis::db_menge_update(int jahr, const CSimulation*, int baujahr, int anzschad, int anzstoe,
                                    int nutzungsdauer, const double& menge)
{
    ffehlertext.clear();
    SZeile z;
    // The sign of menge picks the columns: -1 writes the three integers and leaves the quantity,
    // while 0 writes a quantity of 0 and leaves the integers.
    if (menge < 0.0) {
        z.setze(spalte(eMengen, e_sim_i_anzschad), anzschad);
        z.setze(spalte(eMengen, e_sim_i_anzstoe), anzstoe);
        z.setze(spalte(eMengen, e_sim_i_nutzungsdauer), nutzungsdauer);
    } else {
        z.setze(spalte(eMengen, e_sim_d_menge), zahl(menge));
    }
    // Within a run that wrote all rows of the scenario itself, the rows are
    // found by their ids: the table has no index on the four columns.
    std::vector<int> ids;
    if (gib_mengen_ids(jahr, baujahr, ids)) {
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                                .arg(QString(ftabellenname[eMengen]), z.als_update(), spalte(eMengen, e_sim_r_id));
        // The ids are a copy, so no lock is held while the statements run. An empty list means the
        // run wrote no such row: nothing is executed and the result is true.
        for (int id : ids) {
            // A fresh list per row, SET values first and then the id; binding to z.werte itself
            // would pile up the ids.
            CSqlFelder werte;
            werte.binde_alle(z.werte);
            werte.binde(id);
            if (!fuehre_aus(sql, werte, eMengen, "db_menge_update", tr("Fehler beim Update eines Mengenobjektes")))
                return false;
        }
        return true;
    }
    CSqlFelder werte;
    werte.binde_alle(z.werte);
    werte.binde(fsimulation_id);
    werte.binde(fszenario_id);
    werte.binde(jahr);
    werte.binde(baujahr);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE ((%3=?) AND (%4=?) AND (%5=?) AND (%6=?));")
                            .arg(QString(ftabellenname[eMengen]), z.als_update(), spalte(eMengen, e_sim_g_siid),
                                 spalte(eMengen, e_sim_g_scid), spalte(eMengen, e_sim_i_jahr),
                                 spalte(eMengen, e_sim_i_baujahr));
    return fuehre_aus(sql, werte, eMengen, "db_menge_update", tr("Fehler beim Update eines Mengenobjektes"));
}

bool CSimuErgebnis::db_ergebnis_ergaenzen(int jahr, int anzschad, int anzstoe, double anzerneuerung,
                                          double kostschad, double koststoe, double kosterneuerung,
                                          double rueckstau)
{
    // Writes one year of the result named by the store's two ids. Integer counts go in unchanged,
    // doubles through zahl, which includes anzerneuerung although it is a number of items.
    ffehlertext.clear();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    SZeile z;
    z.setze(spalte(eErgebnisse, e_serg_g_scid), fszenario_id);
    z.setze(spalte(eErgebnisse, e_serg_g_siid), fsimulation_id);
    z.setze(spalte(eErgebnisse, e_serg_i_jahr), jahr);
    z.setze(spalte(eErgebnisse, e_serg_i_anzschad), anzschad);
    z.setze(spalte(eErgebnisse, e_serg_i_anzstoe), anzstoe);
    z.setze(spalte(eErgebnisse, e_serg_d_kostschad), zahl(kostschad));
    z.setze(spalte(eErgebnisse, e_serg_d_koststoe), zahl(koststoe));
    z.setze(spalte(eErgebnisse, e_serg_d_anzerneuerung), zahl(anzerneuerung));
    z.setze(spalte(eErgebnisse, e_serg_d_kosterneuerung), zahl(kosterneuerung));
    z.setze(spalte(eErgebnisse, e_serg_d_rueckstau), zahl(rueckstau));
    z.setze(spalte(eErgebnisse, e_serg_s_ersteller), QString(gib_anwender()));
    z.setze_zeit(fverbindung, spalte(eErgebnisse, e_serg_v_erstelldatum), jetzt);
    return neuer_datensatz(eErgebnisse, e_serg_r_id, z, "db_ergebnis_ergaenzen",
                           tr("Fehler beim Anlegen eines Ergebnisses"), tr("Fehler beim Schreiben eines Ergebnisses"));
}

bool CSimuErgebnis::db_infoberechnung_ergaenzen(const CSzenarioWerte& szenario)
{
    // The values are copied before the write, so the store holds them even if the row cannot be
    // written. fszenario_id is not taken from szenario and must have been set beforehand.
    ffehlertext.clear();
    fname = szenario.fname;
    fstartjahr = szenario.fstartjahr;
    fdauer = szenario.fdauer;
    fkostenmodell_id = szenario.fkostenmodell_id;
    fstrategie = szenario.fstrategie;
    falterungskurve = szenario.falterungskurve;
    fzeitfenster = szenario.fzeitfenster;
    foption1 = szenario.foption1;
    fbudget = szenario.fbudget;

    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    SZeile z;
    z.setze(spalte(eSzenario, e_ergs_g_scid), fszenario_id);
    z.setze(spalte(eSzenario, e_ergs_g_kosten), fkostenmodell_id);
    z.setze(spalte(eSzenario, e_ergs_s_name), QString(fname));
    z.setze(spalte(eSzenario, e_ergs_i_jahr), fstartjahr);
    z.setze(spalte(eSzenario, e_ergs_i_dauer), fdauer);
    z.setze(spalte(eSzenario, e_ergs_e_strategie), fstrategie);
    z.setze(spalte(eSzenario, e_ergs_e_maltersmodell), falterungskurve);
    z.setze(spalte(eSzenario, e_ergs_i_zeitfenster), fzeitfenster);
    z.setze(spalte(eSzenario, e_ergs_b_option1), foption1 ? QStringLiteral("1") : QStringLiteral("0"));
    z.setze(spalte(eSzenario, e_ergs_d_budget), zahl(fbudget));
    z.setze(spalte(eSzenario, e_ergs_s_ersteller), QString(gib_anwender()));
    z.setze_zeit(fverbindung, spalte(eSzenario, e_ergs_v_erstelldatum), jetzt);
    return neuer_datensatz(eSzenario, e_ergs_r_id, z, "db_infoberechnung_ergaenzen",
                           tr("Fehler beim Anlegen einer Berechnung (Info)"),
                           tr("Fehler beim Schreiben einer Berechnung (Info)"));
}

int CSimuErgebnis::db_berechnung_ergaenzen(const CSzenarioWerte& szenario)
{
    if (!db_infoberechnung_ergaenzen(szenario)) return -1;
    ffehlertext.clear();
    // Cleared first, so that a failed write leaves no id of an earlier calculation for
    // db_schreibe_protokoll.
    fberechnung_id = -1;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    SZeile z;
    // This column takes the scenario id, although its name resembles the simulation columns of the
    // other tables. db_gib_protokoll and db_loesche search it by scenario id too, so the three
    // must change together.
    z.setze(spalte(eBerechnungen, e_sber_g_siid), fszenario_id);
    z.setze_zeit(fverbindung, spalte(eBerechnungen, e_sber_v_erstelldatum), jetzt);
    int id = -1;
    if (!neuer_datensatz(eBerechnungen, e_sber_r_id, z, "db_berechnung_ergaenzen",
                         tr("Fehler beim Anlegen einer Berechnung"), tr("Fehler beim Schreiben einer Berechnung"), &id))
        return -1;
    fberechnung_id = id;
    return fberechnung_id;
}

bool CSimuErgebnis::db_schreibe_protokoll(const CQString& protokoll)
{
    ffehlertext.clear();
    // Without a calculation id there is no row to take the text; the result is false with an empty
    // ffehlertext.
    if (fberechnung_id < 0 || !fverbindung) return false;
    ffehlertext = fverbindung->update_blob(protokoll, ftabellenname[eBerechnungen],
                                           spalte(eBerechnungen, e_sber_x_protokoll),
                                           spalte(eBerechnungen, e_sber_r_id), fberechnung_id);
    return ffehlertext.isEmpty();
}

// ---------------------------------------------------------------------------
// One run, one transaction

bool CSimuErgebnis::gib_mengen_ids(int jahr, int baujahr, std::vector<int>& ids) const
{
    // False means the run does not know all rows and db_menge_update must search by columns. True
    // with ids left as they were means the run knows that there are none.
    std::lock_guard<std::mutex> lock(lauf_sperre());
    const auto lauf = laeufe().find(fverbindung);
    if (lauf == laeufe().end() || !lauf->second.eigene_szenarien.count(fszenario_id)) return false;
    const auto it = lauf->second.mengen_ids.find(std::make_tuple(fsimulation_id, fszenario_id, jahr, baujahr));
    if (it != lauf->second.mengen_ids.end()) ids = it->second;
    return true;
}

void CSimuErgebnis::merke_loeschung(int szenario, int simulation)
{
    // Keeps later updates from going to deleted ids. With the keys (7, 3, 2030, 1980) and (-1, 3,
    // 2030, 1980), deleting simulation 7 drops the first, and deleting scenario 3 as a whole drops
    // both.
    std::lock_guard<std::mutex> lock(lauf_sperre());
    const auto lauf = laeufe().find(fverbindung);
    if (lauf == laeufe().end()) return;
    auto& ids = lauf->second.mengen_ids;
    for (auto it = ids.begin(); it != ids.end();) {
        const bool weg = simulation >= 0 ? std::get<0>(it->first) == simulation : std::get<1>(it->first) == szenario;
        it = weg ? ids.erase(it) : std::next(it);
    }
    // Deleting one simulation says nothing about the scenario's other rows, so that case does not
    // mark the scenario.
    if (simulation < 0) lauf->second.eigene_szenarien.insert(szenario);
}

bool CSimuErgebnis::db_beginne_lauf()
{
    ffehlertext.clear();
    if (!fverbindung) {
        ffehlertext = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    // Held from the test until the entry is in the map, so that two threads cannot both open a run
    // on one connection.
    std::lock_guard<std::mutex> lock(lauf_sperre());
    if (laeufe().count(fverbindung)) {
        ffehlertext = CQString(tr("Es läuft bereits eine Berechnung !"));
        return false;
    }
    auto transaktion = std::make_unique<CTransaktion>(fverbindung);
    if (!transaktion->ist_offen()) {
        ffehlertext = CQString(fverbindung->gib_qsqldatabase().lastError().text());
        CQCat::gib_instanz()->error(ffehlertext);
        return false;
    }
    SLauf& lauf = laeufe()[fverbindung];
    lauf.transaktion = std::move(transaktion);
    lauf.direkt = std::make_unique<CDirekteAnweisungen>(fverbindung);
    return true;
}

bool CSimuErgebnis::ist_lauf_offen() const
{
    // Answers for the connection, not for this store: a run begun through another store on it
    // counts too.
    std::lock_guard<std::mutex> lock(lauf_sperre());
    return fverbindung && laeufe().count(fverbindung) > 0;
}

bool CSimuErgebnis::db_bestaetige_lauf()
{
    ffehlertext.clear();
    // The run is moved out of the map under the lock and confirmed without it, so a slow commit
    // does not hold up other stores. Once it is erased, new rows no longer draw their ids from it.
    SLauf lauf;
    {
        std::lock_guard<std::mutex> lock(lauf_sperre());
        auto it = laeufe().find(fverbindung);
        if (it == laeufe().end()) return false;
        lauf = std::move(it->second);
        laeufe().erase(it);
    }
    // The direct statements go before the transaction ends, the reverse of the order in which
    // db_beginne_lauf made the two.
    lauf.direkt.reset();
    if (lauf.transaktion->bestaetige()) return true;
    ffehlertext = CQString(fverbindung->gib_qsqldatabase().lastError().text());
    CQCat::gib_instanz()->error(ffehlertext);
    fberechnung_id = -1;
    return false;
}

bool CSimuErgebnis::db_verwirf_lauf()
{
    // ffehlertext is left alone, so the message of the failure that led here can still be read.
    // The texts in feinfuegen stay usable, as they hold no ids.
    SLauf lauf;
    {
        std::lock_guard<std::mutex> lock(lauf_sperre());
        auto it = laeufe().find(fverbindung);
        if (it == laeufe().end()) return false;
        lauf = std::move(it->second);
        laeufe().erase(it);
    }
    lauf.direkt.reset();
    lauf.transaktion->verwirf();
    fberechnung_id = -1;
    return true;
}
