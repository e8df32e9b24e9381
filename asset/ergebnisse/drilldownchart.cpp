/*
 * Shows bars, pies or curves in one chart and swaps the content when a slice, legend marker or
 * menu entry is chosen. Clicks end in zeige_serie, which picks the path by fmodus: bars are
 * rebuilt from the stored records, while pies and curves are existing series taken out and put
 * back. Because removeSeries hands a series to the caller, fbesitz remembers those that the
 * destructor may have to delete. Curve mode needs setze_achsen after the series are added, since
 * it takes the list to switch between from the chart. fbereit is false during a rebuild, which
 * silences marker hovering.
 */
#include "asset/ergebnisse/drilldownchart.h"

#include "asset/ergebnisse/cqchartview.h"
#include "foundation/core/fangen.h"

#include <QAction>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarLegendMarker>
#include <QtCharts/QBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QPieLegendMarker>
#include <QtCharts/QPieSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYLegendMarker>

#include <algorithm>

using namespace QtCharts;

// ---------------------------------------------------------------------------
// CBalkenDaten, FQBarSet

CBalkenDaten::CBalkenDaten(const QString& name, int32_t id, const QList<double>& werte)
    : fid(id), fname(name), fwerte(werte)
{
}

FQBarSet::FQBarSet(const QString& label, int32_t id, QObject* parent) : QBarSet(label, parent), fid(id) {}

// ---------------------------------------------------------------------------
// FQLineSeries

FQLineSeries::FQLineSeries(QObject* parent) : QLineSeries(parent), fbreite(pen().width()) {}

// Only stores the width for the next switch back from highlighting; the pen itself stays as it is.
void FQLineSeries::setze_breite(int breite)
{
    fbreite = breite >= 1 ? breite : pen().width();
}

// Both width and font are chosen from the old state, so the flag may flip only at the end. The
// marker may be null; then just the pen changes.
void FQLineSeries::umschalten_hervorhebung(QLegendMarker* marker)
{
    QPen stift = pen();
    stift.setWidth(fhervorgehoben ? fbreite : fbreite_hervorgehoben);
    setPen(stift);
    if (marker) {
        QFont schrift = marker->font();
        schrift.setBold(!fhervorgehoben);
        marker->setFont(schrift);
    }
    fhervorgehoben = !fhervorgehoben;
}

// ---------------------------------------------------------------------------
// DrilldownSlice

DrilldownSlice::DrilldownSlice(double wert, const QString& praefix, QAbstractSeries* serie,
                               const QString& suffix, bool prozent)
    : fserie(serie), fpraefix(praefix), fsuffix(suffix), fprozent(prozent)
{
    setValue(wert);
    // Called directly because the signal is connected only below; without it the label would stay
    // empty until the share first changes.
    updateLabel();
    setLabelFont(QFont(QStringLiteral("Arial"), 8));
    connect(this, &QPieSlice::percentageChanged, this, &DrilldownSlice::updateLabel);
    connect(this, &QPieSlice::hovered, this, &DrilldownSlice::showHighlight);
}

void DrilldownSlice::updateLabel()
{
    QString text = fpraefix + QLatin1Char(' ') + QString::number(value(), 'g', 6);
    if (!fsuffix.isEmpty())
        text += QLatin1Char(' ') + fsuffix;
    // percentage() is a fraction of the pie's sum: 0.25 becomes ", 25.0%". The share also moves
    // when other slices change, hence the connection to percentageChanged in the constructor.
    if (fprozent)
        text += QStringLiteral(", ") + QString::number(percentage() * 100.0, 'f', 1) + QLatin1Char('%');
    setLabel(text);
}

void DrilldownSlice::showHighlight(bool show)
{
    setLabelVisible(show);
    setExploded(show);
}

// ---------------------------------------------------------------------------
// DrilldownChart

DrilldownChart::DrilldownChart(QGraphicsItem* parent, Qt::WindowFlags flags, int32_t modus)
    : QChart(QChart::ChartTypeCartesian, parent, flags), fmodus(modus)
{
}

