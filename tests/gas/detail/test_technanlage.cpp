// The technical installations page and its sub-forms: the fault location
// choosing the sub-form or plant detail form (made once, filled each time),
// titles and heading, the cause with its free text, the substances, the
// installation group, storage and filling-station inputs, that filling
// writes nothing back, and the page hosted in the real fault form.
#include "tests/gas/detail/test_technanlage_hilfen.h"

#include "gas/anlagen/cgasbiogasanlage_widget.h"
#include "gas/anlagen/cgasdruckregelmess_widget.h"
#include "gas/anlagen/cgasverdichteranlage_widget.h"
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"
#include "gas/detail/cgashausregelgeraet_widget.h"
#include "gas/detail/cgasspeicher_widget.h"
#include "gas/detail/cgastankstelle_widget.h"
#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/detail/cgastechnanlage_widget.h"
#include "gas/forms/gas_seiten.h"

#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QtTest/QTest>

#include <climits>

using orvesta::test::gas_stoerungsabbild;
using orvesta::test::GasAnlagenseitenTest;

namespace {

// Surrounds each test with the registration of the plant detail forms, which the page needs to
// create its hosted forms. The base class is set up first and torn down last, so its environment
// is there during both steps.
class Technanlage : public GasAnlagenseitenTest {
protected:
    void SetUp() override
    {
        GasAnlagenseitenTest::SetUp();
        registriere_gas_anlagenseiten();
    }
    void TearDown() override
    {
        // Registration is global, so every slot is emptied again with a default-constructed
        // factory. The loop relies on the enumerators running from 0 without gaps and on anzahl
        // standing behind the last real kind.
        for (int i = 0; i < static_cast<int>(EGasAnlagendetail::anzahl); ++i)
            registriere_gas_anlagendetail(static_cast<EGasAnlagendetail>(i), FGasAnlagendetail());
        GasAnlagenseitenTest::TearDown();
    }
    // The sub-form the page shows now, null for none.
    static QWidget* sichtbar(CGastechnAnlage_widget& seite)
    {
        // Only direct children of the group box are searched, since the widgets inside a sub-form
        // would otherwise count as sub-forms too. Asking for the widget's own hide flag works
        // without showing the page. If two are visible the test fails, but the function still
        // returns the last one.
        QWidget* gefunden = nullptr;
        for (QWidget* w : seite.fplatzhaltergB->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) {
                EXPECT_EQ(gefunden, nullptr) << "two sub-forms visible";
                gefunden = w;
            }
        return gefunden;
    }
};

TEST_F(Technanlage, DerStoerortWaehltUnterformularTitelUndUeberschrift)
{
    // The records outlive the page, as in the form.
    std::vector<std::unique_ptr<CGasStoerung>> stoerungen;
    // One page serves all rows, so their order is part of the test: "98" and "A" expect the
    // storage form that "80" left behind. The vector holds pointers, so its growth does not move
    // the records the page refers to.
    CGastechnAnlage_widget seite(nullptr, "GTA");
    EXPECT_EQ(seite.objectName(), "GTA");
    // A null klasse means that no sub-form is visible, and it is compared only when gruppe is
    // true. A null kopf leaves the heading text unchecked.
    struct SFall {
        const char* ort;
        int stufe;
        const char* klasse;  // meta class of the visible sub-form; null: none
        const char* titel;
        bool gruppe, ueberschrift;
        const char* kopf;
    };
    // The first character of the location picks the sub-form, and for "21" the pressure stage
    // picks the title: 4 gives the range from 5 to 16 bar, 5 gives more than 16 bar, and both 3
    // and 13 give up to 5 bar. Locations starting with 1 hide the whole group and leave its old
    // title in place, which is why the last row still expects "Erdgasspeicher".
    const SFall faelle[] = {
        // An empty location leaves the fresh page as it was.
        {"", 2, nullptr, "Platzhalter", true, true, "Überschrift"},
        {"12", 2, nullptr, "Platzhalter", false, true, "Gas-Druckregel- und Messanlage"},
        {"21", 4, "CGasDruckregelMess_widget", "Eingangsdruckstufe MOP > 5 bar - 16 bar", true, true, "Verdichteranlage"},
        {"21", 5, "CGasDruckregelMess_widget", "Eingangsdruckstufe MOP > 16 bar", true, true, nullptr},
        {"21", 3, "CGasDruckregelMess_widget", "Eingangsdruckstufe MOP <= 5 bar", true, true, nullptr},
        {"21", 13, "CGasDruckregelMess_widget", "Eingangsdruckstufe MOP <= 5 bar", true, true, nullptr},
        {"30", 2, "CGasHausregelgeraet_widget", "Armaturengruppe", true, false, nullptr},
        {"40", 2, "CGasHausregelgeraet_widget", "Molchstation", true, false, nullptr},
        {"50", 2, "CGasBiogasanlage_widget", "Biogas- Konditionierungs- und Einspeiseanlage", true, false, nullptr},
        {"71", 2, "CGasVerdichteranlage_widget", "Verdichteranlage", true, false, nullptr},
        {"60", 2, "CGastankstelle_widget", "Erdgastankstelle", true, false, nullptr},
        {"70", 2, "CGasVerdichteranlage_widget", "Verdichteranlage", true, false, nullptr},
        {"80", 2, "CGasSpeicher_widget", "Erdgasspeicher", true, false, nullptr},
        // Any other first character keeps the sub-form and title shown before.
        {"98", 2, "CGasSpeicher_widget", "Erdgasspeicher", true, false, nullptr},
        {"A", 2, "CGasSpeicher_widget", "Erdgasspeicher", true, false, nullptr},
        {"1", 2, nullptr, "Erdgasspeicher", false, true, "Versorgungsleitung"},
    };
    for (const SFall& f : faelle) {
        stoerungen.push_back(neue_stoerung(f.ort, 2022, f.stufe));
        seite.setze_stoerung(stoerungen.back().get());
        const std::string fall = std::string(f.ort) + "/" + std::to_string(f.stufe);
        QWidget* w = sichtbar(seite);
        if (f.gruppe && f.klasse) {
            ASSERT_NE(w, nullptr) << fall;
        }
        // Hiding the group box does not set the hide flag of the sub-form inside it. For rows
        // without a group the helper could therefore still find the previous form, so the class is
        // not compared there.
        if (f.gruppe) {
            EXPECT_EQ(std::string(w ? w->metaObject()->className() : ""), std::string(f.klasse ? f.klasse : ""))
                << fall;
        }
        EXPECT_EQ(seite.fplatzhaltergB->title(), QString::fromUtf8(f.titel)) << fall;
        EXPECT_EQ(!seite.fplatzhaltergB->isHidden(), f.gruppe) << fall;
        EXPECT_EQ(!seite.ueberschrift->isHidden(), f.ueberschrift) << fall;
        if (f.kopf) {
            EXPECT_EQ(seite.ueberschrift->text(), QString::fromUtf8(f.kopf)) << fall;
        }
    }
    // One instance per kind, made on first need as children of the group box.
    EXPECT_EQ(seite.fplatzhaltergB->findChildren<CGasHausregelgeraet_widget*>().size(), 1);
    // "71" and "70" both need this form, and four rows need the one for "21". Creating a form on
    // every load would give counts of 2 and 4 here. findChildren searches all levels by default,
    // so a form placed deeper would be counted as well.
    EXPECT_EQ(seite.fplatzhaltergB->findChildren<CGasVerdichteranlage_widget*>().size(), 1);
    EXPECT_EQ(seite.fplatzhaltergB->findChildren<CGasDruckregelMess_widget*>().size(), 1);
    EXPECT_EQ(seite.fplatzhaltergB->findChildren<CGasSpeicher_widget*>().size(), 1);
    EXPECT_EQ(seite.fplatzhaltergB->findChildren<CGastankstelle_widget*>().size(), 1);
}

TEST_F(Technanlage, UnterformulareZeigenJedesMalDieNeueStoerung)
{
    // Two faults of the same kind with another kind in between make the page show the compressor
    // form, hide it and show it again. That is the path on which stale values or a second instance
    // would turn up.
    auto a = neue_stoerung("71");
    auto b = neue_stoerung("61");
    auto c = neue_stoerung("72");
    CGastechnAnlage_widget seite;
    a->setze_uint(e_gs_i_komp_verd_leist, 30);
    seite.setze_stoerung(a.get());
    // The page returns its detail form as a general type, and the cast gives access to the input
    // field. The pointer is used again further down, so it also relies on the form being hidden
    // and not deleted when the location changes.
    auto* verd = dynamic_cast<CGasVerdichteranlage_widget*>(seite.gib_anlagendetail(EGasAnlagendetail::verdichter));
    ASSERT_NE(verd, nullptr);
    EXPECT_EQ(verd->fverd_leistlineEdit->text(), "30");
    seite.setze_stoerung(b.get());
    EXPECT_TRUE(verd->isHidden());
    EXPECT_EQ(seite.gib_tankstelle()->gib_stoerung(), b.get());
    c->setze_uint(e_gs_i_komp_verd_leist, 45);
    seite.setze_stoerung(c.get());
    EXPECT_EQ(seite.gib_anlagendetail(EGasAnlagendetail::verdichter), verd) << "the kept form";
    EXPECT_EQ(verd->gib_stoerung(), c.get());
    EXPECT_EQ(verd->fverd_leistlineEdit->text(), "45");
    EXPECT_TRUE(seite.gib_tankstelle()->isHidden());
    // Typing into the hosted form writes into the record shown.
    orvesta::test::tippe_gas_feld(verd->fverd_leistlineEdit, QStringLiteral("12"));
    // The typed 12 replaces the 45 of the record shown now, while the first record keeps its 30.
    // The kept form must therefore have let go of the fault it showed before.
    EXPECT_EQ(c->gib_uint(e_gs_i_komp_verd_leist, true), 12);
    EXPECT_EQ(a->gib_uint(e_gs_i_komp_verd_leist, true), 30);
}

TEST_F(Technanlage, OhneDetailformularBleibtDieGruppeLeer)
{
    // Overrides the registration made in SetUp with an empty factory. The page must cope with a
    // kind for which there is nothing to create: gib_anlagendetail then returns null, but the
    // title of the group is still set.
    registriere_gas_anlagendetail(EGasAnlagendetail::biogas, FGasAnlagendetail());
    auto s = neue_stoerung("80");
    auto bio = neue_stoerung("50");
    CGastechnAnlage_widget seite;
    // The storage form is shown first on purpose. Starting with the biogas location, an empty
    // group would prove nothing about hiding the previous form.
    seite.setze_stoerung(s.get());
    ASSERT_NE(sichtbar(seite), nullptr);
    seite.setze_stoerung(bio.get());
    EXPECT_EQ(sichtbar(seite), nullptr) << "the storage form hides, no biogas form is made";
    EXPECT_EQ(seite.gib_anlagendetail(EGasAnlagendetail::biogas), nullptr);
    EXPECT_EQ(seite.fplatzhaltergB->title(), "Biogas- Konditionierungs- und Einspeiseanlage");
}

TEST_F(Technanlage, UrsacheSonstigeGibtDenFreitextFrei)
{
    auto s = neue_stoerung("21");
    auto neu = neue_stoerung("21");
    auto fremd = neue_stoerung("21");
    CGastechnAnlage_widget seite;
    s->setze_string(e_gs_s_eursache_anm, CQString("Frost"));
    seite.setze_stoerung(s.get());
    EXPECT_EQ(s->gib_eingabe(e_gs_s_eursache), seite.fEreignisursacheAuswahl->gib_eingabeinterface());
    // The switch is read through the class and not through a record, so it is shared state:
    // loading one fault turns it on for the others too.
    EXPECT_TRUE(CGasStoerung::ist_schreibschalter()) << "loading turns the write switch on";
    EXPECT_TRUE(seite.ftextursacheE->isEnabled());
    EXPECT_FALSE(seite.ftextursacheE->gib_pflicht());
    EXPECT_EQ(seite.ftextursacheE->text(), "Frost");
    EXPECT_EQ(pruefungen, 0) << "no checks while loading";

    // Choosing "99" makes the free text mandatory and keeps the "Frost" already stored. The choice
    // itself counts as one check.
    waehle(seite.fEreignisursacheAuswahl, "99");
    EXPECT_EQ(s->gib_string(e_gs_s_eursache), "99");
    EXPECT_TRUE(seite.ftextursacheE->isEnabled());
    EXPECT_TRUE(seite.ftextursacheE->gib_pflicht());
    EXPECT_EQ(s->gib_string(e_gs_s_eursache_anm), "Frost");
    EXPECT_EQ(pruefungen, 1);
    orvesta::test::tippe_gas_feld(seite.ftextursacheE, QStringLiteral("Eis"));
    EXPECT_EQ(s->gib_string(e_gs_s_eursache_anm), "Eis");
    // The sum is one check from choosing the cause, three from the letters of "Eis" and one from
    // clearing the old text.
    EXPECT_EQ(pruefungen, 1 + 3 + 1) << "clear and three keys, each checked";

    pruefungen = 0;
    // Any text belongs to cause "99" here, so choosing "2" blocks the field and empties both the
    // field and the column. The code and the text both change, yet only one check may run.
    waehle(seite.fEreignisursacheAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_eursache), "2");
    EXPECT_FALSE(seite.ftextursacheE->isEnabled());
    EXPECT_FALSE(seite.ftextursacheE->gib_pflicht());
    EXPECT_EQ(seite.ftextursacheE->text(), "");
    EXPECT_EQ(s->gib_string(e_gs_s_eursache_anm), "") << "the record's text goes too";
    EXPECT_EQ(pruefungen, 1) << "emptying the field while blocked checks once";
    EXPECT_EQ(stille_pruefungen, 0);

