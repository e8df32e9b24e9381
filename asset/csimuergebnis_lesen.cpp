// Deleting, lookup and reading of the result store.
#include "asset/csimuergebnis.h"
#include "asset/csimuergebnis_intern.h"

#include "asset/asset_bezeichner.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"

#include <QMessageBox>
#include <QSet>

#include <memory>

using simuergebnis::tr;

namespace {

// The result of gib_datentyp for which gib_werte_jahre reads a column as double instead of int.
constexpr unsigned int kDatentypDouble = 4;

}  // namespace

// Scenario 3 with simulation -1 selects the scenario's total; scenario -1 with simulation 7
// selects by the simulation alone. The values are bound here in placeholder order, so the caller
// must put no other placeholder before the returned text unless its value is already bound.
QString CSimuErgebnis::ergebnis_bedingung(CSqlFelder& werte) const
{
    if (fszenario_id < 0) {
        werte.binde(fsimulation_id);
        return QStringLiteral(" WHERE (%1=?)").arg(spalte(eErgebnisse, e_serg_g_siid));
    }
    werte.binde(fszenario_id);
    werte.binde(fsimulation_id);
    return QStringLiteral(" WHERE ((%1=?) AND (%2=?))")
        .arg(spalte(eErgebnisse, e_serg_g_scid), spalte(eErgebnisse, e_serg_g_siid));
}

// ---------------------------------------------------------------------------
// Deleting and lookup

bool CSimuErgebnis::db_loesche(int szenario, const int& simulation)
{
    // Deletes table by table and stops at the first failure. db_loesche(3, -1) clears scenario 3
    // from all four tables. db_loesche(-1, 7) clears the yearly results and quantities of
    // simulation 7 and leaves snapshot and calculation rows. db_loesche(3, 7) removes the
    // calculation rows of scenario 3 as well. No transaction is opened here; within an open run
    // the deletes are confirmed or discarded with it.
    if (!db_initialisiere()) return false;
    ffehlertext.clear();
    auto loesche = [this](ETabelle tabelle, unsigned int spalte_nr, int id, const char* meldung) {
        CSqlFelder werte;
        werte.binde(id);
        const QString sql =
            QStringLiteral("DELETE FROM %1 WHERE (%2=?);").arg(QString(ftabellenname[tabelle]), spalte(tabelle, spalte_nr));
        ffehlertext.clear();
        return fuehre_aus(sql, werte, tabelle, "db_loesche", tr(meldung));
    };
    if (simulation < 0 &&
        !loesche(eSzenario, e_ergs_g_scid, szenario, "Fehler beim Löschen eines Ergebnisses (Info)"))
        return false;
    if (!loesche(eErgebnisse, simulation >= 0 ? e_serg_g_siid : e_serg_g_scid, simulation >= 0 ? simulation : szenario,
                 "Fehler beim Löschen eines Ergebnisses (Werte)"))
        return false;
    if (!loesche(eMengen, simulation >= 0 ? e_sim_g_siid : e_sim_g_scid, simulation >= 0 ? simulation : szenario,
                 "Fehler beim Löschen eines Ergebnisses (Mengen)"))
        return false;
    // Stands right after the quantities are gone and before the last delete, so that the run's
    // list of row ids matches the table even if that delete fails.
    merke_loeschung(szenario, simulation);
    // The column e_sber_g_siid holds scenario ids, as db_berechnung_ergaenzen writes them, so it
    // is compared with szenario even when one simulation is deleted.
    if (szenario >= 0 &&
        !loesche(eBerechnungen, e_sber_g_siid, szenario, "Fehler beim Löschen eines Ergebnisses (Protokolle)"))
        return false;
    return true;
}

bool CSimuErgebnis::db_loesche_ergebnis(int id)
{
    // The search leaves the ids of the found row in the store. The scenario is passed on as -1, so
    // with a simulation id of 0 or more the snapshot and calculation rows remain.
    if (!db_suche_loesche(id)) return false;
    ffehlertext.clear();
    const int simulation = fsimulation_id;
    return db_loesche(-1, simulation);
}

