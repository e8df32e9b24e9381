/*
 * Supplies the names, identifiers, number formats and classes that the water evaluations need to
 * label and total their columns. A value id up to 1300 is a database column, resolved through the
 * tables of the current data structure. Above 1300 the same number space holds the text form of a
 * code column (column + 1300), computed values of the fault list and material rows, so the order
 * in which a function tests these cases decides the result. Unknown ids don't fail but yield
 * marker texts such as "?gui?" or the number kNicht, and some functions here compare against those
 * markers.
 */
#include "wasser/model/wasser_auswertungstabellen.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

namespace {

// Marks "not there" for data types and classes; tabelle_mit() relies on CDBTabelle::gib_datentyp()
// returning this same number for a column it does not list.
constexpr unsigned int kNicht = 99999999;

// The context "QObject" must match the one in the QT_TRANSLATE_NOOP entries, or the lookup finds
// nothing and Qt returns the source text. The tables store source texts and translate at each
// call, so a language change takes effect at once.
CQString tr(const char* text)
{
    return CQString(QCoreApplication::translate("QObject", text));
}

// text is the source string and lookup key for the translation, so rewording it loses the
// translation; kennung is never translated.
struct SArt {
    const char* text;
    const char* kennung;
};
// The index is the evaluation type: 0 gives "Netz bis 2012", 12 gives "Netz". Append only, since
// inserting an entry renumbers those after it.
const SArt arten[] = {
    {QT_TRANSLATE_NOOP("QObject", "Netz bis 2012"), "etypawasser_netz"},
    {QT_TRANSLATE_NOOP("QObject", "Störungsliste"), "etypawasser_stoeliste"},
    {QT_TRANSLATE_NOOP("QObject", "VU-Liste"), "etypawasser_vuliste"},
    {QT_TRANSLATE_NOOP("QObject", "Schadensliste bis 2012"), "etypawasser_schadenliste"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW (alt) Rohre/Verb."), "etypawasser_dvgwrohre"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW (alt) Bauteile"), "etypawasser_dvgwaramtur"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW (alt) Anschlussltg."), "etypawasser_dvgwanschlussltg"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Leitungsnetz (bis 2012)"), "etypawasser_dvgw_leitungsnetz"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Anschlussleitungen"), "etypawasser_dvgw_anschlussnetz"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Leitungsnetz (bis 2012)"), "etypawasser_dvgw_schaeden_leitungen"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Anschlussleitungen (bis 2012)"), "etypawasser_dvgw_schaeden_anschluss"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Bauteile (bis 2012)"), "etypawasser_dvgw_schaeden_bauteil"},
    {QT_TRANSLATE_NOOP("QObject", "Netz"), "etypawasser_netz_13"},
    {QT_TRANSLATE_NOOP("QObject", "Schadensliste"), "etypawasser_schadenliste_13"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Fern-/Zubringerleitungen"), "etypawasser_dvgw_befezu"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Haupt-/Versorgungsleitungen"), "etypawasser_dvgw_behave"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Bauteile"), "etypawasser_dvgw_bebau"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Fern-/Zubringerleitungen"), "etypawasser_dvgw_schaeden_fezu"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Haupt-/Versorgungsleitungen"), "etypawasser_dvgw_schaeden_have"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Anschlussleitungen"), "etypawasser_dvgw_schaeden_anle"},
    {QT_TRANSLATE_NOOP("QObject", "DVGW Schäden Bauteile"), "etypawasser_dvgw_schaeden_bau"},
};
constexpr int anzahl_arten = static_cast<int>(sizeof(arten) / sizeof(arten[0]));

