/*
 * Exports water faults to XML and checks the text that comes out, then writes a fault, reads it
 * back and compares the values. The export tests build a fault in memory, write it under a
 * relative file name and search the file as one string, so element names, attributes and counts
 * are checked literally. Single faults are exported by themselves, while the collection tests go
 * through CWasserStoerungen, whose static list outlives a test object. Faults handed to that list
 * are not freed by the tests, and the read-back tests empty it before importing so that the values
 * can come only from the file.
 */
#include "wasser/model/cwasserstoerung.h"

#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqfehler.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

// The date is fixed to 10 March 2023 and only the hour varies, so two values differ by whole
// hours: um(8) to um(10) is 7200 seconds.
CZeitVDN um(int stunde) { return CZeitVDN(10, 3, 2023, stunde, 0, 0, 0); }

class WasserStoerungXml : public orvesta::test::ImTempVerzeichnis {
protected:
    // A fatal assertion in SetUp keeps the test body from running, so a failed preparation shows
    // its own message instead of a row of misleading XML mismatches.
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }

    // Reads the whole file as UTF-8 without text mode, so line ends stay as written. A file that
    // cannot be opened records a failure and gives an empty text, and the checks after it still
    // run.
    static QString lies(const QString& datei)
    {
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    // Returns the opening bracket and the column name without a closing bracket. The caller
    // decides what must follow: ">" for an element without attributes, a blank for one with
    // attributes, nothing to match either form.
    static QString element(unsigned int tabelle, unsigned int spalte)
    {
        return QStringLiteral("<") + gib_wasser_tabelle(tabelle)->gib_spaltenname(spalte);
    }
    // The caller owns the fault, and it is not announced to CWasserStoerungen. The year is given
    // twice, in the key and through setze_jahr. The level 99 in the key leads to no Druckstufe
    // element in the export.
    static std::unique_ptr<CWasserStoerung> stoerung()
    {
        auto s = std::make_unique<CWasserStoerung>(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
        s->setze_nummer(CQString("00042"));
        s->setze_jahr(2023);
        return s;
    }

    CWasserStoerungTestZugriff fzugriff;
};

TEST_F(WasserStoerungXml, StoerungOhneSchaedenUndStufen)
{
    auto s = stoerung();
    // The blank line in the middle is part of the test: the text splits at the line ends into
    // "eins", an empty line and "zwei", which makes the three items counted below.
    s->setze_meldetext(CQString("eins\r\n\r\nzwei"));
    ASSERT_TRUE(s->exportiere_stoerung_xml(CQString("s.xml"), CQString(), false));
    const QString xml = lies(QStringLiteral("s.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<WasserStoerung>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Netzbetreibernummer>123</Netzbetreibernummer>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Druckstufe")));
    EXPECT_TRUE(xml.contains(element(e_t_wasserstoerungen, e_ws_s_nummer) + ">00042<"));
    // Searched without the closing bracket, so an empty item counts in whichever form it is
    // written. No remark is set, so all three items belong to the message text.
    EXPECT_EQ(xml.count(QStringLiteral("<item")), 3) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<item>eins</item>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<item>zwei</item>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Bemerkung")));
    // The containers for damages and stages are written even when there is nothing to put in them.
    // The open-ended search accepts both a self-closing element and a pair of tags.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Schaeden")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Schaden>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Versorgungsstufen")));
    // These values are derived from the stages; with no stage they are left out altogether, not
    // written as zero.
    for (const char* name : {"vu_ausfallzeitbeginn", "vu_ausfallzeitende", "sdauer", "vu_sum_lv_kg1", "vu_sum_lvmin_kg1"})
        EXPECT_FALSE(xml.contains(QStringLiteral("<") + QLatin1String(name))) << name;
    // The operator number is written once, in the general part.
    EXPECT_FALSE(xml.contains(element(e_t_wasserstoerungen, e_ws_s_evunummer) + ">"));
}

