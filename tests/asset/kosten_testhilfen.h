// The voltage groups 2 ("20 kV") and 3 ("110 kV") and the entry "999" as
// the catalogue of the cost model's row walk while it lives, with the
// quantity catalogue copied into the working folder.
#pragma once

#include "asset/ckostenmodell.h"
#include "tests/asset/menge_testdatenbank.h"
#include "zevav/model/cvdnmisc.h"

#include <memory>
#include <utility>

namespace orvesta::test {

class CKostenTestKatalog {
public:
    CKostenTestKatalog()
    {
        fbereit = kopiere_support_datei(QStringLiteral("schaden_mengengeruest.inf"));
        fspannungen = std::make_unique<CDynInfoBasis>(CQString("Spannungsgruppe"));
        CInfoEintraege eintraege;
        for (const auto& [code, text] : {std::pair{"2", "20 kV"}, {"999", "alle"}, {"3", "110 kV"}}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.flangtext = CQString(text);
            eintraege.push_back(e);
        }
        fspannungen->setze_eintraege(eintraege);
        fvorher = CVDNmisc::gib_instanz()->gib_katalog(EVdnKatalog::Spannungsgruppe);
        CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fspannungen.get());
    }
    ~CKostenTestKatalog() { CVDNmisc::gib_instanz()->setze_katalog(EVdnKatalog::Spannungsgruppe, fvorher); }
    CKostenTestKatalog(const CKostenTestKatalog&) = delete;
    CKostenTestKatalog& operator=(const CKostenTestKatalog&) = delete;

    bool ist_bereit() const { return fbereit; }

private:
    bool fbereit = false;
    std::unique_ptr<CDynInfoBasis> fspannungen;
    CInfoBasisInterface* fvorher = nullptr;
};

// The first row of the table with that voltage group and object type (and
// component when it is not 99999999).
inline CKostenZeile* finde_testzeile(const CKostenModell& m, int spg, uint32_t klasse,
                                     uint32_t komponente = 99999999)
{
    CKostenTableModel* t = m.gib_kostentabelle();
    for (int i = 0; t && i < t->gib_anzahl_zeilen(); ++i) {
        CKostenZeile* z = t->gib_zeile(i);
        const CBasisMengeKey& k = z->fart.fschluessel;
        if (static_cast<int>(k.fnetzschluessel.spgruppe) == spg && k.fclass == klasse &&
            (komponente == 99999999 || k.fsubclass == komponente))
            return z;
    }
    return nullptr;
}

}  // namespace orvesta::test
