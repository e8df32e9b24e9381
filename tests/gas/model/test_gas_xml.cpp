/*
 * Runs the XML export and import of gas nets and faults against each other, against stored
 * templates and against damaged or conflicting input. Nets and loaded faults are kept in static
 * lists, so a round trip exports, empties the lists and imports again, nets before faults, because
 * a fault whose net is not loaded is refused. The import functions return a pair: records taken
 * over, then records rejected. The reasons are looked up in the fixture's log flog, while fdb
 * plays the database and can be told to know a record, lock it or fail. Later groups cover supply
 * stages, damage codes and customer variants.
 */
#include "tests/gas/model/gas_xml_testhilfe.h"

#include "gas/model/cgasdokument.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasxml.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>

using namespace gas_xml_test;

namespace {

// The day is fixed, so times made here differ only in the clock and durations can be read off the
// arguments.
CZeitVDN zeit(int stunde, int minute, int sekunde)
{
    return CZeitVDN(15, 3, 2021, stunde, minute, sekunde, 0);
}

QString golden(const char* name)
{
    return lies(QString::fromStdString(orvesta::test::quellpfad(std::string("tests/gas/model/daten/") + name)));
}

}  // namespace

// ---------------------------------------------------------------------------
// Frame and net element

TEST_F(GasXml, NetzImEinfachenFormatEntsprichtDerVorlage)
{
    CGasNetz* n = netz("17");
    // The name contains the characters that XML has to escape, and the comment has Windows line
    // ends with an empty line between. Both must match the template character for character.
    n->setze_netzname(CQString("Nord & <Süd> \"A\" 'B'"));
    n->setze_kommentar(CQString("erste\r\n\r\ndritte"));
    n->setze_double(e_gn_d_nenndruck, 2.5);
    n->setze_uint(e_gn_i_anzahl_lv, 120);
    n->setze_bool(e_gn_b_lock, true);
    n->exportiere_netz_xml(CQString("netz.xml"), CQString(), false);

    const QString text = lies("netz.xml");
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    // Comparing into a bool keeps a mismatch from printing two whole documents. The written text
    // is stored among the artefacts instead, where it can be compared with the template.
    const bool gleich = text == golden("netz_einfach.xml");
    EXPECT_TRUE(gleich);
    if (!gleich) {
        QDir().mkpath(ORVESTA_TEST_ARTEFAKTE "/gas");
        schreibe(ORVESTA_TEST_ARTEFAKTE "/gas/netz_einfach.xml", text);
    }
}

TEST_F(GasXml, ErweitertesFormatMitDatumUndAttributen)
{
    // The last argument chooses the extended format. It changes the root element, adds date and
    // time and gives coded values a text attribute; the plain file further down must have none of
    // these.
    netz("17")->exportiere_netz_xml(CQString("netz.xml"), CQString(), true);
    const QString text = lies("netz.xml");
    EXPECT_TRUE(text.contains("<GAS-Daten>"));
    EXPECT_TRUE(text.contains("<Version>GAS-2012-01-ZEL</Version>"));
    EXPECT_TRUE(text.contains("<datum>"));
    EXPECT_TRUE(text.contains("<uhrzeit>"));
    EXPECT_TRUE(text.contains("<Druckstufe text=\""));
    // The plain format has neither.
    netz("18")->exportiere_netz_xml(CQString("einfach.xml"), CQString(), false);
    const QString einfach = lies("einfach.xml");
    EXPECT_TRUE(einfach.contains("<GAS_OE-Daten>"));
    EXPECT_FALSE(einfach.contains("<datum>"));
    EXPECT_FALSE(einfach.contains(" text=\""));
}

TEST_F(GasXml, FrischesNetzSchreibtInDatenNurDieFlags)
{
    // The net table's only flag is the lock, written with the header: a
    // fresh net's numbers, preset or unset, leave "Daten" empty.
    netz("1")->exportiere_netz_xml(CQString("netz.xml"), CQString(), false);
    const QString text = lies("netz.xml");
    const int von = text.indexOf("<Daten>");
    const int bis = text.indexOf("</Daten>");
    ASSERT_GT(von, 0);
    // The cut begins at the opening tag and stops before the closing one. A single "<" is
    // therefore the opening tag itself, which means that no column was written.
    EXPECT_EQ(text.mid(von, bis - von).count('<'), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("<b_lock>0</b_lock>"));
}

TEST_F(GasXml, UnschreibbareDateiWirftOhneEtwasZuSchreiben)
{
    // A try block is used instead of EXPECT_THROW because the text and the method name of the
    // error are checked too. The folder "fehlt" does not exist, so opening the file fails.
    try {
        netz("1")->exportiere_netz_xml(CQString("fehlt/netz.xml"), CQString(), false);
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), CQString("Kann Datei 'fehlt/netz.xml' nicht zum Schreiben oeffnen"));
        EXPECT_EQ(f.gib_methode(), CQString("exportiere_netz_xml"));
    }
}

