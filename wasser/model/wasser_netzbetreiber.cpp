/*
 * Reads the operator file into one set of process-wide tables and answers exact-text look-ups from
 * them. The import finds the file, empties the tables, passes each line to lies_betreiberzeile,
 * which picks the table by the line's first field, and then hands the number and name pairs to
 * CWasserNetze. Operator records copy the area name and fax numbers while their line is read, so
 * an area line has to stand above the operators that refer to it. The tables carry no lock, so
 * filling and reading must not overlap.
 */
#include "wasser/model/wasser_netzbetreiber.h"

#include "wasser/model/cwassernetze.h"

#include "sektor/sektor_betreibernummer.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

#include <functional>

namespace {

const char* const DATEINAME = "wassernetzbetreiber.inf";

using Texttabelle = std::map<CQString, CQString>;

// The names, records and designations are keyed by the normalised operator number, the three area
// tables by area code and the last one by region code.
struct STabellen {
    WasserNetzbetreiberNamen namen;
    WasserNetzbetreiberDaten daten;
    Texttabelle bezeichnungen;
    Texttabelle bereichsnamen;
    Texttabelle bereichsfax_energieaufsicht;
    Texttabelle bereichsfax_dvgw;
    Texttabelle regionen;
};

// The set is created on the first call, so it does not depend on the order in which other static
// objects are initialised.
STabellen& tabellen()
{
    static STabellen t;
    return t;
}

// A field past the end of the line reads as empty text, which lets lies_betreiberzeile take
// optional fields without testing the count each time.
CQString feld(const CQIOZeileExcel& felder, int index)
{
    return index < felder.gib_anzahl() ? felder.gib_element(static_cast<unsigned>(index)) : CQString("");
}

CQString suche(const Texttabelle& tabelle, const CQString& schluessel)
{
    const auto it = tabelle.find(schluessel);
    return it == tabelle.end() ? CQString("") : it->second;
}

// Walks the whole map in key order, so when several keys share the value the lowest one is
// returned.
CQString erster_schluessel_zu(const Texttabelle& tabelle, const CQString& wert)
{
    for (const auto& eintrag : tabelle)
        if (eintrag.second == wert) return eintrag.first;
    return CQString("");
}

// The record's own number equals its map key, because lies_betreiberzeile files it under b.nummer;
// at most one record can match.
CQString aus_datensatz(const CQString& nummer, const std::function<CQString(const SWasserNetzbetreiber&)>& wert)
{
    for (const auto& eintrag : tabellen().daten)
        if (eintrag.second.nummer == nummer) return wert(eintrag.second);
    return CQString("");
}

void lies_betreiberzeile(const CQIOZeileExcel& felder)
{
    STabellen& t = tabellen();
    const int n = felder.gib_anzahl();
    if (n <= 0) return;
    const CQString art = feld(felder, 0);
    if (art == QLatin1String("#reg#")) {
        // A region line needs tag, code and text; a shorter one is dropped, and a repeated code
        // overwrites the earlier text.
        if (n >= 3) t.regionen[feld(felder, 1)] = feld(felder, 2);
        return;
    }
    if (art == QLatin1String("#bl#")) {
        // Five fields are needed: tag, code, name and the two fax numbers. A shorter line is
        // dropped whole, so an area does not get a name without its fax entries.
        if (n >= 5) {
            const CQString code = feld(felder, 1);
            t.bereichsnamen[code] = feld(felder, 2);
            t.bereichsfax_energieaufsicht[code] = feld(felder, 3);
            t.bereichsfax_dvgw[code] = feld(felder, 4);
        }
        return;
    }
    SWasserNetzbetreiber b;
    // The key is stored in normalised form while the look-ups search for the text as given, so
    // callers have to pass a normalised number to find the entry.
    b.nummer = normiere_wasser_netzbetreibernummer(art);
    // A two-field line is number and name; with three or more fields the name moves to the third
    // and the second becomes text1.
    if (n == 2) b.name = feld(felder, 1);
    if (n >= 3) {
        b.text1 = feld(felder, 1);
        b.bezeichnung = b.text1;
        b.name = feld(felder, 2);
        b.text3 = feld(felder, 3);
        b.bereich = feld(felder, 4);
        b.text5 = feld(felder, 5);
        const CQString datum = feld(felder, 6);
        if (!datum.isEmpty()) {
            // A date that cannot be read is reported and leaves b.datum at its default; the
            // operator itself is still stored.
            try {
                CZeitVDN zeit;
                zeit.setze_text(datum);
                if (!zeit.ist_ungueltig()) b.datum = zeit;
            } catch (CFehlerBasis& fehler) {
                fehler.melde(true);
            }
        }
    }
    if (!b.bereich.isEmpty()) {
        const CQString bereichsname = suche(t.bereichsnamen, b.bereich);
        // The area name stands in for the designation when text1 is empty; text1 itself stays
        // empty, so the record still shows that the file gave none.
        if (!bereichsname.isEmpty() && b.text1.isEmpty()) b.bezeichnung = bereichsname;
        const CQString fax_ea = suche(t.bereichsfax_energieaufsicht, b.bereich);
        if (!fax_ea.isEmpty()) b.fax_energieaufsicht = fax_ea;
        const CQString fax_dvgw = suche(t.bereichsfax_dvgw, b.bereich);
        if (!fax_dvgw.isEmpty()) b.fax_dvgw = fax_dvgw;
    }
    // Short lines add no designation. A later line with the same number replaces the earlier name
    // and record.
    if (n >= 3) t.bezeichnungen[b.nummer] = b.bezeichnung;
    t.namen[b.nummer] = b.name;
    t.daten[b.nummer] = b;
}

}  // namespace

