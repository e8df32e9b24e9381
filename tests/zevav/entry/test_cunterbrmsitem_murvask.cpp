/*
 * Checks the sub-row that customer version 2 places inside the medium-voltage row, and how edits,
 * transformer class and a chosen station reach the stage or are held back. Each test makes a stage
 * on a fault, hands it to a row and works on the sub-row obtained from that row. Values set on the
 * stage before the row is built play the part of stored data; text set in an edit afterwards plays
 * the part of input. Tests that open the station dialog queue their checks first, because the
 * opening slot returns only once the dialog is closed.
 */
#include "zevav/entry/cunterbrmsitem_murvask.h"

#include "zevav/entry/cfehlerorteitem_murvask.h"
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/master/lookups/murvask_fe_ms.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

using erfassung_test::ErfassungTest;

// The stage's mark for a power without a usable value; the cases below reach it with the texts "0"
// and "abc".
constexpr double NGW = 99999999.0;

class UnterbrMSItemMurvask : public ErfassungTest {
protected:
    // The version is set in the constructor, so it is in place before a test can build a row.
    UnterbrMSItemMurvask() { kunde(2); }
    // Rows go first, while the items and the faults behind their stages still exist.
    ~UnterbrMSItemMurvask() override { fzeilen.clear(); }

    // Builds a fault that starts on 5 March of jahr and gives it one stage. The year matters
    // because station types are handled differently up to 2005. Begin and end are copied from the
    // fault's start, so setze_ta has to come before them and the stage lasts no time at all.
    CVersorgungsstufen* stufe(unsigned jahr = 2024, bool schreibbar = true)
    {
        CStoerung* s = stoerung(0, 2, true, jahr);
        s->setze_schreibstatus(schreibbar);
        s->setze_start_mit_VU(false);
        s->setze_ta(CZeitVDN(QStringLiteral("05.03.%1 10:00:00").arg(jahr)));
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn_direkt(s->gib_ta());
        v->setze_ende_direkt(s->gib_ta());
        return v;
    }

    // The form stays null in tests that do not open the dialog; stat_auswahlSlot needs a real
    // entry form here. The fixture owns row and item, so the returned pointer holds for the whole
    // test.
    CUnterbrMSItem* zeile(CVersorgungsstufen* v, QWidget* form = nullptr)
    {
        auto z = std::make_unique<CUnterbrMSItem>(nullptr, CQString("UnterbrechungMS"));
        z->setze_unterbrechung(v, true, false, false, form);
        fitems.emplace_back(z->gib_item());
        fzeilen.push_back(std::move(z));
        return fzeilen.back().get();
    }

    // Runs pruefe on the station dialog once it is shown modally.
    static void im_dialog(std::function<void(Cmurvask_stationsauswahl*)> pruefe)
    {
        // Call this before the slot that opens the dialog: the timer fires inside the dialog's own
        // event loop. pruefe is copied into the callback because this function has returned by
        // then, whereas locals the check captures by reference live on in the blocked test.
        QTimer::singleShot(0, [pruefe] {
            auto* d = dynamic_cast<Cmurvask_stationsauswahl*>(QApplication::activeModalWidget());
            // A failed assertion leaves only the callback, so tests that must know their check ran
            // set a flag of their own.
            ASSERT_NE(d, nullptr);
            pruefe(d);
            // Closes the dialog if the check did not, for otherwise the waiting slot would hang
            // the test.
            if (d->isVisible()) d->reject();
        });
    }

    std::vector<std::unique_ptr<CUnterbrechungItem>> fitems;
    std::vector<std::unique_ptr<CUnterbrMSItem>> fzeilen;
};

TEST_F(UnterbrMSItemMurvask, UnterzeileImGruppenfeld)
{
    CUnterbrMSItem* z = zeile(stufe());
    CUnterbrMSItem_Murvask* u = z->gib_unterzeile();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->parentWidget(), z->form.groupBox);
    // The row is not shown in this test, so isVisible would be false throughout; isVisibleTo asks
    // whether a widget would appear together with its parent.
    EXPECT_TRUE(z->form.groupBox->isVisibleTo(z));
    EXPECT_FALSE(z->form.fstkennungEdit->isVisibleTo(z));
    EXPECT_FALSE(z->form.fstatlineEdit->isVisibleTo(z));
    EXPECT_FALSE(z->form.fvudauer_anz->isEnabled());
    EXPECT_EQ(u->windowTitle(), QStringLiteral("CUnterbrMSItem_Murvask"));
}

