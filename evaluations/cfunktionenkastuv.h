// Look-ups in the street directory ux_strassen and the installation register
// ux_anlagen on the connection the caller passes. Each runs one statement
// (the caller's texts bound), shows the wait cursor meanwhile and returns
// plain values; a missing or closed connection or a failed statement is
// logged and gives the empty result.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"

#include <iosfwd>
#include <list>
#include <set>

class CCDataBase;

// Address of an installation.
struct CAnlageInfo {
    CQString fanlage;
    CQString fplz;
    CQString fgemeinde;
    CQString fortsteil;
    CQString fstrasse;
    CQString fhausnr;
};

class CFunktionenKastuv : public CObjekt {
public:
    ORV_KLASSE

    ~CFunktionenKastuv() override;
    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // The empty text plus every postcode.
    static std::set<CQString> gib_plz(CCDataBase* db);
    // A row with this postcode exists (false for the empty one).
    static bool pruefe_plz(CCDataBase* db, const CQString& plz);
    // Municipalities of the postcode; all for an empty one.
    static std::set<CQString> gib_orte(CCDataBase* db, const CQString& plz);
    // Districts of the municipality; else of the postcode; else all.
    static std::set<CQString> gib_ortteile(CCDataBase* db, const CQString& plz, const CQString& gemeinde);
    // The empty text plus the streets of the district; else of postcode and
    // municipality; else of the one given; else all.
    static std::set<CQString> gib_strassen(CCDataBase* db, const CQString& plz, const CQString& gemeinde,
                                           const CQString& ortsteil);
    // The one municipality of the district, else empty.
    static CQString gib_ort_aus_ortsteil(CCDataBase* db, const CQString& ortsteil);
    // The first postcode of the street as delivered, else empty.
    static CQString gib_plz_aus_strasse(CCDataBase* db, const CQString& strasse);
    // The one postcode of the district / municipality, else empty.
    static CQString gib_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil);
    static bool pruefe_plz_aus_ortsteil(CCDataBase* db, const CQString& ortsteil, const CQString& plz);
    static CQString gib_plz_aus_ort(CCDataBase* db, const CQString& gemeinde);
    static bool pruefe_plz_aus_ort(CCDataBase* db, const CQString& gemeinde, const CQString& plz);

    // Address of the installation (the last row counts; the house number
    // only in customer version 27); all empty when it is not registered.
    static CAnlageInfo gib_info_anlage(CCDataBase* db, const CQString& anlage);
    // Installations of the branch (all for an empty one), as delivered.
    static std::list<CQString> gib_anlagen_gemeinden(CCDataBase* db, const CQString& sparte);
    // Installations of the branch and municipality, each only when given.
    static std::set<CQString> gib_anlagen(CCDataBase* db, const CQString& sparte, const CQString& gemeinde);
};
