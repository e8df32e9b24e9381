/*
 * Connects the damage database and the list of loaded damages to the electricity side by filling
 * that side's hook tables. The hooks that need the database fetch it when they are called, not at
 * registration, so it may be missing or replaced in between; they then give an error text, false,
 * zero or an empty result, or do nothing. Damages cross the border as small value structs, and a
 * call coming back is resolved against the loaded list, by row id for fault locations and by
 * address for the structure services.
 */
#include "damage/schaden_db_registrierung.h"

#include "damage/csedatabase.h"
#include "damage/schaden_sammlung.h"

#include "foundation/db/ccdatabase.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/app/dbseite_jobfenster.h"
#include "zevav/app/dbseite_skripte.h"
#include "zevav/app/verwaltung_sperren.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/entry/fehlerort_items.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"

#include <QCoreApplication>
#include <QThread>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CSEDataBase", text)); }

// The loaded damage with this row id; null when none.
CSchaden* schaden_zu_id(int id)
{
    for (CSchaden* s : CSchaeden::gib_liste())
        if (s && s->gib_id() == id) return s;
    return nullptr;
}

// Compares addresses only and never reads through the pointer, so it can be asked about a record
// that has been destroyed in the meantime.
bool ist_geladener_schaden(const void* datensatz)
{
    for (CSchaden* s : CSchaeden::gib_liste())
        if (s == datensatz) return true;
    return false;
}

// Turns the untyped handle set by fuer_strukturen back into a record. The handle may have outlived
// its damage, so the pointer is given out only while the list still holds it; otherwise null,
// which the callers report as not found or ignore.
CSchaden* aus_satz(const SSchaden& s)
{
    auto* schaden = static_cast<CSchaden*>(const_cast<void*>(s.datensatz));
    return ist_geladener_schaden(schaden) ? schaden : nullptr;
}

SFehlerortItems::SSchaden fuer_fehlerort(const CSchaden& s)
{
    SFehlerortItems::SSchaden e;
    // The target is unsigned: a negative id becomes 0, where a plain cast would turn -1 into
    // 4294967295.
    e.id = s.gib_id() < 0 ? 0u : static_cast<unsigned>(s.gib_id());
    e.nummer = s.gib_nummer();
    e.datum = s.gib_schadensdatum();
    e.komponente = s.gib_string(e_d_s_komponente);
    e.ort = s.gib_schadenort_text();
    e.stoerungsnummer = s.gib_string(e_d_s_stoerungsnr);
    e.kennung_vollstaendig = s.gib_schluessel().ist_vollstaendig();
    const unsigned fo = s.gib_uint(e_d_i_fo_nr);
    // The marker for "no value" is likewise mapped to 0, so the receiver needs no knowledge of the
    // damage module's constant.
    e.fo_nummer = fo == SCHADEN_KEIN_WERT ? 0u : fo;
    return e;
}

SSchaden fuer_strukturen(CSchaden& s)
{
    SSchaden e;
    // The address serves as the handle that aus_satz checks and casts back, which is why the
    // record is passed in as non-const.
    e.datensatz = &s;
    e.schluessel = s.gib_schluessel().schluessel;
    e.eigener_text = s.gib_nummer();
    e.text = s.gib_bezeichnung();
    e.iddatenbank = s.gib_id();
    e.hat_netz = static_cast<bool>(s.gib_netz());
    return e;
}

// The key of the network the fault is attached to or, if there is none, the key held by the fault
// itself.
CSchluessel netzschluessel(const CStoerung& stoerung)
{
    const auto netz = stoerung.gib_netz();
    return netz ? netz->gib_schluessel_wert() : stoerung.schluessel();
}

