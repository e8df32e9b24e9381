// The edit lock of a fault: the state read from the fault's row, the lock
// written by the fault persistence's conditional UPDATE.
#include "zevav/db/stoerung_sperre.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/db/cbvdatabase.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/db/zeilensperre.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDateTime>

namespace CImport {

namespace {

using namespace stoe_spalte;

// Locks and releases a fault for editing and answers who holds it and whether it is closed. Client
// calls go through the facade with the fault's id, while the server functions work on the
// database. Locking first reads the lock mark and last-change time from the row, stops if either
// speaks against it, and only then leaves the write to lockStoerungPrivat. Releasing reads the
// holder first in the same way. Errors come back as text, so a caller of the lock functions must
// look at the text and at both flags.
QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

CQString nicht_verbunden() { return CQString(tr("Datenbank NICHT verbunden !")); }
CQString zugriffsfehler() { return CQString(tr("Fehler beim Zugriff auf Stoerungsdaten")); }

CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_stoe); }
CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_stoe(id); }

void melde(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& felder,
           const char* kontext)
{
    CIDataBase::melde_sql_fehler(abfrage, sql, felder, cidatabase_klasse(), CQString(kontext),
                                 tabelle());
}

// Changed since the record was read: the stored time against the record's
// without milliseconds.
bool ist_geaendert(const CStoerung& stoerung, const QVariant& wert)
{
    // The milliseconds are cleared on a local copy, so the record in memory keeps its own time.
    CZeitVDN eigene = stoerung.gib_zeitletzteaenderung();
    eigene.setze_millisek(0);
    QDateTime gespeichert = CIDataBase::gib_sql_datetime(wert);
    CCDataBase* v = CIDataBase::gib_datenbank();
    // On Oracle with a millisecond time format the stored value can carry a fraction, which is cut
    // too. A stored 10:15:30.250 then equals a record time of 10:15:30 instead of looking like a
    // change.
    if (v && v->gib_typ() == eOracle && ist_zeitformat_millisek())
        gespeichert.setTime(QTime(gespeichert.time().hour(), gespeichert.time().minute(),
                                  gespeichert.time().second(), 0));
    // Any difference counts as a change, even a stored time older than the record's.
    return CZeitVDN(gespeichert) != eigene;
}


// The lock mark and one more column of the first row of the fault (the
// rows counted; more than one logged as a duplicate of the record's key).
// Error text when the statement fails or finds no row (reported).
CQString lies_sperrzeile(const CStoerung& stoerung, int dbid, unsigned int zweite, const char* kontext,
                         bool& gesperrt, QVariant& wert)
{
    CSqlFelder felder;
    felder.binde(QVariant(dbid));
    const CQString sql(QStringLiteral("SELECT %1, %2").arg(spalte(edbs_lock), spalte(zweite)) +
                       QStringLiteral(" FROM %1 WHERE ").arg(tabelle()) +
                       QStringLiteral("%1=?").arg(spalte(edbs_stid)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    int anzahl = 0;
    // A failed statement is inactive and skips the loop, so it ends with a count of 0 in the same
    // error branch as a missing row.
    while (abfrage.isActive() && abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 2, false);
        // Further rows are only counted; the lock mark and the second value come from the first
        // one.
        if (++anzahl > 1)
            continue;
        gesperrt = CIDataBase::gib_sql_lock(abfrage.value(0));
        wert = abfrage.value(1);
    }
    if (anzahl == 0) {
        melde(abfrage, sql, felder, kontext);
        return zugriffsfehler();
    }
    // Duplicates are logged but do not fail the read, and the caller goes on with the first row's
    // values.
    if (anzahl > 1)
        melde_doppelte_stoerung(gib_schluessel_label(stoerung.gib_o(), stoerung.schluessel()), anzahl,
                                "(lockStoerung)");
    return CQString();
}

}  // namespace

