/*
 * Forwards single calls to the water settings, to fault and network records and to the two
 * in-memory collections, so that callers need not know the setting objects. It holds no state of
 * its own.
 */
#include "wasser/model/wasser_zugriffe.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

unsigned int gib_wasser_erfassungsjahr() { return gib_sv_wasser_erfassungsjahr().gib_wert(); }

void setze_wasser_erfassungsjahr(unsigned int jahr) { gib_sv_wasser_erfassungsjahr().setze_wert(jahr); }

unsigned int gib_wasser_erfassungsmodus() { return gib_sv_wasser_erfassungsmodus().gib_wert(); }

void setze_evu_zuletzt(const CQString& evunr) { gib_sv_wasser_evu_zuletzt_verwendet().setze_qwert(evunr); }

void setze_netz_zuletzt(const CQString& netz_nr) { gib_sv_wasser_netz_zuletzt_verwendet().setze_qwert(netz_nr); }

// The setting holds E_JA or E_NEIN instead of a bool; on reading, any value other than E_JA counts
// as off.
void setze_druckstufe_aktiv(bool aktiv) { gib_sv_wasser_druckstufe().setze_wert(aktiv ? E_JA : E_NEIN); }

bool ist_druckstufe_aktiv() { return gib_sv_wasser_druckstufe().gib_wert() == E_JA; }

bool ist_netzfilter_aktiv() { return gib_sv_wassernetzfilter_wassernetzfilter_aktiv().gib_wert() == E_JA; }

CQString gib_konfig_wasserimport() { return gib_text_einstellung("/Orvesta/KonfigWasserimport"); }

void setze_statistikdatei(const CQString& pfad) { CWasserInfoBasis::setze_katalogdatei(pfad); }

bool darf_schreiben(const CWasserStoerung& stoerung) { return stoerung.darf_schreiben(); }

// The inverse of the record's editable state: a fault open for editing is not free.
bool ist_frei(const CWasserStoerung& stoerung) { return !stoerung.ist_bearbeitbar(); }

void setze_gelesen(CWasserStoerung& stoerung, bool gelesen) { stoerung.setze_geladen(gelesen); }

void setze_nummer(CWasserStoerung& stoerung, const CQString& nummer) { stoerung.setze_nummer(nummer); }

void setze_db_id(CWasserNetz& netz, int id) { netz.setze_id(id); }

void setze_textspalte(CWasserNetz& netz, int spalte, const CQString& text) { netz.setze_string(spalte, text); }

// Makes no test of its own for null or for a network already listed, unlike the fault variant
// below.
void fuege_netz_hinzu(CWasserNetz* netz) { CWasserNetze::haenge_an(netz); }

void fuege_stoerung_hinzu(CWasserStoerung* stoerung)
{
    // Null is ignored, and a fault that is already registered is not registered a second time, so
    // repeated calls do no harm.
    if (stoerung && !CWasserStoerungen::ist_angemeldet(stoerung))
        CWasserStoerungen::melde_stoerung_an(stoerung);
}

// The leading blank belongs to the text; a comparison without it fails.
CQString gib_meldungsnetz() { return CQString(" Meldung"); }
