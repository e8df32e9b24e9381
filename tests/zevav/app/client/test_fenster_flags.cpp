// Force majeure, "Bearbeitung abgeschlossen" and the faults whose planned
// cause the planned-outage treatment changes.
#include "tests/foundation/widgets/logsammler.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_stoerungen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include "o2_ux_zevav.pb.h"

#include <QMdiSubWindow>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestHauptfenster;

namespace {

// Checks the module's changes to single fault values: force majeure, the closed flag and the cause
// of planned outages. The tests look at three places together, namely the value in the record, the
// write request to the test server, and the report through box, log and opened form. The
// constructor replaces the form factory and fixes the customer version, and the destructor puts
// back these globals and the database flag, so a test may change them freely.
class Flags : public ClientTest {
protected:
    Flags() : fmodul(&fhaupt, &fhaupt, false), falt(gib_zevav_anbindung())
    {
        fmodul.fmdi = fhaupt.fmdi;
        // Notes which fault the module wants to show and returns a plain widget, so a test can
        // check the opening without a real form.
        gib_zevav_anbindung().erzeuge_stoerungsform = [this](QWidget* eltern, const CQString&, CStoerung* s, int) {
            fgeoeffnet.push_back(s);
            return new QWidget(eltern);
        };
        setze_kundenversion(1);
        fs.setze_o(CQString("F1"));
    }
    ~Flags() override
    {
        // The windows go first, while the replaced connection is still in place.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        gib_zevav_anbindung() = falt;
        setze_mit_datenbank(fmit_datenbank);
        setze_kundenversion(falte_version);
    }
    static o2_zevav::MSchreibeStoeAntwort schreibfehler(const char* text)
    {
        o2_zevav::MSchreibeStoeAntwort a;
        a.set_errmsg(text);
        return a;
    }
    bool hat_zeile(const CLogSammler& log, const std::string& text)
    {
        // Compares whole lines, so a test has to give the complete log text and not just a part of
        // it.
        for (const auto& z : log.zeilen())
            if (z.second == text) return true;
        return false;
    }

    // These initialisers run before the constructor body, so they hold the values from before the
    // test; the destructor writes them back.
    bool fmit_datenbank = mit_datenbank();
    unsigned falte_version = gib_ovmisc_kundenversion();
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    SZevavAnbindung falt;
    std::vector<CStoerung*> fgeoeffnet;
    CStoerung fs;
};

TEST_F(Flags, HoehereGewaltOhneDatenbankNurImSpeicher)
{
    setze_mit_datenbank(false);
    CMeldungsFaenger boxen;
    // Line breaks are dropped without a blank in their place: "Orkan\nueber\r\nLand" becomes
    // "OrkanueberLand".
    EXPECT_TRUE(fmodul.setzeHGStoerung(&fs, {CQString("Sturm"), 1}, CQString("Orkan\nueber\r\nLand")));
    EXPECT_EQ(fs.gib_naturkatastrophe(), "OrkanueberLand");
    EXPECT_TRUE(fs.ist_hoehere_gewalt());
    EXPECT_EQ(dienste().anzahl(), 0);
    EXPECT_TRUE(boxen.fmeldungen.empty());
}

TEST_F(Flags, HoehereGewaltSchreibfehlerZeigtDieStoerung)
{
    setze_mit_datenbank(true);
    dienste().antworte("SchreibeStoerung", schreibfehler("Netz gesperrt"));
    CLogSammler log("fenster_hg");
    CMeldungsFaenger boxen;
    EXPECT_FALSE(fmodul.setzeHGStoerung(&fs, {CQString("Sturm"), 1}, CQString("Orkan")));
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].titel, QString(gib_programmname()));
    EXPECT_EQ(boxen.fmeldungen[0].text, "Fehler beim Schreiben in DB");
    // The server's own reason goes only into the log, next to the general line; the box shows just
    // the general text.
    EXPECT_TRUE(hat_zeile(log, "Netz gesperrt"));
    EXPECT_TRUE(hat_zeile(log, "setzeHGStoerung::Fehler beim Schreiben in DB"));
    // The fault whose write failed is opened for the user.
    EXPECT_EQ(fgeoeffnet, std::vector<CStoerung*>{&fs});
    // The changed values stay in the record.
    EXPECT_EQ(fs.gib_naturkatastrophe(), "Orkan");
}

