// The water network filter dialog "Netzauswahlfilter": switches the network
// filter and edits the list of chosen networks, picked from all water
// networks of the database. The list changes at once; "Sichern" stores the
// switch.
#pragma once

#include "sektor/csektornetzfilter.h"

#include <set>

class CWasserNetzfilter : public CSektorNetzfilter {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CWasserNetzfilter(QWidget* eltern, const QString& name = QString());
    ~CWasserNetzfilter() override;

    // Row texts "year;operator;number;name;id" of the water networks into
    // zeilen: with alle every network (its id added to ids), else those
    // whose id is in ids; networks without a year are left out. Without a
    // connection one row ";;;;id;" per id of ids. False when the table could
    // not be read.
    static bool gib_netz_liste(std::set<CQString>& zeilen, bool alle, std::set<int>& ids);

    // Refills the table of chosen networks.
    void aktualisiere_tabelle() { zeige_netze(); }

protected:
    bool lies_aktiv() const override;
    void schreibe_aktiv(bool aktiv) override;
    QString lies_liste() const override;
    void schreibe_liste(const QString& liste) override;
    bool lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids) override;
    void datenabgleich() override;
    void filterstatus() override;
};
