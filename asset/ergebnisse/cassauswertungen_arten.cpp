// The kind builders over construction years and over the simulation period:
// expected events and costs by construction year, the circle chart of the
// yearly costs per simulation, the costs per simulation and construction
// year, costs per equipment set, yearly costs and mean age as bars.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/asset_bezeichner.h"
#include "asset/engine/csimulation.h"
#include "asset/ergebnisse/cassauswertungen_hilfen.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/gui/ctablewidget.h"

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;
using namespace asset_auswertung;

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation files under the context
// CAssAuswertungen. The lookup happens later through tr() in the member functions, so the context
// given here has to stay the class name or the German text appears untranslated.
const char* const NICHT_FUER_GESAMT = QT_TRANSLATE_NOOP("CAssAuswertungen",
                                                        "Diese Auswertung steht für das Gesamtergebnis nicht zur Verfügung");
const char* const NUR_FUER_GESAMT = QT_TRANSLATE_NOOP("CAssAuswertungen",
                                                      "Diese Auswertung steht nur für das Gesamtergebnis zur Verfügung");

const QString T_EURO = QStringLiteral("T€");

// Binds the store to (szenario, simulation) without looking for a result
// row; the error is reported under methode.
bool binde_ergebnis(CSimuErgebnis& ergebnis, int szenario, int simulation, const char* methode)
{
    // The two ids select the result, so they are set before db_initialisiere runs. On false the
    // error has already been reported and the caller skips this simulation. auswertung17 uses this
    // for results from which it reads just the quantities by construction year.
    ergebnis.fszenario_id = szenario;
    ergebnis.fsimulation_id = simulation;
    if (ergebnis.db_initialisiere())
        return true;
    melde_fehler(methode, ergebnis.gib_fehlertext());
    return false;
}

// titleFont() hands out a copy, so the changed font has to be written back with setTitleFont.
void setze_titel_fett(QChart* chart)
{
    QFont schrift = chart->titleFont();
    schrift.setBold(true);
    chart->setTitleFont(schrift);
}

}  // namespace


// ---------------------------------------------------------------------------
// Kinds 9, 11, 15, 16

