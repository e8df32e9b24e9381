// Base of every quantity object (records, and the asset simulation's ageing
// and cost models): the key, the catalogue lists naming classes, subclasses
// and types ("schaden_mengengeruest.inf", shared by all objects of the
// process), and what the key's kind has: count, second count, value, their
// captions and the selection titles of its types.
#pragma once

#include "asset/cbasismengekey.h"
#include "evaluations/cdyninfobasis.h"
#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <iosfwd>

class CInfoBasisInterface;
class COVmisc;
class CVDNmisc;

// Name of the catalogue file of the quantity lists.
extern const char* const MENGE_KATALOGDATEI;

class CBasisMengeObject : public CObjekt {
public:
    ORV_KLASSE

    CBasisMengeObject();
    // Lists and key copied; flags and texts derived anew.
    CBasisMengeObject(const CBasisMengeObject& other);
    CBasisMengeObject& operator=(const CBasisMengeObject& other);
    ~CBasisMengeObject() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Class list, type lists, the six flags and eight texts from the key;
    // with customer version 38 unused codes of the key become 0.
    void setze_beschriftungen();
    // List naming the subclasses of the key's class; null when none.
    CDynInfoBasis* gib_unterklassenliste() const;
    CQString gib_klassentext() const;
    CQString gib_unterklassentext() const;
    CQString gib_typ1text() const;
    CQString gib_typ2text() const;
    // One-line description: [year] [operator] voltage class [subclass]
    // [type 1] [construction year].
    CQString gib_text(const bool& mit_bjahr, const bool& mit_jahr, const bool& mit_evunr);
    // Unit of the value, else "Stück".
    CQString gib_einheit() const;

    // The catalogue list of that name in the shared container; null when
    // it does not exist in the current mode.
    static CDynInfoBasis* gib_katalog(const CQString& name);

    bool fmit_spannungsebene = false;
    CInfoBasisInterface* fspannungsgruppen = nullptr;
    CDynInfoBasis* fklassenliste = nullptr;

    CDynInfoBasis* fObjektklasseHS = nullptr;
    CDynInfoBasis* fObjektklasse11 = nullptr;
    CDynInfoBasis* fObjektklasseNS = nullptr;
    CDynInfoBasis* fSpannungsebene = nullptr;
    CDynInfoBasis* fUWklasse = nullptr;
    CDynInfoBasis* fUWklasseHS = nullptr;
    CDynInfoBasis* fKontruktionUW = nullptr;
    CDynInfoBasis* fONSklasse = nullptr;
    CDynInfoBasis* fSelektivstationMS = nullptr;
    CDynInfoBasis* fKontruktionONS = nullptr;
    CDynInfoBasis* fIsoliermedium = nullptr;
    CDynInfoBasis* fKontruktionTrennschalter = nullptr;
    CDynInfoBasis* fAntriebTrennschalter = nullptr;
    CDynInfoBasis* fKabelklasse = nullptr;
    CDynInfoBasis* fKontruktionTrafo = nullptr;
    CDynInfoBasis* fFreileitungklasse = nullptr;
    CDynInfoBasis* fKontruktionLeistungsschalter = nullptr;
    CDynInfoBasis* fAntriebLeistungsschalter = nullptr;
    CDynInfoBasis* fFunktionstypWandler = nullptr;
    CDynInfoBasis* fKontruktionKabel = nullptr;
    CDynInfoBasis* fKontruktionMuffe = nullptr;
    CDynInfoBasis* fFunktionMuffe = nullptr;
    CDynInfoBasis* fKontruktionEndverschluss = nullptr;
    CDynInfoBasis* fKontruktionFreileitung = nullptr;
    CDynInfoBasis* fKontruktionMastschalter = nullptr;
    CDynInfoBasis* fSchaedenStoerung = nullptr;

    CDynInfoBasis* ftyp1_liste = nullptr;
    CDynInfoBasis* ftyp2_liste = nullptr;

    bool fmit_anzahl = false;
    bool fmit_anzahl1 = false;
    bool fmit_dwert = false;
    bool fmit_typ1 = false;
    bool fmit_typ2 = false;
    bool fmit_subclass = false;

    CQString ftext_anzahl;
    CQString ftext_anzahl1;
    CQString ftext_dwert;
    CQString ftext_einheit;
    CQString ftext_typ1;
    CQString ftitel_typ1;
    CQString ftext_typ2;
    CQString ftitel_typ2;

    CBasisMengeKey fschluessel;

private:
    void initialisiere_kataloge();
    void kopiere_listen(const CBasisMengeObject& other);
};

// Installs the caller's misc object (with its settings) and catalogue
// object as the process-wide ones.
void setze_globale_objekte(COVmisc* misc, CVDNmisc* vdn);
// True while the customer version of the misc object is 38 (voltage
// levels, own class lists).
bool ist_menge_kundenversion38();
