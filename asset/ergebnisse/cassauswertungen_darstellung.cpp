// The two common steps of every kind builder (discarding the previous chart,
// placing the chart view or the presentation table) and the protocol view.
#include "asset/ergebnisse/cassauswertungen.h"

#include "ui_ergebnisauswertung.h"

#include "asset/ergebnisse/cqchartview.h"
#include "asset/ergebnisse/drilldownchart.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/gui/ctablewidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

using namespace QtCharts;

// Prepares the window for a new presentation: discards the old chart, then lays out a chart view,
// a table or the protocol text. A builder calls init_darstellung first, creates its own chart if
// it needs a special one, and then calls setze_darstellung, which puts the chart in fchart into
// the view. The window's pointers are shared by all steps and are set to null after deletion, as
// later code takes null to mean "not there".
void CAssAuswertungen::init_darstellung(bool diagramm)
{
    reset_slot();
    // A chart that is not in a chart view (a table replaced it) is
    // discarded as well.
    if (fchart) {
        for (QLegendMarker* marker : fchart->legend()->markers())
            disconnect(marker, &QLegendMarker::clicked, this, &CAssAuswertungen::handleMarkerClicked_slot);
        fchart->removeAllSeries();
        delete fchart;
        fchart = nullptr;
        // auswertung5 and auswertung10 let fdrilldown point to the same object as fchart, so it is
        // cleared and not deleted a second time.
        fdrilldown = nullptr;
        fgesamtserie = nullptr;
    }
    // Also after a table: a builder fills the categories afresh.
    fkategorien.clear();
    // Builders with a drill-down chart pass false and set fchart themselves, otherwise the plain
    // chart made here would be lost.
    if (diagramm) {
        fchart = new QChart();
        fchart->setAnimationOptions(QChart::NoAnimation);
        fchart->setBackgroundRoundness(0);
        fchart->setTitle(QString());
    }
}

// Replaces the layout and its content. The old layout must be deleted before a new one is created,
// because a widget accepts just one.
void CAssAuswertungen::setze_darstellung(bool diagramm)
{
    if (flayout) {
        // Deleting a layout item leaves its widget alive, so view and table are deleted separately
        // below.
        while (QLayoutItem* eintrag = flayout->takeAt(0))
            delete eintrag;
        delete flayout;
        flayout = nullptr;
        delete fchartview;
        fchartview = nullptr;
        delete ftabelle;
        ftabelle = nullptr;
    }
    // Only one presentation is seen at a time.
    if (fprotokoll)
        fprotokoll->hide();

    flayout = new QHBoxLayout(form->scrollAreaWidgetContents);
    flayout->setSpacing(gib_layout_abstand());
    flayout->setContentsMargins(gib_layout_rand(), gib_layout_abstand(), gib_layout_abstand(), gib_layout_abstand());

    if (diagramm) {
        if (!fchartview) {
            fchartview = new CQChartView(this);
            fchartview->setRenderHint(QPainter::Antialiasing);
            fchartview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        if (fchart) {
            // A chart that already exists is placed in the view here, so fchart must be set before
            // this call.
            fchartview->setze_diagramm(fchart);
            if (auto* drilldown = qobject_cast<DrilldownChart*>(fchart))
                drilldown->setze_chartview(fchartview);
        }
        flayout->addWidget(fchartview);
    } else {
        if (!ftabelle) {
            ftabelle = new CTableWidget(this);
            // The name is appended before the column count is read and thus becomes the last
            // column, which the header stretches.
            ftabellenspalten.append(tr("Name"));
            ftabelle->setColumnCount(ftabellenspalten.size());
            ftabelle->setRowCount(0);
            QHeaderView* kopf = ftabelle->horizontalHeader();
            kopf->setDefaultSectionSize(100);
            kopf->setMinimumSectionSize(50);
            kopf->setStretchLastSection(true);
            kopf->setSectionResizeMode(QHeaderView::Interactive);
            kopf->setSectionResizeMode(0, QHeaderView::Fixed);
            ftabelle->verticalHeader()->hide();
            ftabelle->setHorizontalHeaderLabels(ftabellenspalten);
            ftabelle->setSortingEnabled(false);
            ftabelle->setMouseTracking(true);
            ftabelle->setAlternatingRowColors(false);
            ftabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
            ftabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
        }
        flayout->addWidget(ftabelle);
    }
    // Restores the captions that auswertung99 changes for the protocol.
    form->pushSpeichernCSV->setText(tr("Tabelle speichern"));
    form->pushSpeichernCSV->setToolTip(tr("Daten der Darstellung als CSV-Tabelle speichern"));
}

// Shows the stored protocol. setze_darstellung clears the old content and sets the table captions,
// so the protocol captions must follow it. The table it creates is removed again to make room for
// the text. The text view is kept between calls, hidden by the other kinds and shown again here.
void CAssAuswertungen::auswertung99()
{
    init_darstellung(false);
    setze_darstellung(false);
    form->pushSpeichernCSV->setText(tr("Protokoll speichern"));
    form->pushSpeichernCSV->setToolTip(tr("Protokoll der Simulation als PDF-Datei speichern"));
    if (ftabelle) {
        flayout->removeWidget(ftabelle);
        delete ftabelle;
        ftabelle = nullptr;
    }
    if (!fprotokoll)
        fprotokoll = new QTextBrowser(this);
    flayout->addWidget(fprotokoll);
    fprotokoll->show();
    CSimuErgebnis ergebnis = fergebnis;
    const QString protokoll = ergebnis.db_gib_protokoll();
    // A calculation stored without protocol text has none either.
    fprotokoll->setText(protokoll.isEmpty() ? tr("- kein Protokoll vorhanden -") : protokoll);
}
