// The two tables of the evaluation window built from the simulations: the
// key figures of a result (kind 0) and the renewal candidates of the start
// year under the budget-driven strategies (kinds 19, 20).
#include "asset/ergebnisse/cassauswertungen.h"

#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "zevav/model/vdncodes.h"

#include <QtCharts/QChart>

#include <numeric>

using namespace asset_auswertung;

namespace {

// The macro only marks the text for translation; it is translated where auswertung19 passes it to
// tr(). Its context must therefore stay the class name of the window.
const char* const NUR_FUER_GESAMT = QT_TRANSLATE_NOOP("CAssAuswertungen",
                                                      "Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung");

double summe(const QList<double>& werte)
{
    return std::accumulate(werte.begin(), werte.end(), 0.0);
}

// Appends a row and returns a writer of its cells from column 0 on.
struct CZeilenschreiber {
    CTableWidget* tabelle;
    int zeile;
    int spalte = 0;

    // Keeps the type of the value, so numbers given here stay numbers in the cell, whereas zahl
    // and ganz store formatted text.
    void feld(const QVariant& wert) { tabelle->setItem(zeile, spalte++, neues_feld(wert)); }
    // An unused cell must still be written, as this moves the column on and keeps the following
    // values under their headings.
    void leer() { feld(QString()); }
    void zahl(double wert) { feld(zahl_text(wert)); }
    void ganz(int wert) { feld(QString::number(wert)); }
};

// The row goes to the end of the table. The columns must have been set up before, since
// QTableWidget does not take a cell outside its range.
CZeilenschreiber neue_zeile(CTableWidget* tabelle)
{
    const int zeile = tabelle->rowCount();
    tabelle->insertRow(zeile);
    return CZeilenschreiber{tabelle, zeile};
}

}  // namespace

// ---------------------------------------------------------------------------
// Kind 0

