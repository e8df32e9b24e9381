/*
 * Checks the supply stage CVersorgungsstufen: its defaults, what it derives from its owner, how it
 * is copied and how its packed texts are read and written. Owner, year and the user-entry setting
 * decide the stage type and the estimate flag, so the tests prepare them before they construct a
 * stage. Changing the customer count can start a check of the owning fault, which a counter
 * attached to that fault records. Customer, station and transformer data share tab-separated
 * strings, where a setter replaces one section and keeps the others.
 */
#include "tests/zevav/model/pruef_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class StufenTest : public stoerung_test::StoerungTest {};

TEST_F(StufenTest, DefaultsOfANewStage)
{
    CVersorgungsstufen vu(nullptr);
    EXPECT_TRUE(vu.gib_beginn_direkt().ist_ungueltig());
    EXPECT_TRUE(vu.gib_ende_direkt().ist_ungueltig());
    // The value 99999999 marks a number that has not been set. A double holds it exactly, so
    // comparing with == is sound here.
    for (double w : {vu.gib_unterbr_wirkleistung_direkt(), vu.gib_ausgef_mwmin_direkt(),
                     vu.gib_unterbr_scheinleistung_direkt(), vu.gib_ausgef_mvamin_direkt(),
                     vu.gib_ausgef_kundenmin_direkt(), vu.gib_ausgef_stationenmin_direkt(), vu.gib_double0(),
                     vu.gib_energie(), vu.gib_werkslast()})
        EXPECT_EQ(w, 99999999.0);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 99999999u);
    EXPECT_EQ(vu.gib_anz_unterbr_stationen_direkt(), 99999999u);
    EXPECT_EQ(vu.gib_vutyp(), 0);
    EXPECT_TRUE(vu.ist_vdnrelevant());
    EXPECT_EQ(vu.gib_eigentuemer(), nullptr);
    EXPECT_EQ(vu.gib_stoerung(), nullptr);
    EXPECT_EQ(vu.gib_nr(), 0);
    for (int32_t w : {vu.gib_int0(), vu.gib_int1(), vu.gib_int2(), vu.gib_area()}) EXPECT_EQ(w, 99999999);
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) {
        EXPECT_EQ(vu.gib_kundenklasse(k), 99999999);
        EXPECT_EQ(vu.gib_kundenklasse_min(k), 99999999.0);
    }
    for (const CQString* t : {&vu.gib_sttext(), &vu.gib_stkennung(), &vu.gib_droenmel_station_text(), &vu.gib_uw(),
                              &vu.gib_abgang(), &vu.gib_gemeinde(), &vu.gib_kundenname(),
                              &vu.gib_gemeindeschluessel(), &vu.gib_betroffene_nb()}) {
        // The texts start out empty but not null, and code that tells the two apart relies on
        // this.
        EXPECT_TRUE(t->isEmpty());
        EXPECT_FALSE(t->isNull());
    }
    EXPECT_TRUE(vu.ist_typ(CVu_base::klassen_id()));
    EXPECT_TRUE(vu.ist_typ(CVersorgungsstufen::klassen_id()));
    // The type test works upwards only: a stage is also a CVu_base, but a plain CVu_base is no
    // stage.
    CVu_base basis(nullptr);
    EXPECT_FALSE(basis.ist_typ(CVersorgungsstufen::klassen_id()));
}

TEST_F(StufenTest, StageTypeAskedOfTheOwner)
{
    struct Fall {
        int modus;
        int gruppe;
        int typ;
    };
    // The type depends on both values. Mode 4 gives type 4 for group 0 and type 1 for groups 2 and
    // 6, while the rows with modes 0, 1 and 3 give 0.
    for (const Fall& f : {Fall{4, 0, 4}, Fall{4, 2, 1}, Fall{4, 6, 1}, Fall{0, 0, 0}, Fall{1, 2, 0}, Fall{3, 0, 0}}) {
        CSt_base b(f.modus, f.gruppe);
        CVersorgungsstufen vu(&b);
        EXPECT_EQ(vu.gib_vutyp(), f.typ) << f.modus << " " << f.gruppe;
        EXPECT_EQ(vu.gib_eigentuemer(), &b);
    }
}

