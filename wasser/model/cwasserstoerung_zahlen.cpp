// The interruption figures of a water fault over its supply-interruption
// stages: begin, end without the pauses, pauses, duration, consumer sums and
// the stages in time order. 99999999 means no figure.
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/steuer/cvariablesteuer.h"

#include <algorithm>

namespace {

// The double form of "no figure". Comparing it with == is exact, as a double holds this whole
// number without rounding.
constexpr double kKeinWert = 99999999.0;

// Class 0 is answered without asking the stage. ist_in_dauerklasse would refuse a stage without a
// valid time span even for class 0.
bool in_klasse(const CWasserVersorgungsstufen& stufe, int klasse)
{
    return klasse == 0 || stufe.ist_in_dauerklasse(klasse);
}

// Complete means that both times are set, not that they are in order. With class 0 a stage ending
// before it begins still counts here.
bool zaehlt(const CWasserVersorgungsstufen& stufe, int klasse)
{
    return stufe.ist_vollstaendig() && in_klasse(stufe, klasse);
}

}  // namespace

// Of several stages with the same earliest begin, the first in the list is kept, which makes no
// difference to the time returned. Without a counting stage the result is an invalid time. The
// relevance flag is not asked here, unlike in the gaps and sums.
CZeitVDN CWasserStoerung::gib_vu_beginn(int klasse) const
{
    const CWasserVersorgungsstufen* frueheste = nullptr;
    for (const CWasserVersorgungsstufen* stufe : fstufen)
        if (zaehlt(*stufe, klasse) && (!frueheste || stufe->gib_beginn() < frueheste->gib_beginn()))
            frueheste = stufe;
    return frueheste ? frueheste->gib_beginn() : CZeitVDN();
}

// Finds the pauses as a map from the end of one stage to the begin of the next. Stages
// 08:00-09:00, 08:30-10:00 and 11:00-12:00 give the single entry 10:00 to 11:00: 09:00 lies inside
// the second stage, and nothing follows 12:00.
std::map<CZeitVDN, CZeitVDN> CWasserStoerung::gib_luecken(int klasse) const
{
    std::vector<const CWasserVersorgungsstufen*> relevante;
    for (const CWasserVersorgungsstufen* stufe : fstufen)
        if (stufe->ist_relevant() && zaehlt(*stufe, klasse))
            relevante.push_back(stufe);
    std::map<CZeitVDN, CZeitVDN> luecken;
    for (size_t j = 0; j < relevante.size(); ++j) {
        const CZeitVDN ende = relevante[j]->gib_ende();
        CZeitVDN naechster;
        bool gefunden = false;
        bool keine_luecke = false;
        for (size_t i = 0; i < relevante.size() && !keine_luecke; ++i) {
            if (i == j)
                continue;
            const CZeitVDN beginn_i = relevante[i]->gib_beginn();
            const CZeitVDN ende_i = relevante[i]->gib_ende();
            // Another stage is running at this end or begins exactly then, so no pause starts
            // here. The branch after it handles equal ends: a later stage in the list with the
            // same end takes over, so one pause is not worked out twice.
            if (!(ende < beginn_i) && ende < ende_i)
                keine_luecke = true;
            else if (!(ende_i < ende) && !(ende < ende_i) && i > j)
                keine_luecke = true;
            else if (ende < beginn_i && (!gefunden || beginn_i < naechster)) {
                // Keeps the nearest later begin. The search still goes on, because a stage further
                // down the list may cover this end and cancel the pause.
                naechster = beginn_i;
                gefunden = true;
            }
        }
        if (!keine_luecke && gefunden)
            luecken[ende] = naechster;
    }
    return luecken;
}

// Takes the latest end and moves it forward by the sum of the pauses. In the example at
// gib_luecken 12:00 becomes 11:00, so this is a calculated time and not the moment supply came
// back.
CZeitVDN CWasserStoerung::gib_vu_ende(int klasse) const
{
    const CWasserVersorgungsstufen* spaeteste = nullptr;
    for (const CWasserVersorgungsstufen* stufe : fstufen)
        if (zaehlt(*stufe, klasse) && (!spaeteste || spaeteste->gib_ende() < stufe->gib_ende()))
            spaeteste = stufe;
    if (!spaeteste)
        return CZeitVDN();
    long long pausen = 0;
    for (const auto& luecke : gib_luecken(klasse))
        pausen += CZeitVDN::gib_differenz_sekunden(luecke.second, luecke.first);
    CZeitVDN ende = spaeteste->gib_ende();
    ende.addiere_sekunden(static_cast<int>(-pausen));
    return ende;
}

