// The sewage network filter dialog: switches the network filter and edits
// the list of chosen networks, picked from all sewage networks of the
// database. The list changes at once; "Sichern" stores the switch.
#pragma once

#include "sektor/csektornetzfilter.h"

#include <set>

class CAWNetzfilter : public CSektorNetzfilter {
    Q_OBJECT
public:
    // The name is not used; the caller shows the dialog.
    CAWNetzfilter(QWidget* eltern, const char* name);
    ~CAWNetzfilter() override;

    // Row texts "year;operator;number;name;id" of the sewage networks: with
    // alle every network (its id added to ids), else those whose id is in
    // ids; networks without a year are left out. Without a connection one
    // row ";;;;id;" per id of ids; a failed statement gives none. gelesen
    // tells whether the table could be read.
    static std::set<CQString> gib_netz_liste(bool alle, std::set<int>& ids, bool* gelesen = nullptr);

protected:
    bool lies_aktiv() const override;
    void schreibe_aktiv(bool aktiv) override;
    QString lies_liste() const override;
    void schreibe_liste(const QString& liste) override;
    bool lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids) override;
    void datenabgleich() override;
    void filterstatus() override;
};
