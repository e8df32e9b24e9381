// The station and installation pages: rows per item code, counts and field
// counts shown and read back, rows hidden by the network, the station sum.
#include "zevav/master/cnetzanl.h"
#include "zevav/master/cqspinbox.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/master/bestandsseiten_testhilfe.h"

#include "foundation/widgets/cqlabel.h"

#include <set>
#include <vector>

using namespace bestandsseiten_test;

namespace {

using Codes = std::vector<int>;

// The codes stand in the order of the labels expected below. 17 is the sum row, 26 the remotely
// controllable part and 20 the customer stations; the other eight are station types.
const Codes STATIONEN{15, 13, 14, 10, 11, 7, 8, 16, 17, 26, 20};
const Codes ANLAGEN{1, 2, 3, 4, 5, 0};

class Anlagenseiten : public NetzseitenTest {
protected:
    // The result follows the order of kandidaten, not that of the page. Comparing it therefore
    // tells which rows exist, not how they are arranged.
    static Codes zeilen(const CNetzAnl& seite, const Codes& kandidaten)
    {
        Codes da;
        for (int c : kandidaten)
            if (seite.gib_zeile(c)) da.push_back(c);
        return da;
    }
    // Codes whose count input is not hidden.
    static std::set<int> sichtbar(const CNetzAnl& seite, const Codes& codes)
    {
        // The pages are never opened as windows here, so isVisible would be false for every input.
        // isHidden reports only what was hidden explicitly, which is what the tests need.
        std::set<int> da;
        for (int c : codes)
            if (const CNetzAnlZeile* z = seite.gib_zeile(c); z && !z->w_anzahl->isHidden()) da.insert(c);
        return da;
    }
};

TEST_F(Anlagenseiten, ZeilenUndBeschriftungenDerStandardlisten)
{
    // The last argument chooses the page: false builds the station rows, true the installation
    // rows.
    CNetzAnl stationen(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    CNetzAnl anlagen(nullptr, CQString("wi_anl"), Qt::WindowFlags(), true);
    // Rows are built in list order: the labels come in that order too.
    QStringList namen;
    for (const CQLabel* l : stationen.findChildren<CQLabel*>(QStringLiteral("w_name"))) namen << l->text();
    EXPECT_EQ(QStringList({"Mast", "Kompakt luftisoliert", "Kompakt gasisoliert", "Gebäude luftisoliert",
                           "Gebäude gasisoliert", "Einbau luftisoliert", "Einbau gasisoliert", "Ortsnetz sonstige",
                           "Summe Stationen", "davon Ortsnetzstationen fernsteuerbar", "Kundenstationen"}),
              namen);
    EXPECT_EQ(STATIONEN, zeilen(stationen, STATIONEN));
    EXPECT_EQ(ANLAGEN, zeilen(anlagen, ANLAGEN));
    EXPECT_EQ(QString("Stationen"), stationen.gib_titel()->text());
    EXPECT_EQ(QString("Schaltanlagen"), anlagen.gib_titel()->text());
    EXPECT_EQ(QString("Freiluft luftisoliert"), anlagen.gib_zeile(1)->w_name->text());

    // Row 17 shows the form's total and takes no input; row 20 has no fields.
    const CNetzAnlZeile* summe = stationen.gib_zeile(17);
    // Both the count and the field count of the sum row refuse input.
    EXPECT_TRUE(summe->w_anzahl->isReadOnly());
    EXPECT_TRUE(summe->w_feld->isReadOnly());
    EXPECT_TRUE(stationen.gib_zeile(20)->w_feld->isHidden());
    EXPECT_TRUE(stationen.gib_zeile(20)->w_old_feld->isHidden());
    for (int c : STATIONEN) {
        const CNetzAnlZeile* z = stationen.gib_zeile(c);
        // The exact class name is compared, so a plain QSpinBox in the form would fail here.
        EXPECT_STREQ("CQSpinBox", z->w_anzahl->metaObject()->className());
        EXPECT_EQ(0, z->w_anzahl->minimum());
        EXPECT_EQ(99999, z->w_anzahl->maximum());
        EXPECT_EQ(99999, z->w_feld->maximum());
    }
}

TEST_F(Anlagenseiten, Kundenversion23NimmtDieZeilenAusDemKatalog)
{
    // The first column names the group a row belongs to. The row with an empty first column
    // describes group G4 itself and gives the page its title; rows under G4 feed the station page
    // and those under G3 the installation page.
    katalog({{"", "G4", "Ortsnetzstationen", ""},
             {"G4", "A1", "Maststation", "4M"},
             {"G4", "A2", "Station mit Leerzeichen", "4K "},
             {"G4", "A3", "Gebäudestation", "4G"},
             {"G3", "B1", "Freiluftanlage", "32"}});
    // The customer version and the catalogue must be set before the page is built, because the
    // constructor decides which rows exist.
    kunde(23);
    CNetzAnl stationen(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    // Rows 13, 17 and 26 of the standard list are gone. Row 20 is there although no catalogue
    // entry names it.
    EXPECT_EQ(Codes({15, 10, 20}), zeilen(stationen, {15, 10, 13, 17, 26, 20}));
    EXPECT_EQ(QString("Maststation"), stationen.gib_zeile(15)->w_name->text());
    EXPECT_EQ(QString("Kundenstationen"), stationen.gib_zeile(20)->w_name->text());
    EXPECT_EQ(QString("Ortsnetzstationen"), stationen.gib_titel()->text());
    // A row that does not exist answers NG, not 0, so callers can tell it from a count of zero.
    EXPECT_EQ(NG, stationen.gib_bestandswert(17));
    EXPECT_EQ(NG, stationen.gib_bestandswert(26));
    CNetzAnl anlagen(nullptr, CQString("wi_anl"), Qt::WindowFlags(), true);
    // The single G3 entry with "32" gives row 1; no standard installation rows are added to it.
    EXPECT_EQ(Codes({1}), zeilen(anlagen, ANLAGEN));
}

TEST_F(Anlagenseiten, WerteNachKennzifferZeigenUndLesen)
{
    CNetzAnl seite(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    // Each case holds the two values handed in, the two numbers expected in the spin boxes and the
    // two texts expected in the previous-year labels. NG becomes 0 in a spin box but an empty text
    // in a label, while a real 0 is displayed as "0" there. 99999 is the top of the range and must
    // not be cut.
    const struct {
        int anzahl, felder;
        int gezeigt_anzahl, gezeigt_felder;
        const char* alt_anzahl;
        const char* alt_felder;
    } faelle[] = {
        {NG, NG, 0, 0, "", ""},
        {0, 0, 0, 0, "0", "0"},
        {12, 34, 12, 34, "12", "34"},
        {99999, 1, 99999, 1, "99999", "1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        seite.zeige_netzdaten(15, f.anzahl, f.felder);
        seite.zeige_vorjahr(15, f.anzahl, f.felder);
        EXPECT_EQ(f.gezeigt_anzahl, seite.gib_bestandswert(15));
        EXPECT_EQ(f.gezeigt_felder, seite.gib_feldanzahl(15));
        EXPECT_EQ(QString::fromLatin1(f.alt_anzahl), seite.gib_zeile(15)->w_old_anzahl->text());
        EXPECT_EQ(QString::fromLatin1(f.alt_felder), seite.gib_zeile(15)->w_old_feld->text());
    }
    // An installation code on the stations page has no row.
    seite.zeige_netzdaten(3, 5, 5);
    // The call for code 3 has to be ignored without an error, and NG confirms that no row took the
    // 5.
    EXPECT_EQ(NG, seite.gib_bestandswert(3));
    EXPECT_EQ(NG, seite.gib_feldanzahl(3));
}

TEST_F(Anlagenseiten, SummeOhne17Und20MitVerborgenenZeilen)
{
    CNetzAnl seite(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    int erwartet = 0;
    int wert = 1;
    // The rows receive 10, 20, 30 and so on up to 110 in list order. Rows 17 (90) and 20 (110)
    // stay out of the sum, row 26 (100) counts, which makes 460.
    for (int c : STATIONEN) {
        seite.zeige_netzdaten(c, wert * 10, NG);
        if (c != 17 && c != 20) erwartet += wert * 10;
        ++wert;
    }
    seite.zeige_netzdaten(13, NG, NG);  // not set counts nothing
    // Row 13 is second in the list and had received 20, so the expected sum falls from 460 to 440.
    erwartet -= 20;
    // Hiding must not change the sum. Row 20, the only one left, is not part of it, so adding up
    // only what can be seen would give 0 instead of 440.
    seite.passe_zeilen_an(netz(1, 0, 2020));  // hides all but row 20
    EXPECT_TRUE(seite.gib_zeile(15)->w_anzahl->isHidden());
    EXPECT_EQ(erwartet, seite.gib_summe_anzahl());
}

TEST_F(Anlagenseiten, ZeilenNachNetzVerbergen)
{
    // The eight station types appear and disappear together; only 17, 20 and 26 vary beside them.
    const std::set<int> acht{15, 13, 14, 10, 11, 7, 8, 16};
    // The set is taken by value, so acht itself stays unchanged for the next case.
    auto mit = [](std::set<int> s, std::initializer_list<int> dazu) {
        s.insert(dazu);
        return s;
    };
    // The first case hides rows 17 and 20. The next four each change just one of its inputs
    // (interrupted energy, customer, capture mode, year), and each brings both rows back, so all
    // the conditions have to hold together.
    const struct {
        bool anlagen;
        unsigned schema;
        int spgruppe;
        unsigned jahr;
        unsigned kunde;
        bool unterbrochen;
        std::set<int> sichtbar;
    } faelle[] = {
        // medium voltage from 2006 with interrupted energy: no customer stations, no sum
        {false, 1, 2, 2010, 1, true, acht},
        {false, 1, 2, 2010, 1, false, mit(acht, {17, 20})},
        {false, 1, 2, 2010, 3, true, mit(acht, {17, 20})},
        {false, 3, 2, 2010, 1, true, mit(acht, {17, 20})},
        {false, 1, 2, 2005, 1, true, mit(acht, {17, 20})},
        // low voltage from 2006: customer stations only; 2005: all but 26
        {false, 1, 0, 2010, 1, true, {20}},
        {false, 1, 0, 2005, 1, true, mit(acht, {17, 20})},
        // row 26 from 2024 for capture modes 1 and 3
        {false, 1, 2, 2024, 1, true, mit(acht, {26})},
        {false, 3, 2, 2024, 1, true, mit(acht, {17, 20, 26})},
        {false, 4, 2, 2024, 1, true, acht},
        {false, 1, 2, 2023, 1, true, acht},
        // installations: ring cable only for capture mode 4 medium voltage,
        // no outdoor installation for capture mode 4 low voltage
        {true, 4, 0, 2020, 1, true, {2, 3, 4, 0}},
        {true, 4, 2, 2020, 1, true, {1, 2, 3, 4, 5, 0}},
        {true, 1, 2, 2020, 1, true, {1, 2, 3, 4, 0}},
        {true, 1, 0, 2020, 1, true, {1, 2, 3, 4, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.anlagen ? "Anlagen" : "Stationen") << " Schema " << f.schema
                                        << " Spg " << f.spgruppe << " " << f.jahr << " Kunde " << f.kunde);
        // Both settings are global to the page and must stand before it is built and adapted,
        // since they take part in choosing the rows.
        kunde(f.kunde);
        unterbrochene_energie(f.unterbrochen);
        CNetzAnl seite(nullptr, CQString("wi"), Qt::WindowFlags(), f.anlagen);
        seite.passe_zeilen_an(netz(f.schema, f.spgruppe, f.jahr));
        EXPECT_EQ(f.sichtbar, sichtbar(seite, f.anlagen ? ANLAGEN : STATIONEN));
        // Row 26 has a count but no field count, so its field inputs stay hidden even where the
        // row itself is displayed.
        if (const CNetzAnlZeile* z = seite.gib_zeile(26); z && f.sichtbar.count(26)) {
            EXPECT_FALSE(z->w_name->isHidden());
            EXPECT_TRUE(z->w_feld->isHidden());
            EXPECT_TRUE(z->w_old_feld->isHidden());
        }
        // The comparison above looks only at the count inputs. This loop makes sure that a hidden
        // row leaves no label, previous-year value or field count behind.
        for (int c : f.anlagen ? ANLAGEN : STATIONEN)
            if (!f.sichtbar.count(c)) {
                const CNetzAnlZeile* z = seite.gib_zeile(c);
                EXPECT_TRUE(z->w_name->isHidden() && z->w_old_anzahl->isHidden() && z->w_old_feld->isHidden() &&
                            z->w_feld->isHidden())
                    << c;
            }
    }
}

TEST_F(Anlagenseiten, VerborgeneZeilenKommenNichtWieder)
{
    CNetzAnl seite(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    // Low voltage in 2010 hides everything except row 20. On a new page the 2005 network would
    // display the eight types and rows 17 and 20, but here they stay hidden, as passe_zeilen_an
    // only ever hides. A network with other rows therefore needs a new page.
    seite.passe_zeilen_an(netz(1, 0, 2010));
    seite.passe_zeilen_an(netz(1, 0, 2005));
    // An empty pointer is accepted and changes nothing.
    seite.passe_zeilen_an(CNetzZeiger());
    EXPECT_EQ(std::set<int>({20}), sichtbar(seite, STATIONEN));
}

TEST_F(Anlagenseiten, TextePassenUndBilder)
{
    CNetzAnl stationen(nullptr, CQString("wi_stat"), Qt::WindowFlags(), false);
    CNetzAnl anlagen(nullptr, CQString("wi_anl"), Qt::WindowFlags(), true);
    // Capture mode 4 with medium voltage is the combination that keeps installation row 5, which
    // is filled below for the picture.
    const auto n = netz(4, 2, 2024);
    stationen.passe_zeilen_an(n);
    anlagen.passe_zeilen_an(n);
    // The largest permitted number gives the widest text, so the fit check runs under the hardest
    // condition.
    stationen.zeige_netzdaten(15, 99999, 99999);
    stationen.zeige_vorjahr(15, 99999, 99999);
    anlagen.zeige_netzdaten(5, 3, 12);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&stationen));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&anlagen));
    bild(&stationen, "netz_stationen.png");
    bild(&anlagen, "netz_anlagen.png");
}

}  // namespace