    // Loading a "99" fault marks the text mandatory but does not enable it.
    neu->setze_string(e_gs_s_eursache, CQString("99"));
    seite.setze_stoerung(neu.get());
    EXPECT_EQ(seite.fEreignisursacheAuswahl->gib_text(), "99");
    EXPECT_TRUE(seite.ftextursacheE->gib_pflicht());
    EXPECT_FALSE(seite.ftextursacheE->isEnabled());
    // A code the catalogue does not know leaves the pick list as it was.
    fremd->setze_string(e_gs_s_eursache, CQString("77"));
    seite.setze_stoerung(fremd.get());
    EXPECT_EQ(seite.fEreignisursacheAuswahl->gib_text(), "99");
    EXPECT_EQ(fremd->gib_string(e_gs_s_eursache), "77");
}

TEST_F(Technanlage, StoffeSchreibenOhnePruefung)
{
    auto s = neue_stoerung("21");
    CGastechnAnlage_widget seite;
    // One flag starts set and the other unset, so the two clicks cover both directions: the first
    // box goes from false to true, the second from true to false.
    s->setze_bool(e_gs_b_entzuendung, true);
    seite.setze_stoerung(s.get());
    EXPECT_FALSE(seite.erdgascB->isChecked());
    EXPECT_TRUE(seite.entzuendungcB->isChecked());
    seite.erdgascB->click();
    seite.entzuendungcB->click();
    EXPECT_TRUE(s->gib_bool(e_gs_b_austritt_erdgas));
    EXPECT_FALSE(s->gib_bool(e_gs_b_entzuendung));
    EXPECT_EQ(pruefungen, 0);
}

