/*
 * Reads one section of a statistics file into a flat list of entries in file order; the tree
 * exists only through the parent key each entry carries. Catalogues enter themselves in their
 * sector's register when constructed. lese_alle then walks the register, reading each one and
 * expanding its references, which can create and register further catalogues. Lookups search the
 * list from the front, so with duplicate keys the first entry answers. They find nothing until
 * lese has run.
 */
#include "sektor/csektorinfobasis.h"

#include "zevav/model/cinfobasis_intern.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CSektorInfoBasis, CObjekt)

using namespace infobasis_intern;

bool InfoBasisEintrag::operator==(const InfoBasisEintrag& o) const
{
    return oberschluessel == o.oberschluessel && schluessel == o.schluessel && anzeigetext == o.anzeigetext &&
           text2 == o.text2 && text3 == o.text3 && text4 == o.text4 && zusatz == o.zusatz && reserve == o.reserve;
}

namespace {

// Character n of the flags belongs to mode n: "0100" holds for mode 1 only. A mode beyond the end
// of the string does not hold.
bool gilt_fuer_modus(const CQString& flags, unsigned modus)
{
    return modus < static_cast<unsigned>(flags.size()) && flags.at(static_cast<int>(modus)) == QLatin1Char('1');
}

// Texts 2 to 4 of a line (column 1 where missing or empty).
InfoBasisEintrag neuer_eintrag_aus(const CQIOZeileExcel& z)
{
    // Key, parent, display text and suffix are left to the caller, as data and group lines fill
    // them differently.
    InfoBasisEintrag e;
    const CQString text = zelle(z, 0);
    e.text2 = zelle_oder(z, 3, text);
    e.text3 = zelle_oder(z, 4, text);
    e.text4 = zelle_oder(z, 5, text);
    return e;
}

// The first four characters are the mode flags: "1100+Name" gives "+Name", "1100" gives an empty
// suffix.
CQString zusatz_aus(const CQString& flags)
{
    return flags.size() >= 5 ? CQString(flags.mid(4)) : CQString();
}

// With ober given, only its direct children are listed and mit_automatischen has no effect; an
// empty key means the top level. With ober null the whole list is walked and keys starting with
// "#" are left out unless asked for. The member pointer selects which text goes into the pairs.
CInfoPaarListe paare(const std::vector<InfoBasisEintrag>& eintraege, const CQString* ober, bool mit_automatischen,
                     CQString InfoBasisEintrag::*text)
{
    CInfoPaarListe liste;
    for (const InfoBasisEintrag& e : eintraege) {
        if (ober ? e.oberschluessel != *ober : (!mit_automatischen && e.schluessel.startsWith(QLatin1Char('#'))))
            continue;
        liste.emplace_back(e.schluessel, e.*text);
    }
    return liste;
}

void schreibe_zweig(std::ostream& os, const CSektorInfoBasis& katalog, const CQString& ober,
                    const std::string& einzug, std::vector<CQString>& pfad)
{
    for (const CInfoPaar& paar : katalog.gib_unterliste(ober)) {
        os << einzug << paar.first.toStdString() << " - " << paar.second.toStdString() << '\n';
        // A key that is its own ancestor ends the branch.
        if (std::find(pfad.begin(), pfad.end(), paar.first) != pfad.end()) continue;
        // pfad holds just the keys from the top down to this branch. Taking the key off again lets
        // the same key be expanded in a sibling branch.
        pfad.push_back(paar.first);
        schreibe_zweig(os, katalog, paar.first, einzug + "   ", pfad);
        pfad.pop_back();
    }
}

// The catalogue name after the first "+" of a suffix; empty without one.
CQString verweis_in(const CQString& zusatz)
{
    // Later plus signs belong to the name: "x+A+B" gives "A+B".
    const int plus = zusatz.indexOf(QLatin1Char('+'));
    return plus < 0 ? CQString() : CQString(zusatz.mid(plus + 1));
}

// A position past the end appends without padding: position 1 in an empty string ends up at index
// 0. Callers therefore set position 0 first.
void ersetze_zeichen(CQString& z, int pos, QChar c)
{
    if (z.size() > pos)
        z[pos] = c;
    else
        z.append(c);
}

}  // namespace

CSektorInfoBasis::CSektorInfoBasis(const CQString& name, SSektorInfoRegister& register_,
                                   const SSektorInfoRegeln& regeln)
    : fregister(register_), fregeln(regeln), fname(name)
{
    // The register holds plain pointers and does not own the catalogues, so it has to outlive
    // them; the destructor takes the entry out again.
    fregister.kataloge.push_back(this);
}

