// The server's read of one network: the SELECT by id or key, the mother
// network of a virtual one first, the lock and the change test.
#include "zevav/db/netz_lesen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/struktur_db.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace {

QString tr_netz(const char* text) { return QCoreApplication::translate("CImport", text); }

KlassenId klasse() { return cidatabase_klasse(); }

// The table and column names come from CIDataBase, so the SQL texts below hold no fixed names.
CQString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_netze(id); }
CQString tabelle() { return CIDataBase::gib_tabellenname(edbt_netze); }

CQString netztext(const CSchluessel& schluessel) { return gib_netztext(schluessel, CQString(), 3, false); }

// The condition of the read: by id, by the id in the operator number of a
// key without year, or by the key.
QString bedingung(int dbid, const CSchluessel& k, CSqlFelder& felder)
{
    // A key with year 0 carries the network id in its operator number: year 0 and "57" read the
    // network with id 57, just as dbid 57 does. The mother read below relies on this form.
    if (dbid != -1 || k.jahr == 0) {
        const int id = dbid != -1 ? dbid : k.evunummer.toInt(nullptr, 10);
        felder.binde(QVariant(id));
        return QStringLiteral(" WHERE (%1=?);").arg(spalte(edbn_netzid));
    }
    // The values are bound in the order in which the question marks appear in the text: year,
    // operator number, network number, voltage group. A new condition must keep both in step.
    felder.binde(QVariant(QString::number(k.jahr)));
    felder.binde(QVariant(QString(k.evunummer)));
    QString text = QStringLiteral(" WHERE ((%1=?) AND (%2=?) ").arg(spalte(edbn_jahr), spalte(edbn_evunummer));
    // An empty network number or an unset voltage group drops its condition. The key then fits
    // several networks, and the read takes all rows found.
    if (!k.netz_nr.isEmpty()) {
        text += QStringLiteral("AND (%1=?) ").arg(spalte(edbn_netz_nr));
        felder.binde(QVariant(QString(k.netz_nr)));
    }
    if (k.spgruppe == E_SPG_NICHT_GESETZT)
        return text + QStringLiteral(");");
    felder.binde(QVariant(QString::fromStdString(gib_vdn_spannungsgruppe_code(k.spgruppe))));
    return text + QStringLiteral("AND (%1=?));").arg(spalte(edbn_XU));
}

// A network read again carries its stored component values, as the load
// gives them; one without a component row keeps what it has.
void lies_komponenten_nach(CGGDatensatzBasis& netz)
{
    auto* voll = dynamic_cast<CGGDatensatz*>(&netz);
    // Component values are read again only for full records of the Austrian variants from 2014 on.
    if (!voll || !ist_oesterreich_variante() || netz.schluessel.jahr <= 2013u)
        return;
    const std::vector<int32_t> werte = CImport::lese_komponenten(netz.fiddatenbank);
    // A list shorter than ANZAHL_KOMPONENTEN is not applied, so the record is never filled from a
    // partial row.
    if (werte.size() >= static_cast<size_t>(CGGDatensatz::ANZAHL_KOMPONENTEN))
        voll->setze_komponenten(werte, false);
}

}  // namespace

