// The fault report: the standard layout from its template sections, the
// layout choice by customer version and voltage level, and the code-built
// layouts of customer versions 2 and 3 against kept expected pages.
#include "tests/zevav/entry/reports/dokumente_testhilfe.h"

#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/entry/reports/stoerbericht.h"
#include "zevav/model/cinfobasis.h"

#include <QTextBrowser>

using namespace dokumente_test;

namespace {

// Entries added to a key catalogue for one test.
class KatalogEintraege {
public:
    // If no catalogue has this name, fbasis is null and both constructor and destructor do
    // nothing. Otherwise the present entries are saved before the new ones are appended.
    KatalogEintraege(const char* name, std::initializer_list<std::pair<const char*, const char*>> eintraege)
        : fbasis(finde_infobasis(CQString(name)))
    {
        if (!fbasis) return;
        falt = fbasis->gib_eintraege();
        for (const auto& e : eintraege) {
            CInfoEintrag eintrag;
            eintrag.fcode = CQString(e.first);
            eintrag.fkurztext = CQString(QString::fromUtf8(e.second));
            eintrag.flangtext = eintrag.fkurztext;
            fbasis->fuege_eintrag_an(eintrag);
        }
    }
    // The whole saved list goes back instead of the added entries being taken out, so other
    // changes made to the entries during the test are undone as well.
    ~KatalogEintraege()
    {
        if (fbasis) fbasis->setze_eintraege(falt);
    }

private:
    CInfoBasis* fbasis;
    CInfoEintraege falt;
};

class Stoerbericht : public DokumenteTest {
protected:
    Stoerbericht() { registriere_zevav_berichte(); }

    // The seven sections in the current folder, without the stage variants.
    void standardvorlagen()
    {
        // This section ends without a line break, the other six with one. The expected pages have
        // exactly one break after each section, so a missing one is added and an existing one is
        // not doubled.
        datei(QStringLiteral("stoerberichtkopf.html"), "<html><body>\n<h1>Kopf</h1>");
        datei(QStringLiteral("stoerberichtrumpf.html"), "<p>Rumpf</p>\n");
        datei(QStringLiteral("stoerberichtfort.html"), "<p>Ort $zaehler</p>\n<hr>\n");
        datei(QStringLiteral("stoerberichtallg.html"), "<p>Allgemein $zaehler</p>\n");
        datei(QStringLiteral("stoerberichtvukopf.html"), "<table>\n");
        datei(QStringLiteral("stoerberichtvu.html"), "<tr><td>$zaehler</td></tr>\n");
        datei(QStringLiteral("stoerberichtvuende.html"), "</table>\n");
    }

