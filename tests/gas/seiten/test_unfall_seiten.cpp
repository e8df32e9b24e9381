// The accident pages of the gas fault form: what typed texts store, that
// showing a fault writes back only the counts it sets to 0, what shows by
// fault location, scheme and customer version, the older page's pipe data
// by accident place and its drop / take-over for the onset pages, refused
// negative counts, and the pages hosted in the real form.
#include "gas/seiten/cunfall_alt_widget.h"
#include "gas/seiten/cunfall_hilfen.h"
#include "gas/seiten/cunfall_widget.h"
#include "gas/seiten/cunfalloe_widget.h"
#include "gas/seiten/gas_unfallseiten_registrierung.h"

#include "gas/model/gas_fremddienste.h"
#include "foundation/core/cfehler.h"
#include "foundation/widgets/clineedit.h"
#include "tests/gas/seiten/unfall_testhilfen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

using namespace orvesta::test;
using S = EGasStoerungsseite;

namespace {

// Checks the three accident pages, older, current and Austrian, against the fault record they
// edit. Typed texts go through a common helper that finds the edit by name, types and reads the
// column back; selections, locking and clearing have tests of their own. Showing a record comes
// before each action, and it may itself turn unset counts into 0, so snapshots and the counter of
// rule checks are taken with that in mind. The last part opens the pages in the real form and
// checks which one appears for a given report year, customer version and accident state.
struct STextFall {
    const char* feld;
    const char* text;
    int spalte;
    double wert;  // numbers
    const char* gespeichert;  // texts; null for a number column
};

// Works for the three page classes because the edits are looked up by object name, hidden ones
// included. Cases run in order on one record, so a later row for the same column replaces the
// value of the earlier one.
template <class Seite>
void pruefe_texte(Seite& seite, CGasStoerung& s, std::initializer_list<STextFall> faelle)
{
    for (const STextFall& f : faelle) {
        auto* feld = seite.template findChild<QLineEdit*>(QLatin1String(f.feld));
        // A misspelled name ends the helper here instead of typing into a null pointer.
        ASSERT_TRUE(feld) << f.feld;
        tippe(feld, f.text);
        // Number columns are read as double first and as unsigned if that gives kUnfallUnset. An
        // amount of 2500 is found by the first read, a count of 3 by the second; if both are
        // unset, the result is kUnfallUnset, as the rows with empty text expect.
        if (f.gespeichert)
            EXPECT_EQ(s.gib_string(f.spalte), QString::fromUtf8(f.gespeichert)) << f.feld << " '" << f.text << "'";
        else
            EXPECT_DOUBLE_EQ(s.gib_double(f.spalte, true) == kUnfallUnset ? s.gib_uint(f.spalte, true)
                                                                          : s.gib_double(f.spalte, true),
                             f.wert)
                << f.feld << " '" << f.text << "'";
    }
}

double zahl(const CGasStoerung& s, int spalte)
{
    const double d = s.gib_double(spalte, true);
    return d != kUnfallUnset ? d : s.gib_uint(spalte, true);
}

}  // namespace

TEST(UnfallHilfen, CountsAndAmountsRefuseNegativeAndForeignTexts)
{
    EXPECT_EQ(gib_unfall_anzahl(QStringLiteral("12")), 12);
    // Zero is a valid count and must not be confused with an empty text, which gives kUnfallUnset.
    EXPECT_EQ(gib_unfall_anzahl(QStringLiteral("0")), 0);
    EXPECT_EQ(gib_unfall_anzahl(QStringLiteral("")), kUnfallUnset);
    // The text counts as a whole; the leading 12 is not rescued.
    EXPECT_EQ(gib_unfall_anzahl(QStringLiteral("12abc")), kUnfallUnset);
    EXPECT_EQ(gib_unfall_anzahl(QStringLiteral("-3")), kUnfallUnset) << "an unsigned count takes no minus";
    EXPECT_DOUBLE_EQ(gib_unfall_betrag(QStringLiteral("1234")), 1234.0);
    EXPECT_DOUBLE_EQ(gib_unfall_betrag(QStringLiteral("1500.5")), 1500.5);
    // A negative amount is refused outright, not turned into 5. The 7 expected from typing "-7" on
    // the page comes from the edit not taking the minus key.
    EXPECT_DOUBLE_EQ(gib_unfall_betrag(QStringLiteral("-5")), kUnfallUnset);
    EXPECT_DOUBLE_EQ(gib_unfall_betrag(QStringLiteral("x")), kUnfallUnset);
}

