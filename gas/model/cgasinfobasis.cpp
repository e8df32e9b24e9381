#include "gas/model/cgasinfobasis.h"

#include "gas/model/registrierung_gas.h"
#include "zevav/model/cinfobasis_intern.h"

#include <QObject>

#include <algorithm>
#include <ostream>

ORV_KLASSE_DEF(CGasInfoBasis, CObjekt)

using namespace infobasis_intern;

bool CGasInfoEintrag::operator==(const CGasInfoEintrag& o) const
{
    return gruppe == o.gruppe && text1 == o.text1 && anzeigetext == o.anzeigetext && text2 == o.text2 &&
           text3 == o.text3 && text4 == o.text4 && zusatz == o.zusatz;
}

namespace {

bool gilt_fuer_modus(const CQString& gueltigkeit, unsigned modus)
{
    return modus < static_cast<unsigned>(gueltigkeit.size()) && gueltigkeit.at(static_cast<int>(modus)) == QLatin1Char('1');
}

// Texts 2 to 4 and the extra value of a content line.
CGasInfoEintrag neuer_gas_eintrag(const CQIOZeileExcel& z)
{
    CGasInfoEintrag e;
    const CQString beschreibung = zelle(z, 0);
    e.text2 = zelle_oder(z, 3, beschreibung);
    e.text3 = zelle_oder(z, 4, beschreibung);
    e.text4 = zelle_oder(z, 5, beschreibung);
    e.zusatz = CQString(zelle(z, 2).mid(4));
    return e;
}

CInfoPaarListe paare(const std::vector<CGasInfoEintrag>& eintraege, const CQString* gruppe, bool mit_generierten,
                     CQString CGasInfoEintrag::*text)
{
    CInfoPaarListe liste;
    for (const CGasInfoEintrag& e : eintraege) {
        if (gruppe ? e.gruppe != *gruppe : (!mit_generierten && e.text1.startsWith(QLatin1Char('#'))))
            continue;
        liste.emplace_back(e.text1, e.*text);
    }
    return liste;
}

void schreibe_zweig(std::ostream& os, const CGasInfoBasis& katalog, const CQString& gruppe, const std::string& einzug,
                    std::vector<CQString>& pfad)
{
    for (const CInfoPaar& paar : katalog.gib_eintraege_zu_gruppe(gruppe)) {
        os << einzug << paar.first.toStdString() << " - " << paar.second.toStdString() << '\n';
        // A group that is its own ancestor is written once, not descended into.
        if (std::find(pfad.begin(), pfad.end(), paar.first) != pfad.end()) continue;
        pfad.push_back(paar.first);
        schreibe_zweig(os, katalog, paar.first, einzug + "   ", pfad);
        pfad.pop_back();
    }
}

}  // namespace

CGasInfoBasis::CGasInfoBasis(const CQString& name) : fname(name)
{
    registry().push_back(this);
}

