#include "users/db/cbvdatabase.h"


#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/core/sessionvars.h"
#include "users/rechte/caclright.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <atomic>
#include <exception>
#include <map>
#include <mutex>

namespace {

constexpr unsigned int kNichtGesetzt = 99999999;

const QHash<QString, unsigned int>& bezeichner()
{
    static const QHash<QString, unsigned int> tabelle = {
        {"e_t_groups", e_t_groups},
        {"e_t_user", e_t_user},
        {"e_t_access", e_t_access},
        {"e_t_einstellungen", e_t_einstellungen},
        {"e_t_einstellungen_vorl", e_t_einstellungen_vorl},
        {"e_t_mitarbeiter", e_t_mitarbeiter},
        {"e_t_websession", e_t_websession},
        {"e_t_webconfig", e_t_webconfig},
        {"e_t_protokoll", e_t_protokoll},
        {"e_t_webblock", e_t_webblock},
        {"e_gr_r_id", e_gr_r_id},
        {"e_us_r_id", e_us_r_id},
        {"e_ac_r_id", e_ac_r_id},
        {"e_ei_r_id", e_ei_r_id},
        {"e_ev_r_id", e_ev_r_id},
        {"e_pr_r_id", e_pr_r_id},
        {"e_gr_s_grpname", e_gr_s_grpname},
        {"e_gr_s_bezirk", e_gr_s_bezirk},
        {"e_gr_s_telefon", e_gr_s_telefon},
        {"e_us_g_ggid", e_us_g_ggid},
        {"e_us_b_lock", e_us_b_lock},
        {"e_us_v_login", e_us_v_login},
        {"e_us_v_logoff", e_us_v_logoff},
        {"e_us_s_username", e_us_s_username},
        {"e_us_s_kennwort", e_us_s_kennwort},
        {"e_us_s_right", e_us_s_right},
        {"e_us_s_userlang", e_us_s_userlang},
        {"e_us_s_abteilung", e_us_s_abteilung},
        {"e_us_s_telefon", e_us_s_telefon},
        {"e_us_s_telefax", e_us_s_telefax},
        {"e_us_s_email", e_us_s_email},
        {"e_us_b_zevav", e_us_b_zevav},
        {"e_us_b_gas", e_us_b_gas},
        {"e_us_b_wasser", e_us_b_wasser},
        {"e_us_b_fernwaerme", e_us_b_fernwaerme},
        {"e_us_b_abwasser", e_us_b_abwasser},
        {"e_us_s_hostname", e_us_s_hostname},
        {"e_us_s_bemerkung", e_us_s_bemerkung},
        {"e_ac_g_ggid", e_ac_g_ggid},
        {"e_ac_g_netid", e_ac_g_netid},
        {"e_ac_e_typ", e_ac_e_typ},
        {"e_ac_s_rigth", e_ac_s_rigth},
        {"e_ei_s_para", e_ei_s_para},
        {"e_ei_s_wert", e_ei_s_wert},
        {"e_ei_b_fest", e_ei_b_fest},
        {"e_ev_s_para", e_ev_s_para},
        {"e_ev_s_wert", e_ev_s_wert},
        {"e_ev_b_fest", e_ev_b_fest},
        {"ei_mt_i_rid", ei_mt_i_rid},
        {"ei_mt_s_personalnr", ei_mt_s_personalnr},
        {"ei_mt_s_titel", ei_mt_s_titel},
        {"ei_mt_s_vorname", ei_mt_s_vorname},
        {"ei_mt_s_nachname", ei_mt_s_nachname},
        {"ei_mt_s_telefon", ei_mt_s_telefon},
        {"ei_mt_s_organisation", ei_mt_s_organisation},
        {"ei_mt_s_kostenstelle", ei_mt_s_kostenstelle},
        {"ei_mt_s_firma", ei_mt_s_firma},
        {"ei_mt_s_email", ei_mt_s_email},
        {"e_ws_i_rid", e_ws_i_rid},
        {"e_ws_s_webip", e_ws_s_webip},
        {"e_ws_s_user", e_ws_s_user},
        {"e_ws_v_login", e_ws_v_login},
        {"e_ws_v_lastac", e_ws_v_lastac},
        {"e_ws_v_logoff", e_ws_v_logoff},
        {"e_ws_s_status", e_ws_s_status},
        {"e_ws_i_webport", e_ws_i_webport},
        {"e_wc_i_rid", e_wc_i_rid},
        {"e_wc_s_user", e_wc_s_user},
        {"e_wc_e_etypa", e_wc_e_etypa},
        {"e_wc_s_config", e_wc_s_config},
        {"e_wc_s_spalten", e_wc_s_spalten},
        {"e_wc_s_export", e_wc_s_export},
        {"e_pr_v_datum", e_pr_v_datum},
        {"e_pr_s_modus", e_pr_s_modus},
        {"e_pr_s_aktion", e_pr_s_aktion},
        {"e_pr_s_nummer", e_pr_s_nummer},
        {"e_pr_s_netz", e_pr_s_netz},
        {"e_pr_s_user", e_pr_s_user},
        {"e_pr_s_status", e_pr_s_status},
        {"e_wb_i_rid", e_wb_i_rid},
        {"e_wb_s_webip", e_wb_s_webip},
        {"e_wb_v_webdate", e_wb_v_webdate},
        {"e_wb_s_weburl", e_wb_s_weburl},
        {"e_ws_s_token", e_ws_s_token},
    };
    return tabelle;
}

// --- Process-wide state

std::atomic<CBVDataBase*>& instanz()
{
    static std::atomic<CBVDataBase*> zeiger{nullptr};
    return zeiger;
}

std::atomic<int>& sql_debuglevel()
{
    static std::atomic<int> stufe{0};
    return stufe;
}

std::atomic<bool>& automatische_pruefung()
{
    static std::atomic<bool> an{false};
    return an;
}

std::atomic<bool>& anwenderliste_gelesen()
{
    static std::atomic<bool> gelesen{false};
    return gelesen;
}

// The per-thread connections. Never destroyed, so that a worker thread
// ending during program exit still finds it.
struct SVerbindungstabelle {
    std::mutex sperre;
    std::map<QString, CCDataBase*> eintraege;
};

SVerbindungstabelle& verbindungen()
{
    static auto* tabelle = new SVerbindungstabelle();
    return *tabelle;
}

QString thread_schluessel(QThread* thread)
{
    return QString::number(reinterpret_cast<quintptr>(thread), 16);
}

// Threads whose connection stays when they end: the application's thread
// and the one that created the object.
bool ist_bleibender_thread(QThread* thread, QThread* ersteller)
{
    const QCoreApplication* app = QCoreApplication::instance();
    return thread == ersteller || (app && app->thread() == thread);
}

// Removes the thread's entry if it still holds the connection, and destroys
// it. Runs on the ending thread itself.
void entferne_beim_ende(const QString& schluessel, CCDataBase* verbindung)
{
    SVerbindungstabelle& t = verbindungen();
    {
        std::lock_guard<std::mutex> sperre(t.sperre);
        auto it = t.eintraege.find(schluessel);
        if (it == t.eintraege.end() || it->second != verbindung)
            return;
        t.eintraege.erase(it);
    }
    loesche_verbindung(verbindung);
}

// Enters the connection under the lock held by the caller; a worker
// thread's connection is removed when the thread ends.
void trage_ein(const QString& schluessel, CCDataBase* verbindung, QThread* thread,
               QThread* ersteller)
{
    verbindungen().eintraege[schluessel] = verbindung;
    if (!thread || ist_bleibender_thread(thread, ersteller))
        return;
    auto verbindung_beim_ende = std::make_shared<QMetaObject::Connection>();
    *verbindung_beim_ende = QObject::connect(
        thread, &QThread::finished, [schluessel, verbindung, verbindung_beim_ende]() {
            QObject::disconnect(*verbindung_beim_ende);
            entferne_beim_ende(schluessel, verbindung);
        });
}

bool auf_gui_thread()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

void uebernehme_einstellungen(CCDataBase& verbindung)
{
    verbindung.setze_sql_debug(CBVDataBase::gib_sql_debuglevel());
    verbindung.setze_datumsformat(gib_text_einstellung("/BV-DB/MSSQL-Format_Zeit"));
    verbindung.setze_datenbankname(gib_text_einstellung("/BV-DB/DB-Name"));
    verbindung.setze_benutzer(gib_text_einstellung("/BV-DB/DB-User"));
    verbindung.setze_passwort(gib_bv_passwort());
    verbindung.setze_host(gib_text_einstellung("/BV-DB/DB-Host"));
    verbindung.setze_port(static_cast<int>(gib_uint_einstellung("/BV-DB/DB-Port")));
    // Without them a server that offers TLS would be reached in clear.
    verbindung.setze_ssl_cert(gib_text_einstellung("/BV-DB/DB-SSL-Cert"));
    verbindung.setze_ssl_ca(gib_text_einstellung("/BV-DB/DB-SSL-CA"));
    verbindung.setze_ssl_key(gib_text_einstellung("/BV-DB/DB-SSL-Key"));
    verbindung.setze_ssl_cipher(gib_text_einstellung("/BV-DB/DB-SSL-Cipher"));
}

}  // namespace

