// The switching-centre and protection tab: what it shows of a fault, what
// each input writes back (also clearing), the read-only state, the
// customer-centre list per user, and the tab in the entry form.
#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/schaltstelle_tab.h"

#include "zevav/db/servicegruppen.h"

#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclgroup.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <memory>

namespace {

// Ties one check box of the form to the getter and setter of its flag in the fault. Pointers to
// members are used because each test builds new tabs and faults and applies the same row to them.
struct SFlaggenfall {
    QCheckBox* ui_VADRO_OBREKT::*box;
    bool (CStoerung::*gib)() const;
    void (CStoerung::*setze)(const bool&);
    const char* name;
};

// Rows are told apart by address (&g == &f), so a flag belongs here once only. A new row is picked
// up by both flag tests, which compare each row with the whole table: 15 rows give 225 comparisons
// in a test.
const SFlaggenfall FLAGGEN[] = {
    {&ui_VADRO_OBREKT::checkL1, &CStoerung::ist_vadrol1, &CStoerung::setze_vadrol1, "L1"},
    {&ui_VADRO_OBREKT::checkL2, &CStoerung::ist_vadrol2, &CStoerung::setze_vadrol2, "L2"},
    {&ui_VADRO_OBREKT::checkL3, &CStoerung::ist_vadrol3, &CStoerung::setze_vadrol3, "L3"},
    {&ui_VADRO_OBREKT::checkM, &CStoerung::ist_vadrom, &CStoerung::setze_vadrom, "M"},
    {&ui_VADRO_OBREKT::checkAUS, &CStoerung::ist_vadroaus, &CStoerung::setze_vadroaus, "AUS"},
    {&ui_VADRO_OBREKT::checkTT1, &CStoerung::ist_vadrot1, &CStoerung::setze_vadrot1, "t1"},
    {&ui_VADRO_OBREKT::checkZwang, &CStoerung::ist_vadrozwang, &CStoerung::setze_vadrozwang, "Zwang"},
    {&ui_VADRO_OBREKT::checkUeber, &CStoerung::ist_vadroueber, &CStoerung::setze_vadroueber, "Ueber"},
    {&ui_VADRO_OBREKT::checkUSAusl, &CStoerung::ist_vadrousausl, &CStoerung::setze_vadrousausl, "USAusl"},
    {&ui_VADRO_OBREKT::checkErflProbesch, &CStoerung::ist_vadroerflprobesch, &CStoerung::setze_vadroerflprobesch,
     "ErflProbesch"},
    {&ui_VADRO_OBREKT::checkKUTstung, &CStoerung::ist_vadrokutastung, &CStoerung::setze_vadrokutastung, "KU"},
    {&ui_VADRO_OBREKT::checkDiffSchutz, &CStoerung::ist_vadrodiffschutz, &CStoerung::setze_vadrodiffschutz, "Diff"},
    {&ui_VADRO_OBREKT::checkBuchholz, &CStoerung::ist_vadrobuchholz, &CStoerung::setze_vadrobuchholz, "Buchholz"},
    {&ui_VADRO_OBREKT::checkSS_Schutz, &CStoerung::ist_vadrossschutz, &CStoerung::setze_vadrossschutz, "SS"},
    {&ui_VADRO_OBREKT::checkUeberstrTrafo, &CStoerung::ist_vadroueberstrtrafo, &CStoerung::setze_vadroueberstrtrafo,
     "Trafo"},
};

// Lists the item texts in box order, empty items included. The edit text of an editable box is not
// part of it.
QStringList eintraege(const QComboBox* box)
{
    QStringList e;
    for (int i = 0; i < box->count(); ++i) e << box->itemText(i);
    return e;
}

class Schaltstelle : public erfassung_test::ErfassungTest {
protected:
    // The admin flag and the group id are process-wide, so they are saved in the initialiser list
    // before the body changes the flag. Each test therefore starts as an ordinary user without
    // leftover service groups.
    Schaltstelle() : fadmin(CUserMan::gib_b_admin()), fgruppe(CUserMan::gib_meine_gruppenid())
    {
        loesche_servicegruppen();
        CUserMan::setze_b_admin(false);
    }
    ~Schaltstelle() override
    {
        // The tab goes first, while the fault it shows and the lists its boxes were filled from
        // still exist.
        ftab.reset();
        loesche_servicegruppen();
        // Groups added by a test, such as 7 and 8 in the customer-centre test, must not reach the
        // next one.
        CAclGroup::loesche_gruppenliste();
        CUserMan::setze_b_admin(fadmin);
        CUserMan::setze_meine_gruppenid(static_cast<unsigned>(fgruppe));
    }

