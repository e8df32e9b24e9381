#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/stoerung_xmlimport.h"

#include "foundation/gui/ccbaselog.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QXmlInputSource>

#include <string>
#include <vector>

// The SAX input source of the fault import.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Records what the import reports instead of showing it. With abbruch_bei set, the dialog cancels
// from inside the report of a matching text line, which fixes the moment of the cancel without
// threads or timing.
class TestDialog : public CCBaseLog {
public:
    TestDialog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int& schritt) override { fortschritt = schritt; }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void setze_titeldaten(const CQString& text) override { titel.push_back(text.toStdString()); }
    void neue_textzeile(const CQString& text, int) override
    {
        // Stored before the cancel check, so the line that triggers the cancel is part of the
        // record too.
        zeilen.push_back(text.toStdString());
        // The empty check is needed because QString::contains is true for an empty search text, so
        // a dialog without abbruch_bei would cancel at its first line.
        if (!abbruch_bei.empty() && text.contains(QString::fromStdString(abbruch_bei))) setze_abbruch();
    }
    std::string abbruch_bei;
    unsigned gesamt = 0;
    unsigned fortschritt = 0;
    std::vector<std::string> titel;
    std::vector<std::string> zeilen;
};

class StoerungXmlImport : public stoerung_test::StoerungTest {
protected:
    StoerungXmlImport()
    {
        // The lambda holds this and is stored outside the fixture. It reads unvollstaendig at call
        // time, so a test may set that after construction.
        setze_stoerung_xml_leser([this](const SStoerungXmlLeseauftrag& a) {
            const QString text = a.quelle ? a.quelle->data() : QString();
            gesehen.push_back(text.toStdString());
            // Yields for example "st.xml2 11 100": file name without directory, offset, then the
            // three options as digits. Leaving out the directory keeps the expected texts
            // independent of where the test files lie.
            aufrufe.push_back(QFileInfo(a.datei).fileName().toStdString() + " " + std::to_string(a.versatz) + " " +
                              (a.option1 ? "1" : "0") + (a.option2 ? "1" : "0") + (a.option3 ? "1" : "0"));
            SStoerungXmlLesung l;
            // The closing bracket matters: "<Stoerungsdaten>" must not be counted as a fault.
            l.zaehler.gelesen = text.count(QStringLiteral("<Stoerung>"));
            // Three different constants, so counters that are mixed up or not summed over several
            // calls show in the result.
            l.zaehler.uebersprungen = 1;
            l.zaehler.zusammengefuehrt = 2;
            l.zaehler.neu_nummeriert = 3;
            l.unvollstaendig = unvollstaendig;
            return l;
        });
        fsammler.melde_an_loggruppen();
    }
    // Puts the built-in reader back. Without this the stored lambda would outlive the fixture and
    // a later import would call it through a dangling this.
    ~StoerungXmlImport() override { setze_stoerung_xml_leser(FStoerungXmlLeser()); }

    std::string pfad(const char* name = "st.xml") const { return fverz.pfad(name); }
    CQString qpfad(const char* name = "st.xml") const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }

    // A file of n faults of 2020 (the second half of 2021 when zwei_jahre).
    void schreibe(int n, const char* wurzel = "VDN-Daten", bool zwei_jahre = false, const char* name = "st.xml")
    {
        std::string t = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<") + wurzel +
                        ">\r\n  <Version>FNN-2020-01-B</Version>\r\n  <Stoerungsdaten>\r\n"
                        "    <Berichtsjahr>2020</Berichtsjahr>\r\n";
        for (int i = 0; i < n; ++i) {
            // The year line goes in before fault n / 2, counted from 0. With n = 25 faults 0 to 11
            // belong to 2020 and 12 to 24 to 2021, so the change falls inside the second part of
            // ten.
            if (zwei_jahre && i == n / 2) t += "    <Berichtsjahr>2021</Berichtsjahr>\r\n\r\n";
            t += "    <Stoerung>\r\n      <Nr>" + std::to_string(i) + "</Nr>\r\n    </Stoerung>\r\n";
        }
        t += std::string("  </Stoerungsdaten>\r\n</") + wurzel + ">\r\n";
        orvesta::test::schreibe_datei(pfad(name), t);
    }
    static int zaehle(const std::string& text, const std::string& teil)
    {
        int n = 0;
        for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
        return n;
    }

    // Not owned. The fault must live until the import call that hands it out has returned.
    CStoerung* unvollstaendig = nullptr;
    // Filled in step with aufrufe: the same index in both belongs to the same reader call.
    std::vector<std::string> gesehen;
    std::vector<std::string> aufrufe;
    infobasis_test::Sammler fsammler;
};

