/*
 * Wraps a catalogue in a view that hides the keys beginning with one of several prefixes. Queries
 * for a single key test that key first and answer an empty text or false when it is hidden. List
 * queries fetch the list from the wrapped catalogue and drop the hidden pairs afterwards. Both
 * ways end in the same key test, so a key missing from the lists cannot be looked up either.
 */
#include "zevav/entry/eintritt_b_hilfen.h"

#include "zevav/model/cinfobasisinterface.h"

namespace {

class CKatalogOhne : public CInfoBasisInterface {
public:
    CKatalogOhne(const CInfoBasisInterface* katalog, QStringList praefixe)
        : fkatalog(katalog), fpraefixe(std::move(praefixe))
    {
    }

    CQString gib_htmltext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_htmltext(code) : CQString();
    }
    CQString gib_langtext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_langtext(code) : CQString();
    }
    CQString gib_kurztext(const CQString& code) const override
    {
        return erlaubt(code) ? fkatalog->gib_kurztext(code) : CQString();
    }
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override
    {
        return filtere(fkatalog ? fkatalog->gib_kinder_langtext(vater) : CInfoPaarListe());
    }
    CInfoPaarListe gib_alle_langtext(bool mit_gruppen) const override
    {
        return filtere(fkatalog ? fkatalog->gib_alle_langtext(mit_gruppen) : CInfoPaarListe());
    }
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override
    {
        return filtere(fkatalog ? fkatalog->gib_kinder_kurztext(vater) : CInfoPaarListe());
    }
    CInfoPaarListe gib_alle_kurztext(bool mit_gruppen) const override
    {
        return filtere(fkatalog ? fkatalog->gib_alle_kurztext(mit_gruppen) : CInfoPaarListe());
    }
    bool existiert_code(const CQString& code, bool nur_blatt) const override
    {
        return erlaubt(code) && fkatalog->existiert_code(code, nur_blatt);
    }

private:
    // Without a catalogue no key is allowed, so the single-key queries never reach the null
    // pointer. The prefix "8" hides "8" and "81" but not "18".
    bool erlaubt(const CQString& code) const
    {
        if (!fkatalog) return false;
        for (const QString& p : fpraefixe)
            if (code.startsWith(p)) return false;
        return true;
    }
    // Takes the list by value, so the kept pairs can be moved out of it; their order stays the
    // same.
    CInfoPaarListe filtere(CInfoPaarListe liste) const
    {
        CInfoPaarListe ergebnis;
        for (auto& paar : liste)
            if (erlaubt(paar.first)) ergebnis.push_back(std::move(paar));
        return ergebnis;
    }

    // Not owned, so the catalogue must outlive this view.
    const CInfoBasisInterface* fkatalog;
    QStringList fpraefixe;
};

}  // namespace

std::unique_ptr<CInfoBasisInterface> erzeuge_katalog_ohne(const CInfoBasisInterface* katalog,
                                                          const QStringList& praefixe)
{
    return std::make_unique<CKatalogOhne>(katalog, praefixe);
}
