// The variation and filter-setting blocks, matching helpers and search terms.
#include "evaluations/cbasisauswertungen.h"

#include "evaluations/cbasisauswertungen_intern.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/zeittexte.h"

#include <QRegExp>

using basisauswertung::im_bereich;

namespace {

// The search terms share one filter setting, which fuege_suchbegriff_an creates under this
// identifier and later finds again by it.
constexpr int kSuchbegriff = 47;

// First index below anzahl whose identifier is kennung; -1 when none.
int finde_kennung(const QVector<unsigned int>& kennungen, int anzahl, int kennung)
{
    // Both bounds are needed because the count and the list length are kept separately; the
    // smaller one ends the search. The identifier is compared after the same conversion to
    // unsigned that setze_auswahl and setze_auswahl_zwei apply when storing it. With duplicates
    // the first position wins, so identifiers have to be unique within a block for later entries
    // to be reachable this way.
    for (int i = 0; i < anzahl && i < kennungen.size(); ++i)
        if (kennungen[i] == static_cast<unsigned int>(kennung)) return i;
    return -1;
}

}  // namespace

// Variations.

CQString CBasisAuswertungen::gib_variationsname(int i, const bool& nur_name)
{
    if (!im_bereich(name_variation_vector, i, num_of_variation)) return QStringLiteral("?vind");
    // The current value replaces the name if the entry is flagged to show it and nur_name is
    // false. An entry "Jahr" with the value "2020" and the flag set yields "2020", but "Jahr" when
    // nur_name is true.
    if (!nur_name && im_bereich(checked_buttvariation_vector, i, num_of_variation) &&
        checked_buttvariation_vector[i] && im_bereich(buttname_variation_vector, i, num_of_variation))
        return buttname_variation_vector[i];
    return name_variation_vector[i];
}

CQString CBasisAuswertungen::gib_variationslabel(int i)
{
    // An index outside the block gives a visible placeholder instead of an access beyond the list,
    // so callers get a text for every i.
    return im_bereich(label_variation_vector, i, num_of_variation) ? label_variation_vector[i]
                                                                   : CQString(QStringLiteral("?sind"));
}

CQString CBasisAuswertungen::gib_variationstipp(int i)
{
    return im_bereich(ToolTip_variation_vector, i, num_of_variation) ? ToolTip_variation_vector[i]
                                                                     : CQString(QStringLiteral("?sind"));
}

unsigned int CBasisAuswertungen::gib_variationsart(int i)
{
    return im_bereich(type_variation_vector, i, num_of_variation)
               ? static_cast<unsigned int>(type_variation_vector[i])
               : kUngueltig;
}

unsigned int CBasisAuswertungen::gib_variationskennung(int i)
{
    return im_bereich(class_variation_vector, i, num_of_variation) ? class_variation_vector[i] : kUngueltig;
}

bool CBasisAuswertungen::ist_variation_gewaehlt(int i)
{
    // An invalid index reads as selected, so true is no proof that the entry exists.
    return !im_bereich(checked_variation_vector, i, num_of_variation) || checked_variation_vector[i];
}

bool CBasisAuswertungen::setze_variation_gewaehlt(int i, bool b)
{
    // The result tells whether the index was valid, not which state the flag has now.
    if (!im_bereich(checked_variation_vector, i, num_of_variation)) return false;
    checked_variation_vector[i] = b;
    return true;
}

bool CBasisAuswertungen::hat_variation_knopf(int i)
{
    // setze_auswahl starts this flag as false and setze_variationswert raises it.
    // uebernehme_konfiguration uses it to decide between switching the display and choosing from
    // the list.
    return !im_bereich(button_variation_vector, i, num_of_variation) || button_variation_vector[i];
}

bool CBasisAuswertungen::zeigt_variation_wert(int i)
{
    return !im_bereich(checked_buttvariation_vector, i, num_of_variation) || checked_buttvariation_vector[i];
}

bool CBasisAuswertungen::setze_variation_zeigt_wert(int i, bool b)
{
    if (!im_bereich(checked_buttvariation_vector, i, num_of_variation)) return false;
    checked_buttvariation_vector[i] = b;
    return true;
}

