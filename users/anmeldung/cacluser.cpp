#include "users/anmeldung/cacluser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/rechte.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/benutzertabelle.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/serverdienst.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>

ORV_KLASSE_DEF_NAME(CAclUser, CObjekt, "CCACLUSER")

CAclUser::CAclUser() = default;
CAclUser::~CAclUser() = default;
void CAclUser::ausgabe(std::ostream&) const {}

namespace {

const QString K_USER_ID = QStringLiteral("CAclUser/meine_user_id");

std::vector<int>& modulliste()
{
    static std::vector<int> liste;
    return liste;
}

CBenutzerVerwaltung*& registriertes_fenster()
{
    static CBenutzerVerwaltung* fenster = nullptr;
    return fenster;
}

KlassenId recht_klasse() { return CAclRight::klassen_id(); }

CQString tr_a(const char* text) { return CQString(QCoreApplication::translate("CAclUser", text)); }

// Failed read: reported, logged, the access error returned.
CQString lesefehler(const char* operation)
{
    const CQString text = text_fehler_benutzerdaten();
    protokolliere_fehler(recht_klasse(), operation, text);
    return text;
}

// The first row's non-null value of one column for the user; gefunden
// false without such a row.
CQString lies_wert(const CQString& anwender, unsigned spalte, const char* operation, QVariant& wert,
                   bool& gefunden)
{
    gefunden = false;
    CBenutzerTabelle t(e_t_user);
    const CQString name = t.spalte(e_us_s_username);
    const CQString ziel = t.spalte(spalte);
    if (!t.ist_bereit() || name.isEmpty() || ziel.isEmpty()) return text_fehler_benutzerdaten();
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql = CQString("SELECT %1 FROM %2 WHERE (%3=?);").arg(ziel, t.gib_name(), name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), operation, t.gib_name())) return lesefehler(operation);
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        protokolliere_zeile(t.gib_verbindung(), abfrage, 1);
        if (abfrage.value(0).isNull()) continue;
        wert = abfrage.value(0);
        gefunden = true;
        break;
    }
    return CQString();
}

}  // namespace

CQString text_fehler_benutzerdaten() { return CQString("Fehler beim Zugriff auf Benutzerdaten"); }

CQString text_anwender_nicht_gefunden() { return CQString("Anwender nicht gefunden"); }

int gib_meine_user_id() { return CSessionVars::gib_instanz().gib_int(K_USER_ID); }

void setze_meine_user_id(int id) { CSessionVars::gib_instanz().setze_int(K_USER_ID, static_cast<unsigned>(id)); }

const std::vector<int>& gib_modulrechte() { return modulliste(); }

void leere_modulrechte() { modulliste().clear(); }

CQString gib_meine_daten_id(int& gruppen_id, int& recht_index)
{
    if (!ist_client()) {
        int user_id = -1;
        return gib_meine_daten_id(gib_anwender(), gruppen_id, recht_index, user_id, modulliste());
    }
    gruppen_id = -1;
    recht_index = KEIN_RECHT;
    int user_id = -1;
    modulliste().clear();
    CInitAntwort antwort;
    CQString text;
    if (!gib_anmelde_serverdienst().holeInit(gib_anwender(), antwort)) {
        text = CQString("keine Antwort vom Server");
    } else {
        gruppen_id = antwort.gruppenid;
        recht_index = antwort.acright;
        user_id = antwort.user_id;
        for (int modul : antwort.module_rights) modulliste().push_back(modul);
        if (antwort.hat_errmsg) text = antwort.errmsg;
    }
    if (!text.isEmpty()) {
        melde_box(EMeldeArt::warnung, CQString("OV2 Fehler gib_meine_daten_id"),
                  CQString("Fehler vom Server: ") + text);
    }
    CUserMan::setze_meine_gruppenid(static_cast<unsigned>(gruppen_id));
    CUserMan::setze_my_right(recht_index);
    setze_meine_user_id(user_id);
    return text;
}