// The net duration in seconds, as gib_vu_ende has already removed the pauses. The same example
// runs from 08:00 to 11:00, which is 10800. An invalid time or an end before the begin gives
// kNichtGesetzt.
int CWasserStoerung::gib_sdauer(int klasse) const
{
    const CZeitVDN beginn = gib_vu_beginn(klasse);
    const CZeitVDN ende = gib_vu_ende(klasse);
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || ende < beginn)
        return kNichtGesetzt;
    return CZeitVDN::gib_differenz_sekunden(ende, beginn);
}

int CWasserStoerung::gib_summe_lv(int klasse) const
{
    double summe = 0;
    // Tells a true sum of 0 from the case where no stage had a figure.
    bool gesetzt = false;
    for (const CWasserVersorgungsstufen* stufe : fstufen) {
        if (!stufe->ist_relevant() || !zaehlt(*stufe, klasse))
            continue;
        const int anzahl = stufe->gib_uint_roh(e_wv_i_lv);
        if (anzahl == kNichtGesetzt)
            continue;
        summe += anzahl;
        gesetzt = true;
    }
    // The summands are whole numbers, so the 0.1 is cut off again by the cast: 12 and 5 give 17.1
    // and then 17.
    return gesetzt ? static_cast<int>(summe + 0.1) : kNichtGesetzt;
}

double CWasserStoerung::gib_summe_lvmin(int klasse) const
{
    double summe = 0;
    bool gesetzt = false;
    for (const CWasserVersorgungsstufen* stufe : fstufen) {
        // Tests the class but not completeness, unlike gib_summe_lv. With class 0 a stage without
        // times can therefore still bring in its stored minutes.
        if (!stufe->ist_relevant() || !in_klasse(*stufe, klasse))
            continue;
        const double minuten = stufe->gib_lvmin();
        if (minuten == kKeinWert)
            continue;
        summe += minuten;
        gesetzt = true;
    }
    return gesetzt ? summe : kKeinWert;
}

int CWasserStoerung::zaehle_stufen(int klasse) const
{
    // Class 0 counts the whole list, incomplete stages too; the other classes need a valid time
    // span.
    if (klasse == 0)
        return static_cast<int>(fstufen.size());
    return static_cast<int>(
        std::count_if(fstufen.begin(), fstufen.end(), [klasse](const CWasserVersorgungsstufen* s) {
            return s->ist_in_dauerklasse(klasse);
        }));
}

CWasserStoerung::Stufenliste CWasserStoerung::gib_stufen_sortiert() const
{
    // Sorts a copy. The order of fstufen has to stay, because gib_vorgaenger of a stage depends on
    // it. Stages with equal begin and end keep their list order through the stable sort.
    Stufenliste sortiert = fstufen;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const CWasserVersorgungsstufen* a, const CWasserVersorgungsstufen* b) {
                         const CZeitVDN ba = a->gib_beginn();
                         const CZeitVDN bb = b->gib_beginn();
                         if (ba < bb)
                             return true;
                         if (bb < ba)
                             return false;
                         return a->gib_ende() < b->gib_ende();
                     });
    return sortiert;
}

// Fills an empty report time with the begin of the interruption. False means that a report time
// was already there and was kept; with the setting at E_JA nothing is touched and the result is
// true.
bool CWasserStoerung::uebernehme_meldezeit()
{
    if (gib_sv_wasser_meldungen().gib_wert() == E_JA)
        return true;
    if (!gib_zeit(e_ws_v_meld_zeit).ist_ungueltig())
        return false;
    const CZeitVDN beginn = gib_vu_beginn(0);
    setze_zeit(e_ws_v_meld_zeit, beginn);
    // fzeit is set together with the column so that the two agree.
    fzeit = beginn;
    return true;
}