void CAssAuswertungen::auswertung9()
{
    // The next branch writes into fchart, so the display is initialised first. A refused kind
    // still runs through setze_darstellung, which lets the user see the notice as the title of an
    // empty chart.
    init_darstellung(true);
    if (fgesamtergebnis) {
        fchart->setTitle(tr(NICHT_FUER_GESAMT));
        setze_darstellung(true);
        return;
    }
    // The simulation is loaded before anything is derived from it: its equipment feeds the cost
    // model and its ageing model id selects both curves below.
    fsimulation->db_lese(fergebnis.fsimulation_id);
    const QString beschriftung = fart == 9 ? tr("Anzahl") : (fart == 11 || fart == 15) ? tr("Kosten") : QString();
    // Kind 9 plots plain counts and leaves these factors untouched. Kinds 11, 15 and 16 replace
    // them with the costs that fkostenmodell gives for the simulation's equipment.
    double rep_schaden = 1.0;
    double rep_stoerung = 1.0;
    double erneuerung = 1.0;
    if (fart == 11 || fart == 15 || fart == 16) {
        kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
        rep_schaden = fkostenmodell.gib_reparaturkosten_schaden(fmengeobjekt);
        rep_stoerung = fkostenmodell.gib_reparaturkosten_stoerung(fmengeobjekt);
        erneuerung = fkostenmodell.gib_erneuerungskosten(fmengeobjekt);
    }
    // Damage and fault curve come from the same ageing model id but through different read calls,
    // so a change of the model has to reload both.
    fschadenskurve.db_lese(fsimulation->falterungsmodell_id, true);
    fstoerungskurve.lese_stoerungskurve(fsimulation->falterungsmodell_id, true);

    // Binding is done on a copy, so fergebnis keeps its state; a store that is already bound is
    // not initialised again.
    CSimuErgebnis ergebnis = fergebnis;
    if (!ergebnis.ist_gebunden())
        ergebnis.db_initialisiere();
    // The map is sorted by its key, so categories and curve points run from the oldest
    // construction year to the newest.
    const std::map<int, int> baujahre = ergebnis.gib_baujahre();
    for (const auto& eintrag : baujahre)
        fkategorien.append(QString::number(eintrag.first));

    // Kind 15 has a single curve, and zweite then stays null. That is why each later use of zweite
    // is guarded.
    auto* haupt = new QLineSeries();
    haupt->setName(fart == 15 ? tr("Erneuerungskosten") : QStringLiteral("%1 %2").arg(beschriftung, tr("Schäden")));
    QLineSeries* zweite = nullptr;
    if (fart == 9 || fart == 11 || fart == 16) {
        zweite = new QLineSeries();
        zweite->setName(QStringLiteral("%1 %2").arg(beschriftung, tr("Störungen")));
    }
    const int start = fergebnis.fstartjahr;
    const QList<double> mengen = ergebnis.gib_werte_baujahre(start, baujahre, e_sim_d_menge);
    // mengen is read by position in step with the map, so i has to advance once per construction
    // year. A missing entry counts as quantity 0.
    int i = 0;
    for (const auto& eintrag : baujahre) {
        const int baujahr = eintrag.first;
        // The curves are a snapshot of the start year, with the age taken from the construction
        // year. With start 2020 and construction year 1980 the age is 40; if the curve then gives
        // 3 damages at a cost of 2.5 each, kind 11 plots 7.5 at 1980.
        const int alter = start - baujahr;
        const double q = mengen.value(i++, 0.0);
        const int d = fschadenskurve.gib_anzahl(alter, q, fergebnis.falterungskurve);
        const int f = fstoerungskurve.gib_anzahl(alter, q, fergebnis.falterungskurve);
        double wert = d;
        double wert2 = f;
        switch (fart) {
        case 11:
            wert = d * rep_schaden;
            wert2 = f * rep_stoerung;
            break;
        case 15:
            wert = d * erneuerung;
            break;
        case 16:
            // The ratio of repair to renewal cost uses neither age nor quantity, so both curves
            // are flat: 2 against 8 gives 0.25 for each construction year. A renewal cost of 0
            // gives 0 instead of a division by zero.
            wert = erneuerung > 0.0 ? rep_schaden / erneuerung : 0.0;
            wert2 = erneuerung > 0.0 ? rep_stoerung / erneuerung : 0.0;
            break;
        default:
            break;
        }
        haupt->append(baujahr, wert);
        if (zweite)
            zweite->append(baujahr, wert2);
    }
    // Adding a series lets the chart theme colour it, so the window's own colour is set
    // afterwards. The pen is a copy and has to be handed back with setPen.
    fchart->addSeries(haupt);
    QPen stift = haupt->pen();
    stift.setColor(QColor(ffarbe_schaden));
    haupt->setPen(stift);
    if (zweite) {
        fchart->addSeries(zweite);
        stift = zweite->pen();
        stift.setColor(QColor(ffarbe_stoerung));
        zweite->setPen(stift);
    }
    // Default axes are derived from the series present in the chart, so this call comes after both
    // addSeries calls and before the axis titles.
    fchart->createDefaultAxes();
    fchart->legend()->setAlignment(Qt::AlignBottom);
    // The cast gives null if there is no horizontal value axis, and the labelling is then skipped.
    // The integer format prints years without decimals.
    if (auto* x = qobject_cast<QValueAxis*>(fchart->axes(Qt::Horizontal).value(0))) {
        x->setLabelFormat(QStringLiteral("%i"));
        x->setTitleText(tr("Bau- bzw. Betriebsjahr"));
    }
    QString y_titel;
    switch (fart) {
    case 9:
        y_titel = tr("Anzahl Schäden bzw. Störungen (%1)").arg(start);
        break;
    case 11:
        y_titel = tr("Kosten Schäden bzw. Störungen (T€)");
        break;
    case 15:
        y_titel = tr("Erneuerungskosten (T€)");
        break;
    default:
        y_titel = tr("Quotientkosten Schäden bzw. Störungen");
        break;
    }
    if (QAbstractAxis* y = fchart->axes(Qt::Vertical).value(0))
        y->setTitleText(y_titel);
    connect(haupt, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    if (zweite)
        connect(zweite, &QLineSeries::hovered, this, &CAssAuswertungen::line_slot);
    setze_darstellung(true);
}

// ---------------------------------------------------------------------------
// Kinds 12, 13

void CAssAuswertungen::auswertung12()
{
    init_darstellung(true);
    if (!fgesamtergebnis) {
        fchart->setTitle(tr(NUR_FUER_GESAMT));
        setze_darstellung(true);
        return;
    }
    const QList<int> ids = gib_simuIDliste();
    // The drill-down chart takes the place of the plain one.
    delete fchart;
    auto* chart = new DrilldownChart(nullptr, Qt::WindowFlags(), DrilldownChart::e_torte);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::AllAnimations);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
    // Both pointers name the same chart: shared code works through fchart, drill-down code through
    // fdrilldown. They have to be replaced together.
    fdrilldown = chart;
    fchart = chart;

    const bool reparatur = fart == 12;
    const int start = fergebnis.fstartjahr;
    const int dauer = fergebnis.fdauer;
    // The overview pie exists only for more than one year and is created before the loop, because
    // the simulation slices below store its pointer as their way back. With start 2020 and
    // duration 3 it gets the slices 2020, 2021 and 2022, each leading to the pie of that year.
    fgesamtserie = nullptr;
    if (dauer > 1) {
        fgesamtserie = new QPieSeries();
        fgesamtserie->setName(reparatur ? tr("Gesamt Reparaturkosten") : tr("Gesamt Erneuerungskosten"));
    }
    QPieSeries* letzte = nullptr;
    for (int n = 0; n < dauer; ++n) {
        const int jahr = start + n;
        auto* jahresserie = new QPieSeries();
        double summe = 0.0;
        for (int id : ids) {
            // fsimulation is shared state of the window and is overwritten here for each year and
            // id; after the loop it holds the last simulation loaded.
            fsimulation->db_lese(id);
            CSimuErgebnis ergebnis;
            if (!oeffne_ergebnis(ergebnis, fergebnis.fszenario_id, id, "auswertung12"))
                continue;
            kopiere_menge(fmengeobjekt, fsimulation->fmengenobjekt);
            const QString name = gib_anzeigetext(fmengeobjekt, true);
            // The list holds one value per simulation year, so n is both the offset from the start
            // year and the index. A list that is too short yields 0.
            const QList<double> werte =
                ergebnis.gib_werte_jahre(reparatur ? e_serg_d_kostschad : e_serg_d_kosterneuerung);
            const double wert = werte.value(n, 0.0);
            // Costs of 0 get no slice. The sum is built from the same values as the slices, so the
            // year's slice in the overview matches the total of its own pie.
            if (wert > 0.0) {
                jahresserie->append(new DrilldownSlice(wert, name, fgesamtserie, T_EURO, true));
                summe += wert;
            }
        }
        jahresserie->setName((reparatur ? tr("Reparaturkosten im Jahr %1  Gesamt %2 %3")
                                        : tr("Erneuerungskosten im Jahr %1  Gesamt %2 %3"))
                                 .arg(jahr)
                                 .arg(zahl_text(summe), T_EURO));
        connect(jahresserie, &QPieSeries::clicked, chart, &DrilldownChart::handleSliceClicked);
        connect(jahresserie, &QPieSeries::doubleClicked, chart, &DrilldownChart::handleSliceClicked);
        // A year with sum 0 is still added, so the overview has one slice per simulation year.
        if (fgesamtserie)
            fgesamtserie->append(
                new DrilldownSlice(summe, QStringLiteral("%1").arg(jahr), jahresserie, T_EURO, false));
        letzte = jahresserie;
    }
    chart->setze_infolabel(form->posInfo);
    chart->setze_hover(true);
    if (fgesamtserie) {
        connect(fgesamtserie, &QPieSeries::clicked, chart, &DrilldownChart::handleSliceClicked);
        connect(fgesamtserie, &QPieSeries::doubleClicked, chart, &DrilldownChart::handleSliceClicked);
        chart->zeige_serie(fgesamtserie, nullptr);
    } else {
        // With a duration of one year there is no overview, and letzte is the pie of that single
        // year.
        chart->zeige_serie(letzte, nullptr);
    }
    setze_darstellung(true);
}

