// The gas network and fault collections: registration, key order, net
// number proposals, the check-rule files and the sums over nets and faults.
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/logmitschnitt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CGasTestZugriff;
using orvesta::test::CLogMitschnitt;

class GasNetze : public ::testing::Test {
protected:
    // The nets are kept in static lists that outlive a test. Many tests create the same key, for
    // example level 4, E1, 00001, 2022, and a leftover net would make the next creation throw.
    void SetUp() override { CGasNetze::loesche_alle(); }
    void TearDown() override { CGasNetze::loesche_alle(); }

    static CGasNetz* netz(int stufe, const char* evu, const char* nr, int jahr)
    {
        return CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nr), jahr));
    }

    QString schreibe(const char* name, const QByteArray& inhalt)
    {
        const QString pfad = fordner.filePath(QString::fromLatin1(name));
        QFile datei(pfad);
        // An ASSERT can't be used here, since it returns without a value and this function returns
        // a string. The file is closed when datei goes out of scope, so the content is on disk
        // before the caller reads it.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return pfad;
    }

    int fehlerzeilen(const CLogMitschnitt& log, const QString& text) const
    {
        int n = 0;
        for (const QString& zeile : log.zeilen)
            if (zeile.contains(text)) ++n;
        return n;
    }

    CGasTestZugriff fzugriff;
    QTemporaryDir fordner;
};

TEST_F(GasNetze, DoppelterSchluesselWirftUndLaesstRegisterUnveraendert)
{
    netz(4, "E1", "00001", 2022);
    // The refused net must leave no trace in the list, the key index or the set of years, so all
    // three are checked after the exception.
    EXPECT_THROW(netz(4, "E1", "00001", 2022), CQFehler);
    EXPECT_EQ(CGasNetze::gib_anzahl(), 1);
    EXPECT_EQ(CGasNetze::gib_netze_sortiert().size(), 1u);
    EXPECT_EQ(CGasNetze::gib_jahre(), std::set<int>({2022}));
    // Another net number is another net.
    EXPECT_NO_THROW(netz(4, "E1", "00002", 2022));
    EXPECT_EQ(CGasNetze::gib_anzahl(), 2);
}

TEST_F(GasNetze, SchluesselfolgeAbsteigendListenfolgeWieAngelegt)
{
    CGasNetz* stufe4 = netz(4, "E1", "00001", 2022);
    CGasNetz* stufe5 = netz(5, "E1", "00001", 2022);
    CGasNetz* jahr23 = netz(4, "E1", "00001", 2023);
    // In key order the larger key comes first and the level weighs more than the year: level 5 of
    // 2022 stands before level 4 of 2023, which stands before level 4 of 2022. The order by year
    // runs upwards instead and leaves the two nets of 2022 as they were created.
    EXPECT_EQ(CGasNetze::gib_netze_sortiert(), (std::vector<CGasNetz*>{stufe5, jahr23, stufe4}));
    EXPECT_EQ(CGasNetze::gib_netzliste(), (std::vector<CGasNetz*>{stufe4, stufe5, jahr23}));
    EXPECT_EQ(CGasNetze::gib_netze_nach_jahr(), (std::vector<CGasNetz*>{stufe4, stufe5, jahr23}));
    EXPECT_EQ(CGasNetze::gib_letztes_jahr(), 2023);
    // The year given in the key can also be read as a column of the net.
    EXPECT_EQ(stufe4->gib_uint(e_gn_i_jahr, true), 2022);
}

