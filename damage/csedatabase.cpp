// The damage database object: identifiers, opening and closing, and the
// table operations (create missing, check, re-create, empty).
#include "damage/csedatabase.h"

#include "damage/csedatabase_intern.h"
#include "damage/tabellenpflege.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"
#include "zevav/app/cdbstromsetting.h"
#include "zevav/app/czevaveinstellungen.h"
#include "zevav/db/cidatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSqlDatabase>

#include <map>

ORV_KLASSE_DEF(CSEDataBase, CEnumInterface)

namespace schaden_db {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CSEDataBase", text)); }

bool ist_verbunden(const CSEDataBase& db)
{
    return db.gib_verbindung() && db.gib_verbindung()->ist_offen() && db.gib_datenstruktur();
}

const CDBTabelle* tabelle(const CSEDataBase& db, unsigned int nummer)
{
    const CDBDatenstruktur* s = db.gib_datenstruktur();
    return s ? s->finde_tabelle(nummer) : nullptr;
}

CQString tabellenname(const CSEDataBase& db, unsigned int nummer)
{
    const CDBDatenstruktur* s = db.gib_datenstruktur();
    return s ? s->gib_tabellenname(nummer) : CQString("?tab?");
}

CQString spalte(const CSEDataBase& db, unsigned int tab, unsigned int nummer)
{
    const CDBTabelle* t = tabelle(db, tab);
    return t ? t->gib_spaltenname(nummer) : CQString();
}

bool darf_verwalten(const char* methode)
{
    if (ist_administrator())
        return true;
    protokolliere_meldung(E_EINGABEFEHLER, CSEDataBase::klassen_id(), CQString(methode),
                          tr("Funktion nur für Administratoren verfügbar."));
    return false;
}

}  // namespace schaden_db

using namespace schaden_db;

