// One damage of a water fault: a row of e_t_wasserschadensort with the
// damage-location and cause codes, the reading of the location code in the
// report years 2011 and 2012 (breakdown options of the operator's main
// network), the inventory test against the fault's network, the links to the
// selection fields that show it, and its element of the exchange XML.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

class CDBDaten;
class CEingabeInterface;
class CWasserStoerung;

class CWasserSchaden : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    // Values at the description's defaults, id -1. The owner is not owned
    // and must outlive the damage.
    explicit CWasserSchaden(CWasserStoerung* stoerung);
    // Copy of the source's values for another owner; id -1, no fields.
    CWasserSchaden(CWasserStoerung* stoerung, const CWasserSchaden& quelle);
    CWasserSchaden(const CWasserSchaden&) = delete;
    CWasserSchaden& operator=(const CWasserSchaden&) = delete;
    ~CWasserSchaden() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CWasserStoerung* gib_stoerung() const { return fstoerung; }
    void setze_stoerung(CWasserStoerung* stoerung) { fstoerung = stoerung; }
    int gib_id() const { return fid; }
    // fid and e_wo_r_id.
    void setze_id(int id);

    // Clears the fields; values copied from quelle or, with none, new from
    // the description of table 3; id -1.
    void erzeuge_werte(const CDBDaten* quelle);

    // ---- values by column id
    using CSektorDatensatz::gib_bool;
    using CSektorDatensatz::gib_double;
    using CSektorDatensatz::gib_string;
    using CSektorDatensatz::gib_zeit;
    using CSektorDatensatz::setze_bool;
    using CSektorDatensatz::setze_double;
    using CSektorDatensatz::setze_string;
    using CSektorDatensatz::setze_zeit;
    unsigned int gib_uint(int spalte) const;
    void setze_uint(int spalte, unsigned int wert);
    void setze_enum(int spalte, int wert) { CSektorDatensatz::setze_uint(spalte, wert); }

    // ---- codes
    // The stored location code, read for 2011 and 2012 by the breakdown
    // options of the operator's main network.
    CQString gib_schadensort() const;
    CQString gib_schadensort_gespeichert() const;
    // Stores a changed code; unless still, the fault's damage check runs.
    void setze_schadensort(const CQString& code, bool still);
    CQString gib_schadensursache() const;
    void setze_schadensursache(const CQString& code, bool still);
    // "_FR", "_BB", "_KO", "_DR", "_ML", "_UN", "_FU", "_SO" for 10 ... 80,
    // else "??".
    CQString gib_ursachenkuerzel() const;
    bool ist_fremdeinwirkung() const;
    // Both codes empty.
    bool ist_leer() const;

    // First character of the stored location code.
    bool ist_rohrleitung() const;
    bool ist_anschlussleitung() const;
    bool ist_bauteil() const;
    bool ist_fern_zubringerleitung() const;

    // The fault's network holds the damaged component; false without one.
    bool ist_im_netzbestand() const;

    // ---- selection fields (not owned; none when not shown)
    void setze_so_interface(CEingabeInterface* feld) { fortsfeld = feld; }
    void setze_su_interface(CEingabeInterface* feld) { fursachenfeld = feld; }
    CEingabeInterface* gib_so_interface() const { return fortsfeld; }
    CEingabeInterface* gib_su_interface() const { return fursachenfeld; }
    // Each field that is set accepts input only while editable.
    void setze_bearbeitbar(bool bearbeitbar);

    // "Schaden" into the current writer, inside its innermost open element;
    // closes down to "Schaeden". True.
    bool exportiere_schaden_xml(bool extra = false) const;
    bool schreibe_xml(bool extra = false) const { return exportiere_schaden_xml(extra); }

private:
    CWasserStoerung* fstoerung = nullptr;
    int fid = -1;
    CEingabeInterface* fortsfeld = nullptr;
    CEingabeInterface* fursachenfeld = nullptr;
};
