// Options, grouping variables and evaluation kinds of the gas evaluations.
#include "gas/model/cgasmisc.h"

#include "gas/model/cgasmisc_text.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/zeittexte.h"

#include <iterator>

namespace {

// Supplies the display texts and identifiers of options, grouping variables and evaluation kinds
// from constant tables. Options and variables have ids with gaps and are searched row by row,
// whereas evaluation kinds are array positions and are read directly after a range check. Tables
// hold untranslated literals, which are translated on each call. Ids without an entry give marker
// strings beginning with a question mark instead of an error, so callers always receive something
// to show.
struct SEintrag {
    int id;
    const char* text;
};

// Takes the array by reference so that its length is deduced and no end marker row is needed. The
// first row with the id wins, so a duplicate further down would never be seen. Null means not
// found, and each caller chooses its own marker for that case.
template <size_t Anzahl>
const char* finde_text(const SEintrag (&tabelle)[Anzahl], int id)
{
    for (const SEintrag& e : tabelle)
        if (e.id == id) return e.text;
    return nullptr;
}

// Options without a variant text; 70 to 81 are the months, 89 to 92 depend
// on the Austrian variants.
const SEintrag settings[] = {
    {0, QT_TRANSLATE_NOOP("CGasmisc", "SEQ")},
    {1, QT_TRANSLATE_NOOP("CGasmisc", "Verfügbarkeitsstatistik")},
    {2, QT_TRANSLATE_NOOP("CGasmisc", "Störungsstatistik")},
    {3, QT_TRANSLATE_NOOP("CGasmisc", "bei Export spiegeln")},
    {4, QT_TRANSLATE_NOOP("CGasmisc", "mit GVU Erf.")},
    {5, QT_TRANSLATE_NOOP("CGasmisc", "Disqual ähnl. (VU>1s)")},
    {6, QT_TRANSLATE_NOOP("CGasmisc", "VU<=1Min")},
    {7, QT_TRANSLATE_NOOP("CGasmisc", "VU>1Min")},
    {8, QT_TRANSLATE_NOOP("CGasmisc", "VU<=3Min")},
    {9, QT_TRANSLATE_NOOP("CGasmisc", "Disqual org (VU>3Min)")},
    {10, QT_TRANSLATE_NOOP("CGasmisc", "VU<=5Min")},
    {11, QT_TRANSLATE_NOOP("CGasmisc", "VU>5Min")},
    {20, QT_TRANSLATE_NOOP("CGasmisc", "nur GVU")},
    {21, QT_TRANSLATE_NOOP("CGasmisc", "nur stoch. VU")},
    {22, QT_TRANSLATE_NOOP("CGasmisc", "nur stochastisch")},
    {23, QT_TRANSLATE_NOOP("CGasmisc", "mit Meldungen")},
    {41, QT_TRANSLATE_NOOP("CGasmisc", "Erf.-Schema A")},
    {42, QT_TRANSLATE_NOOP("CGasmisc", "Erf.-Schema B")},
    {44, QT_TRANSLATE_NOOP("CGasmisc", "Störungsbeginn")},
    {45, QT_TRANSLATE_NOOP("CGasmisc", "von")},
    {46, QT_TRANSLATE_NOOP("CGasmisc", "bis")},
    {48, QT_TRANSLATE_NOOP("CGasmisc", "Suchen in:")},
    {51, QT_TRANSLATE_NOOP("CGasmisc", "  mit Höhere Gewalt  ")},
    {52, QT_TRANSLATE_NOOP("CGasmisc", "ohne Höhere Gewalt")},
    {53, QT_TRANSLATE_NOOP("CGasmisc", "VU>1s")},
    {54, QT_TRANSLATE_NOOP("CGasmisc", "VU>3Min")},
    {69, QT_TRANSLATE_NOOP("CGasmisc", "Monat")},
    {83, QT_TRANSLATE_NOOP("CGasmisc", "Krit. Meldungen")},
    {84, QT_TRANSLATE_NOOP("CGasmisc", "Unkrit. Meldungen")},
    {85, QT_TRANSLATE_NOOP("CGasmisc", "abgeschl. Meldungen")},
    {86, QT_TRANSLATE_NOOP("CGasmisc", "aktive Meldungen")},
    {88, QT_TRANSLATE_NOOP("CGasmisc", "Krit. M.>30 Min.")},
    {93, QT_TRANSLATE_NOOP("CGasmisc", "nur fehlerfrei")},
    {94, QT_TRANSLATE_NOOP("CGasmisc", "Baggerschaden")},
    {95, QT_TRANSLATE_NOOP("CGasmisc", "Störfalldienst")},
    {96, QT_TRANSLATE_NOOP("CGasmisc", "Gasaustritt")},
};

// 89 to 92: the text elsewhere and in the Austrian variants.
const char* const relevanz_texte[4][2] = {
    {QT_TRANSLATE_NOOP("CGasmisc", "BNA relevant Ja"), QT_TRANSLATE_NOOP("CGasmisc", "Unterbrechung Ja")},
    {QT_TRANSLATE_NOOP("CGasmisc", "BNA relevant Nein"), QT_TRANSLATE_NOOP("CGasmisc", "Unterbrechung Nein")},
    {QT_TRANSLATE_NOOP("CGasmisc", "DVGW relevant Ja"), QT_TRANSLATE_NOOP("CGasmisc", "Unfall Ja")},
    {QT_TRANSLATE_NOOP("CGasmisc", "DVGW relevant Nein"), QT_TRANSLATE_NOOP("CGasmisc", "Unfall Nein")},
};

// Ids 3 and 9 are not assigned and end in the "?var" marker. The line breaks are meant for table
// headings; gib_variablentitel_einzeilig takes them out again.
const SEintrag variablen[] = {
    {0, QT_TRANSLATE_NOOP("CGasmisc", "SEQ")},
    {1, QT_TRANSLATE_NOOP("CGasmisc", "Netzbetreiber")},
    {2, QT_TRANSLATE_NOOP("CGasmisc", "Jahr")},
    {4, QT_TRANSLATE_NOOP("CGasmisc", "Druckstufe")},
    {5, QT_TRANSLATE_NOOP("CGasmisc", "Netz-\nNummer")},
    {6, QT_TRANSLATE_NOOP("CGasmisc", "Störungs-\nNummer")},
    {7, QT_TRANSLATE_NOOP("CGasmisc", "Station\n(Kennung)")},
    {8, QT_TRANSLATE_NOOP("CGasmisc", "Odorierungs-\nMittel")},
    {10, QT_TRANSLATE_NOOP("CGasmisc", "Schadensursache")},
    {11, QT_TRANSLATE_NOOP("CGasmisc", "Woche")},
    {12, QT_TRANSLATE_NOOP("CGasmisc", "Monat")},
    {13, QT_TRANSLATE_NOOP("CGasmisc", "Quartal")},
    {14, QT_TRANSLATE_NOOP("CGasmisc", "Halbjahr")},
};

// The name is set in every row, while id may be null and must be tested before use.
struct SAuswertungsart {
    const char* id;
    const char* name;
};

// Indexed by kind; 26 to 28 have no identifier.
const SAuswertungsart auswertungsarten[] = {
    {"etypagas_netz", QT_TRANSLATE_NOOP("CGasmisc", "Netz")},
    {"etypagas_stoeliste", QT_TRANSLATE_NOOP("CGasmisc", "Störungsliste")},
    {"etypagas_vuliste", QT_TRANSLATE_NOOP("CGasmisc", "VU-Liste")},
    {"etypagas_schadenliste", QT_TRANSLATE_NOOP("CGasmisc", "Schadenliste")},
    {"etypagas_meldliste", QT_TRANSLATE_NOOP("CGasmisc", "Meldungsliste")},
    {"etypagas_disqual", QT_TRANSLATE_NOOP("CGasmisc", "Disqual")},
    {"etypagas_dvgw_vltg", QT_TRANSLATE_NOOP("CGasmisc", "K1 DVGW Versorgungsl.")},
    {"etypagas_dvgw_altg", QT_TRANSLATE_NOOP("CGasmisc", "K2 DVGW Anschlussl.")},
    {"etypagas_dvgw_hltg", QT_TRANSLATE_NOOP("CGasmisc", "K3 DVGW Hochdruckl.")},
    {"etypagas_dvgw_h16ltg", QT_TRANSLATE_NOOP("CGasmisc", "K4 DVGW Höchstdruckl.")},
    {"etypagas_odorierung", QT_TRANSLATE_NOOP("CGasmisc", "Odorierungen")},
    {"etypagas_gasgeruch", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Geruchsmeldungen")},
    {"etypagas_dvgwbest_ha", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Bestand Hausanschlüsse")},
    {"etypagas_dvgwbest_ltg", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Bestand Leitungen <=16bar")},
    {"etypagas_dvgwbest_ltg16", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Bestand Leitungen >16bar")},
    {"etypagas_dvgwbest_gta", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Bestand gastechnische Anlagen")},
    {"etypagas_dvgw_erg_hal", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Ereignisse HAL")},
    {"etypagas_dvgw_erg_gta", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Ereignisse GTA")},
    {"etypagas_dvgw_erg_ku", QT_TRANSLATE_NOOP("CGasmisc", "DVGW Ereignisse KU")},
    {"etypagas_oevgw_hal1", QT_TRANSLATE_NOOP("CGasmisc", "ÖVGW Ereignisse HAL <= 6 bar")},
    {"etypagas_oevgw_hal2", QT_TRANSLATE_NOOP("CGasmisc", "ÖVGW Ereignisse HAL > 6 bar")},
    {"etypagas_oevgw_mop1", QT_TRANSLATE_NOOP("CGasmisc", "ÖVGW Ereignisse MOP <= 6 bar")},
    {"etypagas_oevgw_mop2", QT_TRANSLATE_NOOP("CGasmisc", "ÖVGW Ereignisse MOP > 6 bar")},
    {"etypagas_stoeliste_ku", QT_TRANSLATE_NOOP("CGasmisc", "Störungsliste Kundenanlage")},
    {"etypagas_stoeliste_an", QT_TRANSLATE_NOOP("CGasmisc", "Störungsliste Gast. Anlage")},
    {"etypagas_stoeliste_lh", QT_TRANSLATE_NOOP("CGasmisc", "Störungsliste Ltg. HAS")},
    {nullptr, QT_TRANSLATE_NOOP("CGasmisc", "Plausibilitätsprüfung Netz")},
    {nullptr, QT_TRANSLATE_NOOP("CGasmisc", "Plausibilitätsprüfung Störung")},
    {nullptr, QT_TRANSLATE_NOOP("CGasmisc", "Plausibilitätsprüfung Odorierung")},
};
// Derived from the table, so a new row at the end extends the valid range by itself. A row
// inserted further up would shift the number of every kind after it. It is signed so that
// comparing it with an int kind does not turn a negative value into a large one.
constexpr int auswertungsart_anzahl = static_cast<int>(std::size(auswertungsarten));

}  // namespace

// Ids computed from ranges are handled before the table search, since settings holds no rows for
// them.
CQString CGasmisc::gib_settingtext(int setting_id)
{
    // Months are counted from 1, so 70 becomes 1 and 81 becomes 12.
    if (setting_id >= 70 && setting_id <= 81) return gib_monatsname(static_cast<unsigned>(setting_id - 69));
    // The row follows from the id and the column from the variant, which is asked on every call.
    // Id 90 reads row 1: "BNA relevant Nein", or "Unterbrechung Nein" in the Austrian variants.
    // The range test is what keeps the row index within 0 to 3.
    if (setting_id >= 89 && setting_id <= 92)
        return cgasmisc_tr(relevanz_texte[setting_id - 89][ist_oesterreich_variante() ? 1 : 0]);
    // Gaps in the numbering, such as 12 or 82, fall through to the marker below, which is not
    // translated.
    if (const char* text = finde_text(settings, setting_id)) return cgasmisc_tr(text);
    return CQString("?set?");
}

// The id has no influence; every option gives -1, the value gib_variablentyp uses for all
// variables except the year.
int CGasmisc::gib_settingtyp(int) { return -1; }

// An unset variable and an unknown one get different markers, "?vare" and "?var", so the two cases
// can be told apart on screen.
CQString CGasmisc::gib_variablentitel(int variable_id)
{
    if (const char* text = finde_text(variablen, variable_id)) return cgasmisc_tr(text);
    return CQString(variable_id == NICHT_GESETZT ? "?vare" : "?var");
}

CQString CGasmisc::gib_variablentitel_einzeilig(int variable_id)
{
    // The break is removed after translation, so one that a translated text places elsewhere
    // disappears too. No blank is put in its place: "Netz-\nNummer" becomes "Netz-Nummer".
    return CQString(QString(gib_variablentitel(variable_id)).remove(QLatin1Char('\n')));
}

// Only the year, variable 2, has the numeric type 0. Unknown ids give -1 as well, so this cannot
// serve as a test for a valid id.
int CGasmisc::gib_variablentyp(int variable_id) { return variable_id == 2 ? 0 : -1; }

CQString CGasmisc::gib_auswertungsname(int art)
{
    // Both ends are checked because the kind indexes the array directly; -1 or 29 would read
    // outside it.
    if (art < 0 || art >= auswertungsart_anzahl) return CQString("?aw?");
    return cgasmisc_tr(auswertungsarten[art].name);
}

// Kinds 26 to 28 have a name but give "?aw?" here, so a valid result from gib_auswertungsname does
// not imply an identifier. The identifier is returned untranslated, which keeps it the same in
// every language.
CQString CGasmisc::gib_auswertungs_id(unsigned art)
{
    // The range test must stand first, as the second condition already reads the array. A negative
    // kind converted to unsigned becomes huge and is caught by the same test.
    if (art >= static_cast<unsigned>(auswertungsart_anzahl) || !auswertungsarten[art].id) return CQString("?aw?");
    return CQString(auswertungsarten[art].id);
}