TEST_F(WasserStoerungXml, SchaedenStufenUndBemerkung)
{
    auto s = stoerung();
    // Changes the key inside the fault through the returned reference; the level 2 then shows up
    // in the export.
    s->gib_schluessel().setze_druckstufe(2);
    s->setze_bemerkung(CQString("Befund"));
    CWasserSchaden* nur_ort = s->neuer_schaden(true);
    nur_ort->setze_string(e_wo_s_so, CQString("300"));
    // A second damage without any value, to show that it still gets its own element.
    s->neuer_schaden(true);
    CWasserVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    v->setze_beginn(um(8));
    v->setze_ende(um(10));
    v->setze_bool(e_wv_b_relevant, true);
    v->setze_uint(e_wv_i_lv, 3);
    ASSERT_TRUE(s->exportiere_stoerung_xml(CQString("s.xml"), CQString(), true));
    const QString xml = lies(QStringLiteral("s.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral(">2</Druckstufe>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Bemerkung")));
    // The container does not disturb this count, because "<Schaeden" does not contain "<Schaden".
    EXPECT_EQ(xml.count(QStringLiteral("<Schaden")), 2);
    // The trailing blank demands an attribute after the name. Only the first damage has a
    // location, and neither has a cause, hence 1 here and 0 for the cause.
    EXPECT_EQ(xml.count(element(e_t_wasserschadensort, e_wo_s_so) + " "), 1);
    EXPECT_EQ(xml.count(element(e_t_wasserschadensort, e_wo_s_su)), 0);
    // The empty damage is an empty element.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Schaden/>")) || xml.contains(QStringLiteral("<Schaden></Schaden>")) ||
                xml.contains(QRegularExpression(QStringLiteral("<Schaden>\\s*</Schaden>"))));
    // 8:00 to 10:00 is 2 hours: 7200 seconds as the content, "2:00" as the readable attribute.
    EXPECT_TRUE(xml.contains(QStringLiteral("<sdauer text=\"2:00\">7200</sdauer>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vu_sum_lv_kg1>3</vu_sum_lv_kg1>")));
    // Consumer minutes are consumers times minutes: 3 * 120 = 360.
    EXPECT_TRUE(xml.contains(QStringLiteral("<vu_sum_lvmin_kg1>360</vu_sum_lvmin_kg1>")));
    EXPECT_EQ(xml.count(QStringLiteral("<Versorgungsstufe>")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("<vu_beginn>08:00</vu_beginn>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<vu_dauer text=\"2:00\">7200</vu_dauer>")));
    // The stage's id column is a listed integer: written, -1 for a new stage.
    EXPECT_TRUE(xml.contains(element(e_t_wasserversorgu, e_wv_r_id) + ">-1<"));
    // The fault element holds the stages, the documents follow.
    EXPECT_LT(xml.indexOf(QStringLiteral("</Versorgungsstufen>")), xml.indexOf(QStringLiteral("</WasserStoerung>")));
}

TEST_F(WasserStoerungXml, SammlungAllerJahre)
{
    // The return value is the number of faults written. With none to write, the file is still
    // created with its frame.
    EXPECT_EQ(CWasserStoerungen::exportiere_xml(CQString("leer.xml"), 2023, false), 0);
    const QString leer = lies(QStringLiteral("leer.xml"));
    EXPECT_TRUE(leer.contains(QStringLiteral("Stoerungsdaten")));
    EXPECT_FALSE(leer.contains(QStringLiteral("<WasserStoerung")));

    for (int jahr : {2021, 2023}) {
        auto* s = new CWasserStoerung(CWasserSchluessel(99, CQString("123"), CQString("7"), jahr));
        s->setze_nummer(CQString(QString::number(jahr)));
        s->setze_geladen(true);
        // The list takes the raw pointer, and the test does not delete it.
        CWasserStoerungen::melde_stoerung_an(s);
    }
    // Left without setze_geladen, so its content has to be fetched during the export.
    auto* nicht_geladen = new CWasserStoerung(CWasserSchluessel(99, CQString("123"), CQString("7"), 2022));
    nicht_geladen->setze_nummer(CQString("x"));
    CWasserStoerungen::melde_stoerung_an(nicht_geladen);
    // The true as last argument lifts the limit to the given year: 2021, 2022 and 2023 are all
    // written although 2023 is passed.
    EXPECT_EQ(CWasserStoerungen::exportiere_xml(CQString("alle.xml"), 2023, true), 3);
    EXPECT_EQ(lies(QStringLiteral("alle.xml")).count(QStringLiteral("<WasserStoerung>")), 3);
    // Only the fault not marked as loaded was read; the other two were written from memory.
    EXPECT_EQ(fzugriff.fgelesen, QStringList{"x"});
}

// The directory "fehlt" does not exist and opening a file does not create it. Both exports must
// report this by exception, not by a false or a count of 0.
TEST_F(WasserStoerungXml, NichtBeschreibbareDatei)
{
    auto s = stoerung();
    EXPECT_THROW(s->exportiere_stoerung_xml(CQString("fehlt/s.xml"), CQString(), false), CQFehler);
    EXPECT_THROW(CWasserStoerungen::exportiere_xml(CQString("fehlt/s.xml"), 2023, false), CQFehler);
}

}  // namespace

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

class WasserStoerungRundreise : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override { ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString(); }
    void TearDown() override
    {
        // The lists are static and would carry over into the next test. Faults go before networks
        // because a fault can hold a pointer to its network.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::leere_netze();
    }
    CWasserStoerungTestZugriff fzugriff;
};