// Outside the client nothing is stored: that is reported, never a success.
TEST_F(Flags, AusserhalbDesClientsKeinStillerErfolg)
{
    setze_mit_datenbank(true);
    CMeldungsFaenger boxen;
    CSessionVars::gib_instanz().setze_modus_wert(1);
    const bool fertig = fmodul.setze_bearbeitung_abgeschlossen(&fs);
    // Put back before the first check, because a failing ASSERT leaves the test at once and would
    // otherwise leave mode 1 to the following tests.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_FALSE(fertig);
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text, "Fehler beim Schreiben in DB");
    EXPECT_EQ(fgeoeffnet, std::vector<CStoerung*>{&fs});
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Flags, BearbeitungAbgeschlossen)
{
    CLogSammler log("fenster_abgeschlossen");
    const std::string text = fs.gib_schluessel_text().toStdString();
    fs.setze_closed(true);
    setze_mit_datenbank(true);
    // A fault that is already closed gives false and a log line and is not written again.
    EXPECT_FALSE(fmodul.setze_bearbeitung_abgeschlossen(&fs));
    EXPECT_TRUE(hat_zeile(log, "Störung " + text + " bereits Flag 'Bearbeitung abgschlossen' gesetzt"));
    EXPECT_EQ(dienste().anzahl(), 0);

    fs.setze_closed(false);
    setze_mit_datenbank(false);
    // Without a database the flag stays as it is, yet the result is true.
    EXPECT_TRUE(fmodul.setze_bearbeitung_abgeschlossen(&fs));
    EXPECT_FALSE(fs.ist_closed());
    EXPECT_EQ(dienste().anzahl(), 0);

    setze_mit_datenbank(true);
    EXPECT_TRUE(fmodul.setze_bearbeitung_abgeschlossen(&fs));
    EXPECT_TRUE(fs.ist_closed());
    // No answer was prepared, so the test service's default one counts as success. The count
    // covers all three calls: only the last one wrote.
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 1);
}

TEST_F(Flags, HoehereGewaltWegenAnlassVerweigert)
{
    setze_kundenversion(2);
    setze_mit_datenbank(true);
    // The test makes sense only if the fault's cause rules out force majeure under version 2, so
    // this is checked first.
    ASSERT_FALSE(fs.ist_hoehere_gewalt_zulaessig());
    CLogSammler log("fenster_hg_anlass");
    EXPECT_FALSE(fmodul.setzeHGStoerung(&fs, {CQString("Sturm"), 1}, CQString("Orkan")));
    EXPECT_TRUE(hat_zeile(log, "Störung " + fs.gib_schluessel_text().toStdString() +
                                   ":Höhere Gewalt kann wegen Anlass " + fs.gib_anlass_text() +
                                   " nicht gesetzt werden"));
    // The refusal comes before any change to the record, unlike the failed write, which leaves the
    // new values in place.
    EXPECT_EQ(fs.gib_naturkatastrophe(), "");
    EXPECT_FALSE(fs.ist_hoehere_gewalt());
    EXPECT_EQ(dienste().anzahl(), 0);
}

TEST_F(Flags, GeplanteVuNurMitVerbundenerDatenbank)
{
    CMeldungsFaenger boxen;
    setze_mit_datenbank(false);
    // Without a database the command ends silently with false. With the flag set but no connection
    // it still refuses, now with a box.
    EXPECT_FALSE(fmodul.BehandlungGVU1(1));
    EXPECT_TRUE(boxen.fmeldungen.empty());
    setze_mit_datenbank(true);
    EXPECT_FALSE(fmodul.BehandlungGVU1(1));
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].text, "Funktion nur verfügbar, wenn Datenbank verbunden ist.");
}