CQString gib_meine_daten_id(const CQString& anwender, int& gruppen_id, int& recht_index, int& user_id,
                            std::vector<int>& module)
{
    user_id = -1;
    gruppen_id = -1;
    recht_index = KEIN_RECHT;
    module.clear();
    CBenutzerTabelle t(e_t_user);
    if (!t.ist_bereit()) return text_fehler_benutzerdaten();
    QStringList spalten;
    for (unsigned s : {unsigned(e_us_r_id), unsigned(e_us_g_ggid), unsigned(e_us_s_right)}) spalten << t.spalte(s);
    for (unsigned s : BV_MODUL_SPALTEN) spalten << t.spalte(s);
    const CQString name = t.spalte(e_us_s_username);
    if (spalten.contains(QString()) || name.isEmpty()) return text_fehler_benutzerdaten();
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql = CQString("SELECT %1 FROM %2 WHERE (%3=?);").arg(spalten.join(','), t.gib_name(), name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), "gib_meine_daten_id", t.gib_name()))
        return lesefehler("gib_meine_daten_id");
    CCDataBase* db = t.gib_verbindung();
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        protokolliere_zeile(db, abfrage, 8);
        if (!abfrage.value(0).isNull()) user_id = abfrage.value(0).toInt();
        if (!abfrage.value(1).isNull()) gruppen_id = abfrage.value(1).toInt();
        if (!abfrage.value(2).isNull()) recht_index = recht_aus_kennung(db->gib_text(abfrage.value(2)));
        for (int modus = 0; modus < 5; ++modus) {
            if (db->gib_bool(abfrage.value(3 + modus), false)) module.push_back(modus);
        }
    }
    return CQString();
}

CQString o2_server_gib_meine_daten_login(const CQString& anwender, int& gruppen_id, int& recht_index,
                                          int& user_id)
{
    user_id = -1;
    gruppen_id = -1;
    recht_index = KEIN_RECHT;
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString gruppe = t.spalte(e_us_g_ggid);
    const CQString recht = t.spalte(e_us_s_right);
    const CQString name = t.spalte(e_us_s_username);
    if (!t.ist_bereit() || id.isEmpty() || gruppe.isEmpty() || recht.isEmpty() || name.isEmpty())
        return lesefehler("o2_server_gib_meine_daten_login");
    CSqlFelder werte;
    werte.binde(anwender);
    const CQString sql =
        CQString("SELECT %1,%2,%3 FROM %4 WHERE (%5=?);").arg(id, gruppe, recht, t.gib_name(), name);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), "o2_server_gib_meine_daten_login", t.gib_name()))
        return lesefehler("o2_server_gib_meine_daten_login");
    int zeilen = 0;
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        if (!abfrage.value(0).isNull()) user_id = abfrage.value(0).toInt();
        if (!abfrage.value(1).isNull()) gruppen_id = abfrage.value(1).toInt();
        if (!abfrage.value(2).isNull())
            recht_index = recht_aus_kennung(t.gib_verbindung()->gib_text(abfrage.value(2)));
        ++zeilen;
    }
    return zeilen == 0 ? text_anwender_nicht_gefunden() : CQString();
}

CQString gib_rechte(const CQString& anwender, int& recht_index)
{
    if (!CBenutzerTabelle(e_t_user).ist_bereit()) return text_fehler_benutzerdaten();
    recht_index = KEIN_RECHT;
    QVariant wert;
    bool gefunden = false;
    const CQString text = lies_wert(anwender, e_us_s_right, "gib_rechte", wert, gefunden);
    if (gefunden) recht_index = recht_aus_kennung(CQString(wert.toString()));
    return text;
}

CQString gib_rechte(const CQString& anwender, unsigned app_modus, bool& recht)
{
    recht = false;
    if (app_modus > 4) return CQString();
    QVariant wert;
    bool gefunden = false;
    const CQString text = lies_wert(anwender, BV_MODUL_SPALTEN[app_modus], "gib_rechte", wert, gefunden);
    if (gefunden) recht = wert.toString() == QLatin1String("1");
    return text;
}

