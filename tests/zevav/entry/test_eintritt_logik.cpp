// The rules shared by the occurrence pages, as tables.
#include "zevav/entry/eintritt_logik.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace eintritt_logik;

namespace {

// Takes the date in the order day, month, year, while QDate wants year, month, day, so the two
// orders must not be mixed up: zeit(5, 3, 2024, 10, 0) is 5 March 2024, 10:00:00.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

TEST(EintrittLogik, HoehereGewaltAnzeigeNachModusUndJahr)
{
    // With modus_2_3 set, neither year nor modusregel changes the result. Without it nothing is
    // shown up to 2005, and only from 2006 does modusregel choose between Auswahl and TextPflicht.
    struct Fall {
        bool modus_2_3;
        unsigned jahr;
        bool modusregel;
        EHgAnzeige erwartet;
    } faelle[] = {
        {true, 2005, true, EHgAnzeige::Rae},          {true, 2020, false, EHgAnzeige::Rae},
        {false, 2005, true, EHgAnzeige::Keine},       {false, 2005, false, EHgAnzeige::Keine},
        {false, 2006, true, EHgAnzeige::Auswahl},     {false, 2006, false, EHgAnzeige::TextPflicht},
        {false, 2024, true, EHgAnzeige::Auswahl},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus_2_3 << " " << f.jahr << " " << f.modusregel);
        EXPECT_EQ(bestimme_hg_anzeige(f.modus_2_3, f.jahr, f.modusregel), f.erwartet);
    }
}

TEST(EintrittLogik, HoehereGewaltEintragUndKeinLoeschenBeimLaden)
{
    // The first line holds the four inputs, the second the five expected outputs in the order in
    // which they are checked below.
    struct Fall {
        bool erstes, zweites, modus_2_3, laden;
        bool aktiv, abwaehlen, pflicht, zeigen, leeren;
    } faelle[] = {
        // second false: box off, texts gone; the fault's text only by an edit
        {true, false, false, false, false, true, false, false, true},
        {false, false, false, true, false, true, false, false, false},
        // both true: shown, mandatory outside modes 2 and 3
        {true, true, false, false, true, false, true, true, false},
        {true, true, true, true, true, false, false, true, false},
        // not admissible: box left alone, texts gone
        {false, true, false, false, false, false, false, false, true},
        {false, true, false, true, false, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.erstes << f.zweites << f.modus_2_3 << f.laden);
        const SHgEintrag e = bestimme_hg_eintrag(f.erstes, f.zweites, f.modus_2_3, f.laden);
        EXPECT_EQ(e.texte_aktiv, f.aktiv);
        EXPECT_EQ(e.box_abwaehlen, f.abwaehlen);
        EXPECT_EQ(e.zeile_pflicht, f.pflicht);
        EXPECT_EQ(e.text_zeigen, f.zeigen);
        // In the rows with inactive texts this flag is the exact opposite of laden, so loading a
        // fault can never erase its stored text. With active texts it stays false either way.
        EXPECT_EQ(e.stoerung_text_leeren, f.leeren);
    }
}

