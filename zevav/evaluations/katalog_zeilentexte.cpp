/*
 * Gives the caption of a statistics row for its code, with one function per differentiation. Most
 * captions come from constant tables of source texts that are translated at the moment of the
 * call. Where ist_nicht_variante_23() does not hold, fault locations and effects are read from the
 * key catalogues instead. Codes without a text end in a visible placeholder or an error text,
 * while the "not set" code of causes and effects gives an empty caption.
 */
#include "zevav/evaluations/katalog_zeilentexte.h"

#include "zevav/model/bna_kategorien.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/enetzwerte.h"

#include <QCoreApplication>

namespace {

constexpr int NICHT_GESETZT = 99999999;

// The text is an untranslated literal, so the tables can be compile-time constants. Translation
// has to wait until a caption is requested, because the translators are not yet installed when
// constants are set up.
struct SText {
    int code;
    const char* text;
};

// Fault locations need text codes because they contain letters, underscores and leading zeros:
// "001" and "03A" could not be held as numbers.
struct SOrtText {
    const char* code;
    const char* text;
};

// Translates a literal that was marked elsewhere with QT_TRANSLATE_NOOP under the same context
// "QObject". Without a matching translation Qt returns the source text, so the caption is then
// German and not empty.
CQString uebersetzt(const char* text)
{
    return CQString(QCoreApplication::translate("QObject", text));
}

// The caption for a code without a text. It is deliberately distinct from an empty text, which
// stands for a code that was not set.
CQString unbekannt() { return CQString(QStringLiteral("???")); }

// Returns the first matching text still untranslated, or null. Callers that want to go on
// searching or to edit the text use this directly; the others use aus_tabelle.
template <size_t N>
const char* suche(const SText (&tabelle)[N], int code)
{
    for (const SText& t : tabelle)
        if (t.code == code) return t.text;
    return nullptr;
}

template <size_t N>
CQString aus_tabelle(const SText (&tabelle)[N], int code)
{
    const char* text = suche(tabelle, code);
    return text ? uebersetzt(text) : unbekannt();
}

// The codes "T7A" and "17A" take network-value captions, the rest these.
constexpr SOrtText FEHLERORTE[] = {
    {"000", QT_TRANSLATE_NOOP("QObject", "FE nicht bekannt")},
    {"001", QT_TRANSLATE_NOOP("QObject", "SA Gesamt")},
    {"002", QT_TRANSLATE_NOOP("QObject", "ONS Gesamt")},
    {"003", QT_TRANSLATE_NOOP("QObject", "Rückwirkungen")},
    {"004", QT_TRANSLATE_NOOP("QObject", "Weitere FE Gesamt")},
    {"005", QT_TRANSLATE_NOOP("QObject", "Kabel Gesamt")},
    {"006", QT_TRANSLATE_NOOP("QObject", "Übrige FE")},
    {"007", QT_TRANSLATE_NOOP("QObject", "Schutz")},
    {"008", QT_TRANSLATE_NOOP("QObject", "Summe alle FE")},
    {"009", QT_TRANSLATE_NOOP("QObject", "Ereignisse")},
    {"17_", QT_TRANSLATE_NOOP("QObject", "SA sonstige")},
    {"20_", QT_TRANSLATE_NOOP("QObject", "SA Freiluft")},
    {"50_", QT_TRANSLATE_NOOP("QObject", "SA Innenraum offen")},
    {"60_", QT_TRANSLATE_NOOP("QObject", "SA Innenraum Kapsel")},
    {"73_", QT_TRANSLATE_NOOP("QObject", "SA gasisoliert")},
    {"2_3", QT_TRANSLATE_NOOP("QObject", "SA Trafo")},
    {"E0_", QT_TRANSLATE_NOOP("QObject", "ONS Einbau, Luft")},
    {"E3_", QT_TRANSLATE_NOOP("QObject", "ONS Einbau, Gas")},
    {"G0_", QT_TRANSLATE_NOOP("QObject", "ONS Gebäude, Luft")},
    {"G3_", QT_TRANSLATE_NOOP("QObject", "ONS Gebäude, Gas")},
    {"K0_", QT_TRANSLATE_NOOP("QObject", "ONS Kompakt, Luft")},
    {"K3_", QT_TRANSLATE_NOOP("QObject", "ONS Kompakt, Gas")},
    {"M0_", QT_TRANSLATE_NOOP("QObject", "ONS Mast")},
    {"T7_", QT_TRANSLATE_NOOP("QObject", "ONS sonstige")},
    {"M_3", QT_TRANSLATE_NOOP("QObject", "ONS Trafo")},
    {"030", QT_TRANSLATE_NOOP("QObject", "Kabel")},
    {"03A", QT_TRANSLATE_NOOP("QObject", "Kabel Papier")},
    {"03B", QT_TRANSLATE_NOOP("QObject", "Kabel PE")},
    {"03C", QT_TRANSLATE_NOOP("QObject", "Kabel VPE")},
    {"03D", QT_TRANSLATE_NOOP("QObject", "Kabel Kunststoff sonst")},
    {"03E", QT_TRANSLATE_NOOP("QObject", "Kabel Öl")},
    {"03F", QT_TRANSLATE_NOOP("QObject", "Kabel Gasaussendruck")},
    {"03G", QT_TRANSLATE_NOOP("QObject", "Kabel Gasinnendruck")},
    {"03H", QT_TRANSLATE_NOOP("QObject", "Kabel sonstige")},
};

constexpr SText ANLAESSE[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Kein erkennbarer Anlass")},
    {1, QT_TRANSLATE_NOOP("QObject", "Atmosphärische Einwirkung")},
    {2, QT_TRANSLATE_NOOP("QObject", "Gewitter")},
    {3, QT_TRANSLATE_NOOP("QObject", "Sturm")},
    {4, QT_TRANSLATE_NOOP("QObject", "Eis")},
    {5, QT_TRANSLATE_NOOP("QObject", "Nebel")},
    {6, QT_TRANSLATE_NOOP("QObject", "Feuchtigkeit")},
    {7, QT_TRANSLATE_NOOP("QObject", "Kälte")},
    {8, QT_TRANSLATE_NOOP("QObject", "Hitze")},
    {9, QT_TRANSLATE_NOOP("QObject", "Seiltanzen")},
    {10, QT_TRANSLATE_NOOP("QObject", "Sonst. atm. Einw.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Erdrutsch")},
    {12, QT_TRANSLATE_NOOP("QObject", "Lawinen")},
    {13, QT_TRANSLATE_NOOP("QObject", "Fremde Einwirkung")},
    {14, QT_TRANSLATE_NOOP("QObject", "Personen")},
    {15, QT_TRANSLATE_NOOP("QObject", "Tiere (außer Vögel)")},
    {16, QT_TRANSLATE_NOOP("QObject", "Bäume")},
    {17, QT_TRANSLATE_NOOP("QObject", "Erd- u. Baggerarbeiten")},
    {18, QT_TRANSLATE_NOOP("QObject", "Brand")},
    {19, QT_TRANSLATE_NOOP("QObject", "Sonst. fremde Einw.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Vögel")},
    {21, QT_TRANSLATE_NOOP("QObject", "Kräne, Fahrzeuge")},
    {22, QT_TRANSLATE_NOOP("QObject", "Flugobjekte")},
    {23, QT_TRANSLATE_NOOP("QObject", "Baumfällung")},
    {24, QT_TRANSLATE_NOOP("QObject", "Betätigung von Schalteinrichtungen")},
    {25, QT_TRANSLATE_NOOP("QObject", "Sonst. Schalten v. Betriebsm.")},
    {26, QT_TRANSLATE_NOOP("QObject", "Fehlbedienung")},
    {27, QT_TRANSLATE_NOOP("QObject", "Verwechselung Lastrenn/Erdungsschalter")},
    {28, QT_TRANSLATE_NOOP("QObject", "Schalten im falschen Feld")},
    {29, QT_TRANSLATE_NOOP("QObject", "Unbeab. Erden wegen eingel. Erdung")},
    {30, QT_TRANSLATE_NOOP("QObject", "Erdung spannungsf. Anlagenteile")},
    {31, QT_TRANSLATE_NOOP("QObject", "Abweichung Schaltauftrag/Schaltreihenfolge")},
    {32, QT_TRANSLATE_NOOP("QObject", "Arbeiten an Sekundäreinrichtung")},
    {33, QT_TRANSLATE_NOOP("QObject", "Überlastung")},
    {34, QT_TRANSLATE_NOOP("QObject", "Hilfseinrichtungen")},
    {35, QT_TRANSLATE_NOOP("QObject", "Schutzeinrichtung")},
    {36, QT_TRANSLATE_NOOP("QObject", "Schutzeinrichtung")},
    {37, QT_TRANSLATE_NOOP("QObject", "Rundsteueranlage")},
    {38, QT_TRANSLATE_NOOP("QObject", "Steuereinrichtung")},
    {39, QT_TRANSLATE_NOOP("QObject", "Hilfsspannungsversorgung")},
    {40, QT_TRANSLATE_NOOP("QObject", "Zentrale Druckluftanlage")},
    {41, QT_TRANSLATE_NOOP("QObject", "Rückwirkungen")},
    {42, QT_TRANSLATE_NOOP("QObject", "RW aus eigenem Netz")},
    {43, QT_TRANSLATE_NOOP("QObject", "RW aus Kraftwerk/Erzeugungsanlage")},
    {44, QT_TRANSLATE_NOOP("QObject", "RW aus fremdem Netz")},
    {45, QT_TRANSLATE_NOOP("QObject", "GVU ohne Info.")},
    {46, QT_TRANSLATE_NOOP("QObject", "GVU mit Info.")},
    {47, QT_TRANSLATE_NOOP("QObject", "GVU nach Absprache")},
    {48, QT_TRANSLATE_NOOP("QObject", "GVU ohne Unterscheidung")},
    {49, QT_TRANSLATE_NOOP("QObject", "GVU Zählerwechsel")},
    {50, QT_TRANSLATE_NOOP("QObject", "Rückwirkung aus HS")},
    {51, QT_TRANSLATE_NOOP("QObject", "Rückwirkung aus HöS")},
    {52, QT_TRANSLATE_NOOP("QObject", "Rückwirkung sonstige")},
    {53, QT_TRANSLATE_NOOP("QObject", "Sonstige Einwirkung")},
    {54, QT_TRANSLATE_NOOP("QObject", "Sto. Störung Gesamt")},
    {55, QT_TRANSLATE_NOOP("QObject", "Geplante Ausschaltung mit VU")},
    {56, QT_TRANSLATE_NOOP("QObject", "VU gesamt")},
    {57, QT_TRANSLATE_NOOP("QObject", "Summe")},
    {58, QT_TRANSLATE_NOOP("QObject", "Ereignisse")},
    {59, QT_TRANSLATE_NOOP("QObject", "Übrige Hilfseinricht.")},
    {60, QT_TRANSLATE_NOOP("QObject", "Betätigung Schalteinr.")},
    {62, QT_TRANSLATE_NOOP("QObject", "Unbeab. Ausschalten von Betriebsm.")},
    {63, QT_TRANSLATE_NOOP("QObject", "Sonstige Fehlbedienung")},
    {64, QT_TRANSLATE_NOOP("QObject", "Kein erkennbarer Anlass, nicht feststellbar")},
    {65, QT_TRANSLATE_NOOP("QObject", "Kein erkennbarer Anlass, innerer BM.defekt")},
    {66, QT_TRANSLATE_NOOP("QObject", "Verschmutzung")},
    {70, QT_TRANSLATE_NOOP("QObject", "Sonst. atm. Einw.")},
    {71, QT_TRANSLATE_NOOP("QObject", "RW aus eigenem Netz")},
    {73, QT_TRANSLATE_NOOP("QObject", "ungeplant")},
    {74, QT_TRANSLATE_NOOP("QObject", "alle")},
    {75, QT_TRANSLATE_NOOP("QObject", "GVU Instandhaltung/Erneuerung")},
    {76, QT_TRANSLATE_NOOP("QObject", "GVU Netzerweiterung/Ersatz")},
    {77, QT_TRANSLATE_NOOP("QObject", "GVU EEG-Maßnahmen")},
    {78, QT_TRANSLATE_NOOP("QObject", "GVU Maßnahmen Dritter")},
    {79, QT_TRANSLATE_NOOP("QObject", "GVU Sonstiges")},
    {80, QT_TRANSLATE_NOOP("QObject", "Überlastung einpolig EEG-Ein.")},
    {81, QT_TRANSLATE_NOOP("QObject", "Überlastung mehrpolig EEG-Ein.")},
    {82, QT_TRANSLATE_NOOP("QObject", "Sonstige Überlastung einpolig")},
    {83, QT_TRANSLATE_NOOP("QObject", "Sonstige Überlastung mehrpolig")},
    {84, QT_TRANSLATE_NOOP("QObject", "RW aus Kundenanlage oder Letztverbraucher")},
    {86, QT_TRANSLATE_NOOP("QObject", "RW aus fremdem Netz der allg. Versorgung")},
    {87, QT_TRANSLATE_NOOP("QObject", "RW aus Letztverbraucheranlage")},
    {90, QT_TRANSLATE_NOOP("QObject", "Schaltung ohne VU")},
    {700, QT_TRANSLATE_NOOP("QObject", "RAE")},
    {701, QT_TRANSLATE_NOOP("QObject", "geplant")},
    {702, QT_TRANSLATE_NOOP("QObject", "Atmosph.\nEinwirkung")},
    {703, QT_TRANSLATE_NOOP("QObject", "Fremde\nEinwirkung")},
    {704, QT_TRANSLATE_NOOP("QObject", "Netzbetreiber\nintern")},
    {705, QT_TRANSLATE_NOOP("QObject", "Rück-\nwirkung")},
    {800, QT_TRANSLATE_NOOP("QObject", "Atmosphärische Einwirkung (%1)")},
    {801, QT_TRANSLATE_NOOP("QObject", "Einwirkung Dritter (%1)")},
    {802, QT_TRANSLATE_NOOP("QObject", "Zuständigkeitsbereich des Netzbetreibers (%1)")},
    {803, QT_TRANSLATE_NOOP("QObject", "Rückwirkungsstörung (%1)")},
    {804, QT_TRANSLATE_NOOP("QObject", "Höhere Gewalt (%1)")},
    {805, QT_TRANSLATE_NOOP("QObject", "geplant Zählerwechsel (%1)")},
    {806, QT_TRANSLATE_NOOP("QObject", "geplant Sonstige (%1)")},
};

// Rows 55 to 59 hold for every customer version.
constexpr SText AUSWIRKUNGEN[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Ohne Ausschaltung")},
    {1, QT_TRANSLATE_NOOP("QObject", "Erfolgreiche AWE")},
    {2, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, erfolgreiche Hand-Einsch.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, erfolgreiche Hand-Einsch.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Erfolgreiche 2-fach AWE")},
    {8, QT_TRANSLATE_NOOP("QObject", "Erfolgreiche 2-fach AWE")},
    {4, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, erfolglose Hand-Einsch.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, erfolglose Hand-Einsch.")},
    {5, QT_TRANSLATE_NOOP("QObject", "Erfolglose 2-fach AWE")},
    {10, QT_TRANSLATE_NOOP("QObject", "Erfolglose 2-fach AWE")},
    {6, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, ohne sofortige Einsch.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Erfolglose AWE, ohne sofortige Einsch.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, erfolgreiche Hand-Einsch.")},
    {15, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, erfolgreiche Hand-Einsch.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, erfolglose Hand-Einsch.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, erfolglose Hand-Einsch.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, Hand-Einsch.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Ohne AWE, Hand-Einsch.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Mit erfolgreicher sofortiger Einsch.")},
    {19, QT_TRANSLATE_NOOP("QObject", "Ohne sofortige Einschaltung")},
    {22, QT_TRANSLATE_NOOP("QObject", "HH Sofortiger Ersatz, erfolgreich")},
    {25, QT_TRANSLATE_NOOP("QObject", "HH Sofortiger Ersatz, erfolgreich")},
    {23, QT_TRANSLATE_NOOP("QObject", "HH Sofortiger Ersatz, erfolglos")},
    {26, QT_TRANSLATE_NOOP("QObject", "HH Sofortiger Ersatz, erfolglos")},
    {24, QT_TRANSLATE_NOOP("QObject", "HH Ohne sofortigen Ersatz")},
    {27, QT_TRANSLATE_NOOP("QObject", "HH Ohne sofortigen Ersatz")},
    {28, QT_TRANSLATE_NOOP("QObject", "Fehlende Spannung")},
};

// Kept apart from the table above so that these rows can be looked up before the variant is
// tested. They are summary rows, and the catalogue branch would otherwise have to convert them to
// a VDN code.
constexpr SText AUSWIRKUNG_GRUPPEN[] = {
    {55, QT_TRANSLATE_NOOP("QObject", "Summe")},
    {56, QT_TRANSLATE_NOOP("QObject", "Ereignisse")},
    {57, QT_TRANSLATE_NOOP("QObject", "Ausschaltung d. Schutz")},
    {58, QT_TRANSLATE_NOOP("QObject", "Ausschaltung v. Hand")},
    {59, QT_TRANSLATE_NOOP("QObject", "Sicherung")},
};

// Covers 0 to 23 without a gap. The rows built by gib_fehlerart_zeilen use only 7 to 22; the other
// codes have a caption here but no row in that list.
constexpr SText FEHLERARTEN[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Erdschluss t < 1 Sek.")},
    {1, QT_TRANSLATE_NOOP("QObject", "Erdschluss 1 Sek <= t <= 1 Min.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Wiederholter Erdschluss")},
    {3, QT_TRANSLATE_NOOP("QObject", "Erdschluss ohne Unterscheidung")},
    {4, QT_TRANSLATE_NOOP("QObject", "Erdschluss t > 1 Min.")},
    {5, QT_TRANSLATE_NOOP("QObject", "Erdkurzschluss")},
    {6, QT_TRANSLATE_NOOP("QObject", "Doppel- oder Mehrfacherdschluss")},
    {7, QT_TRANSLATE_NOOP("QObject", "Zweipoliger Kurzschluss")},
    {8, QT_TRANSLATE_NOOP("QObject", "Dreipoliger Kurzschluss")},
    {9, QT_TRANSLATE_NOOP("QObject", "KS o. Unterscheidung")},
    {10, QT_TRANSLATE_NOOP("QObject", "Betriebsm. schadhaft")},
    {11, QT_TRANSLATE_NOOP("QObject", "Aussch. Rückwirkung")},
    {12, QT_TRANSLATE_NOOP("QObject", "Aussch. Überlastung")},
    {13, QT_TRANSLATE_NOOP("QObject", "Sonstige Ausschaltung")},
    {14, QT_TRANSLATE_NOOP("QObject", "Fehlende Spannung")},
    {15, QT_TRANSLATE_NOOP("QObject", "Spannungseinbruch")},
    {16, QT_TRANSLATE_NOOP("QObject", "Leiterunterbrechung")},
    {17, QT_TRANSLATE_NOOP("QObject", "Einpolige Fehler")},
    {18, QT_TRANSLATE_NOOP("QObject", "Mehrpolige Fehler")},
    {19, QT_TRANSLATE_NOOP("QObject", "Ausschaltung o. KS")},
    {20, QT_TRANSLATE_NOOP("QObject", "Weitere Fehler")},
    {21, QT_TRANSLATE_NOOP("QObject", "Summe")},
    {22, QT_TRANSLATE_NOOP("QObject", "Ereignisse")},
    {23, QT_TRANSLATE_NOOP("QObject", "Schema A")},
};

// Covers exactly the codes 0 to 10 for which gib_ausfallart_position has a position, so both
// ranges have to be extended together.
constexpr SText AUSFALLARTEN[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Erfolgreiche AWE")},
    {1, QT_TRANSLATE_NOOP("QObject", "Einfachausfall Schutz")},
    {2, QT_TRANSLATE_NOOP("QObject", "Common-Mode")},
    {3, QT_TRANSLATE_NOOP("QObject", "Mehrfacherdschluss MA")},
    {4, QT_TRANSLATE_NOOP("QObject", "Unverz. Handausschaltung")},
    {5, QT_TRANSLATE_NOOP("QObject", "Verz. Handausschaltung")},
    {6, QT_TRANSLATE_NOOP("QObject", "Ausfall Fremdnetz")},
    {7, QT_TRANSLATE_NOOP("QObject", "Schutzüberfunktion")},
    {8, QT_TRANSLATE_NOOP("QObject", "Schutzunterfunktion")},
    {9, QT_TRANSLATE_NOOP("QObject", "Det. Folgeausfall")},
    {10, QT_TRANSLATE_NOOP("QObject", "Sonstige Ausfallart")},
};

// First non-empty catalogue text of code, catalogues in the given order.
CQString katalogtext(std::initializer_list<const char*> kataloge, const CQString& code)
{
    // The order of the names is the precedence, since the loop ends at the first hit.
    for (const char* name : kataloge) {
        const CInfoBasis* katalog = finde_infobasis(CQString(name));
        // A catalogue that does not exist is skipped, so a list may name catalogues that are
        // present only in some installations.
        if (!katalog) continue;
        const CQString text = katalog->gib_text_zu_schluessel(code);
        // An empty text counts as a miss, so a later catalogue can still supply the caption. If
        // none does, the empty result tells the caller to use its own fallback.
        if (!text.isEmpty()) return text;
    }
    return CQString();
}

}  // namespace

// Tries the fixed captions first, then the catalogues, and last an error text. In the
// catalogue-based variant the fixed table is passed over, so even "001" gets its caption from the
// catalogue.
CQString gib_fehlerort_zeilentext(const CQString& code)
{
    // Read once because it decides two things: whether the fixed captions apply, and in which
    // order the catalogues are searched.
    const bool standard = ist_nicht_variante_23();
    if (standard) {
        // Compares the complete code, so "03A" gives "Kabel Papier", while "03" finds nothing here
        // and moves on to the catalogues.
        for (const SOrtText& t : FEHLERORTE)
            if (code == QLatin1String(t.code)) return uebersetzt(t.text);
        // Both codes have to be handled before the catalogue search, as a catalogue text for them
        // would otherwise take the place of the network-value name.
        if (code == QLatin1String("T7A")) return gib_netzwert_name(94);
        if (code == QLatin1String("17A")) return gib_netzwert_name(95);
    }
    // Only the first two names change places. A code found in both "Fehlerort_A" and "Fehlerort_B"
    // therefore gets its B text in the standard case and its A text otherwise; the DE catalogues
    // serve as a last resort in both.
    const CQString text = standard
        ? katalogtext({"Fehlerort_B", "Fehlerort_A", "Fehlerort_DE_B", "Fehlerort_DE_A"}, code)
        : katalogtext({"Fehlerort_A", "Fehlerort_B", "Fehlerort_DE_B", "Fehlerort_DE_A"}, code);
    if (!text.isEmpty()) return text;
    // The code is part of the message, so the affected row can be traced: "XYZ" gives
    // "Eingabefehler XYZ". It is inserted after translation, because the translation key contains
    // the bare %1.
    return CQString(QCoreApplication::translate("QObject", "Eingabefehler %1").arg(code));
}

// Handles codes in three ranges: 0 to 90 as plain captions, 700 to 705 with possible line breaks,
// and 800 to 806 with an inserted abbreviation. With einzeilig the line breaks are taken out.
CQString gib_anlass_zeilentext(const int& code, const bool& einzeilig)
{
    if (code == NICHT_GESETZT) return CQString();
    // These captions hold neither %1 nor a line break, so they can leave early without the steps
    // below, and einzeilig makes no difference to them.
    if (code >= 0 && code <= 90) return aus_tabelle(ANLAESSE, code);
    // Rejects negative codes, 91 to 699 and everything above 806. Codes such as 706 or 799 pass
    // this test and are caught by the null check after the search.
    if (code < 700 || code > 806) return unbekannt();
    const char* text = suche(ANLAESSE, code);
    if (!text) return unbekannt();
    // Translated before any editing, since a text with its placeholder filled or its breaks
    // removed would no longer match the translation key.
    QString ergebnis = QCoreApplication::translate("QObject", text);
    // Only texts from 800 on contain %1; calling arg on the others would make Qt log a warning
    // about a missing placeholder. The cast cannot wrap, because the code is at least 800 here.
    if (code >= 800) ergebnis = ergebnis.arg(gib_bna_kategorie_kuerzel(static_cast<unsigned>(code)));
    if (einzeilig) {
        // The hyphenated breaks have to go first: "Rück-\nwirkung" becomes "Rückwirkung". If plain
        // breaks were replaced first, the result would be "Rück- wirkung".
        ergebnis.remove(QStringLiteral("-\n"));
        // The remaining breaks separate whole words and become spaces, so "Fremde\nEinwirkung"
        // turns into "Fremde Einwirkung".
        ergebnis.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return CQString(ergebnis);
}

CQString gib_auswirkung_zeilentext(const int& code)
{
    if (code == NICHT_GESETZT) return CQString();
    // Comes before the variant test so that 55 to 59 have the same caption everywhere and do not
    // reach the VDN conversion.
    if (const char* gruppe = suche(AUSWIRKUNG_GRUPPEN, code)) return uebersetzt(gruppe);
    if (ist_nicht_variante_23()) return aus_tabelle(AUSWIRKUNGEN, code);
    // A code without VDN code would otherwise end an evaluation worker.
    std::string vdn;
    try {
        // The cast does not check whether the number is a valid enumerator; an unsuitable code
        // shows only through the exception handled below.
        vdn = gib_vdn_stoerungsauswirkung(static_cast<EVDNStoerungsauswirkung>(code));
    } catch (const CFehler&) {
        return unbekannt();
    }
    const CInfoBasis* katalog = finde_infobasis(CQString("Stoerungsauswirkung"));
    if (!katalog) return CQString();
    // The catalogue is searched by the VDN code and not by the row code. Its answer is passed on
    // unchanged, so an empty catalogue text stays empty.
    return katalog->gib_text_zu_schluessel(CQString(QString::fromStdString(vdn)));
}

CQString gib_fehlerart_zeilentext(const int& code) { return aus_tabelle(FEHLERARTEN, code); }

CQString gib_ausfallart_zeilentext(const int& code) { return aus_tabelle(AUSFALLARTEN, code); }

CQString gib_ausdauer_zeilentext(const int& code)
{
    switch (code) {
    // The literal is marked at the call because Qt's tools do not recognise uebersetzt as a
    // translation function and would not collect the text.
    case 1: return uebersetzt(QT_TRANSLATE_NOOP("QObject", "Ereignisse"));
    // The percentages read the same in each language and therefore bypass the translation, as do
    // the next two.
    case 2: return CQString(QStringLiteral("25 %"));
    case 3: return CQString(QStringLiteral("50 %"));
    case 4: return CQString(QStringLiteral("75 %"));
    case 5: return uebersetzt(QT_TRANSLATE_NOOP("QObject", "Mittelwert"));
    default: return unbekannt();
    }
}