void CAssAuswertungen::auswertung0()
{
    // Builds one of two layouts. A single simulation gets one row for each simulated year; the
    // overall result gets one row for each simulation, with the figures of the start year only.
    setze_wartecursor(true);
    init_darstellung(false);
    setze_darstellung(false);
    ftabelle->clearContents();
    fspaltentypen.clear();
    ftabellenspalten.clear();
    ftabelle->setRowCount(0);

    // Title and type are appended together so that both lists share the column index. The calls
    // use 1 for years, ages and counts, 2 for quantities and rates, and 3 for texts.
    const auto spalte = [this](const QString& titel, int typ) {
        ftabellenspalten.append(titel);
        fspaltentypen.append(typ);
    };
    if (!fgesamtergebnis) {
        fsimulation->db_lese(fergebnis.fsimulation_id);
        // The quantity object is needed before the headings, because its unit appears in them.
        kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
        const QString einheit = gib_einheit(fmengeobjekt);
        spalte(tr("Simulationsjahr"), 1);
        spalte(tr("Bestes Alter Schäden"), 1);
        spalte(tr("Bestes Alter Störungen"), 1);
        spalte(tr("Anzahl Schäden"), 1);
        spalte(tr("Anzahl Störungen"), 1);
        spalte((fmengeobjekt.fmit_dwert ? tr("Gesamtlänge [%1]") : tr("Anzahl Objekte [%1]")).arg(einheit), 2);
        spalte(tr("Schadensrate [1/%1]").arg(einheit), 2);
        spalte(tr("Störungsrate [1/%1]").arg(einheit), 2);
    } else {
        spalte(tr("Erfassungsjahr"), 1);
        spalte(tr("Netzbetreiber"), 3);
        spalte(fspannungsebene ? tr("Spannungsebene") : tr("Spannungsgruppe"), 3);
        spalte(tr("Objekttyp"), 3);
        spalte(tr("Komponente"), 3);
        // Showing voltage levels merges two type columns into one, giving 14 columns instead of
        // 15. The row code below leaves out the second type text under the same flag; both places
        // must change together.
        if (fspannungsebene) {
            spalte(tr("Typ"), 3);
        } else {
            spalte(tr("Typ1"), 3);
            spalte(tr("Typ2"), 3);
        }
        spalte(tr("Bestes Alter Schäden"), 1);
        spalte(tr("Bestes Alter Störungen"), 1);
        spalte(tr("Anzahl Schäden"), 1);
        spalte(tr("Anzahl Störungen"), 1);
        spalte(tr("Einheit"), 3);
        spalte(tr("Anzahl Objekte\nbzw. Gesamtlänge"), 2);
        spalte(tr("Schadensrate/Stück bzw. km"), 2);
        spalte(tr("Störungsrate/Stück bzw. km"), 2);
    }
    ftabelle->setColumnCount(ftabellenspalten.size());
    ftabelle->setHorizontalHeaderLabels(ftabellenspalten);

    CAlterungsModell& schaden = *fschadensratenmodell;
    CAlterungsModell& stoerung = *fstoerungsratenmodell;
    const int start = fergebnis.fstartjahr;
    if (!fgesamtergebnis) {
        schaden.db_lese(fsimulation->falterungsmodell_id, true);
        stoerung.db_lese_mit_stoerung(fsimulation->falterungsmodell_id, true);
        CSimuErgebnis ergebnis = fergebnis;
        // The series are read through a local copy of the shown result, which is initialised only
        // if it is not bound yet.
        if (!ergebnis.ist_gebunden())
            ergebnis.db_initialisiere();
        const QList<double> schaeden = ergebnis.gib_anzahl_schaeden();
        const QList<double> stoerungen = ergebnis.gib_anzahl_stoerungen();
        const int erstes = ergebnis.gib_erstes_baujahr();
        const int letztes = ergebnis.gib_letztes_baujahr();
        // The index n counts years from the start and selects the entry of both series: start 2020
        // with three years gives 2020 to 2022 with n from 0 to 2.
        for (int jahr = start, n = 0; jahr < start + fergebnis.fdauer; ++jahr, ++n) {
            // Adds up the stock of the year over all construction years. A negative first
            // construction year means there is no range to ask for, and the quantity stays 0.
            const double menge = erstes >= 0 ? summe(ergebnis.gib_mengen_baujahre(jahr, erstes, letztes)) : 0.0;
            CZeilenschreiber z = neue_zeile(ftabelle);
            z.feld(jahr);
            z.feld(schaden.gib_bestes_alter());
            z.feld(stoerung.gib_bestes_alter());
            // The count is cut to a whole number only for display; the rates below use the full
            // value. With 3.9 damages on a quantity of 10 the cells show 3 and 0.39.
            z.feld(static_cast<int>(schaeden.value(n, 0.0)));
            z.feld(static_cast<int>(stoerungen.value(n, 0.0)));
            z.feld(menge);
            // Without a quantity there is no rate, so the last two cells stay unset instead of
            // dividing by zero.
            if (menge != 0.0) {
                z.feld(schaeden.value(n, 0.0) / menge);
                z.feld(stoerungen.value(n, 0.0) / menge);
            }
        }
    } else if (!fsimulation->db_pruefe()) {
        // The table then keeps its headings but has no rows.
        melde_fehler("auswertung0", fsimulation->gib_fehler());
    } else {
        const QList<int> ids = lies_simulationsids("auswertung0");
        for (int id : ids) {
            // fsimulation, both rate models and fmengeobjekt belong to the window and are
            // overwritten in each pass, so a row must be complete before the next id is read.
            fsimulation->db_lese(id);
            schaden.db_lese(fsimulation->falterungsmodell_id, true);
            stoerung.db_lese_mit_stoerung(fsimulation->falterungsmodell_id, true);
            kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
            CSimuErgebnis ergebnis;
            ergebnis.fszenario_id = fergebnis.fszenario_id;
            ergebnis.fsimulation_id = id;
            if (!ergebnis.db_initialisiere()) {
                melde_fehler("auswertung0", ergebnis.gib_fehlertext());
                // An error drops only this simulation; the others are still listed. One without a
                // stored result is left out without a message.
                continue;
            }
            if (!ergebnis.db_gib_ergebnis())
                continue;
            const QList<double> schaeden = ergebnis.gib_anzahl_schaeden();
            const QList<double> stoerungen = ergebnis.gib_anzahl_stoerungen();
            const int erstes = ergebnis.gib_erstes_baujahr();
            // Only construction years up to the start year count. If the first one is 2025 and the
            // start is 2020, the range would be reversed, so the quantity is 0.
            const double menge =
                erstes >= 0 && erstes <= start ? summe(ergebnis.gib_mengen_baujahre(start, erstes, start)) : 0.0;
            const CBasisMengeKey& key = fmengeobjekt.fschluessel;
            CZeilenschreiber z = neue_zeile(ftabelle);
            z.feld(start);
            z.feld(QString(key.fnetzschluessel.evunummer));
            z.feld(QString(gib_spannungsgruppe_text(key.fnetzschluessel.spgruppe)));
            z.feld(QString(fmengeobjekt.gib_klassentext()));
            z.feld(QString(fmengeobjekt.gib_unterklassentext()));
            z.feld(QString(fmengeobjekt.gib_typ1text()));
            if (!fspannungsebene)
                z.feld(QString(fmengeobjekt.gib_typ2text()));
            z.feld(schaden.gib_bestes_alter());
            z.feld(stoerung.gib_bestes_alter());
            // Entry 0 of the series is the start year, the year shown in the first column.
            z.feld(static_cast<int>(schaeden.value(0, 0.0)));
            z.feld(static_cast<int>(stoerungen.value(0, 0.0)));
            const bool mit_mass = fmengeobjekt.fmit_dwert && !fmengeobjekt.ftext_dwert.isEmpty();
            z.feld(mit_mass ? tr("km") : tr("Stück"));
            z.feld(menge);
            if (menge > 0.0) {
                z.feld(schaeden.value(0, 0.0) / menge);
                z.feld(stoerungen.value(0, 0.0) / menge);
            }
        }
    }
    ftabelle->resizeColumnsToContents();
    setze_wartecursor(false);
}

