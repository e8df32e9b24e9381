// Stepping from the fault of the active window to the next or previous
// fault by begin time, and the box when there is none.
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/fenster_testhilfen.h"
#include "tests/zevav/app/modul_testhilfen.h"

#include "zevav/app/cux_zevav.h"

#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

using orvesta::test::CMeldungsFaenger;
using orvesta::test::CTestformen;
using orvesta::test::CTestHauptfenster;

namespace {

// Checks stepping from the fault in the active window to its neighbour, through blaettere_stoerung
// and through the slots SlotStoerungNach and SlotStoerungVor. The fixture registers five faults in
// the global list, and the tests open windows on some of them and step. A step shows the nearest
// fault in the same window, activates the window that already has it open, or puts up a message
// box when there is none. Which fault a form shows is read from its fstoerung.
class Blaettern : public ::testing::Test {
protected:
    Blaettern() : fmodul(&fhaupt, &fhaupt, false)
    {
        fmodul.fmdi = fhaupt.fmdi;
        // A and B share their begin; D has none.
        fa = neu("A", CZeitVDN(1, 3, 2024, 10, 0, 0, 0));
        fb = neu("B", CZeitVDN(1, 3, 2024, 10, 0, 0, 0));
        fc = neu("C", CZeitVDN(1, 3, 2024, 12, 0, 0, 0));
        fd = neu("D", CZeitVDN());
        // E begins first but is registered last, so list order and time order differ and a search
        // that just walks the list would fail.
        fe = neu("E", CZeitVDN(1, 3, 2024, 9, 0, 0, 0));
    }
    ~Blaettern() override
    {
        // The windows go before the faults, because their forms still point to them.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        for (CStoerung* s : {fa, fb, fc, fd, fe}) delete s;
        // One test switches this global setting to tree order, while the others rely on stepping
        // by begin time.
        gib_sv_privat_verhalten_stoerungstabulator().setze_wert(E_NEIN);
    }
    CStoerung* neu(const char* nummer, const CZeitVDN& beginn)
    {
        auto* s = new CStoerung;
        s->setze_o(CQString(nummer));
        s->setze_ta(beginn);
        gib_alle_stoerungen().push_back(s);
        return s;
    }
    // The cast is unchecked, so this may only be given forms made by CTestformen::stoerungsform.
    CStoerung* gezeigt(QWidget* form) { return static_cast<CStoerungserfassungWidgetImpl*>(form)->fstoerung; }

