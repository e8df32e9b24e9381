// Single network records by key and id, their lock, the client's read
// through the server and the create/save/delete wrappers with their protocol
// entries.
#include "zevav/db/netz_zugriff.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/bvsetting/cprotokollitem.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// Marks a value as not set: code_123 returns it for unknown codes, a stored year equal to it
// becomes 0 in the key, and a protocol action equal to it makes the wrappers use their own
// default.
constexpr int kNichtGesetzt = 99999999;

// The context must stay "CImport", because translate finds a text only under the context it was
// filed with.
QString tr_netz(const char* text) { return QCoreApplication::translate("CImport", text); }

KlassenId klasse() { return cidatabase_klasse(); }

// Table and column names are pasted into the SQL text, since a placeholder can stand only for a
// value; the values themselves are bound through CSqlFelder.
CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_netze(id); }
CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_netze); }

CQString netztext(const CGGDatensatzBasis& netz)
{
    return gib_netztext(netz.schluessel, CQString(), 3, false);
}

void protokolliere(const CGGDatensatzBasis& netz, int aktion, const CQString& fehler)
{
    // The last argument tells success from failure: without an error it carries the check status
    // text, otherwise the error text.
    if (fehler.isEmpty())
        CProtokollItem(aktion, CQString(), netztext(netz), netz.gib_pruefstatus_text());
    else
        CProtokollItem(aktion, CQString(), netztext(netz), fehler);
}

// The write-status flag is the negation of the value.
void setze_schreibstatus(CGGDatensatzBasis& netz, bool wert) { netz.fschreibstatus = !wert; }

// "1" 0, "2" 1, "3" 2, anything else not set.
int code_123(const CQString& code)
{
    if (code == QLatin1String("1"))
        return 0;
    if (code == QLatin1String("2"))
        return 1;
    if (code == QLatin1String("3"))
        return 2;
    return kNichtGesetzt;
}

// Releases the lock the current user holds on the row; another user's lock
// stays.
void gib_sperre_frei(int netzid)
{
    CSqlFelder felder;
    // Only the lock column is cleared. The name column keeps its content, which ist_netz_gelockt
    // ignores because it reads the name only where the lock is 'X'.
    const SZeilensperre sperre{tabelle(), spalte(edbn_netzid), spalte(edbn_lock), spalte(edbn_namelock)};
    CQString sql(QStringLiteral("UPDATE %1 SET %2=NULL WHERE %3=?")
                     .arg(tabelle(), spalte(edbn_lock), spalte(edbn_netzid)));
    // Placeholders are matched by position, so the id is bound before gib_sperrbedingung adds its
    // condition and values.
    felder.binde(QVariant(netzid));
    sql += gib_sperrbedingung(sperre, felder, QStringList{gib_anwender()});
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    // A failure is only reported, not returned, so loescheNetz keeps the error that led to the
    // release.
    if (!abfrage.isActive())
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString("loescheNetz"), tabelle());
}

}  // namespace

namespace CImport {

int gibNetzID(const CSchluessel& schluessel)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_gibNetzID(schluessel);
    if (ist_server_modus(sv))
        return o2_server_gibNetzID(schluessel);
    return -1;
}

int o2_client_gibNetzID(const CSchluessel& schluessel)
{
    int id = -1;
    // Without an answer the result is -1, whatever the call left in id.
    if (!CZevavFassade::gib_instanz().gibNetzID(schluessel, id))
        return -1;
    return id;
}

int o2_server_gibNetzID(const CSchluessel& schluessel)
{
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    if (!verbindung)
        return -1;
    CSqlFelder felder;
    // Bound in the order of the placeholders, the year as text. The statement below leaves one
    // bracket open, which the branch after it closes.
    felder.binde(QVariant(QString::number(schluessel.jahr)));
    felder.binde(QVariant(QString(schluessel.evunummer)));
    felder.binde(QVariant(QString(schluessel.netz_nr)));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?) AND (%5=?)")
                      .arg(spalte(edbn_netzid), tabelle(), spalte(edbn_jahr), spalte(edbn_evunummer),
                           spalte(edbn_netz_nr));
    // Without a group the statement ends after three conditions. With one, a fourth compares the
    // edbn_XU column with the group's code, whose value must be bound last to meet the fourth
    // placeholder.
    if (schluessel.spgruppe == E_SPG_NICHT_GESETZT) {
        sql += QStringLiteral(");");
    } else {
        sql += QStringLiteral(" AND (%1=?));").arg(spalte(edbn_XU));
        felder.binde(QVariant(QString::fromStdString(gib_vdn_spannungsgruppe_code(schluessel.spgruppe))));
    }
    CSqlAbfrage abfrage(CQString(sql), felder, verbindung);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, CQString(sql), felder, klasse(), CQString("gibNetzID"),
                                     tabelle());
        return -1;
    }
    int id = -1;
    // Each row overwrites id: no row leaves -1, and ids 12 and 15 read in that order give 15.
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
    }
    return id;
}