TEST_F(Technanlage, FuellenSchreibtNichtsZurueck)
{
    // The locations lead to the different sub-forms, and "12" to none. Every record has the
    // columns of several forms filled, although only one form is shown, so a write to a column
    // that is not on display would be noticed too.
    for (const char* ort : {"12", "21", "31", "40", "50", "61", "71", "80"}) {
        auto s = neue_stoerung(ort);
        s->setze_string(e_gs_s_eursache, CQString("3"));
        s->setze_string(e_gs_s_eursache_anm, CQString("Riss"));
        s->setze_bool(e_gs_b_austritt_erdgas, true);
        s->setze_string(e_gs_s_komp_armaturgr, CQString("2"));
        s->setze_string(e_gs_s_komp_molchst, CQString("9"));
        s->setze_string(e_gs_s_komp_spei_typ, CQString("2"));
        s->setze_uint(e_gs_i_komp_spei_tiefe, 1200);
        // Zero is a telling value: the storage form shows it as an empty field, and an empty field
        // that is written back stores 99999999 in place of 0. A fill that triggers the write path
        // would therefore change the snapshot.
        s->setze_uint(e_gs_i_komp_spei_vol, 0);
        s->setze_string(e_gs_s_komp_tank_ort, CQString("1"));
        s->setze_zeit(e_gs_v_komp_inbetrieb, CZeitVDN(QDate(1999, 4, 1)));
        s->setze_bool(e_gs_b_komp_tank_undi, true);
        // Taken before the page exists, so the comparison covers the constructor as well. The
        // first load creates the sub-form and the second refills an existing one whose signals are
        // already connected; neither may write.
        const QStringList vorher = gas_stoerungsabbild(*s);
        CGastechnAnlage_widget seite;
        seite.setze_stoerung(s.get());
        seite.setze_stoerung(s.get());
        EXPECT_EQ(gas_stoerungsabbild(*s), vorher) << ort;
        EXPECT_EQ(seite.ftextursacheE->text(), "Riss");
        EXPECT_EQ(pruefungen, 0) << ort;
    }
}