bool CSimuErgebnis::db_hat_ergebnisse(int szenario, int simulation)
{
    // Set in advance for the early return below; db_initialisiere then clears it or puts its own
    // message there.
    ffehlertext = CQString(tr("ungültige Datenbank-ID"));
    if (szenario < 0 && simulation < 0) return false;
    if (!db_initialisiere()) return false;
    ffehlertext.clear();
    fszenario_id = szenario;
    fsimulation_id = simulation;
    CSqlFelder werte;
    QString sql = QStringLiteral("SELECT COUNT(%1) AS anzahl FROM %2")
                      .arg(spalte(eErgebnisse, e_serg_g_siid), QString(ftabellenname[eErgebnisse]));
    // A simulation id of 0 or more is enough by itself, and the scenario is not compared. For (3,
    // -1) both ids are compared, which counts the rows of the scenario's total.
    if (simulation >= 0) {
        sql += QStringLiteral(" WHERE (%1=?);").arg(spalte(eErgebnisse, e_serg_g_siid));
        werte.binde(simulation);
    } else {
        sql += QStringLiteral(" WHERE ((%1=?) AND (%2=?));")
                   .arg(spalte(eErgebnisse, e_serg_g_scid), spalte(eErgebnisse, e_serg_g_siid));
        werte.binde(szenario);
        werte.binde(simulation);
    }
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    // COUNT delivers a row even when nothing matches, so a missing row means a failed query. It
    // ends as false with an empty ffehlertext.
    if (!abfrage.isActive() || !abfrage.next()) return false;
    fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
    return abfrage.value(0).toInt() > 0;
}

bool CSimuErgebnis::db_lese_letzes()
{
    if (!db_initialisiere()) return false;
    ffehlertext.clear();
    fsimulation_id = -1;
    fszenario_id = -1;
    const QString sql = QStringLiteral("SELECT %1,%2,%3 FROM %4 ORDER BY %3 DESC;")
                            .arg(spalte(eErgebnisse, e_serg_g_siid), spalte(eErgebnisse, e_serg_g_scid),
                                 spalte(eErgebnisse, e_serg_v_erstelldatum), QString(ftabellenname[eErgebnisse]));
    const CSqlFelder werte;
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(&abfrage, sql, werte, eErgebnisse, "db_lese_letzes", tr("Fehler beim Suchen eines Ergebnisses"));
        return false;
    }
    // Rows come newest first. If simulation -1 of scenario 3 comes before simulation 7 of scenario
    // 3, the first is passed over and the store ends at 7 and 3. With totals alone, both ids stay
    // below 0 and the result is false.
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 3, false);
        fsimulation_id = abfrage.value(0).toInt();
        if (fsimulation_id >= 0) {
            fszenario_id = abfrage.value(1).toInt();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Reading

CQString CSimuErgebnis::db_gib_protokoll()
{
    // The returned text may be the protocol, the hint that there is none, or an error. ffehlertext
    // is empty in the first two cases and so tells them from the third.
    if (!db_initialisiere()) return ffehlertext;
    ffehlertext.clear();
    CSqlFelder werte;
    werte.binde(fszenario_id);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);")
                            .arg(spalte(eBerechnungen, e_sber_x_protokoll), QString(ftabellenname[eBerechnungen]),
                                 spalte(eBerechnungen, e_sber_g_siid));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(&abfrage, sql, werte, eBerechnungen, "db_gib_protokoll",
                         tr("Fehler beim Lesen eines Ergebnisses-Protokolls"));
        return ffehlertext;
    }
    if (abfrage.next() && abfrage.isValid()) return fverbindung->gib_text(abfrage.value(0));
    return CQString(tr("- kein Protokoll vorhanden -"));
}

