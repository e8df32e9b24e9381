// The customer installation page: the year of construction as typed, the
// installation-part catalogue by report year and fault location, the pick
// lists writing their columns with the checks after each change, the
// hidden event row, the input links, and that filling writes nothing back.
#include "tests/gas/detail/test_technanlage_hilfen.h"

#include "gas/detail/cgaskundenanlage_widget.h"
#include "gas/model/cgasinfobasis.h"

#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/ccolor.h"

#include <QLabel>
#include <QtTest/QTest>

using orvesta::test::gas_stoerungsabbild;
using orvesta::test::GasAnlagenseitenTest;

namespace {

// The fixture supplies the records, the waehle helper and two counters, pruefungen and
// stille_pruefungen. The tests compare these counters to tell a change made by the user, which
// runs the checks, from a page being filled, which does not.
class Kundenanlage : public GasAnlagenseitenTest {};

// The tests compare the returned pointer with the one the pick list holds, so they ask for the
// very same catalogue object and not for equal contents.
const CInfoBasisInterface* katalog(const char* name) { return CGasInfoBasis::finde_katalog(CQString(name)); }

TEST_F(Kundenanlage, BaujahrWieGetippt)
{
    auto s = neue_stoerung("4");
    CGasKundenanlage_widget seite(s.get(), nullptr, "Kundenanlage", false);
    EXPECT_EQ(seite.objectName(), "Kundenanlage");
    seite.setze_stoerung(s.get());
    EXPECT_EQ(seite.fbjahrE->text(), "");
    EXPECT_TRUE(seite.fbjahrE->gib_pflicht());
    EXPECT_EQ(seite.fbjahrE->gib_aktuelle_farbe(), gib_sv_farbe_pflichteintrag().gib_qcolor()) << "empty: mandatory";
    // Every keystroke writes, each followed by the checks.
    std::vector<int> geschrieben;
    // Real key events are sent one at a time, so the half-typed years 1, 19 and 198 pass through
    // the record before 1985 is complete. Code that reads the column while someone is typing has
    // to cope with such values.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_9, Qt::Key_8, Qt::Key_5}) {
        QTest::keyClick(seite.fbjahrE, k);
        geschrieben.push_back(s->gib_uint(e_gs_i_ubj, true));
    }
    EXPECT_EQ(geschrieben, (std::vector<int>{1, 19, 198, 1985}));
    // One check for each of the four keys, and none of them counted as a silent one.
    EXPECT_EQ(pruefungen, 4);
    EXPECT_EQ(stille_pruefungen, 0);
    struct SEingabe {
        const char* text;
        int wert;
        const char* steht;
    };
    // Each row gives the typed text, the stored number and the text left in the field. Characters
    // that are not digits are refused one by one while the rest is kept: "-5" leaves 5, "19x7"
    // leaves 197, and "abc" leaves nothing, so the column becomes 99999999.
    const SEingabe faelle[] = {
        {"", 99999999, ""},
        {"2001", 2001, "2001"},
        // Out of range but intermediate: kept and written.
        {"1850", 1850, "1850"},
        {"-5", 5, "5"},
        {"19x7", 197, "197"},
        {"abc", 99999999, ""},
    };
    for (const SEingabe& f : faelle) {
        orvesta::test::tippe_gas_feld(seite.fbjahrE, QString::fromLatin1(f.text));
        EXPECT_EQ(s->gib_uint(e_gs_i_ubj, true), f.wert) << f.text;
        EXPECT_EQ(seite.fbjahrE->text(), QString::fromLatin1(f.steht)) << f.text;
    }
    // A stored 0 or unset shows the empty field.
    for (int wert : {0, 99999999, 1999}) {
        auto z = neue_stoerung("4");
        // Sets the column on a fresh record before it is loaded. For 0 and for 99999999 the field
        // looks the same, empty and in the mandatory colour, yet the record keeps its own number:
        // a stored 0 must not turn into 99999999 just because the page was opened.
        z->setze_uint(e_gs_i_ubj, wert);
        seite.setze_stoerung(z.get());
        EXPECT_EQ(seite.fbjahrE->text(), wert == 1999 ? QStringLiteral("1999") : QString()) << wert;
        EXPECT_EQ(z->gib_uint(e_gs_i_ubj, true), wert) << "filling writes nothing";
        EXPECT_EQ(seite.fbjahrE->gib_aktuelle_farbe() == gib_sv_farbe_pflichteintrag().gib_qcolor(), wert != 1999)
            << wert;
    }
}

