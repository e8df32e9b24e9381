// The filters of the district-heating evaluations: the filter settings read
// into the time window, the search and the message-content filter, and the
// tests of a fault and of a network against them.
#include "evaluations/zeitfilter.h"
#include "fernwaerme/evaluations/cfwauswertungen.h"
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "sektor/csektordatensatz.h"
#include "sektor/sektor_suche.h"

#include <memory>

namespace {

// Identifiers of the filter settings read here.
enum : unsigned int { KL_VON = 45, KL_BIS = 46, KL_SUCHEN = 47, KL_MELDUNGSINHALT = 87 };
// Columns with a search of their own.
enum : int { SP_NETZ_NR = 30, SP_NETZNAME = 31, SP_KOMMENTAR = 112, SP_MELD_INHALT = 116 };

}  // namespace

bool CFWAuswertungen::bereite_filter_vor()
{
    // The object is used for several runs, so each reading starts without filters; one removed
    // from the settings would otherwise go on working. The times in von and bis may stay, as only
    // the flags bring them into play.
    filter_gesetzt = false;
    b_filter = false;
    von_aktiv = false;
    bis_aktiv = false;
    suchtext = CQString();
    meldungsinhalt = CQString();
    const auto pruefer = std::make_unique<CDatumValidator>(nullptr);

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        switch (kennung) {
        case KL_VON:
        case KL_BIS: {
            const bool ist_von = kennung == KL_VON;
            // Each bound has its own flag, so a window may be open on one side.
            if (lies_zeitfilterzeile(*this, i, ist_von, *pruefer, ist_von ? von : bis, klassen_id(),
                                     "CFWAuswertungen"))
                (ist_von ? von_aktiv : bis_aktiv) = true;
            break;
        }
        case KL_SUCHEN: {
            const QString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
            if (!text.isEmpty()) {
                suchtext = CQString(text);
                // A one-character prefix with a colon is cut off: "K:Leck" searches for "Leck".
                // The length test keeps at(1) within the text.
                if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) suchtext = CQString(text.mid(2));
                b_filter = true;
            }
            // Set even for an empty search text, but read only while b_filter is true.
            suchfeld = finde_suchspalte(gib_filterwert(i));
            break;
        }
        case KL_MELDUNGSINHALT:
            if (!ist_filter_gewaehlt(i)) break;
            meldungsinhalt = gib_filterwert(i);
            filter_gesetzt = true;
            break;
        default: break;
        }
    }
    if (b_filter || von_aktiv || bis_aktiv) filter_gesetzt = true;
    return filter_gesetzt;
}

// The criteria are joined by "and": a failed one returns false at once, a passed one sets
// ergebnis. That value is the answer when there is no search, or when the search cannot decide.
bool CFWAuswertungen::pruefe_filter(CFWStoerung* stoerung)
{
    if (!stoerung) return false;
    bool ergebnis = false;
    if (von_aktiv || bis_aktiv) {
        const CZeitVDN t = fw_meldezeit(*stoerung);
        // Both bounds are inclusive: a fault reported exactly at the start or end time passes.
        if (von_aktiv && !(t >= von)) return false;
        if (bis_aktiv && !(bis >= t)) return false;
        ergebnis = true;
    }
    if (!meldungsinhalt.isEmpty()) {
        // Compares the whole text exactly, unlike the pattern match of the search.
        if (fw_datensatz(*stoerung).gib_string(SP_MELD_INHALT) != meldungsinhalt) return false;
        ergebnis = true;
    }
    if (!b_filter) return ergebnis;

    const int spalte = suchfeld;
    const int klasse = gib_fw_spaltenklasse(spalte);
    CDBTabelle* katalog = gib_suchkatalog(nullptr);
    if (klasse == 1) {
        CFWNetz* netz = fw_netz(*stoerung);
        // A fault without a network is tested with an empty name here, while the search by network
        // number below rejects it.
        if (spalte == SP_NETZNAME) return passt_muster(suchtext, netz ? fw_netzname(*netz) : CQString());
        if (spalte == SP_NETZ_NR) return netz && passt_muster(suchtext, fw_netznummer(fw_schluessel(*netz)));
        if (!netz) return false;
        // Any other network column: the fault's network's value by its type.
        bool entschieden = false;
        const bool passt = passt_sektor_suchwert(*this, suchtext, fw_datensatz(*netz), spalte,
                                                 suche_fw_datentyp(spalte), &entschieden);
        // If the value's type allowed no decision, the outcome of the time and content filters
        // stands.
        return entschieden ? passt : ergebnis;
    }
    if (klasse == 2) {
        if (spalte == SP_KOMMENTAR) return passt_muster(suchtext, fw_kommentar(*stoerung));
        // Whole numbers are compared as their decimal text.
        const unsigned int typ = katalog ? katalog->gib_datentyp(static_cast<unsigned int>(spalte))
                                         : suche_fw_datentyp(spalte);
        bool entschieden = false;
        const bool passt =
            passt_sektor_suchwert(*this, suchtext, fw_datensatz(*stoerung), spalte, typ, &entschieden);
        return entschieden ? passt : ergebnis;
    }
    return ergebnis;
}

// Only the search counts for a network; time window and message content concern faults. A search
// in a column other than number and name lets the network pass.
bool CFWAuswertungen::pruefe_netzfilter(CFWNetz* netz)
{
    if (!b_filter) return true;
    if (!netz) return false;
    if (suchfeld == SP_NETZ_NR) return passt_muster(suchtext, fw_netznummer(fw_schluessel(*netz)));
    if (suchfeld == SP_NETZNAME) {
        const CQString name = fw_netzname(*netz);
        // A network without a name is not found by name, whatever the pattern.
        return !name.isEmpty() && passt_muster(suchtext, name);
    }
    return true;
}