TEST_F(Flags, GeplanteStoerungenNachAnlassJahrUndNetz)
{
    auto netz = std::make_shared<CGGDatensatz>();
    netz->gib_schluessel()->jahr = 2024;
    netz->gib_schluessel()->netz_nr = CQString("N1");
    netz->gib_schluessel()->evunummer = CQString("4711");
    // Carries the same network number as the first record and differs in the year, so only the
    // year can keep its fault out.
    auto anderes_jahr = std::make_shared<CGGDatensatz>();
    anderes_jahr->gib_schluessel()->jahr = 2023;
    anderes_jahr->gib_schluessel()->netz_nr = CQString("N1");
    gib_netzliste().push_back(netz);
    gib_netzliste().push_back(anderes_jahr);
    std::vector<std::unique_ptr<CStoerung>> faelle;
    // Ownership stays with faelle, while the shared list gets only the bare pointers. The cause is
    // part of the key, which later tells the log lines of g5 and g9 apart.
    auto stoerung = [&faelle](const std::shared_ptr<CGGDatensatz>& gg, const char* anlass) {
        faelle.push_back(std::make_unique<CStoerung>());
        CStoerung* s = faelle.back().get();
        s->setze_gg(gg);
        s->setze_o(CQString("S-") + CQString(anlass));
        s->setze_anlass(anlass, true);
        gib_alle_stoerungen().push_back(s);
        return s;
    };
    CStoerung* g5 = stoerung(netz, "G5");
    CStoerung* g3 = stoerung(netz, "G3");
    CStoerung* g9 = stoerung(netz, "G9");
    stoerung(netz, "G1");
    stoerung(anderes_jahr, "G5");
    ASSERT_EQ(g5->gib_anlass_text(), "G5");
    const std::vector<std::string> geplant = {"G5", "G6", "G7", "G8", "G9"};
    // Out of five faults two remain, in the order of the shared list: G3 and G1 are not among the
    // wanted causes, and the second G5 belongs to 2023.
    EXPECT_EQ(gib_geplante_stoerungen(2024, CQString("N1"), geplant), (std::vector<CStoerung*>{g5, g9}));
    // The network may also be given by its display text instead of its number.
    EXPECT_EQ(gib_geplante_stoerungen(2024, netz->gib_text(3, false), {"G3"}), std::vector<CStoerung*>{g3});
    EXPECT_TRUE(gib_geplante_stoerungen(2024, CQString("N2"), geplant).empty());
    // The new-fault dialog's picker hands back the operator number.
    EXPECT_EQ(gib_geplante_stoerungen(2024, CQString("4711"), geplant), (std::vector<CStoerung*>{g5, g9}));
    // "471" is the beginning of "4711"; the operator number has to match as a whole.
    EXPECT_TRUE(gib_geplante_stoerungen(2024, CQString("471"), geplant).empty());

    // Every fault is written; a failed write does not stop the others.
    CLogSammler log("fenster_gvu");
    int aufruf = 0;
    dienste().setze_handler("SchreibeStoerung", [&aufruf](const google::protobuf::Message&,
                                                          google::protobuf::Message& antwort, const CTestMetadaten&) {
        // The handler sees only the base type of the messages; the cast holds because this service
        // answers with exactly this type. The first write, the one for g5, fails and the second
        // succeeds.
        if (++aufruf == 1) static_cast<o2_zevav::MSchreibeStoeAntwort&>(antwort).set_errmsg("Netz gesperrt");
        return grpc::Status::OK;
    });
    aendere_geplante_anlaesse({g5, g9}, true);
    // g5 has the new cause in memory although its write failed; only the log shows the difference.
    EXPECT_EQ(g5->gib_anlass_text(), "G3");
    EXPECT_EQ(g9->gib_anlass_text(), "G3");
    EXPECT_TRUE(g5->ist_schreibgeschuetzt());
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 2);
    EXPECT_TRUE(hat_zeile(log, "BehandlungGVU1::Fehler beim Schreiben in DB"));
    EXPECT_TRUE(hat_zeile(log, "Störung " + g9->gib_schluessel_text().toStdString() + ":Anlass auf 'G3'"));
    // The success line must be missing for the fault that was not stored.
    EXPECT_FALSE(hat_zeile(log, "Störung " + g5->gib_schluessel_text().toStdString() + ":Anlass auf 'G3'"));
    // With false the cause is removed instead of being set to G3.
    aendere_geplante_anlaesse({g3}, false);
    EXPECT_EQ(g3->gib_anlass_text(), "");
    EXPECT_TRUE(hat_zeile(log, "Störung " + g3->gib_schluessel_text().toStdString() + ":Anlass gelöscht'"));
    faelle.clear();
    // The list is shared by the whole program and would carry these networks into the next test.
    gib_netzliste().clear();
}

}  // namespace