// The damage's details over a connection of the calling thread into a new
// record; the damage itself stays as it is.
std::unique_ptr<CSchaden> lies_details(const CSchaden& schaden, CQString& fehler)
{
    CSEDataBase* db = gib_schadensdatenbank();
    if (!db || !db->gib_verbindung()) {
        fehler = tr("Datenbank ist nicht verbunden!");
        return nullptr;
    }
    // Key, id, network, user, status and the listed attributes are carried over from the loaded
    // damage before the read, so the new record can stand alone beside it.
    auto neu = std::make_unique<CSchaden>(schaden.gib_schluessel());
    neu->setze_id(schaden.gib_id());
    neu->setze_netz(schaden.gib_netz());
    neu->setze_ersteller(schaden.gib_ersteller());
    neu->setze_aktuellanwender(schaden.gib_aktuellanwender());
    neu->setze_erstellzeit(schaden.gib_erstellzeit());
    neu->setze_pruefstatus(schaden.gib_pruefstatus());
    for (unsigned int id : {e_d_s_nr, e_d_s_stoerungsnr, e_d_s_komponente, e_d_s_seort})
        neu->setze_string(id, schaden.gib_string(id));
    neu->setze_uint(e_d_i_jahr, schaden.gib_uint(e_d_i_jahr));
    neu->setze_bool(e_d_b_geschuetzt, schaden.gib_bool(e_d_b_geschuetzt));
    neu->setze_zeit(e_d_v_erstelldatum, schaden.gib_zeit(e_d_v_erstelldatum));
    CCDataBase* eigene = db->gib_verbindung();
    // The existing connection is used only by the thread it belongs to. A caller on another thread
    // gets a second connection built from it, which has to be released on both ways out: after a
    // failed opening and after the read.
    if (eigene->gib_thread() == QThread::currentThread()) {
        fehler = db->read_from_db(*neu);
    } else {
        QString text;
        auto* zweite = new CCDataBase(*eigene, text);
        if (!text.isEmpty()) {
            loesche_verbindung(zweite);
            fehler = CQString(text);
            return nullptr;
        }
        fehler = db->erzeuge_kopie(zweite)->read_from_db(*neu);
        loesche_verbindung(zweite);
    }
    // A failed read returns null and the half-filled record is destroyed with its pointer; the
    // text in fehler tells the caller why.
    if (!fehler.isEmpty()) return nullptr;
    return neu;
}

}  // namespace

