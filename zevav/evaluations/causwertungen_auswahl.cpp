/*
 * Supplies the choices an electricity evaluation offers: the pick list of a setting, the
 * operators, the years and the number of region entries. setze_auswahl_zwei lets the base class
 * take the setting first, then gets the values for its input type from gib_auswahlwerte and writes
 * them into the parallel settings vectors. Those values come from text catalogues, a fixed list,
 * or the callbacks in one process-wide binding object. Operator names and years are fetched from
 * the server in client mode and otherwise gathered from the networks in memory.
 */
#include "zevav/evaluations/causwertungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/sprachcode.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"

#include <algorithm>
#include <map>

// Handed out as a mutable reference so that callbacks can be set from elsewhere. The lists below
// test a callback before calling it, so an unset one gives an empty list.
SAuswahllistenAnbindung& gib_auswahllisten_anbindung()
{
    static SAuswahllistenAnbindung anbindung;
    return anbindung;
}

namespace {

// Input type that every electricity pick list becomes.
constexpr int kAuswahlliste = 4;
// Characters in front of the feedback texts that the list leaves out.
constexpr int kRueckwirkungPraefix = 13;

// Sorting has to come first because std::unique drops only adjacent repeats: B, A, B becomes A, B,
// B and then A, B.
void sortiert_ohne_doppelte(QStringList& werte)
{
    std::sort(werte.begin(), werte.end());
    werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
}

// Keeps the catalogue's own order; a catalogue that is not found gives an empty list.
QStringList katalogtexte(const char* name)
{
    QStringList texte;
    if (const CInfoBasis* katalog = finde_infobasis(CQString(name)))
        for (const CInfoPaar& eintrag : katalog->gib_alle_langtext(true)) texte << eintrag.second;
    return texte;
}

// Filled only for customer versions 1 and 43. The bracketed part at the end has the form that
// gib_gemeinde_schluessel takes apart, so the two must change together.
QStringList gemeinden(int jahr)
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    const auto& anbindung = gib_auswahllisten_anbindung();
    QStringList werte;
    if ((kunde != 1 && kunde != 43) || !anbindung.gemeinden) return werte;
    for (const auto& eintrag : anbindung.gemeinden(kunde, jahr))
        werte << QStringLiteral("%1 (%2)").arg(eintrag.first, eintrag.second);
    sortiert_ohne_doppelte(werte);
    return werte;
}

QStringList aus_jahresliste(const std::function<QStringList(int)>& quelle, int jahr, bool ohne_doppelte)
{
    QStringList werte = quelle ? quelle(jahr) : QStringList();
    if (ohne_doppelte)
        sortiert_ohne_doppelte(werte);
    else
        std::sort(werte.begin(), werte.end());
    return werte;
}

// The region table of the operator file as it was at the first use.
const CNetzbetreiberMap& regionen_kopie()
{
    // Copied once per process: later changes to the region table do not show here, and the entries
    // in gib_evu_liste and the count in gib_anzahl_sondereintraege rest on the same state.
    static const CNetzbetreiberMap kopie = CNetzBetreiberData::regionstexte();
    return kopie;
}

// Year 0 stands for no restriction and lets every network through.
bool passt_jahr(const CGGDatensatzBasis& netz, int jahr)
{
    return jahr == 0 || netz.gib_schluessel_wert().jahr == static_cast<uint32_t>(jahr);
}

}  // namespace

// The result tells whether the type is a pick list at all, not whether values were found: an empty
// list still returns true, and setze_auswahl_zwei depends on that difference.
bool CAuswertungen::gib_auswahlwerte(int art, int jahr, QStringList& werte)
{
    werte.clear();
    const auto& anbindung = gib_auswahllisten_anbindung();
    switch (art) {
    case 12:
        werte = katalogtexte("Stoerungsanlass_B");
        // Appended after the catalogue texts, so it becomes the preselected first value only when
        // the catalogue yields none.
        werte << QString(umlaute_aus_kuerzeln(CQString("Gepl. Ausschaltung, Z#aehlerwechsel")));
        return true;
    case 13:
        werte = gemeinden(jahr);
        return true;
    case 14:
        werte = aus_jahresliste(anbindung.erdschlussgebiete, jahr, true);
        return true;
    case 15:
        werte = QStringList{QStringLiteral("AE"), QStringLiteral("ED"), QStringLiteral("ZBN"), QStringLiteral("RWS"),
                            QStringLiteral("HG"), QStringLiteral("ZW"), QStringLiteral("S")};
        return true;
    case 19:
        // A text of 20 characters keeps its last 7; one of 13 or fewer becomes an empty entry.
        for (const QString& text : katalogtexte("Rueckwirkung aus nicht betrachtetem Netz"))
            werte << text.mid(kRueckwirkungPraefix);
        return true;
    case 25:
        if (anbindung.uw_namen) werte = anbindung.uw_namen();
        return true;
    case 26:
        if (anbindung.abzweig_namen) werte = anbindung.abzweig_namen(QString());
        return true;
    case 27:
        werte = aus_jahresliste(anbindung.aemter, jahr, false);
        return true;
    case 28:
        werte = aus_jahresliste(anbindung.kreise, jahr, false);
        return true;
    default:
        return false;
    }
}