DrilldownChart::~DrilldownChart()
{
    qDeleteAll(fbalkendaten);
    fbalkendaten.clear();
    // Series outside the chart (drilled away, or pies reached only through
    // slices) go with it; those inside are deleted by QChart.
    QList<QPointer<QAbstractSeries>> offen = fbesitz;
    // Slices can lead back to a pie already visited, so the set of seen series ends the walk
    // through such cycles.
    QSet<QAbstractSeries*> gesehen;
    QList<QPointer<QAbstractSeries>> draussen;
    const QList<QAbstractSeries*> drinnen = series();
    while (!offen.isEmpty()) {
        QPointer<QAbstractSeries> s = offen.takeFirst();
        if (!s || gesehen.contains(s.data()))
            continue;
        gesehen.insert(s.data());
        if (!drinnen.contains(s.data()))
            draussen.append(s);
        // Pies inside the chart are searched too, as their slices may lead to series outside it.
        // The whole walk comes before the first delete because deleting a pie deletes its slices
        // and with them the way onward.
        if (auto* torte = qobject_cast<QPieSeries*>(s.data())) {
            for (QPieSlice* stueck : torte->slices()) {
                if (auto* ds = qobject_cast<DrilldownSlice*>(stueck))
                    offen.append(ds->fserie);
            }
        }
    }
    for (const QPointer<QAbstractSeries>& s : draussen)
        delete s.data();
}

// Keeps each living series once in fbesitz; null is ignored. Entries are QPointers, so a series
// deleted elsewhere turns into null instead of dangling.
void DrilldownChart::merke_serie(QAbstractSeries* serie)
{
    if (!serie)
        return;
    for (const QPointer<QAbstractSeries>& s : fbesitz) {
        if (s.data() == serie)
            return;
    }
    fbesitz.append(serie);
}

void DrilldownChart::setze_achsen(const QString& x_titel, const QString& labelformat, int32_t erstes, int32_t ende,
                                  const QString& y_titel)
{
    fserien = series();
    for (QAbstractSeries* s : fserien)
        merke_serie(s);
    fx_titel = x_titel;
    flabelformat = labelformat;
    fy_titel = y_titel;
    fx_min = erstes;
    // The end is exclusive: 2020 and 2030 give the range 2020 to 2029 with 10 ticks, thus a step
    // of exactly 1.
    fx_max = ende - 1;
    fticks = ende - erstes;
}

void DrilldownChart::fuege_balkendaten_an(CBalkenDaten* daten)
{
    if (daten)
        fbalkendaten.append(daten);
}

void DrilldownChart::trenne_marker()
{
    for (QLegendMarker* marker : legend()->markers()) {
        disconnect(marker, &QLegendMarker::clicked, this, &DrilldownChart::handleMarkerClicked);
        disconnect(marker, &QLegendMarker::hovered, this, &DrilldownChart::handleMarkerhovered);
    }
}

void DrilldownChart::verbinde_marker()
{
    for (QLegendMarker* marker : legend()->markers()) {
        connect(marker, &QLegendMarker::clicked, this, &DrilldownChart::handleMarkerClicked);
        connect(marker, &QLegendMarker::hovered, this, &DrilldownChart::handleMarkerhovered);
    }
}

void DrilldownChart::setze_wartend(bool an)
{
    setze_wartecursor(an);
    if (finfolabel)
        finfolabel->setText(an ? tr("Darstellung wird aufbereitet - Bitte Warten!") : QString());
}

void DrilldownChart::zeige_serie(QAbstractSeries* serie, QBarSet* barset)
{
    if (fmodus == e_torte && !serie)
        return;
    fbereit = false;
    // Bar mode does its own marker wiring and sets fbereit again itself.
    if (fmodus == e_balken) {
        zeige_balken(barset);
        return;
    }
    if (fmodus == e_torte) {
        if (faktuelle_serie && series().contains(faktuelle_serie))
            removeSeries(faktuelle_serie);
        // The pie just taken out no longer belongs to QChart; it is noted so that it can be shown
        // again later and is still deleted at the end.
        merke_serie(faktuelle_serie);
        faktuelle_serie = serie;
        merke_serie(serie);
        addSeries(serie);
    } else if (fmodus == e_kurven) {
        // With at most one curve there is nothing to switch between, so a click on it changes
        // nothing.
        if (serie && fserien.size() <= 1) {
            fbereit = true;
            return;
        }
        zeige_kurven(serie);
    }
    if (ftitel_aus_serie && serie)
        setTitle(serie->name());
    // Disconnecting first keeps a marker that survived the change from being connected twice and
    // handling one click two times.
    trenne_marker();
    verbinde_marker();
    fbereit = true;
}