// ---------------------------------------------------------------------------
// Kinds 19, 20

namespace {

// The rate of the curve at that age; empty without such an entry.
QString rate_text(const CAlterungsModell* modell, int alter)
{
    const CKurvenPunkt* punkt = modell ? modell->gib_eintrag(alter) : nullptr;
    return punkt ? zahl_text(punkt->rate) : QString();
}

// A missing model counts as 0, so a difference against a missing new model equals the full present
// count.
int anzahl(const CAlterungsModell* modell, int alter, double menge, int kurve)
{
    return modell ? modell->gib_anzahl(alter, menge, kurve) : 0;
}

}  // namespace

void CAssAuswertungen::auswertung19()
{
    init_darstellung(true);
    if (!fgesamtergebnis) {
        setze_darstellung(true);
        // The ranking exists for a whole scenario only, so for a single simulation the chart is
        // shown with this message as its title and no table is built.
        fchart->setTitle(tr(NUR_FUER_GESAMT));
        return;
    }
    setze_darstellung(false);
    setze_wartecursor(true);
    // Kind 19 ranks by damages under strategy 32, the other kind by disturbances under strategy
    // 31. This replaces the scenario's own strategy after reading, so that the stored value does
    // not overwrite it.
    const int strategie = fart == 19 ? 32 : 31;
    Cszenario& szenario = *fszenario;
    szenario.db_lese_objekt(fergebnis.fszenario_id);
    szenario.fstrategie = strategie;
    szenario.setze_log(nullptr);
    // The stocks are those of the year before the start, as in a run.
    szenario.fdatenjahr = szenario.fstartjahr - 1;
    // The preparation writes the start year's quantities (and, when it
    // fails, a protocol) into the stored results: here it only computes,
    // inside a transaction that is discarded afterwards.
    CSimuErgebnis sperre;
    sperre.fszenario_id = fergebnis.fszenario_id;
    if (sperre.db_initialisiere() && sperre.db_beginne_lauf()) {
        // The list of simulations has to exist before the ranking for the start year can be worked
        // out from it. The ranking stays in the scenario object when the transaction is discarded,
        // and the rows below are built from it.
        szenario.ermittle_simulationsliste();
        szenario.ermittle_optimale_erneuerung(szenario.fstartjahr);
        sperre.db_verwirf_lauf();
    } else {
        melde_fehler("auswertung19", sperre.gib_fehlertext());
        // Without the calculation no earlier ranking may show up, so the table ends up with
        // headings only.
        szenario.frangliste.clear();
    }

    ftabelle->clearContents();
    fspaltentypen.clear();
    ftabellenspalten.clear();
    ftabelle->setRowCount(0);
    // This flag decides the headings here and the cells in the loop below: 16 columns for
    // disturbances, 19 for damages. A column added in one place needs its cell at the same
    // position in the other.
    const bool stoerung = strategie == 31;
    const auto spalte = [this](const QString& titel, int typ) {
        ftabellenspalten.append(titel);
        fspaltentypen.append(typ);
    };
    spalte(tr("Betriebsmittel"), 3);
    spalte(tr("Einheit"), 3);
    spalte(tr("spez. Rep.-Kosten Schaden"), 2);
    spalte(tr("spez. Rep.-Kosten Störung"), 2);
    spalte(tr("spez. Erneuerungskosten"), 2);
    spalte(tr("Baujahr"), 1);
    spalte(tr("Alter"), 1);
    spalte(tr("Menge"), 2);
    spalte(tr("Umwegfaktor"), 2);
    if (stoerung) {
        spalte(tr("Rate Störung"), 2);
        spalte(tr("neu Rate Störung"), 2);
        spalte(tr("Anz. Störung"), 1);
    } else {
        spalte(tr("Rate Schaden"), 2);
        spalte(tr("neu Rate Schaden"), 2);
        spalte(tr("Anz. Schaden"), 1);
        spalte(tr("Rep.-Kosten Schaden"), 2);
        spalte(tr("Rep.-Kosten Störung"), 2);
    }
    spalte(tr("Erneuerungskosten"), 2);
    if (stoerung) {
        spalte(tr("Delta Anz. Störung"), 1);
    } else {
        spalte(tr("Delta Anz. Schaden"), 1);
        spalte(tr("Delta Rep.-Kosten Schaden"), 2);
    }
    spalte(tr("Delta/Erneuerungskosten"), 2);
    spalte(tr("Budget"), 2);
    ftabelle->setColumnCount(ftabellenspalten.size());
    ftabelle->setHorizontalHeaderLabels(ftabellenspalten);

    const int kurve = szenario.falterungskurve;
    double budget = szenario.fbudget;
    // The rows follow the order of the ranking, and the remaining budget is carried from row to
    // row, so a different order would change the budget column. Entries without a simulation take
    // nothing from it.
    for (const auto& [schluessel, eintrag] : szenario.frangliste) {
        CSimulation* s = eintrag.fsimulation;
        if (!s)
            continue;
        const int baujahr = eintrag.fbaujahr;
        const int alter = schluessel.falter;
        const auto plan = s->ferneuerungsplan.find(baujahr);
        double menge = 0.0;
        // A planned renewal quantity above zero for this construction year comes first; otherwise
        // the whole stock of that year is taken, or 0 if there is none.
        if (plan != s->ferneuerungsplan.end() && plan->second > 0.0) {
            menge = plan->second;
        } else {
            const auto bestand = s->fmengen.find(baujahr);
            menge = bestand != s->fmengen.end() ? bestand->second : 0.0;
        }
        const double kosten = s->fkosten_erneuerung * menge;
        // From 1000, costs of 400 leave 600. Costs of 700 would then give -100, which is set to 0,
        // as is any rest below 0.1. Once at 0 the budget stays there, but the remaining candidates
        // are still listed.
        if (budget > 0.0) {
            budget -= kosten;
            if (budget < 0.1)
                budget = 0.0;
        }
        kopiere_menge(fmengeobjekt, s->fmengenobjekt);
        // The new curves come from the replacement type if the simulation has one, otherwise from
        // the simulation itself, as if renewed with the same type. They are read at age 0.
        const CAlterungsModell* neu_schaden = s->fersatz ? s->fersatz->falterungsmodell_schaden
                                                         : s->falterungsmodell_schaden;
        const CAlterungsModell* neu_stoerung = s->fersatz ? s->fersatz->falterungsmodell_stoerung
                                                          : s->falterungsmodell_stoerung;
        // Both counts apply to the present age and the same quantity. The damage layout needs
        // both, since it shows the repair costs of damages and of disturbances.
        const int d = anzahl(s->falterungsmodell_schaden, alter, menge, kurve);
        const int f = anzahl(s->falterungsmodell_stoerung, alter, menge, kurve);

        CZeilenschreiber z = neue_zeile(ftabelle);
        z.feld(QString(gib_anzeigetext(fmengeobjekt, false)));
        z.feld(QString(gib_einheit(fmengeobjekt)));
        z.zahl(s->fkosten_schaden);
        z.zahl(s->fkosten_stoerung);
        z.zahl(s->fkosten_erneuerung);
        z.ganz(baujahr);
        z.ganz(alter);
        z.zahl(menge);
        // The detour factor is shown only where a replacement type exists.
        if (s->fersatz)
            z.zahl(s->fumwegfaktor);
        else
            z.leer();
        if (stoerung) {
            z.feld(rate_text(s->falterungsmodell_stoerung, alter));
            z.feld(rate_text(neu_stoerung, 0));
            z.ganz(f);
        } else {
            z.feld(rate_text(s->falterungsmodell_schaden, alter));
            z.feld(rate_text(neu_schaden, 0));
            z.ganz(d);
            // Repair costs are the count times the specific costs: 3 damages at 500 each give
            // 1500.
            z.zahl(d * s->fkosten_schaden);
            z.zahl(f * s->fkosten_stoerung);
        }
        // With specific costs of 0 the cell is left empty instead of showing a 0.
        if (s->fkosten_erneuerung != 0.0)
            z.zahl(kosten);
        else
            z.leer();
        if (stoerung) {
            // The count avoided by renewal: 7 disturbances at the present age against 1 at age 0
            // give 6. The result is negative if the new curve starts higher.
            z.ganz(f - anzahl(neu_stoerung, 0, menge, kurve));
        } else {
            z.ganz(d - anzahl(neu_schaden, 0, menge, kurve));
            z.zahl(schluessel.fdelta);
        }
        // This ratio and the cost difference above are taken from the ranking key and not
        // calculated again, so they are the very values the entry was ranked with.
        z.zahl(schluessel.fverhaeltnis);
        // What is left after the costs of this row have been taken off.
        z.zahl(budget);
    }
    ftabelle->resizeColumnsToContents();
    // Ends the wait cursor set before the calculation. Nothing in between returns early; a new
    // early exit would have to reset it too.
    setze_wartecursor(false);
}