// ---------------------------------------------------------------------------
// Kinds 17, 18

void CAssAuswertungen::auswertung17()
{
    init_darstellung(false);
    fdrilldown = neuer_drilldown(DrilldownChart::e_balken);
    fchart = fdrilldown;
    fchart->legend()->setAlignment(Qt::AlignBottom);
    setze_darstellung(true);
    if (!fgesamtergebnis) {
        fchart->setTitle(tr(NUR_FUER_GESAMT));
        return;
    }
    // The helper lists are matched to the simulations by position in ids, not by simulation id, so
    // both calls need the same list as the loop below.
    const QList<int> ids = gib_simuIDliste();
    bilde_simulationslisten(ids);
    bilde_alterungsmodelle(ids);

    const int start = fergebnis.fstartjahr;
    // A first pass finds the earliest construction year of all readable simulations, because the
    // bars of each simulation must share one set of categories. If none has quantities, the start
    // year remains as the sole category.
    int erstes = start;
    for (int id : ids) {
        CSimuErgebnis ergebnis;
        if (!binde_ergebnis(ergebnis, fergebnis.fszenario_id, id, "auswertung17"))
            continue;
        // A simulation without quantities has no first construction year.
        const int baujahr = ergebnis.gib_erstes_baujahr();
        if (baujahr >= 0)
            erstes = std::min(erstes, baujahr);
    }
    for (int jahr = erstes; jahr <= start; ++jahr)
        fkategorien.append(QString::number(jahr));

    for (int j = 0; j < ids.size(); ++j) {
        CSimuErgebnis ergebnis;
        // A simulation that cannot be bound is left out, but j still advances, so the list
        // positions stay right for those after it.
        if (!binde_ergebnis(ergebnis, fergebnis.fszenario_id, ids.at(j), "auswertung17"))
            continue;
        const QList<double> mengen = ergebnis.gib_mengen_baujahre(start, erstes, start);
        const bool mit_listen = j < frep_kosten_schaden.size() && j < static_cast<int>(fschadenskurven.size());
        QList<double> werte;
        for (int k = 0; k < mengen.size(); ++k) {
            const double q = mengen.at(k);
            // Position k stands for construction year erstes + k. With start 2020 and erstes 2017
            // there are four categories, and the ages run from 3 down to 0.
            const int alter = start - (erstes + k);
            double wert = 0.0;
            if (q > 0.0 && mit_listen) {
                // Kind 17 costs the damages expected at this age, kind 18 the renewal of the whole
                // quantity: 12 units at 1.5 give 18, whatever their age.
                if (fart == 17)
                    wert = fschadenskurven.at(static_cast<size_t>(j))->gib_anzahl(alter, q, fergebnis.falterungskurve)
                           * frep_kosten_schaden.at(j);
                else
                    wert = q * ferneuerungskosten.at(j);
            }
            werte.append(wert);
        }
        fdrilldown->fuege_balkendaten_an(new CBalkenDaten(fanzeigenamen.value(j), j, werte));
    }
    fdrilldown->setze_kategorien(fkategorien);
    fdrilldown->setze_achsen(tr("Betriebsmittel"), QString(), 0, 0,
                             fart == 17 ? tr("Reparaturkosten [T€]") : tr("Erneuerungskosten [T€]"));
    fdrilldown->setze_kategorietext(tr("Baujahr"));
    fdrilldown->setze_infolabel(form->posInfo);
    fdrilldown->setze_hover(true);
    // The bars come from the records added above, so no series is passed. Categories, axes and
    // hover are set before the chart is shown.
    fdrilldown->zeige_serie(nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Kind 22

void CAssAuswertungen::auswertung22()
{
    // The wait cursor is switched off again at the end of the method; an early return added in
    // between would have to do that too.
    setze_wartecursor(true);
    init_darstellung(false);
    setze_darstellung(false);
    ftabelle->clearContents();
    ftabelle->setRowCount(0);
    fspaltentypen.clear();
    ftabellenspalten.clear();
    ftabellenspalten << tr("Betriebsmittel") << tr("Kosten Schäden [T€]") << tr("Kosten Störungen [T€]")
                     << tr("Kosten Erneuerung [T€]");
    // One type code per column, in the order of the headings; both lists have to be changed
    // together.
    fspaltentypen << 3 << 2 << 2 << 2;
    ftabelle->setColumnCount(ftabellenspalten.size());
    ftabelle->setHorizontalHeaderLabels(ftabellenspalten);
    if (fgesamtergebnis) {
        const QList<int> ids = gib_simidliste();
        for (int id : ids) {
            // The simulation is loaded before its row is built, so fsimulation and the result
            // passed on belong to the same id. Using rowCount() as the row index instead of a loop
            // counter keeps skipped results from leaving gaps.
            fsimulation->db_lese(id);
            CSimuErgebnis ergebnis;
            if (!oeffne_ergebnis(ergebnis, fergebnis.fszenario_id, id, "auswertung22"))
                continue;
            fuege_kostenzeile_ein(ftabelle->rowCount(), ergebnis);
        }
    } else {
        fsimulation->db_lese(fergebnis.fsimulation_id);
        CSimuErgebnis ergebnis = fergebnis;
        // An already bound copy is used directly, otherwise it is bound first. If that fails, the
        // table keeps its headings and has no row.
        if (ergebnis.ist_gebunden() || ergebnis.db_initialisiere())
            fuege_kostenzeile_ein(0, ergebnis);
    }
    ftabelle->resizeColumnsToContents();
    setze_wartecursor(false);
}

// ---------------------------------------------------------------------------
// Kinds 23 to 27

namespace {

// The common part of kinds 23 to 27: a drill-down chart of the mode over
// the simulation years, one bar record or curve per simulation (bilde),
// the legend on the right and the bold title. The caller sets the axis
// titles and shows the chart.
void baue_jahresbalken(CAssAuswertungen& f, int modus, bool animiert, void (CAssAuswertungen::*bilde)(int),
                       const QString& titel)
{
    f.init_darstellung(false);
    f.fdrilldown = neuer_drilldown(modus);
    if (animiert)
        f.fdrilldown->setAnimationOptions(QChart::AllAnimations);
    // The chart is stored in the window before bilde runs, because the builder receives just a
    // simulation id and has to find everything else in the window's members.
    f.fchart = f.fdrilldown;
    f.setze_darstellung(true);
    const int start = f.fergebnis.fstartjahr;
    // The end is exclusive: start 2020 and duration 5 give the categories 2020 to 2024.
    for (int jahr = start; jahr < start + f.fergebnis.fdauer; ++jahr)
        f.fkategorien.append(QString::number(jahr));
    f.fdrilldown->setze_kategorien(f.fkategorien);
    f.fdrilldown->setze_gestapelt(true);
    if (f.fgesamtergebnis) {
        for (int id : f.gib_simuIDliste())
            (f.*bilde)(id);
    } else {
        (f.*bilde)(f.fergebnis.fsimulation_id);
    }
    f.fchart->legend()->setVisible(true);
    f.fchart->legend()->setAlignment(Qt::AlignRight);
    f.fdrilldown->setze_infolabel(f.gib_form()->posInfo);
    // Hovering is enabled just for the overall result, where several simulations can share one
    // stack.
    f.fdrilldown->setze_hover(f.fgesamtergebnis);
    f.fchart->setTitle(titel);
    setze_titel_fett(f.fchart);
}

}  // namespace

void CAssAuswertungen::auswertung23()
{
    setze_wartecursor(true);
    baue_jahresbalken(*this, DrilldownChart::e_balken, true, &CAssAuswertungen::bilde_balken_kosten,
                      fart == 23   ? tr("Reparaturkosten Schäden über Simulationszeitraum")
                      : fart == 24 ? tr("Reparaturkosten Störungen über Simulationszeitraum")
                                   : tr("Erneuerungskosten über Simulationszeitraum"));
    // fdrilldown is created by baue_jahresbalken, so the axis titles can be set only after that
    // call; zeige_serie comes last to display the finished setup.
    fdrilldown->setze_x_titel(tr("Simulationsjahr"));
    fdrilldown->setze_titel_fett(false);
    fdrilldown->setze_y_titel(tr("Kosten [%1]").arg(T_EURO));
    fdrilldown->zeige_serie(nullptr, nullptr);
    setze_wartecursor(false);
}

void CAssAuswertungen::auswertung26()
{
    setze_wartecursor(true);
    const bool kurven = fart == 27;
    baue_jahresbalken(*this, kurven ? DrilldownChart::e_kurven : DrilldownChart::e_balken, false,
                      &CAssAuswertungen::bilde_balken_alter, tr("Mittleres Betriebsmittelalter über Simulationszeitraum"));
    fachsentitel = tr("Alter [Jahre]");
    const int start = fergebnis.fstartjahr;
    // Curves need a numeric x range, here from start to start + duration, so 2020 and 5 give 2020
    // to 2025, one year beyond the last category. Bars use the year categories already set and
    // need just the titles.
    if (kurven) {
        fdrilldown->setze_achsen(tr("Simulationsjahr"), QStringLiteral("%i"), start, start + fergebnis.fdauer,
                                 fachsentitel);
    } else {
        fdrilldown->setze_x_titel(tr("Simulationsjahr"));
        fdrilldown->setze_titel_fett(false);
        fdrilldown->setze_y_titel(fachsentitel);
    }
    fdrilldown->zeige_serie(nullptr, nullptr);
    setze_wartecursor(false);
}