unsigned int gib_bv_bezeichner(const QString& name)
{
    return bezeichner().value(name, kNichtGesetzt);
}

// ---------------------------------------------------------------------------

ORV_KLASSE_DEF(CBVDataBase, CEnumInterface)

namespace {

CCDataBase* erzeuge_vorlage()
{
    auto* vorlage = new CCDataBase(gib_text_einstellung("/BV-DB/DB-Treiber"), CQString("BV-DB"),
                                   CQString("O2Benutzerverwaltung"), true);
    uebernehme_einstellungen(*vorlage);
    return vorlage;
}

}  // namespace

CBVDataBase::CBVDataBase(CCDataBase* verbindung)
    : fersteller(QThread::currentThread())
{
    fvorlage = erzeuge_vorlage();
    setze_ccdb(verbindung);
}

void CBVDataBase::erneuere_vorlage()
{
    // Under the table's lock: gib_ccdb copies the template under it. The old
    // one goes first, the new one takes its Qt connection name.
    SVerbindungstabelle& t = verbindungen();
    std::lock_guard<std::mutex> sperre(t.sperre);
    loesche_verbindung(fvorlage);
    fvorlage = erzeuge_vorlage();
}

CBVDataBase::~CBVDataBase() { loesche_verbindung(fvorlage); }