namespace CImport {

// QSqlQuery::size gives -1 when a driver cannot report the number of rows. The caller tests for
// less than 1, so without this question such a driver would make every network look missing.
bool treiber_kennt_zeilenzahl()
{
    CCDataBase* verbindung = gib_zevav_datenbank() ? CIDataBase::gib_datenbank() : nullptr;
    if (!verbindung)
        return false;
    const QSqlDatabase db = verbindung->gib_qsqldatabase();
    return db.isValid() && db.driver() && db.driver()->hasFeature(QSqlDriver::QuerySize);
}

CQString o2_server_LeseNetz(const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze, int* zahl_netze)
{
    // The id -1 stands for no id and makes the condition use the key.
    return o2_server_LeseNetz(-1, schluessel, zeit, setlock, islocked, modified, fehler_db_netze,
                              zahl_netze);
}

// Reads the networks that fit the id or the key into memory and returns an empty text on success,
// otherwise the message. islocked and modified are set only by the first network taken; on an
// earlier return they keep the caller's values, so the caller must initialise them. The two
// counters are optional and are only ever increased, so one pair can serve several calls.
CQString o2_server_LeseNetz(int dbid, const CSchluessel& schluessel, const CZeitVDN& zeit, bool setlock,
                            bool& islocked, bool& modified, int* fehler_db_netze, int* zahl_netze)
{
    if (!ist_datenbank_verbunden())
        return CQString(tr_netz("Datenbank NICHT verbunden !"));
    CSqlFelder felder;
    const CQString sql(gib_netz_select() + bedingung(dbid, schluessel, felder));
    // A mother read builds the same list; its positions are put back after it.
    const std::map<unsigned int, int> positionen = gib_netz_spaltenpositionen();
    CSqlAbfrage abfrage(sql, felder, CIDataBase::gib_datenbank());
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, felder, klasse(), CQString("o2_server_LeseNetz"),
                                     tabelle());
        return CQString(tr_netz("Fehler beim Zugriff auf Netzdaten"));
    }
    // An early answer where the driver knows the row count. With other drivers an empty result is
    // noticed after the loop, when no network was taken.
    if (treiber_kennt_zeilenzahl() && abfrage.size() < 1)
        return CQString(tr_netz("Fehler: Netz in DB nicht vorhanden !"));

    const bool server = ist_server_modus(CSessionVars::gib_instanz());
    const bool virtuell_als_real = ist_netze_virtuell_in_real();
    const CQString anwender = gib_anwender();
    int genommen = 0;
    CNetzZeiger aktuell;
    while (abfrage.next()) {
        const int id = CIDataBase::gib_sql_int_minus1(abfrage.value(0));
        // Read rights are the server's: a network the session may not read
        // is not taken.
        if (server && !o2_server_bdarf_lesen(id))
            continue;
        const int pos_mutter = gib_netz_spaltenposition(edbn_virtid);
        // A column missing from the select list has a negative position and is treated as no
        // mother network.
        const int mutter = pos_mutter < 0 ? -1 : CIDataBase::gib_sql_int_minus1(abfrage.value(pos_mutter));
        if (mutter != -1 && !virtuell_als_real) {
            CSchluessel mutterschluessel = gib_schluessel_zu_id(mutter);
            // Year 0 means that no key is known for the mother's id. The id then travels in the
            // operator number, for example "57", which bedingung turns back into a read by id.
            if (mutterschluessel.jahr == 0) {
                mutterschluessel = CSchluessel();
                mutterschluessel.evunummer = CQString(QString::number(mutter));
            }
            qDebug().noquote() << QStringLiteral("Lese Mutternetz mit ID %1").arg(mutter);
            bool mutter_gesperrt = false;
            bool mutter_geaendert = false;
            // The mother is read without a lock and without the counters, so only the networks
            // asked for are locked and counted. A mother that cannot be read ends the whole call
            // before the virtual network is read.
            const CQString fehler = o2_server_LeseNetz(mutterschluessel, CZeitVDN(), false, mutter_gesperrt,
                                                       mutter_geaendert);
            // Put back before the error is tested; the rows of this query that follow, and
            // leseNetzPrivat, depend on the positions of this list.
            gib_netz_spaltenpositionen() = positionen;
            if (!fehler.isEmpty())
                return CQString(tr_netz("Mutternetz mit ID %1 kann NICHT aus Datenbank gelesen werden: %2")
                                    .arg(mutter)
                                    .arg(fehler));
        }
        bool gelesen = false;
        bool gesperrt = false;
        const CQString fehler = leseNetzPrivat(2, abfrage, gelesen, gesperrt, aktuell, false);
        if (!fehler.isEmpty()) {
            // The error is counted and logged only for a caller that passes the counter; any other
            // caller just gets the text. In both cases the remaining rows are not read.
            if (fehler_db_netze) {
                ++*fehler_db_netze;
                protokolliere_meldung(E_SYNTAXFEHLER, klasse(), CQString("o2_server_LeseNetz"),
                                      CQString(tr_netz("Netz %1 %2").arg(netztext(schluessel), fehler)));
            }
            return fehler;
        }
        if (gelesen && aktuell)
            lies_komponenten_nach(*aktuell);
        // The order of the tests matters: genommen goes up for each network read, while lock and
        // change test run for the first one only. With three matching rows genommen ends at 3, and
        // islocked and modified describe row one.
        if (gelesen && ++genommen == 1 && aktuell) {
            // The lock of the user himself does not count as held.
            islocked = gesperrt && aktuell->fuserletzteaenderung != anwender;
            modified = aktuell->fzeitletzteaenderung != zeit;
            // The lock is taken only when asked for and when no other user holds it. If locking
            // fails, its message is returned although the network has already been read.
            if (setlock && !islocked) {
                const CQString sperre = lockNetzPrivat(aktuell);
                if (!sperre.isEmpty())
                    return sperre;
            }
        }
        if (zahl_netze) {
            ++*zahl_netze;
            // The network number comes from the row just read, the other parts from the key asked
            // for, because a key without a number can fit several networks.
            protokolliere_meldung(E_INFO, klasse(), CQString("o2_server_LeseNetz"),
                                  CQString(tr_netz("Netz %1 %2 %3 %4 aus Datenbank gelesen")
                                               .arg(schluessel.jahr)
                                               .arg(schluessel.evunummer)
                                               .arg(static_cast<int>(schluessel.spgruppe))
                                               .arg(aktuell ? aktuell->schluessel.netz_nr : CQString())));
        }
    }
    if (genommen == 0)
        return CQString(tr_netz("Fehler: Netz in DB nicht vorhanden (ggf. keine Leserechte) !"));
    return CQString();
}

}  // namespace CImport
