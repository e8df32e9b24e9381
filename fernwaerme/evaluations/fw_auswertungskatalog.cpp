#include "fernwaerme/evaluations/fw_auswertungskatalog.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

namespace {

constexpr unsigned int kUnbekannt = 99999999;

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The first table of the description that knows the column.
CDBTabelle* tabelle_mit_spalte(const CDBDatenstruktur* struktur, int kennung)
{
    if (!struktur || kennung < 0) return nullptr;
    for (unsigned int t : struktur->gib_tabellen()) {
        CDBTabelle* tabelle = struktur->gib_tabelle(t);
        if (tabelle && tabelle->gib_datentyp(static_cast<unsigned int>(kennung)) != kUnbekannt) return tabelle;
    }
    return nullptr;
}

CQString guiname(const CDBDatenstruktur* struktur, int kennung)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_gui_name(static_cast<unsigned int>(kennung)) : CQString("?gui?");
}

CQString tag(const CDBDatenstruktur* struktur, int kennung)
{
    if (!struktur || struktur->gib_tabellen().empty()) return CQString("?gui?");
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_tag(static_cast<unsigned int>(kennung)) : CQString("?tag?");
}

unsigned int datentyp(const CDBDatenstruktur* struktur, int kennung)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, kennung);
    return tabelle ? tabelle->gib_datentyp(static_cast<unsigned int>(kennung)) : kUnbekannt;
}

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
    switch (methode) {
    case 0: return CQString("etypaFW_netz");
    case 1: return CQString("etypaFW_stoeliste");
    default: return CQString("?aw?");
    }
}

CQString gib_fw_variationstext(int kennung)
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

CQString gib_fw_variationstext_einzeilig(int kennung)
{
    QString text = gib_fw_variationstext(kennung);
    text.remove(QLatin1Char('\n'));
    return CQString(text);
}

int gib_fw_variationsformat(int kennung) { return kennung == 2 ? 0 : -1; }

CQString gib_fw_einstellungstext(int kennung)
{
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

CQString gib_fw_pruefklassentext(int klasse)
{
    switch (klasse) {
    case 0: return tr_("Pflicht");
    case 1: return tr_("Meldung");
    case 2: return tr_("EVU");
    case 3: return tr_("Statistik");
    default: return CQString("?pn?");
    }
}

int gib_fw_spaltenklasse(int kennung)
{
    if (static_cast<unsigned int>(kennung) > 500) return kennung == 552 ? 3 : 999;
    if (kennung == 10 || (kennung >= 20 && kennung <= 99)) return 1;
    if (kennung == 11 || (kennung >= 100 && kennung <= 389)) return 2;
    return 99999999;
}

CQString gib_fw_klassentext(int kennung)
{
    switch (gib_fw_spaltenklasse(kennung)) {
    case 1: return tr_("Netz");
    case 2: return tr_("Störung");
    case 3: return tr_("Schaden");
    default: return CQString("?klasse");
    }
}

CQString gib_fw_spaltentitel(const CDBDatenstruktur* struktur, int kennung)
{
    if (kennung == 552) return tr_("Anz. Schäden");
    return guiname(struktur, kennung);
}

CQString gib_fw_spaltentag(const CDBDatenstruktur* struktur, int kennung)
{
    if (kennung == 501) return CQString("evaln_anzahl");
    if (kennung == 552) return CQString("evall_anzsch");
    return tag(struktur, kennung);
}

int gib_fw_spaltenformat(const CDBDatenstruktur* struktur, int kennung)
{
    if (static_cast<unsigned int>(kennung) > 500) return 0;
    if (kennung == 27) return -1;
    switch (datentyp(struktur, kennung)) {
    case 4: return 3;
    case 8: return 0;
    case 21: return -2;
    default: return -1;
    }
}

bool ist_fw_summenspalte(const CDBDatenstruktur* struktur, int kennung)
{
    return kennung != 10 && gib_fw_spaltenformat(struktur, kennung) >= 0;
}

CQString gib_fw_spaltentitel(int kennung) { return gib_fw_spaltentitel(gib_fw_auswertungsstruktur(), kennung); }
CQString gib_fw_spaltentag(int kennung) { return gib_fw_spaltentag(gib_fw_auswertungsstruktur(), kennung); }
int gib_fw_spaltenformat(int kennung) { return gib_fw_spaltenformat(gib_fw_auswertungsstruktur(), kennung); }
bool ist_fw_summenspalte(int kennung) { return ist_fw_summenspalte(gib_fw_auswertungsstruktur(), kennung); }
CQString suche_fw_guiname(int kennung) { return guiname(gib_fw_auswertungsstruktur(), kennung); }
CQString suche_fw_tag(int kennung) { return tag(gib_fw_auswertungsstruktur(), kennung); }
unsigned int suche_fw_datentyp(int kennung) { return datentyp(gib_fw_auswertungsstruktur(), kennung); }
