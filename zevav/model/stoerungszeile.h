// A sub-record of a fault held as one row of its table in the electricity
// table description (job orders, protection records): the values by
// column identifier. Numbers are read raw (99999999 = not set, also for a
// column the description lacks); setting such a column does nothing.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <memory>

class CStoerung;

class CStoerungsZeile : public CObjekt {
public:
    CStoerungsZeile(const CStoerungsZeile&) = delete;
    CStoerungsZeile& operator=(const CStoerungsZeile&) = delete;
    ~CStoerungsZeile() override;

    CStoerung* gib_stoerung() const { return fstoerung; }
    CDBDaten& gib_daten() { return *fdaten; }
    const CDBDaten& gib_daten() const { return *fdaten; }

    CQString gib_string(unsigned spalte) const { return fdaten->gib_string(spalte); }
    int gib_int(unsigned spalte) const { return fdaten->gib_int(spalte, true); }
    double gib_double(unsigned spalte) const { return fdaten->gib_double(spalte, true); }
    bool gib_bool(unsigned spalte) const { return fdaten->gib_bool(spalte); }
    CZeitVDN gib_zeit(unsigned spalte) const { return fdaten->gib_zeit(spalte); }
    void setze_string(unsigned spalte, const CQString& wert) { fdaten->setze_string(spalte, wert); }
    void setze_int(unsigned spalte, int wert) { fdaten->setze_int(spalte, wert); }
    void setze_double(unsigned spalte, double wert) { fdaten->setze_double(spalte, wert); }
    void setze_bool(unsigned spalte, bool wert) { fdaten->setze_bool(spalte, wert); }
    void setze_zeit(unsigned spalte, const CZeitVDN& wert) { fdaten->setze_zeit(spalte, wert); }

protected:
    // A new row of the table with the description's defaults; the fault is
    // not owned.
    CStoerungsZeile(CStoerung* stoerung, unsigned tabelle);
    // A copy of the other row (its ids included) for the fault.
    CStoerungsZeile(CStoerung* stoerung, const CStoerungsZeile& quelle);

    CStoerung* fstoerung = nullptr;
    std::unique_ptr<CDBDaten> fdaten;
};
