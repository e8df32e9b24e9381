// Completion of the catalogues after reading: the "_DE" catalogues, the
// sub-catalogue links and the reduced code sets.
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasis_intern.h"
#include "zevav/model/erfassungsmodus.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/registrierung_strom.h"

#include <QDebug>
#include <QObject>

#include <map>

using namespace infobasis_intern;

// Has an effect for names ending in "_DE" alone; for others it returns false and leaves klasse as
// it was. The new entries are those of the base catalogue that pass the filter, or klasse's own
// entries when the base is absent or not loaded.
bool leite_de_klasse_ab(CInfoBasis& klasse)
{
    const CQString name = klasse.gib_name();
    if (!name.endsWith(QLatin1String("_DE"))) return false;
    const CQString basisname = name.mid(0, name.size() - 3);
    // "X_A_DE" has the base "X_A" and is filtered under mode 0; "X_B_DE", like each base without
    // "_A" at its end, under mode 1.
    const unsigned modus = basisname.endsWith(QLatin1String("_A")) ? 0u : 1u;

    CErfassungsmodusSicherung sicherung;
    // The validity check below is handed nothing but the flags, so the mode has to be set before
    // the loop runs.
    setze_erfassungsmodus(modus);
    CInfoEintraege quelle = klasse.gib_eintraege();
    CInfoBasis* basis = finde_infobasis(basisname);
    if (basis != nullptr && basis->ist_geladen()) {
        qDebug().noquote() << QStringLiteral("Klasse %1 -> %2").arg(basisname, name);
        quelle = basis->gib_eintraege();
    }
    CInfoEintraege neu;
    for (const CInfoEintrag& e : quelle) {
        // Groups with a generated "#" code have no flags when their line had fewer than three
        // cells. They are kept in either mode, since entries below them name them as parent.
        if (CInfoBasis::ist_im_erfassungsmodus_gueltig(e.fmodusflags) ||
            (e.fmodusflags.isEmpty() && e.fcode.startsWith(QLatin1Char('#'))))
            neu.push_back(e);
    }
    klasse.setze_eintraege(neu);
    return true;
}

namespace {

// Name of the catalogue that marks refer to: the text after the first "+";
// false when there is no "+".
bool verweis(const CQString& kennung, CQString* name)
{
    // The first "+" decides: "AB+Xyz" yields "Xyz", and "AB+Xyz+Q" yields "Xyz+Q".
    const int plus = kennung.indexOf(QLatin1Char('+'));
    if (plus < 0) return false;
    *name = kennung.mid(plus + 1);
    return true;
}

// Marks of a combined entry: the first two characters from the referring
// entry, then at least three characters ("=" appended).
CQString kombinierte_kennung(const CQString& unter, const CQString& marken)
{
    // Marks of the referring entry overwrite by position: "xyz" with "AB" becomes "ABz", and "x"
    // with "AB" becomes "AB" and then "AB=".
    QString k = unter;
    if (!marken.isEmpty()) {
        if (k.isEmpty())
            k = marken.at(0);
        else
            k[0] = marken.at(0);
    }
    if (marken.size() >= 2) {
        if (k.size() < 2)
            k.append(marken.at(1));
        else
            k[1] = marken.at(1);
    }
    if (k.size() < 3) k.append(QLatin1Char('='));
    return CQString(k);
}

CQString ersetze_code(const CQString& langtext, const CQString& alt, const CQString& neu)
{
    // The pattern starts with one blank, so it also matches the two blanks written by mit_code:
    // "Text  (12)" with 12 replaced by 312 becomes "Text  (312)". A text without the code stays
    // unchanged.
    QString t = langtext;
    t.replace(QStringLiteral(" (") + alt + QLatin1Char(')'), QStringLiteral(" (") + neu + QLatin1Char(')'));
    return CQString(t);
}

// The entries of sub-catalogue unter placed below the group "#" + X's code.
void haenge_unterkatalog_an(CInfoEintraege& ziel, const CInfoEintrag& x, const CQString& marken,
                            const CInfoEintraege& unter)
{
    // This is the code without "#": the caller passes the entry as it was before its own copy was
    // turned into a group.
    const CQString& g = x.fcode;
    // New code of every sub-catalogue code, so that children find the code
    // their parent was given.
    std::map<QString, CQString> neue_codes;
    // Runs parallel to unter by index; the second loop relies on this to pair each new entry with
    // its source.
    std::vector<CInfoEintrag> kombiniert;
    for (const CInfoEintrag& s : unter) {
        const CQString& sk = s.fcode;
        const CQString ck = CQString(g + sk);
        CInfoEintrag m;
        m.fkennung = kombinierte_kennung(s.fkennung, marken);
        m.fmodusflags = s.fmodusflags;
        m.fzusatztext = s.fzusatztext;
        if (s.fvater.isEmpty()) {
            m.fvater = CQString(QLatin1Char('#') + g);
            if (sk.startsWith(QLatin1Char('#'))) {
                // With g "3" the top-level group "#0" becomes "#3#0", so it still begins with "#"
                // and counts as a generated group.
                m.fcode = CQString(QLatin1Char('#') + ck);
                m.flangtext = s.flangtext;
                m.fkurztext = s.fkurztext;
                m.fhtmltext = s.fhtmltext;
            } else {
                m.fcode = ck;
                m.flangtext = ersetze_code(s.flangtext, sk, ck);
                m.fkurztext = CQString(x.fkurztext + QStringLiteral(", ") + s.fkurztext);
                m.fhtmltext = CQString(x.fhtmltext + QStringLiteral(" - ") + s.fhtmltext);
            }
        } else {
            m.fcode = ck;
            m.fvater = s.fvater;  // replaced below
            m.flangtext = ersetze_code(s.flangtext, sk, ck);
            m.fkurztext = CQString(x.fkurztext + QLatin1Char(' ') + s.fkurztext);
            m.fhtmltext = CQString(x.fhtmltext + QLatin1Char(' ') + s.fhtmltext);
        }
        // emplace keeps the first entry when a code occurs twice, so children go to the first
        // bearer of the code.
        neue_codes.emplace(sk, m.fcode);
        kombiniert.push_back(m);
    }
    // Parents need a pass of their own, because a parent's new code depends on its level and may
    // come later in the list. With g "3", parent "#0" at the top resolves to "#3#0"; a parent not
    // found gets "#3" put before its code.
    for (size_t i = 0; i < unter.size(); ++i) {
        CInfoEintrag& m = kombiniert[i];
        const CQString& p = unter[i].fvater;
        if (!p.isEmpty()) {
            const auto it = neue_codes.find(p);
            m.fvater = it != neue_codes.end() ? it->second : CQString(QLatin1Char('#') + g + p);
        }
        ziel.push_back(m);
    }
}

}  // namespace

