/*
 * Decides what a user may do in a network, and reads and changes the table rows behind those
 * decisions. In client mode a question goes to the CRechteAnfragen object that was set; in server
 * mode the o2_server functions decide from the user's session rights, his module right for the
 * current sector and the rows of his group. Whatever cannot be answered counts as no right.
 * Functions that change the table check the permission first, and on a server the list in memory
 * is then reloaded. That list and the two exchangeable sources each have their own lock.
 */
#include "users/rechte/caclright.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/rechte.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/bvtabelle.h"

#include <QCoreApplication>
#include <QDebug>

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

ORV_KLASSE_DEF(CAclRight, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CAclRight", text)); }

// The rights list: answers read it under the shared lock, every change
// takes the exclusive one.
struct SRechteliste {
    std::shared_mutex sperre;
    std::list<CAclRight> eintraege;
};

// Created at the first call and never deleted, so the lock stays valid for threads that still ask
// while the program ends.
SRechteliste& liste()
{
    static SRechteliste* l = new SRechteliste();
    return *l;
}

// Two replaceable sources: anfragen answers the questions of a client, sitzung replaces the
// built-in way to find the asking user's rights. Either may be empty.
struct SQuellen {
    std::mutex sperre;
    std::shared_ptr<CRechteAnfragen> anfragen;
    FSitzungsrechte sitzung;
};

SQuellen& quellen()
{
    static SQuellen* q = new SQuellen();
    return *q;
}

// Returns a shared_ptr copy, so the object outlives the running question even if
// setze_rechte_anfragen exchanges it meanwhile. The lock is not held during the question.
std::shared_ptr<CRechteAnfragen> anfragen()
{
    std::lock_guard<std::mutex> s(quellen().sperre);
    return quellen().anfragen;
}

// The number of the application mode serves both as the sector stored in the rows and as the
// module bit that darf_modul tests.
int32_t aktueller_sektor() { return static_cast<int32_t>(gib_app_modus()); }

bool ist_client() { return CSessionVars::gib_instanz().ist_client_modus(); }
bool ist_server() { return CSessionVars::gib_instanz().ist_server_modus(); }

// A missing row and a failed read are kept apart because gib_sitzungsrechte ends the session for
// the first but not for the second.
enum class EZeile { gefunden, fehlt, lesefehler };

// e_t_user row of a user: group, right level and modules, read at every
// question so that a changed or deleted row counts at once. A module whose
// column is not described is not allowed, except to an administrator.
SSitzungsrechte lies_benutzer(int32_t anwender_id, EZeile& stand)
{
    SSitzungsrechte r;
    r.module = 0;
    // Set in advance, so that each return before the query has run counts as a read error and does
    // not cost the user his session.
    stand = EZeile::lesefehler;
    // No user has such an id, so the answer is known without a query.
    if (anwender_id <= 0) {
        stand = EZeile::fehlt;
        return r;
    }
    CBVTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString gruppe = t.spalte(e_us_g_ggid);
    const CQString recht = t.spalte(e_us_s_right);
    if (!t.gueltig() || id.isEmpty() || gruppe.isEmpty() || recht.isEmpty()) return r;
    QStringList spalten{gruppe, recht};
    // Remembers which module each selected column belongs to, since undescribed ones are skipped.
    // If modules 0, 1 and 3 are described, their values stand in columns 2, 3 and 4, and a true
    // value in column 4 sets bit 3, which is 8.
    std::vector<int32_t> modul_der_spalte;
    for (int32_t m = 0; m < 5; ++m) {
        const CQString spalte = t.spalte(BV_MODUL_SPALTEN[m]);
        if (spalte.isEmpty()) continue;
        spalten << spalte;
        modul_der_spalte.push_back(m);
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?;")
                           .arg(spalten.join(QLatin1Char(',')), t.name(), id));
    CSqlFelder werte;
    werte.binde(QVariant(anwender_id));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, CAclRight::klassen_id(), CQString("gib_sitzungsrechte"),
                         t.name());
        return r;
    }
    // The query has worked, so from here on no row means that the user does not exist.
    stand = EZeile::fehlt;
    if (abfrage.next()) {
        stand = EZeile::gefunden;
        bool ok = false;
        const int g = abfrage.value(0).toInt(&ok);
        // If the group is not a number, neither group nor right level is taken over and both keep
        // their defaults. The modules are still read.
        if (ok) {
            r.gruppen_id = g;
            r.recht_stufe = recht_aus_kennung(t.db()->gib_text(abfrage.value(1)));
        }
        for (size_t i = 0; i < modul_der_spalte.size(); ++i)
            if (t.db()->gib_bool(abfrage.value(static_cast<int>(2 + i)), false))
                r.module |= 1u << modul_der_spalte[i];
        // The right "A" works in every module.
        if (rechte_flags(r.recht_stufe).admin) r.module = ALLE_MODULE;
    }
    return r;
}

// Used while no source is set. Outside server mode it returns the defaults; in the server a
// selected session is checked against the user table at each call.
SSitzungsrechte eingebaute_sitzungsrechte()
{
    SSitzungsrechte r;
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (!sv.ist_server_modus()) return r;
    if (!sv.gib_session_gewaehlt()) {
        // The server's own values: written only by the server itself.
        const CSessionDaten& eigen = sv.gib_server();
        const QVariant g = eigen.gib_sessionvar(QStringLiteral("CUserMan/meine_gruppenid"));
        const QVariant s = eigen.gib_sessionvar(QStringLiteral("CUserMan/my_right"));
        r.gruppen_id = g.isValid() ? g.toInt() : 0;
        r.recht_stufe = s.isValid() ? s.toInt() : ACL_KEIN;
        return r;
    }
    return gib_sitzungsrechte(sv.gib_aktuelle_session());
}