bool CBasisAuswertungen::ist_variation_gesperrt(int i)
{
    // Here an invalid index reads as false, the opposite of the selected, button and display
    // flags.
    return im_bereich(disabled_variation_vector, i, num_of_variation) && disabled_variation_vector[i];
}

QStringList CBasisAuswertungen::gib_variationsliste(int i)
{
    return im_bereich(combo_variation_vector, i, num_of_variation) ? combo_variation_vector[i]
                                                                   : QStringList{QStringLiteral("??")};
}

void CBasisAuswertungen::loesche_auswahl()
{
    // Index i describes the same variation in each of these lists, so they are emptied together
    // with the count. A list left out would keep old entries and be shifted against those that
    // setze_auswahl appends next.
    num_of_variation = 0;
    name_variation_vector.clear();
    label_variation_vector.clear();
    buttname_variation_vector.clear();
    checked_variation_vector.clear();
    button_variation_vector.clear();
    checked_buttvariation_vector.clear();
    disabled_variation_vector.clear();
    combo_variation_vector.clear();
    type_variation_vector.clear();
    class_variation_vector.clear();
    ToolTip_variation_vector.clear();
}

void CBasisAuswertungen::setze_auswahl(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                       CQString tooltip)
{
    // Each call appends exactly one element to each list of the block, even where it is empty or
    // false; this keeps the indexes aligned. A new list in the block needs an append here, a clear
    // in loesche_auswahl and its place in the message.
    name_variation_vector.append(name);
    label_variation_vector.append(label);
    ToolTip_variation_vector.append(tooltip);
    checked_variation_vector.append(gewaehlt);
    class_variation_vector.append(static_cast<unsigned int>(kennung));
    type_variation_vector.append(art);
    button_variation_vector.append(false);
    disabled_variation_vector.append(false);
    // These kinds offer a choice, and the name doubles as its first entry and initial value. A
    // call with "Tag" and kind 4 gives the list {"Tag"}, the value "Tag" and the display flag set;
    // fuege_variationseintrag_an then extends the list to {"Tag", "Monat"}. For other kinds the
    // list and value start empty.
    const bool mit_wert = art == 4 || art == 5 || art == 10 || art == 22;
    combo_variation_vector.append(mit_wert ? QStringList{name} : QStringList());
    checked_buttvariation_vector.append(mit_wert);
    buttname_variation_vector.append(mit_wert ? name : CQString());
    ++num_of_variation;
}

void CBasisAuswertungen::setze_variationswert(CQString wert, bool zeigt, int kennung)
{
    // An unknown identifier is ignored silently. The value is stored without a comparison with the
    // list of choices, unlike in waehle_variationswert.
    const int i = finde_kennung(class_variation_vector, num_of_variation, kennung);
    if (i < 0) return;
    if (i < buttname_variation_vector.size()) buttname_variation_vector[i] = wert;
    if (i < button_variation_vector.size()) button_variation_vector[i] = true;
    if (i < checked_buttvariation_vector.size()) checked_buttvariation_vector[i] = zeigt;
}

void CBasisAuswertungen::fuege_variationseintrag_an(CQString eintrag, int kennung)
{
    const int i = finde_kennung(class_variation_vector, num_of_variation, kennung);
    // The entry goes to the end of the list, and the current value stays as it is. The variation
    // must already have been added by setze_auswahl, or the call has no effect.
    if (i >= 0 && i < combo_variation_vector.size()) combo_variation_vector[i].append(eintrag);
}

void CBasisAuswertungen::waehle_variationswert(int i, CQString wert)
{
    if (!im_bereich(combo_variation_vector, i, num_of_variation) ||
        !im_bereich(buttname_variation_vector, i, num_of_variation))
        return;
    // Only a text from the list is accepted, and it has to match exactly, including case and line
    // breaks.
    if (combo_variation_vector[i].contains(wert, Qt::CaseSensitive)) {
        buttname_variation_vector[i] = wert;
        return;
    }
    // An unknown value is reported with the evaluation's name, and the previous value stays in
    // force.
    CQCat::gib_instanz()->error(CQString(QStringLiteral("ACHTUNG: Auswertung %1: Variationseinstellung '%2' unbekannt!")
                                             .arg(gib_auswertungsname(), wert)));
}

