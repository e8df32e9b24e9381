/*
 * Reads, writes, copies and deletes the simulation objects of a scenario and computes renewal
 * figures from the run state. Database methods first run db_pruefe, which fills the connection,
 * table name and table that the SQL builders use. Single objects are read through gib_select,
 * lese_erste and lese_zeile, which depend on the same column order. Copying a scenario uses this
 * object itself as the carrier for each row. The computations at the end use fnutzungsdauer, and
 * one also fmengen, which must be set before the call.
 */
#include "asset/engine/csimulation.h"

#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/asset_einstellungen.h"
#include "asset/asset_datenbank.h"
#include "asset/engine/lauf_hilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/core/zahlformat.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

using namespace assetlauf;

ORV_KLASSE_DEF(CSimulation, CObjekt)

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CSimulation", text);
}

}  // namespace

CSimulation::CSimulation() = default;

// A member added to the class must also be listed here, otherwise a copy silently starts with its
// default initialiser. ffehler, the cohorts and the replacement pointers do so on purpose of the
// run state, and fzufall starts again from 0. The binding pointers are shared with the source
// object.
CSimulation::CSimulation(const CSimulation& other)
    : CObjekt(other),
      fid(other.fid),
      falterungsmodell_id(other.falterungsmodell_id),
      fszenario_id(other.fszenario_id),
      fdatenbank(other.fdatenbank),
      fverbindung(other.fverbindung),
      fdatenstruktur(other.fdatenstruktur),
      ftabellenname(other.ftabellenname),
      ftabelle(other.ftabelle),
      fmengenobjekt(other.fmengenobjekt),
      fstueck(other.fstueck),
      frueckstau(other.frueckstau)
{
}

CSimulation::~CSimulation() = default;

void CSimulation::ausgabe(std::ostream&) const {}

// ---------------------------------------------------------------------------
// Binding and statements

bool CSimulation::db_pruefe()
{
    // Clearing first lets callers tell an empty result from a failure: after a read that found no
    // row, ffehler is still empty.
    ffehler.clear();
    CAssetBindung bindung;
    fdatenbank = gib_asset_datenbank();
    const bool ok = bindung.binde(ffehler);
    // Connection and structure are taken over even when binding failed, so they reflect the latest
    // attempt. The table name and ftabelle change only on success.
    fverbindung = bindung.verbindung;
    fdatenstruktur = bindung.datenstruktur;
    if (!ok) return false;
    ftabellenname = bindung.tabellenname(e_t_simulationen);
    ftabelle = bindung.tabelle(e_t_simulationen);
    return true;
}

CQString CSimulation::spalte(unsigned int nr) const
{
    // Without a bound table the statement gets a visible marker as column name instead of a null
    // dereference here.
    return ftabelle ? ftabelle->gib_spaltenname(nr) : CQString(QStringLiteral("?col index?"));
}

CQString CSimulation::gib_select() const
{
    QStringList spalten;
    // lese_zeile reads by position: index 0 is the id, 8 the aging model, 9 the scenario. A change
    // of order here must be matched there.
    for (unsigned int nr : {e_si_r_id, e_si_i_jahr, e_si_s_evunr, e_si_e_spggrp, e_si_e_class, e_si_e_subclass,
                            e_si_e_typ1, e_si_e_typ2, e_si_g_aid, e_si_g_sid})
        spalten << spalte(nr);
    return CQString(QStringLiteral("SELECT %1 FROM %2").arg(spalten.join(QLatin1Char(',')), ftabellenname));
}

CQString CSimulation::gib_ids_select(int32_t szenario_id) const
{
    // The first arg call fills %1, %2 and %3 in one pass, the second then puts the number into %4.
    // %1 occurs twice, so the selected id is also the sort key.
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE (%3=%4) ORDER BY %1 ASC;")
                        .arg(spalte(e_si_r_id), ftabellenname, spalte(e_si_g_sid))
                        .arg(szenario_id));
}

