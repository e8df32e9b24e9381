// Error entries with Qt strings.
#pragma once

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqstring.h"

class CQFehler : public CFehlerBasis {
public:
    // Stores the fields and appends the entry to "fehler.txt" when error
    // logging is on.
    CQFehler(const EFehlerTyp& typ, KlassenId klasse, const CQString& methode,
             const CQString& text);
    // Empty method, no record, no entry.
    CQFehler(const EFehlerTyp& typ, const CQString& text);
    // Copies write no entry.
    CQFehler(const CQFehler& other);
    CQFehler& operator=(const CQFehler& other);
    ~CQFehler() override;

    // Hands type, record, method and text to protokolliere_meldung.
    void melde(bool weitere_folgen) override;
    // New heap copy; the caller owns it.
    virtual CQFehler* kopiere() const;
    CQFehler* kopie() const { return kopiere(); }

    CQString gib_text() const { return ftext; }
    CQString gib_methode() const { return fmethode; }
    KlassenId gib_klasse() const { return fklasse; }
    int gib_typ() const { return ftyp; }

    // Qt-translated type text; outside 0..6 "KEIN GUELTIGER FEHLERTYP".
    static CQString gib_fehlertyp_text(const int& typ);

private:
    CQString ftext;
    CQString fmethode;
    KlassenId fklasse = nullptr;
    int ftyp = E_FATALER_FEHLER;
};
