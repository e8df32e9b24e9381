/*
 * Checks the switching stages that belong to a fault: their numbering, order, removal, ownership,
 * copying and XML output, and the conversion between protection kinds and their labels. The
 * fixture first describes the columns of the table, because the records read and write their
 * values by column number. A stage is then made by the fault and initialised with time, station
 * and field. The XML tests write finished records to a file and compare its lines.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/schutz.h"

#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using S = CSchutz;

class SchutzTest : public stoerung_test::StoerungTest {
protected:
    // The letter gives the type of the column: i for integers, s for texts, u for times and b for
    // flags, with r for the record's own id. The XML output follows these types and not the column
    // numbers.
    SchutzTest()
    {
        fbeschreibung.tabelle(25, "e_t_schutz",
                              {{850, "r", "ei_sz_i_rid"},
                               {851, "i", "ei_sz_i_storid"},
                               {852, "i", "ei_sz_i_num"},
                               {853, "s", "ei_sz_s_art"},
                               {854, "s", "ei_sz_s_anlage"},
                               {855, "s", "ei_sz_s_abgang"},
                               {856, "u", "ei_sz_v_beginn"},
                               {857, "u", "ei_sz_v_ende"},
                               {858, "b", "ei_sz_b_LSaus"},
                               {859, "b", "ei_sz_b_AWEoE"}});
    }

    // A new switching stage of the fault, as the entry form makes it.
    static S* neue_stufe(CStoerung& st, const CZeitVDN& zeit = CZeitVDN(), const char* station = "",
                         const char* feld = "")
    {
        // The fault makes the record and keeps the pointer; the caller must not delete it. The
        // values such as the fault id and the times are filled in by the second call.
        S* s = st.neuer_schutz();
        s->initialisiere(zeit, CQString(station), CQString(feld));
        return s;
    }

    // Keeps the order of the list, so a test sees position and number together.
    static std::vector<int> nummern(const std::vector<S*>& liste)
    {
        std::vector<int> n;
        for (const S* s : liste) n.push_back(s->gib_nummer());
        return n;
    }

    // The lines inside "Schutzdaten"; the records are written in turn.
    std::vector<std::string> xml(const std::vector<const S*>& liste)
    {
        return eintrag_test::xml_zeilen(fverz.pfad("schutz.xml"), "Schutzdaten", false, [&](CXmlSchreiber&) {
            // The call passes no writer, so it has to run inside this callback, while the file is
            // open for writing.
            for (const S* s : liste) schreibe_schutzdaten_xml(*s);
        });
    }

    eintrag_test::Beschreibung fbeschreibung;
};

TEST_F(SchutzTest, NeueSchaltstufeZaehltDieVorhandenenMit)
{
    CStoerung st;
    // Must be set before the stages are made, because initialising a stage copies the id into its
    // column. A later change would not be seen in the 42 checked below.
    st.setze_iddatenbank(42);
    neue_stufe(st);
    neue_stufe(st);
    S* dritte = neue_stufe(st);
    EXPECT_EQ(dritte->gib_stoerung(), &st);
    // Positions count from 1, so 3 is the last of the three stages.
    EXPECT_EQ(st.gib_schutz(3), dritte);
    EXPECT_EQ(dritte->gib_nummer(), 3);
    EXPECT_EQ(dritte->gib_int(S::SPALTE_ID), -1);
    EXPECT_EQ(dritte->gib_int(S::SPALTE_STOERUNG_ID), 42);
    // Without a time both columns hold the same invalid time. With a time, as for the fourth
    // stage, the end starts out equal to the beginning.
    EXPECT_TRUE(dritte->gib_zeit(S::SPALTE_BEGINN).ist_ungueltig());
    EXPECT_EQ(dritte->gib_zeit(S::SPALTE_BEGINN), dritte->gib_zeit(S::SPALTE_ENDE));
    EXPECT_TRUE(dritte->gib_string(S::SPALTE_STATION).isEmpty());

    const CZeitVDN beginn(1, 3, 2023, 10, 15, 30, 0);
    S* vierte = neue_stufe(st, beginn, "UW Nord", "F12");
    EXPECT_EQ(vierte->gib_zeit(S::SPALTE_BEGINN), beginn);
    EXPECT_EQ(vierte->gib_zeit(S::SPALTE_ENDE), beginn);
    EXPECT_EQ(vierte->gib_string(S::SPALTE_STATION), QStringLiteral("UW Nord"));
    EXPECT_EQ(vierte->gib_string(S::SPALTE_FELD), QStringLiteral("F12"));
}

// After a deletion a new stage never takes a number another stage of the
// fault still holds.
TEST_F(SchutzTest, NummerNachLoeschenNichtDoppelt)
{
    struct Fall {
        const char* name;
        int loeschen;  // position from 1
        std::vector<int> danach;
    };
    // The new number is the highest one left plus 1. Without stage 1 the numbers 2 and 3 remain,
    // so the next is 4, where the count plus 1 would give a second 3. When the last stage is
    // removed, 1 and 2 remain and 3 is given again.
    for (const Fall& f : {Fall{"erste", 1, {2, 3, 4}}, Fall{"mittlere", 2, {1, 3, 4}}, Fall{"letzte", 3, {1, 2, 3}}}) {
        CStoerung st;
        for (int i = 0; i < 3; ++i) neue_stufe(st);
        st.entferne_schutz(st.gib_schutz(f.loeschen));
        neue_stufe(st);
        EXPECT_EQ(nummern(st.gib_schutz()), f.danach) << f.name;
    }
    // Stored numbers above the count (records read back) are passed too.
    CStoerung st;
    // One record with number 7 makes the next one 8; the count would have led to 2.
    neue_stufe(st)->setze_int(S::SPALTE_NUMMER, 7);
    EXPECT_EQ(neue_stufe(st)->gib_nummer(), 8);
}

TEST_F(SchutzTest, SortiertNachNummerGleicheInListenfolge)
{
    CStoerung st;
    S* a = neue_stufe(st);
    S* b = neue_stufe(st);
    S* c = neue_stufe(st);
    // With the numbers 5, 2 and 5 the order is b, a, c: a stays before c because equal numbers
    // keep their list order. The sorted list is a separate one, and the fault's own list stays a,
    // b, c.
    a->setze_int(S::SPALTE_NUMMER, 5);
    b->setze_int(S::SPALTE_NUMMER, 2);
    c->setze_int(S::SPALTE_NUMMER, 5);
    EXPECT_EQ(st.gib_schutz_sortiert(), (std::vector<S*>{b, a, c}));
    EXPECT_EQ(st.gib_schutz(), (std::vector<S*>{a, b, c}));
}

TEST_F(SchutzTest, EntfernenUndKopieDerStoerung)
{
    CStoerung st;
    S* a = neue_stufe(st);
    S* b = neue_stufe(st);
    CStoerung kopie(st);
    // A copied fault starts without protection records, so the two faults never share a record
    // that both would delete.
    EXPECT_TRUE(kopie.gib_schutz().empty());
    st.entferne_schutz(a);
    EXPECT_EQ(st.gib_schutz(), (std::vector<S*>{b}));
    try {
        st.entferne_schutz(a);
        // Reached when the second removal raises no error. The failure is recorded and the test
        // runs on to the check of the list, which must still hold b alone.
        ADD_FAILURE() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_NE(QString(f.gib_text()).indexOf(QLatin1String("Schutz ist nicht in Liste enthalten")), -1);
    }
    EXPECT_EQ(st.gib_schutz(), (std::vector<S*>{b}));
}

TEST_F(SchutzTest, KopieDesDatensatzesIstUnabhaengig)
{
    CStoerung st;
    CStoerung ziel;
    S* s = neue_stufe(st, CZeitVDN(), "UW Nord");
    s->setze_int(S::SPALTE_ID, 17);
    // The copy gets its fault from the first argument and its values from the second, the id 17
    // included. It is therefore not a new record as far as the id goes.
    S kopie(&ziel, *s);
    EXPECT_EQ(kopie.gib_stoerung(), &ziel);
    EXPECT_EQ(kopie.gib_int(S::SPALTE_ID), 17);
    EXPECT_EQ(kopie.gib_string(S::SPALTE_STATION), QStringLiteral("UW Nord"));
    // Changing the copy and then reading the source shows that the two do not share one row of
    // values.
    kopie.setze_string(S::SPALTE_STATION, CQString("UW Sued"));
    EXPECT_EQ(s->gib_string(S::SPALTE_STATION), QStringLiteral("UW Nord"));
}

// The fault deletes its protection records, also the removed ones.
TEST_F(SchutzTest, StoerungLoeschtIhreSchutzdatensaetze)
{
    // Counts its own destruction. This works through a base pointer because the destructor of the
    // base is virtual, as the override requires.
    struct Gezaehlt : S {
        Gezaehlt(CStoerung* st, int& n) : S(st), fzaehler(n) {}
        ~Gezaehlt() override { ++fzaehler; }
        int& fzaehler;
    };
    // Declared before the fault, so that the counter still exists when the fault deletes its
    // records.
    int geloescht = 0;
    auto st = std::make_unique<CStoerung>();
    // The records go straight into the fault's list, since neuer_schutz would make plain ones that
    // do not count. From here on the fault owns them.
    for (int i = 0; i < 3; ++i) st->gib_schutz().push_back(new Gezaehlt(st.get(), geloescht));
    st->entferne_schutz(st->gib_schutz(2));
    // The removal itself deletes the record. The total of 3 after the reset then shows that the
    // other two follow and that the removed one is not deleted twice.
    EXPECT_EQ(geloescht, 1);
    st.reset();
    EXPECT_EQ(geloescht, 3);
}

TEST_F(SchutzTest, Schutzarten)
{
    // The index is the number of the kind. Index 0 is the label for an unknown kind, which is why
    // the loop starts at 1.
    const char* const texte[] = {"???", "Buchh.", "Diff.", "Dist.", "SS-Sch.", "Res.", "UMZ"};
    for (int art = 1; art <= 6; ++art) {
        const QString ziffer = QString::number(art);
        EXPECT_EQ(gib_schutzart(ziffer), art);
        EXPECT_EQ(gib_schutzart_ziffer(art), ziffer);
        EXPECT_EQ(gib_schutzart_text(art), QLatin1String(texte[art]));
        EXPECT_EQ(gib_schutzart_aus_text(QLatin1String(texte[art])), art);
    }
    // Only a single digit from 1 to 6 is a kind. A number with a leading blank or a second digit
    // is not trimmed or cut but gives 0.
    for (const char* z : {"0", "7", "", "11", " 3", "a"}) EXPECT_EQ(gib_schutzart(QLatin1String(z)), 0) << z;
    for (int art : {0, 7, -1, 99999999}) {
        EXPECT_EQ(gib_schutzart_ziffer(art), QStringLiteral("0")) << art;
        EXPECT_EQ(gib_schutzart_text(art), QStringLiteral("???")) << art;
    }
    // The label must match exactly, with its case and its dot and without a trailing blank. The
    // label for unknown is not a kind of its own and gives 0 as well.
    for (const char* t : {"dist.", "Dist", "???", "", "UMZ "}) EXPECT_EQ(gib_schutzart_aus_text(QLatin1String(t)), 0) << t;
}

// Times, flags, integers, texts; the kind carries its label.
TEST_F(SchutzTest, XmlJeSpalteNachArt)
{
    CStoerung st;
    st.setze_iddatenbank(42);
    S* s = neue_stufe(st, CZeitVDN(1, 3, 2023, 10, 15, 30, 0), "UW Nord & Süd", "F12");
    s->setze_zeit(S::SPALTE_ENDE, CZeitVDN(1, 3, 2023, 10, 16, 0, 0));
    s->setze_string(S::SPALTE_ART, CQString("3"));
    // The flag is addressed by its plain column number from the table in the fixture. The other
    // flag is never set and is still written, as 0.
    s->setze_bool(858, true);
    // The number 1 was given when the stage was made, and -1 is the id of a record not yet stored.
    // The ampersand in the station must come out escaped, or the file would not be valid XML.
    EXPECT_EQ(xml({s}), (std::vector<std::string>{
                            "<Schutz>",
                            "<ei_sz_v_beginn>01.03.2023 10:15:30</ei_sz_v_beginn>",
                            "<ei_sz_v_ende>01.03.2023 10:16:00</ei_sz_v_ende>",
                            "<ei_sz_b_LSaus>1</ei_sz_b_LSaus>",
                            "<ei_sz_b_AWEoE>0</ei_sz_b_AWEoE>",
                            "<ei_sz_i_rid>-1</ei_sz_i_rid>",
                            "<ei_sz_i_storid>42</ei_sz_i_storid>",
                            "<ei_sz_i_num>1</ei_sz_i_num>",
                            "<ei_sz_s_art text=\"Dist.\">3</ei_sz_s_art>",
                            "<ei_sz_s_anlage>UW Nord &amp; Süd</ei_sz_s_anlage>",
                            "<ei_sz_s_abgang>F12</ei_sz_s_abgang>",
                            "</Schutz>",
                        }));
}

// Empty station and field, no times, an unknown kind stored as it is; each
// record is one "Schutz".
TEST_F(SchutzTest, XmlLaesstLeeresAusUndUnbekannteArtHatFragezeichen)
{
    CStoerung st;
    S* a = neue_stufe(st);
    // No kind 9 exists, so the label becomes the question marks while the stored digit is written
    // unchanged. The second record has no kind at all, and its element is missing altogether.
    a->setze_string(S::SPALTE_ART, CQString("9"));
    S* b = neue_stufe(st);
    EXPECT_EQ(xml({a, b}), (std::vector<std::string>{
                               "<Schutz>",
                               "<ei_sz_b_LSaus>0</ei_sz_b_LSaus>",
                               "<ei_sz_b_AWEoE>0</ei_sz_b_AWEoE>",
                               "<ei_sz_i_rid>-1</ei_sz_i_rid>",
                               "<ei_sz_i_storid>-1</ei_sz_i_storid>",
                               "<ei_sz_i_num>1</ei_sz_i_num>",
                               "<ei_sz_s_art text=\"???\">9</ei_sz_s_art>",
                               "</Schutz>",
                               "<Schutz>",
                               "<ei_sz_b_LSaus>0</ei_sz_b_LSaus>",
                               "<ei_sz_b_AWEoE>0</ei_sz_b_AWEoE>",
                               "<ei_sz_i_rid>-1</ei_sz_i_rid>",
                               "<ei_sz_i_storid>-1</ei_sz_i_storid>",
                               "<ei_sz_i_num>2</ei_sz_i_num>",
                               "</Schutz>",
                           }));
}

}  // namespace
