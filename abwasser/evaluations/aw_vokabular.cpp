#include "abwasser/evaluations/aw_vokabular.h"

#include "abwasser/model/cawdatenbankzugriff.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

namespace {

constexpr unsigned int kUnbekannt = 99999999;

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// The first table of the description that knows the column.
CDBTabelle* tabelle_mit_spalte(const CDBDatenstruktur* struktur, int spalte)
{
    if (!struktur || spalte < 0) return nullptr;
    for (unsigned int t : struktur->gib_tabellen()) {
        CDBTabelle* tabelle = struktur->gib_tabelle(t);
        if (tabelle && tabelle->gib_datentyp(static_cast<unsigned int>(spalte)) != kUnbekannt) return tabelle;
    }
    return nullptr;
}

}  // namespace

CQString aw_statustext(int status)
{
    switch (status) {
    case 0: return tr_("Pflicht");
    case 1: return tr_("Meldung");
    case 2: return tr_("EVU");
    case 3: return tr_("Statistik");
    default: return CQString("?pn?");
    }
}

CQString aw_methodenname(int methode)
{
    switch (methode) {
    case 0: return tr_("Netz");
    case 1: return tr_("Störungsliste");
    default: return CQString("?aw?");
    }
}

CQString aw_methodentyp(int methode)
{
    switch (methode) {
    case 0: return CQString("etypaAW_netz");
    case 1: return CQString("etypaAW_stoeliste");
    default: return CQString("?awt?");
    }
}

CQString aw_variablenkopf(int kennung)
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

CQString aw_variablenkopf_einzeilig(int kennung)
{
    QString text = aw_variablenkopf(kennung);
    text.remove(QLatin1Char('\n'));
    return CQString(text);
}

int aw_schluesselspaltenart(int kennung) { return kennung == 2 ? 0 : -1; }

CQString aw_einstellungstext(int kennung)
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

CQString aw_spaltentext(const CDBDatenstruktur* struktur, int spalte)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, spalte);
    return tabelle ? tabelle->gib_gui_name(static_cast<unsigned int>(spalte)) : CQString("?gui?");
}

CQString aw_spaltentag(const CDBDatenstruktur* struktur, int spalte)
{
    if (!struktur || struktur->gib_tabellen().empty()) return CQString("?gui?");
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, spalte);
    return tabelle ? tabelle->gib_tag(static_cast<unsigned int>(spalte)) : CQString("?tag?");
}

unsigned int aw_spaltentyp(const CDBDatenstruktur* struktur, int spalte)
{
    CDBTabelle* tabelle = tabelle_mit_spalte(struktur, spalte);
    return tabelle ? tabelle->gib_datentyp(static_cast<unsigned int>(spalte)) : kUnbekannt;
}

CQString aw_spaltentext(int spalte) { return aw_spaltentext(gib_aw_auswertungsstruktur(), spalte); }
CQString aw_spaltentag(int spalte) { return aw_spaltentag(gib_aw_auswertungsstruktur(), spalte); }
unsigned int aw_spaltentyp(int spalte) { return aw_spaltentyp(gib_aw_auswertungsstruktur(), spalte); }

CQString aw_variablentitel(int kennung)
{
    if (kennung == 552) return tr_("Anz. Schäden");
    return aw_spaltentext(kennung);
}

int aw_variablenart(int kennung)
{
    if (kennung > 500) return 0;
    if (kennung == 27) return -1;
    switch (aw_spaltentyp(kennung)) {
    case 4: return 3;
    case 8: return 0;
    case 21: return -2;
    default: return -1;
    }
}

int aw_variablenklasse(int kennung)
{
    if (kennung > 500) return kennung == 552 ? 3 : 999;
    if (kennung == 10 || (kennung >= 20 && kennung <= 99)) return 1;
    if (kennung == 11 || (kennung >= 100 && kennung <= 389)) return 2;
    return 99999999;
}

CQString aw_klassenname(int klasse)
{
    switch (klasse) {
    case 1: return tr_("Netz");
    case 2: return tr_("Störung");
    case 3: return tr_("Schaden");
    default: return CQString("?klasse");
    }
}

CQString aw_variablenschluessel(int kennung)
{
    if (kennung == 501) return CQString("evaln_anzahl");
    if (kennung == 552) return CQString("evall_anzsch");
    return aw_spaltentag(kennung);
}

bool aw_ist_textvariable(int) { return false; }

bool aw_ist_summierbar(int kennung) { return kennung != 10 && aw_variablenart(kennung) >= 0; }

const CDBDatenstruktur* gib_aw_auswertungsstruktur()
{
    const CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff();
    return zugriff ? zugriff->gib_datenstruktur() : nullptr;
}