void CBVDataBase::ausgabe(std::ostream&) const {}

unsigned int CBVDataBase::gib_enumerator(const CQString& name) { return gib_bv_bezeichner(name); }

unsigned int CBVDataBase::gib_undefiniert() { return kNichtGesetzt; }

// --- Connections

CCDataBase* CBVDataBase::gib_ccdb()
{
    QThread* thread = QThread::currentThread();
    const QString schluessel = thread_schluessel(thread);
    SVerbindungstabelle& t = verbindungen();
    std::lock_guard<std::mutex> sperre(t.sperre);
    auto it = t.eintraege.find(schluessel);
    if (it != t.eintraege.end())
        return it->second;

    QString fehler;
    auto* verbindung = new CCDataBase(*fvorlage, fehler);
    trage_ein(schluessel, verbindung, thread, fersteller);
    if (!fehler.isEmpty())
        CQCat::gib_instanz()->error(CQString(QStringLiteral("CBVDataBase::gib_ccdb(): ") + fehler));
    return verbindung;
}

void CBVDataBase::setze_ccdb(CCDataBase* verbindung)
{
    QThread* thread = QThread::currentThread();
    const QString schluessel = thread_schluessel(thread);
    CCDataBase* alt = nullptr;
    {
        SVerbindungstabelle& t = verbindungen();
        std::lock_guard<std::mutex> sperre(t.sperre);
        auto it = t.eintraege.find(schluessel);
        if (it != t.eintraege.end()) {
            if (it->second == verbindung)
                return;
            alt = it->second;
            t.eintraege.erase(it);
        }
        // The old one goes first: it may hold the same Qt connection name.
        loesche_verbindung(alt);
        if (verbindung)
            trage_ein(schluessel, verbindung, thread, fersteller);
    }
}

