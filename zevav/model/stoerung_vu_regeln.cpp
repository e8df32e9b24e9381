// Rules over the supply stages of a fault: grouping, offered stage types,
// counts, shortest and longest stage, lost-amount value and duplicates.
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vu_auswahl.h"
#include "zevav/model/vutyptexte.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace {

// Marks a decimal figure of a stage as not set.
constexpr double NGD = 99999999.0;
constexpr unsigned NG = 99999999;

// Compares down to the millisecond, part by part, so two stages count as simultaneous only if all
// seven parts agree.
bool gleiche_zeit(const CZeitVDN& a, const CZeitVDN& b)
{
    return a.gib_tag() == b.gib_tag() && a.gib_monat() == b.gib_monat() && a.gib_jahr() == b.gib_jahr() &&
           a.gib_stunde() == b.gib_stunde() && a.gib_minute() == b.gib_minute() &&
           a.gib_sekunde() == b.gib_sekunde() && a.gib_millisek() == b.gib_millisek();
}

// True if two stages with valid times share a stretch of time. Touching is no overlap: 10:00 to
// 10:30 followed by 10:30 to 10:40 gives false.
bool ueberlappen(const std::vector<CVersorgungsstufen*>& stufen)
{
    std::vector<const CVersorgungsstufen*> gueltig;
    // Null entries and invalid times must go before the sort, whose comparison dereferences the
    // pointers and orders by the begin.
    for (const CVersorgungsstufen* v : stufen)
        if (v && vu_auswahl::zeiten_gueltig(*v)) gueltig.push_back(v);
    std::stable_sort(gueltig.begin(), gueltig.end(), [](const CVersorgungsstufen* a, const CVersorgungsstufen* b) {
        return a->gib_beginn_direkt() < b->gib_beginn_direkt();
    });
    // Neighbours are enough once sorted by begin: if a later stage starts before this one ends,
    // the next one does too. Writing i + 1 < size() keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < gueltig.size(); ++i)
        if (gueltig[i + 1]->gib_beginn_direkt() < gueltig[i]->gib_ende_direkt()) return true;
    return false;
}

// Durations of 300 and 60 seconds give (60, 300). Without a stage the start value NG is still
// there and becomes 0, so callers get (0, 0).
std::pair<unsigned, unsigned> min_max_dauer(const std::vector<CVersorgungsstufen*>& stufen)
{
    unsigned kleinste = NG;
    unsigned groesste = 0;
    for (const CVersorgungsstufen* v : stufen) {
        if (!v) continue;
        const unsigned d = v->gib_dauer_sekunden();
        kleinste = std::min(kleinste, d);
        groesste = std::max(groesste, d);
    }
    return {kleinste == NG ? 0 : kleinste, groesste};
}

}  // namespace

// Stores the result in the fault, so it must run again after stages or their times change. Modes 2
// and 3 give 2 regardless of the stages; otherwise several stages give 2 on overlap and 1 without,
// and a single or missing stage is decided by ist_versorgungsmodus_us.
void CStoerung::bestimme_vu_gruppierung()
{
    if (ist_erfassungsmodus_2_oder_3())
        fvu_gruppiert_nach_stationen = 2;
    else if (fversorgungsstufen.size() > 1)
        fvu_gruppiert_nach_stationen = ueberlappen(fversorgungsstufen) ? 2 : 1;
    else
        fvu_gruppiert_nach_stationen = ist_versorgungsmodus_us() ? 2 : 1;
}

// The order of the result matters: the texts and the selection map below are built from it
// position by position. Mode 4 has its own lists and returns early. In the other modes type 0
// comes first and type 3, tied to customer version 33, last.
std::vector<int> CStoerung::gib_erlaubte_vutypen() const
{
    std::vector<int> typen;
    if (ferfassungsmodus == 4) {
        if (ist_niederspannung()) {
            typen.push_back(4);
            // Without a linked network the key-8 value is not 1.
            const std::shared_ptr<CGGDatensatz> netz = gib_ggdatensatz();
            if (!netz || netz->gib_vdn_netzwert(8) != 1.0) typen.push_back(0);
        } else {
            typen = {0, 1, 3};
        }
        return typen;
    }
    typen.push_back(0);
    if (gilt_modusregel(false)) {
        if (!ist_niederspannung()) typen.push_back(1);
        typen.push_back(2);
    } else if (ist_erfassungsmodus_2_oder_3()) {
        // Modes 2 and 3 offer type 1 for medium voltage alone, while the last branch offers it for
        // everything above low voltage.
        if (ist_mittelspannung()) typen.push_back(1);
    } else if (!ist_niederspannung()) {
        typen.push_back(1);
    }
    if (gib_kundenversion() == 33) typen.push_back(3);
    return typen;
}

// Entry i names the type at position i of gib_erlaubte_vutypen, so an index into one list is valid
// for the other.
QStringList CStoerung::gib_erlaubte_vutyp_texte() const
{
    QStringList texte;
    for (int typ : gib_erlaubte_vutypen()) texte << gib_vutyp_name(typ, gib_spannungsebene(), ferfassungsmodus);
    return texte;
}

// Maps the position, counted from 0, to the type and its name. Types (4, 0) become 0 to type 4 and
// 1 to type 0, so the key must not be taken for the type.
std::map<int, std::pair<int, CQString>> CStoerung::gib_erlaubte_vutyp_auswahl() const
{
    std::map<int, std::pair<int, CQString>> auswahl;
    int position = 0;
    for (int typ : gib_erlaubte_vutypen())
        auswahl[position++] = {typ, gib_vutyp_name(typ, gib_spannungsebene(), ferfassungsmodus)};
    return auswahl;
}

