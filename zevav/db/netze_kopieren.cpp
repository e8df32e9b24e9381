/*
 * Copies the full networks of one year, their virtual networks and their rights into the following
 * year, in the database first and in the loaded network list afterwards. A client hands the job to
 * a registered service and then fetches the stored copies; in other modes the SQL branch does the
 * work itself. That branch collects the sources, writes the copies inside an open transaction and
 * gathers them as SNeu entries. The loaded list is touched only after the commit, so a run that is
 * rolled back leaves it as it was. The registered service is shared state behind a mutex.
 */
#include "zevav/db/netze_kopieren.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/transaktion.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzliste.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/bvtabelle.h"
#include "users/rechte/caclright.h"

#include <mutex>
#include <optional>

namespace {

// Created on first use, so a registration made during the start-up of another unit already finds a
// built mutex; C++ also makes this first creation thread-safe.
std::mutex& dienst_sperre()
{
    static std::mutex sperre;
    return sperre;
}

SNetzKopieDienst& dienst_ablage()
{
    // Until a service is registered, kopiere is an empty function. The caller tests it first,
    // since calling an empty std::function throws.
    static SNetzKopieDienst dienst;
    return dienst;
}

CQString text_ziel(const CSchluessel& schluessel)
{
    return gib_netztext(schluessel, CQString(), 3, false);
}

// The holder of the row's lock; empty for a record without row.
CQString sperrinhaber(int id)
{
    return id < 0 ? CQString() : CImport::ist_netz_gelockt(id);
}

// Rights rows are copied only where the user-management tables exist.
bool kopiere_rechte(int von, int nach)
{
    // True counts missing tables as success, so the copy run goes on; false makes the caller roll
    // everything back.
    if (!CBVTabelle(e_t_access).hat_datenbank()) return true;
    return CAclRight::kopiere_rechte(von, nach, static_cast<int32_t>(gib_app_modus()));
}

bool darf_lesen(const CGGDatensatzBasis& netz)
{
    // Rights are tested by row id and only in server mode; in the other modes each network counts
    // as readable.
    if (!CSessionVars::gib_instanz().ist_server_modus()) return true;
    return o2_server_bdarf_lesen(netz.fiddatenbank);
}

// The loaded full network of the key (year, operator, group, number).
std::shared_ptr<CGGDatensatz> geladen(const CSchluessel& k)
{
    // A virtual network fails the cast and is passed over, so it is not mistaken for a full
    // network with the same four key parts. The first match wins.
    for (const CNetzZeiger& netz : gib_netzliste()) {
        auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
        if (!voll) continue;
        const CSchluessel& n = voll->gib_schluessel_wert();
        if (n.jahr == k.jahr && n.evunummer == k.evunummer && n.spgruppe == k.spgruppe && n.netz_nr == k.netz_nr)
            return voll;
    }
    return nullptr;
}

// Client: the loaded networks take the stored copies of the full networks
// of the year before.
void hole_kopien(unsigned zieljahr)
{
    // The targets are collected before a copy is fetched, because the second loop appends to the
    // list that this one walks.
    std::vector<CSchluessel> ziele;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        // For zieljahr 2024 the networks of 2023 pass, as 2023 + 1 = 2024.
        if (!netz || netz->ist_virtuell() || netz->gib_schluessel_wert().jahr + 1 != zieljahr) continue;
        CSchluessel ziel = netz->gib_schluessel_wert();
        ziel.jahr = zieljahr;
        ziele.push_back(ziel);
    }
    for (const CSchluessel& ziel : ziele) {
        const std::shared_ptr<CGGDatensatz> kopie = CDatenFassade::gib_instanz().holeNetzViaSchluessel(ziel);
        if (!kopie) continue;
        // A loaded target is overwritten in place, so pointers to it held elsewhere stay valid and
        // see the new values; a target not yet loaded is appended.
        if (const std::shared_ptr<CGGDatensatz> vorhanden = geladen(ziel))
            *vorhanden = *kopie;
        else
            gib_netzliste().push_back(kopie);
    }
    try {
        CGGDatensaetze::aktualisiere_felder();
    } catch (...) {
        // A duplicate stays reported by the next load.
    }
    // Runs even when the refresh above has thrown, since the replaced and appended records still
    // have to be linked.
    CGGDatensaetze::verknuepfe_mutternetze();
}