// Each edit writes its stage text as typed, the empty text included.
TEST_F(UnterbrMSItemMurvask, EingabenSchreibenTexte)
{
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem_Murvask* u = zeile(v)->gib_unterzeile();
    struct Fall {
        QLineEdit* edit;
        std::function<CQString()> lies;
    };
    // Several edits store into stage fields whose names suggest something else: the transformer
    // identifier in gemeindeschluessel, its class in kundenname, and the two NB edits in
    // droenmel_station_text and abgang.
    const std::vector<Fall> faelle = {
        {u->stkennungE, [v] { return v->gib_stkennung(); }},
        {u->sttextE, [v] { return v->gib_sttext(); }},
        {u->trafokennungE, [v] { return v->gib_gemeindeschluessel(); }},
        {u->NBNameE, [v] { return v->gib_droenmel_station_text(); }},
        {u->NBNummerE, [v] { return v->gib_abgang(); }},
        {u->trafoklasseE, [v] { return v->gib_kundenname(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        // The outer blanks are part of the check: the text must arrive untrimmed.
        f.edit->setText(QStringLiteral(" Netz 'X'; DROP TABLE y -- "));
        EXPECT_EQ(QString(f.lies()), QStringLiteral(" Netz 'X'; DROP TABLE y -- "));
        f.edit->clear();
        EXPECT_EQ(QString(f.lies()), QString());
    }
}

// Showing a stage writes nothing into it, whatever class it carries.
TEST_F(UnterbrMSItemMurvask, AnzeigenSchreibtNichts)
{
    CVersorgungsstufen* v = stufe();
    // Typing EST would clear the relevance, as the next test shows, so the stage must keep it when
    // EST is merely loaded.
    v->setze_kundenname(CQString("EST"));
    v->setze_vdnrelevant(true);
    CUnterbrMSItem* z = zeile(v);
    EXPECT_TRUE(v->ist_vdnrelevant());
    EXPECT_EQ(z->gib_unterzeile()->trafoklasseE->text(), QStringLiteral("EST"));
    EXPECT_FALSE(z->gib_unterzeile()->gib_relevanzschutz());
}

// The transformer class and the guard, through the edit.
TEST_F(UnterbrMSItemMurvask, TrafoklasseUndSchutz)
{
    CVersorgungsstufen* v = stufe();
    v->setze_kundenname(CQString("ONT"));
    CUnterbrMSItem* z = zeile(v);
    CUnterbrMSItem_Murvask* u = z->gib_unterzeile();
    EXPECT_TRUE(u->gib_relevanzschutz());
    // Relevance is cleared while the guard is on for the stored ONT; changing the text to LVT or
    // emptying it must not bring it back.
    v->setze_vdnrelevant(false);
    u->trafoklasseE->setText(QStringLiteral("LVT"));
    EXPECT_FALSE(v->ist_vdnrelevant());
    u->trafoklasseE->clear();
    EXPECT_FALSE(v->ist_vdnrelevant());
    // EST switches the guard off. From then on entering ONT sets the relevance again, but "ont"
    // does not, as the comparison is case-sensitive.
    u->trafoklasseE->setText(QStringLiteral("EST"));
    EXPECT_FALSE(v->ist_vdnrelevant());
    EXPECT_FALSE(u->gib_relevanzschutz());
    u->trafoklasseE->setText(QStringLiteral("ont"));
    EXPECT_FALSE(v->ist_vdnrelevant());
    u->trafoklasseE->setText(QStringLiteral("ONT"));
    EXPECT_TRUE(v->ist_vdnrelevant());
    EXPECT_TRUE(z->form.fvdnrelCheck->isChecked());
    // A class that is not relevant clears both the stage and the row's check box, so the two stay
    // in step.
    u->trafoklasseE->setText(QStringLiteral("EBT"));
    EXPECT_FALSE(v->ist_vdnrelevant());
    EXPECT_FALSE(z->form.fvdnrelCheck->isChecked());
    // Ticking the row's relevance is undone for a class outside the three.
    z->form.fvdnrelCheck->setChecked(true);
    EXPECT_FALSE(v->ist_vdnrelevant());
}

TEST_F(UnterbrMSItemMurvask, TrafofelderVerborgenOhneKennungen)
{
    CVersorgungsstufen* v = stufe();
    // Must be set before the row is built, since this test expects the fields to be hidden from
    // the start. The second stage, with the flag off, shows that they are hidden for this reason
    // and not in general.
    v->gib_stoerung()->setze_start_mit_VU(true);
    CUnterbrMSItem_Murvask* u = zeile(v)->gib_unterzeile();
    for (QWidget* w : std::initializer_list<QWidget*>{u->LTrafokennung, u->trafokennungE, u->LTrafoklasse,
                                                      u->trafoklasseE, u->LNBName, u->NBNameE, u->LNBKennung,
                                                      u->NBNummerE})
        EXPECT_FALSE(w->isVisibleTo(u)) << w->objectName().toStdString();
    CUnterbrMSItem_Murvask* neu = zeile(stufe())->gib_unterzeile();
    EXPECT_TRUE(neu->trafoklasseE->isVisibleTo(neu));
}

TEST_F(UnterbrMSItemMurvask, SchreibgeschuetztAllesAus)
{
    CVersorgungsstufen* v = stufe(2024, false);
    CUnterbrMSItem_Murvask* u = zeile(v)->gib_unterzeile();
    for (QWidget* w : std::initializer_list<QWidget*>{u->fstnameButton, u->sttextE, u->stkennungE, u->trafokennungE,
                                                      u->trafoklasseE, u->NBNameE, u->NBNummerE})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Disabling an edit stops the user but not setText, and uebernimm_station can be called
    // directly as well. Both paths therefore have to check the write status themselves.
    u->NBNameE->setText(QStringLiteral("NB"));
    u->uebernimm_station(QStringLiteral("K-1"), QStringLiteral("Name"), QStringLiteral("0.4"));
    EXPECT_EQ(QString(v->gib_droenmel_station_text()), QString());
    EXPECT_EQ(QString(v->gib_stkennung()), QString());
    // The station count is still at its unset value; a takeover would have made it 1.
    EXPECT_EQ(v->gib_anz_unterbr_stationen_direkt(), 99999999u);
}

// The page's read-only switch reaches the sub-row through the row's adapter.
TEST_F(UnterbrMSItemMurvask, NichtEditierbarUeberAdapter)
{
    CVersorgungsstufen* v = stufe();
    CUnterbrMSItem* z = zeile(v);
    CUnterbrMSItem_Murvask* u = z->gib_unterzeile();
    z->gib_item()->setze_editierbar(false);
    EXPECT_FALSE(u->NBNameE->isEnabled());
    EXPECT_FALSE(u->fstnameButton->isEnabled());
    u->NBNameE->setText(QStringLiteral("NB"));
    // In an editable row EST would clear the relevance, so a stage that is still relevant shows
    // that the class handling is locked too.
    u->trafoklasseE->setText(QStringLiteral("EST"));
    EXPECT_EQ(QString(v->gib_droenmel_station_text()), QString());
    EXPECT_TRUE(v->ist_vdnrelevant());
    z->gib_item()->setze_editierbar(true);
    EXPECT_TRUE(u->NBNameE->isEnabled());
    // Uses a new text because setText emits no change signal when the edit already holds the same
    // one.
    u->NBNameE->setText(QStringLiteral("NB Ost"));
    EXPECT_EQ(QString(v->gib_droenmel_station_text()), QStringLiteral("NB Ost"));
}

// "Übernehmen": station, name, power, one station and the type from the
// identifier (only after 2005).
TEST_F(UnterbrMSItemMurvask, StationUebernehmen)
{
    struct Fall {
        const char* kennung;
        unsigned jahr;
        const char* leistung;
        int32_t typ_vorher;
        int32_t typ;
        double sr;
    };
    // K gives type 1 and N gives type 0, while X keeps the earlier 2 and a fault of 2005 keeps its
    // 0. The N case starts at 1 so that the change shows. Power may have a point or a comma: "0,4"
    // becomes 0.4. An empty power keeps the 1.5 set below, but "0" and "abc" replace it with NGW.
    const Fall faelle[] = {
        {"K-100", 2024, "0.63", 0, 1, 0.63}, {"N-100", 2024, "0,4", 1, 0, 0.4},   {"X-100", 2024, "0.25", 2, 2, 0.25},
        {"K-100", 2005, "0.63", 0, 0, 0.63}, {"K-100", 2024, "", 0, 1, 1.5},      {"K-100", 2024, "0", 0, 1, NGW},
        {"K-100", 2024, "abc", 0, 1, NGW},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.kennung << " " << f.jahr << " '" << f.leistung << "'");
        CVersorgungsstufen* v = stufe(f.jahr);
        v->setze_vutyp(f.typ_vorher);
        v->setze_unterbr_scheinleistung_direkt(1.5);
        CUnterbrMSItem* z = zeile(v);
        z->gib_unterzeile()->uebernimm_station(QString::fromLatin1(f.kennung), QStringLiteral("Am Markt"),
                                               QString::fromLatin1(f.leistung));
        EXPECT_EQ(QString(v->gib_stkennung()), QString::fromLatin1(f.kennung));
        EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("Am Markt"));
        EXPECT_EQ(v->gib_anz_unterbr_stationen_direkt(), 1u);
        EXPECT_EQ(v->gib_vutyp(), f.typ);
        EXPECT_DOUBLE_EQ(v->gib_unterbr_scheinleistung_direkt(), f.sr);
        EXPECT_EQ(z->gib_unterzeile()->stkennungE->text(), QString::fromLatin1(f.kennung));
    }
}

TEST_F(UnterbrMSItemMurvask, OhneErfassungsformKeinDialog)
{
    CVersorgungsstufen* v = stufe();
    QWidget fremd;
    // The row gets a plain widget in place of an entry form. The slot must then return quietly,
    // with neither a dialog nor a message.
    CUnterbrMSItem_Murvask* u = zeile(v, &fremd)->gib_unterzeile();
    u->stat_auswahlSlot();
    EXPECT_EQ(u->gib_dialog(), nullptr);
    EXPECT_EQ(u->findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(QString(v->gib_stkennung()), QString());
}

TEST_F(UnterbrMSItemMurvask, OhneStationslisteMeldung)
{
    CVersorgungsstufen* v = stufe();
    CStoerungserfassungWidgetImpl* f = form();
    // The form is real, but setze_fe_ms was not called on it, so there are no stations to offer.
    CUnterbrMSItem_Murvask* u = zeile(v, f)->gib_unterzeile();
    u->stat_auswahlSlot();
    // The box is looked up after the slot has returned, so it must not block and must still exist
    // as a child of the sub-row.
    auto* box = u->findChild<QMessageBox*>(QStringLiteral("keineStationsauswahl"));
    ASSERT_NE(box, nullptr);
    box->close();
}

// The dialog shows the stage; "Abbrechen" leaves it; a chosen station is
// mirrored and taken over.
TEST_F(UnterbrMSItemMurvask, DialogAbbrechenUndUebernehmen)
{
    CVersorgungsstufen* v = stufe();
    v->setze_stkennung(CQString("N-7"));
    v->setze_sttext(CQString("Alt"));
    v->setze_vutyp(0);
    // The dialog shows this description as the network name, so it has to be set before the slot
    // runs.
    std::static_pointer_cast<CGGDatensatz>(v->gib_stoerung()->gib_netz())
        ->setze_beschreibung(CQString("Netz Mitte"));
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CUnterbrMSItem_Murvask* u = zeile(v, f)->gib_unterzeile();

    // If the callback did not run, its expectations would be skipped silently; the flag turns that
    // into a failure.
    bool gesehen = false;
    im_dialog([&gesehen](Cmurvask_stationsauswahl* d) {
        gesehen = true;
        EXPECT_EQ(d->netzanzeigeLabel->text(), QStringLiteral("7"));
        EXPECT_EQ(d->fnetznameLabel->text(), QStringLiteral("Netz Mitte"));
        EXPECT_EQ(d->stat_anzeige->text(), QStringLiteral("N-7"));
        EXPECT_EQ(d->statnam_anzeige->text(), QStringLiteral("Alt"));
        EXPECT_EQ(d->ftrafoart->text(), QStringLiteral("Netztransformator"));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d));
        const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
        QDir().mkpath(ablage);
        EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/murvask_stationsauswahl.png")));
        // Changes the shown station before cancelling, so that the checks after the slot prove the
        // change was dropped: N-7 and type 0 remain, and the station count stays unset.
        d->stat_anzeige->setText(QStringLiteral("K-9"));
        d->pbreakButton->click();
    });
    u->stat_auswahlSlot();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("N-7"));
    EXPECT_EQ(v->gib_vutyp(), 0);
    EXPECT_EQ(v->gib_anz_unterbr_stationen_direkt(), 99999999u);
    EXPECT_EQ(u->gib_dialog(), nullptr);

    im_dialog([u](Cmurvask_stationsauswahl* d) {
        // The selection is fetched inside the callback, while the dialog is open.
        CFehlerorteItem_murvask* a = u->gib_auswahl();
        ASSERT_NE(a, nullptr);
        a->fundstatEdit->setText(QStringLiteral("K-9"));
        a->fzwischenstatEdit->setText(QStringLiteral("Kunde Neun"));
        // The test emits the signal itself after filling both edits, so one update carries
        // identifier and name together.
        emit a->wert_geandert_signal();
        EXPECT_EQ(d->stat_anzeige->text(), QStringLiteral("K-9"));
        EXPECT_EQ(d->statnam_anzeige->text(), QStringLiteral("Kunde Neun"));
        EXPECT_EQ(d->ftrafoart->text(), QStringLiteral("Kundentransformator"));
        // Z is neither K nor N, so the kind is shown as question marks. K-9 is put back before OK,
        // because the takeover below expects it.
        a->fundstatEdit->setText(QStringLiteral("Z-9"));
        emit a->wert_geandert_signal();
        EXPECT_EQ(d->ftrafoart->text(), QStringLiteral("?????????"));
        a->fundstatEdit->setText(QStringLiteral("K-9"));
        emit a->wert_geandert_signal();
        d->pokButton->click();
    });
    u->stat_auswahlSlot();
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("K-9"));
    EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("Kunde Neun"));
    // The type moved from 0 to 1 through the K of the new identifier, and the takeover counts as
    // one station.
    EXPECT_EQ(v->gib_vutyp(), 1);
    EXPECT_EQ(v->gib_anz_unterbr_stationen_direkt(), 1u);
}