// With nur_stationen, stages at the same station count once and stages without any station text do
// not count. Two stages at S1, one at S2 and one without station give 4, or 2 with nur_stationen.
unsigned CStoerung::gib_anzahl_vu(int auswahl, int dauerklasse, bool nur_stationen) const
{
    unsigned anzahl = 0;
    std::set<QString> stationen;
    for (const CVersorgungsstufen* v : fversorgungsstufen) {
        if (!v || !v->ist_vdnrelevant() || !v->ist_dauer_relevant(dauerklasse) ||
            !vu_auswahl::passt_art(vu_auswahl::gib_art(*v), auswahl, true))
            continue;
        if (!nur_stationen) {
            ++anzahl;
            continue;
        }
        const QString kennung = v->gib_sttext() + v->gib_stkennung();
        // insert reports true just for the first appearance of a station, which makes the set the
        // filter for repeats.
        if (!kennung.isEmpty() && stationen.insert(kennung).second) ++anzahl;
    }
    return anzahl;
}

unsigned CStoerung::gib_min_vu_dauer() const { return min_max_dauer(fversorgungsstufen).first; }
unsigned CStoerung::gib_min_vu_dauer(const Stufenliste& stufen) const { return min_max_dauer(stufen).first; }
unsigned CStoerung::gib_max_vu_dauer() const { return min_max_dauer(fversorgungsstufen).second; }
unsigned CStoerung::gib_max_vu_dauer(const Stufenliste& stufen) const { return min_max_dauer(stufen).second; }

int CStoerung::gib_monat_ta() const { return fta.ist_ungueltig() ? 0 : fta.gib_monat(); }

// Looks at the first stage alone and gives up with false when there are no stages or more than
// two. Which figure counts depends on the voltage level; a value of 0 is a set value.
bool CStoerung::ist_ausfallwert_gesetzt() const
{
    if (fversorgungsstufen.empty() || fversorgungsstufen.size() > 2 || !fversorgungsstufen.front()) return false;
    const CVersorgungsstufen& erste = *fversorgungsstufen.front();
    double wert = erste.gib_ausgef_mwmin_direkt();
    if (ist_niederspannung())
        wert = erste.gib_ausgef_kundenmin_direkt();
    else if (ist_mittelspannung())
        wert = erfasst_unterbrochene_leistung() ? erste.gib_ausgef_mvamin_direkt() : erste.gib_ausgef_stationenmin_direkt();
    return wert != NGD;
}

// Selections 7 and 8 accept stages of type 0, 1 or 4. For other selections the first relevant
// stage is enough.
bool CStoerung::hat_relevante_vu(int auswahl) const
{
    for (const CVersorgungsstufen* v : fversorgungsstufen) {
        if (!v || !v->ist_vdnrelevant()) continue;
        const int typ = v->gib_vutyp();
        if ((auswahl == 7 || auswahl == 8) && typ != 0 && typ != 1 && typ != 4) continue;
        return true;
    }
    return false;
}

// Also true when there are no stages or none is relevant, because just a matching stage can make
// it false.
bool CStoerung::hat_keine_stufe_lv_oder_wv() const
{
    for (const CVersorgungsstufen* v : fversorgungsstufen) {
        if (!v || !v->ist_vdnrelevant()) continue;
        if (v->gib_vutyp() == 2 || (v->gib_vutyp() == 0 && ist_niederspannung())) return false;
    }
    return true;
}

bool CStoerung::hat_kategorie_und_vu_zeiten() const
{
    // The empty and null tests guard the access to the first stage. The times of further stages
    // are not looked at.
    return pruefe_anlass_kategorie() && !fversorgungsstufen.empty() && fversorgungsstufen.front() &&
           vu_auswahl::zeiten_gueltig(*fversorgungsstufen.front());
}

// Appends to meldungen without clearing it, one message per pair. Three equal stages give three
// messages: 1 with 2, 1 with 3 and 2 with 3.
bool CStoerung::pruefe_doppelte_vu(CQString& meldungen) const
{
    const bool ns = ist_niederspannung();
    bool gefunden = false;
    for (size_t i = 0; i < fversorgungsstufen.size(); ++i) {
        const CVersorgungsstufen* s = fversorgungsstufen[i];
        if (!s || !s->ist_vdnrelevant()) continue;
        for (size_t j = i + 1; j < fversorgungsstufen.size(); ++j) {
            const CVersorgungsstufen* t = fversorgungsstufen[j];
            if (!t || !t->ist_vdnrelevant()) continue;
            if (!gleiche_zeit(s->gib_beginn_direkt(), t->gib_beginn_direkt()) ||
                !gleiche_zeit(s->gib_ende_direkt(), t->gib_ende_direkt()))
                continue;
            // For equal times, low voltage compares the regulated customer count and the station
            // number, the other levels the station text.
            const bool doppelt = ns ? s->gib_anz_unterbr_kunden_geregelt() == t->gib_anz_unterbr_kunden_geregelt() &&
                                          s->gib_ts_nummer() == t->gib_ts_nummer()
                                    : s->gib_sttext() == t->gib_sttext();
            if (!doppelt) continue;
            gefunden = true;
            meldungen += fuelle_platzhalter(
                CStoerungen::gib_regel(E_REGELWERK_B, CQString(ns ? "KU_VADRO_24" : "KU_VADRO_25"), true, true),
                {QString::number(s->gib_nr()), QString::number(t->gib_nr())});
        }
    }
    return gefunden;
}
