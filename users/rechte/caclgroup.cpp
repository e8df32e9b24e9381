/*
 * Holds a process-wide list of user groups and answers questions about groups and users, partly
 * from that list and partly from the database. lese_gruppen fills the list and has to run before
 * the lookups by group name or id, including gib_gruppe, can find anything. Departments,
 * telephones and districts are read from the database at each call. ermittle_user_einer_gruppe
 * stores a second list, the logins of one group, from which ist_user_in_gruppe answers. One mutex
 * guards both lists and is not held while a query runs.
 */
#include "users/rechte/caclgroup.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/bvtabelle.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QThread>

#include <map>
#include <mutex>

ORV_KLASSE_DEF(CAclGroup, CObjekt)

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CAclGroup", text)); }

// The group list and the users of the last asked group. Lookups run on
// worker threads too, so every access is under the lock.
struct SGruppen {
    std::mutex sperre;
    std::vector<CAclGroup> liste;
    std::vector<CQString> user_einer_gruppe;
};

// The object is created at the first call and never deleted, so the mutex and lists stay valid for
// code that still runs while the program ends.
SGruppen& gruppen()
{
    static SGruppen* g = new SGruppen();
    return *g;
}

// Reports a failed statement of the group lookups (under the class record
// of the rights, as the rights code reports all user-table access).
void melde_sql_fehler(const QSqlQuery& abfrage, const CQString& sql, const CSqlFelder& werte,
                      const char* methode, const CQString& tabelle)
{
    zeige_sql_fehler(abfrage, sql, werte, CAclRight::klassen_id(), CQString(methode), tabelle);
}

// gefunden is needed because a listed group may have an empty name; the returned text alone would
// not tell it from an unknown id. The name is copied under the lock.
CQString name_der_gruppe(int32_t id, bool& gefunden)
{
    std::lock_guard<std::mutex> s(gruppen().sperre);
    for (const CAclGroup& g : gruppen().liste) {
        if (g.gib_id() == id) {
            gefunden = true;
            return g.gib_name();
        }
    }
    gefunden = false;
    return CQString();
}

// Department or telephone of a user.
CQString benutzerfeld(const CQString& login, unsigned int spalte, const char* methode,
                      const CQString& subjekt)
{
    const CQString ohne_marke(subjekt.arg(login));
    const CQString rueckfall(QStringLiteral("?? ") + ohne_marke);
    CBVTabelle t(e_t_user);
    if (!t.hat_datenbank() || !t.hat_verbindung()) return login;
    const CQString feld = t.spalte(spalte);
    const CQString name = t.spalte(e_us_s_username);
    if (!t.gueltig() || feld.isEmpty() || name.isEmpty()) return login;
    // Names checked by CBVTabelle go into the SQL text, while the login is bound as a value and so
    // needs no quoting.
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(feld, t.name(), name));
    CSqlFelder werte;
    werte.binde(QVariant(QString(login)));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, werte, methode, t.name());
        CQCat::gib_instanz()->error(tr("Fehler beim Zugriff auf Benutzerdaten"));
        return rueckfall;
    }
    CQString ergebnis = rueckfall;
    while (abfrage.next()) {
        t.db()->protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid()) continue;
        const QVariant wert = abfrage.value(0);
        if (wert.isValid()) return t.db()->gib_text(wert);
        ergebnis = ohne_marke;
    }
    return ergebnis;
}