std::set<CQString> CAuswertungen::gib_evu_menge()
{
    std::set<CQString> betreiber;
    // The set collapses an operator with several networks into one entry.
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && passt_jahr(*netz, auswertejahr)) betreiber.insert(netz->gib_schluessel_wert().evunummer);
    return betreiber;
}

QMap<CQString, CQString> CAuswertungen::gib_evu_liste()
{
    QMap<CQString, CQString> namen;
    if (CSessionVars::gib_instanz().ist_client_modus()) {
        std::map<CQString, CQString> antwort;
        const CQString fehler = CZevavFassade::gib_instanz().holeEvuMap(antwort, auswertejahr);
        // A failed call is only logged; the caller still gets whatever the answer holds, possibly
        // nothing.
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
        for (const auto& eintrag : antwort) namen.insert(eintrag.first, eintrag.second);
        return namen;
    }
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz || !passt_jahr(*netz, auswertejahr)) continue;
        const CQString& nummer = netz->gib_schluessel_wert().evunummer;
        namen.insert(nummer, gib_katalogtext(nummer));
    }
    // A region has no number here, so its text serves as both key and shown name.
    for (const auto& region : regionen_kopie()) namen.insert(region.second, region.second);
    return namen;
}

int CAuswertungen::gib_anzahl_sondereintraege()
{
    switch (aktuelle_auswertung) {
    case 25:
    case 26:
    case 27:
    case 31:
    case 41:
        return 0;
    default:
        return static_cast<int>(regionen_kopie().size());
    }
}


void CAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                       CQString tooltip)
{
    // Must run before the search below, which finds only settings whose kennung is already in
    // class_settings_vector.
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    QStringList werte;
    const bool liste = gib_auswahlwerte(art, auswertejahr, werte);
    const CQString vorwahl = werte.isEmpty() ? CQString() : CQString(werte.first());
    int i = -1;
    // The first setting with this kennung wins; the index found is then used for all the parallel
    // vectors, each checked for its own length.
    for (int k = 0; k < num_of_settings && k < class_settings_vector.size(); ++k) {
        if (class_settings_vector[k] == static_cast<unsigned int>(kennung)) {
            i = k;
            break;
        }
    }
    if (i < 0) return;
    if (!vorwahl.isEmpty()) {
        if (i < name_settings_vector.size()) name_settings_vector[i] = vorwahl;
        // The button's name follows the preselection only while the setting is ticked.
        if (i < checked_buttsettings_vector.size() && checked_buttsettings_vector[i] &&
            i < buttname_settings_vector.size())
            buttname_settings_vector[i] = vorwahl;
        if (i < label_settings_vector.size()) label_settings_vector[i] = label;
        // Only a list with a non-empty first value changes its type, so for example 13 becomes 4
        // and the original type can no longer be read from the vector afterwards.
        if (i < type_settings_vector.size()) type_settings_vector[i] = kAuswahlliste;
    } else if (liste && i < name_settings_vector.size() && ist_einstellung_ohne_text(name_settings_vector[i])) {
        // An empty catalogue leaves the choice empty, not the catalogue's
        // fallback for a setting without a label.
        name_settings_vector[i] = CQString();
        if (i < buttname_settings_vector.size() && ist_einstellung_ohne_text(buttname_settings_vector[i]))
            buttname_settings_vector[i] = CQString();
    }
    // Stored for an empty pick list too, which clears earlier values; other input types keep
    // theirs.
    if (liste && i < combo_settings_vector.size()) combo_settings_vector[i] = werte;
}

// Does not filter by auswertejahr, so years other than the selected one stay on offer.
std::set<int> CAuswertungen::gib_jahre()
{
    std::set<int> jahre;
    if (CSessionVars::gib_instanz().ist_client_modus()) {
        const CQString fehler = CZevavFassade::gib_instanz().holeAuswertungsjahre(jahre);
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
        return jahre;
    }
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz) jahre.insert(static_cast<int>(netz->gib_schluessel_wert().jahr));
    return jahre;
}
