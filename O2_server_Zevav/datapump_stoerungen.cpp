// The data pump's fault operations: reading faults from memory and the
// database, their locks, creating, saving, deleting and re-reading the
// supply interruptions, and their change history. A fault goes out only to a session that may read
// its network; the database layer checks the session's write right and the
// lock holder; a failed save leaves the fault in memory as it was. Who
// created and who changed a fault, and when, is the server's word.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/datapump_hilfen.h"

#include "foundation/gui/covmisc.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/client_aufruf.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/db/historie_db.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/db/smartmeter_db.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/stoerungszeile_nachricht.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netznachricht.h"

#include <QDateTime>
#include <QDebug>

#include <memory>

namespace {

using datapump::text;
using datapump::utf8;

// The fault's two messages, to put it back after a failed write; its
// document lists beside them, which travel only when known.
class CStoerungsStand {
public:
    explicit CStoerungsStand(CStoerung& stoerung)
        : fdokumente(stoerung.gib_dokumente()), fdokumente_gelesen(stoerung.ist_dokumente_gelesen())
    {
        stoerung.schreibe_in_nachricht(fb);
        stoerung.schreibe_in_nachricht(fst);
    }
    void stelle_her(CStoerung& stoerung) const
    {
        stoerung.lese_aus_nachricht(fb);
        stoerung.lese_aus_nachricht(fst);
        stoerung.gib_dokumente() = fdokumente;
        stoerung.setze_dokumente_gelesen(fdokumente_gelesen);
    }

private:
    o2_zevav::MCSt_base fb;
    o2_zevav::MCStoerung fst;
    std::pair<QStringList, QStringList> fdokumente;
    bool fdokumente_gelesen;
};

// Overwrites the fault from the request, all but its creator, and writes
// it; the fault keeps its old content when the write fails.
template <class FSchreibe>
CQString ueberschreibe_und_schreibe(CStoerung& stoerung, const o2_zevav::MCSt_base& b,
                                    const o2_zevav::MCStoerung& st, FSchreibe&& schreibe)
{
    // Rows the description here does not take are refused, nothing written.
    const CQString zeilenfehler = pruefe_stoerungszeilen(st);
    if (!zeilenfehler.isEmpty())
        return zeilenfehler;
    const CStoerungsStand vorher(stoerung);
    const CQString ersteller = stoerung.gib_userersteaenderung();
    const CZeitVDN erstellt = stoerung.gib_zeitersteaenderung();
    // Network, key and row stay the stored ones: a fault changes its
    // network only through the link call with its rights.
    const CSchluessel schluessel = stoerung.gib_schluessel();
    const int netzid = stoerung.gib_netzid();
    const int id = stoerung.gib_iddatenbank();
    // Only an administrator changes the use in the Q-element.
    const bool hg_verwendet = stoerung.ist_hg_verwendet();
    stoerung.lese_aus_nachricht(b);
    stoerung.lese_aus_nachricht(st);
    if (!ist_administrator())
        stoerung.setze_hg_verwendet(hg_verwendet);
    stoerung.setze_userersteaenderung(ersteller);
    stoerung.setze_zeitersteaenderung(erstellt);
    stoerung.setze_schluessel(schluessel);
    stoerung.setze_netzid(netzid);
    stoerung.setze_iddatenbank(id);
    CQString fehler;
    try {
        fehler = schreibe(stoerung);
    } catch (...) {
        vorher.stelle_her(stoerung);
        throw;
    }
    if (!fehler.isEmpty())
        vorher.stelle_her(stoerung);
    return fehler;
}

// A fault whose row is closed (as held or as stored) is changed or deleted
// only with the closed-fault right of its network.
CQString pruefe_abgeschlossen(const CStoerung& stoerung, int id)
{
    if (o2_server_bdarf_nschreiben(datapump::netz_id_der_stoerung(stoerung)))
        return CQString();
    if (!stoerung.ist_closed() && !CImport::ist_stoerung_abgeschlossen(id))
        return CQString();
    return CQString(QStringLiteral("Störung %1: Bearbeitung abgeschlossen, keine Rechte").arg(stoerung.gib_o()));
}

// Runs the checks and the change in one transaction on the server's
// connection; a failed part rolls everything back.
template <class FAenderung>
CQString in_einer_transaktion(FAenderung&& aenderung)
{
    CTransaktion transaktion(CIDataBase::gib_datenbank());
    if (!transaktion.ist_offen())
        return CQString(QStringLiteral("Transaktion nicht begonnen"));
    CQString fehler = aenderung();
    if (fehler.isEmpty() && !transaktion.bestaetige())
        fehler = CQString(QStringLiteral("Transaktion nicht abgeschlossen"));
    if (!fehler.isEmpty())
        transaktion.verwirf();
    return fehler;
}

void loesche_stufen(std::vector<CVersorgungsstufen*>& stufen)
{
    for (CVersorgungsstufen* stufe : stufen)
        delete stufe;
    stufen.clear();
}

void tausche_stufen_zurueck(CStoerung& stoerung, std::vector<CVersorgungsstufen*>& alte)
{
    loesche_stufen(stoerung.gib_versorgungsstufen());
    stoerung.gib_versorgungsstufen().swap(alte);
}

// The document rows of the fault with that id; false with the answer's
// error set when they cannot be read.
bool lies_dokumente(int id, std::pair<QStringList, QStringList>& dokumente,
                    o2_zevav::MLeseEineStoerungAntwort& antwort)
{
    CIDataBase* db = gib_zevav_datenbank();
    CStoerung stelle;
    stelle.setze_iddatenbank(id);
    const CQString fehler = db ? db->read_from_db(&stelle) : CQString("Datenbank NICHT verbunden !");
    if (!fehler.isEmpty()) {
        antwort.set_errmsg(utf8(fehler));
        antwort.set_ok(false);
        return false;
    }
    dokumente = stelle.gib_dokumente();
    return true;
}

CQString nicht_gefunden(const char* operation, int id)
{
    return CQString(QStringLiteral("CDataPump::%1(): Störung dbid = %2nicht gefunden")
                        .arg(QLatin1String(operation))
                        .arg(id));
}

}  // namespace

