// The part records of a water network (DVGW statistics, the 2013 tables, the
// option tables): one row of their table in a value store laid out by the
// water table description, the row's id, the table's id and network-id
// columns, and the network it belongs to (not owned). Typed access by column
// identifier; a column the table does not list reads as the kind's default
// (99999999 raw) and is not written.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>

class CWasserNetz;

class CWasserSatellit : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    static constexpr std::uint32_t kKeineId = 99999999;

    // A new row of the table (the description's defaults); id unset.
    CWasserSatellit(CWasserNetz* netz, int tabelle, int idspalte, int netzidspalte, const CQString& name);
    // A copy of the source's row for the given network; id unset.
    CWasserSatellit(CWasserNetz* netz, const CWasserSatellit& quelle);
    CWasserSatellit(const CWasserSatellit&) = delete;
    CWasserSatellit& operator=(const CWasserSatellit&) = delete;
    ~CWasserSatellit() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CWasserNetz* gib_netz() const { return fnetz; }
    std::uint32_t gib_id() const { return fid; }
    // The id and, when the table has an id column, its value.
    virtual void setze_id(std::uint32_t id);
    int gib_tabelle() const { return ftabelle; }
    int gib_idspalte() const { return fidspalte; }
    int gib_netzidspalte() const { return fnetzidspalte; }
    const CQString& gib_name() const { return fname; }

    // Raw: 99999999 when unset or not a column; otherwise 0 for both.
    std::uint32_t gib_uint(int spalte, bool roh) const;
    void setze_uint(int spalte, std::uint32_t wert);
    double gib_double(int spalte, bool roh = true) const { return CSektorDatensatz::gib_double(spalte, roh); }
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::setze_bool;
    // True for "Ja" and "1".
    void setze_bool_text(int spalte, const CQString& text);
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_zeit;
    using CSektorDatensatz::gib_string;
    using CSektorDatensatz::setze_string;
    CQString gib_text(int spalte) const { return CSektorDatensatz::gib_string(spalte); }
    void setze_text(int spalte, CQString text) { CSektorDatensatz::setze_string(spalte, text); }
    void setze_enum(int spalte, int wert);

protected:
    std::uint32_t fid = kKeineId;
    CWasserNetz* fnetz = nullptr;
    int ftabelle = static_cast<int>(kKeineId);
    int fidspalte = static_cast<int>(kKeineId);
    int fnetzidspalte = static_cast<int>(kKeineId);
    CQString fname;
};
