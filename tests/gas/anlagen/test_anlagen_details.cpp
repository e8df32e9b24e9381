// The plant detail forms of a gas fault (pressure regulating, biogas and
// compressor plant): the components ticked into the record, the MOP, the
// commissioning date and the powers, that filling writes nothing back, and
// the slots through which the technical plant page gets them by the
// fault-location code.
#include "gas/anlagen/cgasbiogasanlage_widget.h"
#include "gas/anlagen/cgasdruckregelmess_widget.h"
#include "gas/anlagen/cgasverdichteranlage_widget.h"
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"
#include "gas/forms/gas_seiten.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QtTest/QTest>

#include <memory>

using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;

namespace {

// What gib_double with true as second argument answers for a MOP column without a value. The
// whole-number power columns answer 99999999 likewise. It differs from a stored 0.0, although both
// show as an empty field.
constexpr double kUnset = 99999999.0;

class AnlagenDetails : public ::testing::Test {
protected:
    void SetUp() override { registriere_gas_anlagenseiten(); }
    // The key is the same for every record, so only the fault-location code tells them apart. The
    // caller owns the record, and the forms write into it through the raw pointer they are given,
    // so it has to be alive whenever a form is edited.
    std::unique_ptr<CGasStoerung> neue_stoerung(const char* stoerort = "")
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("9870001"), CQString("00001"), 2022));
        s->setze_string(e_gs_s_stoerort, CQString(stoerort));
        return s;
    }
    CGasTestZugriff fzugriff;
    CGasFormularUmgebung fumgebung;
};

// Snapshot of the record as text, taken before and after an action to show that nothing in it
// changed.
QStringList abbild(const CGasStoerung& s) { return orvesta::test::gas_stoerungsabbild(s); }

// The three detail forms, filled with one record.
struct SDetailformen {
    explicit SDetailformen(CGasStoerung* stoerung)
    {
        druck.setze_stoerung(stoerung);
        bio.setze_stoerung(stoerung);
        verd.setze_stoerung(stoerung);
    }
    // The tests unpack this struct with auto& [druck, bio, verd], which binds by declaration order
    // and not by name. Moving a member here would hand them the wrong form.
    CGasDruckregelMess_widget druck;
    CGasBiogasanlage_widget bio;
    CGasVerdichteranlage_widget verd;
};

void tippe(QLineEdit* feld, const QString& text) { orvesta::test::tippe_gas_feld(feld, text); }

TEST_F(AnlagenDetails, DetailartNachStoerort)
{
    struct SFall {
        const char* ort;
        bool gefunden;
        EGasAnlagendetail art;
    };
    // The first character decides: "2" and "23" both give druckregel, "51" gives biogas. The text
    // is not trimmed, so " 2" starts with a blank and finds nothing.
    const SFall faelle[] = {
        {"2", true, EGasAnlagendetail::druckregel},  {"23", true, EGasAnlagendetail::druckregel},
        {"5", true, EGasAnlagendetail::biogas},      {"51", true, EGasAnlagendetail::biogas},
        {"7", true, EGasAnlagendetail::verdichter},  {"", false, EGasAnlagendetail::anzahl},
        {"1", false, EGasAnlagendetail::anzahl},     {"99", false, EGasAnlagendetail::anzahl},
        {" 2", false, EGasAnlagendetail::anzahl},
    };
    for (const SFall& f : faelle) {
        // Preset to anzahl, the value expected for a code without a detail form; a miss may
        // therefore leave the argument untouched.
        EGasAnlagendetail art = EGasAnlagendetail::anzahl;
        EXPECT_EQ(gib_gas_anlagendetail_art(QString::fromLatin1(f.ort), art), f.gefunden) << f.ort;
        EXPECT_EQ(art, f.art) << f.ort;
    }
}

TEST_F(AnlagenDetails, RegistrierteFabrikenBauenDieFormulare)
{
    // Declared before the three owning pointers, so it is destroyed after them. Each form then
    // removes itself from its parent first; the other way round the parent would delete its
    // children and the pointers would delete them again.
    QWidget gruppe;
    std::unique_ptr<CGasAnlagendetail> d(gib_gas_anlagendetail(EGasAnlagendetail::druckregel)(&gruppe));
    std::unique_ptr<CGasAnlagendetail> b(gib_gas_anlagendetail(EGasAnlagendetail::biogas)(&gruppe));
    std::unique_ptr<CGasAnlagendetail> v(gib_gas_anlagendetail(EGasAnlagendetail::verdichter)(&gruppe));
    EXPECT_NE(dynamic_cast<CGasDruckregelMess_widget*>(d.get()), nullptr);
    EXPECT_NE(dynamic_cast<CGasBiogasanlage_widget*>(b.get()), nullptr);
    EXPECT_NE(dynamic_cast<CGasVerdichteranlage_widget*>(v.get()), nullptr);
    EXPECT_EQ(d->gib_widget()->parentWidget(), &gruppe);
    auto s = neue_stoerung("71");
    s->setze_uint(e_gs_i_komp_verd_leist, 30);
    // Filled through the common base class, as a caller that knows only the factory would do it;
    // the cast below then looks at the concrete field.
    v->setze_stoerung(s.get());
    EXPECT_EQ(static_cast<CGasVerdichteranlage_widget*>(v.get())->fverd_leistlineEdit->text(), "30");
    // anzahl marks the end of the kinds and has no form, so the look-up gives an empty function
    // that must not be called.
    EXPECT_FALSE(gib_gas_anlagendetail(EGasAnlagendetail::anzahl));
}

