// Opening and closing the electricity database and its settings.
#include "zevav/db/datenbank_oeffnen.h"

#include "zevav/db/temptabellen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/io/csystemallg.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <memory>

namespace {

// Deliberately not a static object: one still open when the program ends
// would be destroyed after Qt's SQL module and crash there. The program
// closes it; a running application closes it as it ends (see below).
CIDataBase* fstrom_datenbank = nullptr;
CQString fdb_meldung;
int fsql_debuglevel = 0;

QString tr_db(const char* text) { return QCoreApplication::translate("CIDataBase", text); }

bool auf_gui_thread()
{
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Configured SSL files must exist: without them the connection would be
// made in clear.
bool pruefe_ssl_dateien()
{
    for (const char* schluessel :
         {"/Database/DB-SSL-Cert", "/Database/DB-SSL-Key", "/Database/DB-SSL-CA"}) {
        const CQString datei = gib_text_einstellung(schluessel);
        if (!datei.isEmpty() && !QFileInfo(datei).isFile()) {
            fdb_meldung = CQString(tr_db("SSL-Datei '%1' nicht gefunden").arg(datei));
            return false;
        }
    }
    return true;
}

void uebernehme_einstellungen(CCDataBase& verbindung)
{
    verbindung.setze_datumsformat(gib_text_einstellung("/Database/MSSQL-Format_Zeit"));
    verbindung.setze_benutzer(gib_text_einstellung("/Database/DB-User"));
    verbindung.setze_passwort(gib_db_passwort());
    verbindung.setze_host(gib_text_einstellung("/Database/DB-Host"));
    verbindung.setze_port(static_cast<int>(gib_uint_einstellung("/Database/DB-Port")));
    verbindung.setze_ssl_cert(gib_text_einstellung("/Database/DB-SSL-Cert"));
    verbindung.setze_ssl_key(gib_text_einstellung("/Database/DB-SSL-Key"));
    verbindung.setze_ssl_ca(gib_text_einstellung("/Database/DB-SSL-CA"));
    const CQString cipher = gib_text_einstellung("/Database/DB-SSL-Cipher");
    if (!cipher.isEmpty())
        verbindung.setze_ssl_cipher(cipher);
}

// A template database is copied to a file database's path that holds no file.
void kopiere_vorlage()
{
    const QString vorlage = gib_settings_wert(CQString("/Database/DB-INIT")).toString();
    const CQString ziel = gib_text_einstellung("/Database/DB-Name");
    if (vorlage.isEmpty() || ziel.isEmpty() || QFileInfo::exists(ziel))
        return;
    const QString quelle = suche_installationsdatei(vorlage, true, false);
    if (quelle.isEmpty())
        return;
    CSystemAllg::kopiere_datei(quelle.toStdString(), ziel.toStdString());
    protokolliere_meldung(E_INFO, cidatabase_klasse(), CQString("lese"),
                          CQString(QStringLiteral("DB-INIT: kopiere %1 nach %2").arg(quelle, ziel)));
}

}  // namespace

const CQString& gib_db_meldung() { return fdb_meldung; }
void setze_db_meldung(const CQString& text) { fdb_meldung = text; }

bool oeffne_zevav_datenbank()
{
    const int typ = gib_db_typ();
    if (typ == eKeineAngabe) {
        fdb_meldung = CQString(tr_db("Fehlende Angabe für Datenbank Treiber"));
        return false;
    }
    if (braucht_host(typ) && gib_text_einstellung("/Database/DB-Host").isEmpty()) {
        fdb_meldung = CQString(tr_db("Fehlende Angabe für Datenbank Host"));
        return false;
    }
    delete fstrom_datenbank;
    fstrom_datenbank = new CIDataBase(
        gib_text_einstellung("/Database/DB-Treiber"), gib_text_einstellung("/Database/DB-Name"),
        static_cast<unsigned int>(std::max(0, fsql_debuglevel)), CQString("Zevav_DB"));
    // Closed (session released) when the application object goes, while
    // Qt's SQL module is still there.
    static bool abmeldung = false;
    if (!abmeldung && QCoreApplication::instance()) {
        qAddPostRoutine([] { schliesse_zevav_datenbank(); });
        abmeldung = true;
    }
    fdb_meldung =
        CQString(tr_db("Datenbankbeschreibung Orvesta-Zevav konnte nicht eingelesen werden"));
    if (!fstrom_datenbank->lese_datenbeschreibung())
        return false;
    CQCat::gib_instanz()->info(tr_db("Datenbankbeschreibung Orvesta-Zevav eingelesen"));
    if (!pruefe_ssl_dateien())
        return false;
    CCDataBase* verbindung = fstrom_datenbank->gib_verbindung();
    if (!verbindung)
        return false;
    uebernehme_einstellungen(*verbindung);
    kopiere_vorlage();
    if (verbindung->ist_offen()) {
        CQCat::gib_instanz()->warn(tr_db("Datenbank ist bereits geöffnet."));
    } else {
        QString fehler;
        if (!verbindung->oeffne_datenbank(fehler, 400, false)) {
            fdb_meldung = CQString(fehler);
            return false;
        }
        setze_temp_tabellen(new CDataBase());
        if (ist_client_modus(CSessionVars::gib_instanz()) &&
            !fstrom_datenbank->erzeuge_server_sitzung())
            CQCat::gib_instanz()->error(
                tr_db("Es konnte keine Sitzung auf dem Server erstellt werden"));
        // Milliseconds are kept on Oracle only.
        if (gib_zeitformat() == 2u && typ != eOracle)
            setze_zeitformat(1u);
    }
    fdb_meldung.clear();
    return true;
}

void schliesse_zevav_datenbank()
{
    const bool war_an = ist_wartecursor_an();
    if (!war_an)
        setze_wartecursor(true, false);
    if (CDataBase* temp = gib_temp_tabellen()) temp->raeume_filtertabellen_auf(false);
    if (fstrom_datenbank) {
        fstrom_datenbank->remove_session();
        delete fstrom_datenbank;
        fstrom_datenbank = nullptr;
    }
    setze_temp_tabellen(nullptr);
    if (!war_an)
        setze_wartecursor(false, false);
}

bool pruefe_zevav_verbindung(bool wiederverbinden)
{
    CIDataBase* objekt = gib_zevav_datenbank();
    if (!objekt)
        return false;
    CCDataBase* verbindung = objekt->gib_verbindung();
    if (!verbindung)
        return false;
    return verbindung->pruefe_verbindung(wiederverbinden, QStringLiteral("ux_stoerungen"));
}

bool pruefe_db_verbunden(bool melden)
{
    if (!mit_datenbank() || pruefe_zevav_verbindung(false))
        return true;
    if (melden) {
        const CQString text(tr_db("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
        if (auf_gui_thread() && gib_hauptwidget())
            CQMessageBox::information(gib_hauptwidget(), gib_programmname(), text);
        else
            CQCat::gib_instanz()->error(text);
    }
    return false;
}

bool verbinde_beim_start()
{
    if (gib_db_typ() == eOhneDatenbank) {
        setze_mit_datenbank(false);
        return false;
    }
    setze_mit_datenbank(true);
    return einstellung_ist_ja("/Privat/DB-Verbindung");
}

int gib_db_typ() { return gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")); }
bool ist_oracle() { return gib_db_typ() == eOracle; }

CQString gib_db_passwort()
{
    return lies_geheimnis_einstellung("/Database/DB-Passwort");
}

void setze_db_passwort(const CQString& passwort)
{
    setze_einstellung_wert("/Database/DB-Passwort", speichere_geheimnis(passwort));
}

int gib_temptable_modus() { return gib_uint_einstellung("/Database/temptable") == 1u ? 1 : 2; }

void setze_sql_debuglevel(int stufe)
{
    fsql_debuglevel = stufe;
    if (CIDataBase* objekt = gib_zevav_datenbank())
        objekt->setze_debuglevel(stufe);
}

int gib_sql_debug() { return fsql_debuglevel; }
