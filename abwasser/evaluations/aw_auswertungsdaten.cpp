/*
 * Gives the evaluations plain functions over the loaded networks and faults, so that they need not
 * include the model, database or module classes themselves. Most calls pass straight through to a
 * record or a collection. The others convert between signed and unsigned years, between text and
 * container types, or supply an answer when the database access or the module is absent. The
 * functions hold no state of their own, and the record pointers they return stay owned elsewhere.
 */
#include "abwasser/evaluations/aw_auswertungsdaten.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawinfobasis.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "abwasser/model/cawstoerungen.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/guihilfen.h"
#include "sektor/csektorsperren.h"
#include "users/rechte/cmitarbeiter.h"

#include <QMdiArea>
#include <QMdiSubWindow>

std::vector<CAWNetz*> aw_geladene_netze() { return CAWNetze::gib_netzliste(); }

std::vector<CAWStoerung*> aw_geladene_stoerungen() { return CAWStoerung::gib_stoerungsliste(); }

std::vector<CAWNetz*> aw_netze_des_jahres(int jahr)
{
    if (jahr == 0) return CAWNetze::gib_netzliste();
    // Negative years must stop here: the cast below would turn -1 into 4294967295 with a 32-bit
    // unsigned int and search for that year.
    if (jahr < 0) return {};
    return CAWNetze::gib_netze_des_jahres(static_cast<unsigned int>(jahr));
}

std::set<int> aw_netzjahre()
{
    std::set<int> jahre;
    // The set sorts the years and drops repeats: networks of 2021, 2020 and 2021 give 2020, 2021.
    for (CAWNetz* netz : CAWNetze::gib_netzliste())
        if (netz) jahre.insert(static_cast<int>(netz->gib_jahr()));
    return jahre;
}

CQString aw_evu(const CAWSchluessel& schluessel) { return schluessel.gib_evunr(); }
CQString aw_netznummer(const CAWSchluessel& schluessel) { return schluessel.gib_netz_nr(); }
int aw_jahr(const CAWSchluessel& schluessel) { return static_cast<int>(schluessel.gib_jahr()); }
const CAWSchluessel& aw_schluessel(const CAWNetz& netz) { return netz.gib_schluessel(); }
const CAWSchluessel& aw_schluessel(const CAWStoerung& stoerung) { return stoerung.gib_schluessel(); }
// Null in gives null out, so callers have to test the result; the two reference overloads above
// need an existing record.
const CAWSchluessel* aw_schluessel(CAWItemInterface* eintrag) { return eintrag ? &eintrag->gib_schluessel() : nullptr; }

CQString aw_netzbetreibername(const CQString& evu) { return gib_netzbetreibername(evu); }
CQString aw_betreibername(const CQString& evu) { return gib_netzbetreibername(evu); }

std::vector<CQString> aw_meldungsinhalte()
{
    std::vector<CQString> liste;
    for (const QString& inhalt : gib_meldungsinhalte()) liste.emplace_back(inhalt);
    return liste;
}

std::vector<int> aw_plausiklassen()
{
    // The local list keeps begin() and end() on the same object; calling the getter once for each
    // could pair iterators of two different lists.
    const QList<int> klassen = gib_aktive_plausiklassen();
    return std::vector<int>(klassen.begin(), klassen.end());
}

CZeitVDN aw_meldezeit(const CAWStoerung& stoerung) { return stoerung.gib_meldezeit(); }
CQString aw_text(const CAWStoerung& stoerung, unsigned int spalte)
{
    return stoerung.gib_string(static_cast<int>(spalte));
}
CQString aw_bemerkung(const CAWStoerung& stoerung) { return stoerung.gib_bemerkung(); }
CAWNetz* aw_netz(const CAWStoerung& stoerung) { return stoerung.gib_netz(); }
CQString aw_netzname(const CAWNetz& netz) { return netz.gib_netzname(); }
const CSektorDatensatz& aw_datensatz(const CAWNetz& netz) { return netz; }
const CSektorDatensatz& aw_datensatz(const CAWStoerung& stoerung) { return stoerung; }

bool aw_pruefe_pflicht(CAWStoerung& stoerung, QString& meldungen)
{
    // The check works on a CQString, so the caller's text is copied in and the outcome copied
    // back, whether or not the check passes.
    CQString text(meldungen);
    const bool ok = stoerung.pruefe_pflicht(text);
    meldungen = text;
    return ok;
}

bool aw_pruefe_meldung(CAWStoerung& stoerung, QString& meldungen)
{
    CQString text(meldungen);
    const bool ok = stoerung.pruefe_plausibilitaet(text);
    meldungen = text;
    return ok;
}

