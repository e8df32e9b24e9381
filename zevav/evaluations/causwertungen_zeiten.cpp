/*
 * Classifies faults by time: the period number of a date, whether a fault is an interruption and a
 * long one, and whether a duration meets a chosen threshold. The interruption tests build on each
 * other, from ist_unterbrechung_vdn through the three-minute test up to the combined test of
 * duration and fault kind. The thresholds are read from the ticked settings first and then applied
 * as codes by passt_dauer_zur_schwelle.
 */
#include "zevav/evaluations/causwertungen.h"

#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

namespace {

constexpr int32_t KEIN_WERT = 99999999;
// Threshold code 4: more than three minutes.
constexpr int SCHWELLE_UEBER_3MIN = 4;

}  // namespace

int CAuswertungen::gib_periodennummer(int periodentyp, CZeitVDN datum) const
{
    // -1 stands for an unset type, an invalid date and an unknown type alike.
    if (periodentyp == KEIN_WERT || datum.ist_ungueltig()) return -1;
    switch (periodentyp) {
    case 26: return datum.gib_woche();
    case 27: return datum.gib_monat();
    case 28: return datum.gib_quartal();
    case 29: return datum.gib_halbjahr();
    case 39: return datum.gib_tag_im_jahr();
    default: return -1;
    }
}

bool CAuswertungen::ist_unterbrechung_vdn(const CStoerung* stoerung) const
{
    if (!stoerung) return false;
    const int code = stoerung->gib_unterbrechung();
    if (code == 1) return true;
    // Only an unset code lets the stages decide; any other code than 1 is a clear no, even with
    // relevant stages.
    if (code != KEIN_WERT) return false;
    for (const CVersorgungsstufen* stufe : stoerung->gib_versorgungsstufen())
        if (stufe && stufe->ist_vdnrelevant()) return true;
    return false;
}

bool CAuswertungen::zaehlt_im_erfassungsmodus(const CStoerung* stoerung) const
{
    return stoerung && (stoerung->ist_erfassungsmodus_normal() || ist_unterbrechung_vdn(stoerung));
}

bool CAuswertungen::ist_unterbrechung_basis(const CSt_base* datensatz) const
{
    if (!datensatz) return false;
    const int code = datensatz->gib_unterbrechung();
    if (code == 1) return true;
    // For a bare record a single stage is enough; its relevance is not examined.
    return code == KEIN_WERT && !datensatz->gib_basevu().empty();
}

bool CAuswertungen::ist_unterbrechung_ueber_3min(const CStoerung* stoerung) const
{
    if (!ist_unterbrechung_vdn(stoerung)) return false;
    const unsigned dauer = stoerung->gib_vu_gesamtdauer(0, 0);
    // The marker is excluded first, since as a number it would look like a very long duration.
    return dauer != static_cast<unsigned>(KEIN_WERT) && ist_dauerklasse(dauer, SCHWELLE_UEBER_3MIN);
}

bool CAuswertungen::ist_lange_unterbrechung(const CStoerung* stoerung) const
{
    return ist_unterbrechung_ueber_3min(stoerung);
}

bool CAuswertungen::ist_kurz_ohne_fehlerartklasse(const CStoerung* stoerung) const
{
    if (!stoerung || ist_lange_unterbrechung(stoerung)) return false;
    switch (stoerung->gib_fehlerart()) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    // 5 is not in this list, so a short fault of kind 5 gives true.
    case 6: return false;
    default: return true;
    }
}

bool CAuswertungen::ist_stoerung_nach_dauer_und_art(const CStoerung* stoerung) const
{
    if (!stoerung) return false;
    return (ist_kurz_ohne_fehlerartklasse(stoerung) || ist_lange_unterbrechung(stoerung)) &&
           !stoerung->pruefe_anlass_kategorie();
}

int32_t CAuswertungen::gib_schwellencode(unsigned int klasse)
{
    for (int i = 0; i < num_of_settings; ++i) {
        // The first setting of the class decides. If it is not ticked there is no threshold; if it
        // is ticked with an unlisted label, the code is 0.
        if (gib_filterkennung(i) != klasse) continue;
        if (!ist_filter_gewaehlt(i)) return KEIN_WERT;
        const CQString text = gib_filtername(i, false);
        // Labels in the order they are compared, with their codes.
        static const struct {
            unsigned int einstellung;
            int32_t code;
        } schwellen[] = {{16, 0}, {53, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {54, 4}, {67, 5}, {68, 6}};
        for (const auto& s : schwellen)
            if (text == gib_einstellungs_text(s.einstellung)) return s.code;
        return 0;
    }
    return KEIN_WERT;
}

void CAuswertungen::setze_schwelle_stoerung(unsigned int klasse) { schwelle_stoerung = gib_schwellencode(klasse); }

void CAuswertungen::setze_schwelle_vu(unsigned int klasse) { schwelle_vu = gib_schwellencode(klasse); }

bool CAuswertungen::passt_dauer_zur_schwelle(uint32_t dauer, int32_t code)
{
    // Without a threshold each duration passes.
    if (code == KEIN_WERT) return true;
    return ist_dauerklasse(dauer, code);
}
