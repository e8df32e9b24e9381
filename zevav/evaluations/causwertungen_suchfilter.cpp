/*
 * Tests whether a fault matches the user's search text in one chosen column. lies_suchtext splits
 * the typed text into a mode and a term, gib_suchspalte turns a column heading into its number,
 * and pruefe_suchspalte compares the term with the column named by s_filter, so s_filter,
 * suchbegriff and i_filter must be set before it runs. Small lookup helpers map column numbers to
 * getters of the fault, its locations and its supply stages; columns that need special treatment
 * are handled in a final switch. The outcome has three values: hit, no hit and not testable.
 */
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"

#include <QRegExp>

#include <functional>

namespace {

// Kept apart from KEIN_TREFFER: it says that nothing was compared, because the column number is
// unknown here or because a value that the column needs is absent.
constexpr int KEIN_TEST = -1;
constexpr int KEIN_TREFFER = 0;
constexpr int TREFFER = 1;

int als_ergebnis(bool treffer) { return treffer ? TREFFER : KEIN_TREFFER; }

using FeldFehlerort = std::function<CQString(const CVDNFehlerort&)>;
using FeldStufe = std::function<CQString(const CVersorgungsstufen&)>;

CQString text(const std::string& s) { return CQString(s); }

// The VDN code of a location; empty when it cannot be composed.
CQString fehlerort_code(const CVDNFehlerort& fe)
{
    // Only CFehler is turned into an empty code; other exceptions pass on to the caller. One
    // location whose code cannot be composed therefore does not end the search through the rest.
    try {
        return text(fe.gib_vdn_code());
    } catch (const CFehler&) {
        return CQString();
    }
}

CQString fehlerort_katalogtext(const CVDNFehlerort& fe)
{
    // The lookup needs both a catalogue and a non-empty code. If either is missing, the search
    // term is compared with an empty text.
    const CInfoBasis* katalog = fe.gib_fehlerort_katalog();
    const CQString code = fehlerort_code(fe);
    return katalog && !code.isEmpty() ? katalog->gib_text_zu_schluessel(code) : CQString();
}

// Text columns of a fault location.
FeldFehlerort fehlerort_feld(int spalte)
{
    // For a foreign column number nullptr becomes an empty std::function, which tests as false;
    // pruefe_suchspalte relies on that to move on to the next group of columns.
    switch (spalte) {
    case 178: return fehlerort_katalogtext;
    case 258: return fehlerort_code;
    case 186: return [](const CVDNFehlerort& f) { return f.gib_uwsw(); };
    case 187: return [](const CVDNFehlerort& f) { return f.gib_netzgrp(); };
    case 188: return [](const CVDNFehlerort& f) { return f.gib_stkabk(); };
    case 189: return [](const CVDNFehlerort& f) { return f.gib_stknam(); };
    case 190: return [](const CVDNFehlerort& f) { return f.gib_zwischenstat(); };
    case 191: return [](const CVDNFehlerort& f) { return f.gib_undstat(); };
    case 192: return [](const CVDNFehlerort& f) { return f.gib_ort(); };
    case 193: return [](const CVDNFehlerort& f) { return f.gib_strasse(); };
    case 386: return [](const CVDNFehlerort& f) { return f.gib_ltgtyp(); };
    case 451: return [](const CVDNFehlerort& f) { return f.gib_uwsw_name(); };
    case 526: return [](const CVDNFehlerort& f) { return f.gib_meldnum(); };
    case 545: return [](const CVDNFehlerort& f) { return f.gib_plz(); };
    case 546: return [](const CVDNFehlerort& f) { return f.gib_gemeindeschluessel(); };
    case 547: return [](const CVDNFehlerort& f) { return f.gib_gemeinde(); };
    default: return nullptr;
    }
}

// Text columns of a supply-restoration stage.
FeldStufe stufen_feld(int spalte)
{
    // Follows the same convention as fehlerort_feld. Columns 223 and 404 read the same text, so a
    // search gives the same result in both.
    switch (spalte) {
    case 223:
    case 404: return [](const CVersorgungsstufen& v) { return v.gib_droenmel_station_text(); };
    case 314: return [](const CVersorgungsstufen& v) { return v.gib_uw(); };
    case 315: return [](const CVersorgungsstufen& v) { return v.gib_abgang(); };
    case 316: return [](const CVersorgungsstufen& v) { return v.gib_gemeinde(); };
    case 338: return [](const CVersorgungsstufen& v) { return v.gib_kundenname(); };
    case 388: return [](const CVersorgungsstufen& v) { return v.gib_gemeindeschluessel(); };
    case 452: return [](const CVersorgungsstufen& v) { return v.gib_lv_nummer(); };
    case 453: return [](const CVersorgungsstufen& v) { return v.gib_branche(); };
    case 454: return [](const CVersorgungsstufen& v) { return v.gib_ts_nummer(); };
    case 455: return [](const CVersorgungsstufen& v) { return v.gib_ts_name(); };
    case 456: return [](const CVersorgungsstufen& v) { return v.gib_ts_typ(); };
    case 457: return [](const CVersorgungsstufen& v) { return v.gib_trafoname(); };
    case 458: return [](const CVersorgungsstufen& v) { return v.gib_trafotyp(); };
    default: return nullptr;
    }
}

// Plain text members of the fault.
const CQString* stoerungs_text(const CStoerung& st, int spalte)
{
    // The pointer lets nullptr mean "not a text column", which an empty string could not, since an
    // empty remark is a real value to compare. Taking the address works only with getters that
    // return a reference, and the pointer must not outlive the fault.
    switch (spalte) {
    case 125: return &st.gib_bemerkung();
    case 126: return &st.gib_leitsystem();
    case 130: return &st.gib_verantwortlicher_bez();
    case 131: return &st.gib_verantwortlicher_tel();
    case 151: return &st.gib_vadromitarbeiter();
    case 152: return &st.gib_vadrofomess();
    case 153: return &st.gib_vadrouebergriff();
    case 154: return &st.gib_murvask_meldestelle();
    case 158: return &st.gib_murvask_kuppel();
    case 159: return &st.gib_murvask_ortung();
    case 164: return &st.gib_naturkatastrophe();
    case 169: return &st.gib_droenmel_betriebsstelle();
    case 172: return &st.gib_motext();
    case 173: return &st.gib_moart();
    case 313: return &st.gib_netzbereich();
    case 337: return &st.gib_bemerkung2();
    case 491: return &st.gib_hr_NB();
    default: return nullptr;
    }
}

// Yes/no columns of the fault: 1 set, 0 not set, -1 no such column.
int stoerungs_flag(const CStoerung& st, int spalte)
{
    // The bool results become 1 or 0, which leaves -1 free for an unknown column; the caller tells
    // them apart with flag >= 0.
    switch (spalte) {
    // A low-voltage fault counts as set whatever its code says: code "0" with ist_niederspannung()
    // true still gives 1. Column 492 applies the same rule to its own code.
    case 103: return st.gib_unterbrechung_code() == "1" || st.ist_niederspannung();
    case 492: return st.gib_spannungseinbruch_code() == "1" || st.ist_niederspannung();
    case 114: return st.ist_vdnrelevant(false);
    case 115: return st.ist_geschlossen();
    case 301: return st.ist_hoehere_gewalt();
    case 389: return st.hat_dokumente();
    case 468: return st.ist_aggregateinsatz();
    case 136: return st.ist_vadrol1();
    case 137: return st.ist_vadrol2();
    case 138: return st.ist_vadrol3();
    case 139: return st.ist_vadrom();
    case 140: return st.ist_vadroaus();
    case 141: return st.ist_vadrot1();
    case 142: return st.ist_vadrozwang();
    case 143: return st.ist_vadroueber();
    case 144: return st.ist_vadrousausl();
    case 145: return st.ist_vadroerflprobesch();
    case 146: return st.ist_vadrokutastung();
    case 147: return st.ist_vadrodiffschutz();
    case 148: return st.ist_vadrobuchholz();
    case 149: return st.ist_vadrossschutz();
    case 150: return st.ist_vadroueberstrtrafo();
    default: return -1;
    }
}

}  // namespace

