/*
 * Sorts faults on cables into statistics rows and writes each row with a cable length as its
 * population. CAuswertungKabel accepts any cable location, CAuswertungKabelMS only one whose
 * gib_kabeltyp fits its fkabeltyp. That number also selects the length in ausgabe and the entry of
 * KABELTYPEN for name and code, so all these uses must keep the same numbering.
 */
#include "zevav/model/auswertung_kabel.h"

#include "zevav/model/auswertung_hilfen.h"
#include "zevav/model/betriebsmittel_pruefungen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/statistik_stichprobe.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CAuswertungKabel, CAuswertungBasis)
ORV_KLASSE_DEF(CAuswertungKabelMS, CAuswertungBasis)

namespace {

constexpr int NICHT_GESETZT = 99999999;
constexpr int KABEL_GESAMT = 8;

// The context must stay "QObject", as in the QT_TRANSLATE_NOOP entries below; under another
// context Qt finds no entry and returns the source text.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

struct SKabeltyp {
    const char* name;
    const char* kennung;
};

// By cable type 0 to 7.
const SKabeltyp KABELTYPEN[] = {
    {QT_TRANSLATE_NOOP("QObject", "kunststoff sonst"), "PVC"},
    {QT_TRANSLATE_NOOP("QObject", "PE"), "PE "},
    {QT_TRANSLATE_NOOP("QObject", "VPE"), "VPE"},
    {QT_TRANSLATE_NOOP("QObject", "Oel"), "OEL"},
    {QT_TRANSLATE_NOOP("QObject", "papierisoliert"), "MAS"},
    {QT_TRANSLATE_NOOP("QObject", "Gasinnendruck"), "GID"},
    {QT_TRANSLATE_NOOP("QObject", "Gasaussendruck"), "GAD"},
    {QT_TRANSLATE_NOOP("QObject", "sonst"), ""},
};

// Null for a type outside the table, such as 8 or 99999999, so callers test the result before use.
const SKabeltyp* finde_kabeltyp(int typ)
{
    return typ >= 0 && typ < static_cast<int>(std::size(KABELTYPEN)) ? &KABELTYPEN[typ] : nullptr;
}

}  // namespace

int gib_kabeltyp(const CVDNFehlerort& fe)
{
    switch (fe.gib_ltg()) {
    case 4: return 4;
    case 5: return 1;
    case 6: return 2;
    case 7: return 0;
    case 8: return 3;
    case 9: return 6;
    case 10: return 5;
    case 11: return 7;
    // ft3 matters only when gib_ltg() gives none of 4 to 11: code 5 with ft3 11 stays type 1, code
    // 0 with ft3 11 becomes type 7.
    default: return fe.gib_t3() == 11 ? 7 : NICHT_GESETZT;
    }
}

CAuswertungKabel::CAuswertungKabel(const CSchluessel& schluessel) : CAuswertungBasis(schluessel) {}

CAuswertungKabel::CAuswertungKabel(const CAuswertungKabel& other) : CAuswertungBasis(other) {}

void CAuswertungKabel::ausgabe(std::ostream& os) const
{
    // The eight zeros are the key figures x1 to x4 and their counts, which cable rows do not
    // carry.
    schreibe_tervusk_zeile(*this, os, summiere_kabelisolierung(fschluessel, KABEL_GESAMT), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungKabel::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

bool CAuswertungKabel::ist_fehlerort(const CVDNFehlerort& fe) const { return fe.ist_kabel(); }

CQString CAuswertungKabel::gib_name() const { return tr("Kabel (alle)"); }

std::string CAuswertungKabel::gib_kennung() const { return gib_kennung_alle(fschluessel); }

CAuswertungKabelMS::CAuswertungKabelMS(const CSchluessel& schluessel, int kabeltyp)
    : CAuswertungBasis(schluessel), fkabeltyp(kabeltyp)
{
}

CAuswertungKabelMS::CAuswertungKabelMS(const CAuswertungKabelMS& other)
    : CAuswertungBasis(other), fkabeltyp(other.fkabeltyp)
{
}

void CAuswertungKabelMS::ausgabe(std::ostream& os) const
{
    schreibe_tervusk_zeile(*this, os, summiere_kabelisolierung(fschluessel, fkabeltyp), 0, 0, 0, 0, 0, 0, 0, 0);
}

bool CAuswertungKabelMS::werte_stoerung_aus(CStoerung& st) { return werte_nach_erstem_fehlerort_aus(*this, st); }

bool CAuswertungKabelMS::ist_fehlerort(const CVDNFehlerort& fe) const
{
    // Must come first: gib_kabeltyp alone would give type 7 to a location off the cables whose ft3
    // is 11.
    if (!fe.ist_kabel()) return false;
    const int typ = gib_kabeltyp(fe);
    // A cable without a type fits no typed evaluation, but CAuswertungKabel still accepts it.
    return typ != NICHT_GESETZT && passt_kabeltyp(typ, fkabeltyp);
}

CQString CAuswertungKabelMS::gib_name() const
{
    const SKabeltyp* typ = finde_kabeltyp(fkabeltyp);
    QString name = tr("Kabel") + QLatin1Char(' ') + (typ ? tr(typ->name) : QString());
    if (!fschluessel.evunummer.isEmpty()) name += QLatin1Char(' ') + fschluessel.evunummer;
    return CQString(name);
}

std::string CAuswertungKabelMS::gib_kennung() const
{
    const SKabeltyp* typ = finde_kabeltyp(fkabeltyp);
    QString kennung = typ && *typ->kennung ? tr(typ->kennung) : QString();
    // One character either way: untranslated, type 1 with operator text "ABC" gives "PE A", and
    // without one "PE " plus a blank.
    kennung += fschluessel.evunummer.isEmpty() ? QString(QLatin1Char(' ')) : fschluessel.evunummer.left(1);
    return kennung.toStdString() + gib_auswertung_spannung(fschluessel);
}

void erzeuge_kabel_ms(const std::vector<int>& kabeltypen, const std::vector<int>& spannungsgruppen,
                      const std::vector<int>& sternpunkte, const CQString& evunummer)
{
    CSchluessel s;
    s.evunummer = evunummer;
    // The lists multiply: 2 types, 3 groups and 2 treatments give 12 evaluations, and an empty
    // list gives none.
    for (int typ : kabeltypen)
        for (int spgruppe : spannungsgruppen)
            for (int sternpunkt : sternpunkte) {
                s.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
                s.sternpunkt = static_cast<ESternpunkt>(sternpunkt);
                new CAuswertungKabelMS(s, typ);
            }
}
