// What the server's composition root plugs in for the evaluations it
// computes for its clients: the data interface behind the fault values of
// the lists, one per thread.
#include "O2_server_Zevav/kora_server_dienste.h"

#include "tests/zevav/evaluations/stoeliste_testhilfe.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/zeittexte.h"

#include "foundation/widgets/excelausgabe.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/db/strukturen_erzeugen.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace stoeliste_test;

class KoraServerDienste : public ::testing::Test {
protected:
    void SetUp() override { registriere_kora_server_dienste(); }
    void TearDown() override { setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle()); }

    // A fault of the network whose stages give 5400 seconds in all.
    CStoerung& fall_mit_stufen(CFaelle& faelle)
    {
        auto netz = faelle.netz("10042", "N1", 2024);
        CStoerung& st = faelle.stoerung(netz, "ST-1", "05.03.2024 10:00");
        for (const auto& [von, bis] : {std::pair{"05.03.2024 10:00", "05.03.2024 11:00"},
                                       std::pair{"05.03.2024 11:00", "05.03.2024 11:30"}}) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(von));
            vu->setze_ende_direkt(CZeitVDN(bis));
        }
        return st;
    }
};

TEST_F(KoraServerDienste, DauerwerteDerStoerungAusDerDatenschnittstelle)
{
    CFaelle faelle;
    CStoerung& st = fall_mit_stufen(faelle);
    ASSERT_EQ(st.gib_vu_gesamtdauer(0, 0), 5400u);
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    ASSERT_NE(dynamic_cast<COVSDatenInterface*>(daten), nullptr);
    daten->setze_stoerung(&st);
    EXPECT_DOUBLE_EQ(daten->gib_stoerungswert(230).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(daten->gib_stoerungswert(406).toDouble(), 90.0);
    EXPECT_EQ(daten->gib_stoerungswert(124).toString(), QString(formatiere_dauer_hhmm(5400, gib_uint_einstellung("/Orvesta/Zeitformat") != 0)));
}

// The fault list as the server computes it: "Unterbr.-dauer [h]" and
// "Unterbr.-dauer [min]" of the fault's 5400 seconds.
TEST_F(KoraServerDienste, StoerungslisteZeigtDieUnterbrechungsdauer)
{
    CFaelle faelle;
    fall_mit_stufen(faelle);
    CTestStoeliste liste;
    liste.erg_typ = {230, 406};
    liste.erg_col = liste.erg_typ.size();
    ASSERT_TRUE(liste.auswerten());
    const auto zeilen = zeilen_von(liste);
    ASSERT_EQ(zeilen.size(), 1u);
    ASSERT_GE(zeilen[0].size(), 2u);
    EXPECT_DOUBLE_EQ(zeilen[0][zeilen[0].size() - 2].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(zeilen[0].back().toDouble(), 90.0);
}

// Each gRPC thread has its own current fault.
TEST_F(KoraServerDienste, JederThreadHatSeineSchnittstelle)
{
    CDatenInterface* hier = gib_auswertungs_daten_interface();
    CDatenInterface* dort = nullptr;
    std::thread([&] { dort = gib_auswertungs_daten_interface(); }).join();
    ASSERT_NE(hier, nullptr);
    ASSERT_NE(dort, nullptr);
    EXPECT_NE(hier, dort);
    EXPECT_EQ(gib_auswertungs_daten_interface(), hier);
}

TEST(KoraServerExcel, RegistriertDieExcelAusgabe)
{
    CExcelAusgabe* vorher = gib_excel_ausgabe();
    setze_excel_ausgabe(nullptr);
    registriere_kora_server_dienste();
    EXPECT_NE(gib_excel_ausgabe(), nullptr);
    setze_excel_ausgabe(vorher);
}

// The data model's and the database layer's services of the shared layers
// are the server's too: its fault lists, imports and evaluations use them.
TEST(KoraServerModellDienste, RegistriertDieDiensteVonModellUndDatenbank)
{
    registriere_kora_server_dienste();
    const SStoerungEintragDienste& eintraege = gib_stoerung_eintrag_dienste();
    EXPECT_TRUE(eintraege.bekanntgabe_code && eintraege.bekanntgabe_text && eintraege.setze_label_text);
    const SStoerungslisteDienste& liste = gib_stoerungsliste_dienste();
    EXPECT_TRUE(liste.schreibe_betriebsmittelstatistik && liste.leere_betriebsmittelstatistik);
    const CImport::SStoerungslisteDienste& laden = CImport::gib_stoerungsliste_dienste();
    EXPECT_TRUE(laden.berechne_datenschnittstelle && laden.ist_vu_ueberschneidung_offen &&
                laden.bestimme_vu_ueberschneidung);
    EXPECT_TRUE(static_cast<bool>(CImport::gib_excel_import_dienste().spannungseinbrueche_erfassen));
    EXPECT_TRUE(static_cast<bool>(gib_struktur_dienste().neue_struktur));
}

}  // namespace