TEST_F(GasNetze, AuswahlNachJahrBetreiberUndDruckstufe)
{
    CGasNetz* a = netz(0, "E1", "00001", 2022);
    CGasNetz* b = netz(5, "E1", "00002", 2022);
    CGasNetz* c = netz(3, "E2", "00001", 2022);
    netz(3, "E1", "00003", 2021);
    struct SFall {
        int jahr;
        const char* evu;
        int stufe;
        std::vector<CGasNetz*> erwartet;
    };
    // An empty operator and "Alle" both select every operator, and levels 99 and 99999999 both
    // switch the level filter off. Level 9 keeps the nets of levels 3 and 0 but not the one of
    // level 5, while 5 selects just that one. The net of 2021 must not appear in a row for 2022.
    // Results come in key order, hence b, c, a.
    const SFall faelle[] = {
        {2022, "", 99, {b, c, a}},     {2022, "Alle", 99999999, {b, c, a}}, {2022, "E1", 99, {b, a}},
        {2022, "", 9, {c, a}},         {2022, "", 5, {b}},                  {2020, "", 99, {}},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(CGasNetze::gib_netze_auswahl(f.jahr, CQString(f.evu), f.stufe), f.erwartet)
            << f.jahr << " " << f.evu << " " << f.stufe;
    // Year 0 stands for all years, so level 3 finds the net of 2022 and the one of 2021.
    EXPECT_EQ(CGasNetze::gib_netze_auswahl(0, CQString(), 3).size(), 2u);
    EXPECT_EQ(CGasNetze::gib_netze_auswahl_name(0, CQString(), 99, CQString("00001")), (std::vector<CGasNetz*>{c, a}));
}

TEST_F(GasNetze, EntfernenLoestNetzAusListeUndIndex)
{
    CGasNetz* a = netz(4, "E1", "00001", 2022);
    CGasNetz* b = netz(4, "E1", "00002", 2022);
    // Deleting the object is enough: it takes itself out of the creation list and the key index,
    // so neither keeps a dangling pointer.
    delete a;
    EXPECT_EQ(CGasNetze::gib_netzliste(), std::vector<CGasNetz*>{b});
    EXPECT_EQ(CGasNetze::gib_netze_sortiert(), std::vector<CGasNetz*>{b});
    // The key is free again.
    EXPECT_NO_THROW(netz(4, "E1", "00001", 2022));
}

TEST_F(GasNetze, NetznummernVorschlag)
{
    // The key has no net number. Level, operator and year say for which group a number is wanted,
    // and a group without nets starts at 00001.
    const CGasSchluessel s(4, CQString("E1"), CQString(), 2022);
    EXPECT_EQ(CGasNetze::schlage_netznummer_vor(s), QString("00001"));

    struct SFall {
        const char* letzte;
        const char* erwartet;
    };
    // Only the digits at the end are counted up and their width is kept, so N0019 becomes N0020.
    // A999 would need a fourth digit and 12B does not end in a digit, so both give an empty
    // proposal.
    const SFall faelle[] = {{"N0019", "N0020"}, {"A999", ""}, {"12B", ""}, {"7", "8"}};
    for (const SFall& f : faelle) {
        CGasNetze::loesche_alle();
        netz(4, "E1", f.letzte, 2022);
        EXPECT_EQ(CGasNetze::schlage_netznummer_vor(s), QString(f.erwartet)) << f.letzte;
    }

    // A proposal in use is counted up again; the last changed net counts.
    CGasNetze::loesche_alle();
    CGasNetz* alt = netz(4, "E1", "N0020", 2022);
    CGasNetz* neu = netz(4, "E1", "N0019", 2022);
    // N0019 was changed on 2 January and N0020 on 1 January, so N0019 counts as the last number
    // although it is the smaller one. Counting up gives N0020, which is taken, and then N0021.
    alt->setze_zeit(e_gn_v_aktuelldatum, CZeitVDN(1, 1, 2022, 8, 0, 0, 0));
    neu->setze_zeit(e_gn_v_aktuelldatum, CZeitVDN(2, 1, 2022, 8, 0, 0, 0));
    EXPECT_EQ(CGasNetze::gib_letzte_netznummer(s), QString("N0019"));
    EXPECT_EQ(CGasNetze::schlage_netznummer_vor(s), QString("N0021"));
    EXPECT_FALSE(CGasNetze::ist_netznummer_frei(CQString("N0020"), s, nullptr));
    // The third argument is a net to leave out of the search. With alt passed, its own number
    // counts as free, which lets a net keep its number while it is edited.
    EXPECT_TRUE(CGasNetze::ist_netznummer_frei(CQString("N0020"), s, alt));
    EXPECT_EQ(CGasNetze::gib_letzte_evunr(), QString("E1"));
}

TEST_F(GasNetze, RegeldateiGelesenUndRegelText)
{
    // Three rules survive: BNA1, BNA5 and 7. The line starting with an exclamation mark, the blank
    // line and BNA2, which has no semicolon, give none. Text after a later exclamation mark or a
    // second semicolon is cut off, and the second BNA1 line replaces the first.
    const QString a = schreibe("a.inf", "! Kommentar;X\n"
                                        "BNA1;Text eins;mehr\n"
                                        "BNA2\n"
                                        "\n"
                                        "BNA5;Text fuenf ! Anmerkung\n"
                                        "BNA1;Text neu\n"
                                        "7;Nummer sieben\n");
    CGasNetze::importiere_netzregel(CQString(a), CQString());
    EXPECT_EQ(CGasNetze::gib_regeln_a().size(), 3u);
    // The double backslashes are meant: the result ends in the characters backslash and n, twice,
    // and not in real line breaks.
    EXPECT_EQ(CGasNetze::gib_netzregel(0, CQString("BNA1")), QString("BNA1 : Text neu\\n\\n"));
    EXPECT_EQ(CGasNetze::gib_netzregel(0, CQString("BNA5")), QString("BNA5 : Text fuenf\\n\\n"));
    EXPECT_EQ(CGasNetze::gib_netzregel(0, 7u), QString("7 : Nummer sieben\\n\\n"));

    CLogMitschnitt log;
    // A missing rule still returns the code with an empty text, and each such request logs one
    // line. Kind 0 looks in table A and kind 1 in table B, so BNA1 is found under 0 and missed
    // under 1.
    EXPECT_EQ(CGasNetze::gib_netzregel(0, CQString("BNA2")), QString("BNA2 : \\n\\n"));
    EXPECT_EQ(CGasNetze::gib_netzregel(1, CQString("BNA1")), QString("BNA1 : \\n\\n"));
    EXPECT_EQ(fehlerzeilen(log, "Netzprüfregel A mit Nummer BNA2 nicht vorhanden!"), 1);
    EXPECT_EQ(fehlerzeilen(log, "Netzprüfregel B mit Nummer BNA1 nicht vorhanden!"), 1);
    // Another kind adds no text and logs nothing.
    EXPECT_EQ(CGasNetze::gib_netzregel(2, CQString("BNA1")), QString("BNA1 : \\n\\n"));
    EXPECT_EQ(log.zeilen.size(), 2);
}

TEST_F(GasNetze, UnlesbareRegeldateiWirftUndBehaeltAlteRegeln)
{
    const QString a = schreibe("a.inf", "BNA1;Text\n");
    CGasNetze::importiere_netzregel(CQString(a), CQString());
    // The A file can be read, but the missing B file makes the whole import fail. The rule from
    // the earlier import has to be there afterwards.
    EXPECT_THROW(CGasNetze::importiere_netzregel(CQString(a), CQString(fordner.filePath("fehlt.inf"))), CQFehler);
    EXPECT_EQ(CGasNetze::gib_regeln_a().size(), 1u);
}

TEST_F(GasNetze, SummenUeberRohwerte)
{
    CGasNetz* a = netz(4, "E1", "00001", 2022);
    CGasNetz* b = netz(4, "E1", "00002", 2022);
    CGasNetz* c = netz(4, "E1", "00003", 2022);
    a->setze_uint(e_gn_i_anzahl_lv, 10);
    b->setze_uint(e_gn_i_anzahl_lv, 5);
    // 99999999 marks an unset value. The sums leave it out instead of adding it, so c contributes
    // nothing and the total is 10 + 5.
    c->setze_uint(e_gn_i_anzahl_lv, 99999999);
    a->setze_double(e_gn_d_leistung, 1.7);
    b->setze_double(e_gn_d_leistung, 1.7);
    c->setze_double(e_gn_d_leistung, 99999999);
    const std::vector<CGasNetz*> alle{a, b, c};
    EXPECT_EQ(CGasNetze::summe_letztverbraucher(alle), 15);
    // Cut after each addition: 1.7 -> 1, 1 + 1.7 -> 2.
    EXPECT_EQ(CGasNetze::summe_leistung(alle), 2);
    // The map gives each net a factor: 3 times 10 plus 2 times 5 is 40. The unset value of c is
    // left out here too, whatever its factor.
    EXPECT_EQ(CGasNetze::summe_letztverbraucher(std::map<CGasNetz*, int>{{a, 3}, {b, 2}, {c, 7}}), 40);
}

TEST_F(GasNetze, DvgwPruefungOhneRegistrierteChecksGiltNichtAlsFehlerfrei)
{
    netz(4, "E1", "00001", 2022);
    CLogMitschnitt log;
    // Without a registered check the answer is no, with one log line, so that nets nobody could
    // check are not reported as free of errors.
    EXPECT_FALSE(CGasNetze::sind_netze_dvgw_fehlerfrei(2022, CQString()));
    EXPECT_EQ(fehlerzeilen(log, "nicht verfügbar"), 1);
}

TEST_F(GasNetze, DvgwPruefungUeberDieRegistrierteNetzpruefung)
{
    CGasNetz* gut = netz(4, "E1", "00001", 2022);
    CGasNetz* schlecht = netz(4, "E2", "00001", 2022);
    SGasPlausiDienste dienste;
    // The check returns true for a net with errors. It adds text for both nets, yet E1 passes
    // below, so the return value decides and not the text. A year without nets passes as well.
    dienste.pruefe_dvgw_regeln = [&](CGasNetz& n, QString& text) {
        text += QStringLiteral("DVGW5 : \\n\\n");
        return &n == schlecht;
    };
    registriere_gas_plausi_dienste(dienste);
    EXPECT_FALSE(CGasNetze::sind_netze_dvgw_fehlerfrei(2022, CQString()));
    EXPECT_TRUE(CGasNetze::sind_netze_dvgw_fehlerfrei(2022, CQString("E1")));
    EXPECT_TRUE(CGasNetze::sind_netze_dvgw_fehlerfrei(2021, CQString()));
    // The lambda captures local variables by reference. Registering empty services removes it
    // before those variables go out of scope.
    registriere_gas_plausi_dienste(SGasPlausiDienste());
    (void)gut;
}

TEST_F(GasNetze, StoerungenDerNetzeJedeEinmal)
{
    CGasNetz* a = netz(4, "E1", "00001", 2022);
    CGasNetz* b = netz(4, "E1", "00002", 2022);
    auto* s1 = new CGasStoerung(a->gib_schluessel());
    auto* s2 = new CGasStoerung(b->gib_schluessel());
    auto* fremd = new CGasStoerung(CGasSchluessel(4, CQString("E9"), CQString("00001"), 2022));
    for (CGasStoerung* s : {s1, s2, fremd}) CGasStoerung::fuege_geladene_stoerung_hinzu(s);
    s1->setze_netz(a);
    s2->setze_netz(b);
    // Net a is passed twice, but its fault comes back once, as the result is a set. The fault of
    // E9 was never tied to a net and stays out.
    EXPECT_EQ(CGasStoerungen::gib_stoerungen_der_netze({a, b, a}), (std::set<CGasStoerung*>{s1, s2}));
    // The fixture clears only the nets, so the faults are removed here, while the nets they point
    // to still exist.
    CGasStoerung::loesche_alle_stoerungen();
}

TEST_F(GasNetze, KopieWirft)
{
    const CGasNetze netze;
    EXPECT_ANY_THROW({ CGasNetze kopie(netze); });
}

TEST_F(GasNetze, StoerungsregelnTabellenAundB)
{
    // Table A ends up with two rules, BNA3 and BNA5: BNA4 has no semicolon and the BNA6 line is
    // commented out.
    const QString a = schreibe("sa.inf", "BNA3;Text;mehr\nBNA4\n! BNA6;nein\nBNA5;Text !Notiz\n");
    const QString b = schreibe("sb.inf", "DVGW29;Unfall fehlt\n");
    CGasStoerungen::importiere_regeln(a, b);
    EXPECT_EQ(CGasStoerungen::gib_regeln_a().size(), 2u);
    // The third argument appends the literal line-break characters and the fourth puts the code in
    // front. With both off only the text comes back; with only the third on, a missing rule leaves
    // just the line-break characters.
    EXPECT_EQ(CGasStoerungen::gib_regel(0, CQString("BNA3"), false, false), QString("Text"));
    EXPECT_EQ(CGasStoerungen::gib_regel(0, CQString("BNA5"), true, true), QString("BNA5 : Text\\n\\n"));
    EXPECT_EQ(CGasStoerungen::gib_regel(1, CQString("DVGW29"), false, true), QString("DVGW29 : Unfall fehlt"));

    CLogMitschnitt log;
    EXPECT_EQ(CGasStoerungen::gib_regel(1, CQString("BNA3"), true, false), QString("\\n\\n"));
    EXPECT_EQ(fehlerzeilen(log, "Störungsprüfregel B mit Nummer BNA3 nicht vorhanden!"), 1);

    // A file that cannot be opened leaves both tables as they were.
    EXPECT_THROW(CGasStoerungen::importiere_regeln(fordner.filePath("fehlt.inf"), b), CQFehler);
    EXPECT_EQ(CGasStoerungen::gib_regeln_a().size(), 2u);
}

// A fault with one relevant stage [beginn, beginn + dauer) of lv end
// consumers.
std::unique_ptr<CGasStoerung> stoerung_mit_stufe(const CZeitVDN& beginn, int dauer, int lv)
{
    // The fault is not added to the loaded list. It belongs to the caller through the unique_ptr,
    // so the collection must not delete it as well.
    auto s = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("E1"), CQString("00001"), 2022));
    CGasVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
    CZeitVDN ende = beginn;
    ende.addiere_sekunden(dauer);
    stufe->setze_zeit(e_gv_v_tva, beginn);
    stufe->setze_zeit(e_gv_v_tve, ende);
    stufe->setze_bool(e_gv_b_relevant, true);
    stufe->setze_uint(e_gv_i_kg, 1);
    stufe->setze_uint(e_gv_i_lv, static_cast<unsigned>(lv));
    return s;
}

