// Applying a stored configuration and the default year.
#include "evaluations/cbasisauswertungen.h"

#include "evaluations/auto/cbasisauswertkonf.h"

#include <algorithm>
#include <memory>

namespace {

// A value starting with this text contains a comma, so it arrives spread over two neighbouring
// filter entries that uebernehme_konfiguration joins again.
const QString kGeplant = QStringLiteral("Gepl. Ausschaltung");

struct Eintrag {
    int kennung = 0;
    QString wert;
    QString extra;
};

// An entry is an identifier alone or identifier ":" value [":" more].
Eintrag zerlege(const QString& text, QStringList& teile)
{
    // "12" gives the identifier 12 and one part; "12:abc:x" gives 12, the value "abc" and three
    // parts. Anything beyond the value stays in teile for the caller, who knows the kind. An
    // unreadable identifier becomes 0.
    Eintrag e;
    bool zahl = false;
    const int kennung = text.toInt(&zahl);
    if (zahl) {
        e.kennung = kennung;
        teile = QStringList{text};
        return e;
    }
    teile = text.split(QLatin1Char(':'));
    e.kennung = teile.value(0).toInt(&zahl);
    if (!zahl) e.kennung = 0;
    e.wert = teile.value(1);
    return e;
}

}  // namespace

bool CBasisAuswertungen::uebernehme_konfiguration(CBasisAuswertKonf* konf)
{
    // Owns a configuration parsed here until the function returns; one passed in by the caller is
    // not deleted.
    std::unique_ptr<CBasisAuswertKonf> eigene;
    if (!konf) {
        const CQString text = lese_konfiguration();
        if (!text.isEmpty()) eigene.reset(konf_from_string(text));
        konf = eigene.get();
    }
    // Leaves before anything has been changed, so the previous selection remains complete.
    if (!konf) return false;

    // Result columns: the configured kinds first, active, in their order;
    // a kind this evaluation does not offer (or one named twice) is left out.
    const QVector<Ergebnis> alt = ergall;
    // With the offered kinds 1, 2, 3 and the configured columns 3, 7, 3, 1, the result is 3 and 1
    // active, then 2 inactive: 7 is not offered and the second 3 is a repeat.
    QVector<int> genommen;
    ergall.clear();
    for (int nummer : konf->gib_spalten()) {
        const bool angeboten =
            std::any_of(alt.begin(), alt.end(), [&](const Ergebnis& e) { return e.first == nummer; });
        if (!angeboten || genommen.contains(nummer)) continue;
        genommen.append(nummer);
        ergall.append(Ergebnis(nummer, true));
    }
    for (const Ergebnis& e : alt)
        if (!genommen.contains(e.first)) ergall.append(Ergebnis(e.first, false));
    baue_aktive_varianten();

    auswerteevu = konf->gib_evu();
    auswertespg = konf->gib_spg();

    const QStringList filter = konf->gib_filter();
    for (int i = 0; i < num_of_settings; ++i) {
        const int kennung = static_cast<int>(gib_filterkennung(i));
        const unsigned int art = gib_filterart(i);
        bool gefunden = false;
        for (int j = 0; j < filter.size() && !gefunden; ++j) {
            QStringList teile;
            Eintrag e = zerlege(filter[j], teile);
            // The joining comes before the identifier is compared, so the second half is skipped
            // even if the entry belongs to another setting.
            if (teile.size() > 1 && e.wert == kGeplant && j + 1 < filter.size()) {
                e.wert += QLatin1Char(',') + filter[j + 1];
                ++j;  // the rest of the value, not an entry of its own
            }
            if (teile.size() > 1) {
                // For kind 10, "12:abc:x" means free text "abc" and choice "x", while "12:x" names
                // only the choice.
                if (art == 10) {
                    if (teile.size() == 3) {
                        e.extra = teile[2];
                    } else {
                        e.extra = e.wert;
                        e.wert.clear();
                    }
                } else if (art == 8 || art == 9) {
                    // Values of these kinds may contain colons themselves, which the splitting
                    // removed: "12:08:30" gets its value "08:30" back.
                    if (teile.size() == 3) e.wert += QLatin1Char(':') + teile[2];
                    if (teile.size() == 4) e.wert += QLatin1Char(':') + teile[2] + QLatin1Char(':') + teile[3];
                }
            }
            if (e.kennung != kennung) continue;
            gefunden = true;
            // An identifier alone selects the setting and keeps its present value.
            if (e.wert.isEmpty() && e.extra.isEmpty()) continue;
            if (art == 6 || art == 8 || art == 9 || art == 16) {
                setze_filtertext(i, e.wert);
            } else if (art == 10) {
                // The text goes into the first slot and the choice is then looked up in the same
                // list, so both fit into one setting.
                setze_filtertext(i, e.wert);
                waehle_filterwert(i, e.extra);
            } else if (hat_filter_knopf(i)) {
                setze_filter_zeigt_wert(i, true);
            } else {
                waehle_filterwert(i, e.wert);
            }
        }
        // Settings the configuration does not mention are deselected, so nothing of the earlier
        // selection lingers.
        setze_filter_gewaehlt(i, gefunden);
    }

    loesche_zaehler();

    const QStringList variationen = konf->gib_variationen();
    for (int k = 0; k < num_of_variation; ++k) {
        const int kennung = static_cast<int>(gib_variationskennung(k));
        bool gefunden = false;
        for (const QString& text : variationen) {
            QStringList teile;
            const Eintrag e = zerlege(text, teile);
            if (e.kennung != kennung) continue;
            gefunden = true;
            const unsigned int art = gib_variationsart(k);
            // Without a value, a variation with a button goes back to showing its name; others
            // keep their value.
            if (e.wert.isEmpty()) {
                if (hat_variation_knopf(k)) setze_variation_zeigt_wert(k, false);
            } else if (art == 6 || art == 8 || art == 9 || art == 10) {
                setze_variationswert_an(k, e.wert);
            } else if (hat_variation_knopf(k)) {
                setze_variation_zeigt_wert(k, true);
            } else {
                waehle_variationswert(k, e.wert);
            }
            // Only the first entry for an identifier counts, as with the filters.
            break;
        }
        setze_variation_gewaehlt(k, gefunden);
    }
    return true;
}

void CBasisAuswertungen::setze_standardjahr()
{
    const std::set<int> jahre = gib_jahre();
    if (!jahre.empty()) {
        // Starting from 0 means that a set without positive years gives 0. If there are no years
        // at all, the year becomes 0 only when ist_auswertungsversion holds, and otherwise keeps
        // its value.
        int hoechstes = 0;
        for (int j : jahre) hoechstes = std::max(hoechstes, j);
        auswertejahr = hoechstes;
    } else if (ist_auswertungsversion()) {
        auswertejahr = 0;
    }
}