bool CSimuErgebnis::db_suche_loesche(int id)
{
    // A negative id fails with this text. An id without a row fails with an empty text and leaves
    // the store's two ids as they were.
    ffehlertext = CQString(tr("ungültige Datenbank-ID"));
    if (id < 0) return false;
    if (!db_initialisiere()) return false;
    ffehlertext.clear();
    CSqlFelder werte;
    werte.binde(id);
    const QString sql = QStringLiteral("SELECT %1,%2 FROM %3 WHERE (%4=?);")
                            .arg(spalte(eErgebnisse, e_serg_g_siid), spalte(eErgebnisse, e_serg_g_scid),
                                 QString(ftabellenname[eErgebnisse]), spalte(eErgebnisse, e_serg_r_id));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_sql_fehler(&abfrage, sql, werte, eErgebnisse, "db_suche_loesche", tr("Fehler beim Suchen eines Ergebnisses"));
        return false;
    }
    if (!abfrage.next()) return false;
    fsimulation_id = abfrage.value(0).toInt();
    fszenario_id = abfrage.value(1).toInt();
    return true;
}

bool CSimuErgebnis::db_suche_ergebnis(int id)
{
    // The found row supplies scenario and simulation, and db_gib_ergebnis then takes the lowest
    // row id for them. If rows 20 to 22 belong together, asking for 21 sets fergebnis_id to 20.
    if (!db_suche_loesche(id)) return false;
    ffehlertext.clear();
    return db_gib_ergebnis();
}

bool CSimuErgebnis::db_gib_ergebnis()
{
    ffehlertext.clear();
    // Cleared first, so it stays -1 without a connection, on a failed query or when no row
    // matches. The method does not bind the store itself and relies on the ids already set.
    fergebnis_id = -1;
    if (!fverbindung) return false;
    CSqlFelder werte;
    const QString bedingung = ergebnis_bedingung(werte);
    const QString sql = QStringLiteral("SELECT %1,%2 FROM %3%4 ORDER BY %1 ASC;")
                            .arg(spalte(eErgebnisse, e_serg_r_id), spalte(eErgebnisse, e_serg_v_erstelldatum),
                                 QString(ftabellenname[eErgebnisse]), bedingung);
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive() || !abfrage.next()) return false;
    fverbindung->protokolliere_sql_zeile(abfrage, 2, false);
    fergebnis_id = abfrage.value(0).toInt();
    ferstelldatum.kopiere(fverbindung->gib_zeit(abfrage.value(1)));
    return true;
}

bool CSimuErgebnis::db_gib_scenario(int szenario)
{
    if (!db_initialisiere()) return false;
    ffehlertext.clear();
    // Set again as the last step, so a failure on the way leaves it at -1. The values below are
    // the defaults that remain when a number cannot be converted.
    fszenario_id = -1;
    fname.clear();
    fstartjahr = 0;
    fdauer = 0;
    fkostenmodell_id = -1;
    fstrategie = 0;
    fzeitfenster = 0;
    falterungskurve = 0;
    foption1 = false;
    fbudget = 0.0;
    QStringList spalten;
    // The reads below go by position in this list: 1 is fkostenmodell_id, 8 the budget, 11
    // falterungskurve. A new column therefore belongs at the end, and the 12 passed to
    // protokolliere_sql_zeile must grow with it.
    for (unsigned int nr : {e_ergs_r_id, e_ergs_g_kosten, e_ergs_s_name, e_ergs_i_jahr, e_ergs_i_dauer,
                            e_ergs_e_strategie, e_ergs_i_zeitfenster, e_ergs_b_option1, e_ergs_d_budget,
                            e_ergs_s_ersteller, e_ergs_v_erstelldatum, e_ergs_e_maltersmodell})
        spalten << spalte(eSzenario, nr);
    CSqlFelder werte;
    werte.binde(szenario);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?) ORDER BY %4 ASC;")
                            .arg(spalten.join(QLatin1Char(',')), QString(ftabellenname[eSzenario]),
                                 spalte(eSzenario, e_ergs_g_scid), spalte(eSzenario, e_ergs_r_id));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive() || !abfrage.next()) return false;
    fverbindung->protokolliere_sql_zeile(abfrage, 12, false);
    auto ganzzahl = [&abfrage](int spalte, int32_t& ziel) {
        bool ok = false;
        const int wert = abfrage.value(spalte).toInt(&ok);
        if (ok) ziel = wert;
    };
    ganzzahl(1, fkostenmodell_id);
    ganzzahl(3, fstartjahr);
    ganzzahl(4, fdauer);
    ganzzahl(5, fstrategie);
    ganzzahl(6, fzeitfenster);
    ganzzahl(11, falterungskurve);
    fname = fverbindung->gib_text(abfrage.value(2));
    fersteller = fverbindung->gib_text(abfrage.value(9));
    foption1 = fverbindung->gib_bool(abfrage.value(7), false);
    bool ok = false;
    const double budget = abfrage.value(8).toDouble(&ok);
    if (ok) fbudget = budget;
    ferstelldatum.kopiere(fverbindung->gib_zeit(abfrage.value(10)));
    fszenario_id = szenario;
    return true;
}