TEST_F(AnlagenDetails, DruckregelSichtbarkeitNachStoerort)
{
    // One form serves all cases, so the order of the table is part of the test. "24" and "" follow
    // "21" and keep only the regulator box, while "210" follows "22" and keeps only the measuring
    // box.
    CGasDruckregelMess_widget form;
    struct SFall {
        const char* ort;
        bool regel, mess;
    };
    // Codes other than 21, 22 and 23 keep the visibility of the fill before.
    const SFall faelle[] = {{"2", true, true},  {"21", true, false}, {"24", true, false}, {"", true, false},
                            {"22", false, true}, {"210", false, true}, {"23", true, true},
                            {"2", true, true}};
    for (const SFall& f : faelle) {
        auto s = neue_stoerung(f.ort);
        form.setze_stoerung(s.get());
        // isHidden asks for the box's own flag. isVisible would be false throughout, because the
        // form itself is never shown.
        EXPECT_EQ(form.fdruckregekgeraetcB->isHidden(), !f.regel) << f.ort;
        EXPECT_EQ(form.fmessstreckecB->isHidden(), !f.mess) << f.ort;
    }
}

TEST_F(AnlagenDetails, FuellenSchreibtNichtsZurueck)
{
    auto s = neue_stoerung("21");
    for (int spalte : {e_gs_b_komp_regel, e_gs_b_komp_mess, e_gs_b_komp_filter, e_gs_b_komp_vorw,
                       e_gs_b_komp_sicher, e_gs_b_komp_absperr, e_gs_b_komp_elektrik, e_gs_b_komp_ausbl,
                       e_gs_b_komp_bio_sav, e_gs_b_komp_verd_zeinh})
        s->setze_bool(spalte, true);
    // Chosen because its display loses digits: the field shows 1.23457e+06, so writing the text
    // back would store 1234570 and change the snapshot.
    s->setze_double(e_gs_d_komp_mop, 1234567.0);
    s->setze_uint(e_gs_i_komp_verd_instleist, 120);
    // A stored 0 is displayed as an empty field, so writing it back would turn the 0 into an unset
    // value.
    s->setze_uint(e_gs_i_komp_verd_leist, 0);
    const QStringList vorher = abbild(*s);
    SDetailformen formen(s.get());
    auto& [druck, bio, verd] = formen;
    EXPECT_EQ(abbild(*s), vorher);
    // Covers all boxes of this form, since the loop above set each of its eight columns.
    for (QCheckBox* b : druck.findChildren<QCheckBox*>())
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    // Code 21 hides the measuring box although its column is true; the tick itself survives, as
    // the loop has just shown.
    EXPECT_TRUE(druck.fmessstreckecB->isHidden());
    EXPECT_TRUE(bio.fbio_savcB->isChecked());
    // Its column was not set above. The pressure form has its own electrics column, which was, so
    // this also shows that the two are not mixed up.
    EXPECT_FALSE(bio.fbio_elektrikcB->isChecked());
    EXPECT_EQ(bio.fMOPlineEdit->text(), "1.23457e+06");
    EXPECT_EQ(bio.fInbetriebnahmedateEdit->date(), QDate(1899, 1, 1)) << "no date: the edit keeps its own";
    EXPECT_TRUE(verd.fverd_zeinhcB->isChecked());
    EXPECT_EQ(verd.fverd_instleistlineEdit->text(), "120");
    EXPECT_EQ(verd.fverd_leistlineEdit->text(), "");
}