// Computed values of the fault list: identifier, heading, format.
struct SBerechnet {
    unsigned int id;
    const char* kennung;
    const char* text;
    // Handed on unchanged by gib_wert_format(). A negative format keeps the value out of totals:
    // the duration 1356 has -1, while the duration in hours 1357 has 2 and can be summed.
    int format;
};
const SBerechnet berechnete[] = {
    {1352, "evall_anzsch", QT_TRANSLATE_NOOP("QObject", "Anz. Schäden"), 0},
    {1353, "evall_anzvu", QT_TRANSLATE_NOOP("QObject", "Anz. VU"), 0},
    {1354, "evall_vbeginn", QT_TRANSLATE_NOOP("QObject", "VU Beginn"), -2},
    {1355, "evall_vende", QT_TRANSLATE_NOOP("QObject", "VU Ende"), -2},
    {1356, "evall_vdauer", QT_TRANSLATE_NOOP("QObject", "VU Dauer"), -1},
    {1357, "evall_vdauerh", QT_TRANSLATE_NOOP("QObject", "VU Dauer [h]"), 2},
    {1358, "evall_vlv", QT_TRANSLATE_NOOP("QObject", "unterbr. LV"), 0},
    {1359, "evall_vlvmin", QT_TRANSLATE_NOOP("QObject", "unterbr. LVMin."), 2},
};

const SBerechnet* berechnet(unsigned int id)
{
    for (const SBerechnet& b : berechnete)
        if (b.id == id) return &b;
    return nullptr;
}

// Fetched anew at each call. Without an access object the result is null, which the lookups below
// answer with their markers.
const CDBDatenstruktur* wasser_struktur()
{
    CWasserDatenbankZugriff* zugriff = gib_wasser_datenbank_zugriff();
    return zugriff != nullptr ? zugriff->gib_datenstruktur() : nullptr;
}

// The first table of the description that lists the column, or null.
const CDBTabelle* tabelle_mit(const CDBDatenstruktur* struktur, unsigned int spalte)
{
    if (struktur == nullptr) return nullptr;
    // If several tables list the column, the order of gib_tabellen() decides which one supplies
    // the data type.
    for (unsigned int nummer : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->gib_tabelle(nummer);
        if (t != nullptr && t->gib_datentyp(spalte) != kNicht) return t;
    }
    return nullptr;
}

}  // namespace

CQString gib_auswertungstyp_text(int art)
{
    // Valid types are 0 to 20; -1 or 21 gives the marker.
    return art >= 0 && art < anzahl_arten ? tr(arten[art].text) : CQString("?aw?");
}

CQString gib_auswertungstyp_kennung(int art)
{
    return art >= 0 && art < anzahl_arten ? CQString(arten[art].kennung) : CQString("?aw?");
}

// The ids have gaps: 3, 8 and 9, for example, end at "?var". That marker is not translated,
// because gib_wert_text() compares with it in any language.
CQString gib_variation_ueberschrift(unsigned int id)
{
    switch (id) {
    case 0: return tr(QT_TRANSLATE_NOOP("QObject", "SEQ"));
    case 1: return tr(QT_TRANSLATE_NOOP("QObject", "Netzbetreiber"));
    case 2: return tr(QT_TRANSLATE_NOOP("QObject", "Jahr"));
    case 4: return tr(QT_TRANSLATE_NOOP("QObject", "Druckstufe"));
    case 5: return tr(QT_TRANSLATE_NOOP("QObject", "Netz-\nNummer"));
    case 6: return tr(QT_TRANSLATE_NOOP("QObject", "Störungs-\nNummer"));
    case 7: return tr(QT_TRANSLATE_NOOP("QObject", "Station\n(Kennung)"));
    case 10: return tr(QT_TRANSLATE_NOOP("QObject", "Schadensursache"));
    case 11: return tr(QT_TRANSLATE_NOOP("QObject", "Summe"));
    // Differs from "?var", so gib_wert_text() takes it as a finished heading and stops searching.
    case kNicht: return CQString("?vare");
    default: return CQString("?var");
    }
}

CQString gib_variation_ueberschrift_einzeilig(unsigned int id)
{
    QString text = gib_variation_ueberschrift(id);
    // Runs after the translation, so breaks set by a translator vanish too. Nothing takes their
    // place: "Netz-\nNummer" becomes "Netz-Nummer".
    text.remove(QLatin1Char('\n'));
    return CQString(text);
}

int gib_variation_format(unsigned int id)
{
    return id == 2 ? 0 : -1;
}

