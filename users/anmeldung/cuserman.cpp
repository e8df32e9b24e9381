#include "users/anmeldung/cuserman.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/guihilfen.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/benutzertabelle.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/serverdienst.h"
#include "users/anmeldung/sitzungsrechte.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclgroup.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>

#include <atomic>

namespace {

const QString K_ADMIN = QStringLiteral("CUserMan/b_admin");
const QString K_GRANT = QStringLiteral("CUserMan/b_grant");
const QString K_READ = QStringLiteral("CUserMan/b_read");
const QString K_SCHUTZ = QStringLiteral("CUserMan/b_schutz");
const QString K_WRITE = QStringLiteral("CUserMan/b_write");
const QString K_WNETZ = QStringLiteral("CUserMan/b_wnetz");
const QString K_WSTOE = QStringLiteral("CUserMan/b_wstoe");
const QString K_LOGIN = QStringLiteral("CUserMan/b_login");
const QString K_GRUPPE = QStringLiteral("CUserMan/meine_gruppenid");
const QString K_RECHT = QStringLiteral("CUserMan/my_right");

CQString tr_u(const char* text) { return CQString(QCoreApplication::translate("CUserMan", text)); }

// The user-management database that the base access of the server found;
// only used while it is still the instance.
std::atomic<CBVDataBase*>& gemerkte_datenbank()
{
    static std::atomic<CBVDataBase*> db{nullptr};
    return db;
}

CBVDataBase* gib_gemerkte_datenbank()
{
    CBVDataBase* db = gemerkte_datenbank().load();
    return db && db == gib_bv_datenbank() ? db : nullptr;
}

CHauptfensterAnbindung*& registrierte_anbindung()
{
    static CHauptfensterAnbindung* anbindung = nullptr;
    return anbindung;
}

FKennwortAendernDialog& kennwort_dialog()
{
    static FKennwortAendernDialog dialog;
    return dialog;
}

bool programmende_angefordert() { return gib_hauptfenster_anbindung().ist_programmende_angefordert(); }

CQString keine_rechte_text(const CQString& anwender)
{
    return tr_u("Der Anwender \"%1\" besitzt keine Zugriffsrechte !!\nBitte kontaktieren Sie Ihren "
                "Orvesta Systemverwalter.")
        .arg(anwender);
}

const char* TITEL_KENNWORT = "Orvesta Kennwort ändern";

}  // namespace

CHauptfensterAnbindung::~CHauptfensterAnbindung() = default;

void setze_hauptfenster_anbindung(CHauptfensterAnbindung* anbindung) { registrierte_anbindung() = anbindung; }

CHauptfensterAnbindung& gib_hauptfenster_anbindung()
{
    static CHauptfensterAnbindung standard;
    CHauptfensterAnbindung* anbindung = registrierte_anbindung();
    return anbindung ? *anbindung : standard;
}

void setze_kennwort_aendern_dialog(FKennwortAendernDialog dialog) { kennwort_dialog() = std::move(dialog); }

bool ist_kennwort_aendern_dialog_gesetzt()
{
    return static_cast<bool>(kennwort_dialog());
}

KlassenId CUserMan::klassen_id()
{
    static const CKlasse klasse("CUserMan");
    return &klasse;
}

void CUserMan::setze_b_admin(bool wert) { CSessionVars::gib_instanz().setze_bool(K_ADMIN, wert); }
bool CUserMan::gib_b_admin() { return CSessionVars::gib_instanz().gib_bool(K_ADMIN); }
void CUserMan::setze_b_grant(bool wert) { CSessionVars::gib_instanz().setze_bool(K_GRANT, wert); }
bool CUserMan::gib_b_grant() { return CSessionVars::gib_instanz().gib_bool(K_GRANT); }
void CUserMan::setze_b_read(bool wert) { CSessionVars::gib_instanz().setze_bool(K_READ, wert); }
bool CUserMan::gib_b_read() { return CSessionVars::gib_instanz().gib_bool(K_READ); }
void CUserMan::setze_b_schutz(bool wert) { CSessionVars::gib_instanz().setze_bool(K_SCHUTZ, wert); }
bool CUserMan::gib_b_schutz() { return CSessionVars::gib_instanz().gib_bool(K_SCHUTZ); }
void CUserMan::setze_b_write(bool wert) { CSessionVars::gib_instanz().setze_bool(K_WRITE, wert); }
bool CUserMan::gib_b_write() { return CSessionVars::gib_instanz().gib_bool(K_WRITE); }
void CUserMan::setze_b_wnetz(bool wert) { CSessionVars::gib_instanz().setze_bool(K_WNETZ, wert); }
bool CUserMan::gib_b_wnetz() { return CSessionVars::gib_instanz().gib_bool(K_WNETZ); }
void CUserMan::setze_b_wstoe(bool wert) { CSessionVars::gib_instanz().setze_bool(K_WSTOE, wert); }
bool CUserMan::gib_b_wstoe() { return CSessionVars::gib_instanz().gib_bool(K_WSTOE); }
void CUserMan::setze_b_login(bool wert) { CSessionVars::gib_instanz().setze_bool(K_LOGIN, wert); }
bool CUserMan::gib_b_login() { return CSessionVars::gib_instanz().gib_bool(K_LOGIN); }