namespace datapump {

void fuelle_netz(const CGGDatensatzBasis& netz, o2_zevav::MCGGDatensatzBasis& b, o2_zevav::MCGGDatensatz& gg)
{
    basis_in_message(netz, b);
    if (const auto* voll = dynamic_cast<const CGGDatensatz*>(&netz))
        werte_in_message(*voll, gg);
}

void fuelle_stoerung(const CStoerung& stoerung, o2_zevav::MStoerung& nachricht)
{
    stoerung.schreibe_in_nachricht(*nachricht.mutable_b());
    stoerung.schreibe_in_nachricht(*nachricht.mutable_st());
}

std::unique_ptr<CStoerung> baue_stoerung(const o2_zevav::MCSt_base& b, const o2_zevav::MCStoerung& st)
{
    return std::unique_ptr<CStoerung>(CImport::stoerung_aus_nachricht(b, st));
}

int netz_id_der_stoerung(const CStoerung& stoerung)
{
    const auto netz = stoerung.gib_gg();
    return netz ? netz->fiddatenbank : stoerung.gib_netzid();
}

bool darf_senden(const CStoerung& stoerung) { return darf_netz_senden(netz_id_der_stoerung(stoerung)); }

CQString keine_schreibberechtigung(const CStoerung& stoerung)
{
    return CQString(QStringLiteral("Keine Schreibberechtigung für Störung %1").arg(stoerung.gib_o()));
}

void stemple_neue_stoerung(CStoerung& stoerung)
{
    // A new fault of a user who is not an administrator counts in the
    // Q-element, as every new fault does.
    if (!ist_administrator())
        stoerung.setze_hg_verwendet(true);
    stoerung.setze_userersteaenderung(gib_anwender());
    stoerung.setze_zeitersteaenderung(CZeitVDN(QDateTime::currentDateTime()));
}

}  // namespace datapump

CNetzZeiger CDataPump::netz_fuer_stoerung(const CSt_base& stoerung)
{
    CNetzZeiger netz = finde_netz(stoerung.schluessel());
    if (!netz && stoerung.gib_netzid() >= 0)
        netz = finde_netz(stoerung.gib_netzid());
    if (netz)
        return netz;
    // Not loaded yet: read from the database like gibNetzViaSchluessel.
    bool gesperrt = false;
    bool geaendert = false;
    CImport::o2_server_LeseNetz(stoerung.schluessel(), CZeitVDN(), false, gesperrt, geaendert);
    vergiss_netzindex();
    return finde_netz(stoerung.schluessel());
}

