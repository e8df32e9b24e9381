// Walking the fault tree by check status, and the check reports.
#include "tests/zevav/app/client/befehle2_testhilfen.h"

#include "zevav/app/fenster_hilfen.h"
#include "zevav/db/client_komponentenbaum.h"

#include "foundation/shell/cqtreewidgetitem.h"

#include "o2_ux_zevav.pb.h"

#include <algorithm>

using namespace orvesta::test;

namespace {

class Pruefbefehle : public Befehle2Test {
protected:
    Pruefbefehle() : fbaum(nullptr, CQString(), CClientKomponentenBaum::STOERUNGSBAUM)
    {
        SKomponentenbaumDienste d;
        d.gib_dockbaum = [this](int modus) { return modus == 1 ? &fbaum : nullptr; };
        setze_komponentenbaum_dienste(d);
        fjahr = zeile(nullptr, "2024", 0, -1, 0);
        fnetz = zeile(fjahr, "N1", 3, 31, 0);
        ffehlerhaft = zeile(fnetz, "S-42", 4, 42, 2);
        fabgeschlossen = zeile(fnetz, "S-43", 4, 43, 1);
        fbaum.expandAll();
        fbaum.setCurrentItem(fjahr);
    }
    void SetUp() override
    {
        Befehle2Test::SetUp();
        o2_zevav::MLeseEineStoerungAntwort antwort;
        antwort.set_ok(true);
        antwort.mutable_stoer()->mutable_b()->set_fo("S-42");
        antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(42);
        dienste().antworte("LeseEineStoerung", antwort);
    }
    ~Pruefbefehle() override
    {
        for (QMdiSubWindow* f : fhaupt.fmdi->subWindowList()) delete f;
        for (CStoerung* s : std::vector<CStoerung*>(gib_alle_stoerungen()))
            if (std::find(fbehalten.begin(), fbehalten.end(), s) == fbehalten.end()) delete s;
        setze_komponentenbaum_dienste({});
    }
    CQTreeWidgetItem* zeile(CQTreeWidgetItem* oben, const char* text, int art, int id, int status)
    {
        auto* z = oben ? new CQTreeWidgetItem(oben, CQString(text), art)
                       : new CQTreeWidgetItem(&fbaum, CQString(text), art);
        z->fwert1 = id;
        z->fwert2 = status;
        return z;
    }

    CClientKomponentenBaum fbaum;
    CQTreeWidgetItem* fjahr;
    CQTreeWidgetItem* fnetz;
    CQTreeWidgetItem* ffehlerhaft;
    CQTreeWidgetItem* fabgeschlossen;
};

TEST_F(Pruefbefehle, NaechsterFehlerUeberspringtUndOeffntNeuGelesen)
{
    CMeldungsFaenger boxen;
    // The fault is open already: the walk reads it afresh into a second form.
    CStoerung* offen = stoerung("S-42");
    CTestformen::stoerungsform(fhaupt.fmdi, offen);
    fmodul.SlotStoerungFehlerNach();
    EXPECT_EQ(fbaum.currentItem(), ffehlerhaft);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLeseEineStoerungAnfrage>("LeseEineStoerung").dbid(), 42);
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 0"}));
    EXPECT_EQ(fhaupt.fmdi->subWindowList().size(), 2);
    EXPECT_TRUE(boxen.fmeldungen.empty());

    // Only a closed fault follows: nothing faulty ahead; the row stays.
    fmodul.SlotStoerungFehlerNach();
    EXPECT_EQ(fbaum.currentItem(), ffehlerhaft);
    ASSERT_EQ(boxen.fmeldungen.size(), 1u);
    EXPECT_EQ(boxen.fmeldungen[0].titel, "Nächster Fehler");
    EXPECT_EQ(boxen.fmeldungen[0].text,
              "Keine fehlerhaften Störungen in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen");
}