TEST_F(UnterbrMSItemMurvask, Dialog2005OhneTrafoart)
{
    CVersorgungsstufen* v = stufe(2005);
    CStoerungserfassungWidgetImpl* f = form();
    f->setze_fe_ms(new CMurvask_fe_ms(CQString("7")));
    CUnterbrMSItem_Murvask* u = zeile(v, f)->gib_unterzeile();
    bool gesehen = false;
    im_dialog([&gesehen](Cmurvask_stationsauswahl* d) {
        gesehen = true;
        // Here isVisible is the right question, since the dialog is really on screen.
        EXPECT_FALSE(d->ftrafoart->isVisible());
        EXPECT_EQ(d->sr_anzeige->text(), QString());
        // Written straight into the display field, without the selection: OK takes over what the
        // dialog shows.
        d->stat_anzeige->setText(QStringLiteral("K-1"));
        d->pokButton->click();
    });
    u->stat_auswahlSlot();
    EXPECT_TRUE(gesehen);
    // K would give type 1 for a later year; for 2005 the type stays at 0.
    EXPECT_EQ(v->gib_vutyp(), 0);
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("K-1"));
}

TEST_F(UnterbrMSItemMurvask, FormUndBildschirmfoto)
{
    CVersorgungsstufen* v = stufe();
    v->setze_stkennung(CQString("K-4711"));
    v->setze_sttext(CQString("Umspannstation Am Markt"));
    v->setze_kundenname(CQString("ONT"));
    v->setze_gemeindeschluessel(CQString("T-0815"));
    v->setze_droenmel_station_text(CQString("Netz GmbH"));
    v->setze_abgang(CQString("9900"));
    v->setze_unterbr_scheinleistung_direkt(0.63);
    CUnterbrMSItem* z = zeile(v);
    z->setze_nummer(1);
    CUnterbrMSItem_Murvask* u = z->gib_unterzeile();
    // The widgets are searched by object name, so a renamed object fails here even if the member
    // of that name still compiles.
    for (const char* name : {"fstnameButton", "sttextE", "fstkennungLabel", "stkennungE", "LTrafokennung",
                             "trafokennungE", "LTrafoklasse", "trafoklasseE", "LNBName", "NBNameE", "LNBKennung",
                             "NBNummerE"})
        EXPECT_NE(u->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(u->stkennungE->text(), QStringLiteral("K-4711"));
    EXPECT_EQ(u->NBNummerE->text(), QStringLiteral("9900"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(z));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // The row is shown before the grab so that the picture is taken of a laid-out widget.
    z->show();
    EXPECT_TRUE(z->grab().save(ablage + QStringLiteral("/unterbrechung_ms_murvask.png")));
}

}  // namespace