// Rebuilds the bar series from fbalkendaten: all records without a set, otherwise the first record
// whose fid matches the set. A set that is no FQBarSet counts as id -1.
void DrilldownChart::zeige_balken(QBarSet* barset)
{
    fbereit = false;
    setze_wartend(true);
    trenne_marker();

    const bool mit_set = barset != nullptr;
    int32_t id = -1;
    if (auto* fq = qobject_cast<FQBarSet*>(barset))
        id = fq->fid;
    // Also without a set: the bars shown so far give way to all records
    // (the set may belong to them; nothing of it is read after this).
    removeAllSeries();

    QAbstractBarSeries* balken = fgestapelt ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries())
                                            : static_cast<QAbstractBarSeries*>(new QBarSeries());
    for (CBalkenDaten* daten : fbalkendaten) {
        if (mit_set && daten->fid != id)
            continue;
        auto* set = new FQBarSet(daten->fname, daten->fid);
        for (double wert : daten->fwerte)
            *set << wert;
        balken->append(set);
        if (mit_set)
            break;
    }

    addSeries(balken);
    auto* achse = new QBarCategoryAxis();
    achse->setTitleText(fx_titel);
    QFont schrift = achse->titleFont();
    schrift.setBold(ftitel_fett);
    achse->setTitleFont(schrift);
    achse->append(fkategorien);
    // Works from the series already added and deletes the axes the chart had, so the own category
    // axis may join only afterwards.
    createDefaultAxes();
    // The default horizontal axis gives way to the one with title and categories. removeAxis
    // passes ownership back, hence the delete.
    for (QAbstractAxis* alt : balken->attachedAxes()) {
        if (alt->orientation() == Qt::Horizontal) {
            balken->detachAxis(alt);
            removeAxis(alt);
            delete alt;
        }
    }
    addAxis(achse, Qt::AlignBottom);
    balken->attachAxis(achse);
    const QList<QAbstractAxis*> y_achsen = axes(Qt::Vertical);
    if (!y_achsen.isEmpty())
        y_achsen.first()->setTitleText(fy_titel);

    setze_wartend(false);
    connect(balken, &QAbstractBarSeries::hovered, this, &DrilldownChart::info_bar_slot);
    verbinde_marker();
    fbereit = true;
}

// Widens a narrow range and pulls the lower end to 0 where hi is positive. Example: 0 to 0.5 has a
// span below 1, so it becomes -1 to 1.5; several series then get 0 to 1.5, a single one with
// largest value 0.5 gets 0 to 1. A range of 5 to 5 becomes 4.99 to 5.01, and spans of 1 or more
// get no margin.
void DrilldownChart::passe_y_bereich(double& lo, double& hi, bool einzeln, double groesster)
{
    const double spanne = hi - lo;
    double rand = 0.0;
    if (spanne < 0.01)
        rand = 0.01;
    else if (spanne < 0.1)
        rand = 0.1;
    else if (spanne < 1.0)
        rand = 1.0;
    lo -= rand;
    hi += rand;
    if (lo < 0.0) {
        if (einzeln)
            hi = 2.0 * std::max(0.0, groesster);
        if (hi > 0.0)
            lo = 0.0;
    }
}