TEST_F(StoerungXmlImport, TeildateienNachLimit)
{
    schreibe(25, "FNN-Daten", true);
    TestDialog dialog;
    const SStoerungTeilung t = teile_stoerungsdatei(qpfad(), &dialog, 10);
    EXPECT_EQ(t.limit, 10u);
    // Fatal on a mismatch, since the loop below indexes dateien and anzahlen up to 2.
    ASSERT_EQ(t.anzahl, 3);
    ASSERT_EQ(t.dateien, (std::vector<CQString>{qpfad("st.xml1"), qpfad("st.xml2"), qpfad("st.xml3")}));
    // 25 faults at a limit of 10 give two full parts and a rest of 5.
    const std::vector<int> anzahlen = {10, 10, 5};
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> z = orvesta::test::lese_zeilen(t.dateien[i].toStdString());
        EXPECT_EQ(zaehle(orvesta::test::lese_datei(t.dateien[i].toStdString()), "</Stoerung>"), anzahlen[i]);
        ASSERT_GE(z.size(), 6u);
        EXPECT_EQ(z[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        // The head is repeated in the parts unchanged, so even the third part, which holds only
        // faults of 2021, starts with the year 2020.
        EXPECT_EQ(z[4], "    <Berichtsjahr>2020</Berichtsjahr>");
        EXPECT_EQ(z[z.size() - 2], "  </Stoerungsdaten>");
        EXPECT_EQ(z.back(), "</FNN-Daten>");
    }
    // The third part carries the year of its faults after the head.
    EXPECT_EQ(orvesta::test::lese_zeilen(t.dateien[2].toStdString())[5], "    <Berichtsjahr>2021</Berichtsjahr>");
    EXPECT_EQ(dialog.zeilen.front(), "Anzahl der Störungen ermitteln...");
    EXPECT_NE(std::find(dialog.zeilen.begin(), dialog.zeilen.end(), "einzulesende Störungen: 25"), dialog.zeilen.end());
    EXPECT_NE(std::find(dialog.zeilen.begin(), dialog.zeilen.end(), "Hilfsdatei " + t.dateien[2].toStdString()),
              dialog.zeilen.end());
}

TEST_F(StoerungXmlImport, ZaehlenMitKappe)
{
    schreibe(30);
    EXPECT_EQ(zaehle_stoerungen(qpfad(), 0), 30);
    // Counting stops at the first fault beyond the cap, so 11 means "more than 10" and not the
    // true number. A cap of 0, as above, counts to the end.
    EXPECT_EQ(zaehle_stoerungen(qpfad(), 10), 11);
    EXPECT_EQ(zaehle_stoerungen(qpfad("fehlt.xml"), 0), 0);
}

TEST_F(StoerungXmlImport, ImportDerTeileMitVersatzUndLoeschen)
{
    schreibe(25);
    const std::string vorher = orvesta::test::lese_datei(pfad());
    TestDialog dialog;
    const SStoerungImport r = importiere_xml(qpfad(), nullptr, &dialog, 10);
    // The offsets match the fake counters: 10 read plus 1 skipped gives 11 after the first part
    // and 22 after the second.
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"st.xml1 0 100", "st.xml2 11 100", "st.xml3 22 100"}));
    EXPECT_EQ(r.gelesen, 25);
    // The counters are summed over three reader calls: 3 x 1 skipped, 3 x 2 merged and 3 x 3
    // renumbered.
    EXPECT_EQ(r.uebersprungen, 3);
    EXPECT_EQ(r.zusammengefuehrt, 6);
    EXPECT_EQ(r.neu_nummeriert, 9);
    // The total is three parts times the limit of 10, not the 25 faults, and the progress must
    // still reach it although the last part holds only 5.
    EXPECT_EQ(dialog.gesamt, 30u);
    EXPECT_EQ(dialog.fortschritt, 30u);
    for (const char* teil : {"st.xml1", "st.xml2", "st.xml3"}) EXPECT_FALSE(QFileInfo::exists(qpfad(teil))) << teil;
    // Only the part files are removed after the import; the source file keeps its bytes.
    EXPECT_EQ(orvesta::test::lese_datei(pfad()), vorher);
    // The reader sees one element per line, indented by one blank.
    ASSERT_FALSE(gesehen.empty());
    EXPECT_NE(gesehen[0].find("\n <Version>FNN-2020-01-B</Version>\n"), std::string::npos) << gesehen[0];
}

TEST_F(StoerungXmlImport, GenauDasLimitWirdNichtGeteilt)
{
    schreibe(10);
    importiere_xml(qpfad(), nullptr, nullptr, 10);
    // Ten faults at a limit of 10 go to the reader as the file itself, with offset 0. Splitting
    // starts with the eleventh.
    EXPECT_EQ(aufrufe, std::vector<std::string>{"st.xml 0 100"});
    EXPECT_FALSE(QFileInfo::exists(qpfad("st.xml1")));
}

