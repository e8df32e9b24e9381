// The report page: the report lists and their stored texts, the scheme by
// report year, the detection value, the sub-network list (the message of a
// missing sub-network cannot be chosen), the event and fault-location rules
// and the reset to a report, hosted in the real fault form.
#include "gas/detail/gas_meldungsseiten_registrierung.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasstoerungsmeldung_widget.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QStandardItemModel>

#include <memory>

using orvesta::test::CGasFormularUmgebung;
using orvesta::test::CGasTestZugriff;

namespace {

// What the detection value column reads as while it holds no number, as opposed to a measured 0.
constexpr double kUnset = 99999999.0;

// Returns the entries in list order, including empty and duplicate ones, so a comparison covers
// the order and any extra entry at the end as well as the contents.
QStringList eintraege(const QComboBox* box)
{
    QStringList texte;
    for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
    return texte;
}

// The report lists as the customer functions would give them.
void registriere_listen()
{
    // Stands in for the customer functions. Number 7 supplies the report list, as the first test
    // shows, and a number without a case gives an empty list. The return type is written out
    // because the compiler cannot deduce one from returns in bare braces.
    gib_gas_meldungsseiten_dienste().gib_liste = [](int art) -> std::list<CQString> {
        switch (art) {
        case 7: return {CQString("Gasgeruch"), CQString("Störung"), CQString("Sonstiges")};
        case 2: return {CQString("Ja"), CQString("Nein"), CQString("Unbekannt")};
        case 4: return {CQString("Gasspürgerät"), CQString("Nase")};
        case 5: return {CQString("Leck")};
        default: return {};
        }
    };
}

// The report lists and the odorisations are shared by the whole process and not held by a page, so
// each test registers the lists anew and TearDown clears both again.
class MeldungSeite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }
    void SetUp() override { registriere_listen(); }
    // Assigning a default object drops all the registered functions at once, including the
    // sub-network look-up that one test adds. Odorisations left behind would change which
    // sub-networks the next test finds.
    void TearDown() override
    {
        gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste();
        COdorierungen::loesche_alle();
    }
    std::unique_ptr<CGasStoerung> neue_stoerung(int jahr = 2022, const char* art = "")
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(4, CQString("9870001"), CQString("00001"), jahr));
        s->setze_string(e_gs_s_meld_art, CQString(art));
        return s;
    }
    // The key carries the same supplier number as the records of this fixture but holds the
    // sub-network in its third part. Supplier and year have to match the report for the entry to
    // be offered there; the name may be empty.
    static void odorierung(int jahr, const char* teilnetz, const char* name)
    {
        COdorierung* o =
            COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("9870001"), CQString(teilnetz), jahr));
        o->setze_string(e_gno_s_netzname, CQString(name));
    }
    CGasTestZugriff fzugriff;
};

TEST_F(MeldungSeite, ListenMitGespeichertemTextUndFuellenOhneZurueckschreiben)
{
    CGasFormularUmgebung umgebung;
    auto s = neue_stoerung(2022, "Rohrbruch");
    s->setze_double(e_gs_d_spuerwert, 1.23456789);
    const QStringList vorher = orvesta::test::gas_stoerungsabbild(*s);
    // Created before the page although it is loaded only later, so that it is still alive when the
    // page is destroyed.
    auto neu = neue_stoerung();
    GasStoerungsmeldung_widget seite;
    seite.setze_stoerung(s.get());
    EXPECT_EQ(orvesta::test::gas_stoerungsabbild(*s), vorher);
    // "Rohrbruch" is not among the three entries of the report list, so it is added as a fourth
    // and selected. Without this an old text would vanish from view.
    EXPECT_EQ(eintraege(seite.fMeldungsartCombo),
              (QStringList{"Gasgeruch", "Störung", "Sonstiges", "Rohrbruch"}));
    EXPECT_EQ(seite.fMeldungsartCombo->currentText(), QStringLiteral("Rohrbruch"));
    // Shown rounded (the edit shows a decimal comma); the stored value stays.
    EXPECT_EQ(seite.fSpuerwertEdit->text(), QStringLiteral("1,23457"));

    seite.setze_stoerung(neu.get());
    // The list is rebuilt for each record: "Rohrbruch" is gone again. The empty text of the new
    // report is treated like any other text the list lacks, gets an entry of its own at index 3,
    // and so none of the three real reports appears to be chosen.
    EXPECT_EQ(eintraege(seite.fMeldungsartCombo), (QStringList{"Gasgeruch", "Störung", "Sonstiges", ""}));
    EXPECT_EQ(seite.fMeldungsartCombo->currentIndex(), 3);
    EXPECT_TRUE(seite.fSpuerwertEdit->text().isEmpty());

    // Without the customer functions a list holds only the stored text.
    gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste();
    // The same page is loaded again after the functions were taken away, which shows that it asks
    // for the lists at each load and does not keep those of the first one.
    seite.setze_stoerung(s.get());
    EXPECT_EQ(eintraege(seite.fMeldungsartCombo), (QStringList{"Rohrbruch"}));
}