// Toggles by what is on display: if more than one curve is shown, only the given one remains,
// otherwise all of fserien return. Without a series the display stays and just the axes are set up
// anew.
void DrilldownChart::zeige_kurven(QAbstractSeries* serie)
{
    QAbstractSeries* einzeln = nullptr;
    if (serie) {
        const QList<QAbstractSeries*> gezeigt = series();
        for (QAbstractSeries* s : gezeigt)
            removeSeries(s);
        if (gezeigt.size() > 1) {
            addSeries(serie);
            einzeln = serie;
        } else {
            for (QAbstractSeries* s : fserien)
                addSeries(s);
        }
    } else if (fserien.size() == 1) {
        einzeln = fserien.first();
    }
    if (fserien.isEmpty())
        return;

    createDefaultAxes();
    const QList<QAbstractAxis*> x_achsen = axes(Qt::Horizontal);
    if (!x_achsen.isEmpty()) {
        if (auto* x = qobject_cast<QValueAxis*>(x_achsen.first())) {
            x->setLabelFormat(flabelformat);
            x->setRange(fx_min, fx_max);
            x->setTickCount(fticks);
        }
        x_achsen.first()->setTitleText(fx_titel);
    }
    const QList<QAbstractAxis*> y_achsen = axes(Qt::Vertical);
    if (y_achsen.isEmpty())
        return;
    QString y_titel = fy_titel;
    // Only a curve shown alone may replace the common y title; with several, einzeln is null and
    // the cast yields null.
    auto* fq = qobject_cast<FQLineSeries*>(einzeln);
    if (fq && !fq->fachsentitel.isEmpty())
        y_titel = fq->fachsentitel;
    y_achsen.first()->setTitleText(y_titel);

    auto* y = qobject_cast<QValueAxis*>(y_achsen.first());
    if (!y)
        return;
    // Starting at 0 means a curve with only negative values reports 0 as its largest.
    double groesster = 0.0;
    if (auto* xy = qobject_cast<QXYSeries*>(einzeln)) {
        for (const QPointF& p : xy->pointsVector())
            groesster = std::max(groesster, p.y());
    }
    double lo = y->min();
    double hi = y->max();
    const double lo_alt = lo;
    const double hi_alt = hi;
    passe_y_bereich(lo, hi, einzeln != nullptr, groesster);
    if (lo != lo_alt || hi != hi_alt)
        y->setRange(lo, hi);
}

void DrilldownChart::handleSliceClicked(QPieSlice* slice)
{
    // Slices of another class are ignored; in pie mode a slice whose series is null leaves the
    // chart unchanged.
    auto* ds = qobject_cast<DrilldownSlice*>(slice);
    if (ds)
        zeige_serie(ds->gib_serie(), nullptr);
}

void DrilldownChart::handleMarkerClicked()
{
    // sender() is valid only while the slot runs, so the marker is fetched now. The QPointer
    // covers its deletion before the timer fires.
    QPointer<QLegendMarker> marker = qobject_cast<QLegendMarker*>(sender());
    if (!marker)
        return;
    // A drill-down deletes the legend's markers, this one included: its
    // click handling must have returned first.
    QTimer::singleShot(0, this, [this, marker]() {
        if (marker)
            behandle_markerklick(marker.data());
    });
}

void DrilldownChart::behandle_markerklick(QLegendMarker* marker)
{
    if (!marker)
        return;
    if (auto* bm = qobject_cast<QBarLegendMarker*>(marker)) {
        QBarSet* set = bm->barset();
        auto* fq = qobject_cast<FQBarSet*>(set);
        const int32_t id = fq ? fq->fid : -1;
        const QList<QAbstractSeries*> alle = series();
        auto* erste = alle.isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(alle.first());
        // While several sets are shown, a click narrows the chart to the clicked one. With one set
        // left, the menu offers the way back to all and the other records by name.
        if (erste && erste->count() > 1 && set) {
            zeige_serie(nullptr, set);
            return;
        }
        QStringList eintraege;
        if (erste && erste->count() <= 1)
            eintraege << tr("Alle");
        for (CBalkenDaten* daten : fbalkendaten) {
            if (daten->fid != id)
                eintraege << daten->fname;
        }
        eintraege << tr("Quit");
        zeige_balkenmenue(eintraege);
        return;
    }
    if (auto* pm = qobject_cast<QPieLegendMarker*>(marker)) {
        auto* ds = qobject_cast<DrilldownSlice*>(pm->slice());
        if (ds)
            zeige_serie(ds->gib_serie(), nullptr);
        return;
    }
    if (auto* xm = qobject_cast<QXYLegendMarker*>(marker)) {
        auto* fq = qobject_cast<FQLineSeries*>(xm->series());
        if (!fq)
            return;
        // The middle button only toggles the highlight; other buttons, or a chart without a view,
        // switch between one curve and all.
        if (fchartview && fchartview->gib_letzte_taste() == Qt::MiddleButton)
            fq->umschalten_hervorhebung(marker);
        else
            zeige_serie(fq, nullptr);
    }
}