// Reading methods pass false for ins_fehlerlog, writing methods pass true. ffehler receives only
// the general translated text; statement and query go to zeige_sql_fehler.
void CSimulation::melde_fehler(const CSqlAbfrage& abfrage, const CQString& sql, const char* methode,
                               const char* text, bool ins_fehlerlog)
{
    zeige_sql_fehler(abfrage, sql, CSimulation::klassen_id(), CQString(methode), ftabellenname);
    ffehler = CQString(tr(text));
    if (ins_fehlerlog) CQCat::gib_instanz()->error(ffehler);
}

// ---------------------------------------------------------------------------
// Reading

bool CSimulation::lese_zeile(CSqlAbfrage& zeile)
{
    fid = -1;
    falterungsmodell_id = -1;
    fszenario_id = -1;
    lies_int(zeile.value(0), fid);
    // A row without an id ends here, before class and fstueck are touched, so these still belong
    // to the previously read object.
    if (fid == -1) return false;
    fmengenobjekt.lese_zeile(zeile, false);
    // Column 8 of this table is the aging model, not a construction year.
    fmengenobjekt.fschluessel.fbjahr = NICHT_GESETZT;
    // Labels and fstueck are derived from the key, so both steps must follow the row read and the
    // reset of the construction year.
    fmengenobjekt.setze_beschriftungen();
    fstueck = !ist_messwert(fmengenobjekt);
    lies_int(zeile.value(8), falterungsmodell_id);
    lies_int(zeile.value(9), fszenario_id);
    return fid != -1;
}

// Uses at most the first row. Callers must set fid to -1 beforehand, because with no row the
// return value rests on that setting; the result is then false with an empty ffehler.
bool CSimulation::lese_erste(const CQString& sql, const char* fehlertext)
{
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, "db_lese", fehlertext, false);
        return false;
    }
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 10, false);
        lese_zeile(abfrage);
    }
    return fid != -1;
}

bool CSimulation::db_lese(int32_t id)
{
    // Reset ahead of db_pruefe, so that a failed binding cannot leave the id of the previous
    // object in place.
    fid = -1;
    if (!db_pruefe()) return false;
    const CQString sql(gib_select() + QStringLiteral(" WHERE %1=%2;").arg(spalte(e_si_r_id)).arg(id));
    return lese_erste(sql, "Fehler beim Zugriff auf Simulationsobjekt !");
}

bool CSimulation::db_lese(int32_t szenario_id, int32_t alterungsmodell_id)
{
    fid = -1;
    if (!db_pruefe()) return false;
    // The condition is built in two halves, each with its own numbering from %1; the bracket
    // opened in the first half closes in the second. If several rows match, the one the database
    // delivers first is taken.
    const CQString sql(gib_select() + QStringLiteral(" WHERE ((%1=%2)").arg(spalte(e_si_g_sid)).arg(szenario_id) +
                       QStringLiteral(" AND (%1=%2));").arg(spalte(e_si_g_aid)).arg(alterungsmodell_id));
    return lese_erste(sql, "Fehler beim Zugriff auf Simulationsobjekt !");
}

bool CSimulation::db_lese()
{
    fid = -1;
    if (!db_pruefe()) return false;
    // There is neither a condition nor an order, so which row comes first is up to the database.
    return lese_erste(CQString(gib_select() + QStringLiteral(";")), "Fehler beim Zugriff auf Simulationsobjekte !");
}

int32_t CSimulation::db_gib_anzahl_objekte(int32_t szenario_id)
{
    if (!db_pruefe()) return 0;
    const CQString sql(QStringLiteral("SELECT COUNT(%1) AS anzahl FROM %2 WHERE (%3=%4);")
                           .arg(spalte(e_si_r_id), ftabellenname, spalte(e_si_g_sid))
                           .arg(szenario_id));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, "db_gib_anzahl_objekte", "Fehler beim Zugriff auf Simulationsobjekte !", false);
        // A 0 from a failure differs from a real count of 0 only by the text in ffehler.
        return 0;
    }
    int32_t anzahl = 0;
    if (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        lies_int(abfrage.value(0), anzahl);
    }
    return anzahl;
}