TEST_F(MeldungSeite, SchemaNachBerichtsjahrUndKundenversion)
{
    struct SFall {
        int jahr;
        unsigned kunde;
        bool alte_listen;
        bool spuerwert;
    };
    // 2010 and 2011 lie on either side of the change of scheme. The third row keeps 2011 and
    // changes only the customer number to 27, so the detection value disappearing there is due to
    // the customer and not to the year.
    for (const SFall& f : {SFall{2010, 0, true, true}, SFall{2011, 0, false, true}, SFall{2011, 27, false, false}}) {
        CGasFormularUmgebung umgebung(f.kunde);
        auto s = neue_stoerung(f.jahr);
        GasStoerungsmeldung_widget seite;
        seite.setze_stoerung(s.get());
        // The five older lists and the two newer pick lists below exclude each other, which is why
        // the second loop expects the negated flag. The detection fields follow a rule of their
        // own.
        for (QWidget* w : std::initializer_list<QWidget*>{seite.fStoerungCombo, seite.fUrsacheCombo,
                                                          seite.fMassnahmeCombo, seite.fErgebnisCombo, seite.fHAECombo})
            EXPECT_EQ(!w->isHidden(), f.alte_listen) << f.jahr << " " << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{seite.fEreignisAuswahl, seite.fstoerungsortAuswahl})
            EXPECT_EQ(!w->isHidden(), !f.alte_listen) << f.jahr << " " << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{seite.fSpuerwertEdit, seite.fSpuermethodeCombo, seite.textLabel1})
            EXPECT_EQ(!w->isHidden(), f.spuerwert) << f.kunde;
    }
}

TEST_F(MeldungSeite, SpuerwertUndListenSchreibenIhreSpalte)
{
    CGasFormularUmgebung umgebung;
    // 2010 is chosen because the older lists, such as the one for the fault text used below, are
    // in use only before 2011.
    auto s = neue_stoerung(2010);
    GasStoerungsmeldung_widget seite;
    seite.setze_stoerung(s.get());
    struct SFall {
        const char* text;
        double wert;
    };
    for (const SFall& f : {SFall{"2.5", 2.5}, SFall{"0", 0.0}, SFall{"", kUnset}, SFall{"x", kUnset}}) {
        // The text is set by the program and not by key events, and the column still follows. The
        // cases build on each other: 2.5, then a true 0, then the empty text, which has to turn
        // that 0 into unset.
        seite.fSpuerwertEdit->setText(QString::fromUtf8(f.text));
        EXPECT_DOUBLE_EQ(s->gib_double(e_gs_d_spuerwert, true), f.wert) << f.text;
    }
    // This text is in none of the registered lists. The combo takes free text, and the column
    // receives it as typed, not only when an entry is picked.
    seite.fStoerungCombo->setEditText(QStringLiteral("Leck am Zähler"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoerung)), QStringLiteral("Leck am Zähler"));
    seite.fSpuermethodeCombo->setEditText(QStringLiteral("Nase"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_spuermethode)), QStringLiteral("Nase"));
}