CQString gib_bemerkung(const CQString& anwender, CQString& bemerkung)
{
    if (!CBenutzerTabelle(e_t_user).ist_bereit()) return text_fehler_benutzerdaten();
    bemerkung.clear();
    QVariant wert;
    bool gefunden = false;
    const CQString text = lies_wert(anwender, e_us_s_bemerkung, "gib_bemerkung", wert, gefunden);
    if (gefunden) bemerkung = CQString(wert.toString());
    return text;
}

bool hat_modulrecht(unsigned app_modus)
{
    const std::vector<int>& liste = modulliste();
    const bool drin = std::find(liste.begin(), liste.end(), static_cast<int>(app_modus)) != liste.end();
    // Sectors 5 to 7 (the asset simulation among them) have no right column
    // and are never in the list: the administrator may use them, as inside
    // the server; otherwise no desktop user could ever reach them.
    if (ist_client()) return drin || (app_modus >= 5 && app_modus <= 7 && ist_administrator());
    // The server: the module flags of the bound session's user by his row.
    if (ist_server()) return darf_modul(gib_sitzungsrechte(), static_cast<int32_t>(app_modus));
    return false;
}

int ngruppe_vorhanden(int gruppen_id)
{
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString gruppe = t.spalte(e_us_g_ggid);
    if (!t.ist_bereit() || id.isEmpty() || gruppe.isEmpty()) return 999;
    CSqlFelder werte;
    werte.binde(gruppen_id);
    const CQString sql = CQString("SELECT %1 FROM %2 WHERE (%3=?) ;").arg(id, t.gib_name(), gruppe);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (!fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), "ngruppe_vorhanden", t.gib_name())) return 999;
    int anzahl = 0;
    while (abfrage.next()) {
        protokolliere_zeile(t.gib_verbindung(), abfrage, 1);
        ++anzahl;
    }
    return anzahl;
}

CQString kennwort_pruefen(int& gruppen_id, int& recht_index, bool pruefe_kennwort)
{
    CQString text = gib_meine_daten_id(gruppen_id, recht_index);
    if (!text.isEmpty()) return text;
    bool geprueft = false;
    if (pruefe_kennwort) {
        const CQString vorher = gib_anwender();
        geprueft = pruefe_anmeldung(nullptr);
        if (geprueft && gib_anwender() != vorher) {
            text = gib_meine_daten_id(gruppen_id, recht_index);
            if (!text.isEmpty()) return text;
        }
    } else {
        // Without a check now, only the user whose password was checked in
        // this run keeps his rights.
        geprueft = !mit_benutzerverwaltung() ||
                   (!gib_geprueften_anwender().isEmpty() && gib_geprueften_anwender() == gib_anwender());
    }
    if (!geprueft) {
        gruppen_id = -1;
        recht_index = KEIN_RECHT;
        CUserMan::setze_meine_gruppenid(static_cast<unsigned>(-1));
        CUserMan::setze_my_right(KEIN_RECHT);
        // Nobody is logged on: no module, and the module choice of the next
        // login check is not narrowed to this user's.
        leere_modulrechte();
        setze_meine_user_id(-1);
        return tr_a("Anwender \"%1\": Kennwortprüfung fehlgeschlagen").arg(gib_anwender());
    }
    if (CUserMan::gib_b_login()) melde_login();
    return CQString();
}

void melde_login()
{
    if (!ist_client()) return;
    bool ok = false;
    gib_anmelde_serverdienst().login(gib_meine_user_id(), CQString(QSysInfo::machineHostName()), ok);
}