namespace {

// The fault asked for by that id as gibStoerung gives it; false when it is
// unknown or the session may not read its stored network.
bool fuelle_stoerungsantwort(const CStoerung* st, int id, o2_zevav::CStoerungAntwort& antwort)
{
    if (!st)
        return false;
    if (!datapump::darf_senden(*st)) {
        qDebug() << "CDataPump: keine Leseberechtigung für Störung" << id;
        return false;
    }
    antwort.set_stid(st->gib_iddatenbank());
    antwort.set_nummer(utf8(st->gib_o()));
    st->schreibe_in_nachricht(*antwort.mutable_b());
    st->schreibe_in_nachricht(*antwort.mutable_st());
    if (const auto netz = st->gib_gg())
        datapump::fuelle_netz(*netz, *antwort.mutable_gg()->mutable_b(), *antwort.mutable_gg()->mutable_gg());
    return true;
}

}  // namespace

bool CDataPump::stoerung(const o2_zevav::CStoerungAnfrage& anfrage, o2_zevav::CStoerungAntwort& antwort)
{
    qDebug().nospace() << "CDataPump::stoerung(): id = " << anfrage.stid();
    return fuelle_stoerungsantwort(finde_stoerung(anfrage.stid()), anfrage.stid(), antwort);
}

bool CDataPump::stoerungen(const o2_zevav::MStoerungenAnfrage& anfrage, o2_zevav::MStoerungenAntwort& antwort)
{
    qDebug().nospace() << "CDataPump::stoerungen(): " << anfrage.stid_size() << " id(s)";
    for (const int id : anfrage.stid()) {
        o2_zevav::CStoerungAntwort eine;
        if (fuelle_stoerungsantwort(finde_stoerung(id), id, eine))
            *antwort.add_stoerungen() = std::move(eine);
    }
    return true;
}

bool CDataPump::verknuepfe_stoerung_mit_gg(const o2_zevav::MVerknuepfeStoeAnfrage& anfrage,
                                           o2_zevav::MVerknuepfeStoeAntwort& antwort)
{
    CSchluessel sschluessel;
    sschluessel.lese_aus_nachricht(anfrage.sschluessel());
    CStoerung* st = finde_stoerung(sschluessel);
    if (!st) {
        qDebug() << "CDataPump::verknuepfe_stoerung_mit_gg(): Störung nicht gefunden anhand Schlüssel";
        return true;
    }
    CSchluessel nschluessel;
    nschluessel.lese_aus_nachricht(anfrage.nschluessel());
    // A move: the fault's write right on the network it leaves and on the
    // one it joins (a network not loaded has no id and no right).
    const CNetzZeiger ziel = finde_netz(nschluessel);
    if (!o2_server_bdarf_sschreiben(datapump::netz_id_der_stoerung(*st)) ||
        !o2_server_bdarf_sschreiben(ziel ? ziel->fiddatenbank : -1)) {
        antwort.set_errmsg(utf8(datapump::keine_schreibberechtigung(*st)));
        return true;
    }
    st->verknuepfe_stoerung_mit_gg(nschluessel);
    melde_stoerung_geaendert(st);
    return true;
}

