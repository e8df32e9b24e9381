// The data pump's network operations: networks by id or key (read from the
// database first where they may have changed, only when the session may
// read them), the network read with lock and change check, creating,
// writing and deleting networks and the network's write lock.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/datapump_hilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/netze_kopieren.h"
#include "zevav/db/transaktion.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netznachricht.h"

#include <QDebug>

#include <sstream>

namespace {

using datapump::utf8;

CSchluessel schluessel_aus(const o2_zevav::MCSchluessel& nachricht)
{
    CSchluessel k;
    k.lese_aus_nachricht(nachricht);
    return k;
}

// The key can write itself to a standard stream, so the text takes that detour. It is used for the
// log line of gibNetzViaSchluessel().
QString schluesseltext(const CSchluessel& k)
{
    std::ostringstream text;
    k.schreibe(text);
    return QString::fromStdString(text.str());
}

// A full network with its values; a virtual one as its basis alone, with
// the id of its mother.
bool sende_netz(const CNetzZeiger& netz, o2_zevav::MNetzAntwort& antwort)
{
    // Checked before anything is written to the answer, so a refused network leaves neither base
    // data nor values in it.
    if (!datapump::darf_senden(*netz)) {
        qDebug().noquote() << "CDataPump: keine Leseberechtigung für Netz" << netz->fiddatenbank;
        return false;
    }
    if (const auto* virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz.get())) {
        basis_in_message(*netz, *antwort.mutable_b());
        // A negative mother id means there is none; the field then stays as basis_in_message()
        // left it.
        if (virtuell->gib_mutternetz_id() >= 0)
            antwort.mutable_b()->set_fidmutternetz(virtuell->gib_mutternetz_id());
        return true;
    }
    datapump::fuelle_netz(*netz, *antwort.mutable_b(), *antwort.mutable_gg());
    return true;
}

CQString netz_lies_fehler() { return CQString(QStringLiteral("Fehler beim Lesen des Netzes")); }

}  // namespace

namespace datapump {

// A negative id passes without asking for a right: -1, which baue_netz() gives a new network,
// names no row whose rights could be looked up.
bool darf_netz_senden(int netz_id) { return netz_id < 0 || o2_server_bdarf_lesen(netz_id); }

bool darf_senden(const CGGDatensatzBasis& netz) { return darf_netz_senden(netz.fiddatenbank); }

std::shared_ptr<CGGDatensatz> baue_netz(const o2_zevav::MCGGDatensatzBasis& b, const o2_zevav::MCGGDatensatz& gg,
                                        bool mit_id)
{
    auto netz = std::make_shared<CGGDatensatz>();
    // Users, times and rights are the server's; the id names the row.
    basis_aus_client_message(*netz, b);
    werte_aus_message(*netz, gg);
    // Set after the base data has been taken over, so the id is decided here whatever the earlier
    // calls put into the field.
    netz->fiddatenbank = mit_id ? b.fiddatenbank() : -1;
    return netz;
}

}  // namespace datapump

// Reads the network from the database on each call, without lock and with a default time, and then
// takes it from memory. A read error is put into errmsg but does not end the call: if memory still
// holds a network with this id, that one is returned. The caller therefore has to test the pointer
// and not rely on errmsg alone.
CNetzZeiger CDataPump::lies_netz_neu(int dbid, o2_zevav::MNetzAntwort& antwort)
{
    bool gesperrt = false;
    bool geaendert = false;
    const CQString fehler = CImport::o2_server_LeseNetz(dbid, CSchluessel(), CZeitVDN(), false, gesperrt, geaendert);
    // Has to stand between the read and the lookup: the read may change the networks in memory,
    // and an index built before it would no longer fit them. The other reading methods here keep
    // the same order.
    vergiss_netzindex();
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return finde_netz(dbid);
}