// The sector of the call when the asking user may work in it, else -1.
int32_t erlaubter_sektor(const SSitzungsrechte& wer)
{
    const int32_t sektor = aktueller_sektor();
    // Sector 1 needs bit 1, so a module mask of 2 or 3 allows it, while a mask of 1 gives -1 and
    // the callers refuse.
    return darf_modul(wer, sektor) ? sektor : -1;
}

// For the level in a rights row. Unlike in rechte_flags, the numbers 4, 5 and 7 do not allow
// reading here.
bool erlaubt_lesen(int32_t recht) { return recht >= 0 && recht <= 3; }

// The five columns in the order of the SELECT.
struct SSpalten {
    CQString id, gruppe, netz, typ, recht;
    bool vollstaendig() const
    {
        return !id.isEmpty() && !gruppe.isEmpty() && !netz.isEmpty() && !typ.isEmpty() &&
               !recht.isEmpty();
    }
};

// This order is shared with the SELECT and with lese_record, which reads the values by position 0
// to 4. Change all three together.
SSpalten spalten(const CBVTabelle& t)
{
    return {t.spalte(e_ac_r_id), t.spalte(e_ac_g_ggid), t.spalte(e_ac_g_netid),
            t.spalte(e_ac_e_typ), t.spalte(e_ac_s_rigth)};
}

// "SELECT id,grp,netz,typ,recht FROM t" or empty (reported).
CQString select_teil(const CBVTabelle& t)
{
    // A missing database gives an empty text without a message, while a missing table or column is
    // reported. schreibe and loesche call this function just for that report.
    if (!t.hat_datenbank()) return CQString();
    if (!t.tabelle()) {
        CQCat::gib_instanz()->error(tr("Definition der Tabelle 'e_t_access' fehlt!"));
        return CQString();
    }
    const SSpalten s = spalten(t);
    if (!s.vollstaendig()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Struktur oder Definition der Tabelle '%1' fehlerhaft!").arg(t.name())));
        return CQString();
    }
    return CQString(QStringLiteral("SELECT %1,%2,%3,%4,%5 FROM %6")
                        .arg(s.id, s.gruppe, s.netz, s.typ, s.recht, t.name()));
}

// The sector condition: typ, or for 0 also rows without sector. One value
// is bound.
CQString sektor_bedingung(const CQString& spalte, int32_t typ, CSqlFelder& werte)
{
    // The question marks are filled by position, so call this after binding the values of all
    // conditions that stand further left. For typ 0 and a column x the text is "((x=?) OR (x IS
    // NULL))", still with one value.
    werte.binde(QVariant(typ));
    if (typ != 0) return CQString(QStringLiteral("(%1=?)").arg(spalte));
    return CQString(QStringLiteral("((%1=?) OR (%1 IS NULL))").arg(spalte));
}

void log_zeile(CQLogBase* log, const CQString& text)
{
    if (log) log->neue_textzeile(text, 0);
}

void log_fehler(CQLogBase* log)
{
    if (log) log->setze_fehler();
}

void melde_keine_berechtigung(const char* methode)
{
    protokolliere_meldung(4, CAclRight::klassen_id(), CQString(methode),
                          tr("Keine Berechtigung zum Ändern der Netz-Rechte"));
}

bool lies_liste(CQLogBase* log);

// The server's answers follow its own changes at once.
void frische_serverliste_auf()
{
    // Reloads the whole table. The result is not passed on, as the change itself has already
    // succeeded.
    if (ist_server()) lies_liste(nullptr);
}

