/*
 * Converts between the filter's controls and its stored form, and builds the entries that the
 * selection lists offer. Selection strings are chains of tokens ending in ";", which are joined,
 * searched and pruned as whole entries; status buttons and three-way choices become small numbers
 * and back. The list builders walk a catalogue and pair each display text with the token to be
 * stored for it, so list items and selection strings fit together. The functions keep no state
 * between calls; the one overload without a catalogue parameter looks up the catalogues itself.
 */
#include "zevav/model/filterkodierung.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/cinfobasisinterface.h"
#include "zevav/model/fortcodes.h"

#include <QObject>
#include <QStringList>

namespace filterkodierung {

// The key must not contain ";" itself, or reading the string back would split it into two entries.
CQString gib_token(const CQString& schluessel) { return CQString(schluessel + QLatin1Char(';')); }

// Adds no separators, so each token must bring its own ";": "1" followed by "2;" would merge into
// "12;".
CQString schreibe_auswahl(const std::vector<CQString>& tokens)
{
    QString ergebnis;
    for (const CQString& token : tokens)
        ergebnis += token;
    return CQString(ergebnis);
}

bool ist_ausgewaehlt(const CQString& auswahl, const CQString& token)
{
    // Only one final ";" is removed, so "12;" and "12" both look for the entry "12".
    QString gesucht = token;
    if (gesucht.endsWith(QLatin1Char(';')))
        gesucht.chop(1);
    // Needed because splitting "12;" also yields an empty part after the last ";", which would
    // match an empty token.
    if (gesucht.isEmpty())
        return false;
    for (const QStringRef& teil : auswahl.splitRef(QLatin1Char(';')))
        if (teil == gesucht)
            return true;
    return false;
}

QStringList gib_eintraege(const CQString& auswahl)
{
    return auswahl.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Rebuilds the string from its non-empty parts, which also drops empty ones: removing "1" from
// "11;1;;12" gives "11;12;". eintrag is the bare entry; passed as "1;" it would match nothing.
CQString entferne_eintrag(const CQString& auswahl, const CQString& eintrag)
{
    QString ergebnis;
    for (const QString& teil : gib_eintraege(auswahl))
        if (teil != eintrag)
            ergebnis += teil + QLatin1Char(';');
    return CQString(ergebnis);
}

CQString gib_textteil(const CQString& satz)
{
    // Fields are counted from 0, so "12;Kabel;x" gives "Kabel".
    return CQString(satz.section(QLatin1Char(';'), 1, 1));
}

std::optional<unsigned> gib_statusart(const SStatusknoepfe& k)
{
    // All three single buttons together mean the same as "Alle", so they read back as alle alone.
    // The tests run from three buttons to pairs to singles; with the singles first, a pair such as
    // fehler and ok would yield 1 instead of 4.
    if (k.alle || (k.fehler && k.ok && k.formal_ok))
        return 0u;
    if (k.fehler && k.ok)
        return 4u;
    if (k.formal_ok && k.ok)
        return 5u;
    if (k.fehler && k.formal_ok)
        return 6u;
    if (k.fehler)
        return 1u;
    if (k.formal_ok)
        return 2u;
    if (k.ok)
        return 3u;
    return std::nullopt;
}

// Inverse of gib_statusart for 1 to 6; 0 and anything above 6 end in the default branch.
SStatusknoepfe gib_statusknoepfe(unsigned statusart)
{
    SStatusknoepfe k;
    switch (statusart) {
    case 1: k.fehler = true; break;
    case 2: k.formal_ok = true; break;
    case 3: k.ok = true; break;
    case 4: k.ok = k.fehler = true; break;
    case 5: k.formal_ok = k.ok = true; break;
    case 6: k.fehler = k.formal_ok = true; break;
    default: k.alle = true; break;
    }
    return k;
}

unsigned gib_dreiwegcode(EDreiweg gruppe, EDreiwegwahl wahl)
{
    // Gives each group its own block of three codes: vu with nein is 3 * 1 + 2 = 5. The numeric
    // values of both enums are therefore part of the stored format.
    return 3u * static_cast<unsigned>(gruppe) + static_cast<unsigned>(wahl);
}

EDreiwegwahl gib_dreiwegwahl(EDreiweg gruppe, unsigned code)
{
    const unsigned erster = 3u * static_cast<unsigned>(gruppe);
    // For schaltversager the block is 6 to 8, so 7 gives ja, while 5 belongs to vu and gives
    // kein_filter. The lower bound also keeps the unsigned subtraction below from wrapping.
    if (code < erster || code > erster + 2u)
        return EDreiwegwahl::kein_filter;
    return static_cast<EDreiwegwahl>(code - erster);
}

namespace {

// The one character after the first or last "<b>"; empty when there is none.
QString zeichen_nach_b(const QString& text, bool letztes)
{
    const QString b = QStringLiteral("<b>");
    const int pos = letztes ? text.lastIndexOf(b) : text.indexOf(b);
    if (pos < 0)
        return QString();
    // Text that ends right after the tag yields an empty string.
    return text.mid(pos + b.size(), 1);
}

// Compares the display text only, not the token: the first entry with a text wins and a later one
// is dropped together with its token.
void haenge_einmal_an(std::vector<SListeneintrag>& liste, const QString& text, const QString& token)
{
    for (const SListeneintrag& e : liste)
        if (e.text.compare(text, Qt::CaseInsensitive) == 0)
            return;
    liste.push_back({CQString(text), CQString(token)});
}

}  // namespace

const char* gib_katalogname(EFilterliste liste)
{
    switch (liste) {
    case EFilterliste::anlass_a: return "Stoerungsanlass_A_2006";
    case EFilterliste::anlass_b: return "Stoerungsanlass_B";
    case EFilterliste::auswirkung: return "Stoerungsauswirkung";
    case EFilterliste::fehlerart: return "Fehlerart";
    case EFilterliste::fehlerort_a: return "Fehlerort_A";
    case EFilterliste::fehlerort_b: return "Fehlerort_B";
    case EFilterliste::spannung: return "Spannungsgruppe";
    case EFilterliste::ausfall: return "Ausfallart";
    }
    return "";
}

std::vector<SListeneintrag> gib_listeneintraege(EFilterliste liste, const CInfoBasisInterface& katalog,
                                                unsigned kundenversion, const CInfoBasisInterface* zusatz)
{
    const bool zweiter_text = liste == EFilterliste::fehlerort_a || liste == EFilterliste::fehlerort_b;
    // These lists take every catalogue entry; the causes and fault locations go through the
    // sub-entry test below.
    const bool alle = liste == EFilterliste::auswirkung || liste == EFilterliste::fehlerart ||
                      liste == EFilterliste::spannung || liste == EFilterliste::ausfall;
    // Codes offered even though they fail the sub-entry test.
    QStringList auch;
    if (kundenversion == 2 && liste == EFilterliste::anlass_a)
        auch = QStringList{QStringLiteral("00")};
    else if (kundenversion == 2 && liste == EFilterliste::anlass_b)
        auch = QStringList{QStringLiteral("00"), QStringLiteral("50")};
    std::vector<SListeneintrag> eintraege;
    const CInfoPaarListe paare = zweiter_text ? katalog.gib_alle_kurztext(true) : katalog.gib_alle_langtext(true);
    for (const CInfoPaar& paar : paare) {
        if (!alle && !katalog.existiert_code(paar.first, true) && !auch.contains(paar.first))
            continue;
        // 99999999 is what gib_vdn_fort_art returns for an unknown code. That function also
        // consults the program's own customer version for some prefixes, so the result does not
        // depend on the kundenversion parameter alone.
        if (liste == EFilterliste::fehlerort_b && kundenversion != 23 &&
            gib_vdn_fort_art(paar.first.toStdString()) == 99999999)
            continue;
        eintraege.push_back({paar.second, gib_token(paar.first)});
    }
    // Appended after the loop, so these entries stand at the end of the list, in the order of the
    // extra catalogue. A null zusatz just leaves them out.
    if (kundenversion == 25 && liste == EFilterliste::anlass_b && zusatz) {
        const QStringList zusatzcodes{"G5", "G6", "G7", "G8", "G9"};
        for (const CInfoPaar& paar : zusatz->gib_alle_langtext(true))
            if (zusatzcodes.contains(paar.first))
                eintraege.push_back({paar.second, gib_token(paar.first)});
    }
    return eintraege;
}

std::vector<SListeneintrag> gib_listeneintraege(EFilterliste liste, unsigned kundenversion)
{
    const CInfoBasis* katalog = finde_infobasis(CQString(gib_katalogname(liste)));
    if (!katalog)
        return {};
    // The extra catalogue may be missing; the called overload tests it for null.
    return gib_listeneintraege(liste, *katalog, kundenversion,
                               finde_infobasis(CQString("Stoerungsanlass_DE_B")));
}

SStationslisten gib_stationslisten(const CInfoBasisInterface& katalog)
{
    SStationslisten listen;
    // The group names are used as lookup keys, so their translations must match the entry names in
    // the catalogue.
    const QString gruppen[] = {QObject::tr("Stationsfehler"), QObject::tr("Stationsfehler2")};
    for (const QString& gruppe : gruppen) {
        for (const CInfoPaar& station : katalog.gib_kinder_langtext(CQString(gruppe))) {
            const CInfoPaarListe isolierungen = katalog.gib_kinder_langtext(station.first);
            // Only complete branches count: a station without insulations, or an insulation
            // without positions, adds nothing to the lists.
            if (isolierungen.empty())
                continue;
            // The station's letter follows the first "<b>" of its text, the insulation's letter
            // the last one.
            const QString s = zeichen_nach_b(katalog.gib_htmltext(station.first), false);
            // The three lists share a three-character pattern with "_" in the places they leave
            // open: station "1" gives "1__;", insulation "0" gives "_0_;" and position "A" gives
            // "__A;".
            haenge_einmal_an(listen.stationen, station.second + QStringLiteral(" (") + s + QLatin1Char(')'),
                             s + QStringLiteral("__;"));
            for (const CInfoPaar& iso : isolierungen) {
                const CInfoPaarListe lagen = katalog.gib_kinder_langtext(iso.first);
                if (lagen.empty())
                    continue;
                const QString i = zeichen_nach_b(katalog.gib_htmltext(iso.first), true);
                haenge_einmal_an(listen.isolierungen, iso.second + QStringLiteral(" (") + i + QLatin1Char(')'),
                                 QLatin1Char('_') + i + QStringLiteral("_;"));
                for (const CInfoPaar& lage : lagen) {
                    // Positions that have children of their own are groups and are left out.
                    if (!katalog.gib_kinder_langtext(lage.first).empty())
                        continue;
                    const QString& text = lage.second;
                    const int klammer = text.lastIndexOf(QLatin1Char(')'));
                    // Takes the character just before the last ")". "Feld (Trenner 2)" becomes
                    // "Feld (2)" with token "__2;", so texts that differ only inside the brackets
                    // merge into one entry. The test for > 0 keeps the start index from becoming
                    // -1.
                    const QString l = klammer > 0 ? text.mid(klammer - 1, 1) : QString();
                    const int auf = text.lastIndexOf(QLatin1Char('('));
                    const QString vorne = auf >= 0 ? text.left(auf) : text;
                    haenge_einmal_an(listen.lagen, vorne + QLatin1Char('(') + l + QLatin1Char(')'),
                                     QStringLiteral("__") + l + QLatin1Char(';'));
                }
            }
        }
    }
    return listen;
}

}  // namespace filterkodierung