namespace {

// Identifiers of the damage description, tried before the quantity ones.
const std::map<QString, unsigned int>& schadens_kennungen()
{
    static const std::map<QString, unsigned int> liste = [] {
        std::map<QString, unsigned int> m;
        const char* spalten[] = {
            "e_d_i_id", "e_d_s_nr", "e_d_i_jahr", "e_d_i_ggid", "e_d_s_komponente", "e_d_v_datum",
            "e_d_b_lock", "e_d_s_ersteller", "e_d_v_erstelldatum", "e_d_b_geschuetzt",
            "e_d_s_aktuellanwender", "e_d_v_aktuelldatum", "e_d_e_pstatus", "e_d_s_seort",
            "e_d_s_anl_name", "e_d_s_anl_hersteller", "e_d_s_anl_konst", "e_d_s_anl_funktion",
            "e_d_i_anl_baujahr", "e_d_s_anl_mastmat", "e_d_s_anl_kabeltyp", "e_d_i_anl_anzss",
            "e_d_i_anl_anzltgfeld", "e_d_i_anl_anzsonstfeld", "e_d_s_sanlass", "e_d_s_massn",
            "e_d_s_ursache", "e_d_s_folgeereignis", "e_d_s_potential", "e_d_s_letztemassn",
            "e_d_v_zeitletztemassn", "e_d_s_naechstemassn", "e_d_v_zeitnaechstemassn",
            "e_d_s_geschaetztezeit", "e_d_d_massnkosten", "e_d_d_folgekosten", "e_d_i_schadensort",
            "e_d_i_anzfeld", "e_d_d_hoehefl", "e_d_i_so_baujahr", "e_d_i_so_sanierung",
            "e_d_s_so_hersteller", "e_d_s_so_konst", "e_d_s_so_funktion", "e_d_s_so_antrieb",
            "e_d_s_so_ort", "e_d_d_so_sr", "e_d_s_so_taglast", "e_d_i_so_jahrdauer", "e_d_s_so_kabel",
            "e_d_s_so_herstellerbez", "e_d_s_so_kabelbez", "e_d_s_so_fliso", "e_d_s_so_flmast",
            "e_d_s_ist_stoerung", "e_d_s_betrieb", "e_d_s_feststellbar", "e_d_d_dauer",
            "e_d_s_ausfallmodell", "e_d_x_kommentar", "e_d_s_stoerungsnr", "e_d_s_so_fahrwagen",
            "e_d_s_so_lssicherkomb", "e_d_s_so_einbauort", "e_d_s_so_verbinder", "e_d_s_so_flaufh",
            "e_d_s_auftragsnummer", "e_d_s_meldname", "e_d_v_melddatum", "e_d_d_kabellaenge",
            "e_d_d_fehlerentfernung", "e_d_v_sanierdatum", "e_d_s_saniermethode",
            "e_d_s_ist_fehlerort", "e_d_b_jahr_geschaetzt", "e_d_i_fo_nr"};
        unsigned int nr = 1;
        for (const char* s : spalten) m[QLatin1String(s)] = nr++;
        m[QStringLiteral("e_t_schaeden")] = e_t_schaeden;
        // The documents table and its record id: the statements on documents
        // need both, so the description names them.
        m[QStringLiteral("e_t_schaden_dokumente")] = e_t_schaden_dokumente;
        m[QStringLiteral("e_sd_satzid")] = e_sd_satzid;
        m[QStringLiteral("e_sd_i_doevrid")] = e_sd_i_doevrid;
        m[QStringLiteral("e_sd_i_obtyp")] = e_sd_i_obtyp;
        m[QStringLiteral("e_sd_l_document")] = e_sd_l_document;
        m[QStringLiteral("e_sd_l_docdesc")] = e_sd_l_docdesc;
        m[QStringLiteral("e_t_hersteller")] = e_t_hersteller;
        const char* hersteller[] = {"e_d_herst_i_id", "e_d_herst_s_hersteller", "e_d_herst_b_uw",
                                    "e_d_herst_b_ns", "e_d_herst_b_uw_ls", "e_d_herst_b_uw_tr",
                                    "e_d_herst_b_uw_ss", "e_d_herst_b_uw_ts", "e_d_herst_b_ns_gb",
                                    "e_d_herst_b_ns_ls", "e_d_herst_b_ns_tr", "e_d_herst_b_ns_ss",
                                    "e_d_herst_b_ka_ev", "e_d_herst_b_ka_ka", "e_d_herst_b_ka_mu",
                                    "e_d_herst_b_fl_ms"};
        nr = e_d_herst_i_id;
        for (const char* s : hersteller) m[QLatin1String(s)] = nr++;
        return m;
    }();
    return liste;
}

// The asset-quantity identifiers.
const std::map<QString, unsigned int>& mengen_kennungen()
{
    static const std::map<QString, unsigned int> liste = {
        {QStringLiteral("e_t_mengengeruest"), e_t_mengengeruest},
        {QStringLiteral("e_smenge_i_id"), 1},
        {QStringLiteral("e_smenge_i_jahr"), 2},
        {QStringLiteral("e_smenge_s_evunr"), 3},
        {QStringLiteral("e_smenge_e_XU"), 4},
        {QStringLiteral("e_smenge_e_class"), 5},
        {QStringLiteral("e_smenge_e_subclass"), 6},
        {QStringLiteral("e_smenge_e_typ1"), 7},
        {QStringLiteral("e_smenge_e_typ2"), 8},
        {QStringLiteral("e_smenge_i_bjahr"), 9},
        {QStringLiteral("e_smenge_d_dwert"), 10},
        {QStringLiteral("e_smenge_i_anzahl"), 11},
        {QStringLiteral("e_smenge_s_ersteller"), 21},
        {QStringLiteral("e_smenge_v_erstelldatum"), 22},
        {QStringLiteral("e_smenge_s_aktuellanwender"), 23},
        {QStringLiteral("e_smenge_v_aktuelldatum"), 24},
        {QStringLiteral("e_smenge_i_netzid"), 25},
    };
    return liste;
}

CSEDataBase*& aktuelle_datenbank()
{
    static CSEDataBase* db = nullptr;
    return db;
}

// The owner's electricity database page, or none.
CDbStromsetting* gib_dbseite(CZevavEinstellungen* eigentuemer)
{
    return eigentuemer ? eigentuemer->findChild<CDbStromsetting*>() : nullptr;
}

// False only when the owner's page has the automatic table check off.
bool tabellenpruefung_an(CZevavEinstellungen* eigentuemer)
{
    CDbStromsetting* seite = gib_dbseite(eigentuemer);
    return !seite || seite->gib_autotest();
}

}  // namespace