int32_t schreibe(bool neu, int32_t stid, int32_t netz_id, int32_t grp_id, int32_t typ,
                 int32_t acright, bool auffrischen)
{
    // Returns the id of the row or -1. For a new row stid is ignored; for an existing one only
    // group and right change, and netz_id and typ are ignored. kopiere_rechte passes auffrischen
    // as false to avoid one reload per row.
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) return -1;
    if (!CAclRight::darf_rechte_verwalten()) {
        melde_keine_berechtigung("schreibe_record");
        return -1;
    }
    const SSpalten s = spalten(t);
    if (!t.gueltig() || !s.vollstaendig()) {
        select_teil(t);  // reports what is missing
        return -1;
    }
    CCDataBase* db = t.db();
    const CQString kennung = recht_kennung(acright);

    auto bei_fehler = [&](const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte) {
        zeige_sql_fehler(abfrage, sql, werte, CAclRight::klassen_id(), CQString("schreibe_record"),
                         t.name());
        melde_kritisch(gib_hauptwidget(), gib_programmname(),
                       tr("Fehler beim Zugriff auf Rechtetabelle !"));
    };

    if (neu) {
        int id = 0;
        bool einfuegen = false;
        // einfuegen chooses the statement below: true means the row must still be inserted with
        // this id, false means a row holding just the id exists and is filled by an UPDATE. A
        // non-empty return text is a failure.
        if (!db->NeuerDatensatz(t.name(), s.id, id, einfuegen).isEmpty()) return -1;
        CSqlFelder felder;
        auto felder_fuellen = [&](bool insert) {
            schreibe_feld_int(insert, felder, s.gruppe, grp_id);
            schreibe_feld_int(insert, felder, s.netz, netz_id);
            // Stored as NULL, which sektor_bedingung and lese_record treat as sector 0.
            if (typ == ACL_KEIN)
                db->schreibe_feld_null(insert, felder, s.typ);
            else
                schreibe_feld_int(insert, felder, s.typ, typ);
            db->schreibe_feld_text(insert, felder, s.recht, 0, kennung);
        };
        CQString sql;
        if (einfuegen) {
            schreibe_feld_int(true, felder, s.id, id);
            felder_fuellen(true);
            // mid(1) cuts the first character of the collected lists, so each must begin with one
            // separator.
            sql = CQString(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                               .arg(t.name(), felder.spalten().mid(1), felder.werte().mid(1)));
        } else {
            felder_fuellen(false);
            // Bound after the fields, because its question mark stands last in the statement.
            felder.binde(QVariant(id));
            sql = CQString(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?;")
                               .arg(t.name(), felder.spalten().mid(1), s.id));
        }
        CSqlAbfrage abfrage(sql, felder, db);
        if (!abfrage.isActive()) {
            bei_fehler(abfrage, sql, felder);
            if (!einfuegen) {
                // Drop the row that holds only the new id.
                CSqlFelder w;
                w.binde(QVariant(id));
                CSqlAbfrage weg(CQString(QStringLiteral("DELETE FROM %1 WHERE %2=?;")
                                             .arg(t.name(), s.id)),
                                w, db);
            }
            return -1;
        }
        // Outside the server just the new entry is added to the list in memory. The server rereads
        // the table, unless the caller does so itself after several rows.
        if (!ist_server())
            CAclRight::neues_recht(id, netz_id, grp_id, typ, acright);
        else if (auffrischen)
            frische_serverliste_auf();
        return id;
    }

    CSqlFelder felder;
    schreibe_feld_int(false, felder, s.gruppe, grp_id);
    db->schreibe_feld_text(false, felder, s.recht, 0, kennung);
    // The id comes last here too, after the two values of the SET part.
    felder.binde(QVariant(stid));
    const CQString sql(QStringLiteral("UPDATE %1 SET %2 WHERE (%3=?);")
                           .arg(t.name(), felder.spalten().mid(1), s.id));
    CSqlAbfrage abfrage(sql, felder, db);
    if (!abfrage.isActive()) {
        bei_fehler(abfrage, sql, felder);
        return -1;
    }
    if (auffrischen) frische_serverliste_auf();
    return stid;
}

// Carries out a DELETE whose condition names columns by the marks {id}, {netz} and {typ}; they are
// replaced once the checked names are known, so "{id}=?" becomes the id column and its bound
// value. The permission must be checked by the caller. An empty result means success, or that
// there is no database.
CQString loesche(const char* methode, const CQString& bedingung, const CSqlFelder& werte)
{
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) return CQString();
    const SSpalten s = spalten(t);
    const CQString fehlertext = tr("loesche_rechte: Fehler beim Zugriff auf Rechtetabelle !");
    if (!t.gueltig() || !s.vollstaendig()) {
        select_teil(t);
        return fehlertext;
    }
    CQString sql(QStringLiteral("DELETE FROM %1 WHERE %2;").arg(t.name(), bedingung));
    sql.replace(QStringLiteral("{id}"), s.id);
    sql.replace(QStringLiteral("{netz}"), s.netz);
    sql.replace(QStringLiteral("{typ}"), s.typ);
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, CAclRight::klassen_id(), CQString(methode), t.name());
        return fehlertext;
    }
    frische_serverliste_auf();
    return CQString();
}

}  // namespace

// ---------------------------------------------------------------------------

CAclRight::CAclRight() = default;

CAclRight::CAclRight(int32_t stid_, int32_t netz_id_, int32_t grp_id_, int32_t typ_,
                     int32_t acright_)
    : stid(stid_), netz_id(netz_id_), grp_id(grp_id_), typ(typ_), acright(acright_)
{
}

CAclRight::~CAclRight() = default;

void CAclRight::ausgabe(std::ostream&) const {}

CRechteAnfragen::~CRechteAnfragen() = default;

// Returns the previous object so that the caller can set it again later. Setting null removes the
// source, and client questions are then answered with no right.
std::shared_ptr<CRechteAnfragen> setze_rechte_anfragen(std::shared_ptr<CRechteAnfragen> neu)
{
    std::lock_guard<std::mutex> s(quellen().sperre);
    std::swap(quellen().anfragen, neu);
    return neu;
}

void setze_sitzungsrechte_quelle(FSitzungsrechte quelle)
{
    std::lock_guard<std::mutex> s(quellen().sperre);
    quellen().sitzung = std::move(quelle);
}

bool ist_sitzungsrechte_quelle_gesetzt()
{
    std::lock_guard<std::mutex> s(quellen().sperre);
    return static_cast<bool>(quellen().sitzung);
}

SSitzungsrechte gib_sitzungsrechte()
{
    // The function is copied and called without the lock, so a source may take its time or call
    // the setters here without a deadlock.
    FSitzungsrechte quelle;
    {
        std::lock_guard<std::mutex> s(quellen().sperre);
        quelle = quellen().sitzung;
    }
    return quelle ? quelle() : eingebaute_sitzungsrechte();
}

// Turns a right level into flags, each built from those set before it, so the order of the lines
// matters. Level 3 gives write, wnetz, wstoe and read; level 2 only wnetz and read; level 7 only
// schutz and read. A number not named here gives no flag.
SRechteFlags rechte_flags(int32_t i)
{
    SRechteFlags f;
    f.admin = i == 5;
    f.grant = i == 4 || f.admin;
    f.write = i == 3 || f.grant;
    f.wnetz = i == 2 || f.write;
    f.wstoe = i == 1 || f.write;
    f.schutz = i == 7;
    f.read = i == 0 || f.wnetz || f.wstoe || f.schutz;
    return f;
}