bool CDataPump::gib_vorhandene_stoerung(const o2_zevav::MGibVorhStoerAnfrage& anfrage,
                                        o2_zevav::MGibVorhStoerAntwort& antwort)
{
    CSchluessel nschluessel;
    nschluessel.lese_aus_nachricht(anfrage.nschluessel());
    // Networks and faults imported since the start are in the database only:
    // a repeated import finds them there instead of storing them twice.
    const auto netz = finde_oder_lies_netz(nschluessel);
    if (!netz) {
        qDebug() << "CDataPump::gib_vorhandene_stoerung(): Netz nicht gefunden anhand Schluessel";
        return true;
    }
    if (!datapump::darf_senden(*netz)) {
        qDebug().noquote() << "CDataPump: keine Leseberechtigung für Netz" << netz->fiddatenbank;
        return true;
    }
    const CStoerung* ausser = nullptr;
    if (anfrage.has_sschluessel()) {
        CSchluessel sschluessel;
        sschluessel.lese_aus_nachricht(anfrage.sschluessel());
        ausser = finde_stoerung(sschluessel);
        if (!ausser) {
            qDebug() << "CDataPump::gib_vorhandene_stoerung(): Stoerung nicht gefunden anhand Schluessel (kein "
                        "Fehler bei Import)";
            return true;
        }
    }
    const CQString nummer = text(anfrage.nummer());
    const auto im_netz = [&]() -> const CStoerung* {
        for (const CStoerung* st : netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
            if (st && st != ausser && st->gib_o() == nummer)
                return st;
        return nullptr;
    };
    // Most imported numbers are new: then no network is searched.
    const CStoerung* gefunden = hat_stoerung_mit_nummer(nummer) ? im_netz() : nullptr;
    if (!gefunden && !nummer.isEmpty() && CImport::ist_datenbank_verbunden()) {
        const int dbid = CImport::gibStoerungID(nummer, netz->schluessel);
        if (dbid >= 0 && !finde_stoerung(dbid)) {
            bool gelockt = false;
            bool modifiziert = false;
            CStoerung* gelesen = nullptr;
            const CQString fehler = CImport::LeseEineStoerung(dbid, CZeitVDN(), false, gelockt, modifiziert, gelesen);
            if (!fehler.isEmpty())
                qDebug().noquote() << "CDataPump::gib_vorhandene_stoerung():" << fehler;
            melde_stoerung_geaendert(nullptr);
            gefunden = im_netz();
        }
    }
    if (gefunden)
        datapump::fuelle_stoerung(*gefunden, *antwort.mutable_stoer());
    return true;
}

bool CDataPump::LeseEineStoerung(const o2_zevav::MLeseEineStoerungAnfrage& anfrage,
                                 o2_zevav::MLeseEineStoerungAntwort& antwort)
{
    qDebug().nospace() << "CDataPump::LeseEineStoerung(): id = " << anfrage.dbid();
    CZeitVDN zeit;
    if (anfrage.has_zeitletzteaenderung())
        zeit.lese_message(anfrage.zeitletzteaenderung());
    // The read right on the row's network comes before the read and its lock.
    CImport::SStoerungszeile zeile;
    if (CImport::lies_stoerungszeile(anfrage.dbid(), zeile) && !datapump::darf_netz_senden(zeile.netz_id)) {
        qDebug() << "CDataPump: keine Leseberechtigung für Störung" << anfrage.dbid();
        antwort.set_errmsg(utf8(CQString(QStringLiteral("Keine Leseberechtigung für Störung %1").arg(anfrage.dbid()))));
        antwort.set_ok(false);
        return false;
    }
    // The documents first: a fault whose list cannot be read is not handed
    // out (its next save would drop the list), and no lock is taken for it.
    std::pair<QStringList, QStringList> dokumente;
    if (!lies_dokumente(anfrage.dbid(), dokumente, antwort))
        return false;
    bool gelockt = false;
    bool geaendert = false;
    CStoerung* st = nullptr;
    const CQString fehler = CImport::LeseEineStoerung(anfrage.dbid(), zeit, anfrage.setlock(), gelockt, geaendert, st);
    // The read may have refreshed a loaded fault and loaded networks.
    melde_stoerung_geaendert(st);
    vergiss_netzindex();
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    if (!st || !fehler.isEmpty()) {
        antwort.set_ok(false);
        return false;
    }
    st->setze_dokumente(std::move(dokumente));
    antwort.set_ok(true);
    antwort.set_islocked(gelockt);
    antwort.set_modified(geaendert);
    if (const auto netz = st->gib_gg()) {
        datapump::fuelle_netz(*netz, *antwort.mutable_netz()->mutable_b(), *antwort.mutable_netz()->mutable_gg());
        st->setze_schreibrechte(o2_server_bdarf_sschreiben(netz->fiddatenbank));
    }
    datapump::fuelle_stoerung(*st, *antwort.mutable_stoer());
    return true;
}

bool CDataPump::lockStoerung(const o2_zevav::MLockStoerungAnfrage& anfrage, o2_zevav::MLockStoerungAntwort& antwort)
{
    qDebug() << "CDataPump::lockStoerung(): id =" << anfrage.dbid();
    bool gelockt = false;
    bool geaendert = false;
    const CQString fehler = CImport::o2_server_lockStoerung(anfrage.dbid(), gelockt, geaendert);
    melde_stoerung_geaendert(finde_stoerung(anfrage.dbid()));
    antwort.set_dbid(anfrage.dbid());
    antwort.set_islocked(gelockt);
    antwort.set_modified(geaendert);
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty())
        qDebug().noquote() << "CDataPump::lockStoerung(): errmsg=" << fehler;
    return true;
}