// Succeeds only if the network exists after the fresh read, is a full one and may be read by the
// session. The tests run from left to right, so the cast and sende_netz() never see an empty
// pointer.
bool CDataPump::netz(const o2_zevav::CNetzAnfrage& anfrage, o2_zevav::MNetzAntwort& antwort)
{
    qDebug().nospace() << "CDataPump::netz(): id = " << anfrage.dbid();
    const CNetzZeiger netz = lies_netz_neu(anfrage.dbid(), antwort);
    // A virtual network has no record of its own values: not given here.
    return netz && dynamic_cast<const CGGDatensatz*>(netz.get()) && sende_netz(netz, antwort);
}

// Each id is read afresh and on its own. An id that is missing or not readable is left out
// together with its error text, so the answer can be shorter than the request and its positions
// need not match: for ids 4, 5, 6 with 5 missing, the second entry is network 6. A virtual network
// is included here, with its base data alone.
bool CDataPump::netze(const o2_zevav::MNetzeAnfrage& anfrage, o2_zevav::MNetzeAntwort& antwort)
{
    qDebug().nospace() << "CDataPump::netze(): " << anfrage.dbid_size() << " id(s)";
    for (const int id : anfrage.dbid()) {
        // A fresh message per id, so that errors and partly filled data of one network cannot
        // reach the next one. It is moved into the answer only after sende_netz() has succeeded.
        o2_zevav::MNetzAntwort eines;
        const CNetzZeiger netz = lies_netz_neu(id, eines);
        if (netz && sende_netz(netz, eines))
            *antwort.add_netze() = std::move(eines);
    }
    return true;
}

// Memory comes first here: unlike netz(), a network already found by its key is sent as it stands,
// without reading the database again. Only a miss triggers a read, without lock.
bool CDataPump::gibNetzViaSchluessel(const o2_zevav::MNetzAnfrageSchluessel& anfrage,
                                     o2_zevav::MNetzAntwort& antwort)
{
    const CSchluessel schluessel = schluessel_aus(anfrage.schluessel());
    CNetzZeiger netz = finde_netz(schluessel);
    if (!netz) {
        bool gesperrt = false;
        bool geaendert = false;
        const CQString fehler = CImport::o2_server_LeseNetz(schluessel, CZeitVDN(), false, gesperrt, geaendert);
        vergiss_netzindex();
        if (!fehler.isEmpty())
            antwort.set_errmsg(utf8(fehler));
        // This second lookup decides the outcome, not the error text. If it fails too, the call
        // returns false, with errmsg set if the read reported something.
        netz = finde_netz(schluessel);
    }
    if (!netz) {
        qDebug().noquote().nospace() << "Netz " << schluesseltext(schluessel) << " nicht gefunden";
        return false;
    }
    qDebug() << "Netz gefunden";
    return sende_netz(netz, antwort);
}

// Answers from memory alone. A network that exists only in the database is reported as not
// present, as no read is started.
bool CDataPump::istNetzVorhanden(const o2_zevav::MNetzAnfrageSchluessel& anfrage,
                                 o2_zevav::MIstNetzVorhandenAntwort& antwort)
{
    antwort.set_vor(finde_netz(schluessel_aus(anfrage.schluessel())) != nullptr);
    return true;
}

// Searches memory, then the database, then memory again. It returns an empty pointer when the
// network is in neither, so callers have to test the result.
std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_oder_lies_netz(const CSchluessel& schluessel)
{
    CNetzZeiger netz = finde_netz_linear(schluessel);
    // Without a database connection the result from memory is final, even when it is empty.
    if (netz || !CImport::ist_datenbank_verbunden())
        return netz;
    bool gesperrt = false;
    bool geaendert = false;
    const CQString fehler = CImport::o2_server_LeseNetz(schluessel, CZeitVDN(), false, gesperrt, geaendert);
    vergiss_netzindex();
    // There is no answer message at hand, so a read error is only logged; the caller just sees
    // whether a network came back.
    if (!fehler.isEmpty())
        qDebug().noquote() << "CDataPump::finde_oder_lies_netz():" << fehler;
    return finde_netz_linear(schluessel);
}