// District or telephone of a group.
CQString gruppenfeld(const CQString& gruppenname, unsigned int spalte, const char* methode)
{
    CBVTabelle t(e_t_groups);
    if (!t.gueltig()) return CQString();
    // A count of zero or a negative count ends the lookup before any query is built.
    if (gib_bv_anzahl_records(e_t_groups) <= 0) return CQString();
    const CQString feld = t.spalte(spalte);
    const CQString id = t.spalte(e_gr_r_id);
    const CQString name = t.spalte(e_gr_s_grpname);
    if (feld.isEmpty() || id.isEmpty() || name.isEmpty()) return CQString();
    const CQString sql(
        QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=?;").arg(id, feld, t.name(), name));
    CSqlFelder werte;
    werte.binde(QVariant(QString(gruppenname)));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, werte, methode, t.name());
        QCoreApplication* app = QCoreApplication::instance();
        // Qt widgets may be used only in the application's main thread. On a worker thread the
        // failure is reported through melde_sql_fehler alone and no dialog is opened.
        if (app && QThread::currentThread() == app->thread())
            melde_kritisch(gib_hauptwidget(), gib_programmname(),
                           tr("Fehler beim Zugriff auf Gruppentabelle !"));
        return CQString();
    }
    // The first row decides. The wanted field is value(1), because the id is selected in front of
    // it.
    if (!abfrage.next()) return CQString();
    t.db()->protokolliere_sql_zeile(abfrage, 2, false);
    return t.db()->gib_text(abfrage.value(1));
}

}  // namespace

CAclGroup::CAclGroup() = default;

CAclGroup::CAclGroup(int32_t id, const CQString& name) : fgruppenid(id), fgruppenname(name) {}

CAclGroup::~CAclGroup() = default;

void CAclGroup::ausgabe(std::ostream&) const {}

CQString CAclGroup::lese_gruppen(CQString& fehler, int& anzahl)
{
    anzahl = 0;
    fehler.clear();
    // The old list goes first, so each failure below leaves an empty list and not an outdated one.
    // Until the new entries are stored, other threads find no groups.
    loesche_gruppenliste();
    const CQString fehlertext = tr("lese_gruppen: Fehler beim Zugriff auf Gruppendaten");
    // Sets fehler and returns the same text, so that "return misslungen()" serves both the
    // reference parameter and the return value.
    auto misslungen = [&]() {
        CQCat::gib_instanz()->error(tr("Fehler beim Zugriff auf Gruppendaten"));
        fehler = fehlertext;
        return fehler;
    };
    CBVTabelle t(e_t_groups);
    const CQString id = t.spalte(e_gr_r_id);
    const CQString name = t.spalte(e_gr_s_grpname);
    if (!t.gueltig() || id.isEmpty() || name.isEmpty()) return misslungen();
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3;").arg(id, name, t.name()));
    CSqlAbfrage abfrage(sql, t.db());
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, CAclRight::klassen_id(), CQString("lese_gruppen"), t.name());
        return misslungen();
    }
    // The map yields ascending names and one entry per name. Rows (1, Nord), (2, Ost), (3, Nord)
    // give a warning for ids 1 and 3, then the entries Nord with id 3 and Ost with id 2, while
    // anzahl becomes 3.
    std::map<QString, int32_t> nach_name;
    int zeilen = 0;
    while (abfrage.next()) {
        ++zeilen;
        t.db()->protokolliere_sql_zeile(abfrage, 2, false);
        // Such a row is already counted in zeilen, so anzahl can be larger than the number of
        // listed groups for this reason too.
        if (!abfrage.isValid()) continue;
        const int32_t gruppe = abfrage.value(0).toInt();
        const CQString gruppenname = t.db()->gib_text(abfrage.value(1));
        auto it = nach_name.find(gruppenname);
        if (it != nach_name.end()) {
            // Only one of them can be listed: its users are shown as in
            // the other group of that name.
            protokolliere_meldung(4, CAclRight::klassen_id(), CQString("lese_gruppen"),
                                  CQString(tr("Gruppenname '%1' mehrfach vergeben (Ids %2 und %3)")
                                               .arg(gruppenname)
                                               .arg(it->second)
                                               .arg(gruppe)));
        } else if (gruppenname.trimmed().isEmpty()) {
            protokolliere_meldung(4, CAclRight::klassen_id(), CQString("lese_gruppen"),
                                  CQString(tr("Gruppe %1 ohne Namen").arg(gruppe)));
        }
        nach_name[gruppenname] = gruppe;
    }
    {
        // All entries are added under one lock, so no reader gets a partly filled list.
        std::lock_guard<std::mutex> s(gruppen().sperre);
        for (const auto& [gruppenname, gruppe] : nach_name)
            gruppen().liste.emplace_back(gruppe, CQString(gruppenname));
    }
    anzahl = zeilen;
    return fehler;
}