std::vector<int32_t> CSimulation::db_gib_simulationsobjekte(int32_t szenario_id)
{
    std::vector<int32_t> ids;
    if (!db_pruefe()) return ids;
    const CQString sql = gib_ids_select(szenario_id);
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) return ids;
    while (abfrage.next()) {
        fverbindung->protokolliere_sql_zeile(abfrage, 1, false);
        int32_t id = -1;
        // Rows whose id cannot be read are left out, so the list may be shorter than the row
        // count.
        if (lies_int(abfrage.value(0), id)) ids.push_back(id);
    }
    return ids;
}

// ---------------------------------------------------------------------------
// Writing

bool CSimulation::db_update()
{
    // Cleared here as well, because the check of fid can return before db_pruefe does it.
    ffehler.clear();
    if (fid == -1) {
        ffehler = CQString(tr("Das Objekt wurde nicht aus der Datenbank gelesen !"));
        return false;
    }
    if (!db_pruefe()) return false;
    // Only the aging model is written; class and scenario are stored by db_create. Success means
    // that the statement ran, not that a row matched the id.
    const CQString sql(QStringLiteral("UPDATE %1 SET %2=%3 WHERE %4=%5;")
                           .arg(ftabellenname, spalte(e_si_g_aid))
                           .arg(falterungsmodell_id)
                           .arg(spalte(e_si_r_id))
                           .arg(fid));
    CSqlAbfrage abfrage(sql, fverbindung, true);
    if (!abfrage.isActive()) {
        melde_fehler(abfrage, sql, "db_update", "Fehler beim Update eines Simulationsobjektes", true);
        return false;
    }
    return true;
}

bool CSimulation::db_loesche(int32_t auswahl)
{
    if (!db_pruefe()) return false;
    // With fid 7 in scenario 3, selector -1 deletes row 7 and the results for (3, 7). Selector 3
    // deletes each row of scenario 3 and the results for (3, -2). The negative case therefore
    // needs fid and fszenario_id to be filled.
    const bool dieses = auswahl < 0;
    const CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2=%3;")
                           .arg(ftabellenname, spalte(dieses ? e_si_r_id : e_si_g_sid))
                           .arg(dieses ? fid : auswahl));
    {
        // The inner block ends this query before the results are deleted.
        CSqlAbfrage abfrage(sql, fverbindung, true);
        if (!abfrage.isActive()) {
            melde_fehler(abfrage, sql, "db_loesche", "Fehler beim Löschen eines Simulationsobjektes", true);
            return false;
        }
    }
    CSimuErgebnis ergebnisse;
    int32_t objekt = dieses ? fid : -2;
    // The object rows are already deleted at this point; a false from here concerns the results
    // only.
    const bool ok = ergebnisse.db_loesche(dieses ? fszenario_id : auswahl, objekt);
    if (!ok) ffehler = ergebnisse.gib_fehlertext();
    return ok;
}