TEST_F(MeldungSeite, TeilnetzbereichNachOdorierungen)
{
    CGasFormularUmgebung umgebung;
    // The sub-network row belongs to gas-odour reports only, so the record needs this text for the
    // stages below, which go from no odorisation to one and then to two on the same page.
    auto s = neue_stoerung(2022, "Gasgeruch");
    // An old number that fits no odorisation, there to reveal whether the message overwrites it.
    s->setze_string(e_gs_s_teilnetz_nr, CQString("alt"));
    GasStoerungsmeldung_widget seite;

    // None: the message, shown, not selectable, never stored.
    seite.setze_stoerung(s.get());
    ASSERT_EQ(seite.fTeilnetzbereichCombo->count(), 1);
    EXPECT_FALSE(seite.fTeilnetzbereichCombo->isHidden());
    EXPECT_EQ(seite.fTeilnetzbereichCombo->currentText(),
              QStringLiteral("Es fehlt der Teilnetzbereich der Odorierung des Jahres 2022 für Versorger 9870001"));
    // The flags of a single entry can be read only through the combo's model, which has to be a
    // standard item model for this.
    auto* modell = qobject_cast<QStandardItemModel*>(seite.fTeilnetzbereichCombo->model());
    ASSERT_NE(modell, nullptr);
    EXPECT_FALSE(modell->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_FALSE(modell->item(0)->flags() & Qt::ItemIsEnabled);
    // A user cannot pick a disabled entry, so the signal is sent by hand. The handler itself has
    // to turn the message down, or its text would end up as a sub-network number.
    emit seite.fTeilnetzbereichCombo->activated(0);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QStringLiteral("alt"));

    // Exactly one: hidden, its number stored.
    odorierung(2022, "T1", "Nord");
    // With a single candidate there is nothing to choose, so loading itself writes: "alt" becomes
    // "T1". This is the exception to filling a page without changing its record.
    seite.setze_stoerung(s.get());
    EXPECT_TRUE(seite.fTeilnetzbereichCombo->isHidden());
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QStringLiteral("T1"));

    // Several: number and name, the stored one selected; a choice stores the number.
    odorierung(2022, "T2", "");
    // Belongs to 2021 and so must stay out of the list of a 2022 report. "T2" above has no name
    // and is therefore shown without brackets.
    odorierung(2021, "T9", "Alt");
    seite.setze_stoerung(s.get());
    EXPECT_FALSE(seite.fTeilnetzbereichCombo->isHidden());
    EXPECT_EQ(eintraege(seite.fTeilnetzbereichCombo), (QStringList{"T1 (Nord)", "T2"}));
    EXPECT_EQ(seite.fTeilnetzbereichCombo->currentText(), QStringLiteral("T1 (Nord)"));
    seite.fTeilnetzbereichCombo->setCurrentIndex(1);
    // Changing the index in code does not emit activated, which Qt sends only for a choice by the
    // user, so the test sends it itself.
    emit seite.fTeilnetzbereichCombo->activated(1);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QStringLiteral("T2"));

    // The event page reaches the row through the page slot; no number yet
    // shows the first sub-network's name alone, as an extra entry.
    s->setze_string(e_gs_s_teilnetz_nr, CQString());
    // Called through the page interface, which is all that another page of the form knows of this
    // one.
    static_cast<CGasStoerungsseite&>(seite).aktualisiere_teilnetz();
    // An entry is the number, a blank and the name in brackets. With an empty number only "
    // (Nord)" is left, leading blank included, which differs from "T1 (Nord)" and so is added as a
    // third entry.
    EXPECT_EQ(eintraege(seite.fTeilnetzbereichCombo), (QStringList{"T1 (Nord)", "T2", " (Nord)"}));
    EXPECT_EQ(seite.fTeilnetzbereichCombo->currentIndex(), 2);

    // No longer a gas-odour report: hidden and emptied.
    seite.fMeldungsartCombo->setCurrentIndex(1);
    // Index 1 is "Störung". The number has to leave the record along with the row, as a hidden
    // value could no longer be corrected by the user.
    emit seite.fMeldungsartCombo->activated(1);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_art)), QStringLiteral("Störung"));
    EXPECT_TRUE(seite.fTeilnetzbereichCombo->isHidden());
    EXPECT_TRUE(s->gib_string(e_gs_s_teilnetz_nr).isEmpty());
}

