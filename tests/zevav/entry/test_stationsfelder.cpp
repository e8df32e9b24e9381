// The pickers of customer versions 29 and 5, which take their lists and
// dialogs from later subsystems' services: without a service nothing
// happens; with one the choice reaches the fault and the fields.
#include "stationen_testhilfen.h"

#include "zevav/model/cstoerung.h"

namespace {

using orvesta::test::CTabellenAntwort;
using orvesta::test::CTestStationsfelder;

// Drives the station pickers with services that the tests register themselves, while a prepared
// answer stands in for the user at the dialog. A picker gets its list or its choice from the
// service, and an accepted choice must show up both in the fault and in the form fields. The
// registry behind gib_stationsdienste() is shared by the whole program, so the fixture empties it
// around each test.
class Stationsdienste : public ::testing::Test {
protected:
    // Other tests of the program register the entry layer's services.
    void SetUp() override { gib_stationsdienste() = SStationsdienste(); }
    // The registered lambdas hold references to locals of the test body, so they must not stay
    // registered after it.
    void TearDown() override { gib_stationsdienste() = SStationsdienste(); }
};

// Events are processed before the check, so that a dialog opened through the event loop would be
// noticed as well.
TEST_F(Stationsdienste, OhneDienstKeinDialog)
{
    CStoerung st(0, 2);
    CTestStationsfelder f;
    f.UW.setText("UW");
    CTabellenAntwort a("UW");
    quessa_uw_waehlen(st, f.felder(), 2);
    quessa_abzweig_waehlen(st, f.felder(), 2);
    EXPECT_FALSE(morbrin_leitung_waehlen(st, f.felder()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(a.gezeigt);
    EXPECT_TRUE(st.gib_suldrakuw().isEmpty());
}

TEST_F(Stationsdienste, QuessaUmspannwerkLeertNurDenLeitungsnamen)
{
    int gefragt = -1;
    gib_stationsdienste().quessa_uw_liste = [&gefragt](int spgruppe) {
        gefragt = spgruppe;
        return QStringList{"Zwiesel", "Au", "Mitte"};
    };
    CStoerung st(0, 5);
    // Key and name are both preset to tell them apart afterwards: choosing a substation drops the
    // name L9 but leaves the key K9.
    st.setze_morbrinkeyleitung(CQString("K9"));
    st.setze_morbrinleitung(CQString("L9"));
    CTestStationsfelder f;
    f.UW.setText("Mitte");
    f.leitung.setText("L9");
    CTabellenAntwort a("Au");
    quessa_uw_waehlen(st, f.felder(), 5);
    ASSERT_TRUE(a.gezeigt);
    EXPECT_EQ(gefragt, 5);
    EXPECT_EQ(a.gezeigt->titel, "Umspannwerke");
    EXPECT_EQ(a.gezeigt->koepfe, QStringList({"Umspannwerk"}));
    // The service delivers Zwiesel, Au, Mitte; the dialog must show them sorted.
    EXPECT_EQ(a.gezeigt->zeilen, QList<QStringList>({{"Au"}, {"Mitte"}, {"Zwiesel"}}));
    EXPECT_EQ(a.gezeigt->markiert, QStringList({"Mitte"}));
    EXPECT_EQ(QString(st.gib_suldrakuw()), "Au");
    EXPECT_TRUE(st.gib_morbrinleitung().isEmpty());
    EXPECT_EQ(QString(st.gib_morbrinkeyleitung()), "K9");
    EXPECT_EQ(f.UW.text(), "Au");
    EXPECT_TRUE(f.leitung.text().isEmpty());
}

TEST_F(Stationsdienste, QuessaAbzweigOderLeitungJeSpannungsebene)
{
    QString gefragt;
    gib_stationsdienste().quessa_abzweig_liste = [&gefragt](int, const CQString& uw) {
        gefragt = uw;
        return QStringList{"B", "A"};
    };
    // The voltage level only changes the wording: level 2 speaks of Abzweige, level 6 of
    // Leitungen, and both store the choice as the line name.
    const struct {
        int spgruppe;
        const char* titel;
        const char* kopf;
    } faelle[] = {{2, "Abzweige", "Abzweig"}, {6, "Leitungen", "Leitung"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.spgruppe);
        CStoerung st(0, fall.spgruppe);
        st.setze_morbrinkeyleitung(CQString("K"));
        CTestStationsfelder f;
        {
            // With the UW field still empty no dialog may open, although a service is registered.
            // The block ends this answer's life before the next one is created.
            CTabellenAntwort a("A");
            quessa_abzweig_waehlen(st, f.felder(), fall.spgruppe);
            QCoreApplication::processEvents();
            EXPECT_FALSE(a.gezeigt);
        }
        f.UW.setText("Au");
        CTabellenAntwort a("A");
        quessa_abzweig_waehlen(st, f.felder(), fall.spgruppe);
        ASSERT_TRUE(a.gezeigt);
        EXPECT_EQ(gefragt, "Au");
        EXPECT_EQ(a.gezeigt->titel, fall.titel);
        EXPECT_EQ(a.gezeigt->koepfe, QStringList({fall.kopf}));
        EXPECT_EQ(QString(st.gib_morbrinleitung()), "A");
        EXPECT_EQ(QString(st.gib_morbrinkeyleitung()), "K");
        EXPECT_EQ(f.leitung.text(), "A");
    }
}

TEST_F(Stationsdienste, MorbrinLeitungAusDemGenerator)
{
    bool annehmen = false;
    gib_stationsdienste().morbrin_leitung_waehlen = [&annehmen](QWidget*, CStoerung& st) {
        // A refusal returns before the fault is touched, so the fields must keep "alt".
        if (!annehmen) return false;
        st.setze_morbrinkeyleitung(CQString("L-4"));
        st.setze_morbrinleitung(CQString("Leitung Vier"));
        return true;
    };
    CStoerung st(0, 2);
    CTestStationsfelder f;
    f.leitung.setText("alt");
    EXPECT_FALSE(morbrin_leitung_waehlen(st, f.felder()));
    EXPECT_EQ(f.leitung.text(), "alt");
    EXPECT_TRUE(f.blockiert.isEmpty());
    annehmen = true;
    EXPECT_TRUE(morbrin_leitung_waehlen(st, f.felder()));
    EXPECT_EQ(f.leitung.text(), "Leitung Vier");
    EXPECT_EQ(f.keyleitung.text(), "L-4");
    EXPECT_EQ(f.leitung.toolTip(), "L-4");
    // One pair in total: blocking is switched on and off once for the accepted choice, and the
    // refused call before it added nothing.
    EXPECT_EQ(f.blockiert, QStringList({"an", "aus"}));
}

}  // namespace