    // A writable fault of the voltage group.
    CStoerung* fall(int spgruppe = E_SPG_110KV)
    {
        CStoerung* s = stoerung(1, spgruppe, true);
        s->setze_schreibschutz(false);
        return s;
    }

    // Each call replaces the tab held in ftab, so a reference returned by an earlier call dangles
    // afterwards. The tab has no parent, which leaves ftab as its only owner.
    CTabVADRO_OBREKT& zeige(CStoerung* s)
    {
        ftab = std::make_unique<CTabVADRO_OBREKT>(nullptr);
        ftab->setze_stoerung(s);
        return *ftab;
    }

    bool fadmin;
    int fgruppe;
    std::unique_ptr<CTabVADRO_OBREKT> ftab;
};

TEST_F(Schaltstelle, ZeigtJedeFlaggeAufIhremKasten)
{
    for (const SFlaggenfall& f : FLAGGEN) {
        // A new fault for each row, otherwise the flags set in earlier passes would still be
        // ticked and the comparison with a single box would fail.
        CStoerung* s = fall();
        (s->*f.setze)(true);
        CTabVADRO_OBREKT& t = zeige(s);
        for (const SFlaggenfall& g : FLAGGEN)
            EXPECT_EQ((t.form.*g.box)->isChecked(), &g == &f) << f.name << " / " << g.name;
    }
}

TEST_F(Schaltstelle, JederKastenSchreibtSeineFlagge)
{
    for (const SFlaggenfall& f : FLAGGEN) {
        CStoerung* s = fall();
        // click() acts like the user's mouse: it toggles the box and emits clicked(), which
        // setChecked() would not do. The first click has to set this one flag and leave the other
        // 14 off.
        CTabVADRO_OBREKT& t = zeige(s);
        (t.form.*f.box)->click();
        for (const SFlaggenfall& g : FLAGGEN) EXPECT_EQ((s->*g.gib)(), &g == &f) << f.name << " / " << g.name;
        (t.form.*f.box)->click();
        // The second click unticks the box, so clearing has to be written back as well as setting.
        EXPECT_FALSE((s->*f.gib)()) << f.name;
    }
}

TEST_F(Schaltstelle, TexteLadenUndZahlOhneWertLeer)
{
    CStoerung* s = fall();
    s->setze_userersteaenderung(CQString("anna"));
    s->setze_vadrofomess(CQString("FO: 5,3 km"));
    s->setze_vadrouebergriff(CQString("Feld 4"));
    s->setze_vadroausfall(12.5);
    CTabVADRO_OBREKT& t = zeige(s);
    EXPECT_EQ(t.form.vbearbeiter->text(), QStringLiteral("anna"));
    // Checks only that the text is no longer the widget's own name. Which text appears is left
    // open.
    EXPECT_NE(t.form.vschaltl->text(), QStringLiteral("vschaltl"));
    EXPECT_EQ(t.form.vfomess->text(), QStringLiteral("FO: 5,3 km"));
    EXPECT_EQ(t.form.vueber->text(), QStringLiteral("Feld 4"));
    // The number is shown with a decimal point, although the input also takes a comma (see the
    // rows with 5.3 and 5,3 below).
    EXPECT_EQ(t.form.vausfall->text(), QStringLiteral("12.5"));
    EXPECT_EQ(s->gib_vadroausfall(), 12.5);  // showing writes nothing back

    CStoerung* leer = fall();
    EXPECT_EQ(zeige(leer).form.vausfall->text(), QString());
    // 99999999.0 is what a fault without a failure value holds. The tab shows it as an empty
    // field, and showing it must not turn it into 0.
    EXPECT_EQ(leer->gib_vadroausfall(), 99999999.0);
}

// One input and its expected result. Only one of text and zahl counts in a row, depending on the
// edit: the rows for vausfall leave text null, the others leave zahl at 0.
struct STextfall {
    CLineEdit* ui_VADRO_OBREKT::*edit;
    const char* eingabe;
    const char* text;  // expected member text (for the text edits)
    double zahl;       // expected failure value (for vausfall)
};

TEST_F(Schaltstelle, EingabenSchreibenUndLassenSichLeeren)
{
    const STextfall faelle[] = {
        {&ui_VADRO_OBREKT::vueber, "Feld 7", "Feld 7", 0},      {&ui_VADRO_OBREKT::vueber, "", "", 0},
        {&ui_VADRO_OBREKT::vfomess, "FO: 2 km", "FO: 2 km", 0}, {&ui_VADRO_OBREKT::vfomess, "", "", 0},
        {&ui_VADRO_OBREKT::vausfall, "5.3", nullptr, 5.3},      {&ui_VADRO_OBREKT::vausfall, "5,3", nullptr, 5.3},
        {&ui_VADRO_OBREKT::vausfall, "", nullptr, 99999999.0},
    };
    for (const STextfall& f : faelle) {
        CStoerung* s = fall();
        // Start values that differ from the expected results, so that a row with empty input fails
        // if clearing is not written.
        s->setze_vadrouebergriff(CQString("alt"));
        s->setze_vadrofomess(CQString("alt"));
        s->setze_vadroausfall(1);
        // The lines below enter "x" before the real input. QLineEdit emits textChanged only when
        // the text differs, so this makes the second setText a change in every row. For vausfall
        // it also shows that a text which is no number does not block the value that follows.
        CTabVADRO_OBREKT& t = zeige(s);
        (t.form.*f.edit)->setText(QStringLiteral("x"));
        (t.form.*f.edit)->setText(QString::fromUtf8(f.eingabe));
        // Comparing the member pointers picks the one getter that belongs to the edit, so the null
        // text of the vausfall rows is not compared.
        if (f.edit == &ui_VADRO_OBREKT::vueber)
            EXPECT_EQ(s->gib_vadrouebergriff(), QString::fromUtf8(f.text)) << f.eingabe;
        if (f.edit == &ui_VADRO_OBREKT::vfomess)
            EXPECT_EQ(s->gib_vadrofomess(), QString::fromUtf8(f.text)) << f.eingabe;
        if (f.edit == &ui_VADRO_OBREKT::vausfall) EXPECT_DOUBLE_EQ(s->gib_vadroausfall(), f.zahl) << f.eingabe;
    }
}

TEST_F(Schaltstelle, MitarbeiterBeiJederEingabe)
{
    CStoerung* s = fall();
    s->setze_vadromitarbeiter(CQString("Meier"));
    CTabVADRO_OBREKT& t = zeige(s);
    // The stored name is offered even though no list supplies it, otherwise the box could not show
    // it.
    EXPECT_EQ(eintraege(t.form.cmitarbeiter), QStringList{QStringLiteral("Meier")});
    EXPECT_EQ(eintraege(t.form.cgebietsservice), QStringList{QString()});
    // Changing the edit text is enough to store the name. No item has to be chosen and no Enter
    // pressed.
    t.form.cmitarbeiter->setEditText(QStringLiteral("Schulz"));
    EXPECT_EQ(s->gib_vadromitarbeiter(), QStringLiteral("Schulz"));
    t.form.cmitarbeiter->setEditText(QString());
    EXPECT_EQ(s->gib_vadromitarbeiter(), QString());
}

TEST_F(Schaltstelle, SchreibgeschuetztSchreibtNichts)
{
    // Two separate ways to lock the tab: a write-protected fault, and a writable fault whose tab
    // is switched off by setze_editierbar(false). Both have to give the same result.
    for (bool ueber_form : {false, true}) {
        CStoerung* s = fall();
        if (!ueber_form) s->setze_schreibschutz(true);
        // This setter works even while the fault is write-protected, as the check for "alt" below
        // shows. The lock is therefore kept by the tab's slots and not by the fault.
        s->setze_vadrofomess(CQString("alt"));
        CTabVADRO_OBREKT& t = zeige(s);
        if (ueber_form) t.setze_editierbar(false);
        EXPECT_FALSE(t.form.checkL1->isEnabled()) << ueber_form;
        EXPECT_FALSE(t.form.vfomess->isEnabled()) << ueber_form;
        EXPECT_FALSE(t.form.ceinsatz->isEnabled()) << ueber_form;
        // Slots reached anyway write nothing.
        t.form.checkL1->setChecked(true);
        // Disabling a widget stops only the user. Calls from code still change it and emit its
        // signals, so each slot has to test the lock itself.
        t.SlotL1();
        t.form.vfomess->setText(QStringLiteral("neu"));
        t.form.vausfall->setText(QStringLiteral("3"));
        t.form.cmitarbeiter->setEditText(QStringLiteral("Schulz"));
        t.SlotEgebiet();
        t.SlotService();
        EXPECT_FALSE(s->ist_vadrol1()) << ueber_form;
        EXPECT_EQ(s->gib_vadrofomess(), QStringLiteral("alt")) << ueber_form;
        EXPECT_EQ(s->gib_vadroausfall(), 99999999.0) << ueber_form;
        EXPECT_EQ(s->gib_vadromitarbeiter(), QString()) << ueber_form;
        // -1 stands for no customer centre chosen.
        EXPECT_EQ(s->gib_vadroideinsatz(), -1) << ueber_form;
    }
}

TEST_F(Schaltstelle, SchreibmodusSchaltetUebergriffNachKasten)
{
    CStoerung* s = fall();
    CTabVADRO_OBREKT& t = zeige(s);
    t.setze_editierbar(true);
    // Making the tab writable must not enable everything: vschaltl and vbearbeiter stay display
    // only, and vueber waits for its check box.
    EXPECT_FALSE(t.form.vschaltl->isEnabled());
    EXPECT_FALSE(t.form.vbearbeiter->isEnabled());
    EXPECT_FALSE(t.form.vueber->isEnabled());
    t.form.checkUeber->click();
    EXPECT_TRUE(s->ist_vadroueber());
    EXPECT_TRUE(t.form.vueber->isEnabled());
    // Once the box is ticked, the text belonging to it becomes a mandatory input.
    EXPECT_TRUE(t.form.vueber->gib_pflicht());
}

// What is visible for a voltage group. The flag schutz also stands for the failure value and the
// earth-fault area, which appear together with the protection data.
struct SEbenenfall {
    int gruppe;
    bool schutz, uebergriff;
};

TEST_F(Schaltstelle, SichtbarkeitJeSpannungsebene)
{
    const SEbenenfall faelle[] = {
        {E_SPG_0_4KV, false, false},
        {E_SPG_20KV, true, false},
        {E_SPG_110KV, true, true},
        {E_SPG_380KV, true, true},
    };
    for (const SEbenenfall& f : faelle) {
        CTabVADRO_OBREKT& t = zeige(fall(f.gruppe));
        // isHidden() is used because the tab is never shown on screen. isVisible() would be false
        // for each child here, whatever the tab decided.
        EXPECT_EQ(!t.form.groupBoxSchutzdaten->isHidden(), f.schutz) << f.gruppe;
        EXPECT_EQ(!t.form.vausfall->isHidden(), f.schutz) << f.gruppe;
        EXPECT_EQ(!t.form.cegebiet->isHidden(), f.schutz) << f.gruppe;
        EXPECT_EQ(!t.form.groupBoxUebergriff->isHidden(), f.uebergriff) << f.gruppe;
    }
}

TEST_F(Schaltstelle, KundencenterJeBenutzer)
{
    // "KC Hafen" exists in both groups, as id 1 in group 7 and as id 3 in group 8, so the name
    // alone does not identify a centre.
    fuege_gruppe_hinzu(7, CQString("SL Nord"));
    fuege_gruppe_hinzu(8, CQString("SL Sued"));
    erzeuge_servicegruppe(1, 7, CQString("SL Nord"), CQString("KC Hafen"));
    erzeuge_servicegruppe(2, 8, CQString("SL Sued"), CQString("KC Berg"));
    erzeuge_servicegruppe(3, 8, CQString("SL Sued"), CQString("KC Hafen"));
    erzeuge_servicegruppe(4, 7, CQString("SL Nord"), CQString("keine Angabe"));

    // A user of group 7 sees the centres of his group, by name.
    CUserMan::setze_meine_gruppenid(7);
    CStoerung* s = fall();
    // Centre 2 belongs to group 8 and is foreign to this user. It takes the place of the empty
    // item, so the list starts with "KC Berg".
    s->setze_vadroideinsatz(2);
    CTabVADRO_OBREKT& t = zeige(s);
    EXPECT_EQ(eintraege(t.form.ceinsatz), (QStringList{"KC Berg", "KC Hafen", "keine Angabe"}));
    t.form.ceinsatz->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), so the slot is run by hand after each choice.
    t.SlotService();
    // "KC Hafen" is looked up within the user's own group 7, which gives 1 and not 3.
    EXPECT_EQ(s->gib_vadroideinsatz(), 1);
    t.form.ceinsatz->setCurrentIndex(2);
    t.SlotService();
    // "keine Angabe" is a real entry with id 4, yet choosing it is stored as no centre.
    EXPECT_EQ(s->gib_vadroideinsatz(), -1);
    // The foreign centre shown in place of the empty item is not his.
    t.form.ceinsatz->setCurrentIndex(0);
    t.SlotService();
    EXPECT_EQ(s->gib_vadroideinsatz(), -1);

