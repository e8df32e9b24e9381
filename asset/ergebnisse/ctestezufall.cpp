/*
 * Plots random samples for a visual check of the two generators, uniform and normal. Both the
 * sample count and the distribution choice end in auswertung_geandert_slot, which starts the
 * matching drawing method. That method draws all samples anew, builds a fresh chart and passes it
 * to zeige_chart, which swaps it for the previous one. The view and its layout are created once
 * and reused.
 */
#include "asset/ergebnisse/ctestezufall.h"

#include "asset/ergebnisse/cqchartview.h"
#include "asset/mengen_fensterhilfen.h"
#include "evaluations/cdyninfobasis.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/core/math/zufall.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "zevav/model/cvdnmisc.h"

#include "ui_ergebnisauswertung.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <map>
#include <vector>

using namespace QtCharts;

namespace {

// Number of classes into which the range of the normal samples is divided.
constexpr int kKlassen = 100;

// The chart has no owner until zeige_chart takes it over.
QChart* neuer_chart()
{
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    return chart;
}

// The series has no owner until addSeries passes it to a chart.
QScatterSeries* neue_punktreihe(const QString& name)
{
    auto* reihe = new QScatterSeries();
    reihe->setName(name);
    reihe->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    reihe->setMarkerSize(5);
    return reihe;
}

// The left margin has its own width; the other three equal the spacing.
void setze_abstaende(QLayout* layout)
{
    const int s = gib_layout_abstand();
    layout->setSpacing(s);
    layout->setContentsMargins(gib_layout_rand(), s, s, s);
}

}  // namespace

CTesteZufall::CTesteZufall(COVmisc* amisc, CVDNmisc* avdnmisc, QWidget* parent, const CQString& name)
    : CWidget(parent, name)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (amisc) COVmisc::setze_instanz(amisc);
    if (avdnmisc) CVDNmisc::setze_instanz(avdnmisc);
    // Set before initialisiere, which uses it as the start value of the count box.
    fanzahl = 1000;
    initialisiere();
}

// Takes this widget out of the frame before closing it, since a frame deletes the widget it still
// holds. The member is cleared first so that it does not point at a closing frame.
CTesteZufall::~CTesteZufall()
{
    if (ffenster) {
        CQMdiSubWindow* fenster = ffenster;
        ffenster = nullptr;
        if (fenster->widget() == this) fenster->setWidget(nullptr);
        fenster->close();
    }
}

void CTesteZufall::initialisiere()
{
    form = std::make_unique<Ui::ui_ErgebnisAuswertung>();
    form->setupUi(this);
    setze_abstaende(form->gridLayout);

    auto* label = new QLabel(tr("Anzahl Proben"), this);
    form->gridLayout->addWidget(label, 0, 0);
    fanzahlbox = new QSpinBox(this);
    fanzahlbox->setRange(0, 999999);
    // Set before the signal is connected, so that no drawing starts while the catalogue and the
    // selection are still missing.
    fanzahlbox->setValue(fanzahl);
    form->gridLayout->addWidget(fanzahlbox, 0, 1, 1, 2);
    delete form->tableWidget;
    form->tableWidget = nullptr;
    connect(fanzahlbox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CTesteZufall::anzahl_geandert_slot);
    form->scrollArea->setWidgetResizable(true);

    // Owned by this object; the selection gets just the plain pointer, so the catalogue must stay
    // alive as long as the selection uses it.
    fkatalog = std::make_unique<CDynInfoBasis>(CQString("zufall"));
    CInfoEintraege eintraege;
    // The codes must match the numbers that auswertung_geandert_slot tests.
    for (const auto& [code, text] : {std::pair{"0", "Gleichverteilung"}, {"1", "Normalverteilung"}}) {
        CInfoEintrag e;
        e.fcode = CQString(code);
        e.fkurztext = CQString(text);
        e.flangtext = CQString(text);
        eintraege.push_back(e);
    }
    fkatalog->setze_eintraege(eintraege);
    form->cAuswertungAuswahl->setze_infobasis(fkatalog.get());

    for (QPushButton* knopf : {form->zoomPButton, form->zoomMButton, form->speichernButton, form->resetButton}) {
        knopf->hide();
        knopf->setEnabled(false);
    }
    form->posInfo->hide();
    form->RechnungsinfoButton->hide();
    connect(form->cAuswertungAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CTesteZufall::auswertung_geandert_slot);
    // Comes last, so that a change reported by the selection finds the slot connected and the
    // catalogue filled.
    form->cAuswertungAuswahl->setze_text(CQString("0"));
}

void CTesteZufall::zeige_im_fenster()
{
    ffenster = zeige_mengen_mdi_fenster(this, true);
    // A frame closed by the user goes first.
    connect(ffenster, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { ffenster = nullptr; });
}

void CTesteZufall::display1()
{
    hide();
    positioniere_fenster(this);
    show();
}

// Called before each new drawing, the first included, when chart and view are still null. The
// minimum width is released, while the current height becomes the minimum height.
void CTesteZufall::reset_slot()
{
    if (fchart) fchart->zoomReset();
    if (fchartansicht) {
        fchartansicht->setMinimumSize(0, fchartansicht->height());
        fchartansicht->repaint();
    }
}

// The box reports intermediate values while typing: entering 5000 can redraw for 5, 50, 500 and
// 5000.
void CTesteZufall::anzahl_geandert_slot(int aanzahl)
{
    fanzahl = aanzahl;
    auswertung_geandert_slot(form->cAuswertungAuswahl);
}