// ---- older page

class UnfallAltSeite : public UnfallSeitenTest {};

TEST_F(UnfallAltSeite, TypedTextsLandInTheirColumnsWithTheRuleCheck)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2009));
    // Flag and accident code have to be set before the fault is shown. On a record with neither,
    // the page disables the number edits and typing would have no effect.
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    s->setze_string(e_gs_s_us, CQString("2"));
    CUnfall_alt_widget seite;
    seite.setze_stoerung(s);
    // Read after showing, so that only checks caused by typing count.
    const int vorher = fpruefungen;
    // The injured count goes 3, unset, 4: an empty edit gives an unset column, not 0. The lone
    // minus leaves the edit empty and so undoes the 1 typed into the column of deaths before it.
    pruefe_texte(seite, *s,
                 {{"fNameChefLineEdit", "Dr. Weber", e_gs_s_unametechn, 0, "Dr. Weber"},
                  {"fNameGVULineEdit", "Frau Kuehn", e_gs_s_unameansprech, 0, "Frau Kuehn"},
                  {"fTelefonGVULineEdit", "0711 4711", e_gs_s_utelefonansprech, 0, "0711 4711"},
                  {"fFaxGVULineEdit", "0711 4712", e_gs_s_ufaxansprech, 0, "0711 4712"},
                  {"fUVALineEdit", "3", e_gs_i_uva, 3, nullptr},
                  {"fUVALineEdit", "", e_gs_i_uva, kUnfallUnset, nullptr},
                  {"fUVALineEdit", "-4", e_gs_i_uva, 4, nullptr},  // no minus sign
                  {"fUTALineEdit", "1", e_gs_i_uta, 1, nullptr},
                  {"fUTALineEdit", "-", e_gs_i_uta, kUnfallUnset, nullptr},
                  {"fUGSLineEdit", "2500", e_gs_d_ugs, 2500, nullptr},
                  {"fUGSLineEdit", "-7", e_gs_d_ugs, 7, nullptr},
                  {"fUBJLineEdit", "1987", e_gs_i_ubj, 1987, nullptr}});
    EXPECT_GT(fpruefungen, vorher);

    waehle(seite.fUAAuswahl, "12");
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QStringLiteral("12"));
    waehle(seite.fUAVAuswahl, "1");
    EXPECT_EQ(s->gib_string(e_gs_s_uav), QStringLiteral("1"));
    speichere_gas_bild(&seite, "unfall_alt.png");
    EXPECT_TRUE(pruefe_texte_passen(&seite));
}

