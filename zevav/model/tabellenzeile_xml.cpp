/*
 * Drives the export of a row from its table description: the id lists of the column kinds are
 * walked one after another, and a column id serves as the key for both element name and value. The
 * elements therefore come out grouped by kind.
 */
#include "zevav/model/tabellenzeile_xml.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"

void schreibe_tabellenzeile_xml(CXmlSchreiber& x, const CDBDaten& daten, const FSpaltenAttribute& text_attribute)
{
    const CDBTabelle* tabelle = daten.gib_tabelle();
    // Without a description there are no ids to walk, so the writer stays untouched.
    if (!tabelle) return;
    for (unsigned spalte : tabelle->gib_ids_zeit())
        x.schreibe_element_zeit(tabelle->gib_spaltenname(spalte), daten.gib_zeit(spalte));
    for (unsigned spalte : tabelle->gib_ids_bool())
        x.schreibe_element_01(tabelle->gib_spaltenname(spalte), daten.gib_bool(spalte));
    for (unsigned spalte : tabelle->gib_ids_uint())
        x.schreibe_element_int(tabelle->gib_spaltenname(spalte), daten.gib_int(spalte, true), CXmlAttribute(), false);
    for (unsigned spalte : tabelle->gib_ids_enum())
        x.schreibe_element_int(tabelle->gib_spaltenname(spalte), static_cast<int>(daten.gib_enum(spalte)),
                               CXmlAttribute(), false);
    for (unsigned spalte : tabelle->gib_ids_double())
        x.schreibe_element_double(tabelle->gib_spaltenname(spalte), daten.gib_double(spalte, true), CXmlAttribute(),
                                  99999999u);
    for (unsigned spalte : tabelle->gib_ids_string()) {
        const CQString text = daten.gib_string(spalte);
        // Calling an empty std::function would throw, so it is tested first. A callback that is
        // set also runs for empty texts, because the argument is evaluated before the writer
        // decides.
        x.schreibe_element_wenn_text(tabelle->gib_spaltenname(spalte), text,
                                     text_attribute ? text_attribute(spalte, text) : CXmlAttribute());
    }
}