TEST_F(Pruefbefehle, LeereSucheNenntTitelUndRichtung)
{
    struct SFall {
        void (CUX_Zevav::*slot)();
        QTreeWidgetItem* start;
        const char* titel;
        const char* text;
    };
    const std::vector<SFall> faelle = {
        {&CUX_Zevav::SlotStoerungFehlerNach, fabgeschlossen, "Nächster Fehler",
         "Keine fehlerhaften Störungen in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen"},
        {&CUX_Zevav::SlotStoerungFehlerVor, fjahr, "Vorheriger Fehler",
         "Keine fehlerhaften Störungen in Rückwärtsrichtung vorhanden\nevt. in Vorwärtsrichtung versuchen"},
        {&CUX_Zevav::SlotStoerungNichtFertigNach, fabgeschlossen, "Nächster nicht abgeschlossen",
         "Keine nicht abgeschlossenen Störungen in Vorwärtsrichtung vorhanden\nevt. in Rückwärtsrichtung versuchen"},
        {&CUX_Zevav::SlotStoerungNichtFertigVor, fjahr, "Vorheriger nicht abgeschlossen",
         "Keine nicht abgeschlossenen Störungen in Rückwärtsrichtung vorhanden\nevt. in Vorwärtsrichtung versuchen"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.titel);
        CMeldungsFaenger boxen;
        fbaum.setCurrentItem(f.start);
        (fmodul.*f.slot)();
        ASSERT_EQ(boxen.fmeldungen.size(), 1u);
        EXPECT_EQ(boxen.fmeldungen[0].titel.toStdString(), f.titel);
        EXPECT_EQ(boxen.fmeldungen[0].text.toStdString(), f.text);
    }
    EXPECT_TRUE(fformen.fschritte.empty());
}

TEST_F(Pruefbefehle, NichtAbgeschlossenRueckwaertsFindetDenFehlerhaften)
{
    CMeldungsFaenger boxen;
    fbaum.setCurrentItem(fabgeschlossen);
    fmodul.SlotStoerungNichtFertigVor();
    EXPECT_EQ(fbaum.currentItem(), ffehlerhaft);
    EXPECT_EQ(fformen.fschritte, (std::vector<std::string>{"stoerungsform 0"}));
    EXPECT_TRUE(boxen.fmeldungen.empty());
}

TEST_F(Pruefbefehle, PruefberichteSchliessenBearbeiteteFormenUndVergessenListen)
{
    const std::vector<std::pair<void (CUX_Zevav::*)(), int>> faelle = {
        {&CUX_Zevav::SlotStoerungPruefberichtAlle, 0},
        {&CUX_Zevav::SlotNetzPruefberichtAlle, 2},
        {&CUX_Zevav::SlotFEPruefberichtGG, 4},
    };
    std::vector<int> arten;
    gib_datenbefehl_anbindung().pruefbericht = [&](QWidget*, int art) { arten.push_back(art); };
    for (const auto& [slot, art] : faelle) {
        SCOPED_TRACE(art);
        for (QMdiSubWindow* w : fhaupt.fmdi->subWindowList()) delete w;
        CStoerung* bearbeitet = stoerung("B1");
        bearbeitet->setze_schreibstatus(true);
        CStoerung* geschuetzt = stoerung("B2");
        CTestformen::stoerungsform(fhaupt.fmdi, bearbeitet);
        auto* bleibt = CTestformen::stoerungsform(fhaupt.fmdi, geschuetzt);
        QWidget liste;
        gib_listenfenster(1) = &liste;
        (fmodul.*slot)();
        ASSERT_EQ(fhaupt.fmdi->subWindowList().size(), 1);
        EXPECT_EQ(fhaupt.fmdi->subWindowList()[0]->widget(), bleibt);
        EXPECT_TRUE(gib_listenfenster(1).isNull());
    }
    EXPECT_EQ(arten, (std::vector<int>{0, 2, 4}));
}

}  // namespace