TEST_F(StufenTest, CustomerEstimateFlagByYearSchemeAndSetting)
{
    struct Fall {
        int modus;
        unsigned jahr;
        bool einstellung;
        bool berechnet;
    };
    // Mode 2 in 2015 is not marked as an estimate even with the setting off. The same mode in 2014
    // and mode 1 in 2020 follow the setting: on gives false, off gives true.
    for (const Fall& f : {Fall{2, 2015, false, false}, Fall{3, 2015, true, false}, Fall{2, 2014, true, false},
                          Fall{2, 2014, false, true}, Fall{1, 2020, true, false}, Fall{1, 2020, false, true}}) {
        setze_netzbenutzererfassung_direkt(f.einstellung);
        CSt_base b(f.modus, 1);
        // The year has to be in the owner's key before the stage is constructed, so that the
        // constructor can already use it.
        b.schluessel().jahr = f.jahr;
        CVersorgungsstufen vu(&b);
        EXPECT_EQ(vu.ist_anz_unterbr_kunden_berechnet(), f.berechnet) << f.modus << " " << f.jahr << " " << f.einstellung;
    }
}

TEST_F(StufenTest, GibStoerungOnlyForAFullFault)
{
    CStoerung st;
    CSt_base b;
    CVersorgungsstufen an_stoerung(&st);
    // A CSt_base is a valid owner but no full fault, so gib_stoerung() answers null although an
    // owner is set.
    CVersorgungsstufen an_basis(&b);
    EXPECT_EQ(an_stoerung.gib_stoerung(), &st);
    EXPECT_EQ(an_basis.gib_stoerung(), nullptr);
    // Changing the owner is enough: the answer follows the current owner and not the one given to
    // the constructor.
    an_basis.setze_eigentuemer(&st);
    EXPECT_EQ(an_basis.gib_stoerung(), &st);
}

TEST_F(StufenTest, CopyWithANewOwnerAndCustomerCount)
{
    CStoerung alt;
    CStoerung neu;
    CVersorgungsstufen quelle(&alt);
    quelle.setze_nr(3);
    quelle.setze_anz_unterbr_kunden_direkt(40);
    quelle.setze_anz_unterbr_kunden_berechnet(true);
    quelle.setze_unterbr_wirkleistung_direkt(1.5);
    quelle.setze_vutyp(2);
    quelle.setze_vdnrelevant(false);
    quelle.setze_status(true);
    quelle.setze_lv_name(CQString("Meier"));
    quelle.setze_area(2);
    quelle.setze_kundenklasse(7, 9);
    quelle.setze_kundenklasse_min(0, 12.5);

    // The count 99999999 means that no new count is given, so the copy keeps the 40 customers of
    // the source together with their estimate flag.
    CVersorgungsstufen kopie(&neu, quelle, 99999999);
    EXPECT_EQ(kopie.gib_eigentuemer(), &neu);
    EXPECT_EQ(kopie.gib_nr(), 3);
    EXPECT_EQ(kopie.gib_anz_unterbr_kunden_direkt(), 40u);
    EXPECT_TRUE(kopie.ist_anz_unterbr_kunden_berechnet());
    EXPECT_EQ(kopie.gib_unterbr_wirkleistung_direkt(), 1.5);
    EXPECT_EQ(kopie.gib_vutyp(), 2);
    EXPECT_FALSE(kopie.ist_vdnrelevant());
    EXPECT_TRUE(kopie.ist_status());
    EXPECT_EQ(kopie.gib_lv_name(), QStringLiteral("Meier"));
    EXPECT_EQ(kopie.gib_area(), 2);
    EXPECT_EQ(kopie.gib_kundenklasse(7), 9);
    EXPECT_EQ(kopie.gib_kundenklasse_min(0), 12.5);

    pruef_test::PruefZaehler zaehler;
    // The counter is attached after the first copy, so it sees only what the second one triggers.
    zaehler.beobachte(neu);
    // A reference, so that later reads see the running count and not the value at this point.
    const int& pruefungen = zaehler.volle;
    // A real count replaces the 40, clears the estimate flag, since 120 is now a given number, and
    // starts exactly one check of the new owner.
    CVersorgungsstufen mit_zahl(&neu, quelle, 120);
    EXPECT_EQ(mit_zahl.gib_anz_unterbr_kunden_direkt(), 120u);
    EXPECT_FALSE(mit_zahl.ist_anz_unterbr_kunden_berechnet());
    EXPECT_EQ(pruefungen, 1);
}

