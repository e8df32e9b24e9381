/*
 * Counts faults per bay group and writes rows that combine a bay population with key figures on
 * protection and breaker failures. The erzeuge functions create a CAuswertungSchutz and hand its
 * pointer to several bay evaluations. The protection instance counts its own faults, while each
 * bay evaluation counts breaker failures in fanzahl_ls_versager. The two sets of counts meet only
 * in ausgabe, so both sides must have seen all faults before rows are written, and the protection
 * instance must still exist then.
 */
#include "zevav/model/auswertung_schaltfeld.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/auswertung_schutz.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/betriebsmittel_zaehlung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"

#include <QCoreApplication>

#include <array>
#include <ostream>
#include <sstream>

ORV_KLASSE_DEF(CAuswertungSchaltfeld, CAuswertungBasis)
ORV_KLASSE_DEF(CAuswertungSchaltfeldHS, CAuswertungBasis)

namespace {

// Taken from CAuswertungSchutz because schreibe_zeile finds missing values by an exact comparison
// with ==; both classes must use the same number.
constexpr double KEIN_WERT = CAuswertungSchutz::KEIN_WERT;
constexpr int ALLE_STATIONEN = 23;
constexpr int ALLE_SCHALTANLAGEN = 24;
constexpr int LEISTUNGSSCHALTER = 9;
// Field of x4 in the row, counted from 0; x3, x2 and x1 follow.
constexpr size_t FELD_X4 = 31;

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Indexed by fgruppe, so the order must match the cases in CAuswertungSchaltfeld::ist_fehlerort
// and gib_grundgesamtheit.
const char* const GRUPPEN[] = {"LS", "TR ab", "TR ss", "Sonst ab", "Sonst ss", "Feld aa", "Feld ss"};
const char* const GRUPPEN_HS[] = {"SF ab", "SF ss"};

template <size_t N>
const char* gruppe_text(const char* const (&texte)[N], int gruppe)
{
    // N comes from the table passed in, so group 2 gives "TR ss" from GRUPPEN but an empty label
    // from GRUPPEN_HS.
    return gruppe >= 0 && gruppe < static_cast<int>(N) ? texte[gruppe] : "";
}

double bruch(double zaehler, double nenner) { return nenner != 0.0 ? zaehler / nenner : KEIN_WERT; }

bool ist_abgang(int ft3) { return ft3 == 10 || ft3 == 12; }
bool ist_sammelschiene(int ft3) { return ft3 == 11 || ft3 == 13; }

// The key figures x1 to x4 and counts c1 to c4 of a bay row.
struct SKennzahlen {
    // x[i] and c[i] belong together, a fraction and the count behind it, with index 0 for x1. Both
    // start at 0, so a row without key figures shows zeros, not empty fields.
    std::array<double, 4> x{};
    std::array<unsigned, 4> c{};
};

SKennzahlen schutz_kennzahlen(const CAuswertungSchutz* schutz, double ls_versager_anteil, unsigned ls_versager)
{
    SKennzahlen k;
    k.x[1] = ls_versager_anteil;
    k.c[1] = ls_versager;
    // Without a protection instance only the breaker failure (x2, c2) is filled; the others stay 0
    // and are not treated as missing.
    if (!schutz) return k;
    k.x[0] = schutz->gib_haeufigkeit_spontane_ls_oeffnung();
    k.x[2] = schutz->gib_wahrscheinlichkeit_schutzunterfunktion();
    k.x[3] = schutz->gib_wahrscheinlichkeit_schutzueberfunktion();
    k.c[0] = static_cast<unsigned>(schutz->fanzahl_spontane_ls_oeffnung);
    k.c[2] = static_cast<unsigned>(schutz->fanzahl_schutzunterfunktion);
    k.c[3] = static_cast<unsigned>(schutz->fanzahl_schutzueberfunktion);
    return k;
}

// The row of schreibe_tervusk_zeile, with the fields of the key figures
// that have no value left empty.
void schreibe_zeile(const CAuswertungBasis& b, std::ostream& os, double n, const SKennzahlen& k)
{
    // A copy, because the marker is replaced by 0 for formatting while k.x keeps it to tell the
    // loop below which fields to blank.
    std::array<double, 4> x = k.x;
    bool ohne_wert = false;
    for (double& w : x)
        if (w == KEIN_WERT) {
            w = 0.0;
            ohne_wert = true;
        }
    // Buffered, since fields can be blanked only once the finished row is available as text.
    std::ostringstream zeile;
    schreibe_tervusk_zeile(b, zeile, n, x[0], x[1], x[2], x[3], k.c[0], k.c[1], k.c[2], k.c[3]);
    std::string text = zeile.str();
    if (!ohne_wert || text.empty()) {
        os << text;
        return;
    }
    // Field FELD_X4 + i holds x4, x3, x2, x1.
    std::string ergebnis;
    size_t feld = 0;
    size_t anfang = 0;
    // Runs one step past the last character so that a final field without a separator is also
    // copied.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ';' && text[i] != '\n') continue;
        // The range test guards the unsigned subtraction, which would wrap for fields before 31.
        // The fields run backwards: if only x2 is missing, field 33 is blanked, as 3 - (33 - 31) =
        // 1 is its index.
        const bool leer = feld >= FELD_X4 && feld < FELD_X4 + 4 && k.x[3 - (feld - FELD_X4)] == KEIN_WERT;
        if (!leer) ergebnis.append(text, anfang, i - anfang);
        // The separator is kept even for a blanked field, so the later columns do not shift.
        if (i < text.size()) ergebnis += text[i];
        anfang = i + 1;
        ++feld;
    }
    os << ergebnis;
}