TEST_F(Technanlage, ArmaturengruppeUndMolchstation)
{
    std::vector<std::unique_ptr<CGasStoerung>> stoerungen;
    CGasHausregelgeraet_widget form;
    EXPECT_EQ(form.objectName(), "ui_gashausregelgeraet");
    struct SFall {
        const char* ort;
        bool armatur, molch, verknuepft;
    };
    // Codes other than 30, 31 and 40 keep the rows as they were.
    const SFall faelle[] = {{"33", true, true, false}, {"40", false, true, false}, {"30", true, false, true},
                            {"41", true, false, false}, {"31", true, false, true}, {"40", false, true, false}};
    for (const SFall& f : faelle) {
        stoerungen.push_back(neue_stoerung(f.ort));
        CGasStoerung* s = stoerungen.back().get();
        // Set in every record, so that the text of the second list can be checked even when its
        // row is hidden. Filling does not depend on which row is shown.
        s->setze_string(e_gs_s_komp_molchst, CQString("9"));
        form.setze_stoerung(s);
        EXPECT_EQ(!form.fArmaturengruppeAuswahl->isHidden(), f.armatur) << f.ort;
        EXPECT_EQ(!form.LArmaturengruppe->isHidden(), f.armatur) << f.ort;
        EXPECT_EQ(!form.fMolchstationAuswahl->isHidden(), f.molch) << f.ort;
        EXPECT_EQ(!form.LMolchstation->isHidden(), f.molch) << f.ort;
        EXPECT_EQ(s->gib_eingabe(e_gs_s_komp_armaturgr) != nullptr, f.verknuepft) << f.ort;
        EXPECT_EQ(s->gib_eingabe(e_gs_s_komp_molchst), nullptr) << f.ort;
        EXPECT_EQ(form.fMolchstationAuswahl->gib_text(), "9") << "filled whichever row shows";
    }
    auto s = neue_stoerung("30");
    form.setze_stoerung(s.get());
    waehle(form.fArmaturengruppeAuswahl, "3");
    EXPECT_EQ(s->gib_string(e_gs_s_komp_armaturgr), "3");
    EXPECT_EQ(pruefungen, 1);
    // The location is "30", so this list is hidden, yet a choice in it still writes its column and
    // counts as a second check.
    waehle(form.fMolchstationAuswahl, "1");
    EXPECT_EQ(s->gib_string(e_gs_s_komp_molchst), "1");
    EXPECT_EQ(pruefungen, 2);
    // An unknown stored code leaves the pick list as it was.
    auto fremd = neue_stoerung("30");
    fremd->setze_string(e_gs_s_komp_armaturgr, CQString("77"));
    form.setze_stoerung(fremd.get());
    EXPECT_EQ(form.fArmaturengruppeAuswahl->gib_text(), "3");
}