void CBVDataBase::entferne_ccdb()
{
    const QString schluessel = thread_schluessel(QThread::currentThread());
    CCDataBase* alt = nullptr;
    {
        SVerbindungstabelle& t = verbindungen();
        std::lock_guard<std::mutex> sperre(t.sperre);
        auto it = t.eintraege.find(schluessel);
        if (it == t.eintraege.end())
            return;
        alt = it->second;
        t.eintraege.erase(it);
    }
    loesche_verbindung(alt);
}

bool CBVDataBase::hat_ccdb() const
{
    const QString schluessel = thread_schluessel(QThread::currentThread());
    SVerbindungstabelle& t = verbindungen();
    std::lock_guard<std::mutex> sperre(t.sperre);
    return t.eintraege.count(schluessel) > 0;
}

// --- Description

std::shared_ptr<CDBDatenstruktur> CBVDataBase::lies_beschreibung(CQString* hinweis)
{
    try {
        auto neu = std::make_shared<CDBDatenstruktur>(CQString(BV_BESCHREIBUNGSDATEI),
                                                      CQString(BV_BESCHREIBUNGSVERSION), this);
        if (hinweis)
            *hinweis = neu->gib_fehlertext();
        return neu;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (const std::exception& fehler) {
        protokolliere_meldung(E_PROGRAMMIERFEHLER, klassen_id(), CQString("lese_datenbankbeschreibung"),
                              CQString(QString::fromUtf8(fehler.what())));
    } catch (...) {
        protokolliere_meldung(E_PROGRAMMIERFEHLER, klassen_id(), CQString("lese_datenbankbeschreibung"),
                              CQString(tr("Unbekannter Fehler beim Einlesen der Datenbankbeschreibung")));
    }
    return nullptr;
}

void CBVDataBase::setze_beschreibung(std::shared_ptr<CDBDatenstruktur> beschreibung,
                                     const CQString& hinweis)
{
    std::lock_guard<std::mutex> sperre(fbeschreibung_sperre);
    fbeschreibung = std::move(beschreibung);
    fhinweis = hinweis;
}

bool CBVDataBase::lese_datenbankbeschreibung()
{
    CQString hinweis;
    std::shared_ptr<CDBDatenstruktur> neu = lies_beschreibung(&hinweis);
    setze_beschreibung(neu, hinweis);
    if (!neu)
        return false;
    if (!hinweis.isEmpty()) {
        if (auf_gui_thread())
            CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), hinweis);
        else
            CQCat::gib_instanz()->warn(hinweis);
    }
    return true;
}

std::shared_ptr<CDBDatenstruktur> CBVDataBase::gib_beschreibung() const
{
    std::lock_guard<std::mutex> sperre(fbeschreibung_sperre);
    return fbeschreibung;
}

void CBVDataBase::setze_datenstruktur(std::shared_ptr<CDBDatenstruktur> beschreibung)
{
    setze_beschreibung(std::move(beschreibung), CQString());
}

bool CBVDataBase::hat_beschreibung() const { return gib_beschreibung() != nullptr; }

CQString CBVDataBase::gib_tabellenname(unsigned int tabelle) const
{
    const auto beschreibung = gib_beschreibung();
    return beschreibung ? beschreibung->gib_tabellenname(tabelle) : CQString("?tab?");
}

CDBTabelle* CBVDataBase::gib_tabelle(unsigned int tabelle) const
{
    const auto beschreibung = gib_beschreibung();
    if (!beschreibung || !beschreibung->hat_tabelle(tabelle))
        return nullptr;
    return beschreibung->gib_tabelle(tabelle);
}

CQString CBVDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    const CDBTabelle* t = gib_tabelle(tabelle);
    return t ? t->gib_spaltenname(spalte) : CQString("?col index?");
}