// Checks the session's user against his table row. A row found refreshes the session values, and a
// row that is gone ends the session. After a read error the session stays as it is, but the result
// holds no module, so darf_modul refuses this one question.
SSitzungsrechte gib_sitzungsrechte(CSessionDaten& sitzung)
{
    SSitzungsrechte r;
    if (!mit_benutzerverwaltung()) {
        // As the login: every user holds every right.
        r.gruppen_id = 0;
        r.recht_stufe = 5;
        return r;
    }
    EZeile stand = EZeile::lesefehler;
    r = lies_benutzer(sitzung.fanwender_id, stand);
    if (stand == EZeile::gefunden) {
        schreibe_rechte_in_sitzung(sitzung, r.gruppen_id, r.recht_stufe);
    } else if (stand == EZeile::fehlt && sitzung.fanwender_id > 0) {
        beende_sitzung(sitzung);
    }
    return r;
}

bool darf_modul(const SSitzungsrechte& wer, int32_t modul)
{
    // The range test comes first because shifting a 32-bit value by a negative number or by 32 and
    // more is undefined.
    return modul >= 0 && modul < 32 && (wer.module & (1u << modul)) != 0;
}

void schreibe_rechte_in_sitzung(CSessionDaten& session, int32_t gruppen_id, int32_t recht_stufe)
{
    // Written only where the value changes: the questions of one call may
    // come from several threads.
    auto setze = [&session](const QString& schluessel, const QVariant& wert) {
        if (!session.sessionvar_gleich(schluessel, wert)) session.setze_sessionvar(schluessel, wert);
    };
    // All flags come from the one level, so the session values cannot contradict each other.
    const SRechteFlags f = rechte_flags(recht_stufe);
    // The cast stores -1, the value for no group, as the unsigned number 4294967295.
    setze(QStringLiteral("CUserMan/meine_gruppenid"), QVariant(static_cast<unsigned>(gruppen_id)));
    setze(QStringLiteral("CUserMan/my_right"), QVariant(static_cast<unsigned>(recht_stufe)));
    setze(QStringLiteral("CUserMan/b_admin"), f.admin);
    setze(QStringLiteral("CUserMan/b_grant"), f.grant);
    setze(QStringLiteral("CUserMan/b_write"), f.write);
    setze(QStringLiteral("CUserMan/b_wnetz"), f.wnetz);
    setze(QStringLiteral("CUserMan/b_wstoe"), f.wstoe);
    setze(QStringLiteral("CUserMan/b_read"), f.read);
    setze(QStringLiteral("CUserMan/b_schutz"), f.schutz);
    setze(QStringLiteral("COVmisc/orvesta_admin"), f.admin);
}

void beende_sitzung(CSessionDaten& session)
{
    // Reported before the fields are cleared, since the message names the user and his id.
    protokolliere_meldung(4, CAclRight::klassen_id(), CQString("beende_sitzung"),
                          CQString(QStringLiteral("Sitzung beendet: Anwender '%1' (Id %2) nicht mehr vorhanden")
                                       .arg(session.fanwender)
                                       .arg(session.fanwender_id)));
    session.fanwender.clear();
    // With this id lies_benutzer answers "missing" without a query, and the test for an id above 0
    // in gib_sitzungsrechte prevents the session from being ended a second time.
    session.fanwender_id = -1;
    session.fgruppen_id = -1;
    schreibe_rechte_in_sitzung(session, -1, ACL_KEIN);
    session.setze_sessionvar(QStringLiteral("CAclUser/meine_user_id"), QVariant(static_cast<unsigned>(-1)));
}

bool CAclRight::darf_rechte_verwalten()
{
    // The server takes the level from gib_sitzungsrechte and not from the stored flag b_grant, so
    // a right withdrawn in the table counts at the next call. Levels 4 and 5 hold the grant flag.
    if (ist_server()) {
        const SRechteFlags f = rechte_flags(gib_sitzungsrechte().recht_stufe);
        return f.grant;
    }
    if (ist_administrator()) return true;
    return lies_sessionwert(QStringLiteral("CUserMan/b_grant")).toBool();
}

// ---------------------------------------------------------------------------
// Questions

int32_t CAclRight::gib_netz_recht(int32_t netz_id, int32_t grp_id)
{
    if (ist_client()) {
        int32_t recht = ACL_KEIN;
        if (auto a = anfragen()) {
            int32_t antwort = ACL_KEIN;
            // The answer counts only when the call reports success. Without a source or after a
            // failed call the result stays ACL_KEIN.
            if (a->gib_netz_recht(netz_id, grp_id, antwort)) recht = antwort;
        }
        return recht;
    }
    if (ist_server()) return o2_server_gib_netz_recht(netz_id, grp_id);
    // Neither desktop nor server: no right is known (0 would be "read").
    return ACL_KEIN;
}

namespace {

// Common path of the three yes-or-no questions: aufruf is the method asked in client mode, server
// the function called in server mode. The answer is no without a source, after a failed call and
// in any other mode.
bool frage_darf(bool (CRechteAnfragen::*aufruf)(int32_t, bool&), int32_t netz_id,
                bool (*server)(int32_t))
{
    if (ist_client()) {
        bool darf = false;
        if (auto a = anfragen()) {
            bool antwort = false;
            if (((*a).*aufruf)(netz_id, antwort)) darf = antwort;
        }
        return darf;
    }
    if (ist_server()) return server(netz_id);
    return false;
}

}  // namespace

bool CAclRight::bdarf_lesen(int32_t netz_id)
{
    return frage_darf(&CRechteAnfragen::bdarf_lesen, netz_id, &o2_server_bdarf_lesen);
}