// Showing may change two columns, the counts uva and uta, which go from unset to 0. The rest of
// the record has to stay as it was, and no rule check may run.
TEST_F(UnfallAltSeite, ShowingAFaultSetsOnlyUnsetCountsAndRunsNoCheck)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2009));
    s->setze_string(e_gs_s_unametechn, CQString("Weber"));
    s->setze_uint(e_gs_i_ubj, 0);
    s->setze_double(e_gs_d_ugs, 1234567);
    // Taken while both counts are still unset; the end of the test restores that state before
    // comparing.
    QStringList vorher = stoerungsabbild(*s);
    CUnfall_alt_widget seite;
    seite.setze_stoerung(s);
    EXPECT_EQ(fpruefungen, 0);
    EXPECT_EQ(seite.fUVALineEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(seite.fUTALineEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(s->gib_uint(e_gs_i_uva, true), 0);
    EXPECT_EQ(s->gib_uint(e_gs_i_uta, true), 0);
    EXPECT_EQ(seite.fNameChefLineEdit->text(), QStringLiteral("Weber"));
    EXPECT_TRUE(seite.fUBJLineEdit->text().isEmpty()) << "year 0 is not shown";
    // The amount is shown with six significant digits, so 1234567 becomes 1.23457e+06. The
    // comparison at the end shows that this shortened text is not stored.
    EXPECT_EQ(seite.fUGSLineEdit->text(), QStringLiteral("1.23457e+06"));
    // Undoes the two expected changes by hand. If the snapshots then agree, these two were the
    // only ones.
    s->setze_uint(e_gs_i_uva, kUnfallUnset);
    s->setze_uint(e_gs_i_uta, kUnfallUnset);
    EXPECT_EQ(stoerungsabbild(*s), vorher) << "nothing else written back";
}

// Place "K" empties the pipe columns in the record but leaves the keys in the locked fields. Those
// fields are the memory from which place "E" fills the record again, so clearing them would lose
// "PE" and "2".
TEST_F(UnfallAltSeite, PlaceKLocksThePipeDataAndPlaceEBringsThemBack)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2009));
    s->setze_string(e_gs_s_uo, CQString("E"));
    s->setze_string(e_gs_s_urm, CQString("PE"));
    s->setze_string(e_gs_s_unw, CQString("2"));
    CUnfall_alt_widget seite;
    seite.setze_stoerung(s);
    EXPECT_EQ(seite.fURMAuswahl->gib_text(), QStringLiteral("PE"));
    EXPECT_EQ(s->gib_unfallursachenkatalog_name(), QStringLiteral("Unfallursache_E"));

    waehle(seite.fUOAuswahl, "K");
    EXPECT_EQ(s->gib_string(e_gs_s_uo), QStringLiteral("K"));
    // Either a disabled button or a disabled edit counts as locked; the field fails only if both
    // can be used.
    EXPECT_FALSE(seite.fURMAuswahl->ist_knopf_aktiv() && seite.fURMAuswahl->gib_edit()->isEnabled());
    EXPECT_TRUE(s->gib_string(e_gs_s_urm).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_unw).isEmpty());
    EXPECT_EQ(seite.fURMAuswahl->gib_text(), QStringLiteral("PE")) << "the field keeps showing its key";

    // A place between "K" and "E" shows that leaving "K" is not enough: the data returns with "E"
    // itself.
    waehle(seite.fUOAuswahl, "1");
    EXPECT_TRUE(s->gib_string(e_gs_s_urm).isEmpty()) << "another place changes nothing";

    waehle(seite.fUOAuswahl, "E");
    EXPECT_TRUE(seite.fURMAuswahl->gib_edit()->isEnabled());
    EXPECT_EQ(s->gib_string(e_gs_s_urm), QStringLiteral("PE"));
    EXPECT_EQ(s->gib_string(e_gs_s_unw), QStringLiteral("2"));
}

// Clearing treats the edits and the selections differently. Edits and columns are both reset,
// while selections keep their key and only the columns are emptied, so that a later take-over can
// write the keys back.
TEST_F(UnfallAltSeite, DropAndTakeOverOfTheAccidentData)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2009));
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    s->setze_string(e_gs_s_us, CQString("3"));
    CUnfall_alt_widget seite;
    // The two calls go through the page interface, which is how a page that knows no concrete
    // accident page reaches them.
    CGasStoerungsseite* schnittstelle = &seite;
    seite.setze_stoerung(s);
    tippe(seite.fNameChefLineEdit, "Weber");
    tippe(seite.fUVALineEdit, "2");
    tippe(seite.fUGSLineEdit, "800");
    tippe(seite.fUBJLineEdit, "1975");
    waehle(seite.fUAAuswahl, "11");
    waehle(seite.fURMAuswahl, "ST");

    schnittstelle->leere_unfalldaten();
    EXPECT_TRUE(s->gib_string(e_gs_s_unametechn).isEmpty());
    EXPECT_TRUE(seite.fNameChefLineEdit->text().isEmpty());
    // The count goes back to 0, the state after showing a fresh fault, whereas amount and year
    // become unset.
    EXPECT_EQ(s->gib_uint(e_gs_i_uva, true), 0);
    EXPECT_EQ(seite.fUVALineEdit->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_ugs, true), kUnfallUnset);
    EXPECT_EQ(s->gib_uint(e_gs_i_ubj, true), kUnfallUnset);
    EXPECT_TRUE(s->gib_string(e_gs_s_ua).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_urm).isEmpty());
    EXPECT_EQ(seite.fUAAuswahl->gib_text(), QStringLiteral("11")) << "selections keep what they show";

    seite.fUBJLineEdit->setText(QStringLiteral("1980"));
    // A wrong key is put into the record so that the take-over has to overwrite it with the "11"
    // still shown, not just fill an empty column.
    s->setze_string(e_gs_s_ua, CQString("zz"));
    schnittstelle->uebernimm_unfalldaten();
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QStringLiteral("11"));
    EXPECT_EQ(s->gib_string(e_gs_s_urm), QStringLiteral("ST"));
    // The edit shows "0" since the clearing, so the take-over stores 0 and not the 2 typed at the
    // start.
    EXPECT_EQ(s->gib_uint(e_gs_i_uva, true), 0);
    EXPECT_EQ(s->gib_uint(e_gs_i_ubj, true), 1980);
    EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_ugs, true), kUnfallUnset) << "empty amount edit";
}

