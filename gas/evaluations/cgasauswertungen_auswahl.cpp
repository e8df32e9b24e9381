// The gas choice rows of the filter settings: supply areas from the gas
// database and the texts of the key catalogues.
#include "gas/evaluations/cgasauswertungen.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasinfobasis.h"

namespace {

constexpr int kAuswahl = 4;

// The choice texts of a gas filter kind; false for a kind without them.
bool gib_gas_auswahltexte(int art, QStringList& texte)
{
    const char* katalog = nullptr;
    switch (art) {
    case 17:
        if (CGasDataBase* db = gib_gas_datenbank()) texte = db->gib_liste_NC();
        return true;
    case 18: katalog = "Meldungsinhalt"; break;
    case 23: katalog = "Unfallart"; break;
    case 24: katalog = "Stoerungsort"; break;
    default: return false;
    }
    // The records hold the codes; the filter turns the chosen text back.
    if (const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog)))
        for (const auto& eintrag : k->gib_eintraege2(false)) texte << eintrag.second;
    return true;
}

}  // namespace

void CGasAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                          CQString tooltip)
{
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
    QStringList texte;
    if (!gib_gas_auswahltexte(art, texte)) return;
    const unsigned int id = static_cast<unsigned int>(kennung);
    for (int i = 0; i < num_of_settings && i < class_settings_vector.size(); ++i) {
        if (class_settings_vector[i] != id) continue;
        if (!texte.isEmpty()) {
            // A choice row like kind 4: it shows and filters by the chosen
            // text, the first one until another is chosen.
            name_settings_vector[i] = texte.first();
            buttname_settings_vector[i] = texte.first();
            checked_buttsettings_vector[i] = true;
            label_settings_vector[i] = label;
            type_settings_vector[i] = kAuswahl;
        }
        combo_settings_vector[i] = texte;
    }
}
