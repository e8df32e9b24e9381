// One voltage dip that accompanies an electricity fault: begin, duration,
// residual voltage, plant load and the final-consumer feeders affected. The
// values are a row of the voltage-dip table of the electricity database
// description; the fault owns its dips.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <iosfwd>
#include <memory>

class CDBDaten;
class CStoerung;

class CSpannungseinbruch : public CObjekt {
public:
    ORV_KLASSE

    // Table and column identifiers of the row.
    static constexpr unsigned TABELLE = 26;
    static constexpr unsigned SPALTE_ID = 866;
    static constexpr unsigned SPALTE_STOERUNG_ID = 867;
    static constexpr unsigned SPALTE_BEGINN = 868;
    static constexpr unsigned SPALTE_DAUER = 869;
    static constexpr unsigned SPALTE_RESTSPANNUNG = 870;
    static constexpr unsigned SPALTE_WERKSLAST = 871;
    static constexpr unsigned SPALTE_WERKSLASTAUSFALL = 872;
    static constexpr unsigned SPALTE_LV_ABGAENGE = 873;
    static constexpr unsigned SPALTE_KOMMENTAR = 874;
    static constexpr unsigned SPALTE_LV_ABGAENGE_NETZ = 920;

    // A new row with the description's defaults; the fault is not owned.
    explicit CSpannungseinbruch(CStoerung* stoerung);
    // A copy of the other dip's row (its ids included) for the fault.
    CSpannungseinbruch(CStoerung* stoerung, const CSpannungseinbruch& quelle);
    CSpannungseinbruch(const CSpannungseinbruch&) = delete;
    CSpannungseinbruch& operator=(const CSpannungseinbruch&) = delete;
    ~CSpannungseinbruch() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CStoerung* gib_stoerung() const { return fstoerung; }
    CDBDaten& gib_daten() { return *fdaten; }
    const CDBDaten& gib_daten() const { return *fdaten; }

    // By column identifier. Raw reads give the stored value (99999999 for a
    // column the description lacks), the others 0 for "not set"; setting a
    // column the description lacks does nothing.
    int gib_uint(unsigned spalte, bool roh) const;
    double gib_double(unsigned spalte, bool roh) const;
    CQString gib_string(unsigned spalte) const;
    CZeitVDN gib_zeit(unsigned spalte) const;
    void setze_uint(unsigned spalte, int wert);
    void setze_double(unsigned spalte, double wert);
    void setze_string(unsigned spalte, const CQString& wert);
    void setze_zeit(unsigned spalte, const CZeitVDN& wert);

    CZeitVDN gib_beginn() const { return gib_zeit(SPALTE_BEGINN); }

    // A new dip of its fault: the fault's database id, no id of its own
    // (-1) and the begin.
    void initialisiere(const CZeitVDN& beginn);
    // No valid begin, no duration and no residual voltage; loads, feeders
    // and comment do not count.
    bool ist_leer() const;
    // The "Spannungseinbruch" element below "Spannungseinbrueche" of the
    // current writer (the previous dip is closed); values that are 0 or not
    // set are left out. Nothing without a current writer.
    void schreibe_xml() const;

private:
    CStoerung* fstoerung = nullptr;
    std::unique_ptr<CDBDaten> fdaten;
};