bool CSimulation::db_create()
{
    if (!db_pruefe()) return false;
    fid = -1;
    int id = -1;
    bool einfuegen = false;
    // An empty text means success. The call supplies the id and tells through einfuegen whether
    // the row still has to be inserted.
    ffehler = fverbindung->NeuerDatensatz(ftabellenname, spalte(e_si_r_id), id, einfuegen);
    if (!ffehler.isEmpty()) return false;
    fid = id;
    if (einfuegen) {
        // Only the id is inserted. The UPDATE below fills the other columns, so both cases share
        // one path.
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                               .arg(ftabellenname, spalte(e_si_r_id))
                               .arg(fid));
        CSqlAbfrage abfrage(sql, fverbindung, true);
        if (!abfrage.isActive()) {
            melde_fehler(abfrage, sql, "db_create", "Fehler beim Anlegen eines Simulationsobjektes", true);
            return false;
        }
    }
    const CBasisMengeKey& k = fmengenobjekt.fschluessel;
    CSqlFelder felder;
    QStringList zuweisungen;
    // long long holds the full uint32_t range, so a code above 2147483647 is not written as a
    // negative number.
    auto setze_zahl = [&](unsigned int nr, long long wert) {
        zuweisungen << QStringLiteral("%1=%2").arg(spalte(nr)).arg(wert);
    };
    setze_zahl(e_si_i_jahr, k.fnetzschluessel.jahr);
    // The operator number is the only bound value; the others stand as digits in the text. A
    // further placeholder would need its value bound in the same order.
    zuweisungen << QStringLiteral("%1=?").arg(spalte(e_si_s_evunr));
    felder.binde(QString(k.fnetzschluessel.evunummer));
    setze_zahl(e_si_e_spggrp, static_cast<int>(k.fnetzschluessel.spgruppe));
    setze_zahl(e_si_e_class, k.fclass);
    // Codes the class does not have are not written.
    auto gesetzt = [](uint32_t code) { return code != 0 && code != NICHT_GESETZT; };
    if (gesetzt(k.fsubclass)) setze_zahl(e_si_e_subclass, k.fsubclass);
    if (gesetzt(k.ftyp1)) setze_zahl(e_si_e_typ1, k.ftyp1);
    if (gesetzt(k.ftyp2)) setze_zahl(e_si_e_typ2, k.ftyp2);
    setze_zahl(e_si_g_aid, falterungsmodell_id);
    setze_zahl(e_si_g_sid, fszenario_id);
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4;")
                           .arg(ftabellenname, zuweisungen.join(QLatin1Char(',')), spalte(e_si_r_id))
                           .arg(fid));
    CSqlAbfrage abfrage(sql, felder, fverbindung, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, CSimulation::klassen_id(), CQString("db_create"), ftabellenname);
        ffehler = CQString(tr("Fehler beim Schreiben der Schlüssel eines Simulationsobjektes"));
        CQCat::gib_instanz()->error(ffehler);
        return false;
    }
    return true;
}

