/*
 * Keeps one database row per message and writes it as XML. A new message builds its row from the
 * table description, a copy duplicates the row, and schreibe_xml opens an element in the current
 * writer before the shared row writer fills it.
 */
#include "zevav/model/meldungsdaten.h"

#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/tabellenzeile_xml.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/widgets/cxmlschreiber.h"

ORV_KLASSE_DEF(CMeldung, CObjekt)

CMeldung::CMeldung() : fdaten(std::make_unique<CDBDaten>(gib_db_tabelle(TABELLE))) {}

CMeldung::CMeldung(const CMeldung& quelle) : CObjekt(quelle), fdaten(std::make_unique<CDBDaten>(*quelle.fdaten)) {}

// Defined here because the header only declares CDBDaten, and unique_ptr needs the complete type
// to delete it.
CMeldung::~CMeldung() = default;

void CMeldung::ausgabe(std::ostream&) const {}

void CMeldung::schreibe_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x) return;
    x->oeffne_element(x->gib_aktuelles_element(), CQString("Meldung"));
    schreibe_tabellenzeile_xml(*x, *fdaten);
}