int CSimuErgebnis::gib_grenzbaujahr(bool absteigend)
{
    // Sorts the rows and reads the first: ascending gives the smallest year, descending the
    // largest. Rows of all simulated years take part, whatever their quantity. -1 stands for no
    // connection, a failed query, no row or a value that is not a number.
    if (!fverbindung) return -1;
    CSqlFelder werte;
    werte.binde(fsimulation_id);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?) ORDER BY %1 %4;")
                            .arg(spalte(eMengen, e_sim_i_baujahr), QString(ftabellenname[eMengen]),
                                 spalte(eMengen, e_sim_g_siid),
                                 absteigend ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive() || !abfrage.next()) return -1;
    bool ok = false;
    const int wert = abfrage.value(0).toInt(&ok);
    return ok ? wert : -1;
}

int CSimuErgebnis::gib_erstes_baujahr() { return gib_grenzbaujahr(false); }

int CSimuErgebnis::gib_letztes_baujahr() { return gib_grenzbaujahr(true); }

std::map<int, int> CSimuErgebnis::gib_baujahre()
{
    std::map<int, int> baujahre;
    // Rows of all simulated years are read, and one positive quantity is enough. From (1980,
    // 12.5), (1980, 0) and (1990, 0) the result is the single entry 1980. The map serves as a
    // sorted set for gib_werte_baujahre.
    if (!fverbindung) return baujahre;
    CSqlFelder werte;
    werte.binde(fsimulation_id);
    const QString sql = QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE (%5=?) ORDER BY %2 ASC;")
                            .arg(spalte(eMengen, e_sim_r_id), spalte(eMengen, e_sim_i_baujahr),
                                 spalte(eMengen, e_sim_d_menge), QString(ftabellenname[eMengen]),
                                 spalte(eMengen, e_sim_g_siid));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) return baujahre;
    while (abfrage.next())
        if (abfrage.value(2).toDouble() > 0.0) baujahre[abfrage.value(1).toInt()] = 1;
    return baujahre;
}

std::map<int, double> CSimuErgebnis::lies_je_baujahr(int jahr, unsigned int spalte_nr)
{
    std::map<int, double> je_baujahr;
    // Callers must have tested fverbindung. If two rows share a construction year, the one read
    // last wins; they are not added up. A failed query gives an empty map, which the callers turn
    // into zeros.
    CSqlFelder werte;
    werte.binde(fsimulation_id);
    werte.binde(jahr);
    const QString sql = QStringLiteral("SELECT %1,%2 FROM %3 WHERE ((%4=?) AND (%5=?)) ORDER BY %1 ASC;")
                            .arg(spalte(eMengen, e_sim_i_baujahr), spalte(eMengen, spalte_nr),
                                 QString(ftabellenname[eMengen]), spalte(eMengen, e_sim_g_siid),
                                 spalte(eMengen, e_sim_i_jahr));
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (abfrage.isActive())
        while (abfrage.next()) je_baujahr[abfrage.value(0).toInt()] = abfrage.value(1).toDouble();
    return je_baujahr;
}