// Without pipe data the page neither shows these fields nor links them to the record. Clearing
// therefore leaves the stored "ST" alone, but a take-over does write the column and empties it.
TEST_F(UnfallAltSeite, CustomerVersion1HasNoPipeData)
{
    CGasFormularUmgebung umgebung(1);
    CGasStoerung* s = stoerung(netz(2009));
    s->setze_string(e_gs_s_urm, CQString("ST"));
    CUnfall_alt_widget seite;
    seite.setze_stoerung(s);
    EXPECT_TRUE(seite.fURMAuswahl->isHidden());
    EXPECT_TRUE(seite.LUNW->isHidden());
    // A null link means the page did not enter a field for this column; the accident place next to
    // it is still linked.
    EXPECT_EQ(s->gib_eingabe(e_gs_s_urm), nullptr);
    EXPECT_NE(s->gib_eingabe(e_gs_s_uo), nullptr);
    seite.leere_unfalldaten();
    EXPECT_EQ(s->gib_string(e_gs_s_urm), QStringLiteral("ST"));
    seite.uebernimm_unfalldaten();
    EXPECT_TRUE(s->gib_string(e_gs_s_urm).isEmpty());
}

// Disabling outlasts the record that caused it: the same page later shows a relevant fault and its
// count edits stay off.
TEST_F(UnfallAltSeite, NotAccidentRelevantDisablesTheNumbersForGood)
{
    CGasFormularUmgebung umgebung;
    CGasNetz* n = netz(2009);
    CGasStoerung* s = stoerung(n);
    CUnfall_alt_widget seite;
    seite.setze_stoerung(s);
    for (QLineEdit* e : {seite.fUVALineEdit, seite.fUTALineEdit, seite.fUBJLineEdit, seite.fUGSLineEdit})
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    // The second fault is built by hand in the same network under a number of its own, since both
    // records have to exist at once while the page changes from one to the other.
    auto* relevant = new CGasStoerung(n->gib_schluessel());
    relevant->setze_netz(n);
    relevant->setze_nummer(CQString("00043"));
    relevant->setze_komplett_eingelesen(true);
    CGasStoerung::fuege_geladene_stoerung_hinzu(relevant);
    relevant->setze_bool(e_gs_b_DVGWrelevant, true);
    relevant->setze_string(e_gs_s_us, CQString("2"));
    // The page changes records without being detached first, so it has to withdraw its links from
    // the old fault itself.
    seite.setze_stoerung(relevant);
    EXPECT_FALSE(seite.fUVALineEdit->isEnabled());
    EXPECT_EQ(s->gib_eingabe(e_gs_s_uo), nullptr) << "the previous record's links are taken back";
}

// ---- current page

class UnfallSeite : public UnfallSeitenTest {};

TEST_F(UnfallSeite, TypedTextsLandInTheirColumns)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    // Location "4" is the one in the arrangement test that shows the amount edit, which is typed
    // into below.
    s->setze_string(e_gs_s_stoerort, CQString("4"));
    CUnfall_widget seite;
    seite.setze_stoerung(s);
    pruefe_texte(seite, *s,
                 {{"fNameE", "Herr Ost", e_gs_s_unameansprech, 0, "Herr Ost"},
                  {"fTelefonE", "089 1", e_gs_s_utelefonansprech, 0, "089 1"},
                  {"fAufstellungE", "Keller", e_gs_s_unfallortort, 0, "Keller"},
                  {"fverletzteE", "2", e_gs_i_uva, 2, nullptr},
                  {"fverletzteE", "", e_gs_i_uva, kUnfallUnset, nullptr},
                  {"ftoteE", "-1", e_gs_i_uta, 1, nullptr},  // no minus sign
                  {"ftote_erstickenE", "5", e_gs_i_utea, 5, nullptr},
                  {"fsachsachadenE", "1234", e_gs_d_ugs, 1234, nullptr},
                  {"fsachsachadenE", "-9", e_gs_d_ugs, 9, nullptr}});
    // The box is hidden at location "4", yet a change of its state still reaches the record.
    seite.fschadenCB->setChecked(true);
    EXPECT_TRUE(s->gib_bool(e_gs_b_schaden));
    speichere_gas_bild(&seite, "unfall.png");
    EXPECT_TRUE(pruefe_texte_passen(&seite));
}