// One written copy waiting for the commit. vorhanden is null when the target was not loaded, and
// virtuelle holds only the virtual networks inserted in this run.
struct SNeu {
    std::shared_ptr<CGGDatensatz> netz;      // the stored copy
    std::shared_ptr<CGGDatensatz> vorhanden;  // the loaded target it replaces
    std::vector<std::shared_ptr<CGGDatensatzVirtuell>> virtuelle;
};

}  // namespace

void setze_netz_kopie_dienst(const SNetzKopieDienst& dienst)
{
    std::lock_guard<std::mutex> sperre(dienst_sperre());
    dienst_ablage() = dienst;
}

SNetzKopieDienst gib_netz_kopie_dienst()
{
    std::lock_guard<std::mutex> sperre(dienst_sperre());
    return dienst_ablage();
}

namespace CImport {

SNetzKopie kopiere_netze_ins_jahr(unsigned zieljahr, bool ueberschreiben)
{
    if (!CSessionVars::gib_instanz().ist_client_modus()) return o2_server_kopiere_netze_ins_jahr(zieljahr, ueberschreiben);
    SNetzKopieDienst dienst;
    {
        // The service is copied under the lock and called without it, so a slow server call does
        // not block a registration.
        std::lock_guard<std::mutex> sperre(dienst_sperre());
        dienst = dienst_ablage();
    }
    SNetzKopie ergebnis;
    if (!dienst.kopiere || !dienst.kopiere(zieljahr, ueberschreiben, ergebnis)) {
        ergebnis.fehler = CQString("Keine Antwort vom Server");
        return ergebnis;
    }
    if (ergebnis.fehler.isEmpty() && ergebnis.kopiert > 0) hole_kopien(zieljahr);
    return ergebnis;
}

SNetzKopie o2_server_kopiere_netze_ins_jahr(unsigned zieljahr, bool ueberschreiben)
{
    SNetzKopie e;
    // Year 0 has no year before: zieljahr is unsigned, so 0 - 1 would wrap to the largest value.
    if (zieljahr == 0) {
        e.fehler = CQString("Ungültige Jahreszahl %1").arg(zieljahr);
        return e;
    }
    if (!CAclRight::darf_rechte_verwalten()) {
        e.fehler = CQString("Sie haben keine Berechtigung zum Anlegen von Netzen !");
        return e;
    }
    const unsigned quelljahr = zieljahr - 1;
    std::vector<std::shared_ptr<CGGDatensatz>> quellen;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        // Networks the user may not read are left out without a log line and do not count in
        // gefunden.
        if (!netz || netz->gib_schluessel_wert().jahr != quelljahr || !darf_lesen(*netz)) continue;
        if (auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz))
            quellen.push_back(voll);
        else if (std::dynamic_pointer_cast<CGGDatensatzVirtuell>(netz))
            ++e.virtuell_gefunden;
    }
    e.gefunden = static_cast<int>(quellen.size());
    // Having nothing to copy is a success: fehler stays empty and no transaction is opened.
    if (quellen.empty()) return e;

    CIDataBase* db = gib_zevav_datenbank();
    CCDataBase* verbindung = db ? db->gib_verbindung() : nullptr;
    if (!verbindung) {
        e.fehler = CQString("Fehler beim Schreiben in DB");
        return e;
    }
    const CQString tabelle = CIDataBase::gib_tabellenname(edbt_netze);
    const CQString idspalte = CIDataBase::gib_spaltenname_netze(edbn_netzid);
    const CQString anwender = gib_anwender();
    CZeitVDN jetzt;
    jetzt.setze_jetzt();

    CTransaktion transaktion(verbindung);
    // The rights live in the user-management database: their copies go
    // into a transaction of their own there, committed after the networks.
    const CBVTabelle rechte_tabelle(e_t_access);
    CCDataBase* bv = rechte_tabelle.hat_datenbank() ? rechte_tabelle.db() : nullptr;
    std::optional<CTransaktion> rechte_transaktion;
    // A second transaction is needed only when the rights use another connection; on the same one
    // the first transaction already covers them.
    if (bv && bv != verbindung) rechte_transaktion.emplace(bv);
    if (!transaktion.ist_offen() || (rechte_transaktion && !rechte_transaktion->ist_offen())) {
        e.fehler = CQString("Fehler beim Schreiben in DB");
        return e;
    }
    // Undoes the open transactions and builds a fresh result: kopiert, virtuell_kopiert and
    // uebersprungen go back to 0, while the numbers found and the log lines survive. A failure at
    // the fourth network after three copies thus reports kopiert 0.
    auto scheitere = [&](const CQString& text) {
        transaktion.verwirf();
        if (rechte_transaktion) rechte_transaktion->verwirf();
        SNetzKopie f;
        f.fehler = text;
        f.gefunden = e.gefunden;
        f.virtuell_gefunden = e.virtuell_gefunden;
        f.zeilen = e.zeilen;
        return f;
    };
    // New row id; einfuegen tells whether the row is still to be inserted.
    auto neue_zeile = [&](CGGDatensatzBasis& netz, CQString& fehler) {
        int id = -1;
        bool einfuegen = true;
        fehler = verbindung->NeuerDatensatz(tabelle, idspalte, id, einfuegen);
        if (!fehler.isEmpty()) return;
        bool strukturupdate = false;
        fehler = insupNetzPrivat(einfuegen, static_cast<unsigned>(id), netz, false, strukturupdate);
        // The record takes the id only once its row is written; after an error it keeps the -1 set
        // by the caller.
        if (fehler.isEmpty()) netz.fiddatenbank = id;
    };

    std::vector<SNeu> neue;
    for (const std::shared_ptr<CGGDatensatz>& quelle : quellen) {
        const CQString quelltext = quelle->gib_text(3, false);
        // A source is skipped whoever holds its lock, even the user himself. The test of the
        // target further down is milder and lets the user's own lock pass.
        if (quelle->gib_schreibstatus() || !sperrinhaber(quelle->fiddatenbank).isEmpty()) {
            e.zeilen.push_back(
                CQString("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(quelltext));
            ++e.uebersprungen;
            continue;
        }
        CSchluessel ziel = quelle->gib_schluessel_wert();
        ziel.jahr = zieljahr;
        const CQString zieltext = text_ziel(ziel);
        // The target may exist as a row, as a loaded record or as both. A negative ziel_id means
        // no row; a target that is only loaded gets a new row, and its loaded record takes the
        // copy after the commit.
        const int ziel_id = gibNetzID(ziel);
        std::shared_ptr<CGGDatensatz> vorhanden = geladen(ziel);
        if (ziel_id >= 0 || vorhanden) {
            e.zeilen.push_back(CQString(ziel_id >= 0 ? "Das Netz %1 ist bereits in Datenbank vorhanden !"
                                                     : "Das Netz %1 ist bereits vorhanden !")
                                   .arg(zieltext));
            if (!ueberschreiben) {
                if (ziel_id >= 0) e.zeilen.push_back(CQString("Das Netz %1 wird NICHT überschrieben !").arg(zieltext));
                ++e.uebersprungen;
                continue;
            }
            // Without a row the holder is empty, so for a target that is only loaded just its
            // write status counts.
            const CQString inhaber = sperrinhaber(ziel_id);
            if ((vorhanden && vorhanden->gib_schreibstatus()) || (!inhaber.isEmpty() && inhaber != anwender)) {
                e.zeilen.push_back(
                    CQString("Das Netz %1 wird gerade bearbeitet und kann daher nicht kopiert werden !").arg(zieltext));
                ++e.uebersprungen;
                continue;
            }
            e.zeilen.push_back(CQString("Das Netz %1 wird überschrieben !").arg(zieltext));
        }

        SNeu neu;
        neu.vorhanden = vorhanden;
        // The changes below go to a copy, so the loaded source keeps its own year, id and change
        // times.
        neu.netz = std::make_shared<CGGDatensatz>(*quelle);
        CGGDatensatz& r = *neu.netz;
        r.schluessel = ziel;
        r.fschreibstatus = false;
        r.setze_zeitersteaenderung(jetzt);
        r.setze_userersteaenderung(anwender);
        r.setze_zeitletzteaenderung(jetzt);
        r.setze_userletzteaenderung(anwender);
        CQString fehler;
        // An existing row is updated under its own id; otherwise the id starts at -1 and
        // neue_zeile assigns the new one.
        if (ziel_id >= 0) {
            r.fiddatenbank = ziel_id;
            bool strukturupdate = false;
            fehler = insupNetzPrivat(false, static_cast<unsigned>(ziel_id), r, false, strukturupdate);
        } else {
            r.fiddatenbank = -1;
            neue_zeile(r, fehler);
        }
        if (!fehler.isEmpty())
            return scheitere(CQString("Netz %1 - Fehler beim Kopieren des Netzes").arg(quelltext) + CQString(": ") +
                             fehler);
        // Needs the id of the target row, so it must follow the write above.
        if (!kopiere_rechte(quelle->fiddatenbank, r.fiddatenbank))
            return scheitere(CQString("Netz %1 - Fehler beim Kopieren der Netzrechte").arg(quelltext));
        e.zeilen.push_back(CQString("Netz %1 kopiert").arg(quelltext));
        ++e.kopiert;

        // The virtual networks come after their full network, because w2 takes neu.netz as its
        // mother and that record has its row id by now.
        for (const std::shared_ptr<CGGDatensatzVirtuell>& w : CGGDatensatz::gib_virtuelle_netze(quelle.get())) {
            if (!w) continue;
            const CQString virttext = CQString("%1 %2").arg(w->gib_schluessel_wert().netz_nr, w->fbeschr);
            CSchluessel vziel = w->gib_schluessel_wert();
            vziel.jahr = zieljahr;
            if (gibNetzID(vziel) >= 0) continue;  // the target has it already
            auto w2 = std::make_shared<CGGDatensatzVirtuell>(*w);
            w2->schluessel = vziel;
            w2->fmutternetz = neu.netz;
            w2->fschreibstatus = false;
            w2->fiddatenbank = -1;
            w2->setze_zeitersteaenderung(jetzt);
            w2->setze_userersteaenderung(anwender);
            neue_zeile(*w2, fehler);
            if (!fehler.isEmpty())
                return scheitere(CQString("Netz %1 - Fehler beim Kopieren des virtuellen Netzes").arg(virttext) +
                                 CQString(": ") + fehler);
            if (!kopiere_rechte(w->fiddatenbank, w2->fiddatenbank))
                return scheitere(CQString("virtuelles Netz %1 - Fehler beim Kopieren der Netzrechte").arg(virttext));
            e.zeilen.push_back(CQString("Virtuelles Netz %1 kopiert").arg(virttext));
            ++e.virtuell_kopiert;
            neu.virtuelle.push_back(w2);
        }
        neue.push_back(std::move(neu));
    }
    // Up to here a failure undoes the whole run. After this commit the networks stay, and a
    // failure of the rights is only reported in fehler.
    if (!transaktion.bestaetige()) return scheitere(CQString("Fehler beim Schreiben in DB"));
    // The networks are stored; rights that cannot be committed leave them
    // without rights rather than rights for rows that do not exist.
    if (rechte_transaktion && !rechte_transaktion->bestaetige())
        e.fehler = CQString("Fehler beim Kopieren der Netzrechte");

    // Only now the loaded networks take the copies.
    for (SNeu& neu : neue) {
        if (neu.vorhanden) {
            const int32_t id = neu.netz->fiddatenbank;
            *neu.vorhanden = *neu.netz;
            neu.vorhanden->fiddatenbank = id;
            // The virtual copies still point to neu.netz, which does not enter the list in this
            // branch; they must move to the record that stays loaded.
            for (auto& w : neu.virtuelle) w->fmutternetz = neu.vorhanden;
        } else {
            gib_netzliste().push_back(neu.netz);
        }
        for (auto& w : neu.virtuelle) gib_netzliste().push_back(w);
    }
    try {
        CGGDatensaetze::aktualisiere_felder();
    } catch (...) {
        // A duplicate stays reported by the next load.
    }
    CGGDatensaetze::verknuepfe_mutternetze();
    return e;
}

}  // namespace CImport
