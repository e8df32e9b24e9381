// Lookup interface of a key catalogue: code to text, the children of a code,
// the whole list. The electricity catalogues and those of the other sectors
// answer it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>
#include <vector>

// (code, text) pairs in entry order.
using CInfoPaar = std::pair<CQString, CQString>;
using CInfoPaarListe = std::vector<CInfoPaar>;

class CInfoBasisInterface {
public:
    CInfoBasisInterface() = default;
    CInfoBasisInterface(const CInfoBasisInterface&) = default;
    CInfoBasisInterface& operator=(const CInfoBasisInterface&) = default;
    virtual ~CInfoBasisInterface();

    // Texts of the first entry with that code; empty when there is none.
    virtual CQString gib_htmltext(const CQString& code) const = 0;
    virtual CQString gib_langtext(const CQString& code) const = 0;
    virtual CQString gib_kurztext(const CQString& code) const = 0;
    // (code, long text) of every entry whose parent is vater; "" is the top.
    virtual CInfoPaarListe gib_kinder_langtext(const CQString& vater) const = 0;
    // (code, long text) of every entry; codes starting with "#" (generated
    // groups) only with mit_gruppen.
    virtual CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const = 0;
    virtual CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const = 0;
    virtual CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const = 0;
    // An entry has the code; with nur_blatt also no entry names it as parent.
    virtual bool existiert_code(const CQString& code, bool nur_blatt) const = 0;
};
