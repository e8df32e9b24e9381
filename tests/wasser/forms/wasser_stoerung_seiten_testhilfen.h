// What the tests of the water fault form's pages share: the shipped table
// description for the fault's values, faults of 2011 and 2013, the
// customer version and the settings kept while a test runs, staff and
// report-content lists from files, and a SQLite water connection with the
// street directory and the installation register.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/wasser/forms/wasser_rohrbestand_alt_testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/rechte/cmitarbeiter.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

class WasserSeitenTest : public ImTempVerzeichnis {
protected:
    static void SetUpTestSuite()
    {
        registriere_anwendung_einstellungen();
        registriere_wasser_einstellungen();
    }
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fkunde = gib_ovmisc_kundenversion();
        fmeldungen = gib_ebool_einstellung("/Orvesta/Wasser/Meldungen");
        fuebernahme = gib_ebool_einstellung("/Orvesta/Wasser/Datenuebername_vom_Anrufer");
        setze_einstellung_wert("/Orvesta/Wasser/Meldungen", true);
        setze_einstellung_wert("/Orvesta/Wasser/Datenuebername_vom_Anrufer", false);
    }
    void TearDown() override
    {
        if (fdb) {
            setze_wasser_verbindung(nullptr);
            loesche_verbindung(fdb);
            fdb = nullptr;
        }
        loesche_mitarbeiterlisten();
        loesche_meldungsinhalte();
        setze_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_einstellung_wert("/Orvesta/Wasser/Meldungen", fmeldungen);
        setze_einstellung_wert("/Orvesta/Wasser/Datenuebername_vom_Anrufer", fuebernahme);
        QLocale::setDefault(fstandard);
    }

    // A fault of the year without network, every column unset.
    std::unique_ptr<CWasserStoerung> stoerung(int jahr)
    {
        auto s = std::make_unique<CWasserStoerung>(CWasserSchluessel(99, CQString("4711"), CQString("N-1"), jahr));
        s->setze_nummer(CQString("W-1"));
        return s;
    }

    // Lines "name;list" for the staff lists.
    void mitarbeiter(const QStringList& zeilen)
    {
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("wasser_mitarbeiter.txt"));
        schreibe(pfad, zeilen);
        lese_mitarbeiterlisten(CQString(pfad));
    }
    void meldungsinhalte(const QStringList& zeilen)
    {
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("wasser_meldungsinhalt.txt"));
        schreibe(pfad, zeilen);
        lese_meldungsinhalte(CQString(pfad));
    }

    // The water connection on a fresh SQLite file with the two look-up
    // tables.
    void verzeichnis()
    {
        fdb = new CCDataBase(CQString("QSQLITE"), CQString("wa_seiten"), CQString("wa_seiten"), true);
        fdb->setze_datenbankname(CQString(QDir::current().absoluteFilePath(QStringLiteral("wa_seiten.sqlite"))));
        QString fehler;
        ASSERT_TRUE(fdb->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        setze_wasser_verbindung(fdb);
        sql("CREATE TABLE ux_strassen (id INTEGER PRIMARY KEY, plz VARCHAR(10), gemeinde VARCHAR(40), "
            "ortsteil VARCHAR(40), strasse VARCHAR(40))");
        const QStringList strassen[] = {
            {"1", "54290", "Trier", "Mitte", "Hauptmarkt"},
            {"2", "54290", "Trier", "Kürenz", "Domänenstraße"},
            {"3", "54311", "Trierweiler", "Sirzenich", "Dorfstraße"},
            {"4", "54312", "Trierweiler", "Sirzenich", "Dorfstraße"},
            {"5", "66111", "Saarbrücken", "St. Johann", "Bahnhofstraße"},
        };
        for (const QStringList& z : strassen)
            zeile("ux_strassen", z);
        sql("CREATE TABLE ux_anlagen (id INTEGER PRIMARY KEY, anlage VARCHAR(20), sparte VARCHAR(5), "
            "plz VARCHAR(10), gemeinde VARCHAR(40), ortsteil VARCHAR(40), strasse VARCHAR(40), hausnr VARCHAR(10))");
        const QStringList anlagen[] = {
            {"1", "Pumpwerk Nord", "TW", "54290", "Trier", "Mitte", "Hauptmarkt", "5"},
            {"2", "Klärwerk Süd", "AW", "66111", "Saarbrücken", "St. Johann", "Bahnhofstraße", "9"},
        };
        for (const QStringList& z : anlagen)
            zeile("ux_anlagen", z);
    }

    wassermodell::CWasserTestZugriff fzugriff;
    CCDataBase* fdb = nullptr;
    unsigned fkunde = 0;
    int fmodus = 0;
    EBool fmeldungen = E_JA;
    EBool fuebernahme = E_NEIN;
    QLocale fstandard;

private:
    static void schreibe(const QString& pfad, const QStringList& zeilen)
    {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream aus(&datei);
        aus.setCodec("UTF-8");
        for (const QString& z : zeilen)
            aus << z << "\n";
    }
    void sql(const char* text)
    {
        CSqlAbfrage q(CQString(text), fdb);
        ASSERT_TRUE(q.isActive()) << text;
    }
    void zeile(const char* tabelle, const QStringList& werte)
    {
        QStringList platz;
        CSqlFelder felder;
        for (const QString& w : werte) {
            platz << "?";
            felder.binde(w);
        }
        CSqlAbfrage q(CQString(QString("INSERT INTO %1 VALUES (%2)").arg(tabelle, platz.join(","))), felder, fdb);
        ASSERT_TRUE(q.isActive()) << werte.join("|").toStdString();
    }
};

}  // namespace orvesta::test