// Storing and checking are separate: the edits for suffocated persons and for the place store
// without a check, as does the damage box, while counts and name run one.
TEST_F(UnfallSeite, RuleCheckOnlyForTheEditsThatAskForIt)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CUnfall_widget seite;
    seite.setze_stoerung(s);
    EXPECT_EQ(fpruefungen, 0);
    struct SFall {
        QLineEdit* feld;
        bool pruefung;
    };
    for (const SFall& f : {SFall{seite.ftote_erstickenE, false}, SFall{seite.fAufstellungE, false},
                           SFall{seite.fverletzteE, true}, SFall{seite.ftoteE, true}, SFall{seite.fNameE, true}}) {
        // Read anew for each edit, so a check caused by the previous one is not credited to this
        // one.
        const int vorher = fpruefungen;
        // "7" differs from the "0" or empty text shown before, so the edit does report a change.
        f.feld->setText(QStringLiteral("7"));
        EXPECT_EQ(fpruefungen > vorher, f.pruefung) << f.feld->objectName().toStdString();
    }
    const int vorher = fpruefungen;
    seite.fschadenCB->toggle();
    EXPECT_EQ(fpruefungen, vorher);
}

TEST_F(UnfallSeite, ShowingSetsUnsetValuesToZeroAndTruncatesTheAmount)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_string(e_gs_s_stoerort, CQString("5"));
    CUnfall_widget seite;
    seite.setze_stoerung(s);
    EXPECT_EQ(seite.fverletzteE->text(), QStringLiteral("0"));
    EXPECT_EQ(s->gib_uint(e_gs_i_utea, true), 0);
    EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_ugs, true), 0.0);
    // Changed in the record behind the page, then shown again. The display cuts off the fraction
    // and does not round: 1234.99 gives "1234", not "1235".
    s->setze_double(e_gs_d_ugs, 1234.99);
    seite.fuelle(s);
    EXPECT_EQ(seite.fsachsachadenE->text(), QStringLiteral("1234"));
    EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_ugs, true), 1234.99) << "showing does not round the record";
}

struct SAnordnung {
    const char* ort;
    const char* label;
    const char* titel;
    // True for a location at the customer: the amount edit shows, while the damage box and the
    // count of suffocated persons are hidden. False turns all three round.
    bool kunde;
};

TEST_F(UnfallSeite, TheFaultLocationArrangesThePage)
{
    CGasFormularUmgebung umgebung;
    CGasStoerung* s = stoerung(netz(2023));
    CUnfall_widget seite;
    for (const SAnordnung& f : {SAnordnung{"4", "Unfallort", "Unfallumfang", true},
                                SAnordnung{"21", "Aufstellungsort", "Ereignisfolgen", false},
                                SAnordnung{"98", "Ortsbezeichung", "Ereignisfolgen", false},
                                SAnordnung{"1", "Ortsbezeichung", "Ereignisfolgen", false}}) {
        s->setze_string(e_gs_s_stoerort, CQString(f.ort));
        // Detaching first makes the next fuelle start without a fault, so the page arranges itself
        // anew although it gets the same record with another location. Null has to be accepted
        // here.
        seite.setze_stoerung(nullptr);
        seite.fuelle(s);
        EXPECT_EQ(seite.LAufstellung->text(), QString::fromUtf8(f.label)) << f.ort;
        EXPECT_EQ(seite.groupBox->title(), QString::fromUtf8(f.titel)) << f.ort;
        EXPECT_EQ(seite.fsachsachadenE->isHidden(), !f.kunde) << f.ort;
        EXPECT_EQ(seite.fschadenCB->isHidden(), f.kunde) << f.ort;
        EXPECT_EQ(seite.ftote_erstickenE->isHidden(), f.kunde) << f.ort;
    }
}