TEST_F(StufenTest, CustomerCountSetterChecksTheFault)
{
    CStoerung st;
    pruef_test::PruefZaehler zaehler;
    zaehler.beobachte(st);
    const int& pruefungen = zaehler.volle;
    CVersorgungsstufen vu(&st);
    // The second argument true stores the count without a check, although the value changes from
    // unset to 10.
    vu.setze_anz_unterbr_kunden(10, true);
    EXPECT_EQ(pruefungen, 0);
    vu.setze_anz_unterbr_kunden(10, false);  // unchanged: no check
    EXPECT_EQ(pruefungen, 0);
    vu.setze_anz_unterbr_kunden(11, false);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 11u);
    EXPECT_EQ(pruefungen, 1);
}

TEST_F(StufenTest, SnapshotTakesTheRuledValues)
{
    CStoerung st(1, 0);
    CVersorgungsstufen vu(&st);
    // The interval of ten minutes is what the snapshot multiplies its values by.
    vu.setze_beginn_direkt(CZeitVDN("01.02.2020 10:00:00"));
    vu.setze_ende_direkt(CZeitVDN("01.02.2020 10:10:00"));
    vu.setze_anz_unterbr_kunden_direkt(5);
    vu.setze_unterbr_wirkleistung_direkt(2.0);
    vu.setze_anz_unterbr_stationen_direkt(3);
    vu.setze_unterbr_scheinleistung_direkt(4.0);
    vu.setze_vutyp(3);
    CSt_base b;
    // The Abbild tag selects the constructor that takes a stage's calculated results into a plain
    // CVu_base under another owner.
    CVu_base abbild(CVu_base::Abbild{}, &b, vu);
    EXPECT_EQ(abbild.gib_eigentuemer(), &b);
    EXPECT_EQ(abbild.gib_anz_unterbr_kunden_direkt(), 5u);
    EXPECT_EQ(abbild.gib_unterbr_wirkleistung_direkt(), 2.0);
    EXPECT_EQ(abbild.gib_anz_unterbr_stationen_direkt(), 3u);
    // Ruled: ten minutes of the entered values.
    EXPECT_EQ(abbild.gib_ausgef_mwmin_direkt(), 20.0);
    // 5 customers times 10 minutes give 50, and 3 stations times 10 minutes give 30. Neither
    // product was set on the source stage.
    EXPECT_EQ(abbild.gib_ausgef_kundenmin_direkt(), 50.0);
    EXPECT_EQ(abbild.gib_ausgef_stationenmin_direkt(), 30.0);
    EXPECT_EQ(abbild.gib_vutyp(), 3);
}

TEST_F(StufenTest, ThreeSectionTexts)
{
    // Character 9 is the tab that separates the sections.
    const QString T(QChar(9));
    CVersorgungsstufen vu(nullptr);
    vu.setze_lv_name(CQString("Meier"));
    // Setting the middle section writes both separators at once, so the number before it and the
    // branch after it keep fixed positions even while empty.
    EXPECT_EQ(vu.gib_kundenname(), T + "Meier" + T);
    EXPECT_EQ(vu.gib_lv_name(), QStringLiteral("Meier"));
    EXPECT_TRUE(vu.gib_lv_nummer().isEmpty());
    EXPECT_TRUE(vu.gib_branche().isEmpty());
    vu.setze_lv_nummer(CQString("4711"));
    vu.setze_branche(CQString("Handel"));
    EXPECT_EQ(vu.gib_kundenname(), "4711" + T + "Meier" + T + "Handel");
    // An emptied section leaves its two tabs in place. Without them "Handel" would move into the
    // name's position.
    vu.setze_lv_name(CQString(""));
    EXPECT_EQ(vu.gib_kundenname(), "4711" + T + T + "Handel");

    struct Fall {
        void (CVersorgungsstufen::*setze)(const CQString&);
        QString erwartet;
    };
    // In the station text the name comes first, then the number, then the type. The customer text
    // differs: there the number stands before the name.
    for (const Fall& f : {Fall{&CVersorgungsstufen::setze_ts_name, "A" + T + T},
                          Fall{&CVersorgungsstufen::setze_ts_nummer, T + "A" + T},
                          Fall{&CVersorgungsstufen::setze_ts_typ, T + T + "A"}}) {
        CVersorgungsstufen s(nullptr);
        (s.*f.setze)(CQString("A"));
        EXPECT_EQ(s.gib_stkennung(), f.erwartet);
    }
    CVersorgungsstufen s(nullptr);
    s.setze_ts_typ(CQString("Kompakt"));
    EXPECT_TRUE(s.gib_ts_name().isEmpty());
    EXPECT_TRUE(s.gib_ts_nummer().isEmpty());
    EXPECT_EQ(s.gib_ts_typ(), QStringLiteral("Kompakt"));
    // A plain text is section 0; the setter rebuilds three sections.
    s.setze_stkennung(CQString("Station"));
    EXPECT_EQ(s.gib_ts_name(), QStringLiteral("Station"));
    // The plain text had no tabs. Setting the number keeps "Station" as the first section and adds
    // the missing separators.
    s.setze_ts_nummer(CQString("12"));
    EXPECT_EQ(s.gib_stkennung(), "Station" + T + "12" + T);
}

