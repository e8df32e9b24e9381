/*
 * Holds a fault's cause as value and text and sorts it into groups. Each group test first asks
 * which catalogue applies: the standard one hands the value to a predicate on cause codes, the
 * other looks up the text and compares its first character. Value and text are stored
 * independently, so whoever changes one has to keep the other in step.
 */
#include "zevav/model/ca_stanlass.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/nachrichtentext.h"
#include "zevav/model/stoerungscodes.h"

#include "o2_zevav.pb.h"

ORV_KLASSE_DEF(CA_StAnlass, CObjekt)

namespace {

// Asked anew on each call, so a cause object keeps no catalogue mode of its own.
bool standard() { return ist_nicht_variante_23(); }

}  // namespace

CA_StAnlass::CA_StAnlass(CStoerung* eigentuemer) : feigentuemer(eigentuemer) {}

// Unlike the defaulted copy constructor, which takes over the owner pointer too.
CA_StAnlass::CA_StAnlass(CStoerung* eigentuemer, const CA_StAnlass& quelle)
    : CObjekt(quelle), fanlass(quelle.fanlass), fanlass_st(quelle.fanlass_st), feigentuemer(eigentuemer)
{
}

void CA_StAnlass::schreibe_nachricht(o2_zevav::MCA_StAnlass& n) const
{
    n.set_fanlass(fanlass);
    n.set_fanlass_st(latin1_in_nachricht(fanlass_st));
}

void CA_StAnlass::lese_nachricht(const o2_zevav::MCA_StAnlass& n)
{
    fanlass = n.fanlass();
    fanlass_st = latin1_aus_nachricht(n.fanlass_st());
}

// Without the catalogue or an entry the answer is false for each character; such a cause then
// counts as unplanned and as other.
bool CA_StAnlass::katalogtext_beginnt_mit(char z) const
{
    const CInfoBasis* katalog = finde_infobasis(CQString("Stoerungsanlass_B"));
    if (!katalog) return false;
    const QString text = katalog->gib_text_zu_schluessel(CQString(QString::fromLatin1(fanlass_st.c_str())));
    return !text.isEmpty() && text.at(0) == QLatin1Char(z);
}

bool CA_StAnlass::ist_ohne_anlass() const
{
    if (!standard()) return fanlass_st.empty();
    const unsigned kunde = gib_kundenversion();
    // For these three customer versions 64 and 65 are causes like the rest; elsewhere they mean
    // "no cause".
    if (kunde == 2 || kunde == 17 || kunde == 43) return fanlass == 99999999;
    return fanlass == 99999999 || fanlass == 64 || fanlass == 65;
}

bool CA_StAnlass::ist_kein_erkennbarer() const
{
    return standard() ? ist_anlass_kein_erkennbarer(fanlass) : katalogtext_beginnt_mit('1');
}

bool CA_StAnlass::ist_atmosphaerisch() const
{
    return standard() ? ist_anlass_atmosphaerisch(fanlass) : katalogtext_beginnt_mit('A');
}

bool CA_StAnlass::ist_fremde_einwirkung() const
{
    return standard() ? ist_anlass_fremde_einwirkung(fanlass) : katalogtext_beginnt_mit('E');
}

bool CA_StAnlass::ist_hilfseinrichtung() const
{
    return standard() ? ist_anlass_hilfseinrichtung(fanlass) : katalogtext_beginnt_mit('X');
}

bool CA_StAnlass::ist_rueckwirkung() const
{
    return standard() ? ist_anlass_rueckwirkung(fanlass) : katalogtext_beginnt_mit('R');
}

bool CA_StAnlass::ist_fehlbedienung() const
{
    return standard() ? ist_anlass_fehlbedienung(fanlass) : katalogtext_beginnt_mit('M');
}

bool CA_StAnlass::ist_geplant() const
{
    return standard() ? ist_anlass_geplant(fanlass) : katalogtext_beginnt_mit('P');
}

// The alternative catalogue has no mark for unplanned, so it is simply whatever is not planned.
bool CA_StAnlass::ist_ungeplant() const { return standard() ? ist_anlass_ungeplant(fanlass) : !ist_geplant(); }

bool CA_StAnlass::ist_sonstiger() const
{
    if (standard()) return ist_anlass_sonstiger(fanlass);
    // ist_fehlbedienung is not excluded, so a text with 'M' answers true to both tests.
    return !ist_kein_erkennbarer() && !ist_atmosphaerisch() && !ist_fremde_einwirkung() && !ist_hilfseinrichtung() &&
           !ist_rueckwirkung() && !ist_geplant();
}