    // An administrator sees all, with the switching centre.
    CUserMan::setze_b_admin(true);
    CStoerung* a = fall();
    CTabVADRO_OBREKT& ta = zeige(a);
    EXPECT_EQ(eintraege(ta.form.ceinsatz), (QStringList{"", "KC Hafen  (SL:SL Nord)", "KC Berg  (SL:SL Sued)",
                                                        "KC Hafen  (SL:SL Sued)", "keine Angabe  (SL:SL Nord)"}));
    // Entry 3 is "KC Hafen  (SL:SL Sued)". The switching centre in the text leads to id 3 and not
    // to id 1, which has the same centre name.
    ta.form.ceinsatz->setCurrentIndex(3);
    ta.SlotService();
    EXPECT_EQ(a->gib_vadroideinsatz(), 3);
    // Splits an entry back into group id and centre name. The id 8 is found through the name "SL
    // Sued", so the text must be built just as in the list above, with two blanks before the
    // bracket.
    EXPECT_EQ(ta.zerlege_kc_eintrag(CQString("KC Berg  (SL:SL Sued)")), std::make_pair(8, CQString("KC Berg")));
}

TEST_F(Schaltstelle, AltesErdschlussgebietAlsLeererEintrag)
{
    CStoerung* s = fall();
    s->setze_droenmel_betriebsstelle(CQString("E-Alt"));
    CTabVADRO_OBREKT& t = zeige(s);
    EXPECT_EQ(eintraege(t.form.cegebiet), QStringList{QStringLiteral("E-Alt")});
    // The box shows the old area as text, but the value behind that entry is empty. Choosing it
    // therefore clears the area in the fault and reports the change once.
    EXPECT_EQ(t.gib_egebiet_werte(), QStringList{QString()});
    int signale = 0;
    QObject::connect(&t, &CTabVADRO_OBREKT::egebiet_geaendert_signal, [&signale] { ++signale; });
    t.SlotEgebiet();
    EXPECT_EQ(s->gib_droenmel_betriebsstelle(), QString());
    EXPECT_EQ(signale, 1);
}