TEST_F(Kundenanlage, AnlagenteilkatalogNachJahrUndStoerort)
{
    struct SFall {
        int jahr;
        const char* ort_beim_bau;
        const char* katalog;
    };
    // From these rows: 2017 and 2018 give "Anlagenteile", even with an empty location. In 2014 the
    // location decides, with 4 and 5 giving "Anlagenart_K" and an empty one "Anlagenart_E". The
    // 2011 record with location 21 gives "Anlagenart_E" too.
    const SFall faelle[] = {{2018, "4", "Anlagenteile"},
                            {2017, "", "Anlagenteile"},
                            {2014, "4", "Anlagenart_K"},
                            {2014, "5", "Anlagenart_K"},
                            {2014, "", "Anlagenart_E"},
                            {2011, "21", "Anlagenart_E"}};
    for (const SFall& f : faelle) {
        auto s = neue_stoerung(f.ort_beim_bau, f.jahr);
        // The record goes to the constructor and setze_stoerung is not called in this loop, so the
        // catalogue seen here was chosen while the page was built.
        CGasKundenanlage_widget seite(s.get());
        EXPECT_EQ(seite.fAnlageteilAuswahl->gib_infobasis(), katalog(f.katalog)) << f.jahr << " " << f.ort_beim_bau;
    }
    // Built while the location was empty, loaded after it became "5": the
    // list keeps "Anlagenart_E", loading checks against "Anlagenart_K".
    auto s = neue_stoerung("", 2014);
    CGasKundenanlage_widget seite(s.get());
    s->setze_string(e_gs_s_stoerort, CQString("5"));
    s->setze_string(e_gs_s_uar, CQString("E10"));
    seite.setze_stoerung(s.get());
    EXPECT_EQ(seite.fAnlageteilAuswahl->gib_infobasis(), katalog("Anlagenart_E"));
    EXPECT_EQ(seite.fAnlageteilAuswahl->gib_text(), "") << "E10 is not in Anlagenart_K";
    // "2" passes the check against "Anlagenart_K" and is shown, although the pick list itself
    // still holds "Anlagenart_E".
    s->setze_string(e_gs_s_uar, CQString("2"));
    seite.setze_stoerung(s.get());
    EXPECT_EQ(seite.fAnlageteilAuswahl->gib_text(), "2");
    EXPECT_EQ(s->gib_string(e_gs_s_uar), "2");
}

TEST_F(Kundenanlage, AuswahlenSchreibenIhreSpalteUndPruefen)
{
    auto s = neue_stoerung("4", 2018);
    CGasKundenanlage_widget seite(s.get());
    seite.setze_stoerung(s.get());
    struct SFall {
        CPopupAuswahl* auswahl;
        const char* code;
        int spalte;
    };
    const SFall faelle[] = {{seite.fGasartAuswahl, "H", e_gs_s_uav},
                            {seite.fGebaeudeartAuswahl, "3", e_gs_s_komp_kunde_hausart},
                            {seite.fEreignisursacheAuswahl, "2", e_gs_s_uus},
                            {seite.fAnlageteilAuswahl, "9", e_gs_s_uar}};
    // Counts the expected checks along with the loop, so a choice that triggers two checks fails
    // at its own row and not only in the total.
    int n = 0;
    for (const SFall& f : faelle) {
        // The column already points to its pick list before the choice, as loading has made the
        // link.
        EXPECT_EQ(s->gib_eingabe(f.spalte), f.auswahl->gib_eingabeinterface()) << f.code;
        waehle(f.auswahl, f.code);
        EXPECT_EQ(s->gib_string(f.spalte), f.code) << f.code;
        EXPECT_EQ(pruefungen, ++n) << f.code;
    }
    EXPECT_EQ(stille_pruefungen, 0);
    // The event row is never shown and links nothing.
    EXPECT_TRUE(seite.fEreignisAuswahl->isHidden());
    EXPECT_TRUE(seite.LEreignis->isHidden());
    EXPECT_EQ(s->gib_eingabe(e_gs_s_ua), nullptr);

    // A second record: the stored codes shown, an unknown one leaves the
    // pick list as it was; nothing written back and no checks.
    auto z = neue_stoerung("5", 2018);
    z->setze_string(e_gs_s_uav, CQString("L"));
    // "77" is the code the catalogue does not know. The list therefore goes on showing the "3"
    // chosen for the first record, while "L" and "9" are taken over.
    z->setze_string(e_gs_s_komp_kunde_hausart, CQString("77"));
    z->setze_string(e_gs_s_uus, CQString("9"));
    z->setze_uint(e_gs_i_ubj, 1990);
    const QStringList vorher = gas_stoerungsabbild(*z);
    // The four choices above have raised the counter, so it is set back to make the zero below
    // speak for this load alone.
    pruefungen = 0;
    seite.setze_stoerung(z.get());
    EXPECT_EQ(gas_stoerungsabbild(*z), vorher);
    EXPECT_EQ(pruefungen, 0);
    EXPECT_EQ(seite.fGasartAuswahl->gib_text(), "L");
    EXPECT_EQ(seite.fGebaeudeartAuswahl->gib_text(), "3");
    EXPECT_EQ(seite.fEreignisursacheAuswahl->gib_text(), "9");
    EXPECT_EQ(seite.fbjahrE->text(), "1990");
    // The link belongs to the record and not just to the page, so the newly loaded one needs its
    // own.
    EXPECT_EQ(z->gib_eingabe(e_gs_s_uar), seite.fAnlageteilAuswahl->gib_eingabeinterface());
}

TEST_F(Kundenanlage, TexteUndBildschirmfoto)
{
    auto s = neue_stoerung("4", 2018);
    s->setze_string(e_gs_s_uav, CQString("H"));
    s->setze_uint(e_gs_i_ubj, 1987);
    CGasKundenanlage_widget seite(s.get(), nullptr, "Kundenanlage");
    seite.setze_stoerung(s.get());
    // Takes the larger of preferred and current size in each direction, so the page is not made
    // smaller than it already is.
    seite.resize(seite.sizeHint().expandedTo(seite.size()));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    orvesta::test::speichere_gas_bild(&seite, "gas_kundenanlage.png");
}

}  // namespace