CQString gib_einstellung_text(unsigned int id)
{
    // Maps 70 to 81 onto months 1 to 12: 70 - 69 = 1, 81 - 69 = 12. Id 69 is the caption "Monat"
    // itself.
    if (id >= 70 && id <= 81) return gib_monatsname(id - 69);
    switch (id) {
    case 0: return tr(QT_TRANSLATE_NOOP("QObject", "SEQ"));
    case 3: return tr(QT_TRANSLATE_NOOP("QObject", "bei Export spiegeln"));
    case 44: return tr(QT_TRANSLATE_NOOP("QObject", "Meldungseingang"));
    case 45: return tr(QT_TRANSLATE_NOOP("QObject", "von"));
    case 46: return tr(QT_TRANSLATE_NOOP("QObject", "bis"));
    case 48: return tr(QT_TRANSLATE_NOOP("QObject", "Suchen in:"));
    case 69: return tr(QT_TRANSLATE_NOOP("QObject", "Monat"));
    case 88: return tr(QT_TRANSLATE_NOOP("QObject", "Sparte"));
    default: return CQString("?set?");
    }
}

bool ist_textwert(unsigned int id)
{
    // The comparison must come first: the ids are unsigned, so 1200 - 1300 would wrap to a huge
    // column number.
    return id > 1300 && ist_codespalte(id - 1300);
}

// Tries text form, material, variation heading, computed value and finally column name. Variation
// ids therefore hide columns with the same number: 1 always gives "Netzbetreiber".
CQString gib_wert_text(unsigned int id)
{
    if (id > 1300 && ist_textwert(id)) return CQString(gib_wasser_gui_name(id - 1300) + QStringLiteral(" TEXT"));
    if (id > 1300) {
        bool gefunden = false;
        // Success is reported through gefunden, so an id that is no material, such as that of a
        // computed value, moves on to the later steps.
        const CQString text = gib_werkstoff_text(static_cast<int>(id - 1300), gefunden);
        if (gefunden) return text;
    }
    const CQString ueberschrift = gib_variation_ueberschrift(id);
    if (ueberschrift != QLatin1String("?var")) return ueberschrift;
    if (const SBerechnet* b = berechnet(id)) return tr(b->text);
    return gib_wasser_gui_name(id);
}

CQString gib_wert_kennung(unsigned int id)
{
    if (id <= 1300) return gib_wasser_tag(id);
    // The suffix shows the offset in the identifier: the tag of the column followed by " + 1300".
    if (ist_textwert(id)) return CQString(gib_wasser_tag(id - 1300) + QStringLiteral(" + %1").arg(1300));
    if (id == 1301) return CQString("evaln_anzahl");
    if (const SBerechnet* b = berechnet(id)) return CQString(b->kennung);
    // The rows of the DVGW statistics by material.
    return CQString(gib_wasser_tag(id - 1300) + QStringLiteral(" + %1").arg(1300));
}

int gib_wert_format(unsigned int id)
{
    if (id > 1300 && !ist_textwert(id)) {
        if (const SBerechnet* b = berechnet(id)) return b->format;
        // Remaining ids above 1300, such as the count 1301 and the material rows, get 0 and so can
        // be summed.
        return 0;
    }
    // A text form takes the format of its code column.
    if (ist_textwert(id)) id -= 1300;
    // Column 27 is settled before its data type is looked up, so it is never summable.
    if (id == 27) return -1;
    switch (gib_wasser_datentyp(id)) {
    case 4: return 3;
    case 8: return 0;
    case 21: return -2;
    default: return -1;
    }
}

// Classes 1 to 4 are the ones gib_wert_klasse_text() can name; 999 and kNicht both end there as
// "?klasse". A text form is classed by its column: 1420 counts as 120, class 2, if 120 is a code
// column.
unsigned int gib_wert_klasse(unsigned int id)
{
    if (id > 1300) {
        if (!ist_textwert(id)) return id == 1352 ? 3 : 999;
        id -= 1300;
    }
    // Each class has one single id outside its range; ids such as 13 or 390 belong to none.
    if (id == 11 || (id >= 20 && id <= 99)) return 1;
    if (id == 12 || (id >= 100 && id <= 299)) return 2;
    if (id == 14 || (id >= 300 && id <= 339)) return 3;
    if (id == 15 || (id >= 340 && id <= 389)) return 4;
    return kNicht;
}

