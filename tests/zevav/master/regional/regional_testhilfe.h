// The regional list tables on a fresh electricity database of SQLite or the
// MariaDB test server: their description, the tables created from it, rows
// written directly, and report years known through loaded faults.
#pragma once

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/meldung.h"
#include "tests/zevav/master/regional/regional_beschreibung.h"
#include "tests/support/boxantworten.h"
#include "tests/zevav/app/einstellungen_testhilfen.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/master/regional/cgebietsservicen.h"
#include "zevav/master/regional/regionale_datensaetze.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace regional_test {

using namespace orvesta::test;

// The lines of the program log ("PRIORITY|text") while it lives.
class CLogZeilen : public CLogMitschnitt {
public:
    int zaehle(const QString& text) const { return zeilen.filter(text).size(); }
};

// Fixture: the database of the parameter's kind with the regional tables,
// customer version 1, empty lists before and after.
class RegionalTest : public ImTempVerzeichnis, public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        leere_listen();
        fdb = std::make_unique<CZevavTestDatenbank>(
            GetParam(), QString::fromUtf8(kZevavBasisbeschreibung) + QString::fromUtf8(kRegionalBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        CDBDatenstruktur* struktur = fdb->db()->gib_datenstruktur();
        for (unsigned t : {6u, 8u, 21u, 23u, 38u}) {
            CDBTabelle* beschreibung = struktur->gib_tabelle(t);
            ASSERT_NE(beschreibung, nullptr) << t;
            ASSERT_TRUE(fdb->verbindung()->TabelleAnlegen(struktur->gib_tabellenname(t), beschreibung, nullptr,
                                                          beschreibung->gib_spaltenname(beschreibung->gib_id_spalte()),
                                                          true))
                << t;
            ASSERT_TRUE(fdb->verbindung()->pruefe_tabelle(struktur->gib_tabellenname(t), beschreibung, nullptr, nullptr))
                << t;
        }
        // Only the boxes of the test count.
        fantworten.leere();
    }
    void TearDown() override
    {
        leere_listen();
        leere_jahre();
        fdb.reset();
    }
    static void leere_listen()
    {
        CErdschlussGebiete::loesche_alle();
        CVADRO_Gemeinden::loesche_alle();
        COskilNetz_Gemeinden::loesche_alle();
        CVADRO_NCs::loesche_alle();
        CVADRO_Pachtgesellschaften::loesche_alle();
        CGebietsservicen::loesche_alle();
        loesche_servicegruppen();
    }
    // The report years of the loaded faults become exactly these.
    void setze_jahre(const std::vector<int>& jahre)
    {
        leere_jahre();
        int nr = 1;
        for (int jahr : jahre) {
            const auto j = static_cast<uint32_t>(jahr);
            gib_netzjahre_aenderbar().insert(j);
            const QByteArray nummer = QByteArray::number(nr++);
            auto netz = netz_test::geladen(netz_test::schluessel(2, "100", nummer.constData(), j), 1);
            auto st = std::make_unique<CStoerung>(1, 2);
            st->setze_gg(netz);
            gib_alle_stoerungen().push_back(st.get());
            fstoerungen.push_back(std::move(st));
        }
    }
    void leere_jahre()
    {
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
        leere_netze();
    }
    bool sql(const QString& text) const { return fdb->sql(text); }
    // Rows of the statement, each as its values joined by "|".
    QStringList zeilen(const QString& select) const
    {
        QStringList ergebnis;
        for (const QStringList& z : fdb->zeilen(select)) ergebnis << z.join(QLatin1Char('|'));
        return ergebnis;
    }

    CZevavSitzung fsitzung{true};
    CZevavKunde fkunde{1};
    CBVTestMiscDaten fmisc;
    CBVMeldungen fmeldungen;
    CBoxAntworten fantworten;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

}  // namespace regional_test