TEST_F(StoerungXmlImport, AbbruchBeimTeilenHinterlaesstNichts)
{
    schreibe(25);
    TestDialog dialog;
    // Cancels at the first report of a part file, in the middle of splitting. The parts must be
    // gone afterwards and the reader must not have been called.
    dialog.abbruch_bei = "Hilfsdatei";
    EXPECT_EQ(importiere_xml(qpfad(), nullptr, &dialog, 10), SStoerungImport());
    EXPECT_TRUE(aufrufe.empty());
    for (const char* teil : {"st.xml1", "st.xml2", "st.xml3"}) EXPECT_FALSE(QFileInfo::exists(qpfad(teil))) << teil;

    TestDialog zaehlen;
    // Cancels one stage earlier, at the report of the counted faults, before a part file is due.
    zaehlen.abbruch_bei = "einzulesende";
    EXPECT_EQ(importiere_xml(qpfad(), nullptr, &zaehlen, 10), SStoerungImport());
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(QFileInfo::exists(qpfad("st.xml1")));
}

TEST_F(StoerungXmlImport, GrenzenDesTeilens)
{
    // A line above the line limit or a head beyond the head limit: no part
    // files, the file is imported whole.
    std::string lang = "<?xml version=\"1.0\"?>\n<VDN-Daten>\n<!-- " + std::string(MAX_TEILUNG_ZEILENLAENGE + 10, 'x') +
                       " -->\n<Stoerungsdaten>\n<Berichtsjahr>2020</Berichtsjahr>\n";
    for (int i = 0; i < 3; ++i) lang += "<Stoerung>\n</Stoerung>\n";
    orvesta::test::schreibe_datei(pfad("lang.xml"), lang + "</Stoerungsdaten>\n</VDN-Daten>\n");
    EXPECT_EQ(teile_stoerungsdatei(qpfad("lang.xml"), nullptr, 1).anzahl, 0);

    // Here the long line sits in the second fault. At a limit of 1 it comes after the first part
    // is full, so the check below makes sure that no rumpf.xml1 stays behind.
    std::string rumpf = "<VDN-Daten>\n<Stoerungsdaten>\n<Berichtsjahr>2020</Berichtsjahr>\n<Stoerung>\n</Stoerung>\n"
                        "<Stoerung>\n<Text>" + std::string(MAX_TEILUNG_ZEILENLAENGE, 'y') + "</Text>\n</Stoerung>\n";
    orvesta::test::schreibe_datei(pfad("rumpf.xml"), rumpf + "</Stoerungsdaten>\n</VDN-Daten>\n");
    EXPECT_EQ(teile_stoerungsdatei(qpfad("rumpf.xml"), nullptr, 1).anzahl, 0);
    EXPECT_FALSE(QFileInfo::exists(qpfad("rumpf.xml1")));
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("nicht aufgeteilt")), 1);

    std::string kopf = "<?xml version=\"1.0\"?>\n<VDN-Daten>\n";
    // With the two lines before and the two after them, the head grows to four lines above the
    // limit.
    for (int i = 0; i < MAX_TEILUNG_KOPFZEILEN; ++i) kopf += "<!-- k -->\n";
    kopf += "<Stoerungsdaten>\n<Berichtsjahr>2020</Berichtsjahr>\n<Stoerung>\n</Stoerung>\n<Stoerung>\n</Stoerung>\n";
    orvesta::test::schreibe_datei(pfad("kopf.xml"), kopf + "</Stoerungsdaten>\n</VDN-Daten>\n");
    EXPECT_EQ(teile_stoerungsdatei(qpfad("kopf.xml"), nullptr, 1).anzahl, 0);

    // Without a year line the whole file is head.
    orvesta::test::schreibe_datei(pfad("ohne.xml"), "<VDN-Daten>\n<Stoerung>\n</Stoerung>\n<Stoerung>\n</Stoerung>\n</VDN-Daten>\n");
    EXPECT_EQ(teile_stoerungsdatei(qpfad("ohne.xml"), nullptr, 1).anzahl, 0);
    EXPECT_FALSE(QFileInfo::exists(qpfad("ohne.xml1")));
}

TEST_F(StoerungXmlImport, Kundenversion17)
{
    kunde(17);
    orvesta::test::schreibe_datei(pfad(), "<VDN-Daten><Stoerung><Name_Trafo>T</Name_Trafo>"
                                          "<Kennung_Stationen>K</Kennung_Stationen><Titel>x</Titel>"
                                          "<vu_abgang>A</vu_abgang><Kennung_SAP_Trafo>S</Kennung_SAP_Trafo>"
                                          "</Stoerung></VDN-Daten>");
    importiere1_xml(qpfad(), nullptr, nullptr, 0);
    ASSERT_EQ(gesehen.size(), 1u);
    // The renames must be applied once to the source names. T moves from Name_Trafo to
    // Kennung_Stationen, and a second pass would carry it on to droenmel_stationtext. Titel and
    // the old Kennung_SAP_Trafo are dropped, so the new one holds only A.
    EXPECT_EQ(gesehen[0], "<VDN-Daten>\n <Stoerung>\n  <Kennung_Stationen>T</Kennung_Stationen>\n"
                          "  <droenmel_stationtext>K</droenmel_stationtext>\n"
                          "  <Kennung_SAP_Trafo>A</Kennung_SAP_Trafo>\n </Stoerung>\n</VDN-Daten>\n");
}