void CUserMan::setze_meine_gruppenid(unsigned gruppen_id)
{
    CSessionVars::gib_instanz().setze_wert(K_GRUPPE, QVariant(gruppen_id));
}

int CUserMan::gib_meine_gruppenid() { return CSessionVars::gib_instanz().gib_int(K_GRUPPE); }

void CUserMan::setze_my_right(int recht_index)
{
    const SRechteFlags f = rechte_flags(recht_index);
    setze_orvesta_admin(f.admin);
    CSessionVars::gib_instanz().setze_int(K_RECHT, static_cast<unsigned>(recht_index));
    setze_b_admin(f.admin);
    setze_b_grant(f.grant);
    setze_b_write(f.write);
    setze_b_wnetz(f.wnetz);
    setze_b_wstoe(f.wstoe);
    setze_b_read(f.read);
    setze_b_schutz(f.schutz);
}

int CUserMan::gib_my_right() { return CSessionVars::gib_instanz().gib_int(K_RECHT); }

void CUserMan::setze_alle_rechte()
{
    CSessionVars::gib_instanz().setze_int(K_RECHT, 5u);
    setze_b_admin(true);
    setze_b_write(true);
    setze_b_wnetz(true);
    setze_b_wstoe(true);
    setze_b_read(true);
}

// ---------------------------------------------------------------------------
// Client halves

CQString CUserMan::basis_zugang(bool pruefe_kennwort)
{
    if (ist_server()) return CQString("CUserMan::basis_zugang() nicht im Server aufrufen");
    if (!ist_client()) return CQString();

    CZugangAntwort antwort;
    const CQString titel("OV2 Fehler basis_zugang");
    if (!gib_anmelde_serverdienst().basis_zugang(pruefe_kennwort, antwort)) {
        melde_box(EMeldeArt::warnung, titel, CQString("RPC failed"));
    }
    const CQString text = antwort.errmsg;
    if (!text.isEmpty()) melde_box(EMeldeArt::warnung, titel, CQString("Server gibt ") + text + "zurück");
    if (antwort.enable_userman) aktualisiere_hauptfenster();
    if (antwort.sofort_beenden) {
        if (!programmende_angefordert()) aktualisiere_hauptfenster();
        return text;
    }
    if (antwort.keine_rechte) {
        const CQString meldung = keine_rechte_text(gib_anwender());
        protokolliere_warnung(klassen_id(), "basis_zugang", meldung);
        melde_box(EMeldeArt::warnung, gib_programmname(), meldung);
    }
    return benutzer_anmelden(pruefe_kennwort);
}