void CAuswertungen::lies_suchtext(const CQString& text)
{
    // Empty input returns before anything is changed, so an earlier term, mode and b_filter stay
    // in force.
    if (text.isEmpty()) return;
    suchbegriff = text;
    i_filter = 0;
    // Whatever character stands before a colon in second place is cut off as a prefix: "+:Nord"
    // gives mode 2 and the term "Nord", "x:Nord" gives mode 1 with the same term, and plain "Nord"
    // stays in mode 0. The size check must come first because at(1) needs two characters.
    if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) {
        i_filter = text.at(0) == QLatin1Char('+') ? 2 : 1;
        suchbegriff = CQString(text.mid(2));
    }
    // Also set when only a prefix was typed: "+:" leaves an empty term with the filter active, a
    // case that columns 181 and 345 treat separately.
    b_filter = true;
}

int32_t CAuswertungen::gib_suchspalte(const CQString& spaltenname)
{
    // Line breaks in a heading are turned into blanks before the exact, case-sensitive comparison.
    // If two columns share a heading, the first one in the order of gib_suchspalten wins.
    for (const int spalte : gib_suchspalten(NICHT_GESETZT)) {
        QString ueberschrift = gib_spalten_ueberschrift(spalte);
        ueberschrift.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (ueberschrift == spaltenname) return spalte;
    }
    return NICHT_GESETZT;
}

