/*
 * Keeps a voltage dip as one database row and writes it out as XML. The typed accessors pass a
 * column number on to the row object, and the other methods work through them rather than on the
 * row directly. Emptiness test and export use raw reads for numbers, so "not set" stays
 * distinguishable from a real 0 up to the point where it matters.
 */
#include "zevav/model/spannungseinbruch.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/strom_datenstruktur.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/widgets/cxmlschreiber.h"

ORV_KLASSE_DEF(CSpannungseinbruch, CObjekt)

CSpannungseinbruch::CSpannungseinbruch(CStoerung* stoerung)
    : fstoerung(stoerung), fdaten(std::make_unique<CDBDaten>(gib_db_tabelle(TABELLE)))
{
}

// The row is copied into a CDBDaten of its own, while the fault comes from the argument, not from
// the source; the copied fault id column is left as it was.
CSpannungseinbruch::CSpannungseinbruch(CStoerung* stoerung, const CSpannungseinbruch& quelle)
    : CObjekt(quelle), fstoerung(stoerung), fdaten(std::make_unique<CDBDaten>(*quelle.fdaten))
{
}

// Defined here because the header only forward-declares CDBDaten, and unique_ptr needs the
// complete type to delete it.
CSpannungseinbruch::~CSpannungseinbruch() = default;

void CSpannungseinbruch::ausgabe(std::ostream&) const {}

int CSpannungseinbruch::gib_uint(unsigned spalte, bool roh) const { return fdaten->gib_int(spalte, roh); }
double CSpannungseinbruch::gib_double(unsigned spalte, bool roh) const { return fdaten->gib_double(spalte, roh); }
CQString CSpannungseinbruch::gib_string(unsigned spalte) const { return fdaten->gib_string(spalte); }
CZeitVDN CSpannungseinbruch::gib_zeit(unsigned spalte) const { return fdaten->gib_zeit(spalte); }
void CSpannungseinbruch::setze_uint(unsigned spalte, int wert) { fdaten->setze_int(spalte, wert); }
void CSpannungseinbruch::setze_double(unsigned spalte, double wert) { fdaten->setze_double(spalte, wert); }
void CSpannungseinbruch::setze_string(unsigned spalte, const CQString& wert) { fdaten->setze_string(spalte, wert); }
void CSpannungseinbruch::setze_zeit(unsigned spalte, const CZeitVDN& wert) { fdaten->setze_zeit(spalte, wert); }

// Without a fault the fault id column keeps its previous value. Duration, voltages, loads and
// comment are not touched, so on a copied dip they survive.
void CSpannungseinbruch::initialisiere(const CZeitVDN& beginn)
{
    if (fstoerung) setze_uint(SPALTE_STOERUNG_ID, fstoerung->gib_iddatenbank());
    setze_uint(SPALTE_ID, -1);
    setze_zeit(SPALTE_BEGINN, beginn);
}

bool CSpannungseinbruch::ist_leer() const
{
    // The raw flag is needed: a plain read gives 0 for "not set" and would never equal 99999999. A
    // dip without begin but with a stored duration of 0 is therefore not empty.
    return gib_zeit(SPALTE_BEGINN).ist_ungueltig() && gib_uint(SPALTE_DAUER, true) == 99999999 &&
           gib_double(SPALTE_RESTSPANNUNG, true) == 99999999.0;
}

void CSpannungseinbruch::schreibe_xml() const
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x) return;
    x->oeffne_element(CQString("Spannungseinbrueche"), CQString("Spannungseinbruch"));
    x->schreibe_element_zeit(CQString("SE_Beginn_TEA"), gib_zeit(SPALTE_BEGINN));
    // Raw again, so the writer receives the 99999999 marker itself and can leave the element out.
    x->schreibe_element_int_wenn_wert(CQString("SE_Dauer_TEU"), gib_uint(SPALTE_DAUER, true));
    x->schreibe_element_double(CQString("SE_Restspannung_RES"), gib_double(SPALTE_RESTSPANNUNG, true));
    x->schreibe_element_double(CQString("SE_Werkslast_RWL"), gib_double(SPALTE_WERKSLAST, true));
    x->schreibe_element_double(CQString("SE_Werkslastausfall_RWA"), gib_double(SPALTE_WERKSLASTAUSFALL, true));
    x->schreibe_element_int_wenn_wert(CQString("SE_Letztverbraucherabgaenge_RLA"),
                                      gib_uint(SPALTE_LV_ABGAENGE, true));
    x->schreibe_element_int_wenn_wert(CQString("SE_Letztverbraucherabgaenge_Netz_RLN"),
                                      gib_uint(SPALTE_LV_ABGAENGE_NETZ, true));
    x->schreibe_element_wenn_text(CQString("SE_Kommentar_REK"), gib_string(SPALTE_KOMMENTAR));
}
