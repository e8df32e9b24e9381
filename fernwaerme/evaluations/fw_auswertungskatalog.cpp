/*
 * Gives the evaluations their words and column rules. Method names and type keys are decided here,
 * while labels, classes and formats come from the catalogue shared by the sectors. Column look-ups
 * exist in two forms: one takes a table description, the other fetches the current
 * district-heating description on each call and then does the same.
 */
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"

#include "sektor/sektor_auswertungskatalog.h"

#include <QCoreApplication>

namespace {

// The translation context is "QObject"; texts filed under another context would stay untranslated.
CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

CQString gib_fw_auswertungsname(int methode)
{
    switch (methode) {
    case 0: return tr_("Netz");
    case 1: return tr_("Störungsliste");
    default: return CQString("?aw?");
    }
}

CQString gib_fw_auswertungstyp(int methode)
{
    // Keys, unlike the names above, stay untranslated and so are the same in each language.
    switch (methode) {
    case 0: return CQString("etypaFW_netz");
    case 1: return CQString("etypaFW_stoeliste");
    default: return CQString("?aw?");
    }
}

CQString gib_fw_variationstext(int kennung) { return gib_sektor_variationstext(kennung); }
CQString gib_fw_variationstext_einzeilig(int kennung) { return gib_sektor_variationstext_einzeilig(kennung); }
int gib_fw_variationsformat(int kennung) { return gib_sektor_variationsformat(kennung); }
CQString gib_fw_einstellungstext(int kennung) { return gib_sektor_einstellungstext(kennung); }
CQString gib_fw_pruefklassentext(int klasse) { return gib_sektor_pruefklassentext(klasse); }
int gib_fw_spaltenklasse(int kennung) { return gib_sektor_spaltenklasse(kennung); }
// Works in two steps, from identifier to class and from class to label: an identifier of class 2
// gives "Störung".
CQString gib_fw_klassentext(int kennung) { return gib_sektor_klassenname(gib_sektor_spaltenklasse(kennung)); }

CQString gib_fw_spaltentitel(const CDBDatenstruktur* struktur, int kennung)
{
    return gib_sektor_spaltentitel(struktur, kennung);
}
CQString gib_fw_spaltentag(const CDBDatenstruktur* struktur, int kennung)
{
    // Asks for the result tag, whereas suche_fw_tag() asks for the column tag; the two look-ups
    // are separate and should not be exchanged.
    return gib_sektor_ergebnistag(struktur, kennung);
}
int gib_fw_spaltenformat(const CDBDatenstruktur* struktur, int kennung)
{
    return gib_sektor_spaltenformat(struktur, kennung);
}
bool ist_fw_summenspalte(const CDBDatenstruktur* struktur, int kennung)
{
    return ist_sektor_summenspalte(struktur, kennung);
}

// The description is fetched anew each time, so a database connected later is taken into account
// without any reset here.
CQString gib_fw_spaltentitel(int kennung) { return gib_fw_spaltentitel(gib_fw_auswertungsstruktur(), kennung); }
CQString gib_fw_spaltentag(int kennung) { return gib_fw_spaltentag(gib_fw_auswertungsstruktur(), kennung); }
int gib_fw_spaltenformat(int kennung) { return gib_fw_spaltenformat(gib_fw_auswertungsstruktur(), kennung); }
bool ist_fw_summenspalte(int kennung) { return ist_fw_summenspalte(gib_fw_auswertungsstruktur(), kennung); }
// Reads the column text, not the title that gib_fw_spaltentitel() returns.
CQString suche_fw_guiname(int kennung) { return gib_sektor_spaltentext(gib_fw_auswertungsstruktur(), kennung); }
CQString suche_fw_tag(int kennung) { return gib_sektor_spaltentag(gib_fw_auswertungsstruktur(), kennung); }
unsigned int suche_fw_datentyp(int kennung) { return gib_sektor_spaltentyp(gib_fw_auswertungsstruktur(), kennung); }