TEST_F(MeldungSeite, Kunde1_TeilnetzNachStoerungsort)
{
    CGasFormularUmgebung umgebung(1);
    // Two sub-networks are needed: with only one, its number would be stored in any case and the
    // look-up would make no difference.
    odorierung(2022, "T1", "Nord");
    odorierung(2022, "T2", "Süd");
    auto s = neue_stoerung(2022, "Gasgeruch");
    s->setze_string(e_gs_s_teilnetz_nr, CQString("T2"));
    // The postcode is what the look-up below decides by; street and the other argument are ignored
    // there.
    s->setze_string(e_gs_s_stoer_plz, CQString("12345"));
    GasStoerungsmeldung_widget seite;
    // Without the look-up the stored number is kept.
    seite.setze_stoerung(s.get());
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QStringLiteral("T2"));
    EXPECT_EQ(seite.fTeilnetzbereichCombo->currentText(), QStringLiteral("T2 (Süd)"));

    gib_gas_meldungsseiten_dienste().gib_teilnetz_nr = [](int jahr, const CQString& plz, const CQString&,
                                                           const CQString&) {
        // Any other year or postcode gives an empty number.
        return jahr == 2022 && plz == QLatin1String("12345") ? CQString("T1") : CQString();
    };
    // Loading again makes the page ask the look-up, whose "T1" takes precedence over the stored
    // "T2". Both entries stay in the list, so only the selection changes.
    seite.setze_stoerung(s.get());
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QStringLiteral("T1"));
    EXPECT_EQ(seite.fTeilnetzbereichCombo->currentText(), QStringLiteral("T1 (Nord)"));
    EXPECT_EQ(eintraege(seite.fTeilnetzbereichCombo), (QStringList{"T1 (Nord)", "T2 (Süd)"}));
}

TEST_F(MeldungSeite, UhrknopfSetztBeginn)
{
    CGasFormularUmgebung umgebung;
    // Uses the current year so that the time set by the button falls within the year of the
    // report.
    auto s = neue_stoerung(QDate::currentDate().year());
    GasStoerungsmeldung_widget seite;
    seite.setze_stoerung(s.get());
    seite.fTA2pB->click();
    const QDateTime ta = s->gib_zeit(e_gs_v_ta).gib_qdatetime();
    // The field keeps minutes; its change report writes them back.
    EXPECT_LE(qAbs(ta.secsTo(QDateTime::currentDateTime())), 61);
    EXPECT_EQ(ta.time().msec(), 0);
    EXPECT_TRUE(seite.fTA2pB->text().isEmpty());
}

// Hosts the page in the real form, because the event and location rules also reach into the form,
// its check boxes and its other pages.
class MeldungImFormular : public orvesta::test::GasStoerungsformularTest {
protected:
    // Lists and pages have to be registered before a test creates its form.
    void SetUp() override
    {
        orvesta::test::GasStoerungsformularTest::SetUp();
        orvesta::test::lies_gas_kataloge();
        registriere_listen();
        registriere_gas_meldung_hal_schaden_oe();
    }
    void TearDown() override
    {
        gib_gas_meldungsseiten_dienste() = SGasMeldungsseitenDienste();
        orvesta::test::GasStoerungsformularTest::TearDown();
    }
    // Sets the code and then calls the page's slot with the same pick list, from which the slot
    // tells which column is meant. The form need not be shown for this.
    static void waehle(CPopupAuswahl* auswahl, GasStoerungsmeldung_widget* seite, const char* code)
    {
        auswahl->gib_edit()->setText(QString::fromUtf8(code));
        seite->auswahl_geandert_slot(auswahl);
    }
};