CQString gib_wert_klasse_text(unsigned int id)
{
    switch (gib_wert_klasse(id)) {
    case 1: return tr(QT_TRANSLATE_NOOP("QObject", "Netz"));
    case 2: return tr(QT_TRANSLATE_NOOP("QObject", "Störung"));
    case 3: return tr(QT_TRANSLATE_NOOP("QObject", "Schaden"));
    case 4: return tr(QT_TRANSLATE_NOOP("QObject", "VU"));
    default: return CQString("?klasse");
    }
}

bool ist_wasser_wert_summierbar(unsigned int id)
{
    // Refused before the format is asked, so their data type can't make these two columns
    // summable.
    if (id == e_wn_r_id || id == e_wn_d_nenndruck) return false;
    return gib_wert_format(id) >= 0;
}

CQString gib_wasser_gui_name(const CDBDatenstruktur* struktur, unsigned int spalte)
{
    if (struktur != nullptr)
        for (unsigned int nummer : struktur->gib_tabellen()) {
            const CDBTabelle* t = struktur->gib_tabelle(nummer);
            if (t == nullptr) continue;
            const CQString name = t->gib_gui_name(spalte);
            // A table answers "?gui?" for a column it has no name for, so the search goes on to
            // the next table.
            if (name != QLatin1String("?gui?")) return name;
        }
    return CQString("?gui?");
}

// Same search as for the GUI name, but with the marker "?tag?"; a null structure also returns it.
CQString gib_wasser_tag(const CDBDatenstruktur* struktur, unsigned int spalte)
{
    if (struktur != nullptr)
        for (unsigned int nummer : struktur->gib_tabellen()) {
            const CDBTabelle* t = struktur->gib_tabelle(nummer);
            if (t == nullptr) continue;
            const CQString tag = t->gib_tag(spalte);
            if (tag != QLatin1String("?tag?")) return tag;
        }
    return CQString("?tag?");
}

unsigned int gib_wasser_datentyp(const CDBDatenstruktur* struktur, unsigned int spalte)
{
    const CDBTabelle* t = tabelle_mit(struktur, spalte);
    return t != nullptr ? t->gib_datentyp(spalte) : kNicht;
}

// The one-argument forms use the current structure; the others let a caller pass its own.
CQString gib_wasser_gui_name(unsigned int spalte)
{
    return gib_wasser_gui_name(wasser_struktur(), spalte);
}

CQString gib_wasser_tag(unsigned int spalte)
{
    return gib_wasser_tag(wasser_struktur(), spalte);
}

unsigned int gib_wasser_datentyp(unsigned int spalte)
{
    return gib_wasser_datentyp(wasser_struktur(), spalte);
}

std::vector<unsigned int> gib_ursachen_spalten()
{
    // Column 99, the length or count, comes first, ahead of the causes 0 to 7.
    return {99, 0, 1, 2, 3, 4, 5, 6, 7};
}

int gib_ursachen_zeile(unsigned int spalte)
{
    // Causes 0 to 7 go to rows 1 to 8. Any other column gets 99, so an unknown 8 can't be told
    // from the real column 99.
    return spalte <= 7 ? static_cast<int>(spalte) + 1 : 99;
}

CQString gib_ursachen_text(unsigned int spalte)
{
    static const char* const texte[] = {
        QT_TRANSLATE_NOOP("QObject", "Fremdeinwirkung"),
        QT_TRANSLATE_NOOP("QObject", "Bodenbewegnung"),
        QT_TRANSLATE_NOOP("QObject", "Korrosion/Werkstoffalterung"),
        QT_TRANSLATE_NOOP("QObject", "Verlegefehler/undichte Rohrverbindung"),
        QT_TRANSLATE_NOOP("QObject", "Werkstofffehler"),
        QT_TRANSLATE_NOOP("QObject", "Undichtigkeit"),
        QT_TRANSLATE_NOOP("QObject", "Funktionsuntüchtig"),
        QT_TRANSLATE_NOOP("QObject", "Sonstiges"),
    };
    // The limit 7 matches the eight texts and the test in gib_ursachen_zeile(); a further cause
    // means changing the column list, both limits and the texts together.
    if (spalte <= 7) return tr(texte[spalte]);
    if (spalte == 99) return tr(QT_TRANSLATE_NOOP("QObject", "Leitungslänge [km]/Anzahl"));
    return CQString("???");
}