// Assigning a fresh set keeps references from the two table getters usable, but invalidates
// iterators into the old maps.
void leere_wasser_netzbetreiber() { tabellen() = STabellen(); }

void lies_wasser_netzbetreiberdatei(const CQString& pfad)
{
    // Opening comes before emptying, so a failed open leaves the previous tables in place.
    CQIODatei datei(pfad);
    if (pfad.isEmpty() || !datei.oeffne(true, false, true, false, false))
        throw CQFehler(E_FATALER_FEHLER, KlassenId(), CQString("importiere_netzbetreiber"),
                       CQString(QCoreApplication::translate("QObject", "Kann Datei %1 nicht zum Lesen oeffnen")
                                    .arg(pfad)));
    // A second read replaces the first one's entries instead of mixing with them.
    leere_wasser_netzbetreiber();
    lies_betreiberliste_zeilen(datei, "importiere_netzbetreiber", lies_betreiberzeile);
}

// If reading throws, the exception leaves before the collection is touched, and CWasserNetze keeps
// its old operator table.
void importiere_wasser_netzbetreiber()
{
    const QString pfad = suche_support_datei(QString::fromLatin1(DATEINAME), true, false);
    lies_wasser_netzbetreiberdatei(CQString(pfad));
    // The collection's operator table is rebuilt from the names.
    CWasserNetze::leere_betreibertabelle();
    for (const auto& eintrag : tabellen().namen) CWasserNetze::setze_betreibername(eintrag.first, eintrag.second);
}

CQString gib_wasser_netzbetreibername(const CQString& nummer)
{
    const auto it = tabellen().namen.find(nummer);
    return it == tabellen().namen.end() ? CQString("") : it->second;
}

CQString gib_wasser_netzbetreibernummer(const CQString& name) { return erster_schluessel_zu(tabellen().namen, name); }

const WasserNetzbetreiberNamen& gib_wasser_netzbetreiber_namen() { return tabellen().namen; }

// Hands out the live table, not a copy; a new import changes what the caller sees through the
// reference.
const WasserNetzbetreiberDaten& gib_wasser_netzbetreiber_daten() { return tabellen().daten; }

CQString gib_wasser_netzbetreiber_bezeichnung(const CQString& nummer)
{
    return suche(tabellen().bezeichnungen, nummer);
}

CQString gib_wasser_bereichsname(const CQString& code) { return suche(tabellen().bereichsnamen, code); }

CQString gib_wasser_region(const CQString& code) { return suche(tabellen().regionen, code); }

CQString gib_wasser_regionscode(const CQString& text) { return erster_schluessel_zu(tabellen().regionen, text); }

CQString gib_wasser_fax_energieaufsicht(const CQString& nummer)
{
    return aus_datensatz(nummer, [](const SWasserNetzbetreiber& b) { return b.fax_energieaufsicht; });
}

CQString gib_wasser_fax_dvgw(const CQString& nummer)
{
    return aus_datensatz(nummer, [](const SWasserNetzbetreiber& b) { return b.fax_dvgw; });
}

CQString normiere_wasser_netzbetreibernummer(const CQString& text) { return normiere_sektor_betreibernummer(text); }