int aw_id_von(const CAWStoerung& stoerung) { return stoerung.gib_id(); }
int aw_id_von(const CAWNetz& netz) { return netz.gib_id(); }
CQString aw_nummer(const CAWStoerung& stoerung) { return stoerung.gib_nummer(); }
CQString aw_name(const CAWStoerung& stoerung) { return stoerung.gib_name(); }
int aw_pruefstatus(const CAWStoerung& stoerung) { return stoerung.gib_pruefstatus(); }
bool aw_ist_geladen(const CAWStoerung& stoerung) { return stoerung.ist_geladen(); }
bool aw_ist_geladen(const CAWNetz& netz) { return netz.ist_gelesen(); }
bool aw_darf_schreiben(const CAWStoerung& stoerung) { return stoerung.darf_schreiben(); }

// True means that the fault is not held by another user, as far as can be told. It is also the
// answer when the database cannot be asked, so it must not be read as proof that nobody is
// editing.
bool aw_ist_frei(const CAWStoerung& stoerung)
{
    // A fault with a negative id counts as free without a database query.
    if (stoerung.gib_id() < 0) return true;
    CAWDataBase* db = gib_aw_datenbank();
    if (!db || !db->ist_verbunden()) return true;
    // The table and all four columns must belong together, because the helper finds the lock of
    // this one row through them.
    SSektorSperre sperre;
    sperre.tabelle = e_t_AWstoerungen;
    sperre.id_spalte = e_as_r_id;
    sperre.lock_spalte = e_as_b_lock;
    sperre.benutzer_spalte = e_as_s_aktuellanwender;
    sperre.zeit_spalte = e_as_v_aktuelldatum;
    const CQString inhaber = gib_sektor_sperrinhaber(db->gib_verbindung(), db->gib_datenstruktur(), sperre,
                                                     stoerung.gib_id(), CQString("CAWAuswertStoeliste"));
    // A lock held by the current user counts as free: with user A logged in, holder A or an empty
    // holder gives true, holder B gives false.
    return inhaber.isEmpty() || inhaber == CAWDataBase::gib_anwender();
}

std::vector<CAWStoerung*> aw_stoerungen_des_netzes(CAWNetz& netz)
{
    // One local copy supplies both iterators. The vector copies only the pointers, so it does not
    // follow later changes to the network's set of faults.
    const auto menge = netz.gib_stoerungen();
    return std::vector<CAWStoerung*>(menge.begin(), menge.end());
}

CQString aw_kommentar(const CAWNetz& netz) { return netz.gib_kommentar(); }

// The result has the opposite sense to the fault checks above: true means that the rules found
// something, and CAWAuswertNetz shows it as "Fehler".
bool aw_pruefe_netz(CAWNetz& netz, QString& text)
{
    CQString meldung(text);
    const bool befund = netz.pruefe_regeln(meldung);
    text = meldung;
    return befund;
}

double aw_kennwert(CAWNetz& netz) { return netz.gib_kennwert(0); }

CQString aw_lies_stoerung(CAWStoerung& stoerung)
{
    CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff();
    // Missing access is reported as text like any read error, so callers need only test for an
    // empty result.
    if (!zugriff) return CQString("Datenbank ist nicht verbunden!");
    return zugriff->lies_stoerungsdaten(stoerung);
}

CQString aw_lies_netz(CAWNetz& netz)
{
    CAWDatenbankZugriff* zugriff = gib_aw_datenbank_zugriff();
    if (!zugriff) return CQString("Datenbank ist nicht verbunden !");
    return zugriff->read_from_db(netz);
}

CAWStoerung* aw_finde_stoerung(const CQString& netznr, const CQString& evu, int jahr, const CQString& nummer)
{
    // A negative year finds nothing; cast to unsigned it would become a huge year number.
    if (jahr < 0) return nullptr;
    return finde_abwasser_stoerung(netznr, evu, static_cast<unsigned int>(jahr), nummer);
}

// The year comes first here and the operator before the network number, while aw_finde_stoerung()
// starts with network number and operator. Swapping the two strings would compile and simply find
// nothing or the wrong record.
CAWNetz* aw_finde_netz(int jahr, const CQString& evu, const CQString& netznr)
{
    if (jahr < 0) return nullptr;
    return finde_abwasser_netz(static_cast<unsigned int>(jahr), evu, netznr);
}

void aw_zeige_stoerung(CAWStoerung* stoerung)
{
    // Without a loaded module the request is dropped silently; the same holds for aw_zeige_netz().
    if (CUX_AW* modul = gib_aw_modul()) modul->zeige_stoerung(stoerung, false);
}

void aw_zeige_netz(CAWNetz* netz)
{
    if (CUX_AW* modul = gib_aw_modul()) modul->zeige_netz(netz, false);
}

void aw_signalton() { signalton(); }
void aw_zeige_protokollfenster() { zeige_protokollfenster(); }
void aw_wartecursor(bool an) { setze_wartecursor(an); }
void aw_statusmeldung(const CQString& text) { zeige_statusmeldung(text, 99999999); }