TEST_F(MeldungImFormular, EreignisUndStoerungsort)
{
    CGasStoerung* s = stoerung(netz(2023));
    s->setze_string(e_gs_s_meld_art, CQString("Gasgeruch"));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    auto* seite = dynamic_cast<GasStoerungsmeldung_widget*>(f.gib_seite(EGasStoerungsseite::schadensmeldung));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->gib_stoerung(), s);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Art der Meldung")));

    // The first two members are put into the record before the choice, the last three are what the
    // choice has to leave there.
    struct SFall {
        const char* ort_vorher;
        bool dvgw_vorher;
        const char* ereignis;
        const char* ort_nachher;
        bool dvgw;
        const char* undicht;
    };
    // Event 99 moves location 1 to 99, and 93 moves it to 98. Event 91 keeps location 2 but takes
    // the relevance away. Event 10 grants it and records a leak. Event 11 records a leak as well
    // but gives no relevance, since the location is still empty; the relevance thus depends on
    // both values.
    const SFall faelle[] = {
        {"1", true, "99", "99", false, "Nein"},
        {"1", true, "93", "98", false, "Nein"},
        {"2", true, "91", "2", false, "Nein"},
        {"2", false, "10", "2", true, "Ja"},
        {"", false, "11", "", false, "Ja"},
    };
    for (const SFall& c : faelle) {
        // Written straight to the record and not through the pick lists, so that each row starts
        // from a known state and the rules run only for the event itself.
        s->setze_string(e_gs_s_stoerort, CQString(c.ort_vorher));
        s->setze_bool(e_gs_b_DVGWrelevant, c.dvgw_vorher);
        waehle(seite->fEreignisAuswahl, seite, c.ereignis);
        EXPECT_EQ(QString(s->gib_string(e_gs_s_ua)), QString::fromUtf8(c.ereignis));
        EXPECT_EQ(QString(s->gib_string(e_gs_s_stoerort)), QString::fromUtf8(c.ort_nachher)) << c.ereignis;
        EXPECT_EQ(s->gib_bool(e_gs_b_DVGWrelevant), c.dvgw) << c.ereignis;
        EXPECT_EQ(QString(s->gib_string(e_gs_s_undichtigkeit)), QString::fromUtf8(c.undicht)) << c.ereignis;
    }

    s->setze_string(e_gs_s_meld_art, CQString("Störung"));
    // The same event gave "Nein" in the first row. Only the kind of report differs, so without a
    // gas-odour report the leak stays "Unbekannt".
    waehle(seite->fEreignisAuswahl, seite, "99");
    EXPECT_EQ(QString(s->gib_string(e_gs_s_undichtigkeit)), QStringLiteral("Unbekannt"));

    // Fault location across groups resets the object data, within keeps it.
    s->setze_string(e_gs_s_ua, CQString("11"));
    waehle(seite->fstoerungsortAuswahl, seite, "1");
    // Set after location 1 has been chosen, so that this choice cannot clear it and the next two
    // alone decide.
    s->setze_string(e_gs_s_mop, CQString("2"));
    // From 1 to 2 stays within the pipelines and house connections, so the pressure code still
    // fits. The change to 21 below leaves that group, and the code has to go, as it would describe
    // an object that is no longer reported.
    waehle(seite->fstoerungsortAuswahl, seite, "2");
    EXPECT_EQ(QString(s->gib_string(e_gs_s_mop)), QStringLiteral("2"));
    EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant));
    waehle(seite->fstoerungsortAuswahl, seite, "21");
    EXPECT_TRUE(s->gib_string(e_gs_s_mop).isEmpty());

    // Has to bring the record and the display back together: location 99 and event 99 are stored,
    // the relevance is withdrawn and the pick list shows the new event.
    seite->setze_meldungsart_zurueck();
    EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_ua)), QStringLiteral("99"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoerort)), QStringLiteral("99"));
    EXPECT_EQ(QString(seite->fEreignisAuswahl->gib_text()), QStringLiteral("99"));
}

TEST_F(MeldungImFormular, OrtspruefungNimmtDvgwRelevanzZurueck)
{
    CGasStoerung* s = stoerung(netz(2023));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    auto* seite = dynamic_cast<GasStoerungsmeldung_widget*>(f.gib_seite(EGasStoerungsseite::schadensmeldung));
    ASSERT_NE(seite, nullptr);
    s->setze_string(e_gs_s_stoerort, CQString("1"));
    // Has to exist before the choice that raises the message box, so that it can answer the box
    // and keep its text for the check.
    orvesta::test::CBoxAntwort antwort;
    waehle(seite->fEreignisAuswahl, seite, "30");
    EXPECT_TRUE(antwort.enthaelt(QStringLiteral("NICHT DVGW relevant")));
    // The relevance is withdrawn in the record and in the form's own check box. If only one of
    // them changed, the form would show something other than what is stored.
    EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant));
    EXPECT_FALSE(f.fDVGWrelevantCheck->isChecked());
}