// The acceptance of both bay classes.
bool werte_feld_aus(CAuswertungBasis& b, unsigned& ls_versager, CStoerung& st)
{
    if (!b.fschluessel.passt_zu(st.gib_schluessel())) return false;
    // Runs before the first location is looked at, so further locations are handed over whatever
    // the first one is.
    zaehle_weitere_fehlerorte(b, st);
    const CVDNFehlerort* erster = st.gib_erster_fehlerort();
    if (!erster) return false;
    if (b.ist_fehlerort(*erster)) zaehle_stoerung(b, st);
    // Independent of the group test above: a fault whose first location lies outside the group
    // still adds its breaker failure. The result is then true although zaehle_stoerung was not
    // called.
    if (hat_ls_versager(st)) ++ls_versager;
    return true;
}

CQString name_hs(int art)
{
    switch (art) {
    case 4: return tr("Innenraumschaltanlage isoliergekapselt");
    case 5: return tr("Ringkabelfeld");
    // These kinds have no name here, so gib_name yields just a blank and the group label.
    case 7: case 8: case 10: case 11: case 13: case 14: return CQString();
    default: return gib_anlagenart_name(art);
    }
}

CQString kennung_hs(int art)
{
    // Lists the kinds with a code, whereas name_hs lists the exceptions: kind 5 has a name but no
    // code, and so does any kind gib_anlagenart_name can name beyond this list.
    switch (art) {
    case 1: case 2: case 3: case 4: case 6: case 9: case 12: case 15: case 16:
    case 21: case 22: case 23: case 24: case 25: return gib_anlagenart_kennung(art);
    default: return CQString();
    }
}

CQString name_mit_gruppe(const CQString& art, const char* gruppe)
{
    return CQString(art + QLatin1Char(' ') + QString::fromLatin1(gruppe));
}

}  // namespace

CAuswertungSchaltfeld::CAuswertungSchaltfeld(const CSchluessel& schluessel, int anlagenart,
                                             CAuswertungSchutz* schutz, int gruppe)
    : CAuswertungBasis(schluessel), fschutz(schutz), fanlagenart(anlagenart), fgruppe(gruppe)
{
}

