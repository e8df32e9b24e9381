#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdatenstruktur.h"

namespace {

const CDBDatenstruktur*& datenstruktur()
{
    static const CDBDatenstruktur* struktur = nullptr;
    return struktur;
}

}  // namespace

void setze_db_datenstruktur(const CDBDatenstruktur* struktur) { datenstruktur() = struktur; }

const CDBDatenstruktur* gib_db_datenstruktur() { return datenstruktur(); }

const CDBTabelle* gib_db_tabelle(unsigned tabelle)
{
    const CDBDatenstruktur* struktur = datenstruktur();
    if (!struktur || !struktur->hat_tabelle(tabelle)) return nullptr;
    return struktur->gib_tabelle(tabelle);
}
