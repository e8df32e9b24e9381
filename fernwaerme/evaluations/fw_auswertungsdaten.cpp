/*
 * Forms the layer between the evaluations and the district-heating module: small free functions
 * pass each request on to the records in memory, the database access or the module instance.
 * Callers therefore manage with forward declarations of the record classes. The functions convert
 * years and texts on the way and answer a missing database or module with null, false, an error
 * text or no action. The record pointers they return refer to the loaded objects themselves, not
 * to copies.
 */
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"

#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "fernwaerme/fw_formular_dienste.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/fw_netzbetreiber.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "sektor/csektorsperren.h"
#include "users/rechte/cmitarbeiter.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

std::vector<CFWNetz*> fw_geladene_netze() { return CFWNetze::gib_netzliste(); }

std::vector<CFWStoerung*> fw_geladene_stoerungen() { return CFWStoerung::gib_stoerungsliste(); }

std::vector<CFWNetz*> fw_netze_des_jahres(int jahr)
{
    // Year 0 stands for all years and a negative year for none. Both are settled before the cast,
    // which would turn -1 into a large positive year.
    if (jahr == 0) return CFWNetze::gib_netzliste();
    if (jahr < 0) return {};
    return CFWNetze::gib_netze_des_jahres(static_cast<unsigned int>(jahr));
}

std::set<int> fw_netzjahre()
{
    std::set<int> jahre;
    // Several networks of one year give one entry, and the set delivers the years in ascending
    // order.
    for (CFWNetz* netz : CFWNetze::gib_netzliste())
        if (netz) jahre.insert(static_cast<int>(netz->gib_jahr()));
    return jahre;
}

CQString fw_evu(const CFWSchluessel& schluessel) { return schluessel.gib_evunr(); }
CQString fw_netznummer(const CFWSchluessel& schluessel) { return schluessel.gib_netz_nr(); }
int fw_jahr(const CFWSchluessel& schluessel) { return static_cast<int>(schluessel.gib_jahr()); }
// Returns a reference into the record, so it must not be used after the record is gone.
const CFWSchluessel& fw_schluessel(const CFWNetz& netz) { return netz.gib_schluessel(); }
const CFWSchluessel& fw_schluessel(const CFWStoerung& stoerung) { return stoerung.gib_schluessel(); }

CQString fw_netzbetreibername(const CQString& evu) { return gib_fw_netzbetreibername(evu); }

std::vector<CQString> fw_meldungsinhalte()
{
    std::vector<CQString> liste;
    for (const QString& inhalt : gib_meldungsinhalte()) liste.emplace_back(inhalt);
    return liste;
}

std::vector<int> fw_plausiklassen()
{
    // The classes as configured: integers, each once, in their order.
    std::vector<int> klassen;
    // Parts that are no integers are skipped, and a repeated class keeps its first place: "3;
    // 1;x;3" gives 3, 1. An empty setting gives an empty list, because an empty part does not
    // convert.
    for (const QString& teil : QString(gib_sv_fernwaerme_plausi_classes().gib_qwert()).split(QLatin1Char(';'))) {
        bool ok = false;
        const int klasse = teil.trimmed().toInt(&ok);
        if (ok && std::find(klassen.begin(), klassen.end(), klasse) == klassen.end()) klassen.push_back(klasse);
    }
    return klassen;
}

// The same object seen as its base type; the reference lives as long as the record.
const CSektorDatensatz& fw_datensatz(const CFWNetz& netz) { return netz; }
const CSektorDatensatz& fw_datensatz(const CFWStoerung& stoerung) { return stoerung; }
CZeitVDN fw_meldezeit(const CFWStoerung& stoerung) { return stoerung.gib_meldezeit(); }
CQString fw_kommentar(const CFWStoerung& stoerung) { return stoerung.gib_kommentar(); }
CFWNetz* fw_netz(const CFWStoerung& stoerung) { return stoerung.gib_netz(); }
CQString fw_netzname(const CFWNetz& netz) { return netz.gib_name(); }
CQString fw_kommentar(const CFWNetz& netz) { return netz.gib_kommentar(); }
int fw_id_von(const CFWStoerung& stoerung) { return stoerung.gib_id(); }
int fw_id_von(const CFWNetz& netz) { return netz.gib_id(); }
CQString fw_nummer(const CFWStoerung& stoerung) { return stoerung.gib_nummer(); }
CQString fw_bezeichnung(const CFWStoerung& stoerung) { return stoerung.gib_bezeichnung(); }
int fw_pruefstatus(const CFWStoerung& stoerung) { return stoerung.gib_pruefstatus(); }
bool fw_ist_geladen(const CFWStoerung& stoerung) { return stoerung.ist_geladen(); }
bool fw_ist_geladen(const CFWNetz& netz) { return netz.ist_geladen(); }
bool fw_hat_schreibrecht(const CFWStoerung& stoerung) { return stoerung.hat_schreibrecht(); }

