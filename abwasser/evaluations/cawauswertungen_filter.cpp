// The filters of the sewage evaluations: the filter settings read into the
// time window, the search and the report-content filter, and the tests of
// a fault and of a network against them.
#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/aw_auswertungsdaten.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawauswertungen.h"
#include "evaluations/zeitfilter.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "sektor/sektor_suche.h"

#include <memory>

namespace {

// Identifiers of the filter settings read here.
enum : unsigned int { KL_VON = 45, KL_BIS = 46, KL_SUCHEN = 47, KL_MONAT = 69, KL_R = 82, KL_MELDUNGSINHALT = 87 };

// A time bound of setting i.
void lies_zeitgrenze(CAWAuswertungen& a, int i, CDatumValidator& pruefer)
{
    // The row's own identifier picks the bound: KL_VON fills fzeit_von, anything else fzeit_bis.
    // The flag is only ever raised here, so set_stoe_filter must lower it before the rows are
    // read.
    const bool von = a.gib_filterkennung(i) == KL_VON;
    if (lies_zeitfilterzeile(a, i, von, pruefer, von ? a.fzeit_von : a.fzeit_bis, CAWAuswertungen::klassen_id(),
                             "CAWAuswertungen"))
        (von ? a.fvon_aktiv : a.fbis_aktiv) = true;
}

}  // namespace

// Must run before passt_stoerung and passt_suchfilter, which read nothing but the members filled
// here. Setting rows of other kinds are skipped.
bool CAWAuswertungen::set_stoe_filter()
{
    // The members outlive a call, so a filter removed from the settings would stay in force
    // without this reset. The two time values keep their old contents; only their flags say
    // whether they count.
    ffilter_aktiv = false;
    b_filter = false;
    fsuchtext = CQString();
    fr_text = CQString();
    fmeldungsinhalt = CQString();
    fvon_aktiv = false;
    fbis_aktiv = false;
    const auto pruefer = std::make_unique<CDatumValidator>(nullptr);

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        const bool aktiv = ist_filter_gewaehlt(i);
        switch (kennung) {
        case KL_VON:
        case KL_BIS: lies_zeitgrenze(*this, i, *pruefer); break;
        case KL_SUCHEN: {
            const QString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
            if (!text.isEmpty()) {
                fsuchtext = CQString(text);
                // A one-character prefix with a colon is cut off: "N:Mitte" searches for "Mitte",
                // while "Mitte" stays whole because its second character is no colon.
                if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) fsuchtext = CQString(text.mid(2));
                b_filter = true;
            }
            // Looked up even when the search text is empty; b_filter alone decides whether the
            // column is used.
            fsuchspalte = finde_suchspalte(gib_filterwert(i));
            break;
        }
        case KL_MONAT: {
            if (!aktiv) break;
            // A month has no year of its own and borrows it from fzeit_von, so a KL_VON row has to
            // come before this one in the settings. With year 0 the month is ignored.
            const int jahr = fzeit_von.gib_jahr();
            if (jahr == 0 || !gib_monatsgrenzen(gib_filterwert(i), jahr, fzeit_von, fzeit_bis)) break;
            fvon_aktiv = true;
            fbis_aktiv = true;
            CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(true, fzeit_von) + QStringLiteral(" ") +
                                                gib_zeitfilter_zeile(false, fzeit_bis)));
            break;
        }
        case KL_R:
            // Kept, but no record is compared with it: it filters nothing.
            if (aktiv) fr_text = gib_filterwert(i);
            break;
        case KL_MELDUNGSINHALT:
            if (!aktiv) break;
            fmeldungsinhalt = gib_filterwert(i);
            // Set directly because the report content has no flag of its own in the closing test
            // below the loop.
            ffilter_aktiv = true;
            break;
        default: break;
        }
    }
    if (b_filter || fvon_aktiv || fbis_aktiv) ffilter_aktiv = true;
    return ffilter_aktiv;
}

bool CAWAuswertungen::passt_stoerung(CAWStoerung* stoerung)
{
    if (!stoerung) return false;
    // Both bounds belong to the window: a fault reported exactly at fzeit_von or exactly at
    // fzeit_bis passes. A bound whose flag is off is not tested.
    if (fvon_aktiv || fbis_aktiv) {
        const CZeitVDN t = aw_meldezeit(*stoerung);
        if (fvon_aktiv && !(t >= fzeit_von)) return false;
        if (fbis_aktiv && !(fzeit_bis >= t)) return false;
    }
    // The report content has to be equal as a whole; no pattern is applied, unlike in the search.
    if (!fmeldungsinhalt.isEmpty() && aw_text(*stoerung, e_as_s_meld_inhalt) != fmeldungsinhalt) return false;
    // Time window and report content have already rejected what they can, so a search that decides
    // gives the final answer. If the column has another class or the comparison stays undecided,
    // the closing line answers: true with a window or content filter, false when the search was
    // the only filter.
    if (b_filter) {
        const int spalte = fsuchspalte;
        const int klasse = aw_variablenklasse(spalte);
        if (klasse == 1) {
            CAWNetz* netz = aw_netz(*stoerung);
            // A fault without a network is compared as if the name were empty, whereas the other
            // network columns stay undecided for it.
            if (spalte == static_cast<int>(e_an_s_netzname))
                return passt_muster(fsuchtext, netz ? aw_netzname(*netz) : CQString());
            if (netz) {
                const unsigned int typ = aw_spaltentyp(gib_aw_auswertungsstruktur(), spalte);
                bool entschieden = false;
                const bool passt = passt_sektor_suchwert(*this, fsuchtext, aw_datensatz(*netz), spalte, typ,
                                                         &entschieden);
                if (entschieden) return passt;
            }
        } else if (klasse == 2) {
            if (spalte == static_cast<int>(e_as_x_kommentar))
                return passt_muster(fsuchtext, aw_bemerkung(*stoerung));
            const unsigned int typ = aw_spaltentyp(gib_aw_auswertungsstruktur(), spalte);
            bool entschieden = false;
            const bool passt =
                passt_sektor_suchwert(*this, fsuchtext, aw_datensatz(*stoerung), spalte, typ, &entschieden);
            if (entschieden) return passt;
        }
    }
    // Nothing searched: the time window or the report content decided.
    return fvon_aktiv || fbis_aktiv || !fmeldungsinhalt.isEmpty();
}

bool CAWAuswertungen::passt_suchfilter(CAWNetz* netz)
{
    // Without a search each network passes, even a null one; the null test only matters once a
    // search is set.
    if (!b_filter) return true;
    if (!netz) return false;
    if (fsuchspalte == static_cast<int>(e_an_s_netz_nr))
        return passt_muster(fsuchtext, aw_netznummer(aw_schluessel(*netz)));
    if (fsuchspalte == static_cast<int>(e_an_s_netzname)) {
        const CQString name = aw_netzname(*netz);
        // A network without a name is rejected before the pattern is tried, so a pattern that
        // accepts empty text cannot let it in.
        return !name.isEmpty() && passt_muster(fsuchtext, name);
    }
    // Other columns do not restrict networks here; passt_stoerung applies them to the single
    // fault.
    return true;
}
