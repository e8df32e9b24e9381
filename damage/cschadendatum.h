// The short-lived controller through which a new damage is made, a damage
// copied or opened: it runs the new-damage dialog, stores the new damage,
// puts it into the damage tree and opens its form; while it lives it keeps
// the tree's selection on the damage of the active damage form.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <QObject>

class CSchaden;
class CVDNFehlerort;
class QMdiSubWindow;
class QWidget;

class CSchadenDatum : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE

    enum EModus { e_neu = 0, e_halten = 1, e_kopieren = 2, e_neu_ohne_verknuepfung = 4 };

    // Mode 0 and 4 make a new damage, 2 copies the damage, 1 holds it;
    // other modes do nothing. The source of a new damage is the fault's
    // interruption-mode object (mode 0 links the damage to it) or a fault
    // location (the dialog is preset from its fault); either dates the
    // damage at the fault's begin.
    CSchadenDatum(QWidget* eltern, int modus, CSchaden* schaden, QObject* quelle,
                  CVDNFehlerort* fehlerort = nullptr);
    ~CSchadenDatum() override;
    void ausgabe(std::ostream& os) const override;

    CSchaden* gib_schaden() const { return fschaden; }
    void setze_schaden(CSchaden* schaden) { fschaden = schaden; }

    // Opens or focuses the damage's form and selects it in the tree.
    void zeige_schaden(CSchaden* schaden, bool neu);
    // An open damage form shows the damage: it gets the focus, true.
    bool aktiviere_offenes_fenster(CSchaden* schaden);
    // Into the tree with recount, its group made current.
    void fuege_in_baum_ein(CSchaden* schaden);

public slots:
    void WindowActivated(QMdiSubWindow* widget);

private:
    void erzeuge_schaden(QObject* quelle, CVDNFehlerort* fehlerort, bool verknuepfen);
    void erzeuge_kopie(CSchaden* vorlage);

    QWidget* feltern = nullptr;
    CSchaden* fschaden = nullptr;
};