CGasInfoBasis::~CGasInfoBasis()
{
    auto& liste = registry();
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void CGasInfoBasis::ausgabe(std::ostream& os) const
{
    std::vector<CQString> pfad;
    schreibe_zweig(os, *this, CQString(), std::string(), pfad);
}

void CGasInfoBasis::lese(const CQString& pfad)
{
    if (fgeladen) return;
    CKatalogleser leser(pfad, "lese", klassen_id());

    unsigned modus = gib_gas_erfassungsmodus();
    QString abschnitt = fname;
    if (abschnitt.endsWith(QLatin1String("_A")) || abschnitt.endsWith(QLatin1String("_B"))) {
        const unsigned schema = abschnitt.endsWith(QLatin1Char('A')) ? 0u : 1u;
        abschnitt.chop(2);
        if (modus == 0 || modus == 1) modus = schema;
    }

    CQString gruppe;
    int n = 0;
    bool im_abschnitt = false;
    bool nach_eintrag = false;
    SKatalogzeile zeile;
    while (leser.naechste(zeile)) {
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
        const CQString beschreibung = zelle(z, 0);
        if (!zeile.gruppe) {
            nach_eintrag = true;
            if (z.gib_anzahl() < 3) {
                melde_fehlerhafte_zeile("lese", zeile.nummer, pfad, klassen_id());
                continue;
            }
            CGasInfoEintrag e = neuer_gas_eintrag(z);
            e.gruppe = gruppe;
            e.text1 = zelle(z, 1);
            if (!gilt_fuer_modus(zelle(z, 2), modus)) continue;
            e.anzeigetext = mit_code(beschreibung, e.text1);
            feintraege.push_back(e);
            continue;
        }
        // A group line naming an existing entry reopens it (the last such).
        const CGasInfoEintrag* vorhanden = nullptr;
        for (const CGasInfoEintrag& e : feintraege)
            if (e.anzeigetext == beschreibung) vorhanden = &e;
        if (vorhanden) {
            gruppe = vorhanden->text1;
            nach_eintrag = false;
            continue;
        }
        CGasInfoEintrag e = neuer_gas_eintrag(z);
        if (!nach_eintrag)
            e.gruppe = gruppe;
        else if (!feintraege.empty())
            e.gruppe = feintraege.front().gruppe;
        bool aufnehmen = true;
        if (z.gib_anzahl() < 3) {
            e.zusatz.clear();
            e.text1 = naechster_gruppencode(n);
            e.anzeigetext = beschreibung;
        } else {
            e.text1 = zelle(z, 1);
            if (e.text1.isEmpty()) {
                e.text1 = naechster_gruppencode(n);
                e.anzeigetext = beschreibung;
            } else {
                e.anzeigetext = mit_code(beschreibung, e.text1);
            }
            aufnehmen = gilt_fuer_modus(zelle(z, 2), modus);
        }
        // A group not valid in this mode does not become the current group:
        // its lines stay under the group it would have belonged to, so that
        // they remain reachable in the tree.
        gruppe = aufnehmen ? e.text1 : e.gruppe;
        if (aufnehmen) feintraege.push_back(e);
        nach_eintrag = false;
    }
    fgeladen = true;
}

void CGasInfoBasis::loese_verweise_auf()
{
    auto verweis = [](const CQString& zusatz) {
        const int plus = zusatz.indexOf(QLatin1Char('+'));
        return plus < 0 ? CQString() : CQString(zusatz.mid(plus + 1));
    };
    auto erster = std::find_if(feintraege.begin(), feintraege.end(),
                               [](const CGasInfoEintrag& e) { return e.zusatz.contains(QLatin1Char('+')); });
    if (erster == feintraege.end()) return;
    const CQString erster_name = verweis(erster->zusatz);
    if (!finde_katalog(erster_name)) {
        // Stays registered until program end, as the built-in catalogues.
        auto* neu = new CGasInfoBasis(erster_name);
        neu->lese(gib_katalogdatei());
    }

    std::vector<CGasInfoEintrag> neu;
    const std::vector<CGasInfoEintrag> alt = feintraege;
    for (const CGasInfoEintrag& e : alt) {
        CQString rest = e.zusatz;
        const CGasInfoBasis* r = nullptr;
        if (rest.contains(QLatin1Char('+'))) {
            const CQString name = verweis(rest);
            r = finde_katalog(name);
            rest.remove(QLatin1Char('+') + name);
        }
        CGasInfoEintrag kopie = e;
        kopie.zusatz = rest;
        if (r) {
            kopie.text1 = CQString(QLatin1Char('#') + e.text1);
            kopie.anzeigetext.remove(QStringLiteral(" (") + e.text1 + QLatin1Char(')'));
        }
        neu.push_back(kopie);
        if (!r) continue;
        const std::vector<CGasInfoEintrag> kinder = r == this ? alt : r->feintraege;
        for (const CGasInfoEintrag& c : kinder) {
            const CQString k(e.text1 + c.text1);
            CQString z = c.zusatz;
            if (!rest.isEmpty()) {
                if (z.isEmpty())
                    z.append(rest.at(0));
                else
                    z[0] = rest.at(0);
            }
            if (rest.size() > 1) {
                if (z.size() < 2)
                    z.append(rest.at(1));
                else
                    z[1] = rest.at(1);
            }
            if (z.size() < 3) z.append(QLatin1Char('='));
            CGasInfoEintrag kind;
            kind.zusatz = z;
            kind.text4 = c.text4;
            const CQString mit_k(QString(c.anzeigetext).replace(QStringLiteral(" (") + c.text1 + QLatin1Char(')'),
                                                                   QStringLiteral(" (") + k + QLatin1Char(')')));
            if (c.gruppe.isEmpty() && c.text1.startsWith(QLatin1Char('#'))) {
                kind.gruppe = CQString(QLatin1Char('#') + e.text1);
                kind.text1 = CQString(QLatin1Char('#') + k);
                kind.anzeigetext = c.anzeigetext;
                kind.text2 = c.text2;
                kind.text3 = c.text3;
            } else if (c.gruppe.isEmpty()) {
                kind.gruppe = CQString(QLatin1Char('#') + e.text1);
                kind.text1 = k;
                kind.anzeigetext = mit_k;
                kind.text2 = CQString(e.text2 + QStringLiteral(", ") + c.text2);
                kind.text3 = CQString(e.text3 + QStringLiteral(" - ") + c.text3);
            } else {
                kind.gruppe = CQString(QLatin1Char('#') + e.text1 + c.gruppe);
                kind.text1 = k;
                kind.anzeigetext = mit_k;
                kind.text2 = CQString(e.text2 + QLatin1Char(' ') + c.text2);
                kind.text3 = CQString(e.text3 + QLatin1Char(' ') + c.text3);
            }
            neu.push_back(kind);
        }
    }
    feintraege = std::move(neu);
}

void CGasInfoBasis::lese_alle_kataloge()
{
    // By position: catalogues created by include references are visited too.
    for (size_t i = 0; i < registry().size(); ++i) {
        CGasInfoBasis* k = registry()[i];
        k->lese(gib_katalogdatei());
        k->loese_verweise_auf();
    }
}

const CGasInfoEintrag* CGasInfoBasis::finde(const CQString& code) const
{
    for (const CGasInfoEintrag& e : feintraege)
        if (e.text1 == code) return &e;
    return nullptr;
}

CQString CGasInfoBasis::gib_text4_zu_text1(const CQString& code) const
{
    const CGasInfoEintrag* e = finde(code);
    return e ? e->text4 : CQString(QObject::tr("<fehlende Angabe>"));
}

CQString CGasInfoBasis::gib_zusatz_zu_text1(const CQString& code) const
{
    const CGasInfoEintrag* e = finde(code);
    return e ? e->zusatz : CQString();
}

CQString CGasInfoBasis::gib_text1_zu_text2(const CQString& text2) const
{
    for (const CGasInfoEintrag& e : feintraege)
        if (e.text2 == text2) return e.text1;
    return CQString();
}

CQString CGasInfoBasis::gib_text3_zu_text1(const CQString& code) const
{
    const CGasInfoEintrag* e = finde(code);
    return e ? e->text3 : CQString();
}

CQString CGasInfoBasis::gib_anzeigetext_zu_text1(const CQString& code) const
{
    const CGasInfoEintrag* e = finde(code);
    return e ? e->anzeigetext : CQString();
}

CQString CGasInfoBasis::gib_text2_zu_text1(const CQString& code) const
{
    const CGasInfoEintrag* e = finde(code);
    return e ? e->text2 : CQString();
}

CInfoPaarListe CGasInfoBasis::gib_eintraege_zu_gruppe(const CQString& gruppe) const
{
    return paare(feintraege, &gruppe, true, &CGasInfoEintrag::anzeigetext);
}

CInfoPaarListe CGasInfoBasis::gib_eintraege(bool mit_generierten) const
{
    return paare(feintraege, nullptr, mit_generierten, &CGasInfoEintrag::anzeigetext);
}

CInfoPaarListe CGasInfoBasis::gib_eintraege2_zu_gruppe(const CQString& gruppe) const
{
    return paare(feintraege, &gruppe, true, &CGasInfoEintrag::text2);
}

CInfoPaarListe CGasInfoBasis::gib_eintraege2(bool mit_generierten) const
{
    return paare(feintraege, nullptr, mit_generierten, &CGasInfoEintrag::text2);
}

bool CGasInfoBasis::ist_text1_vorhanden(const CQString& code) const
{
    return finde(code) != nullptr;
}

bool CGasInfoBasis::existiert_code(const CQString& code, bool nur_blatt) const
{
    if (!finde(code)) return false;
    if (!nur_blatt) return true;
    return std::none_of(feintraege.begin(), feintraege.end(),
                        [&](const CGasInfoEintrag& e) { return e.gruppe == code; });
}

std::vector<CGasInfoBasis*>& CGasInfoBasis::registry()
{
    // Never destroyed: catalogues may leave it at program end.
    static auto* liste = new std::vector<CGasInfoBasis*>();
    return *liste;
}

const std::vector<CGasInfoBasis*>& CGasInfoBasis::gib_kataloge()
{
    return registry();
}

CGasInfoBasis* CGasInfoBasis::finde_katalog(const CQString& name)
{
    for (CGasInfoBasis* k : registry())
        if (k->fname == name) return k;
    return nullptr;
}

unsigned CGasInfoBasis::gib_gas_erfassungsmodus()
{
    return gib_sv_gas_erfassungsmodus().gib_wert();
}

void CGasInfoBasis::setze_gas_erfassungsmodus(unsigned modus)
{
    gib_sv_gas_erfassungsmodus().setze_wert(modus);
}

CQString& CGasInfoBasis::katalogdatei()
{
    static auto* datei = new CQString("gas_statistik.inf");
    return *datei;
}

const CQString& CGasInfoBasis::gib_katalogdatei()
{
    return katalogdatei();
}

void CGasInfoBasis::setze_katalogdatei(const CQString& datei)
{
    katalogdatei() = datei;
}