bool CSimulation::db_speichern_unter(int32_t quell_szenario, int32_t ziel_szenario)
{
    fid = -1;
    if (!db_pruefe()) return false;
    const CQString sql = gib_ids_select(quell_szenario);
    // Collected before copying, so the set is fixed: if source and target are the same scenario,
    // the new rows are not copied again.
    std::vector<int32_t> ids;
    {
        CSqlAbfrage abfrage(sql, fverbindung, true);
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, CSimulation::klassen_id(), CQString("db_speichern_unter"), ftabellenname);
            // Reported directly; ffehler stays empty on this path, which the caller must allow
            // for.
            melde_kritisch(gib_hauptwidget(), gib_programmname(),
                           CQString(tr("Fehler beim Zugriff auf Simulationsobjekte !")));
            return false;
        }
        // The ids first: the copies are written on the same connection.
        while (abfrage.next()) {
            int32_t id = -1;
            if (lies_int(abfrage.value(0), id)) ids.push_back(id);
        }
    }
    // Each pass loads a source row into this object, changes the scenario and stores it under a
    // new id. With ids 4 and 9 and target 12, the object ends as the copy of 9 in scenario 12. The
    // first failure stops the loop and earlier copies remain; an empty source gives true. Results
    // are not copied.
    for (int32_t id : ids) {
        if (!db_lese(id)) return false;
        fszenario_id = ziel_szenario;
        if (!db_create()) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Class and aging model

void CSimulation::setze_mengenobjekt(const CMengeObject& menge)
{
    // Takes over the whole key, construction year included, whereas lese_zeile resets that year.
    // Other data of the passed object is not used.
    fmengenobjekt.fschluessel = menge.fschluessel;
    fmengenobjekt.setze_beschriftungen();
    fstueck = !ist_messwert(fmengenobjekt);
}

bool CSimulation::setze_default_alterungsmodell()
{
    CAlterungsModell modell(fmengenobjekt.fschluessel);
    const int32_t id = modell.finde_default();
    // Without a default model the previous falterungsmodell_id stays. A new one is set in memory
    // only, until db_update or db_create stores it.
    if (id < 0) return false;
    falterungsmodell_id = id;
    return true;
}

CQString CSimulation::gib_text(bool mit_bjahr, bool mit_jahr, bool mit_evunr)
{
    return fmengenobjekt.gib_text(mit_bjahr, mit_jahr, mit_evunr);
}

// ---------------------------------------------------------------------------
// Computations on the run state

double CSimulation::gib_menge_ueber_nutzungsdauer(int32_t jahr) const
{
    double summe = 0.0;
    // The comparison is strict: with a useful life of 40 and year 2030, the cohort of 1990 (age
    // 40) does not count, that of 1989 does.
    for (const auto& [baujahr, menge] : fmengen)
        if (jahr - baujahr > fnutzungsdauer) summe += menge;
    return ohne_rest(summe);
}

int32_t CSimulation::gib_intervall_halbbreite() const
{
    const double prozent = gib_sv_assetsimulation_intervall_gleichverteilung().gib_wert();
    const double x = fnutzungsdauer * prozent * 0.01;
    // Fractions are rounded up: a useful life of 35 at 10 percent gives 3.5 and so 4 years.
    int32_t h = static_cast<int32_t>(x);
    if (x > h) ++h;
    return h;
}

int32_t CSimulation::gib_intervallbeginn() const
{
    return fnutzungsdauer - gib_intervall_halbbreite();
}

// For a useful life of 35 and half-width 4 the window has 9 years, ages 31 to 39. A cohort of 90
// gives 90/9 = 10 up to age 31, 90/8 = 11.25 at age 32 and the full 90 from age 39 on.
double CSimulation::gib_erneuerungsanteil(int32_t jahr, int32_t baujahr)
{
    const int32_t h = gib_intervall_halbbreite();
    const int32_t breite = 2 * h + 1;
    const std::map<uint32_t, double> werte = fmengenobjekt.db_gib_werte(0, fmengenobjekt.fschluessel, false);
    // A negative year would wrap to a huge key in the cast, so it counts as not found. A missing
    // cohort has quantity 0.
    const auto it = baujahr < 0 ? werte.end() : werte.find(static_cast<uint32_t>(baujahr));
    const double q = it == werte.end() ? 0.0 : it->second;
    const int32_t alter = jahr - baujahr;
    const int32_t beginn = fnutzungsdauer - h;
    if (alter < beginn) return q / breite;
    if (alter >= beginn + breite) return q;
    // The age lies inside the window here, so the divisor runs from breite down to 1 and cannot
    // become 0.
    return q / (breite - (alter - beginn));
}

// Box-Muller transform: two uniform draws give one normal value, scaled by s and shifted to the
// useful life. With life 40 and 10 percent, s is 4; u1 = 0.6065 and u2 = 0 give a factor of about
// 1 and so 44. fnutzungsdauer itself is unchanged, but fzufall advances, so results depend on the
// order of calls.
int32_t CSimulation::gib_normalverteilte_nutzungsdauer(double sigma_prozent)
{
    const double s = fnutzungsdauer * sigma_prozent / 100.0;
    // A first draw of 0 is drawn again: the logarithm needs a positive value.
    double u1 = fzufall.gleichverteilt();
    while (u1 <= 0.0) u1 = fzufall.gleichverteilt();
    const double u2 = fzufall.gleichverteilt();
    const double wert = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2) * s + fnutzungsdauer;
    return runde_int(wert);
}