bool CAclRight::bdarf_nschreiben(int32_t netz_id)
{
    return frage_darf(&CRechteAnfragen::bdarf_nschreiben, netz_id, &o2_server_bdarf_nschreiben);
}

bool CAclRight::bdarf_sschreiben(int32_t netz_id)
{
    return frage_darf(&CRechteAnfragen::bdarf_sschreiben, netz_id, &o2_server_bdarf_sschreiben);
}

int32_t CAclRight::aclright_ngruppe_vorhanden(int32_t grp_id)
{
    if (ist_client()) {
        // Stays 0 when no source is set or the call fails, so 0 does not prove that the group has
        // no rows.
        int32_t anzahl = 0;
        if (auto a = anfragen()) {
            int32_t antwort = 0;
            if (a->aclright_ngruppe_vorhanden(grp_id, antwort)) anzahl = antwort;
        }
        return anzahl;
    }
    if (ist_server()) return o2_server_aclright_ngruppe_vorhanden(grp_id);
    return 0;
}

namespace {

// The rows of the group, of one network when netz_id is given and of one
// sector when sektor is given, in table order. With a user-management
// database they are read from the table at every question, so that a right
// changed or taken away beside the server counts at once; without one the
// list answers. A failed read gives no row (or the rows before a row that
// cannot be read).
std::vector<CAclRight> rechte_zeilen(int32_t grp_id, const int32_t* netz_id, const int32_t* sektor)
{
    std::vector<CAclRight> zeilen;
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) {
        // Rows loaded by lese_record hold sector 0 where the table has NULL, so the plain
        // comparison finds the same rows as sektor_bedingung does in SQL.
        std::shared_lock<std::shared_mutex> s(liste().sperre);
        for (const CAclRight& r : liste().eintraege)
            if (r.gib_grp_id() == grp_id && (!netz_id || r.gib_netz_id() == *netz_id) &&
                (!sektor || r.gib_typ() == *sektor))
                zeilen.push_back(r);
        return zeilen;
    }
    CQString sql = select_teil(t);
    if (sql.isEmpty() || !t.hat_verbindung()) return zeilen;
    // The values are bound in the order group, network, sector, and the conditions are added in
    // the same order. Keep both in step, since the question marks are matched by position.
    CSqlFelder werte;
    werte.binde(QVariant(grp_id));
    QString bedingung = QStringLiteral("(%1=?)").arg(t.spalte(e_ac_g_ggid));
    if (netz_id) {
        werte.binde(QVariant(*netz_id));
        bedingung += QStringLiteral(" AND (%1=?)").arg(t.spalte(e_ac_g_netid));
    }
    if (sektor) bedingung += QStringLiteral(" AND ") + sektor_bedingung(t.spalte(e_ac_e_typ), *sektor, werte);
    sql += CQString(QStringLiteral(" WHERE %1;").arg(bedingung));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, CAclRight::klassen_id(), CQString("rechte_zeilen"), t.name());
        return zeilen;
    }
    int anzahl = 0;
    int nr = 0;
    bool weiter = true;
    while (weiter) {
        bool ok = true;
        // lese_record returns an object the caller owns; the unique_ptr frees it on the break as
        // well.
        std::unique_ptr<CAclRight> r(CAclRight::lese_record(abfrage, nullptr, weiter, ok, anzahl, nr));
        if (!weiter || !ok || !r) break;
        zeilen.push_back(*r);
    }
    return zeilen;
}

}  // namespace

// Looks up the given group, not the asking user's own, but the user needs the module right for the
// current sector. The first matching row decides; without a row the answer is ACL_KEIN.
int32_t o2_server_gib_netz_recht(int32_t netz_id, int32_t grp_id)
{
    const int32_t sektor = erlaubter_sektor(gib_sitzungsrechte());
    if (sektor < 0) return ACL_KEIN;
    const std::vector<CAclRight> zeilen = rechte_zeilen(grp_id, &netz_id, &sektor);
    return zeilen.empty() ? ACL_KEIN : zeilen.front().gib_acright();
}

bool o2_server_bdarf_lesen(int32_t netz_id)
{
    // Asks in three steps: first the module right, without which nothing else counts, then the
    // user's general level, and last the row of his group for this network. A user whose level
    // includes reading needs no row.
    const SSitzungsrechte wer = gib_sitzungsrechte();
    const int32_t sektor = erlaubter_sektor(wer);
    if (sektor < 0) return false;
    if (rechte_flags(wer.recht_stufe).read) return true;
    // Gas without a network: the first gas row of the group.
    const bool jedes_netz = sektor == 1 && netz_id == ACL_KEIN;
    const std::vector<CAclRight> zeilen = rechte_zeilen(wer.gruppen_id, jedes_netz ? nullptr : &netz_id, &sektor);
    return !zeilen.empty() && erlaubt_lesen(zeilen.front().gib_acright());
}

namespace {

bool server_schreiben(int32_t netz_id, bool netze, const char* name)
{
    // netze chooses between the two kinds of writing, level 2 when true and level 1 when false. As
    // in reading, the module right comes first, then the general level, then the group's row.
    const SSitzungsrechte wer = gib_sitzungsrechte();
    const int32_t sektor = erlaubter_sektor(wer);
    if (sektor < 0) return false;
    const SRechteFlags f = rechte_flags(wer.recht_stufe);
    if (f.write || (netze ? f.wnetz : f.wstoe)) return true;
    const std::vector<CAclRight> zeilen = rechte_zeilen(wer.gruppen_id, &netz_id, &sektor);
    const int32_t a = zeilen.empty() ? ACL_KEIN : zeilen.front().gib_acright();
    // A row with level 2 allows o2_server_bdarf_nschreiben but not o2_server_bdarf_sschreiben,
    // level 1 the reverse, and level 3 allows both. Any other number in the row allows neither.
    const bool antwort = a == 3 || a == (netze ? 2 : 1);
    qDebug() << name << static_cast<unsigned>(netz_id) << " gruppenid " << wer.gruppen_id
             << "session user id"
             << lies_sessionwert(QStringLiteral("CAclUser/meine_user_id")).toInt();
    return antwort;
}

}  // namespace

