/*
 * Puts guards in front of column lookups and time fields, so callers may pass a negative column or
 * work without a database.
 */
#include "zevav/db/abfragehilfen.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenregister.h"

namespace CImport {

namespace {

int position(int spalte, int (*finde)(unsigned int))
{
    // Without this test -1 would turn into the largest unsigned number and be looked up as a
    // column.
    return spalte < 0 ? -1 : finde(static_cast<unsigned int>(spalte));
}

}  // namespace

int gib_spaltenindex_stoerung(int spalte) { return position(spalte, &gib_stoe_spaltenposition); }
int gib_spaltenindex_fehlerort(int spalte) { return position(spalte, &gib_fe_spaltenposition); }
int gib_spaltenindex_vu(int spalte) { return position(spalte, &gib_vu_spaltenposition); }

void schreibe_zeitfeld(bool einfuegen, CSqlFelder& felder, CQString spalte, CZeitVDN zeit,
                       bool millisekunden)
{
    // Without a database felder stays as it is, and the caller gets no sign of it.
    if (!CIDataBase::gib_datenbank())
        return;
    CIDataBase::schreibe_feld_zeit(einfuegen, felder, spalte, zeit, millisekunden);
}

}  // namespace CImport