bool CDataPump::loescheLockStoerung(const o2_zevav::MLockStoerungAnfrage& anfrage,
                                    o2_zevav::MLoescheLockStoerungAntwort& antwort)
{
    qDebug() << "CDataPump::loescheLockStoerung(): id =" << anfrage.dbid();
    CStoerung* st = finde_stoerung(anfrage.dbid());
    // Without the record no row is touched; an administrator's removal
    // needs only the row, of the kind the request names.
    const CQString fehler = anfrage.verwaltung() ? CImport::o2_server_entferneLock(anfrage.sperrart(), anfrage.dbid())
                            : st ? CImport::o2_server_loescheLockStoerung(*st)
                                 : CQString(QStringLiteral("Störung nicht gefunden"));
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty())
        qDebug().noquote() << "CDataPump::loescheLockStoerung(): errmsg=" << fehler;
    return true;
}

bool CDataPump::neueStoerung(const o2_zevav::MNeueStoeAnfrage& anfrage, o2_zevav::MNeueStoeAntwort& antwort)
{
    qDebug() << "CDataPump::neueStoerung(): ";
    const CQString zeilenfehler = pruefe_stoerungszeilen(anfrage.st());
    if (!zeilenfehler.isEmpty()) {
        antwort.set_errmsg(utf8(zeilenfehler));
        antwort.set_dbid(-1);
        return true;
    }
    std::unique_ptr<CStoerung> st = datapump::baue_stoerung(anfrage.b(), anfrage.st());
    // The new row gets its id from the database, whatever the client sent.
    st->setze_iddatenbank(-1);
    datapump::stemple_neue_stoerung(*st);
    // The write right is that of the fault's network.
    const CNetzZeiger netz = netz_fuer_stoerung(*st);
    if (netz)
        st->setze_gg(netz);
    const CQString fehler = CImport::o2_server_neueStoerung(*st, true, true);
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty()) {
        qDebug().noquote() << "CDataPump::neueStoerung(): errmsg=" << fehler;
        antwort.set_dbid(-1);
        return true;
    }
    const int id = st->gib_iddatenbank();
    antwort.set_dbid(id);
    schreibe_zeilen_ids(*st, anfrage.st(), *antwort.mutable_zeilen_ids());
    // Kept in memory under its network; a later read refreshes this record.
    if (netz && id >= 0) {
        gib_alle_stoerungen().push_back(st.release());
    }
    return true;
}

bool CDataPump::SchreibeStoerung(const o2_zevav::MSchreibeStoeAnfrage& anfrage,
                                 o2_zevav::MSchreibeStoeAntwort& antwort)
{
    const int id = anfrage.st().fiddatenbank();
    qDebug() << "CDataPump::SchreibeStoerung(): stidDB =" << anfrage.stiddb() << "stoerung dbid =" << id
             << "unlock =" << (anfrage.unlock() ? "true" : "false");
    CQString fehler;
    if (id <= 0) {
        // Nothing to write without a stored fault: said, not an empty success.
        fehler = nicht_gefunden("SchreibeStoerung", id);
    } else if (CStoerung* st = finde_stoerung(id)) {
        // Editor and change time are the session's and the server clock's,
        // whatever the request says or asks to keep.
        // The right, the closed state and the lock (the write's condition)
        // in one transaction with the write; the fault stays as it was when
        // any of them refuses.
        const CStoerungsStand vorher(*st);
        fehler = in_einer_transaktion([&] {
            const CQString abgeschlossen = pruefe_abgeschlossen(*st, id);
            if (!abgeschlossen.isEmpty())
                return abgeschlossen;
            return ueberschreibe_und_schreibe(*st, anfrage.b(), anfrage.st(), [&](CStoerung& s) {
                return CImport::o2_server_SchreibeStoerung(s, false, anfrage.stiddb(), anfrage.unlock(),
                                                           anfrage.st().fdokumente_gesendet());
            });
        });
        if (!fehler.isEmpty())
            vorher.stelle_her(*st);
        if (fehler.isEmpty())
            schreibe_zeilen_ids(*st, anfrage.st(), *antwort.mutable_zeilen_ids());
        melde_stoerung_geaendert(st);
    } else {
        fehler = CQString(QStringLiteral("CDataPump::SchreibeStoerung(): Störung nicht gefunden"));
    }
    antwort.set_errmsg(utf8(fehler));
    return true;
}