void registriere_schadensdatenbank_dienste()
{
    SSchadenssatzDienste& satz = gib_schadenssatz_dienste();
    satz.datenstruktur = []() -> const CDBDatenstruktur* {
        CSEDataBase* db = gib_schadensdatenbank();
        return db ? db->gib_datenstruktur() : nullptr;
    };
    satz.lade_details = [](CSchaden& schaden) -> CQString {
        // Details already loaded, or a record with a negative id that has no row to read, count as
        // success: the empty text means no error.
        if (schaden.ist_geladen() || schaden.gib_id() < 0) return CQString();
        CSEDataBase* db = gib_schadensdatenbank();
        if (!db) return tr("Datenbank ist nicht verbunden!");
        return db->read_from_db(schaden);
    };
    satz.lies_details = lies_details;

    setze_schaden_tabellen_sql([](CCBaseLog* log, const CQString& titel) {
        if (CSEDataBase* db = gib_schadensdatenbank(); db && db->gib_verbindung())
            db->schreibe_sql_befehle(log, titel);
    });

    zevav_sperren::SSchadenSperren& sperren = zevav_sperren::gib_schadensperren();
    sperren.zaehle = [](int& anzahl) {
        CSEDataBase* db = gib_schadensdatenbank();
        // Set before the database is asked, so the caller has a defined count even when the result
        // is false.
        anzahl = 0;
        return db && db->CountLocks(false, anzahl);
    };
    // Without a database the view is emptied, so that it does not go on showing locks from an
    // earlier call.
    sperren.liste = [](CQTableView* ansicht, const CSpaltenTypen& typen) {
        if (CSEDataBase* db = gib_schadensdatenbank())
            db->ListLocksSchaden(ansicht, typen);
        else if (ansicht)
            ansicht->loesche_alle_zeilen();
    };
    sperren.entferne = [](const CQString& id) {
        CSEDataBase* db = gib_schadensdatenbank();
        return db && db->DeleteLocks(false, id);
    };
    // Same call as zaehle, but with true as first argument, which limits it to the user's own
    // locks.
    sperren.zaehle_eigene = [](int& anzahl) {
        CSEDataBase* db = gib_schadensdatenbank();
        anzahl = 0;
        return db && db->CountLocks(true, anzahl);
    };
    sperren.entferne_eigene = [] {
        CSEDataBase* db = gib_schadensdatenbank();
        return db && db->DeleteLocks(true, CQString());
    };

    dbseite::SSchadenHersteller& hersteller = dbseite::gib_schaden_hersteller();
    hersteller.gib_spalten_id = [](const CQString& name) { return gib_spaltennummer(name); };
    hersteller.schreibe_hersteller = [](const CQString& name, unsigned spalte) {
        if (CSEDataBase* db = gib_schadensdatenbank()) db->schreibe_hersteller(name, static_cast<int>(spalte));
    };

    SFehlerortItems& items = gib_fehlerort_items();
    items.finde_schaden = [](const CStoerung& stoerung,
                             const CQString& nummer) -> std::optional<SFehlerortItems::SSchaden> {
        // The voltage group is left out of the comparison: year, evunummer, netz_nr and the damage
        // number decide, and the first match in list order is returned.
        const CSchluessel k = netzschluessel(stoerung);
        for (const CSchaden* s : CSchaeden::gib_liste()) {
            if (!s) continue;
            const CSchluessel& d = s->gib_schluessel().schluessel;
            if (d.jahr == k.jahr && d.evunummer == k.evunummer && d.netz_nr == k.netz_nr && s->gib_nummer() == nummer)
                return fuer_fehlerort(*s);
        }
        return std::nullopt;
    };
    items.gib_schaeden_zum_netz = [](const CStoerung& stoerung) {
        std::vector<SFehlerortItems::SSchaden> ergebnis;
        // A fault without a network gets an empty list here, although netzschluessel could fall
        // back on the fault's own key as finde_schaden does.
        if (!stoerung.gib_netz()) return ergebnis;
        const std::set<CSchaden*> passend = gib_schaeden_zum_netz(netzschluessel(stoerung));
        // In the list's order, not the set's.
        for (CSchaden* s : CSchaeden::gib_liste())
            if (passend.count(s)) ergebnis.push_back(fuer_fehlerort(*s));
        return ergebnis;
    };
    items.ist_erfassungsschema_c = [] { return ist_erfassungsschema_c(); };
    items.hat_schadendatenbank = [] {
        CSEDataBase* db = gib_schadensdatenbank();
        return db && db->gib_verbindung() && db->gib_verbindung()->ist_offen();
    };
    items.trage_stoerung_ein = [](const SFehlerortItems::SSchaden& e, const CQString& nummer) -> CQString {
        CSEDataBase* db = gib_schadensdatenbank();
        // The struct holds only a copy of the values, so the record is searched again by its row
        // id; it may have been removed since the struct was made.
        CSchaden* s = schaden_zu_id(static_cast<int>(e.id));
        if (!db) return tr("Datenbank nicht verbunden !");
        if (!s) return CQString(tr("Schaden %1 nicht gefunden").arg(e.nummer));
        return db->einfuegen_stoerungseintrag(*s, nummer);
    };
    items.loesche_stoerungseintrag = [](const SFehlerortItems::SSchaden& e) -> CQString {
        CSEDataBase* db = gib_schadensdatenbank();
        CSchaden* s = schaden_zu_id(static_cast<int>(e.id));
        if (!db) return tr("Datenbank nicht verbunden !");
        if (!s) return CQString(tr("Schaden %1 nicht gefunden").arg(e.nummer));
        return db->loesche_stoerungseintrag(*s);
    };

    // The present set of services is taken, extended and set again, so members not assigned here
    // keep their value.
    SSchadenDienste dienste = gib_schaden_dienste();
    dienste.gib_schaeden = [] {
        std::vector<SSchaden> ergebnis;
        for (CSchaden* s : CSchaeden::gib_liste())
            if (s) ergebnis.push_back(fuer_strukturen(*s));
        return ergebnis;
    };
    dienste.erzeuge_schaden = [](const SSchaden& e) -> CQString {
        CSEDataBase* db = gib_schadensdatenbank();
        CSchaden* s = aus_satz(e);
        if (!db) return tr("Database not connected !");
        if (!s) return CQString(tr("Schaden %1 nicht gefunden").arg(e.eigener_text));
        return db->create_in_db(*s);
    };
    dienste.setze_schreibstatus = [](const SSchaden& e, bool wert) {
        // Write status and lock are opposites: wert true unlocks the record, false locks it.
        if (CSchaden* s = aus_satz(e)) s->setze_gesperrt(!wert);
    };
    dienste.save_in_db = [](const SSchaden& e, bool freigeben) -> CQString {
        CSEDataBase* db = gib_schadensdatenbank();
        CSchaden* s = aus_satz(e);
        if (!db) return tr("Database not connected !");
        if (!s) return CQString(tr("Schaden %1 nicht gefunden").arg(e.eigener_text));
        return db->save_in_db(*s, freigeben);
    };
    // A record no longer in the list gives null, and deleting null does nothing, so a repeated
    // request has no effect.
    dienste.entferne_schaden = [](const SSchaden& e) { delete aus_satz(e); };
    setze_schaden_dienste(dienste);

    // Extended and set again in the same way, so loading hooks registered elsewhere are kept.
    SDatenbankLadeDienste laden = gib_datenbank_lade_dienste();
    laden.update_schaeden = [] { update_schaeden(nullptr); };
    setze_datenbank_lade_dienste(laden);

    gib_zevav_einstellungsdienste().setze_dokumentordner = setze_schaden_dokumentordner;
}