bool CAclGroup::neue_gruppe(int32_t id, const CQString& name)
{
    // The check locks the list itself and must end before the lock below is taken: std::mutex is
    // not recursive, and a second lock on the same thread would not return.
    const CQString grund = pruefe_gruppenname(name);
    if (!grund.isEmpty()) {
        protokolliere_meldung(4, CAclRight::klassen_id(), CQString("neue_gruppe"), grund);
        return false;
    }
    std::lock_guard<std::mutex> s(gruppen().sperre);
    // Changes the memory list only; the row in the database is the caller's task.
    gruppen().liste.emplace_back(id, name);
    return true;
}

void CAclGroup::loesche_gruppenliste()
{
    std::lock_guard<std::mutex> s(gruppen().sperre);
    gruppen().liste.clear();
}

CQString CAclGroup::pruefe_gruppenname(const CQString& name, int32_t eigene_id)
{
    // Trimming serves the test for emptiness alone. The comparison below uses the name as given,
    // so blanks around it count.
    if (name.trimmed().isEmpty()) return tr("Der Gruppenname darf nicht leer sein.");
    std::lock_guard<std::mutex> s(gruppen().sperre);
    // With eigene_id 3 the entry (3, Nord) is no conflict for "Nord", but an entry (5, Nord) is.
    // The default -1 makes each listed group with a real id count.
    for (const CAclGroup& g : gruppen().liste)
        if (g.gib_name() == name && g.gib_id() != eigene_id)
            return CQString(tr("Der Gruppenname '%1' ist bereits vergeben.").arg(name));
    return CQString();
}

CQString CAclGroup::gib_gruppe(const CQString& login)
{
    if (!ist_bv_datenbank_offen()) return login;
    const CQString rueckfall(QStringLiteral("?? ") + tr("Gruppe von %1").arg(login));
    CBVTabelle t(e_t_user);
    const CQString gruppe = t.spalte(e_us_g_ggid);
    const CQString name = t.spalte(e_us_s_username);
    if (!t.gueltig() || gruppe.isEmpty() || name.isEmpty()) return rueckfall;
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(gruppe, t.name(), name));
    CSqlFelder werte;
    werte.binde(QVariant(QString(login)));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, werte, "gib_gruppe", t.name());
        CQCat::gib_instanz()->error(tr("Fehler beim Zugriff auf Benutzerdaten"));
        return rueckfall;
    }
    // Stays 0 when the user has no row or his group is NULL. The lookup then asks for group 0,
    // which gives the fallback unless the list holds such an id.
    int32_t id = 0;
    while (abfrage.next()) {
        t.db()->protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid()) continue;
        const QVariant wert = abfrage.value(0);
        if (wert.isValid() && !wert.isNull()) id = wert.toInt();
        // The first valid row decides; later rows are not read.
        break;
    }
    bool gefunden = false;
    const CQString ergebnis = name_der_gruppe(id, gefunden);
    return gefunden ? ergebnis : rueckfall;
}

CQString CAclGroup::gib_abteilung(const CQString& login)
{
    return benutzerfeld(login, e_us_s_abteilung, "gib_abteilung", tr("Abteilung von %1"));
}

CQString CAclGroup::gib_telefon(const CQString& login)
{
    return benutzerfeld(login, e_us_s_telefon, "gib_telefon", tr("Telefon von %1"));
}

CQString CAclGroup::gib_meine_gruppe()
{
    // The id comes from the session values and only the name from the list. An id 7 that is not
    // listed is returned as "7".
    const int32_t id = CSessionVars::gib_instanz().gib_int(QStringLiteral("CUserMan/meine_gruppenid"));
    bool gefunden = false;
    const CQString name = name_der_gruppe(id, gefunden);
    return gefunden ? name : CQString(QString::number(id));
}