SZeilensperre gib_stoerungssperre()
{
    return SZeilensperre{tabelle(), spalte(edbs_stid), spalte(edbs_lock), spalte(edbs_namelock)};
}

// The access mode decides which of the two functions runs. Both get the caller's flags by
// reference, so the answer arrives the same way from either.
CQString lockStoerung(int dbid, bool& gelockt, bool& modifiziert)
{
    return verteile_text([&] { return o2_client_lockStoerung(dbid, gelockt, modifiziert); },
                         [&] { return o2_server_lockStoerung(dbid, gelockt, modifiziert); });
}

CQString o2_client_lockStoerung(int dbid, bool& gelockt, bool& modifiziert)
{
    // Stops a fault that was never stored before the server is asked.
    if (dbid < 0)
        return CQString(tr("CImport::o2_client_lockStoerung() Störung nicht aus Datenbank gelesen"));
    return CZevavFassade::gib_instanz().lockStoerung(dbid, gelockt, modifiziert);
}

CQString o2_client_lockStoerung(CStoerung& stoerung, bool& gelockt, bool& modifiziert)
{
    return nur_im_client(
        [&] { return o2_client_lockStoerung(stoerung.gib_iddatenbank(), gelockt, modifiziert); },
        CQString("--"));
}

CQString o2_server_lockStoerung(int dbid, bool& gelockt, bool& modifiziert)
{
    if (!ist_datenbank_verbunden())
        return nicht_verbunden();
    if (dbid < 0)
        return CQString(tr("Störung nicht aus Datenbank gelesen"));
    // The fault must also be held in memory on the server, because its last-change time is what
    // the row is compared with.
    CStoerung* stoerung = finde_stoerung_nach_dbid(dbid);
    if (!stoerung)
        return CQString(tr("Störung nicht gefunden"));
    // Set before the read so that a failed read leaves the fault reported as changed rather than
    // as current. The error returns above leave both flags as the caller passed them.
    gelockt = false;
    modifiziert = true;

    QVariant aenderung;
    const CQString fehler = lies_sperrzeile(*stoerung, dbid, edbs_aenderung, "lockStoerung", gelockt, aenderung);
    if (!fehler.isEmpty())
        return fehler;
    // Without a valid stored time there is nothing to compare. The gap is logged and the fault
    // counts as unchanged, so it can still be locked.
    if (!CIDataBase::gib_sql_datetime(aenderung).isValid()) {
        modifiziert = false;
        const CSchluessel& k = stoerung->schluessel();
        CQCat::gib_instanz()->error(CQString(
            tr("Störung %1 %2 %3 %4 %5: fehlender Eintrag für 'letztes Bearbeitungsdatum' "
               "(Spalte %6)! Bitte Zel verständigen!")
                .arg(k.jahr)
                .arg(k.evunummer, QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe)),
                     k.netz_nr, stoerung->gib_o(), spalte(edbs_aenderung))));
    } else {
        modifiziert = ist_geaendert(*stoerung, aenderung);
    }
    // An empty text here does not mean that the lock was obtained; the flags say why nothing was
    // written.
    if (gelockt || modifiziert)
        return CQString();
    // The UPDATE changes the row only while it is free or the session's.
    const CQString sperrfehler = lockStoerungPrivat(*stoerung, true, false);
    // Clears the flag when the lock could not be written, so that the error text alone gives the
    // reason and no change is suggested.
    if (!sperrfehler.isEmpty())
        modifiziert = false;
    return sperrfehler;
}

CQString o2_client_loescheLockStoerung(CStoerung& stoerung)
{
    return nur_im_client(
        [&] { return CZevavFassade::gib_instanz().loescheLockStoerung(stoerung.gib_iddatenbank()); });
}

