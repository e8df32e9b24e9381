// The customer's SAP gas fault import: one SAP notification per row of the
// sheet "Auswertung SAP" becomes a gas fault of operator "700925", and the
// fixed conversions of the row's SAP codes into the fault's fields.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CQLogBase;

class CGasDroenmel : public CObjekt {
public:
    ORV_KLASSE

    ~CGasDroenmel() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The faults created; 0 after a failure or a cancellation. The lines go
    // to log.
    static int ImpStoerungSAP(CQLogBase* log, const QString& datei);
    // The same, letting program exceptions (the cancellation too) pass.
    static int importiere_sap(CQLogBase* log, const QString& datei);

    // Cell text of a row and column of the workbook (both from 1).
    using FZelle = std::function<QString(int zeile, int spalte)>;
    // The import on cells already open (the workbook's current sheet).
    static int importiere_zellen(CQLogBase* log, const FZelle& zelle);

    // ---- code conversions; empty: no valid value (the error line is
    // written where the conversion names one)
    static CQString gib_netz(const QString& betriebsbereich, const QString& code3, const QString& meldung,
                             CQLogBase* log = nullptr);
    static CQString gib_meldungsnummer(const QString& code1, const QString& aktionscode, const QString& ausfall,
                                       const QString& meldung, CQLogBase* log = nullptr);
    static CQString gib_anlass(const QString& code4, const QString& meldung, CQLogBase* log = nullptr);
    static CQString gib_meldeart(const QString& auswirkungstext, const QString& aktionscode,
                                 const QString& meldung, CQLogBase* log = nullptr);
    static CQString gib_auswirkung(const QString& code1, const QString& meldung, CQLogBase* log = nullptr);
    static CQString gib_stoerort(const QString& code2, const QString& code3);
    static CQString gib_undichtigkeit(const QString& code1, const QString& meldung, CQLogBase* log = nullptr);
    static CQString gib_mop(const QString& betriebsbereich, const QString& code3, const QString& meldung,
                            CQLogBase* log = nullptr);
    static CQString gib_dn(const QString& code3);
    static CQString gib_material(const QString& code3);
};