// A code other than 0 and 1 leaves the current chart in place.
void CTesteZufall::auswertung_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!aauswahl) return;
    const int art = aauswahl->gib_text().toInt(nullptr, 10);
    if (art == 0)
        gleichverteilung();
    else if (art == 1)
        normalverteilung();
}

void CTesteZufall::gleichverteilung()
{
    reset_slot();
    QChart* chart = neuer_chart();
    chart->setTitle(tr("gleichverteilte Zufallszahlen"));
    QScatterSeries* reihe = neue_punktreihe(QStringLiteral("scatter1"));
    zufall_start(0);
    // The first number after the start is drawn and thrown away.
    zufall_gleichverteilt();
    // Stretches a number from 0 to 1 onto -15 to 15: 0.25 becomes -7.5. The loop includes fanzahl,
    // so 1000 gives 1001 points and 0 still gives one.
    for (int32_t i = 0; i <= fanzahl; ++i) reihe->append(i, 30.0 * zufall_gleichverteilt() - 15.0);
    chart->addSeries(reihe);
    // The default axes are derived from the series, so the series must be added first.
    chart->createDefaultAxes();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->hide();
    zeige_chart(chart);
}

void CTesteZufall::normalverteilung()
{
    reset_slot();
    QChart* chart = neuer_chart();
    const double sigma = 0.1;
    const double mittelwert = 1.0;
    chart->setTitle(tr("normalverteilte Zufallszahlen Sigma=%1  Mittelwert=%2  Proben=%3  Klassen=%4")
                        .arg(sigma, 0, 'g', 6)
                        .arg(mittelwert, 0, 'g', 6)
                        .arg(fanzahl)
                        .arg(kKlassen));
    QScatterSeries* reihe = neue_punktreihe(QStringLiteral("Zufallszahlen"));
    // The start values only have to be beaten by the first sample. That holds for mean 1 and sigma
    // 0.1; a mean far below -1 would need another start for the maximum.
    double groesster = -1.0;
    double kleinster = 99999999.0;
    std::vector<double> werte;
    werte.reserve(static_cast<std::size_t>(fanzahl) + 1);
    for (int32_t i = 0; i <= fanzahl; ++i) {
        const double x = normalverteilt(sigma, mittelwert);
        if (x > groesster) groesster = x;
        if (x < kleinster) kleinster = x;
        werte.push_back(x);
        reihe->append(i, x);
    }
    chart->addSeries(reihe);

    // With samples from 0.7 to 1.3 a class is 0.006 wide, and 1.0015 falls into class 50 (0.3015 /
    // 0.006 = 50.25).
    const double breite = (groesster - kleinster) / kKlassen;
    std::map<double, int> klassen;
    // Classes are keyed by their lower bound and preset to 0, so that empty ones appear in the
    // curve. The count below must use the same expression, since a rounding difference would
    // create an extra entry.
    for (int k = 0; k < kKlassen; ++k) klassen[kleinster + k * breite] = 0;
    for (double x : werte) {
        int k = 0;
        // If all samples are equal, as with a single one, the width is 0; the division is skipped
        // and all go into class 0.
        if (breite > 0.0) {
            k = static_cast<int>((x - kleinster) / breite);
            // The largest sample gives 100 and is counted in the last class, 99.
            if (k >= kKlassen) k = kKlassen - 1;
        }
        ++klassen[kleinster + k * breite];
    }
    auto* kurve = new QLineSeries();
    kurve->setName(tr("Häufigkeit"));
    int haeufigste = 0;
    for (const auto& [grenze, anzahl] : klassen) {
        // The count goes on the x axis and the class bound on y, so the curve lies sideways beside
        // the samples.
        kurve->append(anzahl, grenze);
        if (anzahl > haeufigste) haeufigste = anzahl;
    }
    chart->addSeries(kurve);

    auto* proben = new QValueAxis();
    proben->setRange(0, fanzahl);
    proben->setTitleText(tr("Proben"));
    chart->addAxis(proben, Qt::AlignBottom);
    reihe->attachAxis(proben);
    auto* haeufigkeit = new QValueAxis();
    haeufigkeit->setRange(0, haeufigste);
    haeufigkeit->setTitleText(tr("Häufigkeit"));
    chart->addAxis(haeufigkeit, Qt::AlignTop);
    kurve->attachAxis(haeufigkeit);
    // Shared by both series, so that a class bound sits at the same height as the samples it
    // counts; the bottom and top axes each serve one series.
    auto* zahl = new QValueAxis();
    zahl->setTitleText(tr("Zufallszahl"));
    chart->addAxis(zahl, Qt::AlignLeft);
    reihe->attachAxis(zahl);
    kurve->attachAxis(zahl);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->show();
    zeige_chart(chart);
}

void CTesteZufall::zeige_chart(QChart* neu)
{
    if (!fchartansicht) {
        fchartansicht = new CQChartView(this);
        fchartansicht->setRenderHint(QPainter::Antialiasing);
        fchartansicht->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The old chart is deleted only after the view shows the new one, so the view does not keep a
    // dangling pointer. The first time it is null, and the delete does nothing.
    QChart* alt = fchart;
    fchart = neu;
    fchartansicht->setze_diagramm(fchart);
    delete alt;
    if (!flayout) {
        flayout = new QHBoxLayout(form->scrollAreaWidgetContents);
        setze_abstaende(flayout);
        flayout->addWidget(fchartansicht);
    }
}