// An onset page B as the onset group builds it: its own onset time field.
class CEintrittBAttrappe : public QWidget, public CGasStoerungsseite {
public:
    // The parent owns the page, and the page owns the field. The report page cannot know this
    // class, which exists only here, so the member zeit is of no use to it; the object name is
    // what makes the field recognisable from outside.
    explicit CEintrittBAttrappe(QWidget* eltern) : QWidget(eltern), zeit(new CDatumLineEdit2(this))
    {
        zeit->setObjectName(QStringLiteral("ftimeEdit2"));
    }
    QWidget* gib_widget() override { return this; }
    // Left empty on purpose for the test: a time that turns up in the field cannot have come from
    // filling the page and must have been passed on by the report page.
    void fuelle(CGasStoerung*) override {}
    CDatumLineEdit2* zeit;
};

TEST_F(MeldungImFormular, BeginnAuchAufDerEintrittsseiteB)
{
    // Set by the factory below when the form builds the page, so the assertion further down also
    // confirms that the form asked for page B at all.
    CEintrittBAttrappe* eintritt = nullptr;
    registriere_gas_stoerungsseite(EGasStoerungsseite::eintritt_b,
                                   [&eintritt](QWidget* eltern, CGasStoerungErfassungWidget*, CGasStoerung*) {
                                       eintritt = new CEintrittBAttrappe(eltern);
                                       // The cast fixes the return type of the lambda as the page
                                       // interface. The class has two bases, so the interface
                                       // pointer need not be the same address as the widget.
                                       return static_cast<CGasStoerungsseite*>(eintritt);
                                   });
    CGasNetz* n = netz(2010);
    // Has to be set on the network before the form loads the record, as it is part of what makes
    // the form use page B for this 2010 report.
    n->setze_erfassungsmodus(1);
    CGasStoerung* s = stoerung(n);
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    auto* seite = dynamic_cast<GasStoerungsmeldung_widget*>(f.gib_seite(EGasStoerungsseite::schadensmeldung));
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(eintritt, nullptr);
    // Falls on a full minute, so a field that drops the seconds gives back exactly the same time
    // and the comparisons can be strict.
    const QDateTime beginn(QDate(2010, 5, 4), QTime(13, 45));
    seite->ftimeEdit2->setze_wert(beginn);
    // Sent by hand after the value is set, as the change report of the field is what makes the
    // page store the time and pass it on.
    emit seite->ftimeEdit2->date_changed_signal(true);
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_qdatetime(), beginn);
    EXPECT_EQ(eintritt->zeit->gib_qdatetime(), beginn);
}

TEST_F(MeldungImFormular, GasgeruchSetztKastenDesFormulars)
{
    // With a 2010 report the tab is called "Schadensmeldung", while the 2023 report above shows
    // "Art der Meldung".
    CGasStoerung* s = stoerung(netz(2010));
    CGasStoerungErfassungWidget f(nullptr, CQString("CStoerungsfenster"));
    f.setze_stoerung(s, false);
    auto* seite = dynamic_cast<GasStoerungsmeldung_widget*>(f.gib_seite(EGasStoerungsseite::schadensmeldung));
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(tabs(f).contains(QStringLiteral("Schadensmeldung")));
    seite->fMeldungsartCombo->setCurrentIndex(0);
    // Index 0 is "Gasgeruch" in the registered list. The choice has to reach the check box of the
    // surrounding form as well as the page itself.
    emit seite->fMeldungsartCombo->activated(0);
    EXPECT_TRUE(f.fGasgeruchCheck->isChecked());
    // Before 2011 the sub-network area appears once the report is a gas-odour one.
    EXPECT_FALSE(seite->fTeilnetzbereichCombo->isHidden());
    seite->resize(seite->sizeHint());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
    orvesta::test::speichere_gas_bild(seite, "gas_schadensmeldung_seite.png");
}

}  // namespace
