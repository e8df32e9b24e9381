// The tab "Schaltgeräte" of the network data form: switchgear counts in
// three-phase sets, one row per item code, the previous year beside each.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

#include <map>

class CQLabel;
class CQSpinBox;
class QGridLayout;

struct CNetzSchZeile {
    CQLabel* w_label = nullptr;
    CQLabel* w_old_anzahl = nullptr;
    CQSpinBox* w_anzahl = nullptr;
};

class CNetzSch : public CWidget {
    Q_OBJECT
public:
    // The network decides only whether the row 116 (capture mode 4) exists.
    CNetzSch(CNetzZeiger netz, QWidget* eltern, const CQString& name, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CNetzSch() override;

    // 99999999 is shown as 0; a code without row is ignored.
    void zeige_netzdaten(unsigned code, int anzahl);
    // 99999999 gives the empty label.
    void zeige_vorjahr(unsigned code, int anzahl);
    // 99999999 for a code without row.
    int gib_bestandswert(unsigned code) const;

    // The row of the code, or null.
    const CNetzSchZeile* gib_zeile(unsigned code) const;

public slots:
    virtual void languageChange();

private:
    void erzeuge_zeile(int zeile, unsigned code);

    std::map<unsigned, CNetzSchZeile> fzeilen;
    CQLabel* Schaltgeraete = nullptr;
    CQLabel* saetze = nullptr;
    CQLabel* anl_vorjahr = nullptr;
    CQLabel* anl_jahr = nullptr;
    QGridLayout* fgitter = nullptr;
};