TEST_F(GasNetze, StoerungssummenImZeitfenster)
{
    const CZeitVDN von(1, 1, 2022, 0, 0, 0, 0);
    const CZeitVDN bis(1, 1, 2023, 0, 0, 0, 0);
    // Only drin counts. am_ende begins exactly at the end of the window, which no longer belongs
    // to it, and ohne_lv has an unset number of consumers. That leaves the sum 3 and the count 1.
    auto drin = stoerung_mit_stufe(CZeitVDN(5, 3, 2022, 8, 0, 0, 0), 600, 3);
    auto am_ende = stoerung_mit_stufe(bis, 600, 4);
    auto ohne_lv = stoerung_mit_stufe(CZeitVDN(6, 3, 2022, 8, 0, 0, 0), 600, 4);
    ohne_lv->gib_versorgungsstufe(1)->setze_uint(e_gv_i_lv, 99999999);
    const std::set<CGasStoerung*> alle{drin.get(), am_ende.get(), ohne_lv.get()};
    EXPECT_EQ(CGasStoerungen::summe_lv(alle, von, bis, 0), std::make_pair(3, 1));
    // 3 consumers for 10 minutes.
    EXPECT_EQ(CGasStoerungen::summe_lvmin(alle, von, bis, 0).first, 30.0);
    EXPECT_EQ(CGasStoerungen::summe_lv({}, von, bis, 0), std::make_pair(0, 0));

    // 30 consumer-minutes over the year of 10 consumers: 3 minutes.
    CGasNetz* n = netz(4, "E1", "00001", 2022);
    n->setze_uint(e_gn_i_anzahl_lv, 10);
    const auto kennzahl = CGasNetze::kennzahl_dauer(1, {n}, alle, von, bis, 0);
    EXPECT_NEAR(kennzahl.first, 3.0, 1e-4);
    EXPECT_EQ(kennzahl.second, 1);
    // A window of zero length gives 0 rather than an error or an infinite value.
    EXPECT_EQ(CGasNetze::kennzahl_dauer(1, {n}, alle, von, von, 0).first, 0.0);
}

}  // namespace

