// The evaluation window of one stored simulation result (one simulation or
// the overall result of a scenario): a one-row header table describing the
// result, the chooser of the evaluation kind, a scroll area with the view
// of the chosen kind (chart, table or protocol) and the buttons for zoom,
// calculation info, CSV/PDF and image output and reset. A right click on
// the header table switches to another stored result.
#pragma once

#include "asset/calterungsmodell.h"
#include "asset/ckostenmodell.h"
#include "asset/cmengeobject.h"
#include "asset/csimuergebnis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CPopupAuswahl;
class CQChartView;
class CQMdiSubWindow;
class CSimulation;
class CTableModell;
class CTableWidget;
class Cszenario;
class DrilldownChart;
class FQLineSeries;
class QAction;
class QHBoxLayout;
class QMenu;
class QTextBrowser;

namespace QtCharts {
class QBarSet;
class QChart;
class QPieSeries;
}  // namespace QtCharts

namespace Ui {
class ui_ErgebnisAuswertung;
}

class CAssAuswertungen : public CWidget {
    Q_OBJECT
public:
    // ergebnis: the positioned store of the result to show (copied).
    CAssAuswertungen(QWidget* parent, const CQString& name, const CSimuErgebnis& ergebnis);
    ~CAssAuswertungen() override;

    // Puts the window into a sub-window of the MDI area and shows it.
    void zeige_fenster();
    void sperre_signale(bool an);
    // Header row of the shown result and the chooser's catalogue.
    void fuelle_kopftabelle();

    // Ids of the simulations of the shown result's scenario, ascending.
    QList<int> gib_simidliste();
    // The same query with the given function name in its messages.
    QList<int> lies_simulationsids(const char* methode);
    // One row of the cost table (kind 22) for the given result.
    void fuege_kostenzeile_ein(int zeile, CSimuErgebnis& ergebnis);

    // The proposed output file name (without extension).
    QString gib_dateivorschlag() const;
    // The view's data of the shown kind as CSV (not kind 99); empty on
    // success, else the error text.
    CQString schreibe_csv(const QString& datei);
    // The chart view as image file; false without chart view.
    bool schreibe_bild(const QString& datei);

    // The calculation info as HTML table.
    QString gib_rechnungsinfo();
    // HTML row of one simulation (an id below 0 uses the simulation as is).
    QString gib_objektzeile(int simid);

    // Result selection menu: entry text and "is the shown result" from the
    // second result store.
    QString gib_ergebnistext(bool gesamt, const CSimulation& simulation) const;
    bool ist_angezeigtes_ergebnis(bool gesamt, const CSimulation& simulation) const;
    // Builds the result selection menu (without running it).
    QMenu* baue_ergebnismenue();

    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }
    CTableWidget* gib_kopftabelle() const { return fkopftabelle; }
    Ui::ui_ErgebnisAuswertung* gib_form() const { return form.get(); }
    const CSimuErgebnis& gib_ergebnis() const { return fergebnis; }
    int gib_art() const { return fart; }
    bool ist_gesamtergebnis() const { return fgesamtergebnis; }

public slots:
    void SlotmouseReleaseEvent();
    void Slot_Hover(QAction* action);
    void Slot_Zeige(QAction* action);
    void zoomin_slot();
    void zoomout_slot();
    void reset_slot();
    void info_slot(bool status, int index, QtCharts::QBarSet* barset);
    void line_slot(QPointF point, bool status);
    void handleMarkerClicked_slot();
    void auswertung_geandert_slot(CPopupAuswahl* aw);
    void KurveSpeichern();
    void Slot_CSV();
    void Slot_Rechnungsinfo();
    void display1();

public:
    // Kind builders and chart helpers
    // (the views of the evaluation kinds, their curves and bars, the
    // simulation lists and the run-information cells of the header row)
    void init_darstellung(bool diagramm);
    void setze_darstellung(bool diagramm);
    void auswertung0();
    void auswertung1();
    void auswertung2();
    void auswertung5();
    void auswertung7();
    void auswertung10();
    void auswertung9();
    void auswertung12();
    void auswertung17();
    void auswertung19();
    void auswertung21();
    void auswertung22();
    void auswertung23();
    void auswertung26();
    void auswertung99();
    FQLineSeries* bilde_kurve_rate(int simulationId);
    FQLineSeries* bilde_kurve_rueckstau(int simulationId);
    FQLineSeries* bilde_kurve_bestand(int simulationId);
    void bilde_balken_kosten(int simulationId);
    void bilde_balken_alter(int simulationId);
    QList<int> gib_simuIDliste();
    void bilde_simulationslisten(const QList<int>& ids);
    void bilde_alterungsmodelle(const QList<int>& ids);
    void setze_simulationsinfo(int spalte, int zeile);

    // Per-simulation lists of the construction-year bars (kinds 17, 18).
    QList<double> frep_kosten_schaden;
    QList<double> frep_kosten_stoerung;
    QList<double> ferneuerungskosten;
    QStringList fanzeigenamen;
    QStringList feinheiten;
    QList<int> falterungsmodell_ids;
    std::vector<std::unique_ptr<CAlterungsModell>> fschadenskurven;
    std::vector<std::unique_ptr<CAlterungsModell>> fstoerungskurven;
    // End of the kind builders and chart helpers

public:
    // State of the window; the kind builders, outputs and slots share it.
    std::unique_ptr<Ui::ui_ErgebnisAuswertung> form;
    QWidget* fparent = nullptr;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    CTableWidget* fkopftabelle = nullptr;
    QStringList fkopfspalten;
    bool fsignale_gesperrt = false;
    bool fim_mdi_bereich = false;
    bool fspannungsebene = false;
    bool fzeige_nullwerte = false;
    bool fgesamtergebnis = false;
    CSimuErgebnis fergebnis;
    CSimuErgebnis fergebnis2;
    std::unique_ptr<CSimulation> fsimulation;
    std::unique_ptr<Cszenario> fszenario;
    // Handed to the simulation as its damage-rate and fault-rate models.
    std::unique_ptr<CAlterungsModell> fschadensratenmodell;
    std::unique_ptr<CAlterungsModell> fstoerungsratenmodell;
    // Damage and fault curve of the shown simulation (kinds 9, 11).
    CAlterungsModell fschadenskurve;
    CAlterungsModell fstoerungskurve;
    CKostenModell fkostenmodell;
    CMengeObject fmengeobjekt;
    QHBoxLayout* flayout = nullptr;
    CQChartView* fchartview = nullptr;
    QTextBrowser* fprotokoll = nullptr;
    QtCharts::QChart* fchart = nullptr;
    DrilldownChart* fdrilldown = nullptr;
    QtCharts::QPieSeries* fgesamtserie = nullptr;
    QStringList fkategorien;
    QString ffarbe_schaden;
    QString ffarbe_stoerung;
    QString ffarbe_erneuerung;
    QString fachsentitel;
    CTableWidget* ftabelle = nullptr;
    QStringList ftabellenspalten;
    QList<int> fspaltentypen;
    int fart = -1;
    // Result selection menu: scenario sub-menus and their entries
    // (result id, scenario id; result id -1 = overall result).
    std::map<QAction*, int> fszenarioeintraege;
    std::map<QAction*, std::pair<int, int>> fergebniseintraege;

private:
    void richte_ein();
    // The table model of the CSV output by kind.
    void fuelle_csv_modell(CTableModell& modell);
    void fuelle_csv_kurven(CTableModell& modell);
    void fuelle_csv_torte(CTableModell& modell);
};
