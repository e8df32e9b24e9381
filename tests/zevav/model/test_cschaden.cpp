// The damage record: the value store laid out by the damage table, the key
// constructor, and the values as text by column kind.
#include "zevav/model/cschaden.h"

#include "zevav/model/cggdatensatz.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <gtest/gtest.h>

namespace {

// Gives the records a table description to work with. The description is reached through the
// global services, so the fixture keeps a copy of them in falt before the constructor body
// replaces one entry, and puts that copy back afterwards.
class Schaden : public ::testing::Test {
protected:
    Schaden() : fstruktur(CQString(), CQString(), nullptr), falt(gib_schadenssatz_dienste())
    {
        CDBTabelle* t = fstruktur.neue_tabelle(0, CQString("schaeden"));
        const struct {
            unsigned int id;
            const char* tag;
            const char* typ;
        } spalten[] = {{2, "e_d_s_nr", "s"},          {3, "e_d_i_jahr", "i"},         {6, "e_d_v_datum", "v"},
                       {10, "e_d_b_geschuetzt", "b"}, {13, "e_d_e_pstatus", "e"},     {35, "e_d_d_laenge", "d"},
                       {55, "e_d_s_ist_stoerung", "s"}, {60, "e_d_x_kommentar", "x"}, {74, "e_d_s_ist_fehlerort", "s"},
                       {76, "e_d_i_fo_nr", "i"},      {134, "e_sd_l_document", "l"}};
        for (const auto& s : spalten) {
            t->neue_spalte(s.id, CQString(s.tag));
            t->setze_datentyp(s.id, QString::fromLatin1(s.typ));
        }
        // The callback captures this and returns a pointer into the fixture. It may only be called
        // while the fixture lives, which is why the destructor restores the services before the
        // members go.
        gib_schadenssatz_dienste().datenstruktur = [this] { return &fstruktur; };
    }
    ~Schaden() override { gib_schadenssatz_dienste() = falt; }

    CDBDatenstruktur fstruktur;
    SSchadenssatzDienste falt;
};

TEST_F(Schaden, FrischerDatensatz)
{
    // 99999999 stands for a value not set, in integer and double columns alike. Columns 55, 74 and
    // 76 are exceptions that start as "0", "0" and 0.
    CSchaden s;
    EXPECT_EQ(QString(s.gib_string(55)), QStringLiteral("0"));
    EXPECT_EQ(QString(s.gib_string(74)), QStringLiteral("0"));
    EXPECT_EQ(s.gib_uint(76), 0u);
    EXPECT_EQ(s.gib_uint(3), 99999999u);
    EXPECT_EQ(s.gib_double(35), 99999999.0);
    EXPECT_EQ(s.gib_id(), -1);
    EXPECT_EQ(s.gib_pruefstatus(), 0);
    EXPECT_FALSE(s.gib_netz());
}

// The checking status has two readings after this constructor: gib_pruefstatus answers 2 while
// column 13 still holds 99999999. Only setze_pruefstatus writes the column.
TEST_F(Schaden, SchluesselKonstruktorSetztNurDenStatus)
{
    CSchadenSchluessel k;
    k.schluessel.jahr = 2021;
    k.schluessel.evunummer = CQString("10042");
    k.schluessel.netz_nr = CQString("1");
    k.schluessel.spgruppe = static_cast<ESpannungsgruppe>(2);
    k.nummer = CQString("S-7");
    EXPECT_TRUE(k.ist_vollstaendig());
    CSchaden s(k);
    EXPECT_EQ(s.gib_pruefstatus(), 2);
    EXPECT_EQ(s.gib_int(13), 99999999) << "the stored status stays until it is set";
    s.setze_pruefstatus(1);
    EXPECT_EQ(s.gib_int(13), 1);
    EXPECT_EQ(QString(s.gib_nummer()), QStringLiteral("S-7"));
    // A pointer to member picks the text to blank, so each pass starts from the full key and lacks
    // exactly one part.
    for (CQString CSchluessel::*teil : {&CSchluessel::evunummer, &CSchluessel::netz_nr}) {
        CSchadenSchluessel unvollstaendig = k;
        unvollstaendig.schluessel.*teil = CQString();
        EXPECT_FALSE(unvollstaendig.ist_vollstaendig());
    }
    CSchadenSchluessel ohne_nummer = k;
    ohne_nummer.nummer = CQString();
    EXPECT_FALSE(ohne_nummer.ist_vollstaendig());
}

TEST_F(Schaden, SpaltentextNachArt)
{
    CSchaden s;
    s.setze_string(2, CQString("S-7"));
    s.setze_uint(3, 2021);
    // Arguments run day, month, year, hour, minute, second, so 5, 3, 2021, 8, 7, 6 becomes
    // "05.03.2021 08:07:06" with zeros filled in.
    s.setze_zeit(6, CZeitVDN(5, 3, 2021, 8, 7, 6, 0));
    s.setze_bool(10, true);
    s.setze_int(13, 2);
    s.setze_double(35, 1.5);
    s.setze_liste(134, {QStringLiteral("a.pdf"), QStringLiteral("b.pdf")});
    s.setze_bemerkungen(CQString("Mast umgeknickt"));
    // Column 999 is not in the fixture's table and must give an empty text, not an error. List
    // entries are joined with a comma and a blank.
    const std::pair<unsigned int, const char*> faelle[] = {
        {2, "S-7"},   {3, "2021"}, {6, "05.03.2021 08:07:06"}, {10, "1"}, {13, "2"}, {35, "1.5"},
        {134, "a.pdf, b.pdf"}, {60, "Mast umgeknickt"}, {999, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(QString(s.gib_spaltentext(f.first)), QString::fromUtf8(f.second)) << f.first;

    // Values not set read as empty texts.
    CSchaden leer;
    for (unsigned int id : {3u, 6u, 13u, 35u, 134u, 60u}) EXPECT_TRUE(leer.gib_spaltentext(id).isEmpty()) << id;
}

// Runs without the fixture, so no table description is installed. Writing column 2 is then
// silently lost and reads give the unset values, but the remarks survive, so they do not depend on
// the described columns.
TEST(SchadenOhneBeschreibung, KeinSpeicher)
{
    CSchaden s;
    s.setze_string(2, CQString("S-7"));
    EXPECT_TRUE(s.gib_string(2).isEmpty());
    EXPECT_EQ(s.gib_uint(3), 99999999u);
    EXPECT_EQ(s.gib_int(13), 99999999);
    EXPECT_TRUE(s.gib_spaltentext(2).isEmpty());
    s.setze_bemerkungen(CQString("x"));
    EXPECT_EQ(QString(s.gib_spaltentext(60)), QStringLiteral("x"));
}

}  // namespace