bool CDataPump::SyncStoerung(const o2_zevav::MSyncStoeAnfrage& anfrage, o2_zevav::MSyncStoeAntwort& antwort)
{
    const int id = anfrage.st().fiddatenbank();
    qDebug() << "CDataPump::SyncStoerung(): stoerung dbid =" << id;
    CQString fehler;
    if (id <= 0) {
        fehler = nicht_gefunden("SyncStoerung", id);
    } else if (CStoerung* st = finde_stoerung(id)) {
        fehler = ueberschreibe_und_schreibe(*st, anfrage.b(), anfrage.st(), [&](CStoerung& s) {
            return CImport::o2_server_SyncStoerung(s, anfrage.st().fdokumente_gesendet());
        });
        if (fehler.isEmpty())
            schreibe_zeilen_ids(*st, anfrage.st(), *antwort.mutable_zeilen_ids());
        melde_stoerung_geaendert(st);
    } else {
        fehler = CQString(QStringLiteral("CDataPump::SyncStoerung(): Störung nicht gefunden"));
    }
    antwort.set_errmsg(utf8(fehler));
    return true;
}

bool CDataPump::schreibeHistorie(const o2_zevav::MSchreibeHistorieAnfrage& anfrage,
                                 o2_zevav::MSchreibeHistorieAntwort& antwort)
{
    qDebug() << "CDataPump::schreibeHistorie(): stid =" << anfrage.stid() << "Einträge" << anfrage.eintraege_size();
    // Only what changed, from the request; date and user are stamped here.
    std::vector<CHistorieEintrag> eintraege;
    for (const o2_zevav::MHistorieEintrag& n : anfrage.eintraege()) {
        CHistorieEintrag e;
        e.fattribut = text(n.attr());
        e.falter_wert = text(n.alt());
        e.fneuer_wert = text(n.neu());
        eintraege.push_back(e);
    }
    const CQString fehler = CImport::o2_server_schreibeHistorie(anfrage.stid(), eintraege);
    if (!fehler.isEmpty())
        qDebug().noquote() << "CDataPump::schreibeHistorie(): errmsg=" << fehler;
    antwort.set_errmsg(utf8(fehler));
    return true;
}

bool CDataPump::leseHistorie(const o2_zevav::MLeseHistorieAnfrage& anfrage, o2_zevav::MLeseHistorieAntwort& antwort)
{
    qDebug() << "CDataPump::leseHistorie(): stid =" << anfrage.stid();
    std::vector<CHistorieEintrag> eintraege;
    bool gelesen = false;
    const CQString fehler = CImport::o2_server_leseHistorie(anfrage.stid(), eintraege, gelesen);
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty())
        return true;
    for (const CHistorieEintrag& e : eintraege) {
        o2_zevav::MHistorieEintrag* n = antwort.add_eintraege();
        n->set_datum(utf8(e.fdatum));
        n->set_user(utf8(e.fanwender));
        n->set_attr(utf8(e.fattribut));
        n->set_alt(utf8(e.falter_wert));
        n->set_neu(utf8(e.fneuer_wert));
    }
    return true;
}

bool CDataPump::loescheSpannungseinbruch(const o2_zevav::MLoescheSpannungseinbruchAnfrage& anfrage,
                                         o2_zevav::MLoescheSpannungseinbruchAntwort& antwort)
{
    qDebug() << "CDataPump::loescheSpannungseinbruch(): stid =" << anfrage.stid() << "rid =" << anfrage.rid();
    antwort.set_errmsg(utf8(CImport::o2_server_loesche_spannungseinbruch(anfrage.stid(), anfrage.rid())));
    return true;
}

bool CDataPump::leseSmartMeterVU(const o2_zevav::MLeseSmartMeterVUAnfrage& anfrage,
                                 o2_zevav::MLeseSmartMeterVUAntwort& antwort)
{
    qDebug() << "CDataPump::leseSmartMeterVU(): stid =" << anfrage.stid();
    CZeitVDN von, bis;
    if (anfrage.has_von()) von.lese_message(anfrage.von());
    if (anfrage.has_bis()) bis.lese_message(anfrage.bis());
    std::vector<CSmartMeterVUSatz> saetze;
    const CQString fehler =
        CImport::o2_server_lese_smartmeter_vu(anfrage.stid(), anfrage.jahr(), von, bis, text(anfrage.liste()), saetze);
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty()) return true;
    for (const CSmartMeterVUSatz& s : saetze) CImport::schreibe_smartmeter_nachricht(s, *antwort.add_saetze());
    return true;
}