bool CAnlagenEintrag::operator<(const CAnlagenEintrag& o) const
{
    return std::tie(name, hersteller, konstruktion, funktion, kabeltyp, baujahr, mastmaterial,
                    sammelschienen, leitungsfelder, sonstige_felder) <
           std::tie(o.name, o.hersteller, o.konstruktion, o.funktion, o.kabeltyp, o.baujahr,
                    o.mastmaterial, o.sammelschienen, o.leitungsfelder, o.sonstige_felder);
}

bool CAnlagenEintrag::operator==(const CAnlagenEintrag& o) const { return !(*this < o) && !(o < *this); }

CSEDataBase::CSEDataBase(CCDataBase* verbindung, COVmiscDatenInterface* daten)
    : QObject(nullptr), fverbindung(verbindung)
{
    if (daten) setze_schaden_datenschnittstelle(daten);
}

CSEDataBase::~CSEDataBase()
{
    // The listed damages belong to the caller.
    if (feigene_beschreibung) delete fbeschreibung;
    if (aktuelle_datenbank() == this) aktuelle_datenbank() = nullptr;
}

std::unique_ptr<CSEDataBase> CSEDataBase::erzeuge_kopie(CCDataBase* verbindung) const
{
    auto kopie = std::make_unique<CSEDataBase>(verbindung, nullptr);
    kopie->fbeschreibung = fbeschreibung;
    kopie->feigene_beschreibung = false;
    return kopie;
}

void CSEDataBase::ausgabe(std::ostream&) const {}

unsigned int CSEDataBase::gib_enumerator(const CQString& name)
{
    const auto& s = schadens_kennungen();
    auto it = s.find(name);
    if (it != s.end()) return it->second;
    const auto& m = mengen_kennungen();
    auto jt = m.find(name);
    if (jt != m.end()) return jt->second;
    return gib_undefiniert();
}

void CSEDataBase::uebernimm_sql_debug()
{
    CDbStromsetting* seite = gib_dbseite(feigentuemer);
    if (seite && fverbindung) fverbindung->setze_sql_debug(seite->gib_sql_debug_level());
}

CSEDataBase* gib_schadensdatenbank() { return aktuelle_datenbank(); }

void setze_schadensdatenbank(CSEDataBase* datenbank) { aktuelle_datenbank() = datenbank; }

COVmiscDatenInterface*& schaden_datenschnittstelle()
{
    static COVmiscDatenInterface* daten = nullptr;
    return daten;
}

void setze_schaden_datenschnittstelle(COVmiscDatenInterface* daten) { schaden_datenschnittstelle() = daten; }

COVmiscDatenInterface* gib_schaden_datenschnittstelle() { return schaden_datenschnittstelle(); }