// Reads lock mark and holder from the row before writing. A row that is already free passes the
// holder test and goes through the same write.
CQString o2_server_loescheLockStoerung(CStoerung& stoerung)
{
    if (!ist_datenbank_verbunden())
        return nicht_verbunden();
    const int dbid = stoerung.gib_iddatenbank();
    if (dbid < 0)
        return CQString(tr("Störung nicht aus Datenbank gelesen !"));
    bool gesperrt = false;
    QVariant namelock;
    const CQString fehler =
        lies_sperrzeile(stoerung, dbid, edbs_namelock, "loescheLockStoerung", gesperrt, namelock);
    if (!fehler.isEmpty())
        return fehler;
    const CQString halter = CIDataBase::gib_sql_string(namelock);
    // Another user's lock stays; the record in memory may name that user.
    if (gesperrt && halter != gib_anwender())
        return CQString(tr("Stoerungsdatensatz mit id %1 ist gesperrt von %2").arg(dbid).arg(halter));
    // The last argument differs from the one used when locking: here the record's own change user
    // and time are kept.
    return lockStoerungPrivat(stoerung, false, true);
}

// The query matches only a row that bears the lock mark 'X', so a free fault yields no row and an
// empty holder.
CQString ist_stoerung_gelockt(int dbid)
{
    if (!ist_datenbank_verbunden())
        return CQString();
    CSqlFelder felder;
    felder.binde(QVariant(dbid));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(spalte(edbs_namelock), tabelle()) +
                       QStringLiteral("((%1=?) AND (%2='X'));").arg(spalte(edbs_stid), spalte(edbs_lock)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, "ist_stoerung_gelockt");
        return CQString();
    }
    CQString halter;
    int anzahl = 0;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
        // With duplicate rows the holder from the last one read is returned, and the duplicates
        // are logged.
        halter = CIDataBase::gib_sql_string(abfrage.value(0));
        ++anzahl;
    }
    if (anzahl > 1)
        melde_doppelte_stoerung_id(dbid, anzahl, "(ist_stoerung_gelockt)");
    return halter;
}

CQString ist_stoerung_gelockt(const CStoerung& stoerung)
{
    if (!ist_datenbank_verbunden() || stoerung.gib_iddatenbank() < 0)
        return CQString("???");
    return ist_stoerung_gelockt(stoerung.gib_iddatenbank());
}

bool ist_stoerung_abgeschlossen(int dbid)
{
    // Without a database, as after a failed query, the fault counts as closed, so a caller that
    // asks before editing holds back.
    if (!ist_datenbank_verbunden())
        return true;
    CSqlFelder felder;
    felder.binde(QVariant(dbid));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(spalte(edbs_closed), tabelle()) +
                       QStringLiteral("((%1=?) AND (%2='1'));").arg(spalte(edbs_stid), spalte(edbs_closed)));
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        melde(abfrage, sql, felder, "ist_stoerung_abgeschlossen");
        return true;
    }
    bool abgeschlossen = true;
    const int anzahl = zaehle_zeilen(abfrage, [&](const QSqlQuery& zeile) {
        abgeschlossen = CIDataBase::gib_sql_bool(zeile.value(0), false);
    });
    // The condition lets only closed rows through, so no row means open. An id that does not exist
    // also gives false.
    if (anzahl < 1)
        return false;
    if (anzahl > 1)
        melde_doppelte_stoerung_id(dbid, anzahl, "(ist_stoerung_abgeschlossen)");
    return abgeschlossen;
}

CQString pruefe_sperrhalter_stoerung(int dbid)
{
    // Passes the session user as the one permitted holder. The texts keep their places %1 for the
    // id and %2 for the holder, to be filled in by the check.
    return pruefe_zeile_nach_update(gib_stoerungssperre(), dbid, QStringList{gib_anwender()},
                                    tr("Stoerungsdatensatz mit id %1 nicht gefunden"),
                                    tr("Stoerungsdatensatz mit id %1 ist gesperrt von %2"),
                                    zugriffsfehler());
}

}  // namespace CImport
