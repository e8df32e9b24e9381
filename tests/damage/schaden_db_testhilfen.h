// Fixture of the damage database tests: an electricity database on SQLite
// or the MariaDB test server, the damage database opened from it with the
// shipped description, two loaded networks (ids 5 and 6) and the user
// "anna"; the damages, networks and the damage database object go again
// afterwards.
#pragma once

#include "damage/csedatabase.h"
#include "damage/schaden_db_registrierung.h"
#include "damage/schaden_sammlung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/verwaltung_testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace schaden_test {

using orvesta::test::CZevavTestDatenbank;

// Runs each damage database test against the kind of database given as its parameter. SetUp first
// saves the process-wide settings and then builds up in layers: description file, record services,
// electricity database, damage database on top of it, networks. A test gets its damages from
// neuer_schaden, which lists them and stores them through fdb, and looks at the raw rows with sql
// and zeilen on the underlying connection. TearDown takes the layers down from the damages to the
// connection and puts the saved settings back last, so nothing leaks into the next test.
inline CSchluessel netzschluessel(const char* nr, uint32_t jahr = 2024)
{
    CSchluessel s;
    s.spgruppe = static_cast<ESpannungsgruppe>(3);
    s.sternpunkt = static_cast<ESternpunkt>(2);
    s.evunummer = CQString("1234");
    s.netz_nr = CQString(nr);
    s.netzart = static_cast<ENetzart>(2);
    s.jahr = jahr;
    return s;
}

// Puts the shipped description into the working folder.
inline bool kopiere_beschreibung()
{
    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("schaden_data.inf"));
    // QFile::copy refuses to overwrite, so an old copy has to go first. A missing file makes
    // remove return false, which is no error here.
    QFile::remove(ziel);
    return QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"), ziel);
}

class SchadenDatenbank : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    // GoogleTest calls TearDown even when an assertion or the skip ends SetUp early, so mode, user
    // management and user are saved before the first assertion.
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        fbenutzerverwaltung = mit_benutzerverwaltung();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_mit_benutzerverwaltung(false);
        fanwender = gib_anwender();
        setze_anwender(CQString("anna"));
        ASSERT_TRUE(kopiere_beschreibung());
        // Copied by value before the registration changes the shared services; TearDown assigns
        // the copy back.
        fsatzdienste = gib_schadenssatz_dienste();
        registriere_schadensdatenbank_dienste();
        fstrom = std::make_unique<CZevavTestDatenbank>(GetParam(), QStringLiteral("versionsnummer;004\n"), false);
        // Only a missing MariaDB server skips the test; an SQLite database that is not ready falls
        // through to the assertion and fails it.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fstrom->ist_bereit())
            GTEST_SKIP() << "MariaDB-Test übersprungen: " << fstrom->gib_fehler().toStdString();
        ASSERT_TRUE(fstrom->ist_bereit()) << fstrom->gib_fehler().toStdString();
        ASSERT_TRUE(oeffne_schadensdatenbank(fstrom->db(), nullptr));
        // Opening sets the global damage database; fdb is only a shortcut to that object.
        fdb = gib_schadensdatenbank();
        ASSERT_TRUE(fdb);
        fnetz5 = lade_netz(netzschluessel("N5"), 5);
        fnetz6 = lade_netz(netzschluessel("N6"), 6);
    }
    void TearDown() override
    {
        CSchaeden::loesche_alle_schaeden();
        gib_schadenssatz_dienste() = fsatzdienste;
        schliesse_schadensdatenbank();
        // The global supplies the pointer to delete, so it is set to null only afterwards.
        delete gib_schadensdatenbank();
        setze_schadensdatenbank(nullptr);
        leere_netze();
        // The damage database was opened on this connection, so the connection goes after it.
        fstrom.reset();
        setze_anwender(fanwender);
        setze_mit_benutzerverwaltung(fbenutzerverwaltung);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // The network list and the caller share ownership of the record.
    static std::shared_ptr<CGGDatensatz> lade_netz(const CSchluessel& s, int id)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel = s;
        n->setze_iddatenbank(id);
        gib_netzliste().push_back(n);
        return n;
    }

    // A new damage of the network, created and saved in the database (fid
    // set); with freigeben false it stays locked by its creator.
    CSchaden* neuer_schaden(const std::shared_ptr<CGGDatensatz>& netz, const char* nummer, bool freigeben = true)
    {
        CSchadenSchluessel k;
        k.schluessel = netz->schluessel;
        k.nummer = CQString(nummer);
        // The list takes over the raw pointer; TearDown frees the damage through
        // loesche_alle_schaeden, so a test must not delete it.
        auto* s = new CSchaden(k);
        s->setze_netz(netz);
        s->setze_ersteller(gib_anwender());
        s->setze_aktuellanwender(gib_anwender());
        // One time stamp serves for creation and change, so both are equal in a new damage.
        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        s->setze_erstellzeit(jetzt);
        s->setze_aenderungszeit(jetzt);
        // The number is kept in the key and in its own column, and both must agree.
        s->setze_string(e_d_s_nr, k.nummer);
        CSchaeden::fuege_schaden_hinzu(s);
        // An empty string means success. The row is created first and then saved; a failure is
        // reported, but the damage is still returned.
        EXPECT_EQ(fdb->create_in_db(*s), CQString());
        EXPECT_EQ(fdb->save_in_db(*s, freigeben), CQString());
        return s;
    }

    QString tabelle(unsigned int nr) const { return fdb->gib_datenstruktur()->gib_tabellenname(nr); }
    QString spalte(unsigned int tab, unsigned int nr) const
    {
        return fdb->gib_datenstruktur()->gib_tabelle(tab)->gib_spaltenname(nr);
    }
    bool sql(const QString& text) const { return fstrom->sql(text); }
    std::vector<QStringList> zeilen(const QString& text) const { return fstrom->zeilen(text); }

    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fstrom;
    CSEDataBase* fdb = nullptr;
    std::shared_ptr<CGGDatensatz> fnetz5;
    std::shared_ptr<CGGDatensatz> fnetz6;
    int fmodus = 0;
    bool fbenutzerverwaltung = false;
    CQString fanwender;
    SSchadenssatzDienste fsatzdienste;
};

}  // namespace schaden_test