CAuswertungSchaltfeld::CAuswertungSchaltfeld(const CAuswertungSchaltfeld& other)
    : CAuswertungBasis(other), fschutz(other.fschutz), fanlagenart(other.fanlagenart), fgruppe(other.fgruppe)
{
}

double CAuswertungSchaltfeld::gib_grundgesamtheit() const
{
    // Depends on key and group alone. Groups 1 and 2 share one disconnector total, and groups 3 to
    // 6 share the bays of stations plus switchgear.
    switch (fgruppe) {
    case 0: return summiere_leistungsschalter(fschluessel, 8);
    case 1:
    case 2: return summiere_trennschalter(fschluessel, 1);
    default:
        return summiere_feldanzahl(fschluessel, {1, ALLE_STATIONEN}) +
               summiere_feldanzahl(fschluessel, {1, ALLE_SCHALTANLAGEN});
    }
}

void CAuswertungSchaltfeld::ausgabe(std::ostream& os) const
{
    SKennzahlen k;
    if (fgruppe == 0) {
        // Built from this row's own key, not from gib_schutzbezug(), because a shared protection
        // instance may have no treatment set. With a network value of 60 and voltage group 5 the
        // divisor is 60 * 2 = 120, so 3 breaker failures give 0.025.
        const double bezug = summiere_netzwert(fschluessel, 0) * gib_schutzfaktor(fschluessel);
        k = schutz_kennzahlen(fschutz, bruch(fanzahl_ls_versager, bezug), fanzahl_ls_versager);
    }
    schreibe_zeile(*this, os, gib_grundgesamtheit(), k);
}

bool CAuswertungSchaltfeld::werte_stoerung_aus(CStoerung& st) { return werte_feld_aus(*this, fanzahl_ls_versager, st); }

bool CAuswertungSchaltfeld::ist_fehlerort(const CVDNFehlerort& fe) const
{
    if (!passt_anlagenart(fanlagenart, fe.gib_t1())) return false;
    const int ft3 = fe.gib_t3();
    // The groups overlap, so their rows must not be added up: a circuit breaker with ft3 10
    // belongs to groups 0, 1, 5 and 6.
    switch (fgruppe) {
    case 0: return gib_komponente(fe) == LEISTUNGSSCHALTER;
    case 1: return ft3 == 10;
    case 2: return ft3 == 11;
    case 3: return ft3 == 12;
    case 4: return ft3 == 13;
    case 5: return ist_abgang(ft3);
    case 6: return ist_sammelschiene(ft3) || gib_komponente(fe) == LEISTUNGSSCHALTER;
    default: return false;
    }
}

CQString CAuswertungSchaltfeld::gib_name() const
{
    return name_mit_gruppe(gib_anlagenart_name(fanlagenart), gruppe_text(GRUPPEN, fgruppe));
}

std::string CAuswertungSchaltfeld::gib_kennung() const
{
    // The group is not part of the code; the seven rows of one key differ only in their names.
    return gib_anlagenart_kennung(fanlagenart).toStdString() + gib_auswertung_spannung(fschluessel);
}

CAuswertungSchaltfeldHS::CAuswertungSchaltfeldHS(const CSchluessel& schluessel, int anlagenart,
                                                 CAuswertungSchutz* schutz, int gruppe)
    : CAuswertungBasis(schluessel), fschutz(schutz), fanlagenart(anlagenart), fgruppe(gruppe)
{
}

CAuswertungSchaltfeldHS::CAuswertungSchaltfeldHS(const CAuswertungSchaltfeldHS& other)
    : CAuswertungBasis(other), fschutz(other.fschutz), fanlagenart(other.fanlagenart), fgruppe(other.fgruppe)
{
}