TEST_F(StufenTest, TransformerTexts)
{
    const QString T(QChar(9));
    CVersorgungsstufen vu(nullptr);
    vu.setze_trafoname(CQString("T1"));
    // Setting a name on an empty text writes two tabs, although the type is read from the section
    // right after the first one.
    EXPECT_EQ(vu.gib_sttext(), "T1" + T + T);
    // Starting from a plain text, the type setter adds a single tab only. The exact number of tabs
    // therefore depends on which setter ran on which text.
    vu.setze_sttext(CQString("T1"));
    vu.setze_trafotyp(CQString("Oel"));
    EXPECT_EQ(vu.gib_sttext(), "T1" + T + "Oel");
    vu.setze_trafoname(CQString("T2"));
    EXPECT_EQ(vu.gib_sttext(), "T2" + T + "Oel");
    EXPECT_EQ(vu.gib_trafoname(), QStringLiteral("T2"));
    EXPECT_EQ(vu.gib_trafotyp(), QStringLiteral("Oel"));

    // A type without a name still gets its leading tab; otherwise "Oel" would be read back as the
    // name.
    CVersorgungsstufen leer(nullptr);
    leer.setze_trafotyp(CQString("Oel"));
    EXPECT_EQ(leer.gib_sttext(), T + "Oel");
    EXPECT_TRUE(leer.gib_trafoname().isEmpty());
}

TEST_F(StufenTest, AreaCodes)
{
    struct Fall {
        const char* code;
        int32_t nummer;
        const char* text;
    };
    for (const Fall& f : {Fall{"I", 0, "Industrial Estate"}, Fall{"S", 1, "Suburb"}, Fall{"C", 2, "City/Business"}}) {
        EXPECT_EQ(CVersorgungsstufen::gib_area_nummer(CQString(f.code)), f.nummer);
        EXPECT_EQ(CVersorgungsstufen::gib_area_code(f.nummer), QString::fromLatin1(f.code));
        EXPECT_EQ(CVersorgungsstufen::gib_area_text(f.nummer), QString::fromLatin1(f.text));
    }
    // Codes are case-sensitive: a lower-case "s" is as unknown as an empty text, and both give the
    // unset number.
    EXPECT_EQ(CVersorgungsstufen::gib_area_nummer(CQString("s")), 99999999);
    EXPECT_EQ(CVersorgungsstufen::gib_area_nummer(CQString("")), 99999999);
    // In the other direction an unset or unknown number gives an empty text, so a caller gets no
    // error from either function.
    EXPECT_TRUE(CVersorgungsstufen::gib_area_code(99999999).isEmpty());
    EXPECT_TRUE(CVersorgungsstufen::gib_area_text(3).isEmpty());
    CVersorgungsstufen vu(nullptr);
    vu.setze_area_code(CQString("S"));
    EXPECT_EQ(vu.gib_area(), 1);
    std::map<int32_t, CQString> texte;
    CVersorgungsstufen::gib_area_texte(texte);
    // The size is checked before texte[2] is read, because operator[] would insert a missing key
    // and change it.
    EXPECT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[2], QStringLiteral("City/Business"));
}

}  // namespace
