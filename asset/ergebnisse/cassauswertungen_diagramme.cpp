// The charts of the stored yearly figures (events, yearly costs, rates,
// backlog, stock, quantities by construction year) and what one simulation adds to
// a chart over the simulation years: rate, backlog and stock curves, cost
// and age bars.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/asset_bezeichner.h"
#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/core/fangen.h"

#include <QColor>
#include <QPen>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <numeric>

using namespace QtCharts;
using namespace asset_auswertung;

namespace {

// Builds the charts over simulation years and construction years from the stored figures of a
// result. The plain kinds fill a QChart directly, while the drill-down kinds collect curves or
// bars in fdrilldown and display them at the end with zeige_serie. For an overall result one
// helper call per simulation adds one curve; each helper loads its simulation into the shared
// fsimulation and fmengeobjekt, so names and units must be read after that load. Years without a
// usable value are skipped in curves or filled with 0 in bars.
const char* const KEINE_WERTE = QT_TRANSLATE_NOOP("CAssAuswertungen",
                                                  "Es stehen keine Werte zur Verfügung (Es sind Fehler aufgetreten)");
const char* const NICHT_FUER_GESAMT = QT_TRANSLATE_NOOP("CAssAuswertungen",
                                                        "Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung");

// An empty list gives 0.0. The start value has to be a double, as accumulate sums in its type and
// would cut off the decimals with an integer.
double summe(const QList<double>& werte)
{
    return std::accumulate(werte.begin(), werte.end(), 0.0);
}

// Changes a copy of the current pen, so width and style are kept. auswertung2 calls it after
// addSeries and so starts from the pen the series has within the chart.
void setze_farbe(QXYSeries* serie, const QString& farbe)
{
    QPen stift = serie->pen();
    stift.setColor(QColor(farbe));
    serie->setPen(stift);
}

}  // namespace

// ---------------------------------------------------------------------------
// The plain charts

void CAssAuswertungen::auswertung1()
{
    // Kinds 1 and 14 share this builder: kind 1 stacks damages and disturbances per year, kind 14
    // shows the renewed quantity as a single bar set.
    init_darstellung(true);
    const int start = fergebnis.fstartjahr;
    const int dauer = fergebnis.fdauer;
    // For the overall result kind 14 has no data of its own. The empty chart is still placed, so
    // that its title tells the user why nothing is shown.
    if (fgesamtergebnis && fart == 14) {
        fchart->setTitle(tr(NICHT_FUER_GESAMT));
        setze_darstellung(true);
        return;
    }
    for (int jahr = start; jahr < start + dauer; ++jahr)
        fkategorien.append(QString::number(jahr));
    auto* balken = new QStackedBarSeries();
    CSimuErgebnis ergebnis = fergebnis;
    // The yearly figures are read through a result that is bound to its data, so an unbound copy
    // is initialised before the first access.
    if (!ergebnis.ist_gebunden())
        ergebnis.db_initialisiere();
    // One value per category (a single stored year comes twice).
    const auto fuelle = [&](QBarSet* set, const QList<double>& werte) {
        for (int i = 0; i < werte.size() && i < fkategorien.size(); ++i)
            *set << werte.at(i);
    };
    if (fart == 14) {
        auto* set = new QBarSet(QString());
        fuelle(set, ergebnis.gib_werte_jahre(e_serg_d_anzerneuerung));
        set->setColor(QColor(ffarbe_schaden));
        balken->append(set);
    } else {
        auto* schaeden = new QBarSet(tr("Schäden"));
        fuelle(schaeden, ergebnis.gib_anzahl_schaeden());
        schaeden->setColor(QColor(ffarbe_schaden));
        auto* stoerungen = new QBarSet(tr("Störungen"));
        fuelle(stoerungen, ergebnis.gib_anzahl_stoerungen());
        stoerungen->setColor(QColor(ffarbe_stoerung));
        balken->append(schaeden);
        balken->append(stoerungen);
    }
    fchart->addSeries(balken);
    auto* achse = new QBarCategoryAxis();
    achse->append(fkategorien);
    fchart->createDefaultAxes();
    // The default axes are created for the sake of the vertical one. The horizontal one is
    // replaced by the axis with the simulation years; removeAxis hands ownership back, hence the
    // delete.
    for (QAbstractAxis* alt : fchart->axes(Qt::Horizontal)) {
        fchart->removeAxis(alt);
        delete alt;
    }
    // The axis has to be added to the chart before the series can be attached to it.
    fchart->addAxis(achse, Qt::AlignBottom);
    balken->attachAxis(achse);
    // Kind 14 has one bar set without a name, so a legend would show an empty entry.
    fchart->legend()->setVisible(fart != 14);
    fchart->legend()->setAlignment(Qt::AlignBottom);
    achse->setTitleText(tr("Simulationsjahr"));
    QString y_titel = tr("Anzahl Ereignisse");
    if (fart == 14) {
        // Whether the object is measured by length or by number decides the axis title, so the
        // quantity object is copied before fmit_dwert is read.
        kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
        y_titel = fmengeobjekt.fmit_dwert ? tr("Erneuerte Länge [km]") : tr("Anzahl erneuerte Objekte");
    }
    const QList<QAbstractAxis*> y_achsen = fchart->axes(Qt::Vertical);
    if (!y_achsen.isEmpty())
        y_achsen.first()->setTitleText(y_titel);
    connect(balken, &QAbstractBarSeries::hovered, this, &CAssAuswertungen::info_slot);
    setze_darstellung(true);
}

