// The working window of one scenario: its simulation objects (quantity
// classes with their aging models) in a table and its run parameters. Every
// change is written to the simulation database at once; "Simulation
// starten" runs the scenario as a modal job.
#pragma once

#include "asset/cbasismengekey.h"
#include "asset/engine/cszenario.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QBrush>
#include <QStringList>

#include <memory>

class CAlterButton;
class CAlterButtonDelegate;
class COVmisc;
class CPopupAuswahl;
class CQMdiSubWindow;
class CSimulation;
class CTableWidget;
class CVDNmisc;
class QTableWidgetItem;

namespace Ui {
class ui_Simulation;
}

class CListeSimulationsModelle : public CWidget {
    Q_OBJECT
public:
    CListeSimulationsModelle(COVmisc* misc, CVDNmisc* vdnmisc, QWidget* eltern, const CQString& name);
    ~CListeSimulationsModelle() override;

    // Puts the form into a new sub-window of the main window's MDI area.
    void zeige_fenster();

    // Read by the module, the tests and the user's-year step.
    Ui::ui_Simulation& gib_form() { return *form; }
    CTableWidget* gib_tabelle() const { return ftabelle; }
    CPopupAuswahl* gib_strategiefeld() const { return fstrategie; }
    CPopupAuswahl* gib_kurvenfeld() const { return fkurve; }
    CAlterButtonDelegate* gib_delegate() const { return fdelegate.get(); }
    const QStringList& gib_spalten() const { return fspalten; }
    Cszenario& gib_szenario() { return fszenario; }
    CQMdiSubWindow* gib_mdi_fenster() const { return fmdi_fenster; }
    // The start check: may the run start (also shown in labelStatus).
    bool pruefe_szenario(bool an);
    void lade_szenario(int32_t id);
    void liste_objekte();

public slots:
    void addobject_slot();
    void filter_slot(int ajmode);
    void SlotmouseReleaseEvent();
    void SlotalterButton(CAlterButton* button);
    void Slot_Delete();
    void Slot_CSV();
    void Slot_liste_objekte(CBasisMengeKey aschluessel);
    void Slot_Kostenmodell();
    void Slot_Laden();
    void Slot_Hilfe();
    void Slot_SpeichernUnter();
    void Slot_DeleteScenario();
    void Slot_Start();
    void Slot_Abbruch();
    void Slot_startjahr(int aval);
    void Slot_simujahre(int wert);
    void Slot_zeitfenster(int wert);
    void Slot_option1(int wert);
    void Slot_budget(double wert);
    void Slot_strategie_geandert(CPopupAuswahl* apop);
    void Slot_kurve_geandert(CPopupAuswahl* apop);

private slots:
    void display1();

private:
    void blockiere_signale(bool an);
    void fuege_objektzeile_an();
    void setze_modellzellen(int zeile, int spalte, QTableWidgetItem* item = nullptr);
    void aktiviere_eingaben(bool an);
    QString gib_hinweis_html(bool status) const;
    // The cost model's text (operator, number, name), empty when it does not read.
    QString gib_kostentext(int32_t id) const;
    int anzahl_markiert() const;
    bool frage(const QString& text);

    std::unique_ptr<Ui::ui_Simulation> form;
    COVmisc* fmisc = nullptr;
    CTableWidget* ftabelle = nullptr;
    QStringList fspalten;
    CPopupAuswahl* fstrategie = nullptr;
    CPopupAuswahl* fkurve = nullptr;
    QBrush fpinsel_fehlt;
    QBrush fpinsel_gesetzt;
    CQMdiSubWindow* fmdi_fenster = nullptr;
    bool fsignale_blockiert = false;
    bool fpositionieren = true;
    bool fvariante38 = false;
    std::unique_ptr<CAlterButtonDelegate> fdelegate;
    CSimulation* fsimulation = nullptr;
    Cszenario fszenario;
};
