// Pieces of the entry tests against a kora_server process: the server
// folder with the imported test network, the desktop in a customer version
// (client mode), a login of a user and reading a fault back.
#pragma once

#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/austausch_import.h"
#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include <QDir>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace entry_am_server {

inline const char* const NETZDATEI =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<FNN-Daten><Version>FNN-2016-01-A</Version><Netzdaten><Berichtsjahr>2024</Berichtsjahr>"
    "<Netz><Netzbetreibernummer>12</Netzbetreibernummer><Spannungsgruppe>2</Spannungsgruppe>"
    "<Netzart>1</Netzart><Netznummer>7</Netznummer></Netz></Netzdaten></FNN-Daten>";

// The server folder with the imported network; the faults come later.
class NetzAmServer : public orvesta::test::KoraServer {
protected:
    void lege_netz_und_stoerung_an() override
    {
        const int32_t alle_rechte = 5;
        orvesta::test::CStromServermodus modus(alle_rechte);
        setze_mit_datenbank(true);
        const std::string datei = fverz.pfad("netze.xml");
        orvesta::test::schreibe_datei(datei, NETZDATEI);
        CImport::ImpNetzVDN(nullptr, CQString(QString::fromStdString(datei)));
        ASSERT_EQ(gib_netzliste().size(), 1u);
        const auto netz = gib_netzliste().front();
        if (netz->fiddatenbank <= 0) EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        fnetz_id = netz->fiddatenbank;
        fschluessel = netz->schluessel;
        setze_mit_datenbank(false);
        ASSERT_GT(fnetz_id, 0);
    }
    // The values of the first column of a query on the electricity
    // database beside the program, joined by "|".
    QString abfrage(const QString& text) const
    {
        const QString name = QStringLiteral("prozess_strom_abfrage");
        QString ergebnis;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString(fstrom_name));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(text)) << q.lastError().text().toStdString();
            QStringList werte;
            while (q.next()) werte << q.value(0).toString();
            ergebnis = werte.join(QLatin1Char('|'));
        }
        QSqlDatabase::removeDatabase(name);
        return ergebnis;
    }
    CSchluessel fschluessel;
};

// The installation (the source tree with its support folder), as the
// desktop's start has it.
class CInstallation final : public CDBMiscDaten {
public:
    CInstallation() : falte_wurzel(gib_orvesta_root().absolutePath())
    {
        setze_db_misc_daten(this);
        setze_orvesta_root(CQString(
            QDir(QString::fromStdString(orvesta::test::quellpfad("support")) + QStringLiteral("/..")).absolutePath()));
    }
    ~CInstallation() override
    {
        setze_orvesta_root(CQString(falte_wurzel));
        setze_db_misc_daten(nullptr);
    }
    bool ist_oesterreich_variante() override { return false; }

private:
    QString falte_wurzel;
};

// The desktop in a customer version for the scope, set before it logs on
// (client mode), as the program sets it at its start.
class CDesktopKundenversion {
public:
    explicit CDesktopKundenversion(unsigned version)
        : fmodus(CSessionVars::gib_instanz().gib_modus()), faktiv(CSessionVars::gib_instanz().gib_session_aktiv()),
          fversion(gib_ovmisc_kundenversion()), fbasis(gib_kundenversion_basis())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_kundenversion_basis(version);
    }
    ~CDesktopKundenversion()
    {
        CSessionVars& sv = CSessionVars::gib_instanz();
        // The sessions are over: nothing goes to a server.
        sv.setze_session_aktiv(false);
        sv.setze_modus_wert(2);
        setze_kundenversion_basis(fbasis);
        setze_kundenversion(fversion);
        sv.setze_session_aktiv(faktiv);
        sv.setze_modus_wert(fmodus);
    }
    CDesktopKundenversion(const CDesktopKundenversion&) = delete;
    CDesktopKundenversion& operator=(const CDesktopKundenversion&) = delete;

private:
    int fmodus;
    bool faktiv;
    unsigned fversion;
    unsigned fbasis;
};

// Logged in at the server as the user from the computer; logged off at the
// end.
class CAnmeldung {
public:
    CAnmeldung(const char* anwender, const char* kennwort, const char* rechner)
    {
        CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
        CInitAntwort init;
        if (!f.holeInit(CQString(anwender), init)) return;
        bool ok = false;
        fangemeldet = f.makeSession(CQString(anwender), init.user_id, CQString(rechner), CQString(kennwort)) &&
                      f.login(init.user_id, CQString(rechner), ok) && ok;
        setze_anwender(CQString(anwender));
        setze_mit_datenbank(true);
    }
    ~CAnmeldung()
    {
        if (fangemeldet) CAnmeldeFassade::gib_instanz().logoff(-1);
        setze_mit_datenbank(false);
    }
    CAnmeldung(const CAnmeldung&) = delete;
    CAnmeldung& operator=(const CAnmeldung&) = delete;
    bool ist_angemeldet() const { return fangemeldet; }

private:
    bool fangemeldet = false;
};

// This program as the user's desktop at the server at the address
// ("host:port"): client mode, the connection, logged in from the machine;
// logged off and the mode put back at the end.
class CDesktopAnmeldung {
public:
    CDesktopAnmeldung(const QString& ziel, const char* anwender, const char* kennwort, const char* rechner)
        : fverbindung(ziel), fanmeldung(anwender, kennwort, rechner)
    {
    }
    CDesktopAnmeldung(const CDesktopAnmeldung&) = delete;
    CDesktopAnmeldung& operator=(const CDesktopAnmeldung&) = delete;
    bool ist_angemeldet() const { return fanmeldung.ist_angemeldet(); }

private:
    // Client mode and the connection; the mode goes back after the logoff
    // (members go in reverse order).
    struct SVerbindung {
        explicit SVerbindung(const QString& ziel) : fmodus(CSessionVars::gib_instanz().gib_modus())
        {
            CSessionVars::gib_instanz().setze_modus_wert(2);
            QMap<QString, QString> e;
            e.insert(QStringLiteral("OV2-Host"), ziel.section(QLatin1Char(':'), 0, 0));
            e.insert(QStringLiteral("OV2-Port"), ziel.section(QLatin1Char(':'), 1, 1));
            CClientVerbindung::setze_einstellungen_fuer_test(e);
        }
        ~SVerbindung() { CSessionVars::gib_instanz().setze_modus_wert(fmodus); }
        int fmodus;
    };
    SVerbindung fverbindung;
    CAnmeldung fanmeldung;
};

// The fault as the server gives it; kept in ablage.
inline CStoerung* lies(int id, std::vector<std::unique_ptr<CStoerung>>& ablage)
{
    bool gelockt = false, geaendert = false;
    CStoerung* st = nullptr;
    CQString fehler;
    EXPECT_TRUE(CZevavFassade::gib_instanz().LeseEineStoerung(id, CZeitVDN(), false, gelockt, geaendert, st, fehler))
        << fehler.toStdString();
    if (st) ablage.emplace_back(st);
    return st;
}

}  // namespace entry_am_server