void DrilldownChart::zeige_balkenmenue(const QStringList& eintraege)
{
    QMenu menue;
    for (const QString& eintrag : eintraege)
        menue.addAction(eintrag);
    connect(&menue, &QMenu::triggered, this, &DrilldownChart::triggered_bar_slot);
    // exec blocks until the menu closes and the chosen entry is handled inside it. That rebuilds
    // the legend, so the caller must not touch its marker afterwards.
    menue.exec(QCursor::pos());
}

void DrilldownChart::handleMarkerhovered(bool astatus)
{
    if (!fhover || !fbereit)
        return;
    auto* marker = qobject_cast<QLegendMarker*>(sender());
    if (!marker)
        return;
    // Leaving sets full opacity rather than a remembered value, so colours that were translucent
    // before come back opaque.
    const qreal alpha = astatus ? 0.5 : 1.0;
    QBrush pinsel = marker->labelBrush();
    QColor farbe = pinsel.color();
    farbe.setAlphaF(alpha);
    pinsel.setColor(farbe);
    marker->setLabelBrush(pinsel);
    pinsel = marker->brush();
    farbe = pinsel.color();
    farbe.setAlphaF(alpha);
    pinsel.setColor(farbe);
    marker->setBrush(pinsel);
    QPen stift = marker->pen();
    farbe = stift.color();
    farbe.setAlphaF(alpha);
    stift.setColor(farbe);
    marker->setPen(stift);

    if (!finfolabel)
        return;
    if (!astatus) {
        finfolabel->clear();
        return;
    }
    QString wort;
    switch (marker->type()) {
    case QLegendMarker::LegendMarkerTypeBar:
        wort = tr("Reihe");
        break;
    case QLegendMarker::LegendMarkerTypePie:
        wort = tr("Segment");
        break;
    case QLegendMarker::LegendMarkerTypeXY:
        wort = tr("Kurve");
        break;
    default:
        break;
    }
    finfolabel->setText(QString(wort + QStringLiteral(" %1  ")).arg(marker->label())
                        + tr("Zum Umschalten der Darstellung in Legende Klicken"));
}

void DrilldownChart::info_bar_slot(bool status, int index, QBarSet* barset)
{
    if (!finfolabel)
        return;
    finfolabel->clear();
    if (!status || !barset)
        return;
    // The category list can be shorter than the bar set; the text then has an empty category.
    const QString kategorie = index >= 0 && index < fkategorien.size() ? fkategorien.at(index) : QString();
    finfolabel->setText(tr("%1: %2 %3 Wert %4")
                            .arg(barset->label(), fkategorietext, kategorie,
                                 QString::number(barset->at(index), 'g', 6)));
}

// Finds the choice by its text, so the first record wins among equal names. "Quit" does nothing
// unless a record bears that name.
void DrilldownChart::triggered_bar_slot(QAction* aaction)
{
    if (!aaction)
        return;
    const QString text = aaction->text();
    if (text == tr("Alle")) {
        zeige_serie(nullptr, nullptr);
        return;
    }
    for (CBalkenDaten* daten : fbalkendaten) {
        if (daten->fname == text) {
            // A temporary set suffices: zeige_balken reads just its id and builds new sets from
            // the record.
            FQBarSet set(daten->fname, daten->fid);
            zeige_serie(nullptr, &set);
            return;
        }
    }
}
