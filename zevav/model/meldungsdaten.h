// The message record of a fault under customer version 27: who took the
// report that led to the fault, when, from whom and where, and to whom it
// was forwarded. The values are a row of the messages table of the
// electricity database description; which columns it has is up to that
// description. The fault owns its message record.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <iosfwd>
#include <memory>

class CDBDaten;

class CMeldung : public CObjekt {
public:
    ORV_KLASSE

    static constexpr unsigned TABELLE = 19;

    // A new row with the description's defaults.
    CMeldung();
    // A record of its own with the other's values.
    CMeldung(const CMeldung& quelle);
    CMeldung& operator=(const CMeldung&) = delete;
    ~CMeldung() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    CDBDaten& gib_daten() { return *fdaten; }
    const CDBDaten& gib_daten() const { return *fdaten; }

    // The element "Meldung" inside the innermost open element of the
    // current writer, one child per column of the table named by its
    // database column, kind by kind in the description's order: times,
    // flags ("1"/"0", always), integers and enumerators (0 and unset left
    // out), numbers (0 counts as unset), non-empty texts; text lists and
    // long texts are not written. The element stays open. Nothing without
    // a current writer; an empty element without the table.
    void schreibe_xml() const;

private:
    std::unique_ptr<CDBDaten> fdaten;
};
