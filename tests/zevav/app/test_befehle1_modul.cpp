// The module's remaining commands: settings dialog pages, the delayed start,
// unlinking a damage, the status text, showing a fault, the damage form's
// selection in the dock and the region and site entries.
#include "tests/zevav/app/fenster_testformen.h"
#include "tests/zevav/app/menues_testhilfen.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/programm_hilfe.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/evaluations/czevavawinterface.h"
#include "zevav/model/cstoerung.h"

#include "browser/webchannel.h"
#include "evaluations/cgbrowser.h"
#include "evaluations/cgbrowserex.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <memory>

using namespace orvesta::test;

namespace {

// Replaces the settings dialog by hooks that write each step to fschritte, so a test can compare
// creation, help, page and execution as one ordered list.
class ModulBefehl : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        // A null pointer makes the first command create the dialog. Once set, later commands reuse
        // it.
        fmodul->feinstellungen = nullptr;
        SZevavAnbindung& a = gib_zevav_anbindung();
        a.erzeuge_einstellungen = [this](QWidget* eltern) {
            fschritte << QStringLiteral("erzeuge");
            feltern = eltern;
            // The address of fdialog serves as a recognisable pointer, not as a dialog. The page
            // hook compares it to prove that the created one is passed on.
            return reinterpret_cast<CZevavEinstellungen*>(&fdialog);
        };
        a.installiere_hilfesystem = [this](CZevavEinstellungen*) { fschritte << QStringLiteral("hilfe"); };
        a.zeige_einstellungsseite = [this](CZevavEinstellungen* d, int seite) {
            EXPECT_EQ(static_cast<void*>(d), static_cast<void*>(&fdialog));
            fschritte << QStringLiteral("seite %1").arg(seite);
        };
        a.fuehre_einstellungen_aus = [this](CZevavEinstellungen*) {
            fschritte << QStringLiteral("exec");
            return 1;
        };
    }
    void TearDown() override
    {
        // The pointer leads to an int member and must be gone before the base class tears down.
        fmodul->feinstellungen = nullptr;
        // These services can hold lambdas that refer to locals of a test body, which no longer
        // exist at this point.
        setze_befehlsdienste({});
        setze_fnn_auswertung(false);
        MenueModulTest::TearDown();
    }

    int fdialog = 0;
    QWidget* feltern = nullptr;
    QStringList fschritte;
};

}  // namespace

TEST_F(ModulBefehl, EinstellungenErstAufSeiteNullDannNachKundenversion)
{
    // Customer versions 91 and 92 lead to page 8, the other two to -1. With 91 the first call
    // records "seite 0" after creating the dialog, and the second records just "seite 8" and
    // "exec".
    const struct {
        unsigned kunde;
        int seite;
    } faelle[] = {{91, 8}, {92, 8}, {0, -1}, {23, -1}};
    for (const auto& f : faelle) {
        setze_kundenversion(f.kunde);
        // Forgets the dialog of the previous case, so that each customer version goes through the
        // creation again.
        fmodul->feinstellungen = nullptr;
        fschritte.clear();
        fmodul->SlotEigenschaften();
        EXPECT_EQ(fschritte, (QStringList{"erzeuge", "hilfe", "seite 0", "exec"})) << f.kunde;
        EXPECT_EQ(feltern, &ffenster);
        fschritte.clear();
        fmodul->SlotEigenschaften();
        EXPECT_EQ(fschritte, (QStringList{QStringLiteral("seite %1").arg(f.seite), "exec"})) << f.kunde;
    }
    fschritte.clear();
    // The dialog still exists from the last case, so the requested page comes up without "erzeuge"
    // or "hilfe".
    fmodul->SlotEigenschaftenTab(3);
    EXPECT_EQ(fschritte, (QStringList{"seite 3", "exec"}));
}

TEST_F(ModulBefehl, ZeitverzoegerungMitEndeanforderungBeendetNurDasProgramm)
{
    setze_fnn_auswertung(true);
    // The generic evaluation command counts its starts here.
    int generisch = 0;
    SBefehlsDienste d;
    // Returns no hub, since the count alone matters here. The start service below accepts that and
    // reports false.
    d.erzeuge_auswertungen = [&](QObject*) -> QObject* {
        ++generisch;
        return nullptr;
    };
    d.starte_auswertungen = [](QObject*) { return false; };
    setze_befehlsdienste(d);
    QSignalSpy ende(fmodul.get(), &CUX_Zevav::prg_beenden_signal);
    fmodul->setze_ende_angefordert(true);
    fmodul->slot_zeitverzoegerung();
    // The end request wins over the evaluation: one signal, no start.
    EXPECT_EQ(ende.count(), 1);
    EXPECT_EQ(generisch, 0);

    fmodul->setze_ende_angefordert(false);
    fmodul->slot_zeitverzoegerung();
    // The count is cumulative, so 1 means that the second call sent no further signal, while the
    // evaluation has now started once.
    EXPECT_EQ(ende.count(), 1);
    EXPECT_EQ(generisch, 1);
}