TEST_F(Technanlage, SpeicherZahlenUndTyp)
{
    auto s = neue_stoerung("80");
    CGasSpeicher_widget form;
    form.setze_stoerung(s.get());
    EXPECT_EQ(s->gib_eingabe(e_gs_s_komp_spei_typ), form.fSpeichertypAuswahl->gib_eingabeinterface());
    struct SEingabe {
        CLineEdit* feld;
        const char* text;
        int spalte;
        int wert;
        const char* steht;
    };
    // Each row gives the typed text, the value then read from the column and the text left in the
    // field. An emptied field reads as 99999999. Characters that are not digits are dropped, so
    // "-4" becomes 4 and "x7" becomes 7. 2147483647 is the largest int and is stored, whereas
    // 3000000000 stays visible but reads like an empty field.
    const SEingabe faelle[] = {
        {form.fspei_vollineEdit, "120", e_gs_i_komp_spei_vol, 120, "120"},
        {form.fspei_vollineEdit, "", e_gs_i_komp_spei_vol, 99999999, ""},
        {form.fspei_apbohrlineEdit, "0", e_gs_i_komp_spei_apbohr, 0, "0"},
        {form.fspei_bpbohrlineEdit, "-4", e_gs_i_komp_spei_bpbohr, 4, "4"},
        {form.fspei_kissenlineEdit, "x7", e_gs_i_komp_spei_kissen, 7, "7"},
        {form.fspei_einsplineEdit, "2147483647", e_gs_i_komp_spei_einsp, 2147483647, "2147483647"},
        // Ten digits above the largest int are typed but read as no number.
        {form.fspei_aussplineEdit, "3000000000", e_gs_i_komp_spei_aussp, 99999999, "3000000000"},
        // An eleventh digit is refused.
        {form.fspei_einmvlineEdit, "12345678901", e_gs_i_komp_spei_einmv, 1234567890, "1234567890"},
        {form.fspei_ausmvlineEdit, "55", e_gs_i_komp_spei_ausmv, 55, "55"},
        {form.fspei_mdrucklineEdit, "200", e_gs_i_komp_spei_mdruck, 200, "200"},
        {form.fspei_tiefelineEdit, "1800", e_gs_i_komp_spei_tiefe, 1800, "1800"},
    };
    for (const SEingabe& f : faelle) {
        // The first two rows use the same field, so the second one also shows that emptying
        // replaces the 120 stored just before.
        orvesta::test::tippe_gas_feld(f.feld, QString::fromLatin1(f.text));
        EXPECT_EQ(s->gib_uint(f.spalte, true), f.wert) << f.text;
        EXPECT_EQ(f.feld->text(), QString::fromLatin1(f.steht)) << f.text;
        EXPECT_GE(s->gib_uint(f.spalte, true), 0) << "never negative into an unsigned column";
    }
    // Each keystroke writes.
    form.fspei_tiefelineEdit->clear();
    std::vector<int> geschrieben;
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_0}) {
        // Sends one key at a time and reads the column after each. The sequence 1, 12, 120 shows
        // that the value is stored while typing and not only when the field loses focus.
        QTest::keyClick(form.fspei_tiefelineEdit, k);
        geschrieben.push_back(s->gib_uint(e_gs_i_komp_spei_tiefe, true));
    }
    EXPECT_EQ(geschrieben, (std::vector<int>{1, 12, 120}));

    waehle(form.fSpeichertypAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_komp_spei_typ), "2");
    EXPECT_EQ(pruefungen, 0) << "the storage form runs no checks";

    // 0 and unset show empty; an unknown type keeps the pick list.
    auto z = neue_stoerung("80");
    z->setze_uint(e_gs_i_komp_spei_vol, 0);
    z->setze_uint(e_gs_i_komp_spei_apbohr, 5);
    z->setze_string(e_gs_s_komp_spei_typ, CQString("77"));
    // The form still holds the entries made above. The depth field showed 120 and must now be
    // empty, so a column without a value has to clear its field and not just be skipped.
    form.setze_stoerung(z.get());
    EXPECT_EQ(form.fspei_vollineEdit->text(), "");
    EXPECT_EQ(form.fspei_apbohrlineEdit->text(), "5");
    EXPECT_EQ(form.fspei_tiefelineEdit->text(), "");
    EXPECT_EQ(form.fSpeichertypAuswahl->gib_text(), "2");
}