bool o2_server_bdarf_nschreiben(int32_t netz_id)
{
    return server_schreiben(netz_id, true, "o2_server_bdarf_nschreiben id");
}

bool o2_server_bdarf_sschreiben(int32_t netz_id)
{
    return server_schreiben(netz_id, false, "o2_server_bdarf_sschreiben id");
}

int32_t o2_server_aclright_ngruppe_vorhanden(int32_t grp_id)
{
    // Counts the group's rows over all networks and sectors, without asking for the user's module
    // right.
    return static_cast<int32_t>(rechte_zeilen(grp_id, nullptr, nullptr).size());
}

// ---------------------------------------------------------------------------
// Reading

bool CAclRight::netz_rechte_einlesen(CQLogBase* log)
{
    const CQString nur_server = tr("CAclRight::netz_rechte_einlesen() nur im Server");
    if (!ist_server()) {
        log_zeile(log, nur_server);
        CQCat::gib_instanz()->warn(nur_server);
        return false;
    }
    // Emptied before the checks below, so that a refused loading leaves no earlier rights in the
    // list.
    leere_liste();

    // A question on behalf of a user needs his group; the server's own
    // loading reads for every session.
    CSessionVars& sv = CSessionVars::gib_instanz();
    if (sv.gib_session_gewaehlt() && gib_sitzungsrechte().gruppen_id == -1) {
        log_fehler(log);
        protokolliere_meldung(4, klassen_id(), CQString("netz_rechte_einlesen"),
                              tr("Der Anwender besitzt keine Zugriffsrechte !!"));
        return false;
    }
    return lies_liste(log);
}

namespace {

// Reads the table into a new list that replaces the old one at once; a
// reading that fails leaves the list empty (or with the rows read before a
// row that cannot be read).
bool lies_liste(CQLogBase* log)
{
    const CQString nicht_verbunden = tr("Benutzerverwaltungs-Datenbank ist nicht verbunden!");
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) {
        log_fehler(log);
        log_zeile(log, nicht_verbunden);
        CAclRight::leere_liste();
        return false;
    }
    log_zeile(log, tr("Rechte abfragen  ..."));
    if (log) log->setze_fortschritt(0);
    if (!t.hat_verbindung()) {
        log_fehler(log);
        log_zeile(log, nicht_verbunden);
        CAclRight::leere_liste();
        return false;
    }
    // A negative count is brought to -1, the value that stands for "unknown" further down.
    int anzahl = gib_bv_anzahl_records(e_t_access);
    if (anzahl < 0) anzahl = -1;

    CCDataBase* db = t.db();
    CQString sql = select_teil(t);
    if (!sql.isEmpty()) sql += QStringLiteral(";");
    // The query object is created even for an empty text, because the common error branch below
    // passes it to zeige_sql_fehler.
    CSqlAbfrage abfrage(sql, db);
    if (sql.isEmpty() || !abfrage.isActive()) {
        log_fehler(log);
        zeige_sql_fehler(abfrage, sql, CAclRight::klassen_id(), CQString("netz_rechte_einlesen"), t.name());
        CAclRight::leere_liste();
        return false;
    }
    // Where the driver knows the size of its result, that number replaces the separate count.
    // QSqlQuery returns -1 for an unknown size, hence the question first.
    if (db->kennt_abfragegroesse()) anzahl = abfrage.size();
    // An empty table is a valid state: the list is emptied and the loading counts as successful,
    // with just a warning.
    if (anzahl == 0) {
        CQCat::gib_instanz()->warn(tr("Hinweis: Keine Netz-Rechte in DB gefunden"));
        CAclRight::leere_liste();
        return true;
    }
    CQString text;
    if (anzahl == -1) {
        // An assumed total for the progress display when the count is unknown. It does not limit
        // the number of rows read.
        anzahl = 100;
        text = tr("Rechte einlesen  ...");
    } else {
        text = CQString(tr("Rechte einlesen  (%1) ...").arg(anzahl));
    }
    log_zeile(log, text);
    if (log) log->setze_gesamtschritte(static_cast<unsigned>(anzahl));

    // Filled without the lock, so questions go on using the current list during the reading.
    std::list<CAclRight> neu;
    int gelesen = 0;
    int nr = 0;
    bool weiter = true;
    bool ergebnis = true;
    while (weiter && !(log && log->ist_abgebrochen())) {
        bool ok = true;
        CAclRight* r = CAclRight::lese_record(abfrage, log, weiter, ok, gelesen, nr);
        // Tested before ok, because at the end of the rows lese_record returns null without
        // touching ok.
        if (!weiter) break;
        if (!ok || !r) {
            delete r;
            log_fehler(log);
            log_zeile(log, CQString(tr("Lesefehler Rechte-Datensatz Nr. %1").arg(gelesen)));
            ergebnis = false;
            break;
        }
        neu.push_back(*r);
        delete r;
    }
    const int eingelesen = static_cast<int>(neu.size());
    {
        std::unique_lock<std::shared_mutex> s(liste().sperre);
        // The swap takes the exclusive lock only briefly. The old entries are then in neu and are
        // freed when the function returns, after the lock has been released.
        liste().eintraege.swap(neu);
    }
    if (!ergebnis) return false;
    if (eingelesen == 0) log_fehler(log);
    CQCat::gib_instanz()->info(CQString(tr("Datenbank eingelesen (%1 Netz-Recht(e))").arg(gelesen)));
    return true;
}

}  // namespace