bool fw_ist_gesperrt(const CFWStoerung& stoerung)
{
    // A lock known in memory is enough and saves the database query.
    if (stoerung.ist_gesperrt()) return true;
    CFWDataBase* db = gib_fw_datenbank();
    // With a negative id or no connection there is nothing to ask, so the answer from memory
    // stands.
    if (stoerung.gib_id() < 0 || !db || !db->ist_verbunden()) return false;
    // The lock stored now, not the one read with the list.
    SSektorSperre sperre;
    sperre.tabelle = e_t_FWstoerungen;
    sperre.id_spalte = e_fs_r_id;
    sperre.lock_spalte = e_fs_b_lock;
    sperre.benutzer_spalte = e_fs_s_aktuellanwender;
    sperre.zeit_spalte = e_fs_v_aktuelldatum;
    const CQString inhaber = gib_sektor_sperrinhaber(db->gib_verbindung(), db->gib_datenstruktur(), sperre,
                                                     stoerung.gib_id(), CQString("CFWAuswertStoeliste"));
    // A lock held by the current user does not count as locked, nor does an empty holder.
    return !inhaber.isEmpty() && inhaber != CFWDataBase::gib_anwender();
}

std::vector<CFWStoerung*> fw_stoerungen_des_netzes(CFWNetz& netz)
{
    // The local copy keeps both iterators on the same container and makes the result independent
    // of later changes to the network's own collection.
    const auto menge = netz.gib_stoerungen();
    return std::vector<CFWStoerung*>(menge.begin(), menge.end());
}

bool fw_pruefe_pflicht(CFWStoerung& stoerung, QString& meldungen)
{
    // The check takes a CQString, so it works on a copy that starts with the caller's text. The
    // copy is written back whether or not the check passes.
    CQString text(meldungen);
    const bool ok = stoerung.pruefe_pflicht(text, true);
    meldungen = text;
    return ok;
}

bool fw_pruefe_meldung(CFWStoerung& stoerung, QString& meldungen)
{
    CQString text(meldungen);
    const bool ok = stoerung.pruefe_meldung(text);
    meldungen = text;
    return ok;
}

bool fw_pruefe_netz(CFWNetz& netz, QString& text)
{
    CQString meldung(text);
    // The result has the opposite sense of the two fault checks above: true reports a problem.
    const bool befund = netz.pruefe_schluessel(meldung);
    text = meldung;
    return befund;
}

CQString fw_lies_stoerung(CFWStoerung& stoerung)
{
    CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff();
    // Missing access is reported like a read error, as text. Callers recognise success by the
    // empty string.
    if (!zugriff) return CQString("Datenbank ist nicht verbunden!");
    return zugriff->lese_stoerung(stoerung);
}

CQString fw_lies_netz(CFWNetz& netz)
{
    CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff();
    if (!zugriff) return CQString("Datenbank ist nicht verbunden!");
    return zugriff->read_from_db(netz);
}

// The order of the key parts differs from fw_finde_netz(), which starts with the year and ends
// with the network number. Exchanged operator and network numbers still compile, as both are
// CQString.
CFWStoerung* fw_finde_stoerung(const CQString& netznr, const CQString& evu, int jahr, const CQString& nummer)
{
    // A negative year cannot be part of a key and would become a large number in the cast.
    if (jahr < 0) return nullptr;
    return suche_fw_stoerung(netznr, evu, static_cast<unsigned int>(jahr), nummer);
}

CFWNetz* fw_finde_netz(int jahr, const CQString& evu, const CQString& netznr)
{
    if (jahr < 0) return nullptr;
    return suche_fw_netz(static_cast<unsigned int>(jahr), evu, netznr);
}

CSektorVerbindung& fw_sektorverbindung() { return gib_fw_sektorverbindung(); }

void fw_zeige_stoerung(CFWStoerung* stoerung)
{
    // Without a module instance the call does nothing.
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->oeffne_stoerung(stoerung, false);
}

void fw_zeige_netz(CFWNetz* netz)
{
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->oeffne_netz(netz, false);
}

void fw_schliesse_formular(CFWStoerung* stoerung)
{
    QMdiArea* mdi = gib_mdi_bereich();
    if (!mdi || !stoerung) return;
    for (QMdiSubWindow* fenster : mdi->subWindowList()) {
        CFWFormular* formular = als_fwformular(fenster->widget());
        // Windows that hold no district-heating form, or show another fault, are passed over. The
        // comparison is by pointer, so it has to be the loaded object itself.
        if (!formular || formular->gib_stoerung() != stoerung) continue;
        // close() on its own may merely hide the window or be refused; the delete removes it in
        // either case. The loop ends right after it, so the deleted window is not touched again.
        fenster->close();
        delete fenster;
        return;
    }
}

bool fw_loesche_stoerung(CFWStoerung* stoerung)
{
    CUX_FW* modul = CUX_FW::gib_instanz();
    // False also when there is no module to carry out the deletion.
    return modul && modul->loesche_stoerung(stoerung);
}

void fw_fuelle_stoerungsbaum()
{
    CUX_FW* modul = CUX_FW::gib_instanz();
    if (CFWDatenDock* dock = modul ? modul->gib_datendock() : nullptr) {
        // The tree is emptied first so that the refill starts from nothing.
        dock->leere_stoerungsbaum();
        dock->fuelle_stoerungsbaum();
    }
}

const CDBDatenstruktur* gib_fw_auswertungsstruktur()
{
    const CFWDatenbankZugriff* zugriff = gib_fw_datenbank_zugriff();
    // Null is a permitted answer: the catalogue functions pass it on as "no description".
    return zugriff ? zugriff->gib_datenstruktur() : nullptr;
}
