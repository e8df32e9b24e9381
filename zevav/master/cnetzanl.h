// The inventory pages of stations ("wi_stat") and of switching
// installations ("wi_anl") of the network data form: per item code the
// number of items and of their fields, the previous year beside each.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/widgets/cwidget.h"

#include <map>

class CQLabel;
class CQSpinBox;
class QGridLayout;

struct CNetzAnlZeile {
    CQLabel* w_name = nullptr;
    CQLabel* w_old_anzahl = nullptr;
    CQSpinBox* w_anzahl = nullptr;
    CQLabel* w_old_feld = nullptr;
    CQSpinBox* w_feld = nullptr;
};

class CNetzAnl : public CWidget {
    Q_OBJECT
public:
    // anlagen: the switching installations page, else the stations page.
    CNetzAnl(QWidget* eltern, const CQString& name, Qt::WindowFlags flags, bool anlagen);
    ~CNetzAnl() override;

    bool ist_anlagenseite() const { return fanlagen; }

    // 99999999 is shown as 0; a code without row is ignored.
    void zeige_netzdaten(int code, int anzahl, int felder);
    // Hides the rows that do not apply to the network; never shows a row.
    void passe_zeilen_an(CNetzZeiger netz);
    // 99999999 gives the empty label.
    void zeige_vorjahr(int code, int anzahl, int felder);
    // 99999999 for a code without row.
    int gib_bestandswert(int code) const;
    int gib_feldanzahl(int code) const;
    // The counts of all rows but 17 and 20, hidden rows included.
    int gib_summe_anzahl() const;

    // The row of the code, or null.
    const CNetzAnlZeile* gib_zeile(int code) const;
    CQLabel* gib_titel() const { return ftitel; }

public slots:
    virtual void languageChange();

private:
    void erzeuge_zeile(int zeile, int code);
    void verberge(int code);
    void verberge_felder(int code);

    bool fanlagen;
    std::map<int, CNetzAnlZeile> fzeilen;
    CQLabel* ftitel = nullptr;
    CQLabel* fanzahl = nullptr;
    CQLabel* fanzahl_vorjahr = nullptr;
    CQLabel* fanzahl_jahr = nullptr;
    CQLabel* ffelder = nullptr;
    CQLabel* ffelder_vorjahr = nullptr;
    CQLabel* ffelder_jahr = nullptr;
    QGridLayout* fgitter = nullptr;
};
