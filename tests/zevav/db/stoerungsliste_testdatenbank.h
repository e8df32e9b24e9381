// The electricity database of CStromDatenbankTest for the whole-list load
// and export, with a database session, networks saved, faults in the fault
// list that the test owns.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "tests/zevav/db/stoerung_lesen_testhilfen.h"
#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "users/rechte/caclright.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>
#include <vector>

namespace orvesta::test {

// Adds a database session to the opened electricity database, for tests that load or export the
// whole fault list. SetUp builds on the base fixture and then creates the session; TearDown
// empties memory and removes the session before the base closes the database. Of the static
// helpers, gespeichertes_netz writes a row, while neue_stoerung leaves its fault in memory until a
// test stores it; zaehle and fuehre_aus go to the tables by plain SQL.
class CListenDatenbank : public CStromDatenbankTest {
protected:
    CListenDatenbank() : CStromDatenbankTest("orv_liste") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        CIDataBase* db = gib_zevav_datenbank();
        int sitzung = 0;
        ASSERT_TRUE(db->make_session(sitzung, CQString("anna")));
        // The process takes the session's id as the server gives it.
        SZevavDbDienste dienste;
        dienste.erzeuge_sitzung = [sitzung](uint32_t& id) {
            id = static_cast<uint32_t>(sitzung);
            return true;
        };
        setze_zevav_db_dienste(dienste);
        const bool sitzung_gesetzt = db->erzeuge_server_sitzung();
        // Reset before the assertion: a failing ASSERT_TRUE returns at once and would leave the
        // lambda installed for later tests.
        setze_zevav_db_dienste(SZevavDbDienste());
        ASSERT_TRUE(sitzung_gesetzt);
        fsitzung = true;
    }

    void TearDown() override
    {
        if (fsitzung) {
            raeume_auf();
            if (CIDataBase* db = gib_zevav_datenbank())
                db->remove_session();
        }
        // These two settings outlive the test object, so they are reset whether or not a session
        // came up.
        CImport::setze_stoerungsliste_dienste({});
        CImport::setze_exportmodus(false);
        CStromDatenbankTest::TearDown();
    }

    // Hides the base overload with its schema parameter, so keys made here use schema 0 and carry
    // no neutral-point treatment.
    static CSchluessel schluessel(const QString& nr)
    {
        return CStromDatenbankTest::schluessel(nr.toUtf8().constData());
    }

    // A network saved into the database (and kept among the loaded ones).
    static std::shared_ptr<CGGDatensatz> gespeichertes_netz(const QString& nr)
    {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(nr));
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        EXPECT_GT(netz->fiddatenbank, 0);
        return netz;
    }

    // A writable fault of the network in the fault list, with one location
    // and one stage, not stored.
    static CStoerung* neue_stoerung(const std::shared_ptr<CGGDatensatz>& netz, const QString& nummer)
    {
        auto* st = new CStoerung(0, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        st->setze_anlass_nr(3);
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        fe->setze_vdn_code("940", true);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        vu->setze_beginn(CZeitVDN(5, 3, 2024, 6, 10, 0, 0), true, false);
        vu->setze_ende(CZeitVDN(5, 3, 2024, 8, 30, 0, 0), true);
        st->setze_schreibschutz(false);
        // The list holds the raw pointer, and leere_stoerungsliste deletes what it finds there;
        // the returned pointer is dangling after raeume_auf.
        gib_alle_stoerungen().push_back(st);
        return st;
    }

    // Gives -1 when no row comes back or the statement fails, which keeps that apart from a count
    // of 0.
    static int zaehle(const QString& sql)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    static bool fuehre_aus(const QString& sql)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

    // Set as the last step of SetUp. GoogleTest calls TearDown even after a skipped or failed
    // SetUp, and this flag keeps it from removing a session then.
    bool fsitzung = false;
};

}  // namespace orvesta::test
