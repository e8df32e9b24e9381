// The closing report of customer version 2: the extent of the fault's
// interruptions with values above the test limits in red, the result, and
// the entry form that sets the completed flag only on result 1.
#include "tests/zevav/entry/reports/dokumente_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "foundation/widgets/cled.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/entry/reports/cabschlussbericht_murvask_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace dokumente_test;

namespace {

// Compares with exactly Qt::red in the active colour group, so another shade, or a colour set only
// for the disabled state, counts as not red.
bool ist_rot(const QLabel* label) { return label->palette().color(QPalette::Active, QPalette::WindowText) == Qt::red; }

// Tests here may change the customer version and replace the registered writer freely, since the
// base class destructor puts both back.
class Abschlussbericht : public DokumenteTest {
protected:
    Abschlussbericht()
    {
        // Sets the version of the misc object and of the catalogues together; one test below
        // separates them on purpose.
        version(2);
        // With each limit at 1, a count of 1 stays plain and 2 turns red. Durations are compared
        // in whole hours: 1:59 gives 1 and stays plain, 2:00 gives 2 and turns red.
        for (const char* g : {"/Orvesta/Pruefgrenze/int_1", "/Orvesta/Pruefgrenze/int_2", "/Orvesta/Pruefgrenze/int_3"})
            setze_einstellung_wert(g, 1u);
    }

    // Stages of the kind (fvutyp) over the minutes from 8:00.
    void stufen(CStoerung* s, int vutyp, int anzahl, int minuten, bool mit_ende = true)
    {
        // The stages made in one call all cover the same span, so their durations overlap: two
        // stages of 119 minutes are expected as 1:59, not 3:58.
        for (int i = 0; i < anzahl; ++i) {
            // Without an end the stage gets a default-constructed time and minuten has no effect;
            // otherwise the begin serves as a placeholder that is overwritten below.
            CVersorgungsstufen* vu = stufe(s, zeit(3, 5, 2024, 8, 0), mit_ende ? zeit(3, 5, 2024, 8, 0) : CZeitVDN(), vutyp);
            if (mit_ende) {
                CZeitVDN ende = zeit(3, 5, 2024, 8, 0);
                ende.addiere_sekunden(minuten * 60);
                vu->setze_ende_direkt(ende);
            }
            // Seven customers per stage make a customer sum distinguishable from a count of
            // stages, as the low voltage test needs.
            vu->setze_anz_unterbr_kunden_direkt(7);
        }
    }