TEST_F(Schaltstelle, ImFormularAlsErsterReiter)
{
    kunde(1);
    setze_seitenhooks();
    // The page is registered before the form shows a fault, because the form builds its tabs from
    // the registered pages.
    registriere_schaltstellenseite();
    CStoerung* s = fall();
    CStoerungserfassungWidgetImpl* f = form();
    // A named variable is needed because zeige_stoerung takes the address of the flag.
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    auto* tab = qobject_cast<CTabVADRO_OBREKT*>(f->ftabWidget->widget(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->form.vbearbeiter->text(), QString(s->gib_userersteaenderung()));
    EXPECT_TRUE(tab->form.checkL1->isEnabled());
    tab->form.checkL1->click();
    EXPECT_TRUE(s->ist_vadrol1());

    // A fault this user may not write: the new tab is read-only.
    CStoerung* gesperrt = fall();
    gesperrt->setze_schreibschutz(true);
    f->zeige_stoerung(gesperrt, &ohne);
    // The tab is fetched again because showing another fault builds a new one. The earlier pointer
    // must not be used any more.
    tab = qobject_cast<CTabVADRO_OBREKT*>(f->ftabWidget->widget(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->form.checkL1->isEnabled());
    tab->SlotL1();
    tab->form.checkL2->setChecked(true);
    tab->SlotL2();
    EXPECT_FALSE(gesperrt->ist_vadrol2());
}

TEST_F(Schaltstelle, WiederSchreibbarGibtEingabenFrei)
{
    CTabVADRO_OBREKT& t = zeige(fall());
    // Off and on again must lead to the normal writable state, which still leaves some inputs
    // disabled.
    t.setze_editierbar(false);
    t.setze_editierbar(true);
    EXPECT_TRUE(t.form.checkL1->isEnabled());
    EXPECT_TRUE(t.form.ceinsatz->isEnabled());
    EXPECT_FALSE(t.form.vueber->isEnabled());  // over-reach box not ticked
    EXPECT_FALSE(t.form.vschaltl->isEnabled());
}

TEST_F(Schaltstelle, TextePassenUndBildschirmfoto)
{
    CStoerung* s = fall();
    s->setze_vadrouebergriff(CQString("Feld 4"));
    // Ticked so that the over-reach text is enabled in the picture and in the check of the text
    // sizes.
    s->setze_vadroueber(true);
    CTabVADRO_OBREKT& t = zeige(s);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("V.ADRO"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&t));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save() does not create directories. mkpath() also succeeds when the path already exists.
    QDir().mkpath(ablage);
    EXPECT_TRUE(t.grab().save(ablage + QStringLiteral("/schaltstelle.png")));
}

}  // namespace
