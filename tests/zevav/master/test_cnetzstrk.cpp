// The circuit page: rows fixed by the network at construction, lengths and
// counts shown and read back by item code, the inputs' ranges.
#include "zevav/master/cnetzstrk.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/master/bestandsseiten_testhilfe.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cqlabel.h"
#include "foundation/widgets/cvalidatoren.h"

#include <QGridLayout>
#include <QTest>

#include <vector>

using namespace bestandsseiten_test;

namespace {

using Codes = std::vector<unsigned>;

// Finds rows by the grid position of their labels, so the tests check where a row was placed and
// not just that its code exists.
class Leitungen : public NetzseitenTest {
protected:
    // The inner grid: first item of the page's layout.
    static QGridLayout* gitter(const CNetzStrk& seite)
    {
        return qobject_cast<QGridLayout*>(seite.layout()->itemAt(0)->layout());
    }
    // Codes in the block (0 left, 1 right) from the grid row on, top down.
    static Codes block(const CNetzStrk& seite, int spalte, int ab_zeile, int bis_zeile)
    {
        // Pairs of grid row and code. With the row first, sorting gives the top-down order
        // whatever order gib_codes() returns.
        std::vector<std::pair<int, unsigned>> gefunden;
        QGridLayout* g = gitter(seite);
        for (unsigned code : seite.gib_codes()) {
            int zeile = 0, sp = 0, hoehe = 0, breite = 0;
            // getItemPosition() fills all four out-parameters, but only row and column are used. A
            // row counts as lying where its label lies, so spalte is the label's real grid column,
            // and the tests pass 0 for the left block and 3 for the right one.
            g->getItemPosition(g->indexOf(seite.gib_zeile(code)->w_label), &zeile, &sp, &hoehe, &breite);
            if (sp == spalte && zeile >= ab_zeile && zeile <= bis_zeile) gefunden.emplace_back(zeile, code);
        }
        std::sort(gefunden.begin(), gefunden.end());
        Codes codes;
        for (const auto& [z, c] : gefunden) codes.push_back(c);
        return codes;
    }
};

TEST_F(Leitungen, ZeilenNachErfassungsmodusUndSpannung)
{
    // Both code lists run top down from grid row 6. In capture mode 4, voltage groups 2 and 0 drop
    // 14, 16 and 17 and move 11 to the right block, while group 5 keeps all eight cable codes. The
    // count rows depend on the mode alone.
    const struct {
        unsigned schema;
        int spgruppe;
        Codes links, rechts;
        bool zaehler;
    } faelle[] = {
        {1, 2, {15, 12, 13, 11}, {14, 16, 17, 18}, false},
        {4, 2, {15, 12, 13}, {11, 18}, true},
        {4, 0, {15, 12, 13}, {11, 18}, true},
        {4, 5, {15, 12, 13, 11}, {14, 16, 17, 18}, true},
        {3, 0, {15, 12, 13, 11}, {14, 16, 17, 18}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Schema " << f.schema << " Spg " << f.spgruppe);
        CNetzStrk seite(netz(f.schema, f.spgruppe, 2020), nullptr, CQString("wi_leit"));
        EXPECT_EQ(Codes({9}), block(seite, 0, 2, 2));
        EXPECT_EQ(Codes({10}), block(seite, 3, 2, 2));
        // The last row read follows from the length of the left list: four codes give rows 6 to 9,
        // three give 6 to 8. The right block is read over the same rows, so its list must not be
        // longer than the left one.
        EXPECT_EQ(f.links, block(seite, 0, 6, 6 + static_cast<int>(f.links.size()) - 1));
        EXPECT_EQ(f.rechts, block(seite, 3, 6, 6 + static_cast<int>(f.links.size()) - 1));
        EXPECT_EQ(f.zaehler, seite.gib_zeile(109) != nullptr);
        EXPECT_EQ(f.zaehler, seite.gib_zeile(110) != nullptr);
        EXPECT_EQ(f.zaehler, seite.findChild<CQLabel*>(QStringLiteral("Anzahl [Drehstromsätze]")) != nullptr);
    }
    // Without a network the page still builds ten rows, as many as 9 and 10 plus the eight cable
    // codes, so no room is left for the two count rows.
    CNetzStrk ohne(CNetzZeiger(), nullptr, CQString("wi_leit"));
    EXPECT_EQ(10u, ohne.gib_codes().size());
}

TEST_F(Leitungen, BeschriftungenUndKoepfe)
{
    // Mode 4 with voltage group 5 is the combination that has both the full set of cable rows and
    // the count rows, so each label asked for below exists.
    CNetzStrk seite(netz(4, 5, 2020), nullptr, CQString("wi_leit"));
    const struct {
        unsigned code;
        const char* text;
    } faelle[] = {{9, "Stromkreislänge Freileitungen"}, {10, "Trassenlänge Mehrfachleitung"},
                  {15, "Papierisoliertes Kabel"},       {14, "ÖL Kabel"},
                  {109, "Anzahl Muffen"},               {110, "Anzahl Endverschlüsse"}};
    for (const auto& f : faelle) EXPECT_EQ(QString::fromUtf8(f.text), seite.gib_zeile(f.code)->w_label->text());
    EXPECT_EQ(QString("Freileitungen [km]"), seite.findChild<CQLabel*>("Freileitungen")->text());
    EXPECT_EQ(QString("Stromkreislänge Kabel [km]"), seite.findChild<CQLabel*>("Kabel")->text());
    int vorjahr = 0, berichtsjahr = 0;
    for (const CQLabel* l : seite.findChildren<CQLabel*>()) {
        // The prefix limits the count to the column headings. Other labels on the page may carry
        // any text without changing the totals.
        if (!l->objectName().startsWith(QLatin1String("strk_"))) continue;
        if (l->text() == QLatin1String("Vorjahr")) ++vorjahr;
        if (l->text() == QLatin1String("Berichtsjahr")) ++berichtsjahr;
    }
    EXPECT_EQ(6, vorjahr);
    EXPECT_EQ(6, berichtsjahr);
}

TEST_F(Leitungen, Kundenversion23NimmtDieKabelAusDemKatalog)
{
    // The last column ties an entry to a row: 2C ends up as code 13 and 2A as code 15. 2X and 2HH
    // match no row and must be left out without disturbing the others.
    katalog({{"", "K", "Kabel", ""},
             {"K", "k1", "VPE-Kabel (Katalog)", "2C"},
             {"K", "k2", "Papierkabel (Katalog)", "2A"},
             {"K", "k3", "Unbekannt", "2X"},
             {"K", "k4", "Zu lang", "2HH"}});
    kunde(23);
    CNetzStrk seite(netz(4, 5, 2020), nullptr, CQString("wi_leit"));
    EXPECT_EQ(Codes({9, 10, 13, 15, 109, 110}), seite.gib_codes());
    EXPECT_EQ(QString("VPE-Kabel (Katalog)"), seite.gib_zeile(13)->w_label->text());
    EXPECT_EQ(QString("?"), seite.gib_zeile(109)->w_label->text());
    // Code 12 has no catalogue entry, so it has no row here and reads as NG, not as 0.
    EXPECT_EQ(NG, seite.gib_bestandswert(12));
}

TEST_F(Leitungen, LaengenZeigenUndLesen)
{
    // German writes a decimal comma. Setting the locale before the page is built shows that the
    // fields keep the point regardless of the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CNetzStrk seite(netz(4, 5, 2020), nullptr, CQString("wi_leit"));
    // An unset value shows as empty text but reads back as 0, so NG does not survive a round trip
    // through the page.
    const struct {
        double wert;
        const char* text;
        double gelesen;
    } faelle[] = {
        {NG, "", 0},
        {0, "0", 0},
        {12.5, "12.5", 12.5},
        {3, "3", 3},
        // more than six significant digits come back unchanged
        {12345.678, "12345.678", 12345.678},
        {99999.999, "99999.999", 99999.999},
    };
    for (unsigned code : {9u, 13u}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(testing::Message() << code << ": " << f.wert);
            seite.zeige_netzdaten(code, f.wert);
            seite.zeige_vorjahr(code, f.wert);
            EXPECT_EQ(QString::fromLatin1(f.text), seite.gib_zeile(code)->w_laenge->text());
            EXPECT_EQ(QString::fromLatin1(f.text), seite.gib_zeile(code)->w_old_laenge->text());
            EXPECT_DOUBLE_EQ(f.gelesen, seite.gib_bestandswert(code));
        }
    }
    // What the user types keeps its point and reads back as typed.
    seite.gib_zeile(13)->w_laenge->clear();
    // Key clicks pass through the field's validator, which setText() bypasses. The field has to be
    // cleared first, or the digits would be added to the last value of the loop above.
    QTest::keyClicks(seite.gib_zeile(13)->w_laenge, QStringLiteral("7.25"));
    EXPECT_EQ(QString("7.25"), seite.gib_zeile(13)->w_laenge->text());
    EXPECT_DOUBLE_EQ(7.25, seite.gib_bestandswert(13));
    for (const char* text : {"0.", "0", ""}) {
        seite.gib_zeile(9)->w_laenge->setText(QString::fromLatin1(text));
        EXPECT_EQ(0.0, seite.gib_bestandswert(9)) << text;
    }
    // Counts come back as whole numbers.
    seite.zeige_netzdaten(109, 42);
    // Only the previous-year side of 110 gets a value, so its current count is still the empty
    // field and reads as 0.
    seite.zeige_vorjahr(110, NG);
    EXPECT_EQ(42, seite.gib_bestandsanzahl(109));
    EXPECT_EQ(0, seite.gib_bestandsanzahl(110));
    EXPECT_EQ(QString(), seite.gib_zeile(110)->w_old_laenge->text());
}

TEST_F(Leitungen, KennzifferOhneZeile)
{
    CNetzStrk seite(netz(1, 2, 2020), nullptr, CQString("wi_leit"));
    // Set before the calls with unknown codes, so the check at the end proves that none of them
    // wrote into an existing row.
    seite.zeige_netzdaten(9, 1.5);
    for (unsigned code : {109u, 110u, 99u, 0u}) {
        seite.zeige_netzdaten(code, 7);
        seite.zeige_vorjahr(code, 7);
        EXPECT_EQ(NG, seite.gib_bestandswert(code));
        EXPECT_EQ(NG, seite.gib_bestandsanzahl(code));
    }
    EXPECT_DOUBLE_EQ(1.5, seite.gib_bestandswert(9));
    // On a capture-mode-4 medium-voltage network 14, 16 and 17 have no row.
    CNetzStrk vier(netz(4, 2, 2020), nullptr, CQString("wi_leit"));
    for (unsigned code : {14u, 16u, 17u}) {
        vier.zeige_netzdaten(code, 3);
        EXPECT_EQ(NG, vier.gib_bestandswert(code));
    }
}

TEST_F(Leitungen, EingabebereicheDerValidatoren)
{
    CNetzStrk seite(netz(4, 5, 2020), nullptr, CQString("wi_leit"));
    // The limit is 99999 with at most three decimals, so 99999.5 is refused although its format is
    // fine. This binds typing only: the display test above puts 99999.999 into the same kind of
    // field.
    const struct {
        unsigned code;
        const char* text;
        QValidator::State erwartet;
    } faelle[] = {
        {13, "99999", QValidator::Acceptable},     {13, "12.345", QValidator::Acceptable},
        {13, "99999.5", QValidator::Invalid},     {13, "100000", QValidator::Invalid},
        {13, "1.2345", QValidator::Invalid},       {13, "-1", QValidator::Invalid},
        {13, "", QValidator::Intermediate},        {109, "99999", QValidator::Acceptable},
        {109, "3.5", QValidator::Invalid},         {110, "100000", QValidator::Invalid},
    };
    for (const auto& f : faelle) {
        const QValidator* v = seite.gib_zeile(f.code)->w_laenge->validator();
        ASSERT_TRUE(v);
        QString text = QString::fromLatin1(f.text);
        int pos = 0;
        // validate() takes text and position by non-const reference and may change them, so each
        // case works on fresh copies.
        EXPECT_EQ(f.erwartet, v->validate(text, pos)) << f.code << " " << f.text;
    }
}

TEST_F(Leitungen, TextePassenUndBild)
{
    CNetzStrk seite(netz(4, 5, 2020), nullptr, CQString("wi_leit"));
    seite.zeige_netzdaten(9, 12345.678);
    seite.zeige_vorjahr(9, 12000);
    seite.zeige_netzdaten(109, 120);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    bild(&seite, "netz_leitungen.png");
}

}  // namespace
