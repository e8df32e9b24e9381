// The district-heating network filter dialog: switches the network filter
// and edits the list of chosen networks, picked from all district-heating
// networks of the database. The list changes at once; "Sichern" stores the
// switch.
#pragma once

#include "sektor/csektornetzfilter.h"

#include <set>

class CFWNetzfilter : public CSektorNetzfilter {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CFWNetzfilter(QWidget* eltern, const QString& name = QString());
    ~CFWNetzfilter() override;

    // Row texts "year;operator;number;name;id" of the district-heating
    // networks into zeilen: with alle every network (its id added to ids),
    // else those whose id is in ids; networks without a year are left out.
    // Without a connection one row ";;;;id;" per id of ids. False when the
    // table could not be read (no connection, failed statement).
    static bool gib_netz_liste(std::set<CQString>& zeilen, bool alle, std::set<int>& ids);
    // The ids of the stored list.
    static std::set<int> gib_netz_ids();

    void fuelle_netztabelle() { zeige_netze(); }

protected:
    bool lies_aktiv() const override;
    void schreibe_aktiv(bool aktiv) override;
    QString lies_liste() const override;
    void schreibe_liste(const QString& liste) override;
    bool lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids) override;
    void datenabgleich() override;
    void filterstatus() override;
};
