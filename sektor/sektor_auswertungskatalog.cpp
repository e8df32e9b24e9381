/*
 * Translates the fixed identifiers of sector evaluations into labels, classes and format codes,
 * and asks the sector's table description about the remaining columns. The column functions go
 * through tabelle_mit_spalte, which picks the first table that knows the identifier. Result
 * columns such as 552 are answered before that search, so they need no description. Unknown input
 * yields a marker text or a special number instead of an error, and the callers have to expect it.
 */
#include "sektor/sektor_auswertungskatalog.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

namespace {

constexpr unsigned int kUnbekannt = 99999999;

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// A table counts as knowing the column when its data type is not kUnbekannt. Negative identifiers
// are refused first, because the cast to unsigned would turn them into large numbers. If several
// tables know the column, the order of gib_tabellen decides.
CDBTabelle* tabelle_mit_spalte(const CDBDatenstruktur* struktur, int kennung)
{
    if (!struktur || kennung < 0) return nullptr;
    for (unsigned int t : struktur->gib_tabellen()) {
        CDBTabelle* tabelle = struktur->gib_tabelle(t);
        if (tabelle && tabelle->gib_datentyp(static_cast<unsigned int>(kennung)) != kUnbekannt) return tabelle;
    }
    return nullptr;
}

}  // namespace

CQString gib_sektor_variationstext(int kennung)
{
    switch (kennung) {
    case 0: return tr_("SEQ");
    case 1: return tr_("Netzbetreiber");
    case 2: return tr_("Jahr");
    case 4: return tr_("Druckstufe");
    case 5: return tr_("Netz-\nNummer");
    case 6: return tr_("Störungs-\nNummer");
    case 7: return tr_("Station\n(Kennung)");
    case 552: return tr_("Anz. Schäden");
    case 99999999: return CQString("?vare");
    default: return CQString("?var");
    }
}

CQString gib_sektor_variationstext_einzeilig(int kennung)
{
    // The break is dropped without a blank in its place: "Netz-\nNummer" becomes "Netz-Nummer".
    // finde_sektor_suchspalte puts a blank there, so the two forms are not interchangeable.
    QString text = gib_sektor_variationstext(kennung);
    text.remove(QLatin1Char('\n'));
    return CQString(text);
}

int gib_sektor_variationsformat(int kennung) { return kennung == 2 ? 0 : -1; }

CQString gib_sektor_einstellungstext(int kennung)
{
    // The months are numbered from 1: 70 gives month 1 and 81 gives month 12.
    if (kennung >= 70 && kennung <= 81) return gib_monatsname(static_cast<unsigned int>(kennung - 69));
    switch (kennung) {
    case 0: return tr_("SEQ");
    case 3: return tr_("bei Export spiegeln");
    case 44: return tr_("Meldungseingang");
    case 45: return tr_("von");
    case 46: return tr_("bis");
    case 48: return tr_("Suchen in:");
    case 69: return tr_("Monat");
    default: return CQString("?set?");
    }
}

CQString gib_sektor_pruefklassentext(int klasse)
{
    switch (klasse) {
    case 0: return tr_("Pflicht");
    case 1: return tr_("Meldung");
    case 2: return tr_("EVU");
    case 3: return tr_("Statistik");
    default: return CQString("?pn?");
    }
}

int gib_sektor_spaltenklasse(int kennung)
{
    // Everything above 500 is settled here, so 501 gives 999 and only 552 reaches class 3; the
    // ranges below deal with table columns.
    if (kennung > 500) return kennung == 552 ? 3 : 999;
    if (kennung == 10 || (kennung >= 20 && kennung <= 99)) return 1;
    if (kennung == 11 || (kennung >= 100 && kennung <= 389)) return 2;
    return 99999999;
}

CQString gib_sektor_klassenname(int klasse)
{
    switch (klasse) {
    case 1: return tr_("Netz");
    case 2: return tr_("Störung");
    case 3: return tr_("Schaden");
    default: return CQString("?klasse");
    }
}

CQString gib_sektor_spaltentext(const CDBDatenstruktur* struktur, int kennung)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_gui_name(static_cast<unsigned int>(kennung)) : CQString("?gui?");
}

CQString gib_sektor_spaltentag(const CDBDatenstruktur* struktur, int kennung)
{
    // Separates a description without tables ("?gui?") from one whose tables do not know the
    // column ("?tag?"); the search alone returns null for both.
    if (!struktur || struktur->gib_tabellen().empty()) return CQString("?gui?");
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_tag(static_cast<unsigned int>(kennung)) : CQString("?tag?");
}

unsigned int gib_sektor_spaltentyp(const CDBDatenstruktur* struktur, int kennung)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_datentyp(static_cast<unsigned int>(kennung)) : kUnbekannt;
}

CQString gib_sektor_spaltentitel(const CDBDatenstruktur* struktur, int kennung)
{
    if (kennung == 552) return tr_("Anz. Schäden");
    return gib_sektor_spaltentext(struktur, kennung);
}

CQString gib_sektor_ergebnistag(const CDBDatenstruktur* struktur, int kennung)
{
    if (kennung == 501) return CQString("evaln_anzahl");
    if (kennung == 552) return CQString("evall_anzsch");
    return gib_sektor_spaltentag(struktur, kennung);
}

int gib_sektor_spaltenformat(const CDBDatenstruktur* struktur, int kennung)
{
    // The order matters: identifiers above 500 and column 27 get their code before the data type
    // is asked, so their type has no influence.
    if (kennung > 500) return 0;
    if (kennung == 27) return -1;
    switch (gib_sektor_spaltentyp(struktur, kennung)) {
    case 4: return 3;
    case 8: return 0;
    case 21: return -2;
    default: return -1;
    }
}

bool ist_sektor_summenspalte(const CDBDatenstruktur* struktur, int kennung)
{
    // Codes -1 and -2 rule out texts, date-times and unknown columns. Column 10 needs its own
    // test, since an integer type would give it code 0 and its identifiers would be added up.
    return kennung != 10 && gib_sektor_spaltenformat(struktur, kennung) >= 0;
}
