// The gas network operators: one record per operator and the process-wide
// tables filled from the operator file (or, when the gas database holds an
// operator table, by the database layer), with their look-ups.
//
// The tables are plain process-wide containers without lock: the gas start
// and its loading job fill them before forms and evaluations read them.
// Text keys are ordered by character code.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>
#include <memory>

class CGasNetzBetreiberData;

using CGasNetzBetreiberZeiger = std::shared_ptr<CGasNetzBetreiberData>;
using CGasNetzBetreiberTabelle = std::map<CQString, CGasNetzBetreiberZeiger>;
using CGasTextTabelle = std::map<CQString, CQString>;

class CGasNetzBetreiberData : public CObjekt {
public:
    ORV_KLASSE

    // All texts empty, date unset.
    CGasNetzBetreiberData();
    // The order of the database reading; area, short name and field 3 stay
    // empty, the date unset.
    CGasNetzBetreiberData(const CQString& nummer, const CQString& name, const CQString& land,
                          const CQString& fax_energieaufsicht, const CQString& fax_dvgw, const CQString& feld1,
                          const CQString& status);
    CGasNetzBetreiberData(const CGasNetzBetreiberData& other);
    CGasNetzBetreiberData& operator=(const CGasNetzBetreiberData& other) = delete;
    ~CGasNetzBetreiberData() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CQString fnummer;
    CQString fgebiet;
    CQString fname;
    CQString fkurzname;
    CQString ffeld3;
    CQString fland;
    CQString ffeld1;
    // "del" marks an operator that is not written into the operator table.
    CQString fstatus;
    CQString ffax_energieaufsicht;
    CQString ffax_dvgw;
    CZeitVDN fdatum;

    // ---- the operator file ----
    // Reads "gasnetzbetreiber.inf" ("gasnetzbetreiber_oesterreich.inf" in
    // the Austrian variants) from the support files. Throws CQFehler
    // (FATALER FEHLER) when it cannot be opened; the tables keep their
    // contents then.
    static void importiere_netzbetreiber();
    // The same from a given path; adds and replaces, never removes. The
    // net collection's operator names are then filled from the names.
    static void importiere_netzbetreiber_datei(const CQString& pfad);
    // The file's name for the current customer variant.
    static CQString gib_dateiname();

    // ---- look-ups (the given number is not normalised) ----
    static CGasNetzBetreiberZeiger gib_netzbetreiber(const CQString& nummer);
    // Empty when unknown.
    static CQString gib_netzbetreibername(const CQString& nummer);
    // The short name when set, else the name; empty when unknown.
    static CQString gib_anzeigename(const CQString& nummer);
    static CQString gib_fax_energieaufsicht(const CQString& nummer);
    static CQString gib_fax_dvgw(const CQString& nummer);

    // ---- the tables ----
    // number -> name
    static CGasTextTabelle& gib_namen();
    // number -> record
    static CGasNetzBetreiberTabelle& gib_alle();
    // number -> area text
    static CGasTextTabelle& gib_gebiete();
    // Land code -> name, fax of the energy supervisory authority, DVGW fax
    static CGasTextTabelle& gib_laender();
    static CGasTextTabelle& gib_laender_fax_energieaufsicht();
    static CGasTextTabelle& gib_laender_fax_dvgw();
    // region code -> region name
    static CGasTextTabelle& gib_regionen();

    // A non-negative decimal number gets its blanks turned into "0" and is
    // filled to 4 characters with leading "0"; any other text stays.
    static CQString normalisiere_nummer(const CQString& text);
};