// Reads the next row and has three outcomes: weiter false at the end of the rows; weiter true with
// ok false and null for an unreadable row; else a new object, which the caller must delete. anzahl
// and nr also count unreadable rows, so a message with the number points to the row concerned.
CAclRight* CAclRight::lese_record(CSqlAbfrage& abfrage, CQLogBase* log, bool& weiter, bool& ok,
                                  int& anzahl, int& nr)
{
    weiter = abfrage.next();
    if (!weiter) return nullptr;
    ok = false;
    CCDataBase* db = abfrage.gib_verbindung();
    if (db) db->protokolliere_sql_zeile(abfrage, 5, false);
    ++anzahl;
    ++nr;
    if (log) log->setze_fortschritt(nr);
    if (!abfrage.isValid()) return nullptr;

    bool ok_id = false, ok_grp = false, ok_netz = false, ok_typ = true;
    const int32_t id = abfrage.value(0).toInt(&ok_id);
    const int32_t grp = abfrage.value(1).toInt(&ok_grp);
    const int32_t netz = abfrage.value(2).toInt(&ok_netz);
    int32_t typ = 0;
    const QVariant typwert = abfrage.value(3);
    // The sector may be NULL and then becomes 0, matching sektor_bedingung. That is why ok_typ
    // starts as true, while id, group and network must be numbers.
    if (typwert.isValid() && !typwert.isNull()) typ = typwert.toInt(&ok_typ);
    const QVariant rechtwert = abfrage.value(4);
    const CQString kennung =
        db ? db->gib_text(rechtwert)
           : (rechtwert.isNull() ? CQString() : CQString(rechtwert.toString()));
    const int32_t recht = recht_aus_kennung(kennung);
    ok = ok_id && ok_grp && ok_netz && ok_typ;
    if (!ok) return nullptr;
    return new CAclRight(id, netz, grp, typ, recht);
}

CQString CAclRight::gib_select_rechte(bool alle, int32_t netz_id)
{
    CBVTabelle t(e_t_access);
    CQString sql = select_teil(t);
    if (sql.isEmpty()) return sql;
    // Here the number is written into the text and not bound, because the caller gets only a
    // string. For netz_id 12 the statement ends in "=12;".
    if (!alle) sql += CQString(QStringLiteral(" WHERE %1=%2").arg(t.spalte(e_ac_g_netid)).arg(netz_id));
    sql += QStringLiteral(";");
    return sql;
}

// ---------------------------------------------------------------------------
// Table operations

int32_t CAclRight::schreibe_record(bool neu, int32_t stid, int32_t netz_id, int32_t grp_id,
                                   int32_t typ, int32_t acright)
{
    // Writes a single row, so the server list is refreshed right after it.
    return schreibe(neu, stid, netz_id, grp_id, typ, acright, true);
}

CQString CAclRight::loesche_recht(int32_t stid)
{
    // Without a database there is nothing to delete, which counts as success. This is tested
    // before the permission, so no refusal is reported in that case.
    if (!gib_bv_datenbank()) return CQString();
    if (!darf_rechte_verwalten()) {
        melde_keine_berechtigung("loesche_recht");
        return tr("Keine Berechtigung zum Ändern der Netz-Rechte");
    }
    CSqlFelder werte;
    werte.binde(QVariant(stid));
    return loesche("loesche_recht", CQString("{id}=?"), werte);
}

CQString CAclRight::loesche_rechte(int32_t netz_id)
{
    if (!gib_bv_datenbank()) return CQString();
    // In the server the sector counts only with the user's module right.
    const bool sektor_erlaubt = !ist_server() || erlaubter_sektor(gib_sitzungsrechte()) >= 0;
    // Besides those who may manage rights, a user who may write in this network may delete its
    // rows. In the server both need the module right for the current sector.
    if (!sektor_erlaubt || (!darf_rechte_verwalten() && !bdarf_nschreiben(netz_id))) {
        melde_keine_berechtigung("loesche_rechte");
        return tr("Keine Berechtigung zum Ändern der Netz-Rechte");
    }
    // Rows without sector count as electricity rows and go with them, so
    // that no right passes to a later network with the same id.
    CSqlFelder werte;
    // The network is bound before sektor_bedingung adds the sector, as their question marks stand
    // in that order in the condition.
    werte.binde(QVariant(netz_id));
    const CQString sektor = sektor_bedingung(CQString("{typ}"), aktueller_sektor(), werte);
    return loesche("loesche_rechte", CQString(QStringLiteral("({netz}=? AND %1)").arg(sektor)),
                   werte);
}

// False also comes back after a failed query, so it does not prove that the row is missing. For
// typ 0 a row without sector counts as a hit.
bool CAclRight::exist_gruppe_in_netzacl(int32_t netz_id, int32_t grp_id, int32_t typ)
{
    if (netz_id == -1 || grp_id == -1) return false;
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) return false;
    CQString sql = select_teil(t);
    if (sql.isEmpty() || !t.hat_verbindung()) return false;
    CSqlFelder werte;
    werte.binde(QVariant(netz_id));
    werte.binde(QVariant(grp_id));
    const CQString sektor = sektor_bedingung(t.spalte(e_ac_e_typ), typ, werte);
    sql += CQString(QStringLiteral(" WHERE ((%1=?) AND (%2=?) AND %3);")
                        .arg(t.spalte(e_ac_g_netid), t.spalte(e_ac_g_ggid), sektor));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("exist_gruppe_in_netzacl"),
                         t.name());
        return false;
    }
    if (!abfrage.next()) return false;
    t.db()->protokolliere_sql_zeile(abfrage, 5, false);
    return true;
}

