/*
 * Holds a key catalogue as a flat list of entries, in which groups and their members are linked
 * only by the parent's code. The list is filled by copying another catalogue, by a list handed in
 * or by lese, which picks one named section out of a catalogue file and appends its rows. Lookups
 * go through finde, and the four list getters share one filter, liste. The free functions at the
 * end work on a registry of catalogues, each of which reads its own section from the same file.
 */
#include "evaluations/cdyninfobasis.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/model/cinfobasis_intern.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

using namespace infobasis_intern;

ORV_KLASSE_DEF(CDynInfoBasis, CObjekt)

namespace {

void melde_fehler(const char* methode, const QString& text)
{
    protokolliere_meldung(E_EINGABEFEHLER, CDynInfoBasis::klassen_id(), CQString(methode), CQString(text));
}

}  // namespace

CDynInfoBasis::CDynInfoBasis(CDynInfoBasisListe* registry, const CQString& name, int kennungsposition)
    : fname(name), fkennungsposition(kennungsposition)
{
    // The registry keeps a bare pointer, so the catalogue has to live as long as the registry is
    // used.
    if (registry) registry->append(this);
}

CDynInfoBasis::CDynInfoBasis(CInfoBasisInterface* quelle, const CQString& name) : fname(name)
{
    if (!quelle) return;
    // Any other kind of source leaves the position at 0, with which nimmt_zeile accepts every row.
    if (auto* dyn = dynamic_cast<CDynInfoBasis*>(quelle)) fkennungsposition = dyn->fkennungsposition;
    // Texts are fetched again by code, so of several entries sharing a code the source's lookup
    // decides which text is copied. Parent, marking and mode flags are not taken over, and the
    // additional text becomes the long text.
    for (const CInfoPaar& paar : quelle->gib_alle_langtext(false)) {
        CInfoEintrag e;
        e.fcode = paar.first;
        e.flangtext = quelle->gib_langtext(paar.first);
        e.fkurztext = quelle->gib_kurztext(paar.first);
        e.fhtmltext = quelle->gib_htmltext(paar.first);
        e.fzusatztext = e.flangtext;
        feintraege.push_back(e);
    }
}

CDynInfoBasis::CDynInfoBasis(const CQString& name) : fname(name) {}

CDynInfoBasis::~CDynInfoBasis() = default;

void CDynInfoBasis::ausgabe(std::ostream&) const {}

const CInfoEintrag* CDynInfoBasis::finde(const CQString& code) const
{
    // Linear search; with duplicate codes the first entry wins.
    for (const CInfoEintrag& e : feintraege)
        if (e.fcode == code) return &e;
    return nullptr;
}

CQString CDynInfoBasis::gib_htmltext(const CQString& code) const
{
    const CInfoEintrag* e = finde(code);
    return e ? e->fhtmltext : CQString();
}

CQString CDynInfoBasis::gib_langtext(const CQString& code) const
{
    const CInfoEintrag* e = finde(code);
    return e ? e->flangtext : CQString();
}

CQString CDynInfoBasis::gib_kurztext(const CQString& code) const
{
    const CInfoEintrag* e = finde(code);
    return e ? e->fkurztext : CQString();
}

CInfoPaarListe CDynInfoBasis::liste(const CQString* vater, bool mit_gruppen, bool kurz) const
{
    CInfoPaarListe paare;
    for (const CInfoEintrag& e : feintraege) {
        // With a parent given, only its direct children pass and mit_gruppen has no effect.
        // Without one, entries whose code starts with "#" pass only if groups are wanted.
        if (vater ? e.fvater != *vater : (!mit_gruppen && e.fcode.startsWith(QLatin1Char('#')))) continue;
        paare.emplace_back(e.fcode, kurz ? e.fkurztext : e.flangtext);
    }
    return paare;
}

CInfoPaarListe CDynInfoBasis::gib_kinder_langtext(const CQString& vater) const
{
    return liste(&vater, true, false);
}

CInfoPaarListe CDynInfoBasis::gib_alle_langtext(bool mit_gruppen) const
{
    return liste(nullptr, mit_gruppen, false);
}

CInfoPaarListe CDynInfoBasis::gib_kinder_kurztext(const CQString& vater) const
{
    return liste(&vater, true, true);
}

CInfoPaarListe CDynInfoBasis::gib_alle_kurztext(bool mit_gruppen) const
{
    return liste(nullptr, mit_gruppen, true);
}

bool CDynInfoBasis::existiert_code(const CQString& code, bool) const
{
    return finde(code) != nullptr;
}

CQString CDynInfoBasis::gib_schluessel_zu(const CQString& wert, const int& spalte) const
{
    for (const CInfoEintrag& e : feintraege) {
        const CQString* feld = &e.fkurztext;
        switch (spalte) {
        case 0: feld = &e.flangtext; break;
        case 1: feld = &e.fcode; break;
        case 2: feld = &e.fkennung; break;
        case 4: feld = &e.fhtmltext; break;
        case 5: feld = &e.fzusatztext; break;
        default: break;
        }
        if (*feld == wert) return e.fcode;
    }
    return CQString();
}

void CDynInfoBasis::setze_eintraege(CInfoEintraege eintraege)
{
    // Replaces the whole list, whereas reading a file appends to it.
    feintraege = std::move(eintraege);
}