CQString CBasisAuswertungen::gib_variationswert(int i)
{
    return im_bereich(buttname_variation_vector, i, num_of_variation) ? buttname_variation_vector[i] : CQString();
}

void CBasisAuswertungen::setze_variationswert_an(int i, CQString wert)
{
    // Takes the value as it is, for kinds whose text need not appear in a list of choices.
    if (im_bereich(buttname_variation_vector, i, num_of_variation)) buttname_variation_vector[i] = wert;
}

void CBasisAuswertungen::markiere_variante(int kennung)
{
    const int i = finde_kennung(class_variation_vector, num_of_variation, kennung);
    // Sets the flag that ist_variation_gesperrt reads; the selected state is not changed, so a
    // disabled variation can still be selected.
    if (i >= 0 && i < disabled_variation_vector.size()) disabled_variation_vector[i] = true;
}

// Filter settings.

CQString CBasisAuswertungen::gib_filtername(int i, const bool& nur_name)
{
    if (!im_bereich(name_settings_vector, i, num_of_settings)) return QStringLiteral("?sind");
    // The same rule as in gib_variationsname: the value stands in for the name while the display
    // flag is set.
    if (!nur_name && im_bereich(checked_buttsettings_vector, i, num_of_settings) &&
        checked_buttsettings_vector[i] && im_bereich(buttname_settings_vector, i, num_of_settings))
        return buttname_settings_vector[i];
    return name_settings_vector[i];
}

CQString CBasisAuswertungen::gib_filterlabel(int i)
{
    return im_bereich(label_settings_vector, i, num_of_settings) ? label_settings_vector[i]
                                                                 : CQString(QStringLiteral("?sind"));
}

CQString CBasisAuswertungen::gib_filtertipp(int i)
{
    return im_bereich(ToolTip_settings_vector, i, num_of_settings) ? ToolTip_settings_vector[i]
                                                                   : CQString(QStringLiteral("?sind"));
}

unsigned int CBasisAuswertungen::gib_filterart(int i)
{
    return im_bereich(type_settings_vector, i, num_of_settings) ? static_cast<unsigned int>(type_settings_vector[i])
                                                                : kUngueltig;
}

unsigned int CBasisAuswertungen::gib_filterkennung(int i)
{
    return im_bereich(class_settings_vector, i, num_of_settings) ? class_settings_vector[i] : kUngueltig;
}

bool CBasisAuswertungen::ist_filter_gewaehlt(int i)
{
    // As with the variations, an invalid index counts as selected; ist_filter_kennung_gewaehlt
    // therefore checks the index itself first.
    return !im_bereich(checked_settings_vector, i, num_of_settings) || checked_settings_vector[i];
}

bool CBasisAuswertungen::setze_filter_gewaehlt(int i, bool b)
{
    if (!im_bereich(checked_settings_vector, i, num_of_settings)) return false;
    checked_settings_vector[i] = b;
    return true;
}

bool CBasisAuswertungen::hat_filter_knopf(int i)
{
    return !im_bereich(button_settings_vector, i, num_of_settings) || button_settings_vector[i];
}

bool CBasisAuswertungen::zeigt_filter_wert(int i)
{
    return !im_bereich(checked_buttsettings_vector, i, num_of_settings) || checked_buttsettings_vector[i];
}

bool CBasisAuswertungen::setze_filter_zeigt_wert(int i, bool b)
{
    if (!im_bereich(checked_buttsettings_vector, i, num_of_settings)) return false;
    checked_buttsettings_vector[i] = b;
    return true;
}

bool CBasisAuswertungen::ist_filter_gesperrt(int i)
{
    return im_bereich(disabled_settings_vector, i, num_of_settings) && disabled_settings_vector[i];
}

// Visibility is not a flag of its own but follows from the kind: a setting of kind 1 is the hidden
// one.
bool CBasisAuswertungen::ist_filter_unsichtbar(int i) { return gib_filterart(i) == 1; }