CQString CBVDataBase::gib_hinweis() const
{
    std::lock_guard<std::mutex> sperre(fbeschreibung_sperre);
    return fhinweis;
}

// --- Tables

bool CBVDataBase::tabellen_anlegen(CQLogBase* log)
{
    CCDataBase* db = gib_ccdb();
    const auto beschreibung = gib_beschreibung();
    if (!db || !beschreibung)
        return false;

    CQCat* cat = CQCat::gib_instanz();
    bool problem = false;
    for (unsigned int tabelle : beschreibung->gib_tabellen()) {
        const CQString name = beschreibung->gib_tabellenname(tabelle);
        const CDBTabelle* t = beschreibung->gib_tabelle(tabelle);
        if (!t || t->gib_id_spalte() == kNichtGesetzt) {
            cat->error(tr("Tabelle '%1' fehlende Definition der Spalte 'ID'").arg(name));
            problem = true;
            continue;
        }
        if (!log && db->gib_anzahl_records(name, false, CQString()) >= 0)
            continue;

        bool ok = db->TabelleAnlegen(name, t, log, CQString(), true);
        if (ok && !log)
            ok = db->gib_anzahl_records(name, false, CQString()) >= 0;
        if (!ok) {
            cat->error(tr("Fehler beim Erzeugen der Tabelle '%1'").arg(name));
            problem = true;
            continue;
        }
        // A table just created lacks all but its ID column: always a problem.
        if (!log)
            problem = true;
        if (!db->pruefe_tabelle(name, t, nullptr, log))
            problem = true;
    }
    if (log)
        return true;
    if (problem)
        zeige_fehlende_tabellen(CQString());
    return problem;
}

bool CBVDataBase::pruefe_alle_tabellen(QStringList& fehler)
{
    CCDataBase* db = gib_ccdb();
    if (!db)
        return false;
    if (!ist_automatische_tabellenpruefung())
        return true;
    const auto beschreibung = gib_beschreibung();
    if (!beschreibung)
        return false;
    fehler.clear();
    CQCat::gib_instanz()->warn(tr("Prüfung der Datenbanktabellen für Benutzerverwaltung"));
    bool alle = true;
    for (unsigned int tabelle : beschreibung->gib_tabellen())
        if (!db->pruefe_tabelle(beschreibung->gib_tabellenname(tabelle),
                                beschreibung->gib_tabelle(tabelle), &fehler, nullptr))
            alle = false;
    return alle;
}

bool CBVDataBase::pruefe_tabelle(unsigned int tabelle, QStringList* fehler, CQLogBase* log)
{
    CCDataBase* db = gib_ccdb();
    const auto beschreibung = gib_beschreibung();
    if (!db || !beschreibung || !beschreibung->hat_tabelle(tabelle))
        return false;
    return db->pruefe_tabelle(beschreibung->gib_tabellenname(tabelle),
                              beschreibung->gib_tabelle(tabelle), fehler, log);
}