    // A medium-voltage fault of 2007 with three fault locations and four
    // stages, three of them at the same times.
    CStoerung* mittelspannung(unsigned jahr = 2007)
    {
        CStoerung* s = stoerung(0, 2, true, jahr);
        s->setze_ta(zeit(14, 3, jahr, 9, 5, 0));
        s->setze_bemerkung(CQString("Kabel <Muffe> defekt\r\nersetzt & gepr\xC3\xBC" "ft"));
        s->setze_userersteaenderung(CQString("mmeier"));
        s->setze_droenmel_betriebsstelle(CQString("Nord"));
        CVDNFehlerort* a = fehlerort(s, "X1", "Trafostation Nord");
        a->setze_uwsw(CQString("UW Nord"));
        a->setze_netzgrp(CQString("NG 3"));
        a->setze_stkabk(CQString("K12"));
        a->setze_stknam(CQString("Kabel Nord"));
        a->setze_zwischenstat(CQString("ST 4711"));
        a->setze_betriebsmittelkenn(CQString("T-17"));
        a->setze_schadenkennung_code("1", true);
        a->setze_ausdauer(1.5, true);
        fehlerort(s, "", "Kurz");
        CVDNFehlerort* c = fehlerort(s, "X2", "Schalthaus Sued");
        c->setze_betriebsmittelkenn(CQString("S-3"));
        const CZeitVDN b1 = zeit(14, 3, jahr, 9, 10), e1 = zeit(14, 3, jahr, 10, 40);
        for (const char* st : {"Am   Markt  1", "Bahnhofstrasse", "Kirchweg"}) {
            CVersorgungsstufen* vu = stufe(s, b1, e1, 0);
            vu->setze_stkennung(CQString(st));
            // Only the first four characters of the name go before the colon, blanks included:
            // "Bahnhofstrasse" gives "Ort Bahn: Station", and "Am   Markt  1" gives "Ort Am  :
            // Station".
            vu->setze_sttext(CQString(QStringLiteral("Ort %1: Station").arg(QString::fromLatin1(st).left(4))));
            vu->setze_unterbr_scheinleistung_direkt(0.4);
            // Matches the times and the power: 9:10 to 10:40 is 90 minutes, and 0.4 times 90 is
            // 36.
            vu->setze_ausgef_mvamin(36.0);
        }
        CVersorgungsstufen* kt = stufe(s, b1, zeit(14, 3, jahr, 11, 0), 1);
        kt->setze_stkennung(CQString("KT 9"));
        kt->setze_sttext(CQString("Werk Sued: Trafo"));
        kt->setze_droenmel_station_text_direkt(CQString("Industriegebiet"));
        kt->setze_unterbr_scheinleistung_direkt(1.25);
        // This stage ends later than the other three: 9:10 to 11:00 is 110 minutes, and 1.25 times
        // 110 is 137.5.
        kt->setze_ausgef_mvamin(137.5);
        return s;
    }
};

TEST_F(Stoerbericht, StandardLayoutAusDenAbschnitten)
{
    version(0);
    standardvorlagen();
    CStoerung* s = mittelspannung();
    // A leftover image name from an earlier report. The run has to empty the list, or images of
    // another fault would stay attached to this one.
    gib_berichtsbilder() << QStringLiteral("alt.png");
    // The value of $zaehler depends on the section: the position of the location in the fault, the
    // position of the stage, and 0 in the general section, which belongs to neither.
    const auto seiten = bericht(*s);
    EXPECT_TRUE(gib_berichtsbilder().isEmpty());
    EXPECT_EQ(gib_aktuelle_stoerung(), s);
    // The second location has neither code nor damage: skipped, the third
    // keeps its own position.
    EXPECT_EQ(seiten.first, QStringLiteral("<html><body>\n<h1>Kopf</h1>\n<p>Rumpf</p>\n"
                                           "<p>Ort 1</p>\n<hr>\n<p>Ort 3</p>\n<hr>\n"
                                           "<p>Allgemein 0</p>\n</body></html>\n"));
    EXPECT_EQ(seiten.second, QStringLiteral("<table>\n<tr><td>1</td></tr>\n<tr><td>2</td></tr>\n"
                                            "<tr><td>3</td></tr>\n<tr><td>4</td></tr>\n</table>\n</body></html>\n"));
}

TEST_F(Stoerbericht, SchadenszahlMachtOrtOhneCodeBerichtenswert)
{
    version(0);
    standardvorlagen();
    CStoerung* s = stoerung(0, 2, true);
    fehlerort(s, "", "Ohne");
    // Damage figures alone are enough to have a location reported, even without a code. It appears
    // as "Ort 2" because the skipped first location still takes up its position.
    fehlerort(s, "", "Mit Schaden")->setze_anzschaden(4, 2);
    EXPECT_EQ(bericht(*s).first, QStringLiteral("<html><body>\n<h1>Kopf</h1>\n<p>Rumpf</p>\n"
                                                "<p>Ort 2</p>\n<hr>\n<p>Allgemein 0</p>\n</body></html>\n"));
}

TEST_F(Stoerbericht, OhneStufenBleibtSeiteZweiLeerUndFehlendeAbschnitteFehlenAllein)
{
    version(0);
    standardvorlagen();
    CStoerung* s = stoerung(0, 2, true);
    // Without stages the second page is completely empty: neither the table head nor the closing
    // body and html tags are written.
    EXPECT_TRUE(bericht(*s).second.isEmpty());

    // Without the interruption head the stages and the end still come.
    QFile::remove(fverz.qpfad(QStringLiteral("stoerberichtvukopf.html")));
    QFile::remove(fverz.qpfad(QStringLiteral("stoerberichtfort.html")));
    stufe(s, zeit(1, 2, 2024, 8, 0), zeit(1, 2, 2024, 9, 0));
    // X1 makes this location worth reporting, so its absence from page one is due to the removed
    // section and not to a lack of locations.
    fehlerort(s, "X1");
    const auto seiten = bericht(*s);
    EXPECT_EQ(seiten.first,
              QStringLiteral("<html><body>\n<h1>Kopf</h1>\n<p>Rumpf</p>\n<p>Allgemein 0</p>\n</body></html>\n"));
    EXPECT_EQ(seiten.second, QStringLiteral("<tr><td>1</td></tr>\n</table>\n</body></html>\n"));
}

TEST_F(Stoerbericht, AltesBerichtsjahrNimmtFuerDenRumpfDie2004erVorlage)
{
    version(0);
    standardvorlagen();
    // The plain stoerberichtkopf.html and stoerberichtrumpf.html exist as well, so the results
    // below also show that the _a variant is preferred to the plain section.
    datei(QStringLiteral("stoerberichtkopf_a.html"), "<h1>Kopf neu</h1>\n");
    datei(QStringLiteral("stoerberichtkopf_a_2004.html"), "<h1>Kopf alt</h1>\n");
    datei(QStringLiteral("stoerberichtrumpf_a.html"), "<p>Rumpf neu</p>\n");
    datei(QStringLiteral("stoerberichtrumpf_a_2004.html"), "<p>Rumpf alt</p>\n");
    // For 2004 only the body switches to its _2004 file. The heading stays with the _a file
    // although a _2004 heading is there too. For 2006 both sections use the newer files. Only the
    // start of the page is compared, since further sections follow.
    const QString alt = bericht(*stoerung(0, 2, true, 2004)).first;
    EXPECT_TRUE(alt.startsWith(QStringLiteral("<h1>Kopf neu</h1>\n<p>Rumpf alt</p>\n"))) << alt.toStdString();
    const QString neu = bericht(*stoerung(0, 2, true, 2006)).first;
    EXPECT_TRUE(neu.startsWith(QStringLiteral("<h1>Kopf neu</h1>\n<p>Rumpf neu</p>\n"))) << neu.toStdString();
}

TEST_F(Stoerbericht, LayoutNachKundenversionUndSpannungsebene)
{
    standardvorlagen();
    struct Fall {
        unsigned kv;
        int spgruppe;
        const char* merkmal;
    };
    // Customer version 2 keeps the standard layout for group 0 and has two layouts of its own,
    // with groups 4 and 5 on either side of the change between them. Version 3 uses its own layout
    // for group 0 as well as for 6.
    const Fall faelle[] = {
        {0, 2, "<p>Rumpf</p>"},
        {2, 0, "<p>Rumpf</p>"},
        {2, 4, "<b>STK- / Feld-Nr. bzw. Ort</b>"},
        {2, 5, "<b>UW / SW</b></td>"},
        {3, 0, "EVU-Interne Angaben"},
        {3, 6, "EVU-Interne Angaben"},
    };
    for (const Fall& f : faelle) {
        version(f.kv);
        CStoerung* s = stoerung(0, f.spgruppe, true, 2007);
        fehlerort(s, "X1");
        const auto seiten = bericht(*s);
        // The mark is looked for in both pages joined together, so a table row need not say on
        // which page its text stands.
        EXPECT_TRUE((seiten.first + seiten.second).contains(QString::fromUtf8(f.merkmal)))
            << f.kv << "/" << f.spgruppe << "\n"
            << seiten.first.toStdString();
        // The heading section and the closing tags are the same in every row of the table, so the
        // code-built layouts also read stoerberichtkopf.html.
        EXPECT_TRUE(seiten.first.startsWith(QStringLiteral("<html><body>\n<h1>Kopf</h1>\n")));
        EXPECT_TRUE(seiten.first.endsWith(QStringLiteral("</body></html>\n")));
        // Customer version 2 writes no annex.
        if (f.kv == 2 && f.spgruppe != 0) {
            EXPECT_TRUE(seiten.second.isEmpty());
        }
    }
}

TEST_F(Stoerbericht, MurvaskMittelspannungWieAbgelegt)
{
    version(2);
    // The heading is the only section given as a file. The rest of this layout is built in code
    // and needs none of the other six.
    datei(QStringLiteral("stoerberichtkopf.html"), "<html><body>\n<h1>Kopf</h1>");
    // Must stay alive until the report has been made, because its destructor takes the short text
    // for X1 out of the catalogue again.
    KatalogEintraege orte("Fehlerort_B", {{"X1", "Kabelmuffe"}});
    CStoerung* s = mittelspannung();
    s->setze_unterbrechung_code("1", true);
    s->setze_murvask_zwangslage(0);
    s->setze_murvask_meldung(1);
    s->setze_naturkatastrophe(CQString("Sturm"));
    const auto seiten = bericht(*s);
    vergleiche_mit_datei(seiten.first, "murvask_ms_2007.html");
    EXPECT_TRUE(seiten.second.isEmpty());
}

TEST_F(Stoerbericht, MurvaskHochspannungWieAbgelegt)
{
    version(2);
    datei(QStringLiteral("stoerberichtkopf.html"), "<html><body>\n<h1>Kopf</h1>");
    // Group 6 leads customer version 2 to its high-voltage layout, and the year is part of the
    // kept page's name because the expected page belongs to this year.
    CStoerung* s = stoerung(0, 6, true, 2005);
    s->setze_ta(zeit(2, 11, 2005, 23, 59, 30));
    s->setze_unterbrechung_code("1", true);
    s->setze_murvask_kuppel(CQString("NG 1 / NG 2"));
    s->setze_murvask_ortung(CQString("Wischer"));
    s->setze_murvask_erddauer(CQString("12 min"));
    s->setze_vadrol2(true);
    s->setze_bemerkung(CQString("Ablauf\nZeile 2"));
    CVDNFehlerort* fe = fehlerort(s, "X1");
    fe->setze_uwsw(CQString("UW Ost"));
    fe->setze_stknam(CQString("Feld 4"));
    // The stage runs past midnight: 23:59 to 0:31 on the next day is 32 minutes, so the duration
    // has to be taken from date and time together.
    CVersorgungsstufen* vu = stufe(s, zeit(2, 11, 2005, 23, 59), zeit(3, 11, 2005, 0, 31), 0);
    vu->setze_stkennung(CQString("UW Ost"));
    vu->setze_sttext(CQString("T 2"));
    vu->setze_unterbr_wirkleistung_direkt(12.5);
    // A stage without end: empty minutes, the end as the unset time.
    stufe(s, zeit(3, 11, 2005, 0, 10), CZeitVDN(), 0)->setze_stkennung(CQString("UW West"));
    const auto seiten = bericht(*s);
    vergleiche_mit_datei(seiten.first, "murvask_hs_2005.html");
    EXPECT_TRUE(seiten.second.isEmpty());
}

TEST_F(Stoerbericht, DroenmelMittelspannungWieAbgelegt)
{
    version(3);
    datei(QStringLiteral("stoerberichtkopf.html"), "<html><body>\n<h1>Kopf</h1>");
    KatalogEintraege orte("Fehlerort_B", {{"X1", "Kabelmuffe"}});
    CStoerung* s = mittelspannung();
    s->setze_hr(5);
    // Unlike customer version 2, version 3 fills the second page too, so each page is compared
    // with a kept file of its own.
    const auto seiten = bericht(*s);
    vergleiche_mit_datei(seiten.first, "droenmel_ms_2007_seite1.html");
    vergleiche_mit_datei(seiten.second, "droenmel_ms_2007_seite2.html");
}

TEST_F(Stoerbericht, DroenmelNiederspannungAlterJahrgangWieAbgelegt)
{
    version(3);
    datei(QStringLiteral("stoerberichtkopf.html"), "<html><body>\n<h1>Kopf</h1>");
    CStoerung* s = stoerung(0, 0, true, 2005);
    s->setze_ta(zeit(6, 6, 2005, 18, 0));
    fehlerort(s, "X1", "Hausanschluss Weg 3");
    CVersorgungsstufen* a = stufe(s, zeit(6, 6, 2005, 18, 5), zeit(6, 6, 2005, 18, 50));
    a->setze_stkennung(CQString("HA 3"));
    a->setze_anz_unterbr_kunden_direkt(12);
    // Agrees with the stage's other values: 18:05 to 18:50 is 45 minutes, and 12 customers times
    // 45 gives 540.
    a->setze_ausgef_kundenmin(540.0);
    // Both values unset: not counted.
    stufe(s, zeit(6, 6, 2005, 19, 0), zeit(6, 6, 2005, 19, 30))->setze_ausgef_kundenmin(99999999.0);
    const auto seiten = bericht(*s);
    vergleiche_mit_datei(seiten.first, "droenmel_ns_2005_seite1.html");
    vergleiche_mit_datei(seiten.second, "droenmel_ns_2005_seite2.html");
}

// A stage whose power is not set adds nothing to its group's sum (the unset
// mark is no value).
TEST_F(Stoerbericht, DroenmelGruppensummeOhneUngesetztenWert)
{
    version(3);
    CStoerung* s = stoerung(0, 6, true, 2005);
    // Both stages get identical times, which puts them into one group and so into one row of the
    // second page.
    const CZeitVDN b = zeit(1, 1, 2005, 8, 0), e = zeit(1, 1, 2005, 9, 0);
    stufe(s, b, e)->setze_unterbr_wirkleistung_direkt(12.5);
    stufe(s, b, e)->setze_stkennung(CQString("ohne Leistung"));
    const QString seite2 = bericht(*s).second;
    // The group counts both stages, but its power comes from the first alone: 12.5, and times 60
    // minutes that gives 750.
    EXPECT_TRUE(seite2.contains(QStringLiteral("<td width=\"6%\"  align=\"right\">2</td>\n"
                                               "<td width=\"11%\" align=\"right\">12.5</td>\n"
                                               "<td width=\"11%\" align=\"right\">750</td>")))
        << seite2.toStdString();
}

TEST_F(Stoerbericht, DroenmelAusgefalleneOrteBrechenNach80ZeichenUm)
{
    version(3);
    CStoerung* s = stoerung(0, 2, true, 2007);
    // Makes the report afresh on each call, so it sees the stages added since the last one. The
    // result is the rows of the places table, or an empty list if its heading is not on the second
    // page.
    const auto orte_tabelle = [&]() {
        const QString seite2 = bericht(*s).second;
        const int a = seite2.indexOf(QStringLiteral("Ausgefallene Orte"));
        if (a < 0) return QStringList();
        const int e = seite2.indexOf(QStringLiteral("</table>"), a);
        QStringList reihen;
        // Heading cells are recognised by their bold tag and left out. The opening tag is 17
        // characters long and the closing tag 5, so taking size minus 22 characters from position
        // 17 leaves just the cell text.
        for (const QString& z : seite2.mid(a, e - a).split(QLatin1Char('\n')))
            if (z.startsWith(QStringLiteral("<th align=\"left\">")) && !z.contains(QStringLiteral("<b>")))
                reihen << z.mid(17, z.size() - 22);
        return reihen;
    };
    EXPECT_TRUE(orte_tabelle().isEmpty());
    stufe(s, zeit(1, 1, 2007, 1, 0), zeit(1, 1, 2007, 2, 0))->setze_sttext(CQString("Altdorf: St 1"));
    EXPECT_EQ(orte_tabelle(), QStringList{QStringLiteral("Altd")});
    // Nineteen characters each: four fit into 80, the last always joins.
    for (const char* ort : {"Bbbbbbbbbbbbbbbbbbbb", "Cccccccccccccccccccc", "Dddddddddddddddddddd",
                            "Eeeeeeeeeeeeeeeeeeee", "Ffffffffffffffffffff"})
        stufe(s, zeit(1, 1, 2007, 1, 0), zeit(1, 1, 2007, 2, 0))->setze_sttext(CQString(ort));
    // The first row has 4 + 3 * 19 characters and three separators of 2, which is 67. Another long
    // name would bring it to 88, beyond the 80, so it starts the second row.
    EXPECT_EQ(orte_tabelle(),
              (QStringList{QStringLiteral("Altd, Bbbbbbbbbbbbbbbbbbb, Ccccccccccccccccccc, Ddddddddddddddddddd"),
                           QStringLiteral("Eeeeeeeeeeeeeeeeeee, Fffffffffffffffffff")}));
}

TEST_F(Stoerbericht, DroenmelFehlerstelleBeginntBeimErstenLangenNamen)
{
    version(3);
    CStoerung* s = stoerung(0, 2, true, 2007);
    // "Ab" and "Cdef" come before the first long name and are dropped. "Kurz" is just as short as
    // "Cdef" but comes after "Station Eins" and is therefore kept.
    for (const char* name : {"Ab", "Cdef", "Station Eins", "Kurz", "Station Drei"}) fehlerort(s, "X1", name);
    const QString seite2 = bericht(*s).second;
    QStringList namen;
    // The opening tag has 29 characters and the closing one 5, hence the 29 and 34 used to cut out
    // the name.
    for (const QString& z : seite2.split(QLatin1Char('\n')))
        if (z.startsWith(QStringLiteral("<td width=\"70%\" align=\"left\">"))) namen << z.mid(29, z.size() - 34);
    // An empty cell follows the three names. Its text compares equal to the null QString, since Qt
    // treats null and empty strings as equal.
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Station Eins"), QStringLiteral("Kurz"),
                                  QStringLiteral("Station Drei"), QString()}));
    // The caption appears once for the whole list, not once for each name.
    EXPECT_EQ(seite2.count(QStringLiteral("Fehlerstelle zwischen den Stationen")), 1);
}

TEST_F(Stoerbericht, GerendertesBildSpeichern)
{
    version(3);
    datei(QStringLiteral("stoerberichtkopf.html"),
          "<html><body>\n<h2>St\xC3\xB6rungsbericht S-0815</h2>");
    KatalogEintraege orte("Fehlerort_B", {{"X1", "Kabelmuffe"}});
    const auto seiten = bericht(*mittelspannung());
    QTextBrowser browser;
    browser.resize(900, 1100);
    browser.setHtml(seiten.first + seiten.second);
    browser.show();
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving an image does not create missing folders, so the folder has to be there first.
    QDir().mkpath(ablage);
    // Checks only that the picture could be written. What it shows is not compared with anything.
    EXPECT_TRUE(browser.grab().save(ablage + QStringLiteral("/stoerungsbericht.png")));
}

}  // namespace