TEST_F(AnlagenDetails, HakenSchreibenNurIhreSpalte)
{
    // Code 23 is the one that shows both the regulator and the measuring box whatever was filled
    // before.
    auto s = neue_stoerung("23");
    SDetailformen formen(s.get());
    auto& [druck, bio, verd] = formen;
    struct SFall {
        QCheckBox* box;
        int spalte;
    };
    const SFall faelle[] = {
        {druck.fdruckregekgeraetcB, e_gs_b_komp_regel}, {druck.fmessstreckecB, e_gs_b_komp_mess},
        {druck.ffiltercB, e_gs_b_komp_filter},          {druck.fvorwaermercB, e_gs_b_komp_vorw},
        {druck.fsicherheitcB, e_gs_b_komp_sicher},      {druck.fabsperrcB, e_gs_b_komp_absperr},
        {druck.felektrikcB, e_gs_b_komp_elektrik},      {druck.fausblaesercB, e_gs_b_komp_ausbl},
        {bio.fbio_armatcB, e_gs_b_komp_bio_armat},      {bio.fbio_kondcB, e_gs_b_komp_bio_kond},
        {bio.fbio_verdcB, e_gs_b_komp_bio_verd},        {bio.fbio_mengemcB, e_gs_b_komp_bio_mengem},
        {bio.fbio_beschmcB, e_gs_b_komp_bio_beschm},    {bio.fbio_dregcB, e_gs_b_komp_bio_dreg},
        {bio.fbio_filtercB, e_gs_b_komp_bio_filter},    {bio.fbio_savcB, e_gs_b_komp_bio_sav},
        {bio.fbio_elektrikcB, e_gs_b_komp_bio_elektrik}, {bio.fbio_steuercB, e_gs_b_komp_bio_steuer},
        {bio.fbio_sonstcB, e_gs_b_komp_bio_sonst},      {verd.fverd_rohrltgcB, e_gs_b_komp_verd_rohrltg},
        {verd.fverd_einheitcB, e_gs_b_komp_verd_einheit}, {verd.fverd_zeinhcB, e_gs_b_komp_verd_zeinh},
    };
    for (const SFall& f : faelle) {
        // Every box starts unticked because the record is new, so one click sets it.
        f.box->click();
        EXPECT_TRUE(s->gib_bool(f.spalte)) << f.box->objectName().toStdString();
    }
    // All ticked; unticking one clears only its column.
    druck.ffiltercB->click();
    // The filter and electrics boxes exist in both forms with separate columns. Clearing the
    // pressure filter must leave e_gs_b_komp_bio_filter set, which the next loop checks together
    // with all other columns.
    bio.fbio_savcB->click();
    for (const SFall& f : faelle) {
        const bool frei = f.box == druck.ffiltercB || f.box == bio.fbio_savcB;
        EXPECT_EQ(s->gib_bool(f.spalte), !frei) << f.box->objectName().toStdString();
    }
}

TEST_F(AnlagenDetails, BiogasMopUndInbetriebnahme)
{
    struct SAnzeige {
        double wert;
        const char* text;
    };
    // Unset and 0.0 both give an empty field; other values appear with at most six significant
    // digits and a decimal point, so 16.0 reads "16".
    for (const SAnzeige& a : {SAnzeige{kUnset, ""}, SAnzeige{0.0, ""}, SAnzeige{4.5, "4.5"}, SAnzeige{16.0, "16"},
                              SAnzeige{1234567.0, "1.23457e+06"}}) {
        auto s = neue_stoerung("5");
        s->setze_double(e_gs_d_komp_mop, a.wert);
        CGasBiogasanlage_widget bio;
        bio.setze_stoerung(s.get());
        EXPECT_EQ(bio.fMOPlineEdit->text(), QString::fromLatin1(a.text)) << a.wert;
    }
    auto s = neue_stoerung("5");
    CGasBiogasanlage_widget bio;
    bio.setze_stoerung(s.get());
    struct SEingabe {
        const char* text;
        double wert;
    };
    // The edit shows a typed point as a comma; 4.5 is stored either way.
    for (const SEingabe& e : {SEingabe{"4.5", 4.5}, SEingabe{"4,5", 4.5}, SEingabe{"abc", kUnset}, SEingabe{"", kUnset},
                              SEingabe{"0", 0.0}, SEingabe{"12", 12.0}}) {
        // All entries go into the same form and record, so each must replace the value before it:
        // "abc" after "4,5" has to clear the stored 4.5. A typed "0" is stored as 0.0 and not as
        // unset, although filling would show it as empty.
        tippe(bio.fMOPlineEdit, QString::fromLatin1(e.text));
        EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_komp_mop, true), e.wert) << e.text;
    }
    EXPECT_EQ(bio.fMOPlineEdit->text(), "12");
    // Leaves the MOP unset again, which is why the second form below shows an empty field and not
    // "12".
    tippe(bio.fMOPlineEdit, QStringLiteral("abc"));
    EXPECT_EQ(bio.fMOPlineEdit->text(), "abc") << "every text is accepted";
    EXPECT_TRUE(s->gib_zeit(e_gs_v_komp_inbetrieb).ist_ungueltig()) << "no date written until it is changed";
    // Differs from the 1899 date the edit starts with, so the edit reports a change and the date
    // is written, with midnight as its time.
    bio.fInbetriebnahmedateEdit->setDate(QDate(2010, 3, 15));
    const CZeitVDN z = s->gib_zeit(e_gs_v_komp_inbetrieb);
    EXPECT_EQ(z.gib_qdatetime(), QDateTime(QDate(2010, 3, 15), QTime(0, 0)));
    // The next fill shows the stored date; a record without one keeps it.
    CGasBiogasanlage_widget zweite;
    zweite.setze_stoerung(s.get());
    EXPECT_EQ(zweite.fInbetriebnahmedateEdit->date(), QDate(2010, 3, 15));
    EXPECT_EQ(zweite.fMOPlineEdit->text(), "");
    auto ohne = neue_stoerung("5");
    // The same form is refilled with a record that has no date. The edit goes on showing
    // 2010-03-15 from the previous record, so the displayed date alone does not prove a stored
    // one; the record must stay without a date.
    zweite.setze_stoerung(ohne.get());
    EXPECT_EQ(zweite.fInbetriebnahmedateEdit->date(), QDate(2010, 3, 15));
    EXPECT_TRUE(ohne->gib_zeit(e_gs_v_komp_inbetrieb).ist_ungueltig());
}

