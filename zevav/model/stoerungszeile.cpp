/*
 * Builds a fresh row from its table description, or copies another row's values; either way each
 * row owns a CDBDaten of its own.
 */
#include "zevav/model/stoerungszeile.h"

#include "zevav/model/strom_datenstruktur.h"

CStoerungsZeile::CStoerungsZeile(CStoerung* stoerung, unsigned tabelle)
    : fstoerung(stoerung), fdaten(std::make_unique<CDBDaten>(gib_db_tabelle(tabelle)))
{
}

CStoerungsZeile::CStoerungsZeile(CStoerung* stoerung, const CStoerungsZeile& quelle)
    : CObjekt(quelle), fstoerung(stoerung), fdaten(std::make_unique<CDBDaten>(*quelle.fdaten))
{
}

CStoerungsZeile::~CStoerungsZeile() = default;