void verknuepfe_unterkataloge(CInfoBasis& klasse)
{
    // A single catalogue gets the full limit for itself, whereas lese_alle passes one remainder
    // through all its catalogues.
    std::size_t rest = gib_sv_orvesta_limit_katalogeintraege().gib_wert();
    verknuepfe_unterkataloge(klasse, rest);
}

void verknuepfe_unterkataloge(CInfoBasis& klasse, std::size_t& rest)
{
    // A local copy, so erster stays valid and the loop can read the old entries while neu is
    // built.
    const CInfoEintraege alt = klasse.gib_eintraege();
    const CInfoEintrag* erster = nullptr;
    for (const CInfoEintrag& e : alt) {
        if (e.fkennung.contains(QLatin1Char('+'))) {
            erster = &e;
            break;
        }
    }
    if (erster == nullptr) return;
    CQString name;
    verweis(erster->fkennung, &name);
    // Just the catalogue named by the first link is read on demand. Later links to other names
    // take effect if finde_infobasis knows them.
    if (finde_infobasis(name) == nullptr) {
        CInfoBasis* neu = new CInfoBasis(name);
        neu->lese(CInfoBasis::gib_statistik_datei());
    }

    CInfoEintraege neu;
    std::size_t hinzu = 0;
    for (const CInfoEintrag& x : alt) {
        CQString marken = x.fkennung;
        CQString unter_name;
        const CInfoBasis* unter = nullptr;
        if (verweis(marken, &unter_name)) {
            unter = finde_infobasis(unter_name);
            // The link is cut from the marks even when its catalogue is not found; the entry then
            // stays an ordinary one with its code and text.
            marken.remove(QLatin1Char('+') + unter_name);
        }
        CInfoEintrag n = x;
        n.fkennung = marken;
        if (unter != nullptr) {
            // The linked entry turns into a group: "12" becomes "#12", and the " (12)" in its long
            // text goes.
            n.fcode = CQString(QLatin1Char('#') + x.fcode);
            n.flangtext = CQString(QString(x.flangtext).remove(QStringLiteral(" (") + x.fcode + QLatin1Char(')')));
        }
        neu.push_back(n);
        if (unter == nullptr) continue;
        // Chained links multiply: bound what they add.
        hinzu += unter->eintraege().size();
        // Tested before anything is attached, and reaching the limit exactly is allowed: with 100
        // left, 60 and 40 pass, one more entry does not.
        if (hinzu > rest) {
            protokolliere_meldung(
                E_EINGABEFEHLER, CInfoBasis::klassen_id(), CQString("verknuepfe_unterkataloge"),
                CQString(QObject::tr("Katalog %1: die Unterkataloge ergäben mehr als %2 weitere Einträge "
                                     "- Unterkataloge nicht eingebunden (Datei %3)")
                             .arg(klasse.gib_name())
                             .arg(rest)
                             .arg(CInfoBasis::gib_statistik_datei())));
            // Neither klasse nor rest has been touched yet, so links already worked into neu are
            // dropped as well.
            return;
        }
        haenge_unterkatalog_an(neu, x, marken, unter->eintraege());
    }
    // Cannot wrap around, since hinzu was held to rest at each step.
    rest -= hinzu;
    klasse.setze_eintraege(neu);
}

void lese_reduzierte_codes(CInfoBasis& klasse, const CQString& pfad)
{
    // An empty path or a file that does not open simply adds no codes, while CKatalogleser throws
    // when it cannot open its file.
    if (pfad.isEmpty()) return;
    CQIODatei datei(pfad);
    if (!datei.oeffne(true, false, true, false, false)) return;
    CQIOZeileExcel::setze_trennzeichen(';');
    const CQString name = klasse.gib_name();
    CQString roh;
    int zeilennummer = 0;
    CQIOZeileExcel z;
    while (datei.lese_zeile(roh, zeilennummer, true)) {
        z.lese_zeile(roh, true);
        // A line counts when its first cell is the full catalogue name and at least two more cells
        // follow; several matching lines add up.
        if (z.gib_anzahl() < 3 || zelle(z, 0) != name) continue;
        for (int i = 1; i < z.gib_anzahl(); ++i) klasse.fuege_red_code_hinzu(zelle(z, i));
    }
    datei.schliesse();
}