void CBVDataBase::schreibe_sql_befehle(CQLogBase* log, const CQString& titel)
{
    if (!log)
        return;
    auto zeile = [log](const QString& text) { log->neue_textzeile(CQString(text), 0); };
    CCDataBase* db = gib_ccdb();
    if (!db) {
        zeile(QStringLiteral("-- DB nicht initialisiert"));
        return;
    }
    zeile(QStringLiteral("-- REM %1").arg(titel));

    bool bereit = ist_bv_datenbank_offen();
    if (!bereit) {
        // Read again on this thread: the notice goes into the listing, and a
        // description that others use is not replaced.
        CQString hinweis;
        std::shared_ptr<CDBDatenstruktur> neu = lies_beschreibung(&hinweis);
        if (neu) {
            bereit = true;
            for (const QString& teil : hinweis.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                zeile(QStringLiteral("-- REM %1").arg(teil));
            std::lock_guard<std::mutex> sperre(fbeschreibung_sperre);
            if (!fbeschreibung) {
                fbeschreibung = neu;
                fhinweis = hinweis;
            }
        }
    }
    if (bereit) {
        zeile(QStringLiteral("-- REM ") +
              tr("Art der Datenbank: %1 ").arg(gib_treiber_beschreibung(db->gib_typ())));
        zeile(QStringLiteral("-- REM"));
        tabellen_anlegen(log);
        zeile(QStringLiteral("-- REM"));
        zeile(QStringLiteral("-- REM"));
    } else {
        zeile(QStringLiteral("-- REM"));
        zeile(QStringLiteral("-- REM"));
    }
}

// --- Switches

void CBVDataBase::setze_sql_debuglevel(int stufe) { sql_debuglevel() = stufe; }
int CBVDataBase::gib_sql_debuglevel() { return sql_debuglevel(); }
void CBVDataBase::setze_automatische_tabellenpruefung(bool an) { automatische_pruefung() = an; }
bool CBVDataBase::ist_automatische_tabellenpruefung() { return automatische_pruefung(); }
void CBVDataBase::setze_anwenderliste_gelesen(bool gelesen) { anwenderliste_gelesen() = gelesen; }
bool CBVDataBase::ist_anwenderliste_gelesen() { return anwenderliste_gelesen(); }

// ---------------------------------------------------------------------------
// Instance and free helpers

CBVDataBase* gib_bv_datenbank() { return instanz(); }

void setze_bv_datenbank(CBVDataBase* datenbank)
{
    CBVDataBase* alt = instanz().exchange(datenbank);
    if (alt != datenbank)
        delete alt;
}

CCDataBase* erzeuge_bv_verbindung(const CQString& verbindungsname)
{
    auto* verbindung = new CCDataBase(gib_text_einstellung("/BV-DB/DB-Treiber"), CQString("BV-DB"),
                                      verbindungsname, true);
    uebernehme_einstellungen(*verbindung);
    return verbindung;
}

bool ist_bv_datenbank_offen()
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db || !db->hat_beschreibung())
        return false;
    const CCDataBase* verbindung = db->gib_ccdb();
    return verbindung && verbindung->ist_offen();
}

bool pruefe_bv_verbindung(bool zeige_hinweis)
{
    if (ist_bv_datenbank_offen())
        return true;
    if (zeige_hinweis) {
        const CQString text(QCoreApplication::translate(
            "CBVDataBase", "Funktion nur verfügbar, wenn Datenbank verbunden ist."));
        if (auf_gui_thread())
            CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), text);
        else
            CQCat::gib_instanz()->error(text);
    }
    return false;
}

int gib_bv_anzahl_records(unsigned int tabelle)
{
    CBVDataBase* db = gib_bv_datenbank();
    if (!db)
        return -1;
    CCDataBase* verbindung = db->gib_ccdb();
    const auto beschreibung = db->gib_beschreibung();
    if (!verbindung || !beschreibung || !beschreibung->hat_tabelle(tabelle))
        return -1;
    return verbindung->gib_anzahl_records(beschreibung->gib_tabellenname(tabelle), false,
                                          CQString());
}

bool ist_benutzer_admin()
{
    return CSessionVars::gib_instanz().gib_bool(QStringLiteral("CUserMan/b_admin"));
}

bool ist_administrator()
{
    if (!mit_benutzerverwaltung())
        return true;
    // The server decides from its tables at each call, not from the
    // session's copy.
    if (CSessionVars::gib_instanz().ist_server_modus())
        return rechte_flags(gib_sitzungsrechte().recht_stufe).admin;
    return ist_benutzer_admin();
}

CQString gib_bv_passwort()
{
    return lies_geheimnis_einstellung("/BV-DB/DB-Passwort");
}

void setze_bv_passwort(const CQString& passwort)
{
    setze_einstellung_wert("/BV-DB/DB-Passwort", speichere_geheimnis(passwort));
}

void setze_bv_protokollierung(bool an) { setze_einstellung_wert("/BV-DB/Protokollierung", an); }

void setze_import_bearbeiter_merker(int wert) { setze_bearbeiter_ignorieren(wert != 0); }