// Draws the yearly costs as lines: kind 2 shows damages, disturbances and renewal, kind 3 the
// first two, kind 4 renewal alone. The chart is put into the view first and filled there.
void CAssAuswertungen::auswertung2()
{
    init_darstellung(true);
    setze_darstellung(true);
    const int start = fergebnis.fstartjahr;
    // The end is exclusive: the categories, the points and the axis all stop at ende - 1.
    const int ende = gib_kurvenende(start, fergebnis.fdauer);
    for (int jahr = start; jahr < ende; ++jahr)
        fkategorien.append(QString::number(jahr));
    CSimuErgebnis ergebnis = fergebnis;
    if (!ergebnis.ist_gebunden())
        ergebnis.db_initialisiere();
    QList<QLineSeries*> serien;
    // Adds one cost column as a named line. It stops at the end of the period or of the stored
    // values, whichever comes first. The colour is set after the series has joined the chart.
    const auto linie = [&](const QString& name, unsigned int spalte, const QString& farbe) {
        auto* serie = new QLineSeries();
        serie->setName(name);
        const QList<double> werte = ergebnis.gib_werte_jahre(spalte);
        for (int jahr = start, n = 0; jahr < ende && n < werte.size(); ++jahr, ++n)
            serie->append(jahr, werte.at(n));
        fchart->addSeries(serie);
        setze_farbe(serie, farbe);
        serien.append(serie);
    };
    if (fart == 2 || fart == 3) {
        linie(tr("Schäden"), e_serg_d_kostschad, ffarbe_schaden);
        linie(tr("Störungen"), e_serg_d_koststoe, ffarbe_stoerung);
    }
    if (fart == 2 || fart == 4)
        linie(tr("Erneuerung"), e_serg_d_kosterneuerung, ffarbe_erneuerung);
    fchart->createDefaultAxes();
    const QList<QAbstractAxis*> x_achsen = fchart->axes(Qt::Horizontal);
    if (auto* x = qobject_cast<QValueAxis*>(x_achsen.value(0))) {
        x->setLabelFormat(QStringLiteral("%i"));
        x->setRange(start, ende - 1);
        // One tick per year, so the labels fall on whole years. From 2020 to an exclusive end of
        // 2030 the range is 2020 to 2029 with 10 ticks.
        x->setTickCount(ende - start);
        x->setTitleText(tr("Simulationsjahr"));
    }
    fchart->legend()->setVisible(true);
    fchart->legend()->setAlignment(Qt::AlignBottom);
    if (QAbstractAxis* y = fchart->axes(Qt::Vertical).value(0))
        y->setTitleText(tr("Jährliche Kosten [T€]"));
    for (QLineSeries* serie : serien)
        connect(serie, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
}


// Kinds 5, 6 (rates), 7 (backlog) and 21 (stock): one curve per simulation
// over the simulation years.
void CAssAuswertungen::auswertung5()
{
    // Both ways out of this method have to reset the wait cursor, including the early return
    // without simulations.
    setze_wartecursor(true);
    // No plain chart is wanted here, since the drill-down chart takes its place. It is assigned to
    // fchart as well, so that placing, exporting and discarding work as for other charts.
    init_darstellung(false);
    fdrilldown = neuer_drilldown(DrilldownChart::e_kurven);
    fchart = fdrilldown;
    setze_darstellung(true);
    const bool rate = fart == 5 || fart == 6;
    // For rates the axis title must be known before the curves are built, because bilde_kurve_rate
    // passes it to each curve. Backlog and stock curves carry their own title with the unit of
    // their object, so the general title is set after them.
    if (rate)
        fachsentitel = fart == 5 ? tr("Schadensrate [hs]") : tr("Störungsrate [hs]");
    const int start = fergebnis.fstartjahr;
    const int ende = gib_kurvenende(start, fergebnis.fdauer);
    for (int jahr = start; jahr < ende; ++jahr)
        fkategorien.append(QString::number(jahr));
    ftabellenspalten.clear();
    QList<int> ids;
    if (fgesamtergebnis) {
        // The overall result draws one curve per simulation, a single result just the curve of its
        // own simulation.
        ids = gib_simidliste();
        if (ids.isEmpty()) {
            fchart->setTitle(tr(KEINE_WERTE));
            setze_wartecursor(false);
            return;
        }
    } else {
        ids.append(fergebnis.fsimulation_id);
    }
    // The returned curve is not needed here, as the helpers add it to the chart themselves. A
    // simulation whose result cannot be opened adds nothing, and the others are still drawn.
    for (int id : ids) {
        if (rate)
            bilde_kurve_rate(id);
        else if (fart == 21)
            bilde_kurve_bestand(id);
        else
            bilde_kurve_rueckstau(id);
    }
    if (fart == 21)
        fachsentitel = fgesamtergebnis ? tr("Bestand [Stück bzw. km]") : QStringLiteral("???");
    else if (!rate)
        fachsentitel = fgesamtergebnis ? tr("Rückstau [Stück bzw. km]") : QStringLiteral("???");
    // No curve could be built: a title instead of empty axes.
    if (fchart->series().isEmpty())
        fchart->setTitle(tr(KEINE_WERTE));
    fdrilldown->setze_achsen(tr("Simulationsjahr"), QStringLiteral("%i"), start, ende, fachsentitel);
    fchart->legend()->setVisible(true);
    fchart->legend()->setAlignment(Qt::AlignRight);
    fdrilldown->setze_infolabel(form->posInfo);
    fdrilldown->setze_hover(fgesamtergebnis);
    // Called last, when the series, the axes, the legend and the info label are in place.
    fdrilldown->zeige_serie(nullptr, nullptr);
    setze_wartecursor(false);
}

void CAssAuswertungen::auswertung7()
{
    auswertung5();
}

void CAssAuswertungen::auswertung21()
{
    auswertung5();
}

// Shows the quantity by construction year, with one set of bars per simulation year. Construction
// years are the categories, so the values of each bar set must follow the order of fkategorien.
// The overall result gets just a title.
void CAssAuswertungen::auswertung10()
{
    init_darstellung(false);
    fdrilldown = neuer_drilldown(DrilldownChart::e_balken);
    fchart = fdrilldown;
    fchart->legend()->setAlignment(Qt::AlignBottom);
    setze_darstellung(true);
    if (fgesamtergebnis) {
        fchart->setTitle(tr(NICHT_FUER_GESAMT));
        return;
    }
    CSimuErgebnis ergebnis = fergebnis;
    if (!ergebnis.ist_gebunden())
        ergebnis.db_initialisiere();
    const int start = fergebnis.fstartjahr;
    // This year is included: start 2020 with 10 years gives 11 bar sets, 2020 to 2030. The CSV
    // export of kind 10 uses the same range.
    const int letztes_jahr = start + fergebnis.fdauer;
    // With zero values the categories run through from the first to the last construction year,
    // otherwise they are limited to the years listed by gib_baujahre. For 1960 and 1963 that is 4
    // categories against 2. The matching query is used in each branch, so that values and
    // categories have the same length.
    if (fzeige_nullwerte) {
        const int erstes = ergebnis.gib_erstes_baujahr();
        const int letztes = ergebnis.gib_letztes_baujahr();
        // Without any quantity there is no construction year (not -1).
        if (erstes >= 0) {
            for (int baujahr = erstes; baujahr <= letztes; ++baujahr)
                fkategorien.append(QString::number(baujahr));
            for (int jahr = start; jahr <= letztes_jahr; ++jahr)
                fdrilldown->fuege_balkendaten_an(new CBalkenDaten(
                    QString::number(jahr), jahr, ergebnis.gib_mengen_baujahre(jahr, erstes, letztes)));
        }
    } else {
        const std::map<int, int> baujahre = ergebnis.gib_baujahre();
        for (const auto& eintrag : baujahre)
            fkategorien.append(QString::number(eintrag.first));
        for (int jahr = start; jahr <= letztes_jahr; ++jahr)
            fdrilldown->fuege_balkendaten_an(new CBalkenDaten(
                QString::number(jahr), jahr, ergebnis.gib_werte_baujahre(jahr, baujahre, e_sim_d_menge)));
    }
    fdrilldown->setze_kategorien(fkategorien);
    kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
    // The caption of the measured quantity is used if the object has one and it is not empty,
    // otherwise the caption of the count.
    fachsentitel = fmengeobjekt.fmit_dwert && !fmengeobjekt.ftext_dwert.isEmpty() ? QString(fmengeobjekt.ftext_dwert)
                                                                                   : QString(fmengeobjekt.ftext_anzahl);
    fdrilldown->setze_achsen(tr("Simulationsjahr"), QString(), 0, 0, fachsentitel);
    fdrilldown->setze_kategorietext(tr("Baujahr"));
    fdrilldown->setze_infolabel(form->posInfo);
    fdrilldown->setze_hover(true);
    fdrilldown->zeige_serie(nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// What one simulation adds

namespace {

// Loads the simulation, copies its quantity object and opens its result.
bool beginne_simulation(CSimulation& simulation, CMengeObject& menge, CSimuErgebnis& ergebnis, int szenario,
                        int simulation_id, const char* methode)
{
    // The load comes first, because the quantity object is copied from the loaded simulation.
    // Callers pass *fsimulation and fmengeobjekt, so both stay on this simulation afterwards, even
    // if opening the result fails and false is returned.
    simulation.db_lese(simulation_id);
    kopiere_menge(menge, simulation.fmengenobjekt);
    return oeffne_ergebnis(ergebnis, szenario, simulation_id, methode);
}

}  // namespace

// Adds the curve of yearly events divided by the stock of the same year: 12 damages on a stock of
// 240 give 0.05. Returns null if the result cannot be opened, and then no curve has been created.
// The chart owns the curve once it is added.
FQLineSeries* CAssAuswertungen::bilde_kurve_rate(int simulationId)
{
    CSimuErgebnis ergebnis;
    if (!beginne_simulation(*fsimulation, fmengeobjekt, ergebnis, fergebnis.fszenario_id, simulationId,
                            "bilde_kurve_rate"))
        return nullptr;
    auto* kurve = new FQLineSeries();
    kurve->setName(gib_anzeigetext(fmengeobjekt, true));
    kurve->setze_achsentitel(fachsentitel);
    connect(kurve, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    const QList<double> anzahl = ergebnis.gib_werte_jahre(fart == 5 ? e_serg_i_anzschad : e_serg_i_anzstoe);
    const int erstes = ergebnis.gib_erstes_baujahr();
    const int letztes = ergebnis.gib_letztes_baujahr();
    const int start = fergebnis.fstartjahr;
    const int ende = gib_kurvenende(start, fergebnis.fdauer);
    // Year and index advance together even if a year is left out, so each count is divided by the
    // stock of its own year.
    for (int jahr = start, n = 0; jahr < ende && n < anzahl.size(); ++jahr, ++n) {
        // A negative first construction year means there are no quantities, so the range is not
        // queried and the stock is 0.
        const double bestand = erstes >= 0 ? summe(ergebnis.gib_mengen_baujahre(jahr, erstes, letztes)) : 0.0;
        // A year without stock has no rate.
        if (bestand != 0.0)
            kurve->append(jahr, anzahl.at(n) / bestand);
    }
    fchart->addSeries(kurve);
    kurve->setze_breite(-1);
    return kurve;
}

// Adds the stored backlog per year without further calculation. Returns null, with the chart
// unchanged, if the result cannot be opened.
FQLineSeries* CAssAuswertungen::bilde_kurve_rueckstau(int simulationId)
{
    CSimuErgebnis ergebnis;
    if (!beginne_simulation(*fsimulation, fmengeobjekt, ergebnis, fergebnis.fszenario_id, simulationId,
                            "bilde_kurve_rueckstau"))
        return nullptr;
    auto* kurve = new FQLineSeries();
    kurve->setName(gib_anzeigetext(fmengeobjekt, true));
    connect(kurve, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    const QList<double> werte = ergebnis.gib_werte_jahre(e_serg_d_rueckstau);
    const int start = fergebnis.fstartjahr;
    const int ende = gib_kurvenende(start, fergebnis.fdauer);
    for (int jahr = start, n = 0; jahr < ende && n < werte.size(); ++jahr, ++n)
        kurve->append(jahr, werte.at(n));
    fchart->addSeries(kurve);
    kurve->setze_breite(-1);
    // The unit comes from fmengeobjekt, which beginne_simulation has just set to this simulation;
    // in an overall result curves can therefore differ in unit.
    kurve->setze_achsentitel(tr("Rückstau [%1]").arg(gib_einheit(fmengeobjekt)));
    return kurve;
}

// The stock of a year is not read as one figure but summed over the construction years. Quantities
// of 3, 5 and 2 in three construction years give a point at 10.
FQLineSeries* CAssAuswertungen::bilde_kurve_bestand(int simulationId)
{
    CSimuErgebnis ergebnis;
    if (!beginne_simulation(*fsimulation, fmengeobjekt, ergebnis, fergebnis.fszenario_id, simulationId,
                            "bilde_kurve_bestand"))
        return nullptr;
    auto* kurve = new FQLineSeries();
    kurve->setName(gib_anzeigetext(fmengeobjekt, true));
    kurve->setze_achsentitel(tr("Bestand [%1]").arg(gib_einheit(fmengeobjekt)));
    // Fetched once, as the same construction years serve for each simulation year of the loop.
    const std::map<int, int> baujahre = ergebnis.gib_baujahre();
    const int start = fergebnis.fstartjahr;
    const int ende = gib_kurvenende(start, fergebnis.fdauer);
    for (int jahr = start; jahr < ende; ++jahr)
        kurve->append(jahr, summe(ergebnis.gib_werte_baujahre(jahr, baujahre, e_sim_d_menge)));
    fchart->addSeries(kurve);
    kurve->setze_breite(-1);
    connect(kurve, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    return kurve;
}

// Adds one bar set with the yearly costs of a simulation. The simulation id goes along with the
// data, while the name comes from its quantity object. If the result cannot be opened, nothing is
// added.
void CAssAuswertungen::bilde_balken_kosten(int simulationId)
{
    CSimuErgebnis ergebnis;
    if (!beginne_simulation(*fsimulation, fmengeobjekt, ergebnis, fergebnis.fszenario_id, simulationId,
                            "bilde_balken_kosten"))
        return;
    // Kind 23 takes damage costs and kind 24 disturbance costs. Whatever else calls this gets
    // renewal costs, so a new kind with other figures needs its own case.
    const unsigned int spalte = fart == 23   ? e_serg_d_kostschad
                                : fart == 24 ? e_serg_d_koststoe
                                             : e_serg_d_kosterneuerung;
    if (fdrilldown)
        fdrilldown->fuege_balkendaten_an(
            new CBalkenDaten(gib_anzeigetext(fmengeobjekt, true), simulationId, ergebnis.gib_werte_jahre(spalte)));
}

// Adds the mean age per simulation year, weighted by quantity, as a curve for kind 27 and as bars
// otherwise.
void CAssAuswertungen::bilde_balken_alter(int simulationId)
{
    CSimuErgebnis ergebnis;
    // The chart is tested first, so without one no simulation is loaded and fsimulation keeps its
    // content.
    if (!fdrilldown || !beginne_simulation(*fsimulation, fmengeobjekt, ergebnis, fergebnis.fszenario_id,
                                           simulationId, "bilde_balken_alter"))
        return;
    const QString name = gib_anzeigetext(fmengeobjekt, true);
    FQLineSeries* kurve = nullptr;
    if (fart == 27) {
        kurve = new FQLineSeries();
        kurve->setName(name);
        connect(kurve, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    }
    const std::map<int, int> baujahre = ergebnis.gib_baujahre();
    QList<double> werte;
    const int start = fergebnis.fstartjahr;
    for (int jahr = start; jahr < start + fergebnis.fdauer; ++jahr) {
        const QList<double> mengen = ergebnis.gib_werte_baujahre(jahr, baujahre, e_sim_d_menge);
        double alter_mal_menge = 0.0;
        double menge = 0.0;
        int i = 0;
        for (const auto& eintrag : baujahre) {
            // The list follows the ascending order of the map, so the index must advance for each
            // entry. A value missing at the end counts as 0.
            const double q = mengen.value(i++, 0.0);
            alter_mal_menge += (jahr - eintrag.first) * q;
            menge += q;
        }
        // A year without quantity has no mean age: no point, a bar of 0.
        if (menge == 0.0) {
            // Bar values have no year of their own and are matched by position, so a gap would
            // shift all later years. A curve point carries its year, and the year can simply be
            // left out.
            if (!kurve)
                werte.append(0.0);
            continue;
        }
        // With 2 units from 1990 and 6 from 2010, the year 2020 gives (30 * 2 + 10 * 6) / 8 = 15
        // years. The check above keeps the divisor from being 0.
        const double mittel = alter_mal_menge / menge;
        if (kurve)
            kurve->append(jahr, mittel);
        else
            werte.append(mittel);
    }
    // The collected data is handed over in the form that fits the kind: a finished series for the
    // curve, a list of values for the bars.
    if (kurve) {
        fdrilldown->addSeries(kurve);
        kurve->setze_breite(-1);
    } else {
        fdrilldown->fuege_balkendaten_an(new CBalkenDaten(name, simulationId, werte));
    }
}