bool CDataPump::gib_datensatz_basis(const o2_zevav::MGibDatensatzBasisAnfrage& anfrage,
                                    o2_zevav::MGibDatensatzBasisAntwort& antwort)
{
    // A network imported since the start is in the database only.
    const CNetzZeiger netz = finde_oder_lies_netz(schluessel_aus(anfrage.schluessel()));
    // A missing network and one the session may not read give the same answer, found = false, and
    // the call succeeds in both cases.
    if (netz && datapump::darf_senden(*netz)) {
        antwort.set_found(true);
        basis_in_message(*netz, *antwort.mutable_b());
    } else {
        antwort.set_found(false);
        qDebug() << "Basis-Netz nicht gefunden";
    }
    return true;
}

// Reports how the read went: lock state, change since the client's time, error code and count. The
// network's data is not part of this answer. The lock is requested only if the client sets
// setlock.
bool CDataPump::LeseNetz(const o2_zevav::MLeseNetzAnfrage& anfrage, o2_zevav::MLeseNetzAntwort& antwort)
{
    bool gesperrt = false;
    bool geaendert = false;
    int fehler_db = 0;
    int anzahl = 0;
    CZeitVDN zeit;
    // If the client sends no time, the default-constructed one is passed on, as in the plain reads
    // above.
    if (anfrage.has_zeitletzteaenderung())
        zeit.lese_message(anfrage.zeitletzteaenderung());
    const CQString fehler = CImport::o2_server_LeseNetz(schluessel_aus(anfrage.schluessel()), zeit, anfrage.setlock(),
                                                        gesperrt, geaendert, &fehler_db, &anzahl);
    vergiss_netzindex();
    antwort.set_islocked(gesperrt);
    antwort.set_modified(geaendert);
    antwort.set_fehler_db_netze(fehler_db);
    antwort.set_zahl_netze(anzahl);
    // Always set, unlike in most methods here; an empty text means the read went without error.
    antwort.set_errmsg(utf8(fehler));
    if (!fehler.isEmpty())
        qDebug().noquote() << "CDataPump::LeseNetz(): errmsg=" << fehler;
    return true;
}

bool CDataPump::gibNetzID(const o2_zevav::MGibNetzAnfrage& anfrage, o2_zevav::MGibNetzAntwort& antwort)
{
    antwort.set_netzid(CImport::o2_server_gibNetzID(schluessel_aus(anfrage.schluessel())));
    return true;
}

// The network is built without the message's id, so its id is -1 and a client cannot direct the
// creation at an existing row. Failure shows in errmsg, not in the return value.
bool CDataPump::neuesNetz(const o2_zevav::MNeuesNetzAnfrage& anfrage, o2_zevav::MNeuesNetzAntwort& antwort)
{
    const CQString fehler = CImport::erzeugeNetz(datapump::baue_netz(anfrage.b(), anfrage.gg(), false));
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}

// Builds the new network as neuesNetz() does, but also hands on the client's block flag.
bool CDataPump::neuesNetzPrivat(const o2_zevav::MNeuesNetzAnfrage& anfrage, o2_zevav::MNeuesNetzAntwort& antwort)
{
    const CQString fehler =
        CImport::o2_server_neuesNetzPrivat(datapump::baue_netz(anfrage.b(), anfrage.gg(), false), anfrage.block());
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}

bool CDataPump::SchreibeNetzPrivat(const o2_zevav::MSchreibeNetzAnfrage& anfrage,
                                   o2_zevav::MSchreibeNetzAntwort& antwort)
{
    // With an Austrian network's component values.
    const CQString fehler = CImport::SchreibeNetz(datapump::baue_netz(anfrage.b(), anfrage.gg(), true),
                                                  anfrage.strukturupdate(), anfrage.unlock());
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}

