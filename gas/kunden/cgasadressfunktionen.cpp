// The street directory ux_strassen of customer version 24: the directory
// look-ups on the gas database's connection.
#include "gas/kunden/cgasnetzfunktionen.h"

#include "evaluations/cfunktionenkastuv.h"
#include "gas/meldung/gasereignis_strassen.h"

#include "foundation/widgets/ccombobox.h"

// The connection is fetched anew for each look-up and nothing is cached here. The std::set
// delivers the entries sorted and without duplicates.
std::set<CQString> CHUVANTO_Gasfunktionen::gib_plz() { return CFunktionenKastuv::gib_plz(gib_gas_verbindung()); }

bool CHUVANTO_Gasfunktionen::pruefe_plz(const CQString& plz)
{
    return CFunktionenKastuv::pruefe_plz(gib_gas_verbindung(), plz);
}

std::set<CQString> CHUVANTO_Gasfunktionen::gib_orte(const CQString& plz)
{
    return CFunktionenKastuv::gib_orte(gib_gas_verbindung(), plz);
}

// The look-ups narrow step by step: postcode to places, postcode and place to districts, and all
// three to streets.
std::set<CQString> CHUVANTO_Gasfunktionen::gib_ortteile(const CQString& plz, const CQString& gemeinde)
{
    return CFunktionenKastuv::gib_ortteile(gib_gas_verbindung(), plz, gemeinde);
}

std::set<CQString> CHUVANTO_Gasfunktionen::gib_strassen(const CQString& plz, const CQString& gemeinde,
                                                        const CQString& ortsteil)
{
    return CFunktionenKastuv::gib_strassen(gib_gas_verbindung(), plz, gemeinde, ortsteil);
}

CQString CHUVANTO_Gasfunktionen::gib_ort_aus_ortsteil(const CQString& ortsteil)
{
    return CFunktionenKastuv::gib_ort_aus_ortsteil(gib_gas_verbindung(), ortsteil);
}

CQString CHUVANTO_Gasfunktionen::gib_plz_aus_strasse(const CQString& strasse)
{
    return CFunktionenKastuv::gib_plz_aus_strasse(gib_gas_verbindung(), strasse);
}

CQString CHUVANTO_Gasfunktionen::gib_plz_aus_ortsteil(const CQString& ortsteil)
{
    return CFunktionenKastuv::gib_plz_aus_ortsteil(gib_gas_verbindung(), ortsteil);
}

// The district comes first and the postcode second; both have the same type, so swapped arguments
// would compile unnoticed.
bool CHUVANTO_Gasfunktionen::pruefe_plz_aus_ortsteil(const CQString& ortsteil, const CQString& plz)
{
    return CFunktionenKastuv::pruefe_plz_aus_ortsteil(gib_gas_verbindung(), ortsteil, plz);
}

CQString CHUVANTO_Gasfunktionen::gib_plz_aus_ort(const CQString& gemeinde)
{
    return CFunktionenKastuv::gib_plz_aus_ort(gib_gas_verbindung(), gemeinde);
}

bool CHUVANTO_Gasfunktionen::pruefe_plz_aus_ort(const CQString& gemeinde, const CQString& plz)
{
    return CFunktionenKastuv::pruefe_plz_aus_ort(gib_gas_verbindung(), gemeinde, plz);
}

// Fills the box in the sorted order of the set and selects text. With fehlende_ergaenzen a text
// missing from the set goes in front: B with the set A, C gives B, A, C. An empty text is added in
// the same way if the set lacks it. Without leeren the entries are appended to those already
// there.
void CHUVANTO_Gasfunktionen::fuelle_combobox_menge(CComboBox* box, const std::set<CQString>& liste,
                                                   const CQString& text, bool fehlende_ergaenzen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    if (fehlende_ergaenzen && liste.count(text) == 0) box->addItem(QString(text));
    for (const CQString& eintrag : liste) box->addItem(QString(eintrag));
    // Set last, once the entries it can refer to are in the box.
    box->setze_aktuellen_text(text);
}