TEST_F(UnfallSeite, AnEmptiedContactFieldTakesTheDvgwDefault)
{
    CGasFormularUmgebung umgebung;
    // Answers for one operator only, so a filled field also proves that the page asked with the
    // operator number of the fault's network.
    registriere_gas_dvgw_ansprechpartner([](const CQString& evu, int) -> std::pair<CQString, CQString> {
        if (evu == QLatin1String("9870001")) return {CQString("Frau Vorgabe"), CQString("0800 1")};
        return {};
    });
    CGasStoerung* s = stoerung(netz(2023));
    CUnfall_widget seite;
    seite.setze_stoerung(s);
    tippe(seite.fNameE, "Herr X");
    // The edit had to hold text first, since clearing an empty edit changes nothing. The clearing
    // then puts the default into the edit and the record, so the user cannot leave the field empty
    // while a default exists.
    seite.fNameE->clear();
    EXPECT_EQ(seite.fNameE->text(), QStringLiteral("Frau Vorgabe"));
    EXPECT_EQ(s->gib_string(e_gs_s_unameansprech), QStringLiteral("Frau Vorgabe"));
    seite.fTelefonE->setText(QStringLiteral("1"));
    seite.fTelefonE->clear();
    EXPECT_EQ(s->gib_string(e_gs_s_utelefonansprech), QStringLiteral("0800 1"));
    // An empty function removes the source. It serves the last check and also keeps the invented
    // defaults away from later tests.
    registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner());
    seite.fNameE->setText(QStringLiteral("Y"));
    seite.fNameE->clear();
    EXPECT_TRUE(s->gib_string(e_gs_s_unameansprech).isEmpty()) << "no default: the name stays empty";
}

// ---- Austrian page

class UnfallOESeite : public UnfallSeitenTest {};

TEST_F(UnfallOESeite, TypedTextsAndSelectionsLandInTheirColumns)
{
    CGasFormularUmgebung umgebung(5);
    CGasStoerung* s = stoerung(netz(2023));
    // The count edits need the DVGW flag; without it they are disabled, as the next test shows.
    s->setze_bool(e_gs_b_DVGWrelevant, true);
    CUnfallOE_widget seite;
    seite.setze_stoerung(s);
    pruefe_texte(seite, *s,
                 {{"fNameGVULineEdit", "Frau Gruber", e_gs_s_unameansprech, 0, "Frau Gruber"},
                  {"fTelefonGVULineEdit", "+43 1", e_gs_s_utelefonansprech, 0, "+43 1"},
                  {"fEMailGVULineEdit", "a@b.at", e_gs_s_uemailansprech, 0, "a@b.at"},
                  {"fUVALineEdit", "4", e_gs_i_uva, 4, nullptr},
                  {"fUVALineEdit", "", e_gs_i_uva, kUnfallUnset, nullptr},
                  {"fUTALineEdit", "-2", e_gs_i_uta, 2, nullptr}});
    waehle(seite.fUAAuswahl, "10");
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QStringLiteral("10"));
    waehle(seite.fURMAuswahl, "PE");
    EXPECT_EQ(s->gib_string(e_gs_s_urm), QStringLiteral("PE"));
    const int vorher = fpruefungen;
    seite.fsachschadencB->setChecked(true);
    // This box writes the ugs flag, while the box of the current page writes the schaden flag. The
    // two columns must not be mixed up.
    EXPECT_TRUE(s->gib_bool(e_gs_b_ugs));
    EXPECT_FALSE(s->gib_bool(e_gs_b_schaden));
    EXPECT_EQ(fpruefungen, vorher) << "the flag runs no check";
    speichere_gas_bild(&seite, "unfall_oe.png");
    EXPECT_TRUE(pruefe_texte_passen(&seite));
}

TEST_F(UnfallOESeite, UnknownKeysStayInTheRecordAndCountsNeedRelevance)
{
    CGasFormularUmgebung umgebung(5);
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_string(e_gs_s_ua, CQString("12"));  // not in "Unfallart_OE"
    CUnfallOE_widget seite;
    seite.setze_stoerung(s);
    EXPECT_TRUE(seite.fUAAuswahl->gib_text().isEmpty());
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QStringLiteral("12"));
    EXPECT_FALSE(seite.fUVALineEdit->isEnabled());
    EXPECT_FALSE(seite.fUTALineEdit->isEnabled());
    // The disabled edit does not prevent the unset count from becoming 0 when the fault is shown.
    EXPECT_EQ(s->gib_uint(e_gs_i_uva, true), 0);
    EXPECT_EQ(fpruefungen, 0);
}

