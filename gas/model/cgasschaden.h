// One damage of a gas fault: a row of e_t_gasschadensort with the reading
// of the damage-place code (kind of object, composed codes of customer
// version 1), the stock check against the fault's net, the links to the
// input fields that the checks mark, and its element of the exchange XML.
#pragma once

#include "sektor/csektordatensatz.h"

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

class CEingabeInterface;
class CGasStoerung;

// Letter of the material ("1"/"2" S, "3"/"4" D, "5" G, "6" P, "7" C), digit
// of the class, kind letter; empty for another material.
CQString bilde_schadensort_code(const CQString& material, const CQString& klasse,
                                const CQString& art);

class CGasSchaden : public CObjekt, public CSektorDatensatz {
public:
    ORV_KLASSE

    // Values at the description's defaults; no input links. The owner is
    // not owned and must outlive the damage.
    explicit CGasSchaden(CGasStoerung* stoerung);
    // Copy of the source's values for another owner; no input links.
    CGasSchaden(CGasStoerung* stoerung, const CGasSchaden& quelle);
    CGasSchaden(const CGasSchaden&) = delete;
    CGasSchaden& operator=(const CGasSchaden&) = delete;
    ~CGasSchaden() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CGasStoerung* gib_stoerung() const { return fstoerung; }
    int gib_dbid() const { return fdbid; }
    void setze_dbid(int id) { fdbid = id; }

    // Under customer version 1 composed from the fault's fields, else the
    // stored e_go_s_so.
    CQString gib_schadensort() const;
    // Store a changed code; unless still, rerun the fault's checks.
    void setze_schadensort(const CQString& code, bool still);
    CQString gib_schadensursache() const;
    void setze_schadensursache(const CQString& code, bool still);
    CQString gib_druck() const;
    void setze_druck(const CQString& code, bool still);
    CQString gib_code2() const;
    void setze_code2(const CQString& code);
    bool ist_schadensursache_9() const;
    CQString gib_katalog_schadensort() const;
    CQString gib_katalog_schadensursache() const;
    bool hat_schadensort_art() const;
    bool ist_hausanschluss() const;
    bool ist_ortsnetz() const;
    bool ist_hochdruck() const;
    // The fault's net has stock of the damaged object class; true without
    // net.
    bool passt_zum_netzbestand() const;
    void setze_markierungen_zurueck();
    void setze_eingaben_gesperrt(bool gesperrt);
    // Damage-place and damage-cause codes both empty.
    bool ist_leer() const;
    static bool ist_inhaltsgleich(const CGasSchaden& a, const CGasSchaden& b);

    // Input fields of the damage forms (not owned; none when not shown).
    void setze_eingabe_schadensort(CEingabeInterface* e) { feingabe_schadensort = e; }
    void setze_eingabe_schadensursache(CEingabeInterface* e) { feingabe_schadensursache = e; }
    void setze_eingabe_code2(CEingabeInterface* e) { feingabe_code2 = e; }
    void setze_eingabe_druck(CEingabeInterface* e) { feingabe_druck = e; }
    CEingabeInterface* gib_eingabe_schadensort() const { return feingabe_schadensort; }
    CEingabeInterface* gib_eingabe_schadensursache() const { return feingabe_schadensursache; }
    CEingabeInterface* gib_eingabe_code2() const { return feingabe_code2; }
    CEingabeInterface* gib_eingabe_druck() const { return feingabe_druck; }

    // "Schaden" into the current writer, inside its innermost open element;
    // closes down to "Schaeden".
    bool schreibe_xml() const;

private:
    int fdbid = -1;
    CGasStoerung* fstoerung = nullptr;
    CEingabeInterface* feingabe_schadensort = nullptr;
    CEingabeInterface* feingabe_schadensursache = nullptr;
    CEingabeInterface* feingabe_code2 = nullptr;
    CEingabeInterface* feingabe_druck = nullptr;
};