TEST_F(GasXml, SammlungsexportZaehltUndMeldetFortschritt)
{
    netz("1");
    netz("2");
    netz("3");
    struct CFortschritt : CZeilenLog {
        void setze_fortschritt(const unsigned int& s) override { schritte.push_back(s); }
        std::vector<unsigned> schritte;
    } fortschritt;
    EXPECT_EQ(CGasNetze::exportiere_xml(CQString("netze.xml"), 2020, true, &fortschritt), 3);
    // The progress starts with a report of 0 and then goes up by one per net, so three nets give
    // four reports.
    EXPECT_EQ(fortschritt.schritte, (std::vector<unsigned>{0, 1, 2, 3}));
    EXPECT_EQ(zaehle(lies("netze.xml"), "<Netz>"), 3);
}

// ---------------------------------------------------------------------------
// Fault element

TEST_F(GasXml, StoerungOhneNetzUndGanzzahlregeln)
{
    // The key names net 17, but no net object is attached. The export must cope with that and
    // leave out the net number instead of writing an empty element.
    auto* s = new CGasStoerung(schluessel(3, "9870001", "17", 2020));
    s->setze_nummer(CQString("S1"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    s->setze_uint(e_gs_i_uva, 0);
    s->exportiere_stoerung_xml(CQString("s.xml"), CQString(), true);
    const QString text = lies("s.xml");
    // The section is cut out first, so that a match elsewhere in the file can't satisfy or spoil
    // the checks on the general part.
    const QString allgemein = text.mid(text.indexOf("<Allgemeine_Angaben>"),
                                       text.indexOf("</Allgemeine_Angaben>") - text.indexOf("<Allgemeine_Angaben>"));
    EXPECT_FALSE(allgemein.contains("s_netz_nr"));
    EXPECT_TRUE(allgemein.contains("<Druckstufe text=\""));
    EXPECT_TRUE(allgemein.contains(">S1</"));
    // Listed integers show 0, every other is empty for 0 or unset.
    EXPECT_TRUE(text.contains("<i_uva>0</i_uva>"));
    EXPECT_TRUE(text.contains("<i_uta></i_uta>"));
    EXPECT_TRUE(text.contains("<r_id></r_id>"));
    EXPECT_EQ(zaehle(text.mid(text.indexOf("<Daten>")), "<i_jahr>"), 0);
    EXPECT_TRUE(text.contains("<Schaeden></Schaeden>") || text.contains("<Schaeden>\n"));
    EXPECT_TRUE(text.contains("<Versorgungsstufen>"));
}

namespace {

// A fault with a damage and a supply stage and values of every kind.
CGasStoerung* volle_stoerung(CGasStoerung* s)
{
    // These values are also in the stored template, so a change here needs a matching change
    // there.
    s->setze_zeit(e_gs_v_ta, CZeitVDN(15, 3, 2021, 9, 0, 0, 0));
    s->setze_string(e_gs_s_uar, CQString("E71"));
    s->setze_string(e_gs_s_ua, CQString("91"));
    s->setze_string(e_gs_s_hg, CQString("1"));
    s->setze_meldetext(CQString("Gasgeruch\r\n\r\nim Keller"));
    s->setze_bemerkung(CQString("kein Zutritt"));
    CGasSchaden* d = s->neuer_schaden(true);
    d->setze_string(e_go_s_so, CQString("S1V"));
    d->setze_string(e_go_s_su, CQString("2"));
    CGasVersorgungsstufen* st = s->neue_versorgungsstufe(true);
    st->setze_zeit(e_gv_v_tva, CZeitVDN(15, 3, 2021, 9, 0, 0, 0));
    // From 9:00:00 to 10:30:40 is 90 minutes and 40 seconds, or 5440 seconds, the duration the
    // template import expects.
    st->setze_zeit(e_gv_v_tve, CZeitVDN(15, 3, 2021, 10, 30, 40, 0));
    st->setze_uint(e_gv_i_kg, 1);
    st->setze_uint(e_gv_i_lv, 12);
    st->setze_bool(e_gv_b_relevant, true);
    return s;
}

}  // namespace

TEST_F(GasXml, StoerungMitSchadenUndStufeEntsprichtDerVorlage)
{
    CGasNetz* n = netz("17");
    n->setze_netzname(CQString("Nord"));
    volle_stoerung(stoerung(n, "S1"))->exportiere_stoerung_xml(CQString("s.xml"), CQString(), true);
    // The extended format carries the time of writing, which differs from run to run. It has to be
    // removed before the comparison.
    const QString text = ohne_zeitstempel(lies("s.xml"));
    const bool gleich = text == golden("stoerung_erweitert.xml");
    EXPECT_TRUE(gleich);
    if (!gleich) {
        QDir().mkpath(ORVESTA_TEST_ARTEFAKTE "/gas");
        schreibe(ORVESTA_TEST_ARTEFAKTE "/gas/stoerung_erweitert.xml", text);
    }
}

TEST_F(GasXml, VorlagenWerdenEingelesen)
{
    const QString ordner = QString::fromStdString(orvesta::test::quellpfad("tests/gas/model/daten"));
    // The net has to come first: the fault template refers to net 17 and would be refused without
    // it.
    EXPECT_EQ(importiere_netze(ordner + "/netz_einfach.xml"), std::make_pair(1, 0));
    ASSERT_EQ(CGasNetze::gib_netzliste().size(), 1u);
    const CGasNetz* n = CGasNetze::gib_netzliste().front();
    EXPECT_EQ(n->gib_schluessel().gib_netznummer(), CQString("17"));
    EXPECT_EQ(n->gib_netzname(), CQString("Nord & <Süd> \"A\" 'B'"));
    EXPECT_DOUBLE_EQ(n->gib_double(e_gn_d_nenndruck, true), 2.5);
    // The comment was exported with carriage returns and comes back with plain line feeds. The
    // empty line in the middle must survive.
    EXPECT_EQ(n->gib_kommentar(), CQString("erste\n\ndritte"));

    EXPECT_EQ(importiere_stoerungen(ordner + "/stoerung_erweitert.xml"), std::make_pair(1, 0));
    ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
    const CGasStoerung* s = CGasStoerung::geladene_stoerungen().front();
    // The import ties the fault to the net object already loaded, found through the key in the
    // file, and does not create a second one.
    EXPECT_EQ(s->gib_netz(), n);
    EXPECT_EQ(s->gib_meldetext(), CQString("Gasgeruch\n\nim Keller"));
    EXPECT_EQ(s->gib_string(e_gs_s_uar), CQString("E71"));
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(s->gib_versorgungsstufen().front()->gib_dauer_sekunden(), 5440);
    ASSERT_EQ(s->gib_schaeden().size(), 1u);
    EXPECT_EQ(s->gib_schaeden().front()->gib_string(e_go_s_so), CQString("S1V"));
    EXPECT_EQ(s->gib_protokollart(), 4);
}

TEST(GasXmlWerte, DruckklasseDerAnlagenart)
{
    // Levels 0 and 2 share the lowest class. From 5 upwards everything tested falls into the
    // highest, including the unset value 99999999, so an unset level does not give an empty
    // suffix.
    const std::vector<std::pair<unsigned, const char*>> faelle = {
        {0, " <= 1 bar"}, {2, " <= 1 bar"}, {3, " > 1 bar bis 5 bar"}, {4, " > 5 bar bis 16 bar"},
        {5, " > 16 bar"}, {99, " > 16 bar"}, {99999999, " > 16 bar"}};
    for (const auto& f : faelle) EXPECT_EQ(gib_gas_druckklasse_suffix(f.first), CQString(f.second)) << f.first;
}

// ---------------------------------------------------------------------------
// Supply stages

class GasStufe : public GasXml {
protected:
    CGasVersorgungsstufen* stufe(const CZeitVDN& von, const CZeitVDN& bis)
    {
        // The fault is created on the first call and reused, so all stages of one test hang on the
        // same fault. The fixture is new for each test, so the pointer starts as null.
        if (fstoerung == nullptr) fstoerung = stoerung(netz("1"), "S1");
        CGasVersorgungsstufen* st = fstoerung->neue_versorgungsstufe(true);
        st->setze_zeit(e_gv_v_tva, von);
        st->setze_zeit(e_gv_v_tve, bis);
        return st;
    }
    CGasStoerung* fstoerung = nullptr;
};

TEST_F(GasStufe, DauerklassenNachTabelle)
{
    struct SFall {
        CZeitVDN bis;
        int dauer;
        std::set<int> klassen;
    };
    // A stage of 60 seconds is in classes 1 and 3, one of 181 seconds in 2 and 4, and both are in
    // 0 and 5. An end before the begin gives duration 0 and no class at all, not even 0.
    const std::vector<SFall> faelle = {{zeit(10, 1, 0), 60, {0, 1, 3, 5}},
                                       {zeit(10, 3, 1), 181, {0, 2, 4, 5}},
                                       {zeit(9, 59, 59), 0, {}}};
    for (const SFall& f : faelle) {
        CGasVersorgungsstufen* st = stufe(zeit(10, 0, 0), f.bis);
        EXPECT_EQ(st->gib_dauer_sekunden(), f.dauer);
        // The loop runs to 7 so that classes 6 and 7 are shown to match none of these stages.
        for (int k = 0; k <= 7; ++k) EXPECT_EQ(st->ist_in_dauerklasse(k), f.klassen.count(k) == 1) << f.dauer << " " << k;
    }
}

TEST_F(GasStufe, MinutenGespeichertOderGerechnet)
{
    CGasVersorgungsstufen* st = stufe(zeit(10, 0, 0), zeit(10, 1, 30));
    st->setze_uint(e_gv_i_lv, 12);
    // Nothing is stored yet, so the value is computed: 12 consumers for 1.5 minutes make 18. Once
    // a number is stored below, it takes precedence over the computed one.
    EXPECT_DOUBLE_EQ(st->gib_lvminuten(), 18.0);
    st->setze_double(e_gv_d_lvmin, 5);
    EXPECT_DOUBLE_EQ(st->gib_lvminuten(), 5.0);
    EXPECT_DOUBLE_EQ(st->gib_leistungminuten_summe(), 0.0);
    st->setze_double(e_gv_d_leistungmin_nb, 40);
    EXPECT_DOUBLE_EQ(st->gib_leistungminuten_summe(), 40.0);
    // With neither times nor consumers there is nothing to compute, and the result is the unset
    // marker 99999999 and not 0.
    CGasVersorgungsstufen* ohne = stufe(CZeitVDN(), CZeitVDN());
    EXPECT_EQ(ohne->gib_lvminuten(), 99999999.0);
}

TEST_F(GasStufe, NeueStufeBeginntBeimVorgaenger)
{
    CGasNetz* n = netz("1");
    // In this mode the fault takes its begin from its stages. The fault is made here and not
    // through stufe(), since that would set stage times before the empty begin could be checked.
    n->setze_erfassungsmodus(0);
    fstoerung = stoerung(n, "S1");
    EXPECT_TRUE(fstoerung->gib_zeit(e_gs_v_ta).ist_ungueltig());
    CGasVersorgungsstufen* erste = fstoerung->neue_versorgungsstufe(true);
    // The first stage has no predecessor to copy from and stays empty.
    erste->initialisiere_neue_stufe();
    EXPECT_TRUE(erste->ist_leer());
    erste->setze_vu_beginn(zeit(8, 15, 0));
    CGasVersorgungsstufen* zweite = fstoerung->neue_versorgungsstufe(true);
    // The begin of the first stage must be set before this call, as it is copied at this moment.
    // Begin and end of the new stage both become 8:15, so it starts with no duration.
    zweite->initialisiere_neue_stufe();
    EXPECT_EQ(zweite->gib_vu_beginn(), zeit(8, 15, 0));
    EXPECT_EQ(zweite->gib_vu_ende(), zeit(8, 15, 0));
    EXPECT_EQ(zweite->gib_vorgaenger(), erste);
    // Schema 0: the fault's begin follows the stages.
    EXPECT_EQ(fstoerung->gib_zeit(e_gs_v_ta), zeit(8, 15, 0));
}

TEST_F(GasStufe, InhaltsgleichOhneIdsNaNVerschieden)
{
    CGasVersorgungsstufen* a = stufe(zeit(10, 0, 0), zeit(11, 0, 0));
    CGasVersorgungsstufen* b = stufe(zeit(10, 0, 0), zeit(11, 0, 0));
    // Each stage gets one id that the other lacks. The comparison must look past them, or a stage
    // that was saved would never equal its unsaved copy.
    a->setze_uint(e_gv_r_id, 4);
    b->setze_uint(e_gv_g_stid, 9);
    EXPECT_TRUE(CGasVersorgungsstufen::ist_inhaltsgleich(*a, *b));
    // NaN is unequal to every number, so a stage that holds one can't pass for equal to a stage
    // without it.
    b->setze_double(e_gv_d_lvmin, std::nan(""));
    EXPECT_FALSE(CGasVersorgungsstufen::ist_inhaltsgleich(*a, *b));
}

// ---------------------------------------------------------------------------
// Damages

TEST(GasSchadenCode, SchadensortAusMaterialKlasseUndArt)
{
    // A code is made of material letter, digit and kind letter. The digit depends on the material
    // too: class 5 gives 2 in D2A but 4 in S4V. An unknown class such as 9 only drops the digit,
    // giving SV, while an unknown material such as 8 empties the whole code.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> faelle = {
        {"6", "2", "A", "P1A"}, {"3", "5", "A", "D2A"}, {"2", "4", "V", "S3V"}, {"1", "5", "V", "S4V"},
        {"1", "9", "V", "SV"},  {"8", "1", "A", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(bilde_schadensort_code(CQString(std::get<0>(f)), CQString(std::get<1>(f)), CQString(std::get<2>(f))),
                  CQString(std::get<3>(f)));
}

TEST_F(GasXml, SchadensartUndNetzbestand)
{
    CGasNetz* n = netz("1");
    CGasStoerung* s = stoerung(n, "S1");
    CGasSchaden* d = s->neuer_schaden(true);
    d->setze_string(e_go_s_so, CQString("P1H"));
    EXPECT_TRUE(d->ist_hochdruck());
    EXPECT_FALSE(d->ist_ortsnetz());
    // Some codes belong to none of the three groups, so a caller can't infer one group from the
    // other two being false.
    d->setze_string(e_go_s_so, CQString("GRD"));
    EXPECT_FALSE(d->ist_hochdruck() || d->ist_ortsnetz() || d->ist_hausanschluss());
    d->setze_string(e_go_s_so, CQString("S1V"));
    // The code S1V is matched with one column of the net. A stock of 0 means that the net has no
    // such pipe and the damage does not fit; 12.5 makes it fit.
    n->setze_double(e_gn_d_v_stahl2, 0);
    EXPECT_FALSE(d->passt_zum_netzbestand());
    n->setze_double(e_gn_d_v_stahl2, 12.5);
    EXPECT_TRUE(d->passt_zum_netzbestand());
    // A code that is not tied to a stock column can't be contradicted by the net and is accepted.
    d->setze_string(e_go_s_so, CQString("X9Q"));
    EXPECT_TRUE(d->passt_zum_netzbestand());
    EXPECT_FALSE(d->ist_leer());
}

// ---------------------------------------------------------------------------
// Reading back

TEST_F(GasXml, SchreibenLesenSchreibenGibtDieselbeDatei)
{
    CGasNetz* n = netz("17");
    n->setze_netzname(CQString("Süd & West"));
    n->setze_double(e_gn_d_nenndruck, 1.25);
    n->setze_uint(e_gn_i_anzahl_lv, 77);
    n->setze_kommentar(CQString("a\n\nb"));
    CGasStoerung* s = stoerung(n, "S-1");
    s->setze_zeit(e_gs_v_ta, zeit(9, 0, 0));
    s->setze_meldetext(CQString("Zeile 1\n\nZeile <3>"));
    s->setze_bemerkung(CQString("Bemerkung & mehr"));
    CGasSchaden* d = s->neuer_schaden(true);
    d->setze_string(e_go_s_so, CQString("S1V"));
    d->setze_string(e_go_s_su, CQString("2"));
    CGasVersorgungsstufen* st = s->neue_versorgungsstufe(true);
    st->setze_zeit(e_gv_v_tva, zeit(9, 0, 0));
    st->setze_zeit(e_gv_v_tve, zeit(9, 30, 0));
    st->setze_uint(e_gv_i_kg, 1);
    st->setze_uint(e_gv_i_lv, 3);
    st->setze_bool(e_gv_b_relevant, true);
    // Nets and faults go into separate files, both written before anything is cleared, since the
    // fault export needs the loaded data.
    ASSERT_EQ(CGasNetze::exportiere_xml(CQString("netze.xml"), 2020, true), 1);
    ASSERT_EQ(CGasStoerungen::exportiere_xml(QStringLiteral("stoerungen.xml"), 2020, true), 1);

    // Both lists must be empty before reading. Otherwise the records in the files would meet their
    // own originals and be treated as duplicates.
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    EXPECT_EQ(importiere_netze("netze.xml"), std::make_pair(1, 0));
    EXPECT_EQ(importiere_stoerungen("stoerungen.xml"), std::make_pair(1, 0));
    ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
    const CGasStoerung* gelesen = CGasStoerung::geladene_stoerungen().front();
    EXPECT_EQ(gelesen->gib_meldetext(), CQString("Zeile 1\n\nZeile <3>"));
    EXPECT_EQ(gelesen->gib_schaeden().size(), 1u);
    ASSERT_EQ(gelesen->gib_versorgungsstufen().size(), 1u);
    // The times 9:00 and 9:30 were stored, and the 1800 seconds follow from them after reading.
    EXPECT_EQ(gelesen->gib_versorgungsstufen().front()->gib_dauer_sekunden(), 1800);
    EXPECT_EQ(CGasNetze::gib_netzliste().front()->gib_kommentar(), CQString("a\n\nb"));

    ASSERT_EQ(CGasNetze::exportiere_xml(CQString("netze2.xml"), 2020, true), 1);
    ASSERT_EQ(CGasStoerungen::exportiere_xml(QStringLiteral("stoerungen2.xml"), 2020, true), 1);
    // Comparing the second export with the first also catches columns that no single check above
    // names, because a value lost while reading would be missing from the second file.
    EXPECT_EQ(ohne_zeitstempel(lies("netze2.xml")), ohne_zeitstempel(lies("netze.xml")));
    QDir().mkpath(ORVESTA_TEST_ARTEFAKTE "/gas");
    for (const char* n : {"netze.xml", "netze2.xml", "stoerungen.xml", "stoerungen2.xml"})
        QFile::copy(n, QString(ORVESTA_TEST_ARTEFAKTE "/gas/rund_") + n);
    // The fault's record id was not taken over (a new record).
    EXPECT_EQ(ohne_zeitstempel(lies("stoerungen2.xml")), ohne_zeitstempel(lies("stoerungen.xml")));
}

TEST_F(GasXml, NetzimportmodusBeiDuplikat)
{
    struct SFall {
        unsigned modus;
        std::pair<int, int> zaehler;
        std::vector<QString> nummern;
    };
    // The file holds net 17, and nets 17 and Z17 are loaded. Mode 0 rejects it. Mode 1 puts a Z in
    // front until the number is free, and as Z17 is taken it becomes ZZ17. Mode 2 takes it under
    // its old number, so 17 appears twice in the list.
    const std::vector<SFall> faelle = {{0, {0, 1}, {"17", "Z17"}}, {1, {1, 0}, {"17", "Z17", "ZZ17"}},
                                       {2, {1, 0}, {"17", "Z17", "17"}}};
    for (const SFall& f : faelle) {
        CGasNetze::loesche_alle();
        netz("17");
        CGasNetze::exportiere_xml(CQString("eins.xml"), 2020, true);
        // Created after the export, so that the file contains only net 17.
        netz("Z17");
        setze_gas_netz_importmodus(f.modus);
        EXPECT_EQ(importiere_netze("eins.xml"), f.zaehler) << f.modus;
        std::vector<QString> nummern;
        for (const CGasNetz* n : CGasNetze::gib_netzliste()) nummern.push_back(n->gib_schluessel().gib_netznummer());
        EXPECT_EQ(nummern, f.nummern) << f.modus;
    }
    // The log is not cleared between the modes, so the message from mode 1 can still be found
    // after the loop.
    EXPECT_TRUE(flog.enthaelt("Netz umbenennen:: 17 -> ZZ17")) << flog.zeilen.join("|").toStdString();
}

TEST_F(GasXml, NetzInDbWirdNurMitPruefungAbgelehnt)
{
    netz("5");
    CGasNetze::exportiere_xml(CQString("netze.xml"), 2020, true);
    CGasNetze::loesche_alle();
    // The database now claims to know net 5 while the list of loaded nets is empty, so the
    // rejection can only come from the database check. The second import switches that check off
    // and succeeds.
    fdb.netze.insert("5");
    EXPECT_EQ(importiere_netze("netze.xml", true), std::make_pair(0, 1));
    EXPECT_TRUE(flog.enthaelt("Nicht importiert (Netz ist bereits in DB vorhanden)"));
    EXPECT_EQ(importiere_netze("netze.xml", false), std::make_pair(1, 0));
}

TEST_F(GasXml, StoerungsimportmodusBeiDuplikat)
{
    CGasNetz* n = netz("17");
    CGasStoerung* s = stoerung(n, "S1");
    s->setze_string(e_gs_s_b, CQString("aus Datei"));
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    // After the export the loaded fault is changed so that it differs from the file in two ways:
    // one column is empty here but filled in the file, the other is filled here but empty in the
    // file. This shows which side wins in mode 5.
    s->setze_string(e_gs_s_b, CQString());
    s->setze_string(e_gs_s_hr, CQString("bleibt"));

    struct SFall {
        unsigned modus;
        std::pair<int, int> zaehler;
        std::vector<QString> nummern;
        const char* meldung;
    };
    // The order of the rows matters. Mode 5 is checked through s and must still find the values
    // set above, so it runs before mode 2, which overwrites the loaded fault.
    const std::vector<SFall> faelle = {
        {0, {0, 1}, {"S1"}, "Nicht importiert (Störung ist bereits vorhanden)"},
        {1, {1, 0}, {"S1", "ZS1"}, "Störung umbenennen: S1 -> ZS1"},
        {5, {1, 0}, {"S1"}, "nur leere Datenfelder werden ergänzt"},
        {2, {1, 0}, {"S1"}, "Störung überschreiben: S1 "}};
    for (const SFall& f : faelle) {
        setze_gas_stoerung_importmodus(f.modus);
        // Cleared per case, so that a message can't be left over from the mode before.
        flog.zeilen.clear();
        EXPECT_EQ(importiere_stoerungen("s.xml"), f.zaehler) << f.modus;
        std::vector<QString> nummern;
        for (const CGasStoerung* g : CGasStoerung::geladene_stoerungen()) nummern.push_back(g->gib_nummer());
        EXPECT_EQ(nummern, f.nummern) << f.modus;
        EXPECT_TRUE(flog.enthaelt(f.meldung)) << f.modus << flog.zeilen.join("|").toStdString();
        // Mode 1 adds ZS1 next to S1. Deleting it takes it out of the list, so the next mode
        // starts again with S1 alone.
        if (f.modus == 1) delete CGasStoerung::geladene_stoerungen().back();
        if (f.modus == 5) {
            // The loaded fault keeps its values and gets the empty ones.
            EXPECT_EQ(s->gib_string(e_gs_s_b), CQString("aus Datei"));
            EXPECT_EQ(s->gib_string(e_gs_s_hr), CQString("bleibt"));
        }
    }
}

TEST_F(GasXml, MischenMitDerGespeichertenStoerung)
{
    CGasStoerung* s = stoerung(netz("17"), "S1");
    s->neuer_schaden(true)->setze_string(e_go_s_so, CQString("S1V"));
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    // From here on the fault counts as stored. The database object supplies a version of its own,
    // into which the modes below merge the values of the file.
    fdb.stoerungen.insert("S1");

    struct SFall {
        unsigned modus;
        const char* sperrer;
        const char* lesefehler;
        std::pair<int, int> zaehler;
        size_t schaeden;
        const char* meldung;
    };
    // A lock held by another user or a read error rejects the fault before anything is merged.
    // When the merge succeeds, mode 3 ends with the one damage from the file, while mode 4 has
    // two, the stored one and the one from the file.
    const std::vector<SFall> faelle = {
        {3, "maria", "", {0, 1}, 0, "Störung Gas_2020 9870001 17 S1 überlesen. Ist in DB gelockt von maria"},
        {3, "", "keine Verbindung", {0, 1}, 0, "Fehler beim Lesen aus der DB: keine Verbindung"},
        {3, "", "", {1, 0}, 1, "Importiere Störungen aus s.xml"},
        {4, "", "", {1, 0}, 2, "Importiere Störungen aus s.xml"}};
    for (const SFall& f : faelle) {
        // No fault may be loaded at the start of a case, so that the conflict is with the database
        // and not with a fault in memory. The net stays loaded, as the import needs it.
        CGasStoerung::loesche_alle_stoerungen();
        setze_gas_stoerung_importmodus(f.modus);
        fdb.sperrer = CQString(f.sperrer);
        fdb.lesefehler = CQString(f.lesefehler);
        flog.zeilen.clear();
        EXPECT_EQ(importiere_stoerungen("s.xml", true), f.zaehler) << f.modus << f.sperrer;
        EXPECT_TRUE(flog.enthaelt(f.meldung)) << flog.zeilen.join("|").toStdString();
        if (f.zaehler.first == 1) {
            ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
            const CGasStoerung* g = CGasStoerung::geladene_stoerungen().front();
            // The stored fault with the file's values; mode 4 keeps its damages.
            EXPECT_EQ(g->gib_string(e_gs_s_hr), CQString("aus der DB"));
            EXPECT_EQ(g->gib_schaeden().size(), f.schaeden) << f.modus;
            EXPECT_EQ(g->gib_protokollart(), 4);
        }
    }
}

TEST_F(GasXml, StoerungOhneEingelesenesNetzWirdAbgelehnt)
{
    stoerung(netz("17"), "S1");
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    CGasStoerung::loesche_alle_stoerungen();
    // The nets must go as well. If net 17 were still loaded, the fault would find it and be
    // accepted.
    CGasNetze::loesche_alle();
    EXPECT_EQ(importiere_stoerungen("s.xml"), std::make_pair(0, 1));
    EXPECT_TRUE(CGasStoerung::geladene_stoerungen().empty());
    EXPECT_TRUE(flog.enthaelt("Nicht importiert (Netz ist nicht eingelesen)"));
}

TEST_F(GasXml, FehlerDerDatenbankLehntDieStoerungAb)
{
    stoerung(netz("17"), "S1");
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    CGasStoerung::loesche_alle_stoerungen();
    // The exception from the database must not leave the import. It is turned into one rejected
    // record with a message, and no half-read fault stays in the list.
    fdb.wirft = true;
    EXPECT_EQ(importiere_stoerungen("s.xml", true), std::make_pair(0, 1));
    EXPECT_TRUE(CGasStoerung::geladene_stoerungen().empty());
    EXPECT_TRUE(flog.enthaelt("Nicht importiert (Fehler beim Einlesen"));
}

TEST_F(GasXml, AbgeschnitteneDateiEntferntDasLetzteNetz)
{
    netz("1");
    netz("2");
    CGasNetze::exportiere_xml(CQString("netze.xml"), 2020, true);
    CGasNetze::loesche_alle();
    // This net was there before the import and is not in the file. It shows that the clean-up
    // removes only the net that was being read.
    CGasNetz* vorher = netz("99", 2019);
    const QString datei = lies("netze.xml");
    // The cut falls inside the second net, before its data section. Net 1 is complete and is kept;
    // net 2 had been started and is removed again. It is not counted as rejected, so the result is
    // (1, 0).
    schreibe("kaputt.xml", datei.left(datei.lastIndexOf("<Daten>")));
    EXPECT_EQ(importiere_netze("kaputt.xml"), std::make_pair(1, 0));
    ASSERT_EQ(CGasNetze::gib_netzliste().size(), 2u);
    EXPECT_EQ(CGasNetze::gib_netzliste().front(), vorher);
    EXPECT_TRUE(flog.enthaelt("unvollständig eingelesen! Netz wird entfernt.")) << flog.zeilen.join("|").toStdString();
    EXPECT_TRUE(flog.enthaelt("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
    EXPECT_TRUE(flog.enthaelt("Fehlerhafte XML-Datei"));
}

TEST_F(GasXml, DokumentnamenNurAlsDateiname)
{
    stoerung(netz("17"), "S1");
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    CGasStoerung::loesche_alle_stoerungen();
    QString text = lies("s.xml");
    // Only the last part of a path is kept, and it must start with the key of the fault, which is
    // then stripped. The first entry becomes plan.pdf. The second would leave just two dots and is
    // dropped, and so is the third, which has no key in front.
    const QString doks = "<Dokumente>\n<doc desc=\"Plan\">../../etc/Gas_2020_9870001_17_S1_plan.pdf</doc>\n"
                         "<doc desc=\"boese\">Gas_2020_9870001_17_S1_..</doc>\n<doc>ohne.pdf</doc>\n</Dokumente>\n";
    // The block goes in front of the last closing tag, so that it becomes part of the fault.
    text.insert(text.lastIndexOf("</GasStoerung>"), doks);
    schreibe("d.xml", text);
    EXPECT_EQ(importiere_stoerungen("d.xml"), std::make_pair(1, 0));
    ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 1u);
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().front()->gib_dokumente().gib_dokumente(),
              QStringList{"plan.pdf"});
}

// ---------------------------------------------------------------------------
// Customer variants of the damage

// The customer version seen while the test runs (client mode of the
// session values).
class GasSchadenVariante : public GasXml {
protected:
    // The old mode is read in the initialiser list, before the body changes it.
    GasSchadenVariante() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
    }
    ~GasSchadenVariante() override
    {
        // The version is set back while the mode it was set under is still active; only then does
        // the earlier mode return. Both are shared by the whole program, and later tests would
        // otherwise run as a customer variant.
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    void setze_kundenversion(int version)
    {
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), version);
    }
    int fmodus;
};

TEST_F(GasSchadenVariante, OesterreichSchreibtDruckFlagsUndKommentarzeilen)
{
    setze_kundenversion(5);
    // Confirms that version 5 really switches the variant. Without it the checks below would fail
    // for a reason that is hard to see.
    ASSERT_TRUE(ist_oesterreich_variante());
    CGasNetz* n = netz("17");
    CGasStoerung* s = stoerung(n, "S1");
    CGasSchaden* d = s->neuer_schaden(true);
    d->setze_string(e_go_s_so, CQString("400"));
    d->setze_string(e_go_s_druck, CQString("3"));
    d->setze_bool(e_go_b_gasaustritt, true);
    d->setze_string(e_go_s_messgeraet, CQString("M1"));
    d->setze_string(e_go_s_kommentar, CQString("a\r\nb\n\nc"));
    EXPECT_FALSE(d->passt_zum_netzbestand());
    d->setze_string(e_go_s_so, CQString("800"));
    d->setze_string(e_go_s_druck, CQString("1"));
    // In this variant the pressure of the damage is held against the pressure entered for the net.
    // With both at 1 and code 800 the damage fits.
    n->setze_uint(e_gn_i_zdruck, 1);
    EXPECT_TRUE(d->passt_zum_netzbestand());
    EXPECT_EQ(d->gib_katalog_schadensort(), CQString("Werkstoff_OE"));

    s->exportiere_stoerung_xml(CQString("s.xml"), CQString(), true);
    const QString text = lies("s.xml");
    EXPECT_TRUE(text.contains("<s_druck text=\"\">1</s_druck>"));
    EXPECT_TRUE(text.contains("<b_gasaustritt>1</b_gasaustritt>"));
    // This flag was never set and is still written, as 0, so that a reader can tell "no" from a
    // missing element.
    EXPECT_TRUE(text.contains("<b_bereitschaft>0</b_bereitschaft>"));
    EXPECT_TRUE(text.contains("<s_messgeraet>M1</s_messgeraet>"));
    const int k = text.indexOf("<SchadenKommentar>");
    ASSERT_GT(k, 0);
    // The comment has four lines, a, b, an empty one and c, and each becomes an item. The empty
    // line needs one too, or it would be lost on reading.
    EXPECT_EQ(zaehle(text.mid(k, text.indexOf("</SchadenKommentar>") - k), "<item>"), 4);

    // Read back: the comment lines and the flag ("1" only).
    CGasStoerung::loesche_alle_stoerungen();
    EXPECT_EQ(importiere_stoerungen("s.xml"), std::make_pair(1, 0));
    const CGasSchaden* g = CGasStoerung::geladene_stoerungen().front()->gib_schaeden().front();
    EXPECT_EQ(g->gib_string(e_go_s_kommentar), CQString("a\nb\n\nc"));
    EXPECT_TRUE(g->gib_bool(e_go_b_gasaustritt));
    EXPECT_FALSE(g->gib_bool(e_go_b_bereitschaft));
}

TEST_F(GasSchadenVariante, KundenversionEinsSetztDenSchadensortZusammen)
{
    setze_kundenversion(1);
    struct SFall {
        int druckstufe;
        const char* stoerung;
        const char* material;
        const char* code;
    };
    // The kind of damage decides the last letter: Ortsnetz gives V, Hausanschluss gives A, and any
    // other text gives V at level 4 but no code at level 1. With class 4, material 2 becomes S3V
    // and material 6 becomes P2A. The unknown material 9 leaves the code empty.
    const std::vector<SFall> faelle = {{1, "Ortsnetz", "2", "S3V"}, {4, "sonst", "2", "S3V"},
                                       {1, "Hausanschluss", "6", "P2A"}, {1, "sonst", "2", ""},
                                       {1, "Ortsnetz", "9", ""}};
    for (const SFall& f : faelle) {
        // A key may exist only once, and the rows share net number and operator. Adding ten times
        // the level and the row index to 2020 gives each row its own year: 2030, 2061, 2032, 2033
        // and 2034.
        CGasNetz* n = netz("N", 2020 + f.druckstufe * 10 + static_cast<int>(&f - faelle.data()), f.druckstufe);
        CGasStoerung* s = stoerung(n, "S");
        s->setze_string(e_gs_s_urm, CQString(f.material));
        s->setze_string(e_gs_s_unw, CQString("4"));
        s->setze_string(e_gs_s_stoerung, CQString(f.stoerung));
        CGasSchaden* d = s->neuer_schaden(true);
        // The damage has no code of its own yet, so the value returned here is composed from the
        // fault's columns.
        EXPECT_EQ(d->gib_schadensort(), CQString(f.code)) << f.stoerung << " " << f.druckstufe;
        // A code equal to the composed one is not stored.
        d->setze_schadensort(CQString(f.code), true);
        EXPECT_TRUE(d->gib_string(e_go_s_so).isEmpty());
    }
}

TEST_F(GasXml, BemerkungMitAdressenKommtGleichZurueck)
{
    CVariableSteuer<EBool>& url = gib_sv_url_resolve_xml();
    // The setting is global. It is switched on only for the export and put back before the file is
    // read.
    const EBool vorher = url.gib_wert();
    url.setze_wert(E_JA);
    CGasStoerung* s = stoerung(netz("17"), "S1");
    s->setze_bemerkung(CQString("siehe https://example.org/a jetzt\n\nzwei"));
    CGasStoerungen::exportiere_xml(QStringLiteral("s.xml"), 2020, true);
    url.setze_wert(vorher);
    EXPECT_TRUE(lies("s.xml").contains("<url>https://example.org/a</url>"));
    CGasStoerung::loesche_alle_stoerungen();
    EXPECT_EQ(importiere_stoerungen("s.xml"), std::make_pair(1, 0));
    // The export wraps the address in an element of its own. Reading must join the pieces again,
    // with the blanks around the address and the empty line unchanged.
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().front()->gib_bemerkung(),
              CQString("siehe https://example.org/a jetzt\n\nzwei"));
}