TEST_F(AnlagenDetails, VerdichterLeistungenGanzeMegawatt)
{
    auto s = neue_stoerung("7");
    CGasVerdichteranlage_widget verd;
    verd.setze_stoerung(s.get());
    verd.fverd_instleistlineEdit->clear();
    // Keys are sent singly to show that the record follows every keystroke, 4 and then 45, without
    // the field having to lose focus.
    QTest::keyClick(verd.fverd_instleistlineEdit, Qt::Key_4);
    EXPECT_EQ(s->gib_uint(e_gs_i_komp_verd_instleist, true), 4);
    QTest::keyClick(verd.fverd_instleistlineEdit, Qt::Key_5);
    EXPECT_EQ(s->gib_uint(e_gs_i_komp_verd_instleist, true), 45);
    struct SEingabe {
        CLineEdit* feld;
        const char* text;
        int spalte;
        int wert;
        const char* steht;
    };
    // The order matters, because the second form below reads what the last entries left. "-3"
    // loses its sign and is stored as 3, and "x" leaves the field empty. "2.5" is no whole number,
    // so it replaces the 25 before it with unset; its null text means that the field's content is
    // not compared.
    const SEingabe faelle[] = {
        {verd.fverd_instleistlineEdit, "", e_gs_i_komp_verd_instleist, 99999999, ""},
        {verd.fverd_instleistlineEdit, "0", e_gs_i_komp_verd_instleist, 0, "0"},
        {verd.fverd_leistlineEdit, "-3", e_gs_i_komp_verd_leist, 3, "3"},
        {verd.fverd_leistlineEdit, "x", e_gs_i_komp_verd_leist, 99999999, ""},
        {verd.fverd_leistlineEdit, "25", e_gs_i_komp_verd_leist, 25, "25"},
        {verd.fverd_leistlineEdit, "2.5", e_gs_i_komp_verd_leist, 99999999, nullptr},
    };
    for (const SEingabe& f : faelle) {
        tippe(f.feld, QString::fromLatin1(f.text));
        EXPECT_EQ(s->gib_uint(f.spalte, true), f.wert) << f.text;
        if (f.steht)
            EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.steht)) << f.text;
    }
    // A stored 0 shows as the empty field.
    CGasVerdichteranlage_widget zweite;
    zweite.setze_stoerung(s.get());
    EXPECT_EQ(zweite.fverd_instleistlineEdit->text(), "");
    // Empty for another reason than the field above: "2.5" left this column unset, while the
    // installed power holds a 0.
    EXPECT_EQ(zweite.fverd_leistlineEdit->text(), "");
}

TEST_F(AnlagenDetails, TexteUndBildschirmfotos)
{
    // With code 23 both boxes that depend on the location are visible, so the text check and the
    // picture cover the full pressure form. The other two forms take the same record, since
    // filling them does not require a matching code.
    auto s = neue_stoerung("23");
    CGasDruckregelMess_widget druck;
    druck.setze_stoerung(s.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&druck));
    orvesta::test::speichere_gas_bild(&druck, "gas_druckregelmess.png");
    CGasBiogasanlage_widget bio;
    bio.setze_stoerung(s.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&bio));
    orvesta::test::speichere_gas_bild(&bio, "gas_biogasanlage.png");
    CGasVerdichteranlage_widget verd;
    verd.setze_stoerung(s.get());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&verd));
    orvesta::test::speichere_gas_bild(&verd, "gas_verdichteranlage.png");
}

}  // namespace