// Deletes the row first and then its rights, inside one transaction. The return value is always
// true; the client learns of a failure from errmsg.
bool CDataPump::loescheNetz(const o2_zevav::MLoescheNetzAnfrage& anfrage, o2_zevav::MLoescheNetzAntwort& antwort)
{
    const int id = anfrage.dbid();
    CQString fehler;
    // The row and its rights go together: a failed rights delete brings the
    // row back.
    CTransaktion transaktion(CIDataBase::gib_datenbank());
    // Negative ids have to be caught first: the cast to unsigned below would turn -1 into
    // 4294967295.
    if (id < 0) {
        fehler = CQString(QStringLiteral("Netz nicht gefunden"));
    } else if (!transaktion.ist_offen()) {
        fehler = CQString(QStringLiteral("Fehler beim Löschen des Netzes id '%1'").arg(id));
        CQCat::gib_instanz()->error(fehler);
    } else {
        fehler = CImport::loescheNetzPrivat(static_cast<unsigned>(id), anfrage.ist_oesterreich());
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(CQString(QStringLiteral("Fehler beim Löschen des Netzes id '%1'").arg(id)));
        } else {
            // Reached only after the row was deleted without error. From here on an error in
            // fehler keeps the commit from running.
            fehler = CAclRight::loesche_rechte(id);
            if (!fehler.isEmpty())
                CQCat::gib_instanz()->error(
                    CQString(QStringLiteral("Fehler beim Löschen der Netz-Rechte von Netz id '%1'").arg(id)));
        }
        // Commits only if both deletes succeeded. A failed commit fills fehler as well and so
        // leads into the rollback below.
        if (fehler.isEmpty() && !transaktion.bestaetige())
            fehler = CQString(QStringLiteral("Fehler beim Löschen des Netzes id '%1'").arg(id));
    }
    if (!fehler.isEmpty()) {
        transaktion.verwirf();
        antwort.set_errmsg(utf8(fehler));
    }
    return true;
}

