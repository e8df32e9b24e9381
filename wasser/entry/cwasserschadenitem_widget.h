// One damage row of a water fault: number, location and cause pick lists
// and a delete button. The location catalogue follows the fault's report
// year and the material options of the network's base network.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <QStringList>

class CPopupAuswahl;
class CWasserNetz;
class CWasserSchaden;
class CWasserSchadenContainerWidget;
class CWasserStoerung;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

// The designer part of the row.
class ui_wasserschadenitem {
public:
    void setupUi(QWidget* formular);
    void retranslateUi(QWidget* formular);

    QGridLayout* gridLayout = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line2 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* LSO = nullptr;
    CPopupAuswahl* fSOAuswahl = nullptr;
    QLabel* LSU = nullptr;
    CPopupAuswahl* fSUAuswahl = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* abschlussline = nullptr;
};

class CWasserSchadenitem_widget : public CWidget, public ui_wasserschadenitem {
    Q_OBJECT
public:
    CWasserSchadenitem_widget(QWidget* parent, const CQString& name, CWasserSchadenContainerWidget* container);
    // Takes the damage's interface references back.
    ~CWasserSchadenitem_widget() override;

    void setze_schaden(CWasserSchaden* aschaden);
    CWasserSchaden* gib_schaden() const { return fschaden; }
    void setze_nummer(int n);
    int gib_nummer() const { return fnummer; }
    // true: delete button disabled ("minicrossdisabled"); false: enabled
    // ("minicross"). Nothing when already so.
    void sperre_loeschen(bool gesperrt);

signals:
    void entferne_item_signal(CWasserSchadenitem_widget* item);

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
    void entferne_item();

private:
    int fnummer = 0;
    CWasserSchaden* fschaden = nullptr;
    CWasserSchadenContainerWidget* fcontainer = nullptr;
};

// The codes of "Schadensort" offered for a 2011/2012 network with the four
// material options (grey cast iron, ductile cast iron, steel, PE).
QStringList filtere_wasser_schadensorte(const QStringList& codes, bool grauguss, bool guss, bool stahl, bool pe);
// The network whose material options count: the base network of its DVGW
// reporting unit, else itself.
CWasserNetz* gib_wasser_optionsnetz(CWasserNetz* netz);