namespace {

// The shipped rule files hold the codes the checks ask of each table.
TEST(GasRegelwerke, MitgelieferteDateienEnthaltenDieGefragtenCodes)
{
    const QString quelle = QStringLiteral(ORVESTA_SUPPORT_QUELLE "/");
    CGasNetze::importiere_netzregel(CQString(quelle + "vdn_regelwerk_gasnetzdaten_a.inf"),
                                    CQString(quelle + "vdn_regelwerk_gasnetzdaten_b.inf"));
    // count checks the bare code as key, so a code written differently in the shipped file would
    // show up here and not only when a check asks for its text.
    for (const char* code : {"BNA1", "BNA3", "BNA20"}) EXPECT_EQ(CGasNetze::gib_regeln_a().count(code), 1u) << code;
    for (const char* code : {"DVGW5", "DVGW26", "DVGW35", "DVGW38", "Stat01", "Stat04"})
        EXPECT_EQ(CGasNetze::gib_regeln_b().count(code), 1u) << code;
    // %1 is the place marker that QString::arg fills. A text that lost it would have no place for
    // the value.
    EXPECT_TRUE(CGasNetze::gib_regeln_b().at("DVGW35").contains("%1"));

    CGasStoerungen::importiere_regeln(quelle + "vdn_regelwerk_gasstoerdaten_a.inf",
                                      quelle + "vdn_regelwerk_gasstoerdaten_b.inf");
    for (const char* code : {"BNA3", "BNA84", "DVGW17"}) EXPECT_EQ(CGasStoerungen::gib_regeln_a().count(code), 1u) << code;
    for (const char* code : {"DVGW29", "Stat01", "M01", "OEVGW10", "R027", "G01"})
        EXPECT_EQ(CGasStoerungen::gib_regeln_b().count(code), 1u) << code;
    // The text contains an umlaut, so this also fails if the file is read in the wrong encoding.
    EXPECT_EQ(CGasStoerungen::gib_regel(0, CQString("BNA3"), true, true), QString("BNA3 : Die Störungsnummer fehlt.\\n\\n"));
}

}  // namespace