// Works in two steps: a SELECT reads the lock state and its holder, and with modus set an UPDATE
// then tries to take the lock. Without modus nothing is written and trylock_success stays unset.
// The call returns true in every case; found, lock, trylock_success and errmsg carry the outcome.
bool CDataPump::schreibberechtigungNetz(const o2_zevav::MSchreibbNetzAnfrage& anfrage,
                                        o2_zevav::MSchreibbNetzAntwort& antwort)
{
    const int id = anfrage.dbid();
    SZeilensperre sperre{CIDataBase::gib_tabellenname(edbt_netze), CIDataBase::gib_spaltenname_netze(edbn_netzid),
                         CIDataBase::gib_spaltenname_netze(edbn_lock),
                         CIDataBase::gib_spaltenname_netze(edbn_namelock)};
    // Any value but 'X' is free.
    sperre.nur_x_sperrt = true;
    CCDataBase* verbindung = CIDataBase::gib_datenbank();
    CQString fehler;
    bool gefunden = false;
    bool gesperrt = false;
    CQString halter;
    {
        // The block ends the SELECT and its bound values before the UPDATE below uses the same
        // connection.
        CSqlFelder felder;
        felder.binde(QVariant(id));
        const CQString sql(QStringLiteral("SELECT %1, %2").arg(sperre.lock_spalte, sperre.name_spalte) +
                           QStringLiteral(" FROM %1 WHERE ").arg(sperre.tabelle) +
                           QStringLiteral(" %1=?;").arg(sperre.id_spalte));
        CSqlAbfrage abfrage(sql, felder, verbindung);
        // A missing connection and a failed query end with the same error text; only the failed
        // query is also reported with its SQL.
        if (!verbindung || !abfrage.isActive()) {
            if (verbindung)
                CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(),
                                             CQString("schreibberechtigungNetz"), sperre.tabelle);
            fehler = netz_lies_fehler();
        } else {
            int zeilen = 0;
            while (abfrage.next()) {
                ++zeilen;
                gesperrt = CIDataBase::gib_sql_string(abfrage.value(0)) == QLatin1String("X");
                // A null holder leaves the text empty, so namelock is then sent as an empty
                // string.
                if (!abfrage.value(1).isNull())
                    halter = CIDataBase::gib_sql_string(abfrage.value(1));
            }
            // Exactly one row counts as found. Otherwise the lock is not attempted and no holder
            // is sent.
            gefunden = zeilen == 1;
            if (gefunden) {
                antwort.set_namelock(utf8(halter));
                qDebug().noquote() << "Netz" << id << "hat lock:" << (gesperrt ? "ja" : "nein")
                                   << "Halter:" << QString::fromStdString(anfrage.namelock());
            } else {
                fehler = CQString(QStringLiteral("Netz nicht gefunden"));
                qDebug() << "Netz" << id << "nicht gefunden";
            }
        }
    }
    // This is the state the SELECT saw, before any attempt to lock. After a successful attempt the
    // answer therefore holds lock = false and trylock_success = true.
    antwort.set_lock(gesperrt);
    if (gefunden && anfrage.modus()) {
        // A lock already held is no error: trylock_success is false, errmsg stays empty and
        // namelock tells who holds it. The holder is not compared with the session's user, so a
        // user's own lock refuses as well.
        if (gesperrt) {
            antwort.set_trylock_success(false);
        } else if (!o2_server_bdarf_nschreiben(id)) {
            // Taking the lock is a write.
            antwort.set_trylock_success(false);
            fehler = CQString(QStringLiteral("Keine Schreibberechtigung für Netz %1").arg(id));
        } else {
            // The holder is the session's user, not a name the client sends;
            // the row changes only while it is free.
            CSqlFelder felder;
            // The binding order follows the question marks: name in SET, then id in WHERE.
            // gib_sperrbedingung() also receives felder and is called after both, so values it may
            // bind follow them, as its text does in the statement.
            felder.binde(QVariant(QString(gib_anwender())));
            felder.binde(QVariant(id));
            const CQString sql(QStringLiteral("UPDATE %1 SET %2='X', %3=? WHERE %4=?")
                                   .arg(sperre.tabelle, sperre.lock_spalte, sperre.name_spalte, sperre.id_spalte) +
                               gib_sperrbedingung(sperre, felder, QStringList()) + QLatin1Char(';'));
            CSqlAbfrage abfrage(sql, felder, verbindung);
            // The row count decides who got the lock. If another session takes it between the
            // SELECT and this UPDATE, the condition no longer holds, no row changes and the count
            // is 0 although the statement itself ran.
            if (abfrage.isActive() && abfrage.numRowsAffected() == 1) {
                antwort.set_trylock_success(true);
                qDebug() << "Netz" << id << "gelocked";
            } else {
                if (!abfrage.isActive())
                    CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(),
                                                 CQString("schreibberechtigungNetz"), sperre.tabelle);
                fehler = CQString(QStringLiteral("Fehler beim Schreiben des Netzes"));
                qDebug() << "Netz" << id << "nicht gefunden";
                // Withdraws the result of the SELECT: a failed attempt answers found = false
                // together with an error text, even though the row was seen before.
                gefunden = false;
                antwort.set_trylock_success(false);
            }
        }
    }
    antwort.set_found(gefunden);
    if (!fehler.isEmpty())
        antwort.set_errmsg(utf8(fehler));
    return true;
}

// The counts and lines are filled in even when an error is reported, so a client has to look at
// errmsg before taking them for a complete copy.
bool CDataPump::kopiereNetze(const o2_zevav::MKopiereNetzeAnfrage& anfrage, o2_zevav::MKopiereNetzeAntwort& antwort)
{
    const SNetzKopie kopie = CImport::o2_server_kopiere_netze_ins_jahr(anfrage.zieljahr(), anfrage.ueberschreiben());
    if (!kopie.fehler.isEmpty()) antwort.set_errmsg(utf8(kopie.fehler));
    antwort.set_gefunden(kopie.gefunden);
    antwort.set_virtuell_gefunden(kopie.virtuell_gefunden);
    antwort.set_kopiert(kopie.kopiert);
    antwort.set_virtuell_kopiert(kopie.virtuell_kopiert);
    antwort.set_uebersprungen(kopie.uebersprungen);
    for (const CQString& zeile : kopie.zeilen) antwort.add_zeilen(utf8(zeile));
    return true;
}
