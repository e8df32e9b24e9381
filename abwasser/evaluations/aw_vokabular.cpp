/*
 * Supplies the wording and column facts that the sewage evaluations show or store, mostly by
 * passing the request to the shared sector catalogue. What depends on the tables is looked up in
 * the sewage table description, which is fetched anew for every call. Only the method names and
 * type keys are decided here.
 */
#include "abwasser/evaluations/aw_vokabular.h"

#include "abwasser/model/cawdatenbankzugriff.h"

#include "sektor/sektor_auswertungskatalog.h"

#include <QCoreApplication>

namespace {

// Uses the translation context QObject, so translations of the method names have to be filed under
// that context.
CQString tr_(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

CQString aw_statustext(int status) { return gib_sektor_pruefklassentext(status); }

CQString aw_methodenname(int methode)
{
    switch (methode) {
    case 0: return tr_("Netz");
    case 1: return tr_("Störungsliste");
    default: return CQString("?aw?");
    }
}

// Unlike the method names, these keys are not translated and stay the same in every program
// language.
CQString aw_methodentyp(int methode)
{
    switch (methode) {
    case 0: return CQString("etypaAW_netz");
    case 1: return CQString("etypaAW_stoeliste");
    default: return CQString("?awt?");
    }
}

CQString aw_variablenkopf(int kennung) { return gib_sektor_variationstext(kennung); }
CQString aw_variablenkopf_einzeilig(int kennung) { return gib_sektor_variationstext_einzeilig(kennung); }
int aw_schluesselspaltenart(int kennung) { return gib_sektor_variationsformat(kennung); }
CQString aw_einstellungstext(int kennung) { return gib_sektor_einstellungstext(kennung); }

CQString aw_spaltentext(const CDBDatenstruktur* struktur, int spalte) { return gib_sektor_spaltentext(struktur, spalte); }
CQString aw_spaltentag(const CDBDatenstruktur* struktur, int spalte) { return gib_sektor_spaltentag(struktur, spalte); }
unsigned int aw_spaltentyp(const CDBDatenstruktur* struktur, int spalte)
{
    return gib_sektor_spaltentyp(struktur, spalte);
}

// The overloads without a description fetch the current one and may pass on null, so their answer
// can change once database access exists.
CQString aw_spaltentext(int spalte) { return aw_spaltentext(gib_aw_auswertungsstruktur(), spalte); }
CQString aw_spaltentag(int spalte) { return aw_spaltentag(gib_aw_auswertungsstruktur(), spalte); }
unsigned int aw_spaltentyp(int spalte) { return aw_spaltentyp(gib_aw_auswertungsstruktur(), spalte); }

CQString aw_variablentitel(int kennung) { return gib_sektor_spaltentitel(gib_aw_auswertungsstruktur(), kennung); }
int aw_variablenart(int kennung) { return gib_sektor_spaltenformat(gib_aw_auswertungsstruktur(), kennung); }
// Class and class name need no table description, so they can be asked before a database is
// available.
int aw_variablenklasse(int kennung) { return gib_sektor_spaltenklasse(kennung); }
CQString aw_klassenname(int klasse) { return gib_sektor_klassenname(klasse); }
CQString aw_variablenschluessel(int kennung) { return gib_sektor_ergebnistag(gib_aw_auswertungsstruktur(), kennung); }

bool aw_ist_textvariable(int) { return false; }

bool aw_ist_summierbar(int kennung) { return ist_sektor_summenspalte(gib_aw_auswertungsstruktur(), kennung); }

const CDBDatenstruktur* gib_aw_auswertungsstruktur()
{
    // The description belongs to the database access object; callers should fetch it when needed
    // and not keep the pointer.
    const CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff();
    return zugriff ? zugriff->gib_datenstruktur() : nullptr;
}