// The module start makes the electricity evaluations current and hands the
// generic evaluation command its hub.
TEST_F(ModulBefehl, ModulstartMachtStromauswertungenBereit)
{
    EXPECT_EQ(gib_aw_interface(), gib_zevav_aw_interface());
    // The SetUp of ModulBefehl sets no command services, so the ones read here were in place
    // before the test body.
    const SBefehlsDienste& d = gib_befehlsdienste();
    ASSERT_TRUE(d.erzeuge_auswertungen);
    ASSERT_TRUE(d.starte_auswertungen);
    // The hub has the module as parent and is owned here as well. That works because a QObject
    // deleted early leaves its parent's child list, and the module outlives the test body.
    std::unique_ptr<QObject> hub(d.erzeuge_auswertungen(fmodul.get()));
    auto* auswertungen = qobject_cast<CAuswertungen*>(hub.get());
    ASSERT_NE(auswertungen, nullptr);
    EXPECT_EQ(hub->parent(), fmodul.get());
    EXPECT_FALSE(auswertungen->ist_registriert());
    EXPECT_EQ(auswertungen->gib_aktuelle_auswertung(), CAuswertungen::NICHT_GESETZT);
    EXPECT_FALSE(d.starte_auswertungen(nullptr));
}

// The module start gives the BNetzA menu its start of the views; a
// definition that does not parse starts nothing.
TEST_F(ModulBefehl, ModulstartGibtDemBNetzAMenueDenStart)
{
    const SBefehlsDienste& d = gib_befehlsdienste();
    ASSERT_TRUE(d.starte_bna_auswertung);
    EXPECT_FALSE(d.starte_bna_auswertung(CQString(), 25, true));
    EXPECT_FALSE(d.starte_bna_auswertung(CQString("25;nur"), 25, true));
}

TEST_F(ModulBefehl, ZeitverzoegerungOhneFnnAuswertungTutNichts)
{
    QSignalSpy ende(fmodul.get(), &CUX_Zevav::prg_beenden_signal);
    CBVLogSammler log;
    // The evaluation flag is off here, as TearDown leaves it, and the call must neither end the
    // program nor log.
    fmodul->slot_zeitverzoegerung();
    EXPECT_EQ(ende.count(), 0);
    EXPECT_TRUE(log.zeilen().isEmpty()) << log.alles().toStdString();
}

TEST_F(ModulBefehl, VerknuepfungEinesSchadensEntfernen)
{
    QString fehler;
    int aufrufe = 0;
    SBefehlsDienste d;
    // Reads fehler by reference, so the test can turn success, an empty text, into a failure
    // between two calls.
    d.entferne_schadennummer = [&](CStoerung*, CSchaden*) {
        ++aufrufe;
        return CQString(fehler);
    };
    d.gib_schadenkennung = [](CSchaden*) { return CQString("S-17"); };
    setze_befehlsdienste(d);
    auto* schaden = reinterpret_cast<CSchaden*>(&fdialog);

    // Without a fault the command must stop before the service, which the count of 0 shows.
    fmodul->Slot_Entferne_Schadennr(nullptr, schaden);
    EXPECT_EQ(aufrufe, 0);

    CStoerung stoerung;
    {
        // The scope ends this log before the failing call, so the two checks cannot mix their
        // lines.
        CBVLogSammler log;
        fmodul->Slot_Entferne_Schadennr(&stoerung, schaden);
        EXPECT_EQ(aufrufe, 1);
        EXPECT_TRUE(log.zeilen(300).isEmpty());
    }
    fehler = QStringLiteral("gesperrt");
    CBVLogSammler log;
    CBoxAntwort antwort(Qt::Key_Return);
    fmodul->Slot_Entferne_Schadennr(&stoerung, schaden);
    // The expected text names damage and fault but not the reason "gesperrt" returned by the
    // service. Box and log must carry the same text.
    const QString text = QString::fromUtf8("Fehler beim Löschen der Verknüpfung von Schaden S-17 mit der Störung ") +
                         QString(stoerung.gib_schluessel_text());
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.text(), text);
    EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
    EXPECT_EQ(log.zeilen(300), QStringList{text});
}

TEST_F(ModulBefehl, StatustextInsLabel)
{
    QLabel label;
    fmodul->fstatus_label = &label;
    fmodul->setzeStatus(CQString("Import läuft"));
    EXPECT_EQ(label.text(), QString::fromUtf8("Import läuft"));
    // Without a label the call must simply do nothing. There is no check afterwards, because a
    // crash would be the failure.
    fmodul->fstatus_label = nullptr;
    fmodul->setzeStatus(CQString("ohne Label"));
}