TEST_F(Technanlage, TankstelleDatumOrtUndKomponenten)
{
    auto s = neue_stoerung("61");
    CGastankstelle_widget form;
    form.setze_stoerung(s.get());
    // A fault without a date shows 2 September 1945, one day after the earliest date the field
    // accepts. The shown day is only a display value: the column must stay invalid until the user
    // changes the date.
    EXPECT_EQ(form.fInbetriebnahmedateEdit->date(), QDate(1945, 9, 2));
    EXPECT_TRUE(s->gib_zeit(e_gs_v_komp_inbetrieb).ist_ungueltig()) << "no date written until changed";
    EXPECT_EQ(s->gib_eingabe(e_gs_s_komp_tank_ort), form.fBetriebsgelaendeAuswahl->gib_eingabeinterface());
    form.fInbetriebnahmedateEdit->setDate(QDate(2008, 5, 20));
    // The field holds a day without a time, and the column receives it as midnight of that day.
    EXPECT_EQ(s->gib_zeit(e_gs_v_komp_inbetrieb).gib_qdatetime(), QDateTime(QDate(2008, 5, 20), QTime(0, 0)));
    struct SFall {
        QCheckBox* box;
        int spalte;
    };
    const SFall faelle[] = {
        {form.ftank_ventcB, e_gs_b_komp_tank_vent},     {form.ftank_ltgcB, e_gs_b_komp_tank_ltg},
        {form.ftank_dbehcB, e_gs_b_komp_tank_dbeh},     {form.ftank_schlacB, e_gs_b_komp_tank_schla},
        {form.ftank_abreiscB, e_gs_b_komp_tank_abreis}, {form.ftank_fkuppcB, e_gs_b_komp_tank_fkupp},
        {form.ftank_zkuppcB, e_gs_b_komp_tank_zkupp},   {form.ftank_undicB, e_gs_b_komp_tank_undi},
        {form.ftank_ueberdcB, e_gs_b_komp_tank_ueberd},
    };
    // Each box is clicked once and its own column is checked at once, so a swapped pair fails at
    // the first of the two. The second click on one box then has to clear that column and leave
    // the other eight set.
    for (const SFall& f : faelle) {
        f.box->click();
        EXPECT_TRUE(s->gib_bool(f.spalte)) << f.box->objectName().toStdString();
    }
    form.ftank_dbehcB->click();
    for (const SFall& f : faelle)
        EXPECT_EQ(s->gib_bool(f.spalte), f.box != form.ftank_dbehcB) << f.box->objectName().toStdString();
    EXPECT_EQ(pruefungen, 0) << "date and boxes run no checks";
    waehle(form.fBetriebsgelaendeAuswahl, "2");
    EXPECT_EQ(s->gib_string(e_gs_s_komp_tank_ort), "2");
    EXPECT_EQ(pruefungen, 1);

    // A new fault: boxes and date refilled, an unknown location kept, an
    // early date shown as the first allowed day; nothing written back.
    auto n = neue_stoerung("61");
    n->setze_string(e_gs_s_komp_tank_ort, CQString("7"));
    // Lies before the earliest date of the field, which therefore shows 1 September 1945. The
    // snapshot comparison makes sure that this adjusted day does not replace the stored one.
    n->setze_zeit(e_gs_v_komp_inbetrieb, CZeitVDN(QDate(1930, 1, 1)));
    n->setze_bool(e_gs_b_komp_tank_ltg, true);
    const QStringList vorher = gas_stoerungsabbild(*n);
    form.setze_stoerung(n.get());
    EXPECT_EQ(gas_stoerungsabbild(*n), vorher);
    EXPECT_EQ(form.fBetriebsgelaendeAuswahl->gib_text(), "2");
    EXPECT_EQ(form.fInbetriebnahmedateEdit->date(), QDate(1945, 9, 1));
    // Eight boxes were ticked for the previous fault and only one flag is set in this record.
    // Loading must therefore untick boxes as well as tick them.
    for (const SFall& f : faelle)
        EXPECT_EQ(f.box->isChecked(), f.box == form.ftank_ltgcB) << f.box->objectName().toStdString();
}