CQString CUserMan::benutzer_anmelden(bool pruefe_kennwort)
{
    if (ist_server()) {
        const CQString text("CUserMan::benutzer_anmelden() nicht im Server aufrufen");
        protokolliere_fehler(klassen_id(), "benutzer_anmelden", text);
        return text;
    }
    if (!ist_client()) return CQString();

    int gruppe = -1;
    int recht = KEIN_RECHT;
    setze_meine_gruppenid(static_cast<unsigned>(gruppe));
    CQString text = kennwort_pruefen(gruppe, recht, pruefe_kennwort);
    if (!text.isEmpty()) {
        if (!programmende_angefordert()) aktualisiere_hauptfenster();
        return text;
    }

    const CQString titel("OV2 Fehler benutzer_anmelden");
    CZugangAntwort antwort;
    if (!gib_anmelde_serverdienst().benutzer_anmelden(gruppe, pruefe_kennwort, antwort)) {
        melde_box(EMeldeArt::kritisch, titel, CQString("RPC failed"));
        text = CQString("RPC Failed");
    } else {
        text = antwort.errmsg;
        if (!text.isEmpty()) melde_box(EMeldeArt::kritisch, titel, CQString("Server gibt ") + text + "zurück");
    }
    if (antwort.enable_userman) aktualisiere_hauptfenster();
    if (antwort.sofort_beenden) {
        if (!programmende_angefordert()) aktualisiere_hauptfenster();
    } else if (antwort.keine_rechte) {
        // No rights by the server's word: none are kept here either.
        setze_my_right(KEIN_RECHT);
        text = keine_rechte_text(gib_anwender());
        protokolliere_warnung(klassen_id(), "benutzer_anmelden", text);
        melde_box(EMeldeArt::warnung, gib_programmname(), text);
    } else {
        setze_meine_gruppenid(static_cast<unsigned>(gruppe));
        setze_my_right(recht);
    }
    return text;
}

// ---------------------------------------------------------------------------
// Server halves

CQString CUserMan::basis_zugang_server(bool, bool& enable_userman, bool& keine_rechte,
                                       bool& sofort_beenden)
{
    enable_userman = false;
    keine_rechte = false;
    sofort_beenden = false;
    setze_meine_gruppenid(static_cast<unsigned>(-1));
    setze_my_right(KEIN_RECHT);
    if (!mit_benutzerverwaltung()) {
        setze_my_right(5);
        return CQString();
    }
    if (!ist_bv_datenbank_offen()) {
        const CQString text("Datenbank NICHT verbunden !");
        protokolliere_fehler(klassen_id(), "basis_zugang_server", text);
        enable_userman = true;
        return text;
    }
    gemerkte_datenbank().store(gib_bv_datenbank());
    if (pruefe_leere_tabellen(false)) {
        enable_userman = true;
        return CQString();
    }
    int anzahl = 0;
    const CQString fehler = lese_gruppen(anzahl);
    if (!fehler.isEmpty()) {
        enable_userman = true;
        return fehler;
    }
    protokolliere_info(klassen_id(), "basis_zugang_server",
                       CQString("Datenbank eingelesen (%1 Benutzergruppe(n))").arg(anzahl));
    if (pruefe_leere_tabellen(true)) enable_userman = true;
    return CQString();
}

CQString CUserMan::benutzer_anmelden_server(int32_t, bool pruefe_kennwort, bool& enable_userman,
                                            bool& keine_rechte, bool& sofort_beenden)
{
    enable_userman = true;
    keine_rechte = false;
    sofort_beenden = false;
    // Without user administration there is nobody to refuse.
    if (!mit_benutzerverwaltung()) return CQString();
    SSitzungsnutzer nutzer;
    const bool bekannt = lies_sitzungsnutzer(nutzer) && nutzer.gruppen_id != -1;
    if (bekannt) schreibe_sitzungsrechte(nutzer);
    if (!bekannt) {
        const CQString text = keine_rechte_text(nutzer.anwender);
        protokolliere_warnung(klassen_id(), "benutzer_anmelden_server", text);
        keine_rechte = pruefe_kennwort;
        return text;
    }
    protokolliere_debug(klassen_id(), "benutzer_anmelden_server",
                        CQString("Benutzer \"%1\" Gruppenid %2").arg(nutzer.anwender).arg(nutzer.gruppen_id));
    protokolliere_info(klassen_id(), "benutzer_anmelden_server",
                       CQString("Benutzer \"%1\" angemeldet").arg(nutzer.anwender));
    if (gib_benutzerverwaltung()) gib_gruppen_id_empfaenger()(nutzer.gruppen_id);
    return CQString();
}