QList<double> CSimuErgebnis::gib_mengen_baujahre(int jahr, int erstes, int letztes)
{
    QList<double> mengen;
    if (!fverbindung || letztes < erstes) return mengen;
    const std::map<int, double> je_baujahr = lies_je_baujahr(jahr, e_sim_d_menge);
    // Entry i stands for the year erstes + i. From 1980 to 1983 with rows 5 for 1980 and 2.5 for
    // 1982, the list is 5, 0, 2.5, 0.
    for (int b = erstes; b <= letztes; ++b) {
        const auto it = je_baujahr.find(b);
        mengen << (it != je_baujahr.end() ? it->second : 0.0);
    }
    return mengen;
}

QList<double> CSimuErgebnis::gib_werte_baujahre(int jahr, const std::map<int, int>& baujahre, unsigned int spalte_nr)
{
    QList<double> ergebnis;
    if (!fverbindung) return ergebnis;
    const std::map<int, double> je_baujahr = lies_je_baujahr(jahr, spalte_nr);
    // One value per key, in ascending order of the years, so the list is as long as baujahre.
    // Years read from the table but missing in the set drop out.
    for (const auto& eintrag : baujahre) {
        const auto it = je_baujahr.find(eintrag.first);
        ergebnis << (it != je_baujahr.end() ? it->second : 0.0);
    }
    return ergebnis;
}

QList<double> CSimuErgebnis::gib_werte_jahre(unsigned int spalte_nr)
{
    ffehlertext.clear();
    QList<double> reihe;
    if (!fverbindung) return reihe;
    CSqlFelder werte;
    const QString bedingung = ergebnis_bedingung(werte);
    const QString sql = QStringLiteral("SELECT %1,%2 FROM %3%4 ORDER BY %1 ASC;")
                            .arg(spalte(eErgebnisse, e_serg_i_jahr), spalte(eErgebnisse, spalte_nr),
                                 QString(ftabellenname[eErgebnisse]), bedingung);
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    if (!abfrage.isActive()) return reihe;
    const CDBTabelle* t = ftabelle[eErgebnisse];
    // The table definition decides how the column is read. Without a definition, or for another
    // type, the value is read as an integer and then widened.
    const bool ist_double = t && t->gib_datentyp(spalte_nr) == kDatentypDouble;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 2, false);
        reihe << (ist_double ? abfrage.value(1).toDouble() : static_cast<double>(abfrage.value(1).toInt()));
    }
    if (reihe.size() == 1) reihe << reihe.first();
    return reihe;
}

QList<double> CSimuErgebnis::gib_anzahl_schaeden() { return gib_werte_jahre(e_serg_i_anzschad); }

QList<double> CSimuErgebnis::gib_anzahl_stoerungen() { return gib_werte_jahre(e_serg_i_anzstoe); }

QList<int> CSimuErgebnis::gib_scenarien()
{
    QList<int> szenarien;
    if (!fverbindung) return szenarien;
    const QString sql = QStringLiteral("SELECT %1 FROM %2;")
                            .arg(spalte(eSzenario, e_ergs_g_scid), QString(ftabellenname[eSzenario]));
    const CSqlFelder werte;
    CSqlAbfrage abfrage(CQString(sql), werte, fverbindung, true);
    // The failure is shown to the user at once and ffehlertext is not changed. QMessageBox has to
    // run in the GUI thread, so this method does too.
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(sql), werte, simuergebnis_klasse(), CQString("gib_scenarien"),
                         ftabellenname[eSzenario]);
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                              tr("Fehler beim Zugriff auf Ergebnisse (Scenarien) !"), QMessageBox::Ok);
        return szenarien;
    }
    // A scenario calculated again has a snapshot row per run that was not
    // deleted: it is listed once.
    QSet<int> gesehen;
    // The query sets no order, so the list follows the order in which the database delivers the
    // rows. An id that cannot be converted is skipped.
    while (abfrage.next()) {
        bool ok = false;
        const int id = abfrage.value(0).toInt(&ok);
        if (ok && !gesehen.contains(id)) {
            gesehen.insert(id);
            szenarien << id;
        }
    }
    return szenarien;
}
