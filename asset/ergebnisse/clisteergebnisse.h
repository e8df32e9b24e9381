// The window "Liste Ergebnisse": per calculated scenario one row for its
// overall result and one per simulation whose equipment set passes the
// result filter. A click opens the evaluation window of a result; the
// context menu deletes results.
#pragma once

#include "asset/cbasismengefilter.h"
#include "asset/cbasismengekey.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

#include <memory>
#include <vector>

class CBasisMengeObject;
class COVmisc;
class CSimuErgebnis;
class CSimulation;
class CQMdiSubWindow;
class CTableWidget;
class CVDNmisc;
class QTableWidgetItem;

namespace Ui {
class ui_ListeAlterungsModelle;
}

// The result list's filter: operator, voltage, object type, component and
// the two types; a change is reported with auswahl_geandert_signal(0).
class CFilterErgebnisseWidget : public CBasismengeFilter {
    Q_OBJECT
public:
    CFilterErgebnisseWidget(QWidget* parent, const CQString& name, const CBasisMengeObject& aobjekt, bool amodus);
    ~CFilterErgebnisseWidget() override;

    void filter_geaendert() override { melde_auswahl_geaendert(); }
    void melde_auswahl_geaendert();

private:
    void verberge_unbenutzte_filter();
    void setze_alle_netzbetreiber();
};

class CListeErgebnisse : public CWidget {
    Q_OBJECT
public:
    // The asset module's menu passes the name "assialter".
    CListeErgebnisse(COVmisc* amisc, CVDNmisc* avdnmisc, QWidget* parent, const CQString& name);
    // The filter starts with the given key (no preset from the last result).
    CListeErgebnisse(QWidget* parent, const CQString& name, const CBasisMengeKey& akey);
    ~CListeErgebnisse() override;

    void zeige_im_mdi_fenster();

    CTableWidget* gib_tabelle() const { return ftabelle; }
    CFilterErgebnisseWidget* gib_filter() const { return ffilter; }
    const QStringList& gib_header() const { return fheader; }

public slots:
    void filter_slot(int amode = 0);
    void SlotmouseReleaseEvent();
    void SlotitemDoubleClicked(QTableWidgetItem* aitem);
    void Slot_Delete();
    void Slot_Zeige();
    void display1();

private:
    void initialisiere_liste();
    void fuelle_liste();
    // Overall row without a simulation.
    void setze_objektspalten(int zeile, const CSimulation* simulation, int& spalte);
    void setze_szenariospalten(int zeile, int& spalte);
    void setze_signale_gesperrt(bool an);
    std::vector<int> gewaehlte_zeilen() const;

    std::unique_ptr<Ui::ui_ListeAlterungsModelle> form;
    CQMdiSubWindow* ffenster = nullptr;
    QStringList fheader;
    bool fsignale_gesperrt = false;
    bool fkundenversion38 = false;
    bool fschluessel_vorgegeben = false;
    std::unique_ptr<CSimuErgebnis> fergebnis;
    CBasisMengeKey fschluessel;
    CBasisMengeObject* fobjekt = nullptr;
    CFilterErgebnisseWidget* ffilter = nullptr;
    CTableWidget* ftabelle = nullptr;
};