QStringList CBasisAuswertungen::gib_filterliste(int i)
{
    return im_bereich(combo_settings_vector, i, num_of_settings) ? combo_settings_vector[i]
                                                                 : QStringList{QStringLiteral("??")};
}

void CBasisAuswertungen::loesche_auswahl_zwei()
{
    // Clears the filter block only; the variations and the search keys in combo_such_vector stay.
    num_of_settings = 0;
    name_settings_vector.clear();
    label_settings_vector.clear();
    buttname_settings_vector.clear();
    checked_settings_vector.clear();
    button_settings_vector.clear();
    checked_buttsettings_vector.clear();
    disabled_settings_vector.clear();
    combo_settings_vector.clear();
    type_settings_vector.clear();
    class_settings_vector.clear();
    ToolTip_settings_vector.clear();
}

void CBasisAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                            CQString tooltip)
{
    // Kind 11 is a shorthand for a choice of months. The passed name becomes the label, replacing
    // the label argument, the first month becomes the name and value, and the kind is stored as 4,
    // so gib_filterart reports 4 for such a setting.
    const bool monat = art == 11;
    if (monat) {
        label = name;
        name = gib_monatsname(1);
        art = 4;
    }
    name_settings_vector.append(name);
    label_settings_vector.append(label);
    checked_settings_vector.append(gewaehlt);
    class_settings_vector.append(static_cast<unsigned int>(kennung));
    type_settings_vector.append(art);
    ToolTip_settings_vector.append(tooltip);
    button_settings_vector.append(false);
    disabled_settings_vector.append(false);
    // For these kinds the name is the first choice as well as the initial value.
    const bool einzeln = art == 4 || art == 5 || (art >= 12 && art <= 15) || art == 19 || art == 20 ||
                         art == 22 || (art >= 25 && art <= 28);
    // These kinds get an empty text in front of the name. That first slot holds free text, which
    // setze_filtertext overwrites without touching the choices behind it: {"", "A"} becomes {"x",
    // "A"}.
    const bool mit_leer = art == 10 || art == 16;
    if (einzeln)
        combo_settings_vector.append(QStringList{name});
    else if (mit_leer)
        combo_settings_vector.append(QStringList{QString(), name});
    else
        combo_settings_vector.append(QStringList());
    checked_buttsettings_vector.append(einzeln || mit_leer);
    buttname_settings_vector.append(einzeln || mit_leer ? name : CQString());
    // The count has to rise before the months are added, because fuege_filtereintrag_an searches
    // only the first num_of_settings identifiers and would otherwise miss the new setting.
    ++num_of_settings;
    // January is already in the list as the name, so the loop starts at 2 and the list ends with
    // twelve entries.
    if (monat)
        for (unsigned int m = 2; m <= 12; ++m) fuege_filtereintrag_an(gib_monatsname(m), kennung);
}

void CBasisAuswertungen::setze_filterwert(CQString wert, bool zeigt, int kennung)
{
    // Works like setze_variationswert: an unknown identifier changes nothing, and a known one gets
    // the value, the button flag and the display flag in one go.
    const int i = finde_kennung(class_settings_vector, num_of_settings, kennung);
    if (i < 0) return;
    if (i < buttname_settings_vector.size()) buttname_settings_vector[i] = wert;
    if (i < button_settings_vector.size()) button_settings_vector[i] = true;
    if (i < checked_buttsettings_vector.size()) checked_buttsettings_vector[i] = zeigt;
}

void CBasisAuswertungen::fuege_filtereintrag_an(CQString eintrag, int kennung)
{
    const int i = finde_kennung(class_settings_vector, num_of_settings, kennung);
    if (i >= 0 && i < combo_settings_vector.size()) combo_settings_vector[i].append(eintrag);
}