// Answers the warnings and keeps their texts.
class CWarnungen : public CShellDienste {
public:
    // Installs itself as the global shell service, so messages end up here and no dialog waits for
    // a click. The destructor sets null, so only one such object should exist at a time: the end
    // of a second one would also disconnect the first.
    CWarnungen() { setze_shell_dienste(this); }
    ~CWarnungen() override { setze_shell_dienste(nullptr); }
    int melde_warnung(QWidget* eltern, const CQString& titel, const CQString& text, int, int) override
    {
        // Title and text are joined into one entry so that one comparison covers both, and the
        // parent widget is kept for a check of its own. Critical messages go into the same list
        // without a title and leave fenster unchanged.
        texte << QString(titel) + QStringLiteral(" | ") + QString(text);
        fenster = eltern;
        return KNOPF_OK;
    }
    int melde_kritisch(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        texte << QString(text);
        return KNOPF_OK;
    }
    QStringList texte;
    QWidget* fenster = nullptr;
};

TEST_F(Technanlage, AbgelehnterCodeLeertDieAuswahlUndGibtDieSignaleFrei)
{
    CWarnungen warnungen;
    auto s = neue_stoerung("30");
    CGasHausregelgeraet_widget form;
    form.setze_stoerung(s.get());
    // A regular choice first, so that the field holds a code. The warning must quote this "2"
    // although the field is empty afterwards, which means that the code has to be read before the
    // field is cleared.
    waehle(form.fArmaturengruppeAuswahl, "2");
    ASSERT_EQ(form.fArmaturengruppeAuswahl->gib_text(), "2");
    bool frei = false;
    // The second argument does the writing and here throws as if the code had been refused.
    // schreibe_gas_auswahl catches the error, warns with the pick list as parent, empties the list
    // and calls the last argument, which lets the caller release what it had blocked.
    schreibe_gas_auswahl(
        form.fArmaturengruppeAuswahl, [] { throw CFehler(E_WARNUNG, "kein Code"); }, "CGasHausregelgeraet_widget", 42,
        [&frei] { frei = true; });
    ASSERT_FALSE(warnungen.texte.isEmpty());
    EXPECT_EQ(warnungen.texte.front(), QStringLiteral("Fehler in Auswahl | 2 ist keine gültige Kennziffer!"));
    EXPECT_EQ(warnungen.fenster, form.fArmaturengruppeAuswahl);
    EXPECT_EQ(form.fArmaturengruppeAuswahl->gib_text(), "");
    EXPECT_TRUE(frei);
    // A write that succeeds reports nothing.
    warnungen.texte.clear();
    // Both traces of the failed write are reset first, or they would count for this call too. The
    // release callback belongs to the failure path: after a successful write it is not called.
    frei = false;
    schreibe_gas_auswahl(form.fArmaturengruppeAuswahl, [] {}, "CGasHausregelgeraet_widget", 43, [&frei] { frei = true; });
    EXPECT_TRUE(warnungen.texte.isEmpty());
    EXPECT_FALSE(frei);
}