TEST_F(StoerungXmlImport, UnvollstaendigeStoerungUndEinzelimport)
{
    CStoerung st;
    st.setze_o(CQString("F77"));
    unvollstaendig = &st;
    schreibe(1);
    const SStoerungImport r = importiere_eine_stoerung_xml(qpfad());
    EXPECT_EQ(aufrufe, std::vector<std::string>{"st.xml 0 000"});
    // The fake reader reports 2 merged and 3 renumbered, but the import of a single fault returns
    // 0 for both and passes on only the skipped count.
    EXPECT_EQ(r.zusammengefuehrt, 0);
    EXPECT_EQ(r.neu_nummeriert, 0);
    EXPECT_EQ(r.uebersprungen, 1);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("F77 von Netz Unbekannt unvollst&auml;ndig eingelesen !")), 1);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Fehlerhafte Datei mit dem Standardbrowser")), 1);
}

TEST_F(StoerungXmlImport, OhneErsatzLiestDerXmlLeser)
{
    // An empty function selects the built-in reader.
    setze_stoerung_xml_leser(FStoerungXmlLeser());
    schreibe(3);
    // No network of the faults is loaded: each is reported and skipped.
    SStoerungImport erwartet;
    erwartet.uebersprungen = 3;
    EXPECT_EQ(importiere_xml(qpfad(), &fsammler, nullptr, 10), erwartet);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("St&ouml;rung wird nicht importiert")), 3);
}

TEST_F(StoerungXmlImport, XmlLeserMeldetUnvollstaendigeStoerung)
{
    setze_stoerung_xml_leser(FStoerungXmlLeser());
    // The text ends inside the fault. Its number has been read by then, which is why the message
    // can name F78, while the counters stay at 0.
    orvesta::test::schreibe_datei(pfad(), "<VDN-Daten><Stoerungsdaten><Stoerung>"
                                          "<Stoerungsnummer_O>F78</Stoerungsnummer_O>");
    EXPECT_EQ(importiere_eine_stoerung_xml(qpfad()), SStoerungImport());
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("F78 von Netz Unbekannt unvollst&auml;ndig eingelesen !")), 1);
}

TEST_F(StoerungXmlImport, XmlLeserSiehtDieAufbereiteteDatei)
{
    setze_stoerung_xml_leser(FStoerungXmlLeser());
    // One line in the file; the prepared text puts the date on line 3.
    orvesta::test::schreibe_datei(pfad(), "<VDN-Daten><Stoerung><Stoerungsbeginn_TA>xyz</Stoerungsbeginn_TA>"
                                          "</Stoerung></VDN-Daten>");
    TestDialog dialog;
    importiere1_xml(qpfad(), nullptr, &dialog, 0);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Datenfeld: stoerungsbeginn_ta (Zeile 3,")), 1);
}

TEST_F(StoerungXmlImport, FnnFormat)
{
    struct Fall {
        std::string inhalt;
        bool fnn;
    };
    const std::string vor = "<?xml version=\"1.0\"?>\r\n\r\n<FNN-Daten>\r\n";
    const std::vector<Fall> faelle = {
        {vor + "<Version>VDN-2006-01-A</Version>\r\n", true},
        {vor + "<Version>FNN-2020-01-B</Version>\r\n", true},
        {vor + "<Version>FNN-2024-01-B</Version>\r\n", true},
        {vor + "<Version>FNN-2020-01-A</Version>\r\n", false},
        {vor + "<Version>FNN-2020-01-ZEL</Version>\r\n<Version>FNN-2020-01-B</Version>\r\n", false},
        {vor + std::string(20 * 3, '\n') + "<Version>FNN-2020-01-B</Version>\r\n", false},
        {"", false},
    };
    for (const Fall& f : faelle) {
        orvesta::test::schreibe_datei(pfad("v.xml"), f.inhalt);
        EXPECT_EQ(ist_fnn_datei(qpfad("v.xml")), f.fnn) << f.inhalt;
    }
    EXPECT_FALSE(ist_fnn_datei(qpfad("fehlt.xml")));
    // Four files of the list are refused and the missing one is a fifth refusal, yet only four
    // messages are expected.
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("ist KEIN FNN-Format")), 4);
}

}  // namespace