bool CDynInfoBasis::nimmt_zeile(const CQString& kennung) const
{
    // The position counts from 1, and anything below switches the filter off. Position 3 accepts
    // "0010", whose third character is "1", and refuses "00" as too short.
    if (fkennungsposition < 1) return true;
    if (kennung.size() < fkennungsposition) return false;
    return kennung.at(fkennungsposition - 1) == QLatin1Char('1');
}

bool CDynInfoBasis::lese_datei(CQString dateiname)
{
    return lese(dateiname) == Ergebnis::gelesen;
}

CDynInfoBasis::Ergebnis CDynInfoBasis::lese(const CQString& dateiname)
{
    QString pfad = suche_support_datei(dateiname, true, true);
    // If the search finds nothing, the name is tried as given, so a plain path works too.
    if (pfad.isEmpty()) pfad = dateiname;
    std::unique_ptr<CKatalogleser> leser;
    try {
        leser = std::make_unique<CKatalogleser>(CQString(pfad), "lese_datei");
    } catch (const CFehlerBasis&) {
        melde_fehler("lese_datei", QCoreApplication::translate("CDynInfoBasis", "Kann Datei %1 nicht zum Lesen oeffnen")
                                       .arg(dateiname));
        return Ergebnis::nicht_lesbar;
    }

    Ergebnis ergebnis = Ergebnis::gelesen;
    bool im_abschnitt = false;
    bool nach_zeile = false;
    CQString vater;
    int zaehler = 0;
    SKatalogzeile z;
    while (leser->naechste(z)) {
        if (z.kopf) {
            // The section ends at the first header with another name; a repeated header of the
            // same name continues it but forgets the current parent.
            if (z.name == fname) {
                im_abschnitt = true;
                vater.clear();
            } else if (im_abschnitt) {
                break;
            }
            continue;
        }
        if (!im_abschnitt) continue;
        const CQIOZeileExcel& zellen = z.zellen;
        const int anzahl = zellen.gib_anzahl();
        const bool mit_kennung = anzahl > 2;
        const CQString k = mit_kennung ? zellen.gib_element(2) : CQString();
        if (!z.gruppe) {
            if (anzahl < 2) {
                // A data line needs text and code.
                melde_fehler("lese_datei", QCoreApplication::translate("CDynInfoBasis", "Fehlerhafte Zeile (%1) in Datei %2")
                                               .arg(z.nummer)
                                               .arg(dateiname));
                ergebnis = Ergebnis::fehlerhaft;
                continue;
            }
            // Set before the filter, so a refused row also counts as a data row for the next group
            // line.
            nach_zeile = true;
            CInfoEintrag e = neuer_eintrag(zellen);
            e.fcode = zellen.gib_element(1);
            if (mit_kennung) {
                if (!nimmt_zeile(k)) continue;
                // "1010AB" yields the flags "1010" and the marking "AB"; with four characters or
                // fewer the marking stays unset.
                e.fmodusflags = CQString(k.left(4));
                if (k.size() > 4) e.fkennung = CQString(k.mid(4));
                e.flangtext = mit_code(e.flangtext, e.fcode);
            }
            feintraege.push_back(e);
            continue;
        }
        const CQString c0 = zellen.gib_element(0);
        // Searched from the end, so the latest entry with this long text is found. Such a group
        // line adds nothing but makes the existing entry the current parent again.
        const auto gleich = std::find_if(feintraege.rbegin(), feintraege.rend(),
                                         [&](const CInfoEintrag& e) { return e.flangtext == c0; });
        if (gleich != feintraege.rend()) {
            vater = gleich->fcode;
            nach_zeile = false;
            continue;
        }
        CInfoEintrag e = neuer_eintrag(zellen);
        // Group lines that follow each other nest, each below the one before. After a data row, a
        // group instead returns to the level of the catalogue's first entry.
        if (nach_zeile)
            e.fvater = feintraege.empty() ? CQString() : feintraege.front().fvater;
        else
            e.fvater = vater;
        bool nehmen = true;
        if (mit_kennung) {
            e.fcode = zellen.gib_element(1);
            if (e.fcode.isEmpty())
                e.fcode = naechster_gruppencode(zaehler);
            else
                e.flangtext = mit_code(c0, e.fcode);
            // Unlike in data rows, a short marking is kept whole: "1010" stays "1010", while
            // "1010AB" becomes "AB".
            e.fkennung = k.size() > 4 ? CQString(k.mid(4)) : k;
            nehmen = nimmt_zeile(k);
        } else {
            e.fcode = naechster_gruppencode(zaehler);
        }
        // Also done for a group the filter refuses, so the next group line may name a parent that
        // is not in the list.
        vater = e.fcode;
        if (nehmen) feintraege.push_back(e);
        nach_zeile = false;
    }
    return ergebnis;
}

bool lade_katalogdatei(CDynInfoBasisListe* registry, CQString dateiname)
{
    if (!registry) return false;
    bool gut = true;
    for (CDynInfoBasis* katalog : *registry) {
        const CDynInfoBasis::Ergebnis ergebnis = katalog->lese(dateiname);
        // Entries that earlier catalogues have already read stay in place.
        if (ergebnis == CDynInfoBasis::Ergebnis::nicht_lesbar) return false;
        if (ergebnis == CDynInfoBasis::Ergebnis::fehlerhaft) gut = false;
    }
    return gut;
}

CDynInfoBasis* finde_katalog(CDynInfoBasisListe* registry, CQString name)
{
    if (!registry) return nullptr;
    for (CDynInfoBasis* katalog : *registry)
        if (katalog->gib_name() == name) return katalog;
    return nullptr;
}