TEST_F(Technanlage, TexteUndBildschirmfotos)
{
    struct SBild {
        const char* ort;
        const char* datei;
    };
    for (const SBild& b : {SBild{"21", "gas_technanlage_druckregel.png"}, SBild{"30", "gas_technanlage_armatur.png"},
                           SBild{"61", "gas_technanlage_tankstelle.png"}, SBild{"80", "gas_technanlage_speicher.png"}}) {
        auto s = neue_stoerung(b.ort);
        CGastechnAnlage_widget seite;
        seite.setze_stoerung(s.get());
        // The page is not shown, so it is given its preferred size before the check whether the
        // texts fit. The check would otherwise measure some arbitrary starting size.
        seite.resize(seite.sizeHint());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite)) << b.ort;
        orvesta::test::speichere_gas_bild(&seite, b.datei);
    }
    // The three forms are also tested without the page around them. They share one storage fault,
    // so each must accept a location that is not its own kind. The record is declared before them
    // and so outlives them.
    auto s = neue_stoerung("80");
    CGasHausregelgeraet_widget armatur;
    CGasSpeicher_widget speicher;
    CGastankstelle_widget tank;
    armatur.setze_stoerung(s.get());
    speicher.setze_stoerung(s.get());
    tank.setze_stoerung(s.get());
    // The list type is written out because the three pointers have different classes and no common
    // type can be deduced. expandedTo takes the larger value for width and height separately, so a
    // form that is already bigger than its size hint is not made smaller.
    for (QWidget* w : std::initializer_list<QWidget*>{&armatur, &speicher, &tank}) {
        w->resize(w->sizeHint().expandedTo(w->size()));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w)) << w->objectName().toStdString();
    }
    orvesta::test::speichere_gas_bild(&armatur, "gas_hausregelgeraet.png");
    orvesta::test::speichere_gas_bild(&speicher, "gas_speicher.png");
    orvesta::test::speichere_gas_bild(&tank, "gas_tankstelle.png");
}

}  // namespace