bool CUserMan::pruefe_leere_tabellen(bool auch_anwender)
{
    if (!gib_gemerkte_datenbank()) return false;
    const char* erste_zeile = nullptr;
    if (gib_bv_anzahl_records(e_t_groups) <= 0) {
        erste_zeile = "Sonderfall 'leere' Gruppentabelle -- kein Anwender besitzt Zugriffsrechte !";
    } else if (auch_anwender && gib_bv_anzahl_records(e_t_user) <= 0) {
        erste_zeile = "Sonderfall 'leere' Anwendertabelle -- kein Anwender besitzt Zugriffsrechte !";
    }
    if (!erste_zeile) return false;
    // No implicit administrator: the first one is set up explicitly.
    const CQString text = tr_u(erste_zeile) + tr_u("\nBitte einen ersten Anwenderverwalter einrichten.") +
                          tr_u("\nAnschließend Orvesta neu starten.");
    protokolliere_fehler(klassen_id(), "pruefe_leere_tabellen", text);
    melde_box(EMeldeArt::warnung, gib_programmname(), text);
    return true;
}

void CUserMan::aktualisiere_hauptfenster()
{
    CHauptfensterAnbindung& anbindung = gib_hauptfenster_anbindung();
    if (anbindung.hat_hauptfenster()) anbindung.aktualisiere_verwaltungsaktionen(false);
}

bool CUserMan::abspeichen_hostname(int user_id, const CQString& hostname)
{
    if (!gib_gemerkte_datenbank()) return true;
    CBenutzerTabelle t(e_t_user);
    if (!t.ist_bereit()) return true;
    const CQString host = t.spalte(e_us_s_hostname);
    if (host.isEmpty()) return true;
    const CQString id = t.spalte(e_us_r_id);
    CSqlFelder werte;
    werte.binde(hostname);
    werte.binde(user_id);
    const CQString sql = CQString("UPDATE %1 SET %2=? WHERE (%3=?);").arg(t.gib_name(), host, id);
    CSqlAbfrage abfrage(t.gib_verbindung());
    if (id.isEmpty() || !fuehre_sql_aus(abfrage, sql, werte, klassen_id(), "abspeichen_hostname", t.gib_name())) {
        protokolliere_fehler(klassen_id(), "abspeichen_hostname",
                             CQString("Fehler beim Abspeichen des Hostnamens (Zugriff auf Anwendertabelle)"));
        return false;
    }
    return true;
}

void CUserMan::vergiss_bv_datenbank() { gemerkte_datenbank().store(nullptr); }

// ---------------------------------------------------------------------------
// Password change

bool CUserMan::kennwort_aendern()
{
    const CQString anwender = gib_anwender();
    const FKennwortAendernDialog& dialog = kennwort_dialog();
    if (!dialog) {
        protokolliere_fehler(klassen_id(), "kennwort_aendern", CQString("Kein Kennwortdialog verfügbar"));
        return false;
    }
    for (;;) {
        CKennwortEingabe eingabe;
        if (!dialog(anwender, eingabe)) return true;
        if (eingabe.neu != eingabe.bestaetigung) {
            signalton();
            melde_box(EMeldeArt::kritisch, tr_u(TITEL_KENNWORT), tr_u("neue Kennworte stimmen nicht überein !"));
            continue;
        }
        if (eingabe.neu.isEmpty()) {
            signalton();
            melde_box(EMeldeArt::kritisch, tr_u(TITEL_KENNWORT), tr_u("Ein leeres Kennwort ist nicht zulässig !"));
            continue;
        }
        CQString fehler;
        const bool ok = sende_kennwort_intern(eingabe.neu, gib_meine_user_id(), eingabe.alt, fehler);
        if (fehler == text_altes_kennwort_falsch()) {
            signalton();
            continue;
        }
        if (ok) {
            const CQString text = tr_u("Ihr Kennwort wurde geändert.");
            protokolliere_info(klassen_id(), "kennwort_aendern", text);
            melde_box(EMeldeArt::information, tr_u(TITEL_KENNWORT), text);
        }
        return ok;
    }
}

bool CUserMan::sende_kennwort(const CQString& neues_kennwort, int user_id, const CQString& altes_kennwort)
{
    CQString fehler;
    return sende_kennwort_intern(neues_kennwort, user_id, altes_kennwort, fehler);
}

bool sende_kennwort_intern(const CQString& neues_kennwort, int user_id, const CQString& altes_kennwort,
                           CQString& fehler)
{
    fehler.clear();
    if (!gib_anmelde_serverdienst().passwd_aendern(neues_kennwort, user_id,
                                                   altes_kennwort, fehler)) {
        fehler = CQString("Keine Antwort vom Server");
    }
    if (!fehler.isEmpty()) melde_box(EMeldeArt::kritisch, tr_u(TITEL_KENNWORT), fehler);
    return fehler.isEmpty();
}