bool CDataPump::schreibeSmartMeterVUId(const o2_zevav::MSmartMeterVUIdAnfrage& anfrage,
                                       o2_zevav::MSmartMeterVUIdAntwort& antwort)
{
    qDebug() << "CDataPump::schreibeSmartMeterVUId(): smvuid =" << anfrage.smvuid() << "stid =" << anfrage.stid();
    antwort.set_errmsg(utf8(CImport::o2_server_schreibe_SmartMeterVUId(anfrage.smvuid(), anfrage.stid())));
    return true;
}

bool CDataPump::entferneSmartMeterVUId(const o2_zevav::MSmartMeterVUIdAnfrage& anfrage,
                                       o2_zevav::MSmartMeterVUIdAntwort& antwort)
{
    qDebug() << "CDataPump::entferneSmartMeterVUId(): smvuid =" << anfrage.smvuid() << "stid =" << anfrage.stid();
    antwort.set_errmsg(utf8(CImport::o2_server_entferne_SmartMeterVUId(anfrage.smvuid(), anfrage.stid())));
    return true;
}

bool CDataPump::loescheStoerung(const o2_zevav::MLoescheStoerungAnfrage& anfrage,
                                o2_zevav::MLoescheStoerungAntwort& antwort)
{
    qDebug() << "CDataPump::loescheStoerung(): Stoerung dbid =" << anfrage.dbid();
    CQString fehler;
    CStoerung* st = anfrage.dbid() > 0 ? finde_stoerung(anfrage.dbid()) : nullptr;
    if (anfrage.dbid() <= 0) {
        fehler = nicht_gefunden("loescheStoerung", anfrage.dbid());
    } else if (st && !o2_server_bdarf_sschreiben(datapump::netz_id_der_stoerung(*st))) {
        // The session's rights again, whatever the desktop checked: the
        // write right, for a completed fault the network right, and under
        // customer version 24 job orders only for an administrator.
        fehler = datapump::keine_schreibberechtigung(*st);
    } else if (st && gib_ovmisc_kundenversion() == 24 && !ist_administrator() &&
               !st->gib_auftraege().empty()) {
        fehler = CQString(QStringLiteral("Störung %1: Nur Admin darf löschen, da zu der Störung bereits ein Auftrag "
                                         "angelegt worden ist !")
                              .arg(st->gib_o()));
    } else {
        CZeitVDN zeit;
        if (anfrage.has_zeitletzteaenderung())
            zeit.lese_message(anfrage.zeitletzteaenderung());
        // The closed state (as stored) and the lock in one transaction with
        // the delete.
        fehler = in_einer_transaktion([&] {
            const CQString abgeschlossen = st ? pruefe_abgeschlossen(*st, anfrage.dbid()) : CQString();
            if (!abgeschlossen.isEmpty())
                return abgeschlossen;
            return CImport::o2_server_loescheStoerung(anfrage.dbid(), zeit, anfrage.mitlockmechanismus());
        });
        // Deleted: the record leaves the memory as well (the list with it),
        // so that no later call serves it.
        if (fehler.isEmpty() && st)
            delete st;
        // Read and perhaps deleted: the index starts afresh.
        melde_stoerung_geaendert(nullptr);
        vergiss_netzindex();
    }
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}

bool CDataPump::readVU(const o2_zevav::MReadVUAnfrage& anfrage, o2_zevav::MReadVUAntwort& antwort)
{
    qDebug() << "CDataPump::readVU(): Stoerung dbid =" << anfrage.dbid();
    CQString fehler;
    if (CStoerung* st = finde_stoerung(anfrage.dbid())) {
        // The read appends the rows as stages: they replace the stages held,
        // which come back when the read fails.
        std::vector<CVersorgungsstufen*> alte;
        alte.swap(st->gib_versorgungsstufen());
        try {
            fehler = CImport::readVU(st);
        } catch (...) {
            tausche_stufen_zurueck(*st, alte);
            throw;
        }
        if (fehler.isEmpty())
            loesche_stufen(alte);
        else
            tausche_stufen_zurueck(*st, alte);
    } else {
        fehler = nicht_gefunden("readVU", anfrage.dbid());
    }
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}