void CAuswertungSchaltfeldHS::ausgabe(std::ostream& os) const
{
    const double felder = summiere_feldanzahl(fschluessel, {1, fanlagenart});
    const double alle_felder = summiere_feldanzahl(fschluessel, {1, ALLE_SCHALTANLAGEN});
    // Assigns the kind its share of the network value by bays: 300 with 40 of 200 bays and factor
    // 2 gives 300 * 40 / 200 * 2 = 120. Without any switchgear bays the divisor becomes 0, and x2
    // is left empty.
    const double bezug = alle_felder != 0.0 ? summiere_netzwert(fschluessel, 1) * felder / alle_felder *
                                                  gib_schutzfaktor(fschluessel)
                                            : 0.0;
    schreibe_zeile(*this, os, felder, schutz_kennzahlen(fschutz, bruch(fanzahl_ls_versager, bezug), fanzahl_ls_versager));
}

bool CAuswertungSchaltfeldHS::werte_stoerung_aus(CStoerung& st)
{
    return werte_feld_aus(*this, fanzahl_ls_versager, st);
}

bool CAuswertungSchaltfeldHS::ist_fehlerort(const CVDNFehlerort& fe) const
{
    if (!passt_anlagenart(fanlagenart, fe.gib_t1())) return false;
    const int ft3 = fe.gib_t3();
    // Unlike group 6 of CAuswertungSchaltfeld, the busbar group here does not admit a circuit
    // breaker by its component.
    return (fgruppe == 0 && ist_abgang(ft3)) || (fgruppe == 1 && ist_sammelschiene(ft3));
}

CQString CAuswertungSchaltfeldHS::gib_name() const
{
    return name_mit_gruppe(name_hs(fanlagenart), gruppe_text(GRUPPEN_HS, fgruppe));
}

std::string CAuswertungSchaltfeldHS::gib_kennung() const
{
    return kennung_hs(fanlagenart).toStdString() + gib_auswertung_spannung(fschluessel);
}

namespace {

CAuswertungSchutz* neuer_schutz(int spgruppe, int sternpunkt)
{
    return new CAuswertungSchutz(gib_auswertungsschluessel(spgruppe, sternpunkt));
}

constexpr int OHNE_STERNPUNKT = 99999999;

}  // namespace

void erzeuge_schaltfelder(const std::vector<int>& spannungsgruppen, const std::vector<int>& sternpunkte,
                          bool je_sternpunkt)
{
    for (int spgruppe : spannungsgruppen) {
        // With the flag clear, one instance serves all treatments of the voltage group, so its
        // figures repeat in each of their rows.
        CAuswertungSchutz* schutz = je_sternpunkt ? nullptr : neuer_schutz(spgruppe, OHNE_STERNPUNKT);
        for (int sternpunkt : sternpunkte) {
            // Has to precede the bay evaluations, which receive the pointer in their constructor.
            if (je_sternpunkt) schutz = neuer_schutz(spgruppe, sternpunkt);
            const CSchluessel s = gib_auswertungsschluessel(spgruppe, sternpunkt);
            // The bound 7 is the length of GRUPPEN. Two voltage groups and three treatments give
            // 42 bay evaluations, with 6 protection instances if the flag is set and 2 if not.
            for (int gruppe = 0; gruppe < 7; ++gruppe) new CAuswertungSchaltfeld(s, 25, schutz, gruppe);
        }
    }
}

void erzeuge_schaltfelder_hs(const std::vector<int>& anlagenarten, const std::vector<int>& spannungsgruppen,
                             const std::vector<int>& sternpunkte, bool je_sternpunkt)
{
    for (int spgruppe : spannungsgruppen) {
        CAuswertungSchutz* schutz = je_sternpunkt ? nullptr : neuer_schutz(spgruppe, OHNE_STERNPUNKT);
        for (int sternpunkt : sternpunkte) {
            if (je_sternpunkt) schutz = neuer_schutz(spgruppe, sternpunkt);
            const CSchluessel s = gib_auswertungsschluessel(spgruppe, sternpunkt);
            // The kinds of one key all share the same protection instance; only the
            // breaker-failure figure differs by kind.
            for (int art : anlagenarten)
                for (int gruppe = 0; gruppe < 2; ++gruppe) new CAuswertungSchaltfeldHS(s, art, schutz, gruppe);
        }
    }
}