TEST(EintrittLogik, PlzPraefixEinmalUndNieVorLeeremText)
{
    // A number of exactly five digits anywhere in the text counts as a postcode and stops the
    // prefix: "Sturm 54321 Berg" stays as it is, while the six digits of "123456" do not count. An
    // empty postcode leaves the separating blank in front of the place.
    struct Fall {
        const char* text;
        const char* plz;
        const char* ort;
        const char* erwartet;
    } faelle[] = {
        {"Sturm", "12345", "Talheim", "12345 Talheim:Sturm"},
        {"", "12345", "Talheim", ""},
        {"Sturm 54321 Berg", "12345", "Talheim", "Sturm 54321 Berg"},
        {"Sturm 123456", "12345", "Talheim", "12345 Talheim:Sturm 123456"},
        {"12345 Talheim:Sturm", "12345", "Talheim", "12345 Talheim:Sturm"},
        // no five-digit postcode: the prefix still goes in once only
        {"Sturm", "", "Talheim", " Talheim:Sturm"},
        {" Talheim:Sturm", "", "Talheim", " Talheim:Sturm"},
        {"1234 Talheim:Sturm", "1234", "Talheim", "1234 Talheim:Sturm"},
        {"Sturm", "", "", "Sturm"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const CQString einmal = setze_plz_praefix(CQString(f.text), CQString(f.plz), CQString(f.ort));
        EXPECT_EQ(QString(einmal), QString::fromUtf8(f.erwartet));
        // Feeding the result back in must change nothing, because the text may be saved and opened
        // many times. This runs for each row, also for those whose prefix has no five-digit
        // postcode.
        EXPECT_EQ(QString(setze_plz_praefix(einmal, CQString(f.plz), CQString(f.ort))), QString(einmal));
    }
}

TEST(EintrittLogik, PlzPraefixNurFuerKunde1Ab2016MitFehlerort)
{
    // Customer, year and fault location must all fit. Each of the three false cases below breaks
    // exactly one of them.
    EXPECT_TRUE(gilt_plz_praefix(1, 2016, true));
    EXPECT_FALSE(gilt_plz_praefix(1, 2015, true));
    EXPECT_FALSE(gilt_plz_praefix(1, 2020, false));
    EXPECT_FALSE(gilt_plz_praefix(24, 2020, true));
}

TEST(EintrittLogik, PlzUndOrtDesErstenFehlerorts)
{
    CStoerung s(0, 0);
    // The outputs start filled, so the empty results below prove that a fault without a location
    // overwrites them instead of leaving old values standing.
    CQString plz("x"), ort("y");
    gib_plz_und_ort(s, plz, ort);
    EXPECT_TRUE(plz.isEmpty());
    EXPECT_TRUE(ort.isEmpty());

    CVDNFehlerort* fe = s.neuer_fehlerort(true);
    fe->setze_plz(CQString("12345"));
    // The place is the part before the tab; the station behind it must not get into the result.
    fe->setze_zwischenstat(CQString("Unterdorf\tStation 4"));
    gib_plz_und_ort(s, plz, ort);
    EXPECT_EQ(QString(plz), QStringLiteral("12345"));
    EXPECT_EQ(QString(ort), QStringLiteral("Unterdorf"));
}

TEST(EintrittLogik, KommentarGrenzeUndZaehler)
{
    // The limit itself is allowed: 520 characters are cut to 500, while exactly 500 stay whole.
    // The counter text names the same limit, so both have to change together.
    EXPECT_EQ(begrenze_kommentar(QString(520, QLatin1Char('k'))), QString(500, QLatin1Char('k')));
    EXPECT_EQ(begrenze_kommentar(QString(500, QLatin1Char('k'))).length(), 500);
    EXPECT_EQ(begrenze_kommentar(QStringLiteral("kurz")), QStringLiteral("kurz"));
    EXPECT_EQ(gib_kommentarzaehler(12), QStringLiteral("12/500"));
    EXPECT_FALSE(ist_kommentar_sichtbar(2023));
    EXPECT_TRUE(ist_kommentar_sichtbar(2024));
}

TEST(EintrittLogik, HrNetzbetreiberPflicht)
{
    // Mode 2 depends on the year, with 2014 and 2015 on either side of the limit. Mode 4 is
    // mandatory as early as 2010, modes 0 and 1 are not even in 2020.
    struct Fall {
        int modus;
        unsigned jahr;
        bool pflicht;
    } faelle[] = {{4, 2010, true}, {2, 2014, false}, {2, 2015, true}, {3, 2020, true}, {0, 2020, false}, {1, 2020, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.jahr);
        EXPECT_EQ(ist_hr_nb_pflicht(f.modus, f.jahr), f.pflicht);
    }
}

TEST(EintrittLogik, HrKnopftextUndBearbeitbarkeitSeiteA)
{
    // Kinds 25 and 28 have their text in both mode groups, 26 and 27 only in modes 2 and 3, 57 and
    // 58 only outside them. An empty text means there is no button text for that pair.
    struct Fall {
        int fltg;
        bool modus_2_3;
        const char* text;
    } faelle[] = {
        {25, false, "Netzbetreiber HR"}, {25, true, "Netzbetreiber HR"},
        {26, false, ""},                 {26, true, "Netzbetreiber HR"},
        {27, false, ""},                 {27, true, "Netzbetreiber/Kunde HR"},
        {28, false, "Kraftwerk HR"},     {28, true, "Kraftwerk HR"},
        {57, false, "Netzbetreiber HR"}, {57, true, ""},
        {58, false, "LV-Anlage HR"},     {58, true, ""},
        {24, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.fltg << " " << f.modus_2_3);
        EXPECT_EQ(gib_hr_knopftext_a(f.fltg, f.modus_2_3), QString::fromUtf8(f.text));
    }

    // Write protection wins over everything, and mode 4 needs neither location nor kind. In the
    // rows with a location and another mode the field is editable exactly where the table above
    // has a text: kind 27 in mode 2, but not in mode 0.
    struct Edit {
        bool schreibschutz;
        int modus;
        bool fehlerort;
        int fltg;
        bool editierbar;
    } edits[] = {
        {true, 4, true, 58, false}, {false, 4, false, 0, true},  {false, 0, false, 58, false},
        {false, 2, true, 27, true}, {false, 3, true, 28, true},  {false, 2, true, 58, false},
        {false, 0, true, 58, true}, {false, 0, true, 28, true},  {false, 0, true, 27, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(testing::Message() << e.schreibschutz << " " << e.modus << " " << e.fehlerort << " " << e.fltg);
        EXPECT_EQ(ist_hr_nb_editierbar_a(e.schreibschutz, e.modus, e.fehlerort, e.fltg), e.editierbar);
    }
}

TEST(EintrittLogik, EdfsKlassen)
{
    // The whole string has to match, not its start: "111" begins with "11" but lands in EDFS_G,
    // the class for all causes not listed, the empty one included.
    struct Fall {
        const char* anlass;
        const char* klasse;
    } faelle[] = {{"11", "EDFS_A"}, {"13", "EDFS_B"}, {"19", "EDFS_B"}, {"29", "EDFS_C"}, {"30", "EDFS_D"},
                  {"72", "EDFS_E"}, {"89", "EDFS_F"}, {"12", "EDFS_G"}, {"", "EDFS_G"},     {"111", "EDFS_G"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anlass);
        EXPECT_EQ(gib_edfs_klasse(f.anlass), f.klasse);
        // The conversion to std::string makes this a comparison of contents; two plain char
        // pointers would be compared by address.
        EXPECT_EQ(ist_edfs_anlass(f.anlass), std::string(f.klasse) != "EDFS_G");
    }
}

TEST(EintrittLogik, EndeNachNeuemBeginn)
{
    // An end at or after the begin is kept, also when both are equal. One minute too early, 9:59
    // against 10:00, or a default-constructed end gives the begin itself.
    const CZeitVDN beginn = zeit(5, 3, 2024, 10, 0);
    EXPECT_EQ(passe_ende_an(beginn, zeit(5, 3, 2024, 12, 30)), zeit(5, 3, 2024, 12, 30));
    EXPECT_EQ(passe_ende_an(beginn, beginn), beginn);
    EXPECT_EQ(passe_ende_an(beginn, zeit(5, 3, 2024, 9, 59)), beginn);
    EXPECT_EQ(passe_ende_an(beginn, CZeitVDN()), beginn);
}

TEST(EintrittLogik, EndeGewuenschtUndVdnRelevanz)
{
    // Both arguments count: "0" together with 2 is the only pair here that asks for an end, and 1
    // and 3 check the neighbours on both sides.
    EXPECT_TRUE(ist_ende_gewuenscht("0", 2));
    EXPECT_FALSE(ist_ende_gewuenscht("0", 1));
    EXPECT_FALSE(ist_ende_gewuenscht("0", 3));
    EXPECT_FALSE(ist_ende_gewuenscht("1", 2));
    EXPECT_TRUE(schaltet_vdn_relevanz_ab(24, true));
    EXPECT_FALSE(schaltet_vdn_relevanz_ab(24, false));
    EXPECT_FALSE(schaltet_vdn_relevanz_ab(1, true));
}

}  // namespace