int CAuswertungen::pruefe_suchspalte(CStoerung* stoerung, CVDNFehlerort* fehlerort, CVu_base* stufe)
{
    // A missing fault is reported as a miss, not as KEIN_TEST.
    if (!stoerung) return KEIN_TREFFER;
    const CStoerung& st = *stoerung;
    const int spalte = s_filter;
    const auto passt = [this](const CQString& wert) { return passt_muster(suchbegriff, wert); };

    // The locations examined: the given one, else all of the fault's.
    std::vector<const CVDNFehlerort*> orte;
    if (fehlerort)
        orte.push_back(fehlerort);
    else
        for (const CVDNFehlerort* f : st.gib_fehlerorte())
            if (f) orte.push_back(f);
    std::vector<const CVersorgungsstufen*> stufen;
    if (stufe) {
        // A stage of another type is dropped and not replaced by the fault's own stages. The list
        // then stays empty, and the stage columns find nothing to compare.
        if (const auto* v = dynamic_cast<const CVersorgungsstufen*>(stufe)) stufen.push_back(v);
    } else {
        for (const CVersorgungsstufen* v : st.gib_versorgungsstufen())
            if (v) stufen.push_back(v);
    }

    // A key and name pair: key column first field the key, name column the
    // name; "+:" also compares the other field; the name column with "+:"
    // compares the key first.
    const auto paar = [this, &passt](const CQString& kennung, const CQString& name, bool ist_kennungsspalte) {
        // If only the name matches the term, the key column hits in mode 2 alone, while the name
        // column hits in every mode. In mode 2 both columns accept the same pairs.
        if (ist_kennungsspalte) return passt(kennung) || (i_filter == 2 && passt(name));
        if (i_filter == 2) return passt(kennung) || passt(name);
        return passt(name);
    };

    // The groups are tried in a fixed order (text, flag, location, stage, special cases) and the
    // first that knows the number decides. No number is in two groups, so a new column belongs in
    // exactly one of them.
    if (const CQString* wert = stoerungs_text(st, spalte)) return als_ergebnis(passt(*wert));
    const int flag = stoerungs_flag(st, spalte);
    if (flag >= 0) return als_ergebnis(ist_ja_nein(suchbegriff, flag == 1));
    if (const FeldFehlerort feld = fehlerort_feld(spalte)) {
        // One matching location is enough. Without any location the result is a miss, even for an
        // empty term, because no comparison takes place.
        for (const CVDNFehlerort* f : orte)
            if (passt(feld(*f))) return TREFFER;
        return KEIN_TREFFER;
    }
    if (const FeldStufe feld = stufen_feld(spalte)) {
        for (const CVersorgungsstufen* v : stufen)
            if (passt(feld(*v))) return TREFFER;
        return KEIN_TREFFER;
    }

    // Yes/no over the stages or the locations: the text asks for a set flag
    // ("1" or yes) or, with any other text, for an unset one.
    const bool ja_gefragt = suchbegriff == QLatin1String("1") ||
                            QRegExp(tr("j*"), Qt::CaseInsensitive, QRegExp::WildcardUnix).exactMatch(suchbegriff);
    switch (spalte) {
    case 84: return als_ergebnis(passt(CQString(QString::number(st.gib_iddatenbank()))));
    case 90: return als_ergebnis(passt(st.gib_o()));
    case 92: return als_ergebnis(passt(st.gib_schluessel().netz_nr));
    case 55:
    case 93: {
        const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_netz();
        const CQString name = netz ? netz->gib_beschreibung() : CQString();
        // A missing network and a network without a description are treated alike: there is no
        // name to compare.
        if (name.isEmpty()) return KEIN_TEST;
        return als_ergebnis(passt(name));
    }
    case 127:
        // The value -1 is sorted out first; otherwise it would go through the shared conversion
        // below and be compared like a real value.
        if (st.gib_vadroideinsatz() == -1) return KEIN_TEST;
        [[fallthrough]];
    case 109:
    case 111:
    case 112:
    case 128:
        return als_ergebnis(
            passt(COVSDatenInterface::als_text(COVSDatenInterface::gib_stoerungsdatenwert(st, spalte))));
    case 297:
    case 298: return als_ergebnis(paar(st.gib_morbrinkeyleitung(), st.gib_morbrinleitung(), spalte == 297));
    case 299:
    case 300: return als_ergebnis(paar(st.gib_suldrakkeyuw(), st.gib_suldrakuw(), spalte == 299));
    case 184:
    case 185:
        for (const CVDNFehlerort* f : orte)
            if (paar(f->gib_betriebsmittelkenn(), f->gib_betriebsmittelname(), spalte == 184)) return TREFFER;
        return KEIN_TREFFER;
    case 221:
    case 222:
        for (const CVersorgungsstufen* v : stufen)
            if (paar(v->gib_stkennung(), v->gib_sttext(), spalte == 221)) return TREFFER;
        return KEIN_TREFFER;
    case 181:
        // An empty term hits even without locations. Otherwise one location in the requested state
        // is enough, so a fault with one location at gib_schaden() 1 and another at 0 is found
        // both by a yes and by a no search.
        if (suchbegriff.isEmpty()) return TREFFER;
        for (const CVDNFehlerort* f : orte)
            if ((f->gib_schaden() == 1) == ja_gefragt) return TREFFER;
        return KEIN_TREFFER;
    case 345:
        // Same rules as column 181, applied to the stages and their ist_vdnrelevant().
        if (suchbegriff.isEmpty()) return TREFFER;
        for (const CVersorgungsstufen* v : stufen)
            if (v->ist_vdnrelevant() == ja_gefragt) return TREFFER;
        return KEIN_TREFFER;
    default: return KEIN_TEST;
    }
}
