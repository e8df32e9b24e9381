// The DVGW tags of the water columns ("wasser_dvgwtags.inf"): the names the
// exchange format and the DVGW statistics give column values where they
// differ from the database column names.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CDBDatenstruktur;
class QString;

class CWasserDVGWTags {
public:
    // Reads the file at pfad ("<identifier>;<tag>" lines, "!" comments);
    // false, the tags kept, when it cannot be opened. Bad lines are logged
    // and passed over.
    bool lies_datei(const QString& pfad);
    // The tag of the first entry of the column; empty when none.
    CQString gib_tag(unsigned int spalte) const;
    // The tag, else the column's database name in that table; empty when the
    // table is not described.
    CQString gib_tag_oder_spalte(const CDBDatenstruktur* struktur, unsigned int tabelle, unsigned int spalte) const;
    // The column of an element name (case-insensitive, with the AWST_ and
    // STRUK_ variants); 99999999 when none.
    unsigned int gib_spalte_zu_tag(const QString& name) const;

    const std::vector<unsigned int>& gib_spalten() const { return fspalten; }
    const std::vector<CQString>& gib_tags() const { return ftags; }

private:
    std::vector<unsigned int> fspalten;
    std::vector<CQString> ftags;
};

// The tags of the program's water database object (not owned; null while
// there is none).
void setze_wasser_dvgw_tags(const CWasserDVGWTags* tags);
const CWasserDVGWTags* gib_wasser_dvgw_tags();

// Look-ups on the program's tags; the empty text / 99999999 without them.
CQString gib_dvgw_tag(unsigned int spalte);
CQString gib_dvgw_tag_oder_spalte(unsigned int tabelle, unsigned int spalte);
unsigned int gib_spalte_zu_dvgw_tag(const QString& name);