    orvesta::test::CZugriffsmodus fmodus;
    CTestHauptfenster fhaupt;
    CUX_Zevav fmodul;
    CTestformen fformen;
    CMeldungsFaenger fboxen;
    CStoerung* fa;
    CStoerung* fb;
    CStoerung* fc;
    CStoerung* fd;
    CStoerung* fe;
};

TEST_F(Blaettern, NachBeginnzeitImSelbenFenster)
{
    struct Fall {
        CStoerung* von;
        bool vorwaerts;
        CStoerung* nach;  // null: none found
    };
    // By begin the order is E at 9, A and B at 10, C at 12. An equal begin counts in both
    // directions, so next and previous from A both give B. Where A and B are equally near, as from
    // C backwards or E forwards, A wins, which was registered first. D has no begin: it finds
    // nothing and is never the result.
    const std::vector<Fall> faelle = {
        {fa, true, fb},  {fb, true, fa},
        {fa, false, fb}, {fe, true, fa},
        {fc, false, fa}, {fc, true, nullptr},
        {fe, false, nullptr},        {fd, true, nullptr},
        {fd, false, nullptr},
    };
    for (const Fall& fall : faelle) {
        // Stepping starts from the active window, so windows of the previous case must be gone
        // before the next form opens.
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        fboxen.fmeldungen.clear();
        auto* form = CTestformen::stoerungsform(fhaupt.fmdi, fall.von);
        fmodul.blaettere_stoerung(fall.vorwaerts, 1);
        const QString von = fall.von->gib_o();
        EXPECT_EQ(fhaupt.fmdi->subWindowList().size(), 1) << von.toStdString();
        if (fall.nach) {
            EXPECT_EQ(gezeigt(form), fall.nach) << von.toStdString();
            EXPECT_TRUE(fboxen.fmeldungen.empty());
        } else {
            EXPECT_EQ(gezeigt(form), fall.von);
            ASSERT_EQ(fboxen.fmeldungen.size(), 1u) << von.toStdString();
            EXPECT_EQ(fboxen.fmeldungen[0].titel, fall.vorwaerts ? "Nächste Störung" : "Vorige Störung");
        }
    }
}

TEST_F(Blaettern, OhneStoerungsfensterSofortDieMeldung)
{
    // A window without a fault is open, so this is not simply the case of an empty window area.
    CTestformen::neue_form<CNetzDat>(fhaupt.fmdi);
    fmodul.blaettere_stoerung(true, 1);
    fmodul.blaettere_stoerung(false, 1);
    ASSERT_EQ(fboxen.fmeldungen.size(), 2u);
    EXPECT_EQ(fboxen.fmeldungen[0].titel, "Nächste Störung");
    EXPECT_EQ(fboxen.fmeldungen[0].text,
              "Keine Störung in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen");
    EXPECT_EQ(fboxen.fmeldungen[1].titel, "Vorige Störung");
    EXPECT_EQ(fboxen.fmeldungen[1].text,
              "Keine Störung in Rückwärtsrichtung vorhanden\nevt. in Vorwärtsrichtung versuchen");
    // No form may have been touched, as the message comes without leaving a fault first.
    EXPECT_EQ(fformen.fschritte, std::vector<std::string>{});
}

TEST_F(Blaettern, OffenerKandidatWirdFokussiert)
{
    // C stays open in this second window throughout and must still be shown there at the end.
    auto* andere = CTestformen::stoerungsform(fhaupt.fmdi, fc);
    auto* aktuell = CTestformen::stoerungsform(fhaupt.fmdi, fb);
    fmodul.blaettere_stoerung(false, 1);  // E is earlier than B, but A is nearer
    EXPECT_EQ(gezeigt(aktuell), fa);
    fmodul.blaettere_stoerung(true, 1);  // from A: B (same begin)
    EXPECT_EQ(gezeigt(aktuell), fb);
    fmodul.blaettere_stoerung(true, 1);  // and from B back to A
    EXPECT_EQ(gezeigt(aktuell), fa);
    // A -> B -> A: C is reached only from a fault with a unique begin.
    CTestformen::stoerungsform(fhaupt.fmdi, fe);
    // The window on E was opened last and is active. Its next fault A is already open, so that
    // window is activated and E's own window keeps its fault, which leaves three windows.
    fmodul.blaettere_stoerung(true, 1);
    // From E the nearest later fault is A, open in the window 'aktuell'.
    EXPECT_EQ(fhaupt.fmdi->currentSubWindow()->widget(), aktuell);
    EXPECT_EQ(gezeigt(aktuell), fa);
    EXPECT_EQ(gezeigt(andere), fc);
    EXPECT_EQ(fhaupt.fmdi->subWindowList().size(), 3);
}

TEST_F(Blaettern, BearbeiteteStoerungGibtZuerstDieSperreFrei)
{
    fa->setze_schreibstatus(true);
    CTestformen::stoerungsform(fhaupt.fmdi, fa);
    // Opening the form may have recorded steps too; only those of the stepping itself are
    // compared.
    fformen.fschritte.clear();
    fmodul.blaettere_stoerung(true, 1);
    // The order matters: the form's values are taken over first, then editing ends and the fault
    // is released, and only then the next one is shown.
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"werte", "bearbeite 0", "loese", "zeige 0"}));
    EXPECT_TRUE(fa->ist_schreibgeschuetzt());

    fformen.fschritte.clear();
    fmodul.blaettere_stoerung(true, 1);
    // This step starts from B, which was not being edited, so "bearbeite 0" is missing and the
    // other steps stay the same.
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"werte", "loese", "zeige 0"}));
}

TEST_F(Blaettern, BefehleLesenDieEinstellungJedesMal)
{
    auto* form = CTestformen::stoerungsform(fhaupt.fmdi, fe);
    fmodul.SlotStoerungNach();
    EXPECT_EQ(gezeigt(form), fa);
    // From A backwards the result is B and not E, because the equal begin is nearer.
    fmodul.SlotStoerungVor();
    EXPECT_EQ(gezeigt(form), fb);
    EXPECT_TRUE(fboxen.fmeldungen.empty());

    // Tree order: without a fault tree there is nothing to step to.
    gib_sv_privat_verhalten_stoerungstabulator().setze_wert(E_JA);
    // The same module now follows the changed setting, so it is read at each call. The form keeps
    // showing B and the box reports that nothing was found.
    fmodul.SlotStoerungNach();
    EXPECT_EQ(gezeigt(form), fb);
    EXPECT_EQ(fboxen.titel(), std::vector<QString>{"Nächste Störung"});
}

}  // namespace