bool lese_datenbankbeschreibung(CSEDataBase* datenbank)
{
    if (!datenbank) return false;
    try {
        auto* neu = new CDBDatenstruktur(CQString("schaden_data.inf"), CQString("002"), datenbank);
        const CQString hinweise = neu->gib_fehlertext();
        if (datenbank->feigene_beschreibung) delete datenbank->fbeschreibung;
        datenbank->feigene_beschreibung = true;
        datenbank->fbeschreibung = neu;
        if (!hinweise.isEmpty()) {
            QMessageBox box(QMessageBox::Information, tr("Orvesta"), hinweise, QMessageBox::NoButton,
                            gib_hauptwidget());
            box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
            box.exec();
        }
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (...) {
    }
    return false;
}

bool oeffne_schadensdatenbank(CIDataBase* stromdatenbank, CZevavEinstellungen* eigentuemer)
{
    if (!stromdatenbank) return false;
    CCDataBase* strom = stromdatenbank->gib_verbindung();
    if (!strom) return false;
    setze_wartecursor(true);
    const CQString name("Schadenserfassung");
    // The new connection takes the Qt name of the previous one: that one goes
    // first, or removing it later would remove the new one.
    if (CSEDataBase* db = gib_schadensdatenbank();
        db && db->gib_verbindung() && db->gib_verbindung()->gib_verbindungsname() == name)
        schliesse_schadensdatenbank();
    auto* verbindung = new CCDataBase(strom->gib_treiber(), name, name, true);
    verbindung->setze_sql_debug(strom->gib_sql_debug());
    verbindung->setze_datumsformat(strom->gib_datumsformat());
    verbindung->setze_datenbankname(strom->gib_datenbankname());
    verbindung->setze_benutzer(strom->gib_benutzer());
    // The clear password goes from handle to handle only; it is never logged.
    verbindung->setze_passwort(strom->gib_passwort());
    verbindung->setze_host(strom->gib_host());
    // Without the port a server on another port than the default is missed.
    verbindung->setze_port(strom->gib_port());

    if (verbindung->ist_offen()) {
        CQCat::gib_instanz()->warn(tr("Datenbank (Schäden) ist bereits geöffnet."));
    } else {
        QString fehler;
        if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
            setze_wartecursor(false);
            loesche_verbindung(verbindung);
            return false;
        }
    }
    CQCat::gib_instanz()->info(tr("Verbindung zur Datenbank aufgebaut (Schäden)"));
    setze_wartecursor(false);

    CSEDataBase* db = gib_schadensdatenbank();
    if (db) {
        db->setze_verbindung(verbindung);
    } else {
        db = new CSEDataBase(verbindung, nullptr);
        setze_schadensdatenbank(db);
        if (!lese_datenbankbeschreibung(db)) return false;
        CQCat::gib_instanz()->info(tr("Datenbankbeschreibung Schadenerfassung eingelesen"));
    }
    db->setze_eigentuemer(eigentuemer);
    if (!db->gib_datenstruktur()) return false;

    bool pruefen = true;
    if (db->erzeuge_fehlende_tabellen(nullptr)) {
        if (!tabellenpruefung_an(eigentuemer)) {
            pruefen = false;
        } else {
            CQCat::gib_instanz()->error(tr("Verbindung zur Datenbank (Schäden) abgebaut"));
            verbindung->schliesse_datenbank();
            return false;
        }
    }
    if (pruefen) {
        setze_wartecursor(true);
        QStringList meldungen;
        const bool gut = db->pruefe_alle_tabellen(&meldungen);
        setze_wartecursor(false);
        if (!gut) {
            QMessageBox box(QMessageBox::Critical, gib_programmname(),
                            tr("Die Struktur der Datenbanktabellen Schäden hat sich geändert") +
                                QStringLiteral("<BR><BR>") +
                                tr("Bitte benachrichtigen Sie ihren Administrator") + QStringLiteral("<BR>") +
                                tr("oder Starten Sie das Programm mit der Option '-service' !") +
                                QStringLiteral("<BR>"),
                            QMessageBox::Ok, nullptr);
            box.exec();
            verbindung->schliesse_datenbank();
            return false;
        }
    } else {
        CQCat::gib_instanz()->warn(tr("Datenbanktabellen sind erzeugt worden."));
    }
    return true;
}