int gibNetzIDMitEinspeisenetz(int netzid)
{
    if (netzid <= 0 || !ist_datenbank_verbunden())
        return -1;
    CSqlFelder felder;
    felder.binde(QVariant(netzid));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);")
                           .arg(spalte(edbn_netzid), tabelle(), spalte(edbn_feinspeisenetz)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    // Only the first row is used here, unlike in gibNetzID, which keeps the last one; a failed
    // statement and an empty result both give -1.
    if (!abfrage.isActive() || !abfrage.next())
        return -1;
    CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
    return CIDataBase::gib_sql_int_roh(abfrage.value(0));
}

CSchluessel gibSchluesselZuNetzID(int netzid)
{
    if (netzid <= 0)
        return CSchluessel();
    // The loaded networks are searched first, which saves the query and also works without a
    // connection. The key is then the one in memory, which may differ from the stored row.
    for (const auto& netz : gib_alle_netze())
        if (netz && netz->fiddatenbank == netzid)
            return netz->schluessel;
    if (!ist_datenbank_verbunden())
        return CSchluessel();
    CSqlFelder felder;
    felder.binde(QVariant(netzid));
    // The first arg call takes nine texts and fills the markers %1 to %9; %10 is left for the
    // second call. The order of the columns here fixes the indexes 0 to 7 used below.
    const CQString sql(QStringLiteral("SELECT %1,%2,%3,%4,%5,%6,%7,%8 FROM %9 WHERE (%10=?);")
                           .arg(spalte(edbn_jahr), spalte(edbn_evunummer), spalte(edbn_netz_nr),
                                spalte(edbn_XU), spalte(edbn_XL), spalte(edbn_XS), spalte(edbn_XE),
                                spalte(edbn_XB), tabelle())
                           .arg(spalte(edbn_netzid)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive() || !abfrage.next())
        return CSchluessel();
    CIDataBase::protokolliere_sql_zeile(abfrage, 8, false);
    auto text = [&](int i) { return CIDataBase::gib_sql_string(abfrage.value(i)); };
    CSchluessel k;
    const int jahr = CIDataBase::gib_sql_int_roh(abfrage.value(0));
    // The key's year is unsigned, so a negative number or the not-set marker must become 0 before
    // the cast: 2006 stays 2006, while -1 would otherwise turn into 4294967295.
    k.jahr = jahr < 0 || jahr == kNichtGesetzt ? 0u : static_cast<uint32_t>(jahr);
    k.evunummer = text(1);
    k.netz_nr = text(2);
    const CQString xu = text(3);
    // Only the first character of the stored text names the group. A code that
    // gib_vdn_spannungsgruppe rejects by throwing becomes not set, so the rest of the key is still
    // filled; an empty text leaves the group as the constructor made it.
    if (!xu.isEmpty()) {
        try {
            k.spgruppe = gib_vdn_spannungsgruppe(xu.left(1).toStdString());
        } catch (CFehlerBasis&) {
            k.spgruppe = E_SPG_NICHT_GESETZT;
        }
    }
    // Stored codes count from 1, the enum values from 0: "3" becomes 2. The enums read through
    // code_123 must keep their values in step with these codes.
    k.netzart = static_cast<ENetzart>(code_123(text(4)));
    k.sternpunkt = gib_vdn_sternpunkt(text(5).toStdString());
    k.erdschluss = static_cast<EErdschlusserfassung>(code_123(text(6)));
    k.erdseil = static_cast<EErdseil>(code_123(text(7)));
    return k;
}

CQString ist_netz_gelockt(int netzid)
{
    // A missing connection also gives an empty text, so a caller cannot take the empty result as
    // proof that the network is free.
    if (!ist_datenbank_verbunden())
        return CQString();
    CSqlFelder felder;
    felder.binde(QVariant(netzid));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4='X'));")
                           .arg(spalte(edbn_namelock), tabelle(), spalte(edbn_netzid), spalte(edbn_lock)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString("ist_netz_gelockt"),
                                     tabelle());
        return CQString();
    }
    CQString halter;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        halter = CIDataBase::gib_sql_string(abfrage.value(0));
    }
    return halter;
}

CQString lockNetz(const CNetzZeiger& netz)
{
    // The id -1 marks a record without a row, and the lock is kept in the row, so there is nothing
    // to lock.
    if (!netz || netz->fiddatenbank == -1)
        return CQString(tr_netz("Netz nicht in Datenbank !"));
    return lockNetzPrivat(netz);
}

CQString LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock, bool& islocked,
                  bool& modified, int* fehler_db_netze, int* zahl_netze)
{
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        return o2_client_LeseNetz(schluessel, zeit, setlock, islocked, modified, fehler_db_netze,
                                  zahl_netze);
    // This branch leaves islocked and modified as the caller set them, so the caller must start
    // both at false, as loescheNetz does.
    if (ist_server_modus(sv))
        return CQString();
    return CQString(tr_netz("Zugriffsmodus nicht gesetzt"));
}