// Written and read back, the faults hold the same values, texts, damages and
// stages; an unfinished last fault is dropped with its messages.
TEST_F(WasserStoerungRundreise, SchreibenUndLesen)
{
    // The reader takes faults of loaded networks only.
    CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
    auto* s = new CWasserStoerung(CWasserSchluessel(99, CQString("123"), CQString("7"), 2023));
    s->setze_nummer(CQString("00042"));
    s->setze_jahr(2023);
    // Marked as loaded so that the export uses the values set here; an unmarked fault is read
    // first, as SammlungAllerJahre shows.
    s->setze_geladen(true);
    // Umlaut, ampersand and angle brackets test encoding and escaping in both directions.
    s->setze_string(e_ws_s_meld_name, CQString("Müller & <Söhne>"));
    s->setze_zeit(e_ws_v_meld_zeit, CZeitVDN(10, 3, 2023, 8, 15, 0, 0));
    s->setze_bool(e_ws_b_DVGWrelevant, true);
    s->setze_meldetext(CQString("Zeile 1\nZeile 2"));
    s->setze_bemerkung(CQString("Befund"));
    CWasserSchaden* d = s->neuer_schaden(true);
    d->setze_string(e_wo_s_so, CQString("300"));
    d->setze_string(e_wo_s_su, CQString("60"));
    CWasserVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    v->setze_beginn(CZeitVDN(10, 3, 2023, 8, 0, 0, 0));
    v->setze_ende(CZeitVDN(10, 3, 2023, 9, 30, 0, 0));
    v->setze_bool(e_wv_b_relevant, true);
    v->setze_uint(e_wv_i_lv, 4);
    CWasserStoerungen::melde_stoerung_an(s);
    ASSERT_EQ(CWasserStoerungen::exportiere_xml(CQString("r.xml"), 2023, true), 1);
    // From here on s, d and v must not be used. An emptied list also keeps the import from meeting
    // the original fault.
    CWasserStoerungen::loesche_alle_stoerungen();

    const std::pair<int, int> zaehler = CWasserStoerungen::importiere_xml(CQString("r.xml"), nullptr);
    EXPECT_EQ(zaehler.first, 1);
    // Must be fatal, since front() on an empty list is undefined.
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    const CWasserStoerung& t = *CWasserStoerungen::gib_alle().front();
    EXPECT_EQ(t.gib_id(), QStringLiteral("W_2023 123 7 00042"));
    EXPECT_EQ(t.gib_string(e_ws_s_meld_name), QStringLiteral("Müller & <Söhne>"));
    EXPECT_EQ(t.gib_zeit(e_ws_v_meld_zeit), CZeitVDN(10, 3, 2023, 8, 15, 0, 0));
    EXPECT_TRUE(t.ist_dvgw_relevant());
    EXPECT_EQ(t.gib_meldetext(), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(t.gib_bemerkung(), QStringLiteral("Befund"));
    ASSERT_EQ(t.gib_schaeden().size(), 1u);
    // Damages and stages are numbered from 1, not from 0.
    EXPECT_EQ(t.gib_schaden(1)->gib_schadensort_gespeichert(), QStringLiteral("300"));
    EXPECT_EQ(t.gib_schaden(1)->gib_schadensursache(), QStringLiteral("60"));
    ASSERT_EQ(t.gib_versorgungsstufen().size(), 1u);
    // 8:00 to 9:30 is 90 minutes, 5400 seconds.
    EXPECT_EQ(t.gib_stufe(1)->gib_dauer(), 5400u);
    EXPECT_EQ(t.gib_stufe(1)->gib_uint(e_wv_i_lv), 4u);
    EXPECT_TRUE(t.gib_stufe(1)->ist_relevant());

    // Cut inside the second fault: the first stays, the cut one is dropped.
    CWasserStoerungen::loesche_alle_stoerungen();
    QFile f(QStringLiteral("r.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ganz = f.readAll();
    f.close();
    const int start = ganz.indexOf("<WasserStoerung>");
    // indexOf gives the start of the closing tag; adding its length moves the cut behind it, so
    // the first fault stays complete.
    const int ende = ganz.indexOf("</WasserStoerung>") + static_cast<int>(qstrlen("</WasserStoerung>"));
    // Appends the same fault again, from its opening tag up to just before its damages. The copy,
    // and with it the file, ends without a closing tag.
    QByteArray zwei = ganz.left(ende) + ganz.mid(start, ganz.indexOf("<Schaeden", start) - start);
    QFile g(QStringLiteral("kaputt.xml"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(zwei);
    // Closing flushes the buffered bytes; the import opens the file by name and could otherwise
    // find it incomplete.
    g.close();
    const std::pair<int, int> kaputt = CWasserStoerungen::importiere_xml(CQString("kaputt.xml"), nullptr);
    EXPECT_EQ(kaputt.first, 1);
    EXPECT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
}

}  // namespace