bool login_mit_ergebnis(int user_id, const CQString& hostname)
{
    if (!mit_benutzerverwaltung() || user_id == -1) return false;
    bool ok = false;
    CBenutzerTabelle t(e_t_user);
    const CQString id = t.spalte(e_us_r_id);
    const CQString sperre = t.spalte(e_us_b_lock);
    const CQString zeit = t.spalte(e_us_v_login);
    if (t.ist_bereit() && !id.isEmpty() && !sperre.isEmpty() && !zeit.isEmpty()) {
        CSqlFelder felder;
        t.gib_verbindung()->schreibe_feld_qdatetime(false, felder, zeit, QDateTime::currentDateTime(), false);
        CSqlFelder werte;
        werte.binde(QStringLiteral("X"));
        for (const CSqlFelder::SWert& w : felder.gib_gebundene_werte()) werte.binde(w.wert, w.literal);
        werte.binde(user_id);
        const CQString sql =
            CQString("UPDATE %1 SET %2=?%3 WHERE (%4=?);").arg(t.gib_name(), sperre, felder.spalten(), id);
        CSqlAbfrage abfrage(t.gib_verbindung());
        ok = fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), "login", t.gib_name());
    }
    if (!ok) protokolliere_fehler(recht_klasse(), "login", CQString("login(): Fehler beim Zugriff auf Anwendertabelle"));
    CUserMan::abspeichen_hostname(user_id, hostname);
    return ok;
}

void login(int user_id, const CQString& hostname) { login_mit_ergebnis(user_id, hostname); }

void logoff(int user_id, bool mit_zeit)
{
    if (!mit_benutzerverwaltung() || user_id == -1 || !gib_bv_datenbank()) return;
    const CQString meldung = CQString(QCoreApplication::translate("CAclUser", "Fehler beim Zugriff auf Anwendertabelle !"));
    try {
        CBenutzerTabelle t(e_t_user);
        const CQString id = t.spalte(e_us_r_id);
        const CQString sperre = t.spalte(e_us_b_lock);
        const CQString zeit = t.spalte(e_us_v_logoff);
        if (!t.ist_bereit() || id.isEmpty() || sperre.isEmpty() || (mit_zeit && zeit.isEmpty())) return;
        CSqlFelder werte;
        CSqlFelder felder;
        if (mit_zeit) {
            t.gib_verbindung()->schreibe_feld_qdatetime(false, felder, zeit, QDateTime::currentDateTime(), false);
            for (const CSqlFelder::SWert& w : felder.gib_gebundene_werte()) werte.binde(w.wert, w.literal);
        }
        werte.binde(user_id);
        const CQString sql =
            CQString("UPDATE %1 SET %2=NULL%3 WHERE (%4=?);").arg(t.gib_name(), sperre, felder.spalten(), id);
        CSqlAbfrage abfrage(t.gib_verbindung());
        if (!fuehre_sql_aus(abfrage, sql, werte, recht_klasse(), "logoff", t.gib_name()))
            melde_box(EMeldeArt::kritisch, gib_programmname(), meldung);
    } catch (CFehlerBasis& fehler) {
        melde_box(EMeldeArt::kritisch, gib_programmname(), meldung);
        fehler.melde(false);
    }
}

void logoff_mit_zeit(int user_id) { logoff(user_id, true); }

void logout()
{
    if (ist_client()) melde_logout();
}

void melde_logout()
{
    // Without a server session nobody is logged on there.
    if (!CSessionVars::gib_instanz().gib_session_aktiv()) return;
    if (!gib_anmelde_serverdienst().logoff(gib_meine_user_id())) {
        melde_box(EMeldeArt::kritisch, CQString("gRPC Failure"), CQString("Keine Antwort vom Server für Logout"));
    }
}

CBenutzerVerwaltung* gib_benutzerverwaltung() { return registriertes_fenster(); }
void setze_benutzerverwaltung(CBenutzerVerwaltung* fenster) { registriertes_fenster() = fenster; }

namespace {

FGruppenIdEmpfaenger& gruppen_id_empfaenger()
{
    static FGruppenIdEmpfaenger empfaenger = [](int) {};
    return empfaenger;
}

}  // namespace

void setze_gruppen_id_empfaenger(FGruppenIdEmpfaenger empfaenger)
{
    gruppen_id_empfaenger() = empfaenger ? std::move(empfaenger) : FGruppenIdEmpfaenger([](int) {});
}

const FGruppenIdEmpfaenger& gib_gruppen_id_empfaenger() { return gruppen_id_empfaenger(); }