CSektorInfoBasis::~CSektorInfoBasis()
{
    auto& liste = fregister.kataloge;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void CSektorInfoBasis::ausgabe(std::ostream& os) const
{
    // The top level's parent key counts as visited: an entry with an empty
    // key would otherwise hold the top level again.
    std::vector<CQString> pfad{CQString()};
    schreibe_zweig(os, *this, CQString(), std::string(), pfad);
}

void CSektorInfoBasis::lese(const CQString& pfad)
{
    // The flag is set only after the loop, so a failed open leaves the catalogue unread and lese
    // can be tried again.
    if (fgelesen) return;
    CKatalogleser leser(pfad, "lese", gib_klassen_id());

    unsigned modus = gib_erfassungsmodus();
    QString abschnitt = fname;
    bool alle = fregeln.ohne_variante_alle_zeilen;
    // A variant shares the section of its base name and fixes the mode if that is 0 or 1. "X_B"
    // reads section "X" with mode 1 even when mode 0 is in force, but keeps mode 3. Variants are
    // filtered by flags in any case.
    if (abschnitt.endsWith(QLatin1String("_A")) || abschnitt.endsWith(QLatin1String("_B"))) {
        const unsigned schema = abschnitt.endsWith(QLatin1Char('A')) ? 0u : 1u;
        abschnitt.chop(2);
        if (modus == 0 || modus == 1) modus = schema;
        alle = false;
    }
    const auto gilt = [&](const CQString& flags) { return alle || gilt_fuer_modus(flags, modus); };

    CQString gruppe;
    int n = 0;
    bool im_abschnitt = false;
    bool wartend = false;
    SKatalogzeile zeile;
    while (leser.naechste(zeile)) {
        // The section ends at the next header with another name; a header repeating the name
        // continues it from the top level.
        if (zeile.kopf) {
            if (zeile.name == abschnitt) {
                im_abschnitt = true;
                gruppe.clear();
            } else if (im_abschnitt) {
                break;
            }
            continue;
        }
        if (!im_abschnitt) continue;
        const CQIOZeileExcel& z = zeile.zellen;
        const CQString text = zelle(z, 0);
        const CQString flags = zelle(z, 2);
        if (!zeile.gruppe) {
            // Notes that data came since the last group line, even if the line itself is dropped
            // below. It decides where the next new group hangs.
            wartend = true;
            // Without a third cell there are no flags to test, so the line is reported and
            // skipped.
            if (z.gib_anzahl() < 3) {
                melde_fehlerhafte_zeile("lese", zeile.nummer, pfad, gib_klassen_id());
                continue;
            }
            if (!gilt(flags)) continue;
            InfoBasisEintrag e = neuer_eintrag_aus(z);
            e.oberschluessel = gruppe;
            e.schluessel = zelle(z, 1);
            e.zusatz = zusatz_aus(flags);
            e.anzeigetext = mit_code(text, e.schluessel);
            feintraege.push_back(e);
            continue;
        }
        // A group line naming an existing entry makes it current again.
        const InfoBasisEintrag* vorhanden = nullptr;
        // There is no break, so of several entries with this display text the last one wins. The
        // pointer is used up before anything is appended to the list.
        for (const InfoBasisEintrag& e : feintraege)
            if (e.anzeigetext == text) vorhanden = &e;
        if (vorhanden) {
            gruppe = vorhanden->schluessel;
            wartend = false;
            continue;
        }
        InfoBasisEintrag e = neuer_eintrag_aus(z);
        e.anzeigetext = text;
        // Group lines in direct succession nest; one after data starts afresh. For new groups G1,
        // G2, a data line and G3: G1 is on the top level, G2 under G1, the data under G2, and G3
        // gets the parent of the first entry G1, so it is on the top level again.
        if (!wartend)
            e.oberschluessel = gruppe;
        else if (!feintraege.empty() && !fregeln.gruppe_nach_zeile_oben)
            e.oberschluessel = feintraege.front().oberschluessel;
        bool aufnehmen = true;
        // A short group line has no flags and is taken in every mode, under an automatic key. A
        // longer one brings its own key, or gets an automatic one if that cell is empty, and is
        // subject to the mode.
        if (z.gib_anzahl() < 3) {
            e.schluessel = naechster_gruppencode(n);
        } else {
            e.schluessel = zelle(z, 1);
            if (e.schluessel.isEmpty())
                e.schluessel = naechster_gruppencode(n);
            else
                e.anzeigetext = mit_code(text, e.schluessel);
            aufnehmen = gilt(flags);
            e.zusatz = zusatz_aus(flags);
        }
        // With the rule off, the lines of a group that was not taken move up to that group's
        // parent.
        if (aufnehmen || fregeln.gruppe_ohne_aufnahme_wird_aktuell)
            gruppe = e.schluessel;
        else
            gruppe = e.oberschluessel;
        if (aufnehmen) feintraege.push_back(e);
        wartend = false;
    }
    fgelesen = true;
}

// Replaces an entry that refers to another catalogue by a group with copies of that catalogue's
// entries below it. The result is built in a separate list and swapped in at the end.
void CSektorInfoBasis::loese_verweise_auf()
{
    auto erster = std::find_if(feintraege.begin(), feintraege.end(),
                               [](const InfoBasisEintrag& e) { return e.zusatz.contains(QLatin1Char('+')); });
    if (erster == feintraege.end()) return;
    const CQString erster_name = verweis_in(erster->zusatz);
    // Only the first reference can bring a catalogue into being, and that one is read at once. One
    // already registered is used as it stands, so it must have been read before for its entries to
    // be copied.
    if (!finde(fregister, erster_name)) {
        CSektorInfoBasis* neu = erzeuge_katalog(erster_name);
        if (neu) neu->lese(fregister.dateiname);
    }

    std::vector<InfoBasisEintrag> neu;
    const std::vector<InfoBasisEintrag> alt = feintraege;
    for (const InfoBasisEintrag& x : alt) {
        CQString rest = x.zusatz;
        // If the named catalogue is not found, r stays null: the entry keeps its key and loses
        // only the reference in its suffix.
        const CSektorInfoBasis* r = nullptr;
        if (rest.contains(QLatin1Char('+'))) {
            const CQString name = verweis_in(rest);
            r = finde(fregister, name);
            rest.remove(QLatin1Char('+') + name);
        }
        InfoBasisEintrag a = x;
        a.zusatz = rest;
        // The referring entry turns into a group: key "12" becomes "#12" and " (12)" leaves the
        // display text. Lists without automatic keys then skip it.
        if (r) {
            a.schluessel = CQString(QLatin1Char('#') + x.schluessel);
            a.anzeigetext.remove(QStringLiteral(" (") + x.schluessel + QLatin1Char(')'));
        }
        neu.push_back(a);
        if (!r) continue;
        // The entries as they stand now (this catalogue's own before the pass).
        const std::vector<InfoBasisEintrag> kinder = r == this ? alt : r->feintraege;
        for (const InfoBasisEintrag& y : kinder) {
            // Keys are joined, so "3" below "12" becomes "123".
            const CQString k(x.schluessel + y.schluessel);
            CQString z = y.zusatz;
            // The first two characters of the referring entry's suffix override the child's, the
            // others stay. With "AB" over "x" the result is "AB", which the length test extends to
            // "AB="; "A" over "xyz" gives "Ayz" and is left alone.
            if (!rest.isEmpty()) ersetze_zeichen(z, 0, rest.at(0));
            if (rest.size() > 1) ersetze_zeichen(z, 1, rest.at(1));
            if (z.size() < 3) z.append(QLatin1Char('='));
            InfoBasisEintrag b;
            b.zusatz = z;
            b.text4 = y.text4;
            b.reserve = y.reserve;
            // The code shown in the text has to follow the new key: " (3)" becomes " (123)".
            const CQString mit_k(QString(y.anzeigetext)
                                     .replace(QStringLiteral(" (") + y.schluessel + QLatin1Char(')'),
                                              QStringLiteral(" (") + k + QLatin1Char(')')));
            if (y.oberschluessel.isEmpty()) {
                b.oberschluessel = a.schluessel;
                // An automatic key keeps its "#" in front: "#1" below "12" becomes "#12#1", and
                // its texts stay as they are.
                if (y.schluessel.startsWith(QLatin1Char('#'))) {
                    b.schluessel = CQString(QLatin1Char('#') + k);
                    b.anzeigetext = y.anzeigetext;
                    b.text2 = y.text2;
                    b.text3 = y.text3;
                } else {
                    b.schluessel = k;
                    b.anzeigetext = mit_k;
                    b.text2 = CQString(a.text2 + QStringLiteral(", ") + y.text2);
                    b.text3 = CQString(a.text3 + QStringLiteral(" - ") + y.text3);
                }
            } else {
                b.schluessel = k;
                // For a child of the top-level automatic group "#1" this gives "#12#1", the same
                // key that group received above.
                b.oberschluessel = CQString(QLatin1Char('#') + x.schluessel + y.oberschluessel);
                b.anzeigetext = mit_k;
                b.text2 = CQString(a.text2 + QLatin1Char(' ') + y.text2);
                b.text3 = CQString(a.text3 + QLatin1Char(' ') + y.text3);
            }
            neu.push_back(b);
        }
    }
    feintraege = std::move(neu);
}

void CSektorInfoBasis::lese_alle(SSektorInfoRegister& register_)
{
    // By position: catalogues made by references during the pass are visited too.
    for (size_t i = 0; i < register_.kataloge.size(); ++i) {
        // Each catalogue is expanded right after it is read, so later ones copy the already
        // expanded entries of earlier ones.
        CSektorInfoBasis* k = register_.kataloge[i];
        k->lese(register_.dateiname);
        k->loese_verweise_auf();
    }
}

CSektorInfoBasis* CSektorInfoBasis::finde(const SSektorInfoRegister& register_, const CQString& name)
{
    for (CSektorInfoBasis* k : register_.kataloge)
        if (k->fname == name) return k;
    return nullptr;
}

// The pointer leads into the entry list, so it holds only until lese or loese_verweise_auf changes
// that list.
const InfoBasisEintrag* CSektorInfoBasis::finde_eintrag(const CQString& schluessel) const
{
    for (const InfoBasisEintrag& e : feintraege)
        if (e.schluessel == schluessel) return &e;
    return nullptr;
}

CQString CSektorInfoBasis::gib_text2(const CQString& schluessel) const
{
    const InfoBasisEintrag* e = finde_eintrag(schluessel);
    return e ? e->text2 : CQString();
}

CQString CSektorInfoBasis::gib_text3(const CQString& schluessel) const
{
    const InfoBasisEintrag* e = finde_eintrag(schluessel);
    return e ? e->text3 : CQString();
}

CQString CSektorInfoBasis::gib_anzeigetext(const CQString& schluessel) const
{
    const InfoBasisEintrag* e = finde_eintrag(schluessel);
    return e ? e->anzeigetext : CQString();
}

CQString CSektorInfoBasis::gib_text4(const CQString& schluessel) const
{
    const InfoBasisEintrag* e = finde_eintrag(schluessel);
    return e ? e->text4 : CQString(QCoreApplication::translate("QObject", "<fehlende Angabe>"));
}

CQString CSektorInfoBasis::gib_zusatz(const CQString& schluessel) const
{
    const InfoBasisEintrag* e = finde_eintrag(schluessel);
    return e ? e->zusatz : CQString();
}

// Text 2 need not be unique; the first entry in list order decides.
CQString CSektorInfoBasis::gib_schluessel_zu_text2(const CQString& text2) const
{
    for (const InfoBasisEintrag& e : feintraege)
        if (e.text2 == text2) return e.schluessel;
    return CQString();
}

CInfoPaarListe CSektorInfoBasis::gib_unterliste(const CQString& oberschluessel) const
{
    return paare(feintraege, &oberschluessel, true, &InfoBasisEintrag::anzeigetext);
}

CInfoPaarListe CSektorInfoBasis::gib_liste(bool mit_automatischen) const
{
    return paare(feintraege, nullptr, mit_automatischen, &InfoBasisEintrag::anzeigetext);
}

CInfoPaarListe CSektorInfoBasis::gib_unterliste_text2(const CQString& oberschluessel) const
{
    return paare(feintraege, &oberschluessel, true, &InfoBasisEintrag::text2);
}

CInfoPaarListe CSektorInfoBasis::gib_liste_text2(bool mit_automatischen) const
{
    return paare(feintraege, nullptr, mit_automatischen, &InfoBasisEintrag::text2);
}

bool CSektorInfoBasis::ist_schluessel(const CQString& schluessel, bool nur_endschluessel) const
{
    if (!finde_eintrag(schluessel)) return false;
    // The leaf test counts only if both the caller and the sector's rule ask for it. If "11" has
    // the parent "1", then "1" fails it and "11" passes, provided nothing hangs below "11".
    if (!nur_endschluessel || !fregeln.nur_endschluessel_beachten) return true;
    return std::none_of(feintraege.begin(), feintraege.end(),
                        [&](const InfoBasisEintrag& e) { return e.oberschluessel == schluessel; });
}