// Copies the rights of one network to another within a sector. Groups that already hold a right in
// the target keep it, so repeating a copy that stopped halfway adds just what is still missing.
bool CAclRight::kopiere_rechte(int32_t von, int32_t nach, int32_t typ)
{
    if (von == -1 || nach == -1) return false;
    CBVTabelle t(e_t_access);
    if (!t.hat_datenbank()) return false;
    if (!darf_rechte_verwalten()) {
        melde_keine_berechtigung("kopiere_rechte");
        return false;
    }
    CQString sql = select_teil(t);
    if (sql.isEmpty() || !t.hat_verbindung()) return false;
    // Each return after this line has to reset the cursor itself.
    setze_wartecursor(true);
    bool ergebnis = true;
    CSqlFelder werte;
    werte.binde(QVariant(von));
    const CQString sektor = sektor_bedingung(t.spalte(e_ac_e_typ), typ, werte);
    sql += CQString(QStringLiteral(" WHERE ((%1=?) AND %2);").arg(t.spalte(e_ac_g_netid), sektor));
    // The rows are collected first and the query ends with its block, so no SELECT is open on the
    // table while the new rows are written.
    std::vector<CAclRight> zeilen;
    {
        CSqlAbfrage abfrage(sql, werte, t.db());
        if (!abfrage.isActive()) {
            zeige_sql_fehler(abfrage, sql, werte, klassen_id(), CQString("kopiere_rechte"), t.name());
            setze_wartecursor(false);
            return false;
        }
        int anzahl = 0;
        int nr = 0;
        bool weiter = true;
        while (weiter) {
            bool ok = true;
            CAclRight* r = lese_record(abfrage, nullptr, weiter, ok, anzahl, nr);
            if (!weiter) break;
            if (!ok || !r) {
                // The row is skipped; the copy is then incomplete.
                CQCat::gib_instanz()->error(
                    CQString(tr("Lesefehler Rechte-Datensatz Nr. %1").arg(anzahl)));
                ergebnis = false;
            } else {
                zeilen.push_back(*r);
            }
            delete r;
        }
    }
    bool geschrieben = false;
    for (const CAclRight& r : zeilen) {
        // If the source has groups 1, 2 and 3 and the target already has 2, rows for 1 and 3 are
        // written. A group that occurs twice in the source is copied once, since its first row is
        // found here the second time.
        if (exist_gruppe_in_netzacl(nach, r.gib_grp_id(), typ)) continue;
        // schreibe returns the new id or -1. A failure ends the loop, and the rows written before
        // it stay in the table.
        if (schreibe(true, 0, nach, r.gib_grp_id(), typ, r.gib_acright(), false) < 1) {
            ergebnis = false;
            break;
        }
        geschrieben = true;
    }
    // One reload for all rows, needed after a partial copy as well, because those rows are already
    // in the table.
    if (geschrieben) frische_serverliste_auf();
    setze_wartecursor(false);
    return ergebnis;
}

// ---------------------------------------------------------------------------
// The list

CAclRight* CAclRight::neues_recht(int32_t stid, int32_t netz_id, int32_t grp_id, int32_t typ,
                                  int32_t acright)
{
    std::unique_lock<std::shared_mutex> s(liste().sperre);
    liste().eintraege.emplace_back(stid, netz_id, grp_id, typ, acright);
    // A std::list does not move its entries, so the pointer holds until this entry is removed, the
    // list is emptied or lies_liste replaces it. The lock ends with the return and does not cover
    // later use of the pointer.
    return &liste().eintraege.back();
}

// Network, group and sector together form the key, and the first match is changed. Only the list
// in memory is touched; the table row is written by schreibe_record.
bool CAclRight::aendere_recht(int32_t netz_id, int32_t grp_id, int32_t typ, int32_t acright)
{
    std::unique_lock<std::shared_mutex> s(liste().sperre);
    for (CAclRight& r : liste().eintraege) {
        if (r.netz_id == netz_id && r.grp_id == grp_id && r.typ == typ) {
            r.acright = acright;
            return true;
        }
    }
    return false;
}

bool CAclRight::entferne_recht(int32_t netz_id, int32_t grp_id, int32_t typ)
{
    std::unique_lock<std::shared_mutex> s(liste().sperre);
    auto& l = liste().eintraege;
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->netz_id == netz_id && it->grp_id == grp_id && it->typ == typ) {
            // erase makes the iterator invalid, so the function returns at once. A second entry
            // with the same key would stay.
            l.erase(it);
            return true;
        }
    }
    return false;
}

// Takes the exclusive lock itself, so it must not be called while the same thread holds
// liste().sperre; std::shared_mutex is not recursive.
void CAclRight::leere_liste()
{
    {
        std::unique_lock<std::shared_mutex> s(liste().sperre);
        liste().eintraege.clear();
    }
}

// Copies the entries under the shared lock, so callers can go through them without a lock and do
// not see later changes.
std::vector<CAclRight> CAclRight::gib_rechteliste()
{
    std::shared_lock<std::shared_mutex> s(liste().sperre);
    return std::vector<CAclRight>(liste().eintraege.begin(), liste().eintraege.end());
}