// The result -1 means "no such group", and ermittle_user_einer_gruppe relies on it to skip its
// query.
int32_t CAclGroup::suche_gruppenid(const CQString& name)
{
    if (name.isEmpty()) return -1;
    std::lock_guard<std::mutex> s(gruppen().sperre);
    for (const CAclGroup& g : gruppen().liste)
        if (g.gib_name() == name) return g.gib_id();
    return -1;
}

void CAclGroup::ermittle_user_einer_gruppe(const CQString& gruppenname)
{
    {
        std::lock_guard<std::mutex> s(gruppen().sperre);
        // Emptied first, so that each early return below leaves no users of the previously asked
        // group behind. The block releases the lock before suche_gruppenid takes it again.
        gruppen().user_einer_gruppe.clear();
    }
    const int32_t id = suche_gruppenid(gruppenname);
    if (id == -1 || !ist_bv_datenbank_offen()) return;
    CBVTabelle t(e_t_user);
    const CQString name = t.spalte(e_us_s_username);
    const CQString gruppe = t.spalte(e_us_g_ggid);
    if (!t.gueltig() || name.isEmpty() || gruppe.isEmpty()) return;
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3=?);").arg(name, t.name(), gruppe));
    CSqlFelder werte;
    werte.binde(QVariant(id));
    CSqlAbfrage abfrage(sql, werte, t.db());
    if (!abfrage.isActive()) {
        melde_sql_fehler(abfrage, sql, werte, "ermittle_user_einer_gruppe", t.name());
        CQCat::gib_instanz()->error(tr("Fehler beim Zugriff auf Benutzerdaten"));
        return;
    }
    // Names are collected without the lock and swapped in at the end, so readers see either the
    // empty list or the complete one.
    std::vector<CQString> namen;
    while (abfrage.next()) {
        t.db()->protokolliere_sql_zeile(abfrage, 1, false);
        if (!abfrage.isValid()) continue;
        const CQString login = t.db()->gib_text(abfrage.value(0));
        if (!login.isEmpty()) namen.push_back(login);
    }
    std::lock_guard<std::mutex> s(gruppen().sperre);
    gruppen().user_einer_gruppe.swap(namen);
}

// Answers for the group of the last ermittle_user_einer_gruppe call. That list is shared by the
// whole process, so a call for another group changes the answer for all threads.
bool CAclGroup::ist_user_in_gruppe(const CQString& login)
{
    std::lock_guard<std::mutex> s(gruppen().sperre);
    for (const CQString& n : gruppen().user_einer_gruppe)
        if (n == login) return true;
    return false;
}

std::vector<CQString> CAclGroup::gib_user_einer_gruppe()
{
    std::lock_guard<std::mutex> s(gruppen().sperre);
    return gruppen().user_einer_gruppe;
}

// ---------------------------------------------------------------------------

std::vector<CAclGroup> gib_gruppenliste()
{
    std::lock_guard<std::mutex> s(gruppen().sperre);
    return gruppen().liste;
}

CQString lese_gruppen(int& anzahl)
{
    CQString fehler;
    // fehler only fills the reference parameter; the same text comes back as the return value.
    return CAclGroup::lese_gruppen(fehler, anzahl);
}

bool fuege_gruppe_hinzu(int32_t id, const CQString& name) { return CAclGroup::neue_gruppe(id, name); }

CQString gib_gruppe(const CQString& login) { return CAclGroup::gib_gruppe(login); }

std::vector<CQString> gib_gruppennamen()
{
    std::vector<CQString> namen;
    // Loops over a copy that lives until the loop ends, so the lock is not held while the names
    // are collected.
    for (const CAclGroup& g : gib_gruppenliste()) namen.push_back(g.gib_name());
    return namen;
}

CQString gib_bezirk(const CQString& gruppenname)
{
    return gruppenfeld(gruppenname, e_gr_s_bezirk, "gib_bezirk");
}

CQString gib_telefon(const CQString& gruppenname)
{
    return gruppenfeld(gruppenname, e_gr_s_telefon, "gib_telefon");
}