void CBasisAuswertungen::waehle_filterwert(int i, CQString wert)
{
    if (!im_bereich(combo_settings_vector, i, num_of_settings) ||
        !im_bereich(buttname_settings_vector, i, num_of_settings))
        return;
    // The entry is taken by value so that replacing its line breaks leaves the stored list
    // unchanged. An entry "Netz\nMitte" is thus found by the text "Netz Mitte".
    for (QString eintrag : combo_settings_vector[i]) {
        eintrag.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (eintrag == wert) {
            // What is stored is the caller's text with spaces, not the list entry with its line
            // break.
            buttname_settings_vector[i] = wert;
            return;
        }
    }
    CQCat::gib_instanz()->error(CQString(QStringLiteral("ACHTUNG: Auswertung %1: Filtereinstellung '%2' unbekannt!")
                                             .arg(gib_auswertungsname(), wert)));
}

CQString CBasisAuswertungen::gib_filterwert(int i)
{
    return im_bereich(buttname_settings_vector, i, num_of_settings) ? buttname_settings_vector[i] : CQString();
}

void CBasisAuswertungen::setze_filtertext(int i, CQString text)
{
    if (!im_bereich(combo_settings_vector, i, num_of_settings)) return;
    QStringList& liste = combo_settings_vector[i];
    // With two or more entries only the first is replaced and the choices behind it survive. An
    // empty or single-entry list becomes just the text. The value in buttname_settings_vector is
    // not touched, so the text has to be read through gib_filterliste.
    if (liste.size() >= 2)
        liste[0] = text;
    else
        liste = QStringList{text};
}

void CBasisAuswertungen::sperre_filter(int kennung)
{
    const int i = finde_kennung(class_settings_vector, num_of_settings, kennung);
    if (i >= 0 && i < disabled_settings_vector.size()) disabled_settings_vector[i] = true;
}

bool CBasisAuswertungen::ist_filter_kennung_gewaehlt(int kennung)
{
    const int i = finde_kennung(class_settings_vector, num_of_settings, kennung);
    // The test for a found position is essential: passing -1 on would give true, and a setting
    // that does not exist would count as selected.
    return i >= 0 && ist_filter_gewaehlt(i);
}

// Matching and search terms.

bool CBasisAuswertungen::passt_muster(const CQString& muster, const CQString& text)
{
    // Without this line the pattern "*" would match an empty text.
    if (text.isEmpty()) return false;
    // The pattern must cover the whole text, and case is ignored: "ab*" matches "ABC" but not
    // "xabc".
    return QRegExp(muster, Qt::CaseInsensitive, QRegExp::WildcardUnix).exactMatch(text);
}

bool CBasisAuswertungen::ist_ja_nein(const CQString& text, bool ja)
{
    // An empty text is accepted for yes as well as for no, so a true result does not tell the two
    // apart.
    if (text.isEmpty()) return true;
    if (text == (ja ? QLatin1String("1") : QLatin1String("0"))) return true;
    // The pattern goes through tr, so a translation can supply other initial letters.
    // Untranslated, "j*" accepts "J", "ja" and "Jahr" alike; the digits are compared separately
    // above because no such pattern covers them.
    const QString muster = ja ? tr("j*") : tr("n*");
    return QRegExp(muster, Qt::CaseInsensitive, QRegExp::WildcardUnix).exactMatch(text);
}

void CBasisAuswertungen::fuege_suchbegriff_an(int* schluessel, const bool& neu)
{
    if (!schluessel) return;
    // The first term has to come with neu set: it drops the old keys and creates the setting to
    // which later terms append. Without that setting, fuege_filtereintrag_an finds nothing and the
    // display name is lost.
    if (neu) combo_such_vector.clear();
    if (CDBTabelle* katalog = gib_suchkatalog(schluessel)) {
        const CQString anzeige = katalog->gib_gui_name(static_cast<unsigned int>(*schluessel));
        // Kind 10 puts an empty slot in front of the names. If a catalogue is found for both keys
        // 5 and 9, the choices are {"", name of 5, name of 9} while combo_such_vector holds {5,
        // 9}, so a choice sits one position behind its key.
        if (neu)
            setze_auswahl_zwei(anzeige, true, kSuchbegriff, 10, CQString(), CQString());
        else
            fuege_filtereintrag_an(anzeige, kSuchbegriff);
    }
    // The key is recorded even if there is no catalogue to supply a name for it.
    combo_such_vector.append(*schluessel);
}