void schliesse_schadensdatenbank()
{
    CSEDataBase* db = gib_schadensdatenbank();
    if (!db || !db->gib_verbindung()) return;
    CCDataBase* verbindung = db->gib_verbindung();
    db->setze_verbindung(nullptr);
    loesche_verbindung(verbindung);
}

bool CSEDataBase::erzeuge_fehlende_tabellen(CCBaseLog* skript)
{
    if (!fverbindung || !fbeschreibung) return false;
    const bool problem = ::erzeuge_fehlende_tabellen(
        *fverbindung, *fbeschreibung, skript, false, "CSEDataBase",
        [this](int nr, QStringList* meldungen, CCBaseLog* log) { return pruefe_tabelle(nr, meldungen, log); });
    if (skript) return true;
    if (problem) zeige_fehlende_tabellen(CQString("Schadenserfassung"));
    return problem;
}

bool CSEDataBase::pruefe_alle_tabellen(QStringList* meldungen)
{
    if (!fverbindung) return false;
    if (!tabellenpruefung_an(feigentuemer)) return true;
    if (meldungen) meldungen->clear();
    CQCat::gib_instanz()->warn(tr("Prüfen der Datenbank Tabellen (Schäden)"));
    if (!fbeschreibung) return false;
    bool gut = true;
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!pruefe_tabelle(static_cast<int>(nr), meldungen, nullptr)) gut = false;
    return gut;
}

bool CSEDataBase::pruefe_tabelle(int tabelle, QStringList* meldungen, CCBaseLog* skript)
{
    if (!fverbindung || !fbeschreibung) return false;
    const CDBTabelle* t = fbeschreibung->finde_tabelle(static_cast<unsigned int>(tabelle));
    if (!t) return false;
    return fverbindung->pruefe_tabelle(fbeschreibung->gib_tabellenname(static_cast<unsigned int>(tabelle)), t,
                                       meldungen, skript);
}

bool CSEDataBase::erzeuge_tabellen(bool alle)
{
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) {
        CQCat::gib_instanz()->error(tr("Datenbank nicht verbunden !"));
        return false;
    }
    // Dropping tables removes every user's damages.
    if (!darf_verwalten("erzeuge_tabellen")) return false;
    return ::baue_tabellen_neu_auf(*fverbindung, *fbeschreibung, alle,
                                   [this](int nr, QStringList* meldungen, CCBaseLog* log) {
                                       return pruefe_tabelle(nr, meldungen, log);
                                   });
}

bool CSEDataBase::LoescheDaten()
{
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) return false;
    if (!darf_verwalten("LoescheDaten")) return false;
    bool ergebnis = true;
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!fverbindung->emptyTabelle(fbeschreibung->gib_tabellenname(nr))) ergebnis = false;
    protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("LoescheDaten"),
                          CQString(tr("Schadendaten wurden gelöscht von %1").arg(gib_anwender())));
    return ergebnis;
}

void CSEDataBase::schreibe_sql_befehle(CCBaseLog* log, const CQString& titel)
{
    if (!log || !fverbindung) return;
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    log->neue_textzeile(
        CQString(QStringLiteral("-- REM ") +
                 tr("Art der Datenbank: %1 ")
                     .arg(gib_treiber_beschreibung(gib_datenbanktyp(fverbindung->gib_treiber())))),
        0);
    log->neue_textzeile(CQString("-- REM"), 0);
    erzeuge_fehlende_tabellen(log);
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}

unsigned int gib_spaltennummer(const CQString& spaltenname)
{
    CSEDataBase* db = gib_schadensdatenbank();
    const CDBDatenstruktur* s = db ? db->gib_datenstruktur() : nullptr;
    if (!s) return SCHADEN_KEIN_WERT;
    for (unsigned int nr : s->gib_tabellen()) {
        const CDBTabelle* t = s->finde_tabelle(nr);
        if (!t) continue;
        for (unsigned int sp : t->gib_enumeratoren())
            if (t->gib_spaltenname(sp) == spaltenname) return sp;
    }
    return SCHADEN_KEIN_WERT;
}