CQString o2_client_LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze, int* zahl_netze)
{
    // Positions from an earlier SELECT are dropped before the server is asked, so that they are
    // not applied to a later read; gib_netz_select fills them again.
    gib_netz_spaltenpositionen().clear();
    return CZevavFassade::gib_instanz().LeseNetz(schluessel, zeit, setlock, islocked, modified,
                                                 fehler_db_netze, zahl_netze);
}

CQString loescheNetz(const CNetzZeiger& netz)
{
    if (!netz)
        return CQString(tr_netz("Netz nicht in Datenbank !"));
    // The holder has to be read before LeseNetz, which takes the lock in a client; afterwards an
    // earlier lock of the user could not be told from the one taken here.
    const bool client = ist_client_modus(CSessionVars::gib_instanz());
    // A lock the user held before stays when the delete fails.
    const CQString halter =
        client && netz->fiddatenbank != -1 ? ist_netz_gelockt(netz->fiddatenbank) : CQString();
    const bool schon_gesperrt = !halter.isEmpty() && halter == gib_anwender();
    bool islocked = false;
    bool modified = false;
    // In the server this returns empty and changes neither flag, so control goes on to
    // loescheNetzPrivat. With no access mode set, its error ends the delete.
    CQString fehler = LeseNetz(netz->schluessel, netz->fzeitletzteaenderung, true, islocked, modified);
    bool gesperrt_von_mir = false;
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(tr_netz("loescheNetz::Fehler beim Lesen aus DB"));
    } else if (islocked) {
        fehler = CQString(tr_netz("Das Netz wird noch BEARBEITET von ") +
                          QStringLiteral("'%1'").arg(netz->fuserletzteaenderung));
        CQCat::gib_instanz()->error(fehler);
    } else {
        // The server took the lock for this user.
        gesperrt_von_mir = client && !schon_gesperrt;
        setze_schreibstatus(*netz, false);
        // A client already holds the lock here, so the refusal must pass through the release below
        // instead of returning early.
        if (modified) {
            fehler = CQString(tr_netz("Das Netz wurde seit dem letzten Lesen von ") +
                              QStringLiteral("'%1'").arg(netz->fuserletzteaenderung) +
                              tr_netz(" bearbeitet !"));
            CQCat::gib_instanz()->error(fehler);
        } else if (client) {
            // The server deletes: its right and lock-holder checks apply.
            CQString text;
            fehler = CZevavFassade::gib_instanz().loescheNetz(false, true, *netz, text)
                         ? text
                         : CQString(KEINE_ANTWORT_VOM_SERVER);
            if (!fehler.isEmpty())
                CQCat::gib_instanz()->error(fehler);
        } else {
            fehler = loescheNetzPrivat(netz);
            if (!fehler.isEmpty())
                CQCat::gib_instanz()->error(fehler);
        }
    }
    // Example for a client: the user held no lock, LeseNetz took it and reported modified, so
    // fehler is set, gesperrt_von_mir is true and the lock is released. Had the user held the lock
    // before, gesperrt_von_mir would be false and the lock would stay.
    if (!fehler.isEmpty() && gesperrt_von_mir && netz->fiddatenbank != -1 && ist_datenbank_verbunden())
        gib_sperre_frei(netz->fiddatenbank);
    // The record's own action replaces the default 11 only for a successful delete; a failed or
    // refused one is logged as 13 with its error.
    const int aktion = netz->fprotokollaktion == kNichtGesetzt ? 11 : netz->fprotokollaktion;
    protokolliere(*netz, fehler.isEmpty() ? aktion : 13, fehler);
    return fehler;
}

CQString erzeugeNetz(const CNetzZeiger& netz)
{
    if (!netz)
        return CQString(tr_netz("Fehler beim Anlegen des Netzdatensatzes"));
    const bool virtuell = dynamic_cast<const CGGDatensatzVirtuell*>(netz.get()) != nullptr;
    const CQString fehler = schreibeNeuesNetz(netz, !virtuell);
    // As in loescheNetz, the record's own action counts only on success: with a value of 5,
    // success is logged as 5 and failure still as 9.
    const int aktion = netz->fprotokollaktion == kNichtGesetzt ? 1 : netz->fprotokollaktion;
    protokolliere(*netz, fehler.isEmpty() ? aktion : 9, fehler);
    return fehler;
}

CQString SchreibeNetz(const CNetzZeiger& netz, bool strukturupdate, bool unlock)
{
    // No protocol entry is written here, unlike in erzeugeNetz: the server branch of the save
    // writes its own.
    const CQString fehler = schreibeNetz(netz, strukturupdate, unlock);
    // Stored where the network is: a client's go with it to the server.
    if (!fehler.isEmpty() || !netz || !netz->ist_oe_schema() || !ist_server_modus(CSessionVars::gib_instanz()))
        return fehler;
    // The components are filed under the network's id, so they follow the successful save and read
    // the id only then. A record that is no CGGDatensatz, such as a purely virtual one, is
    // skipped.
    if (const auto* voll = dynamic_cast<const CGGDatensatz*>(netz.get()))
        schreibe_komponenten(voll->fiddatenbank, voll->gib_komponenten(false));
    return fehler;
}

}  // namespace CImport