    std::unique_ptr<CAbschlussbericht_murvask_widget> dialog(CStoerung* s)
    {
        auto d = std::make_unique<CAbschlussbericht_murvask_widget>();
        // The unique_ptr owns the widget; if closing also deleted it, it would be destroyed twice.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        // The labels are filled from the fault at this point, so stages and limits have to be set
        // before dialog() is called.
        d->zeige_vu_umfang(*s);
        return d;
    }
};

TEST_F(Abschlussbericht, FormUndBildschirmfoto)
{
    CStoerung* s = stoerung(0, 2, true);
    stufen(s, 0, 2, 119);
    stufen(s, 1, 1, 120);
    auto d = dialog(s);
    EXPECT_EQ(d->objectName(), QStringLiteral("Abschlussbericht_murvask"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Übersicht VU-Umfang"));
    EXPECT_EQ(d->gBmitVU->title(), QStringLiteral("Bearbeitung abschließen ?"));
    EXPECT_EQ(d->netzentgelt->text(), QStringLiteral("Netzentgeltverluste [€]"));
    EXPECT_EQ(d->VUdauer->text(), QStringLiteral("VU-Dauer [h:mm]"));
    EXPECT_EQ(d->fpBOK->text(), QStringLiteral("Eingaben Korrekt!"));
    EXPECT_EQ(d->fpBOK->toolTip(), QStringLiteral("Beenden und Setzen von \"Bearbeitung abgschlossen\""));
    EXPECT_EQ(d->fpBFALSCH->text(), QStringLiteral("Eingaben noch fehlerhaft!"));
    // Looks the widgets up by object name, which the member accesses above do not check; findChild
    // also finds hidden ones.
    for (const char* name : {"gBkeineVU", "fkeineVU", "gBmitVU", "netzentgelt", "fnetzentgelt", "trafoanzahl",
                             "fanzahlONS", "fanzahlLVT", "fanzahlWV", "VUdauer", "fdauerONS", "fdauerLVT",
                             "fdauerWV", "fpBOK", "fpBFALSCH"})
        EXPECT_NE(d->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d.get()));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving the picture does not create missing folders, so the target folder has to exist first.
    QDir().mkpath(ablage);
    d->show();
    EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/abschlussbericht.png")));
}

TEST_F(Abschlussbericht, WerteUeberDenPruefgrenzenSindRot)
{
    CStoerung* s = stoerung(0, 2, true);
    stufen(s, 0, 2, 119);  // two network stations, 1:59
    stufen(s, 1, 1, 120);  // one customer transformer, 2:00
    auto d = dialog(s);
    // The dialog is never shown in this test, so isVisible() would be false for every child;
    // isHidden() tells whether the group was hidden explicitly.
    EXPECT_TRUE(d->gBkeineVU->isHidden());
    EXPECT_FALSE(d->gBmitVU->isHidden());
    EXPECT_EQ(d->trafoanzahl->text(), QStringLiteral("Trafoanzahl"));
    struct Erwartet {
        QLabel* label;
        const char* text;
        bool rot;
    };
    // No stage of kind 2 exists, so both WV labels are expected to be empty rather than "0".
    const Erwartet erwartet[] = {
        {d->fanzahlONS, "2 (Ortsnetztransf.)", true},   {d->fdauerONS, "1:59 (Ortsnetztransf.)", false},
        {d->fanzahlLVT, "1 (LV-Transf.)", false},       {d->fdauerLVT, "2:00 (LV-Transf.)", true},
        {d->fanzahlWV, "", false},                      {d->fdauerWV, "", false},
        {d->fnetzentgelt, "0", false},
    };
    for (const Erwartet& e : erwartet) {
        EXPECT_EQ(e.label->text(), QString::fromUtf8(e.text)) << e.label->objectName().toStdString();
        EXPECT_EQ(ist_rot(e.label), e.rot) << e.label->objectName().toStdString();
    }

    // Limits raised: nothing red.
    setze_einstellung_wert("/Orvesta/Pruefgrenze/int_2", 2u);
    setze_einstellung_wert("/Orvesta/Pruefgrenze/int_3", 2u);
    // A second dialog is filled under the new limits; the first one was filled before they
    // changed.
    auto d2 = dialog(s);
    for (QLabel* l : {d2->fanzahlONS, d2->fdauerONS, d2->fanzahlLVT, d2->fdauerLVT}) EXPECT_FALSE(ist_rot(l));
}

TEST_F(Abschlussbericht, KundentrafosZaehlenTageWennDieProgrammversionNichtZweiIst)
{
    // Changes only the misc object's version, which version() would not allow.
    setze_kundenversion(0);  // the catalogues stay at 2
    CStoerung* s = stoerung(0, 2, true);
    stufen(s, 1, 1, 180);
    stufen(s, 2, 1, 180);
    auto d = dialog(s);
    EXPECT_EQ(d->fdauerLVT->text(), QStringLiteral("3:00 (LV-Transf.)"));
    // In whole hours 3:00 would exceed the limit of 1 and be red; counted in days, 180 minutes
    // give 0.
    EXPECT_FALSE(ist_rot(d->fdauerLVT));
    // The weiterverteiler keep the divisor of the transformers.
    EXPECT_EQ(d->fdauerWV->text(), QStringLiteral("3:00 (Weiterverteiler)"));
    EXPECT_FALSE(ist_rot(d->fdauerWV));
    EXPECT_TRUE(d->fanzahlONS->text().isEmpty());
}

TEST_F(Abschlussbericht, NiederspannungZeigtLetztverbraucher)
{
    CStoerung* s = stoerung(0, 0, true);
    stufen(s, 0, 2, 30);  // 2 stages with 7 customers each
    stufen(s, 1, 1, 30);
    auto d = dialog(s);
    EXPECT_EQ(d->trafoanzahl->text(), QStringLiteral("LV-Anzahl"));
    EXPECT_EQ(d->fanzahlONS->text(), QStringLiteral("1 (Ortsnetztransf.)"));
    // 14 is 2 stages of kind 0 times 7 customers; the 7 customers of the kind 1 stage are not
    // included, or it would be 21.
    EXPECT_EQ(d->fanzahlLVT->text(), QStringLiteral("14 (Letztverbraucher)"));
    EXPECT_EQ(d->fdauerLVT->text(), QStringLiteral("0:30 (Letztverbraucher)"));
}

TEST_F(Abschlussbericht, UnbestimmbareDauerZeigtNurDenZusatzInRot)
{
    CStoerung* s = stoerung(0, 2, true);
    // The 0 minutes are ignored because mit_ende is false; the missing end is what leaves the
    // duration undetermined.
    stufen(s, 0, 1, 0, false);
    auto d = dialog(s);
    EXPECT_EQ(d->fdauerONS->text(), QStringLiteral(" (Ortsnetztransf.)"));
    EXPECT_TRUE(ist_rot(d->fdauerONS));
}

TEST_F(Abschlussbericht, OhneRelevanteStufenNurDerHinweis)
{
    CStoerung* s = stoerung(0, 2, true);
    stufen(s, 0, 1, 60);
    // stufe() marks every stage as relevant, so the mark is taken back afterwards on the only
    // stage.
    s->gib_versorgungsstufen().front()->setze_vdnrelevant(false);
    auto d = dialog(s);
    EXPECT_TRUE(d->gBmitVU->isHidden());
    EXPECT_FALSE(d->gBkeineVU->isHidden());
    EXPECT_EQ(d->fkeineVU->text(), QStringLiteral("Es sind keine FNN-relevanten VU enthalten."));
}

// The registered dialog runs modally and deletes itself; its result is the
// button's.
TEST_F(Abschlussbericht, ErgebnisDerKnoepfe)
{
    registriere_zevav_berichte();
    CStoerung* s = stoerung(0, 2, true);
    stufen(s, 0, 1, 60);
    for (const auto& fall : {std::make_pair("fpBOK", 1), std::make_pair("fpBFALSCH", 0)}) {
        QPointer<QWidget> gezeigt;
        // Has to be queued before the modal call, which blocks: the timer fires inside the
        // dialog's own event loop and clicks the button that ends it.
        QTimer::singleShot(0, [&gezeigt, name = fall.first] {
            gezeigt = QApplication::activeModalWidget();
            if (gezeigt) gezeigt->findChild<QPushButton*>(QString::fromLatin1(name))->click();
        });
        EXPECT_EQ(gib_berichtsschreiber().zeige_abschlussbericht(nullptr, *s), fall.second) << fall.first;
        // Deferred deletions are not carried out by ordinary event processing here, so they are
        // delivered explicitly before the QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(gezeigt.isNull()) << fall.first;
    }
}

TEST_F(Abschlussbericht, FormSetztAbgeschlossenNurBeiErgebnisEins)
{
    // Collects the texts of message boxes over all cases; the last check expects none.
    orvesta::test::CBoxSchliesser boxen;
    struct Fall {
        unsigned kv;
        int ergebnis;
        int aufrufe;
        bool abgeschlossen;
    };
    // In version 0 the dialog is not called at all and the flag is set directly; in version 2 the
    // result decides.
    const Fall faelle[] = {{2, 1, 1, true}, {2, 0, 1, false}, {0, 0, 0, true}};
    for (const Fall& f : faelle) {
        version(f.kv);
        int aufrufe = 0;
        // Captures the loop's locals by reference, so it is valid only within this pass and is
        // replaced in the next one and after the loop.
        gib_berichtsschreiber().zeige_abschlussbericht = [&](QWidget*, CStoerung&) {
            ++aufrufe;
            return f.ergebnis;
        };
        CStoerung* s = stoerung(0, 2, true);
        s->setze_schreibschutz(false);
        s->setze_schreibrechte(true);
        CStoerungserfassungWidgetImpl* form = this->form();
        const bool ohne = true;
        form->zeige_stoerung(s, &ohne);
        form->fpruefLed->setze_farbe(Qt::green);  // checked without errors
        form->SlotSperre_toggled(true);
        EXPECT_EQ(aufrufe, f.aufrufe) << f.kv << "/" << f.ergebnis;
        EXPECT_EQ(s->ist_closed(), f.abgeschlossen) << f.kv << "/" << f.ergebnis;
    }
    // Without a registered dialog the flag is set as before.
    version(2);
    // The last case left version 0, where the dialog is not asked anyway; only under version 2
    // does the empty entry matter, and the form has to test for it before calling.
    gib_berichtsschreiber().zeige_abschlussbericht = nullptr;
    CStoerung* s = stoerung(0, 2, true);
    s->setze_schreibschutz(false);
    CStoerungserfassungWidgetImpl* form = this->form();
    const bool ohne = true;
    form->zeige_stoerung(s, &ohne);
    form->fpruefLed->setze_farbe(Qt::green);
    form->SlotSperre_toggled(true);
    EXPECT_TRUE(s->ist_closed());
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('|')).toStdString();
}

}  // namespace
