// The chart classes of the asset result view: a chart with drill-down in
// three modes (bars from bar records, pie slices leading to further pies,
// curves switched between all and one), its pie slice, a line series that
// can be highlighted and carries its own axis title, a bar set knowing its
// record, and the plain record of one bar set.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSlice>

#include <cstdint>

class CQChartView;
class QAction;
class QLabel;

namespace QtCharts {
class QAbstractSeries;
class QLegendMarker;
}  // namespace QtCharts

// The data of one bar set: identifier, name and one value per category.
class CBalkenDaten {
public:
    CBalkenDaten(const QString& name, int32_t id, const QList<double>& werte);

    QString gib_name() const { return fname; }
    QList<double> gib_werte() const { return fwerte; }
    int gib_anzahl() const { return fwerte.size(); }
    int32_t gib_id() const { return fid; }

    int32_t fid;
    QString fname;
    QList<double> fwerte;
};

// A bar set that knows the identifier of the bar record it shows.
class FQBarSet : public QtCharts::QBarSet {
    Q_OBJECT
public:
    FQBarSet(const QString& label, int32_t id, QObject* parent = nullptr);

    int32_t gib_id() const { return fid; }

    int32_t fid;
};

// A line series that can be highlighted (thicker pen, bold legend label)
// and names the y axis when it is shown alone.
class FQLineSeries : public QtCharts::QLineSeries {
    Q_OBJECT
public:
    explicit FQLineSeries(QObject* parent = nullptr);

    // Pen width normal <-> 4; the marker's font bold while highlighted.
    void umschalten_hervorhebung(QtCharts::QLegendMarker* marker);
    // A width of 1 or more becomes the normal width; anything smaller
    // takes the series' current pen width.
    void setze_breite(int breite);
    void setze_achsentitel(const QString& titel) { fachsentitel = titel; }
    QString gib_achsentitel() const { return fachsentitel; }
    bool ist_hervorgehoben() const { return fhervorgehoben; }

    bool fhervorgehoben = false;
    QString fachsentitel;
    int32_t fbreite;
    int32_t fbreite_hervorgehoben = 4;
};

// A pie slice that leads to another series when it is clicked and labels
// itself with prefix, value, suffix and (optionally) its share.
class DrilldownSlice : public QtCharts::QPieSlice {
    Q_OBJECT
public:
    DrilldownSlice(double wert, const QString& praefix, QtCharts::QAbstractSeries* serie,
                   const QString& suffix, bool prozent);

    QtCharts::QAbstractSeries* gib_serie() const { return fserie.data(); }

public slots:
    void updateLabel();
    void showHighlight(bool show);

public:
    // Null once the series is gone.
    QPointer<QtCharts::QAbstractSeries> fserie;
    QString fpraefix;
    QString fsuffix;
    bool fprozent;
};

class DrilldownChart : public QtCharts::QChart {
    Q_OBJECT
public:
    enum EModus : int32_t { e_balken = 1, e_torte = 2, e_kurven = 3 };

    DrilldownChart(QGraphicsItem* parent, Qt::WindowFlags flags, int32_t modus);
    ~DrilldownChart() override;

    // Remembers the series the chart holds now (curve mode), the texts and
    // the x range first .. end - 1 with end - first ticks.
    void setze_achsen(const QString& x_titel, const QString& labelformat, int32_t erstes, int32_t ende,
                      const QString& y_titel);
    // Shows the chart by its mode; series and bar set may be null.
    void zeige_serie(QtCharts::QAbstractSeries* serie, QtCharts::QBarSet* barset);
    // The chart takes ownership.
    void fuege_balkendaten_an(CBalkenDaten* daten);
    void setze_kategorien(const QStringList& kategorien) { fkategorien = kategorien; }
    void setze_x_titel(const QString& titel) { fx_titel = titel; }
    void setze_y_titel(const QString& titel) { fy_titel = titel; }
    void setze_kategorietext(const QString& text) { fkategorietext = text; }
    void setze_titel_fett(bool fett) { ftitel_fett = fett; }
    void setze_titel_aus_serie(bool an) { ftitel_aus_serie = an; }
    void setze_gestapelt(bool an) { fgestapelt = an ? 1 : 0; }
    void setze_hover(bool an) { fhover = an; }
    void setze_infolabel(QLabel* label) { finfolabel = label; }
    void setze_chartview(CQChartView* view) { fchartview = view; }
    QStringList gib_kategorien() const { return fkategorien; }
    // The records stay owned by the chart.
    QList<CBalkenDaten*> gib_balkendaten() const { return fbalkendaten; }
    QString gib_y_titel() const { return fy_titel; }
    QString gib_x_titel() const { return fx_titel; }
    int32_t gib_modus() const { return fmodus; }
    bool ist_bereit() const { return fbereit; }
    QList<QtCharts::QAbstractSeries*> gib_alle_serien() const { return fserien; }
    QtCharts::QAbstractSeries* gib_aktuelle_serie() const { return faktuelle_serie; }

    // What a click on the marker does (Algorithm of handleMarkerClicked);
    // the slot runs it once the marker's own click handling is over, since
    // a drill-down replaces the legend markers.
    void behandle_markerklick(QtCharts::QLegendMarker* marker);
    // The y range after the default axes chose lo .. hi; einzeln: a single
    // series is displayed, whose largest value is groesster.
    static void passe_y_bereich(double& lo, double& hi, bool einzeln, double groesster);

public slots:
    void handleSliceClicked(QtCharts::QPieSlice* slice);
    void handleMarkerClicked();
    void handleMarkerhovered(bool astatus);
    void info_bar_slot(bool status, int index, QtCharts::QBarSet* barset);
    void triggered_bar_slot(QAction* aaction);

private:
    // The pop-up menu of a bar marker with these entries, at the cursor.
    void zeige_balkenmenue(const QStringList& eintraege);
    void zeige_balken(QtCharts::QBarSet* barset);
    void zeige_kurven(QtCharts::QAbstractSeries* serie);
    void setze_wartend(bool an);
    void trenne_marker();
    void verbinde_marker();
    void merke_serie(QtCharts::QAbstractSeries* serie);

    // Every series the chart has been handed or has taken out, so that
    // those outside the chart at its end are deleted with it.
    QList<QPointer<QtCharts::QAbstractSeries>> fbesitz;

public:
    bool ftitel_fett = false;
    QStringList fkategorien;
    CQChartView* fchartview = nullptr;
    QtCharts::QAbstractSeries* faktuelle_serie = nullptr;
    bool ftitel_aus_serie = true;
    bool fhover = false;
    bool fbereit = false;
    QList<QtCharts::QAbstractSeries*> fserien;
    QList<CBalkenDaten*> fbalkendaten;
    QString fx_titel;
    QString flabelformat;
    QString fy_titel;
    QString fkategorietext;
    QLabel* finfolabel = nullptr;
    int32_t fx_min = 0;
    int32_t fx_max = 0;
    int32_t fticks = 0;
    int32_t fgestapelt = 0;
    int32_t fmodus;
};