TEST_F(UnfallOESeite, ARefusedKeyIsReportedAndTheFieldEmptied)
{
    CGasFormularUmgebung umgebung(5);
    CGasStoerung* s = stoerung(netz(2023));
    CUnfallOE_widget seite;
    seite.setze_stoerung(s);
    SGasPlausiDienste dienste;
    // The replacement check throws in place of a finding. It is registered after the fault is
    // shown, so the exception falls into the handling of the selection.
    dienste.plausibilisiere = [](CGasStoerung&, CGasPlausiErgebnisse&, QString&, bool) {
        throw CFehler(E_EINGABEFEHLER, "kaputt");
    };
    registriere_gas_plausi_dienste(dienste);
    CBoxAntwort antwort;
    // The key is stored before the check runs. When the check throws, the page reports the key and
    // empties the field, but "10" stays in the record.
    waehle(seite.fUAAuswahl, "10");
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("10 ist keine gültige Kennziffer!")));
    EXPECT_TRUE(seite.fUAAuswahl->gib_text().isEmpty());
    EXPECT_EQ(s->gib_string(e_gs_s_ua), QStringLiteral("10")) << "what was stored before the error stays";
}

// ---- hosted in the fault form

struct SFormFall {
    // Also becomes part of the test name and of the image file, so it is limited to letters,
    // digits and underscores.
    const char* name;
    unsigned kunde;
    int jahr;
    // Class name as text, because the test compares it through the meta object and so needs no
    // type per case.
    const char* typ;  // null: no accident tab
    bool unfall;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would list the bytes of the struct.
void PrintTo(const SFormFall& fall, std::ostream* os) { *os << fall.name; }

class UnfallImFormular : public UnfallSeitenTest, public ::testing::WithParamInterface<SFormFall> {};

TEST_P(UnfallImFormular, TheAccidentTabShowsItsPage)
{
    const SFormFall& fall = GetParam();
    CGasFormularUmgebung umgebung(fall.kunde);
    // Comes before the form is built, because the form takes its accident page from the registered
    // ones.
    registriere_gas_unfall_und_schadensseiten();
    CGasStoerung* s = stoerung(netz(fall.jahr));
    s->setze_bool(e_gs_b_DVGWrelevant, fall.unfall);
    s->setze_string(e_gs_s_ua, CQString(fall.unfall ? "1" : "91"));
    s->setze_string(e_gs_s_stoerort, CQString("2"));
    s->setze_uint(e_gs_i_uva, 1);
    {
        CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
        f.setze_stoerung(s, false);
        const int index = tabs(f).indexOf(QStringLiteral("Unfälle"));
        // Without an expected page the tab has to be absent, so indexOf gives -1. The form is
        // closed and the test ends before the checks that need an index.
        if (!fall.typ) {
            EXPECT_LT(index, 0) << tabs(f).join(QLatin1Char(',')).toStdString();
            f.close();
            return;
        }
        ASSERT_GE(index, 0) << tabs(f).join(QLatin1Char(',')).toStdString();
        // Each page class needs Q_OBJECT for this; without it the meta object would report the
        // name of its base.
        EXPECT_TRUE(f.ftabWidget->widget(index)->inherits(fall.typ));
        f.ftabWidget->setCurrentIndex(index);
        f.resize(900, 700);
        speichere_gas_bild(&f, (std::string("unfall_formular_") + fall.name + ".png").c_str());
        f.close();
    }
}

// Year 2009 brings the older page with or without an accident. For 2023 the tab depends on the
// accident, and customer version 5 gets the Austrian page in place of the current one.
INSTANTIATE_TEST_SUITE_P(Faelle, UnfallImFormular,
                         ::testing::Values(SFormFall{"alt", 0, 2009, "CUnfall_alt_widget", true},
                                           SFormFall{"alt_ohne_unfall", 0, 2009, "CUnfall_alt_widget", false},
                                           SFormFall{"g410a", 0, 2023, "CUnfall_widget", true},
                                           SFormFall{"g410a_ohne_unfall", 0, 2023, nullptr, false},
                                           SFormFall{"oesterreich", 5, 2023, "CUnfallOE_widget", true},
                                           SFormFall{"oesterreich_ohne_dvgw", 5, 2023, nullptr, false}),
                         [](const ::testing::TestParamInfo<SFormFall>& info) { return std::string(info.param.name); });