TEST_F(ModulBefehl, StoerungZeigenOeffnetDieErfassungOhneNeuUndSpeichern)
{
    CTestformen formen;
    CStoerung stoerung;
    fmodul->fmdi = ffenster.fmdi;
    fmodul->Slot_Zeige_Stoerung(&stoerung);
    EXPECT_EQ(formen.fschritte, std::vector<std::string>{"stoerungsform 0"});
    // An open form of the fault comes to the front instead.
    fmodul->Slot_Zeige_Stoerung(&stoerung);
    // The size stays at 1, so the second call created no further form.
    EXPECT_EQ(formen.fschritte.size(), 1u);
    // subWindowList() returns a list of its own, so deleting the windows inside the loop does not
    // disturb the iteration.
    for (QMdiSubWindow* f : ffenster.fmdi->subWindowList()) delete f;
}

TEST_F(ModulBefehl, SchadensformWaehltIhrenSchadenImDock)
{
    std::vector<QWidget*> gewaehlt;
    std::vector<int> arten;
    SBefehlsDienste d;
    d.waehle_schaden_im_dock = [&](QWidget* form) {
        gewaehlt.push_back(form);
        return true;
    };
    setze_befehlsdienste(d);
    gib_zevav_anbindung().setze_baumtab_modus = [&](CDockAuswahl*, int art) { arten.push_back(art); };
    fmodul->fdock = reinterpret_cast<CDockAuswahl*>(&fdialog);
    auto* form = CTestformen::neue_form<CSchadenErfassungWidget>(ffenster.fmdi);
    auto* netzform = CTestformen::neue_form<CNetzDat>(ffenster.fmdi);
    // Activates the damage form and then the network form. The direct connection runs the slot at
    // once, so the records are complete after the loop. Tab modes 2 and 0 follow in that order,
    // and the damage form alone triggers a selection in the dock.
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(netzform)})
        QMetaObject::invokeMethod(fmodul.get(), "SlotNeuesAktFenster", Qt::DirectConnection,
                                  Q_ARG(QMdiSubWindow*, qobject_cast<QMdiSubWindow*>(w->parentWidget())));
    EXPECT_EQ(gewaehlt, std::vector<QWidget*>{form});
    EXPECT_EQ(arten, (std::vector<int>{2, 0}));
    // The address is not a real dock, so it is cleared before the windows are deleted.
    fmodul->fdock = nullptr;
    for (QMdiSubWindow* f : ffenster.fmdi->subWindowList()) delete f;
}

TEST_F(ModulBefehl, RegionenUndStandorteSindNochNichtImplementiert)
{
    for (const char* slot : {"SlotNeuRegionDaten", "SlotModRegionDaten", "SlotRegionLoeschen", "SlotNeuStandortDaten",
                             "SlotModStandortDaten", "SlotStandortLoeschen"}) {
        CBVLogSammler log;
        QMetaObject::invokeMethod(fmodul.get(), slot);
        // A new log per round keeps the list to one line, for example "NOT_IMPLEMENTED
        // SlotNeuRegionDaten() noch nicht implementiert".
        EXPECT_EQ(log.zeilen(600),
                  QStringList{QStringLiteral("NOT_IMPLEMENTED %1() noch nicht implementiert").arg(slot)});
    }
}

// The test action runs the report viewer on the page set's login page while
// the test data interface answers the channel; afterwards the channel echoes.
TEST_F(ModulBefehl, TestaktionZeigtDieWebchannelSeitenMitDerTestschnittstelle)
{
    // The page set of the source tree.
    const QString alte_wurzel = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(QString::fromStdString(quellpfad("."))));
    QString quelle;
    bool mit_schnittstelle = false;
    // Runs in place of the dialog's event loop, so the test does not block and can look at the
    // viewer while the command is still active. Without a first page quelle stays empty and the
    // check of the address fails.
    setze_dialog_ausfuehrung([&](QDialog& d) {
        if (auto* bericht = qobject_cast<CGBrowserDiag*>(&d)) {
            CGBrowser* browser = bericht->gib_browser();
            quelle = browser->gib_seite1() ? QString(browser->gib_seite1()->gib_quelle()) : QString();
        }
        // Has to be read here, because the interface is removed again by the time SlotTest
        // returns.
        mit_schnittstelle = WebChannelServer::gib_instanz()->gib_interface()->gib_datenschnittstelle() != nullptr;
        return 0;
    });
    fmodul->SlotTest();
    // The lambda refers to locals of this test, so it must not stay installed. The old root is put
    // back for the same reason of leaving no trace for later tests.
    setze_dialog_ausfuehrung({});
    setze_orvesta_root(CQString(alte_wurzel));
    EXPECT_TRUE(mit_schnittstelle);
    EXPECT_TRUE(quelle.endsWith(QStringLiteral("/webchannel/test/login.html"))) << quelle.toStdString();
    EXPECT_EQ(WebChannelServer::gib_instanz()->gib_interface()->gib_datenschnittstelle(), nullptr);
    // Taking away the test interface leaves the channel server with its port.
    EXPECT_NE(WebChannelServer::gib_instanz()->gib_port(), 0);
}
