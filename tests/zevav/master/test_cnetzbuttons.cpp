// Check-status and command panel: the check caption by capture mode, the
// controls by write right and write permission, the save control, a virtual
// network, the check display and the first and last change.

#include "tests/zevav/master/netzallgemein_testhilfe.h"

#include "zevav/master/cnetzbuttons.h"

#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cled.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace netzallgemein_test;

namespace {

class NetzKnopfleiste : public NetzseitenTest {
protected:
    CNetzButtons* leiste(const CNetzZeiger& n)
    {
        // The panel gets feltern as its parent and belongs to it, so tests that use this helper do
        // not delete it.
        auto* l = new CNetzButtons(&feltern, CQString("NetzButtons"));
        l->setze_netz(n, false);
        return l;
    }
};

}  // namespace

TEST_F(NetzKnopfleiste, PruefstatusText)
{
    // Capture modes 0 and 1 share a caption, as do 2 and 3; mode 4 has its own.
    const std::pair<uint32_t, const char*> faelle[] = {
        {0, "FNN Prüfstatus"}, {1, "FNN Prüfstatus"}, {2, "OE Prüfstatus"}, {3, "OE Prüfstatus"}, {4, "VIK Prüfstatus"}};
    for (const auto& [schema, text] : faelle)
        EXPECT_EQ(leiste(netz(schema, 2))->fpruefstatustxtLabel->text(), QString::fromUtf8(text)) << schema;
}

// Taking the permission needs the write right, saving needs the
// permission; the commands are enabled.
TEST_F(NetzKnopfleiste, Schreibberechtigung)
{
    // The first two values are the input, write right and permission held; the last two say
    // whether the permission box and the save button are expected to be enabled. With the right
    // alone the box is open but saving is not.
    struct SFall {
        bool rechte, status, check, speichern;
    } faelle[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const SFall& f : faelle) {
        auto n = netz(1, 2);
        // Right and status have to be in the record before the panel is built, because handing
        // over the network already sets the controls.
        n->fnschreibrechte = f.rechte;
        n->fschreibstatus = f.status;
        CNetzButtons* l = leiste(n);
        // Disabled by hand so that setze_schreibberechtigung has to enable them itself. It must do
        // so in each case, even without the write right.
        for (QWidget* w : std::initializer_list<QWidget*>{l->fnetzberichtButton, l->fpruefButton, l->fStrukturpB})
            w->setEnabled(false);
        l->setze_schreibberechtigung(f.status);
        EXPECT_EQ(l->fschreiberCheck->isEnabled(), f.check) << f.rechte << f.status;
        EXPECT_EQ(l->fspeichern->fstoreButton->isEnabled(), f.speichern) << f.rechte << f.status;
        EXPECT_TRUE(l->fnetzberichtButton->isEnabled());
        EXPECT_TRUE(l->fpruefButton->isEnabled());
        EXPECT_TRUE(l->fStrukturpB->isEnabled());
    }
    // A network newly handed over: the save button follows its write status.
    auto frei = netz(1, 2);
    // setze_schreibberechtigung is not called here: handing over the network alone must set the
    // save button, enabled for the first panel and disabled once the status is false.
    EXPECT_TRUE(leiste(frei)->fspeichern->fstoreButton->isEnabled());
    frei->fschreibstatus = false;
    EXPECT_FALSE(leiste(frei)->fspeichern->fstoreButton->isEnabled());
}

TEST_F(NetzKnopfleiste, SpeichernKnopf)
{
    CNetzButtons* l = leiste(netz(1, 2));
    // No event loop runs in the test, so objects marked with deleteLater would still exist and
    // findChild would find them. Delivering the deferred deletions first makes the next check
    // meaningful.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(l->findChild<QLabel*>(QStringLiteral("fschreibberechtigungtxtLabel")), nullptr);
    EXPECT_EQ(l->fspeichern->fLabel->text(), QStringLiteral("Schreibberechtigung"));
    EXPECT_EQ(l->fspeichern->fstoreButton->toolTip(),
              QStringLiteral("Objekt speichern, Schreibberechtigung bleibt erhalten"));
    int geklickt = 0;
    QObject::connect(l->fspeichern, &CSpeicherLabel::clicked, [&] { ++geklickt; });
    // A click on the inner button must come out as exactly one clicked signal of the surrounding
    // save control.
    l->fspeichern->fstoreButton->click();
    EXPECT_EQ(geklickt, 1);
    EXPECT_TRUE(l->fsperreLabel->isHidden());
    EXPECT_TRUE(l->fsperrecheck->isHidden());
    // These two customer versions get no save control but keep the permission box. The version is
    // set before the panel is built, since it is evaluated there.
    for (unsigned kunde : {91u, 92u}) {
        setze_infobasis_kundenversion(kunde);
        CNetzButtons* ohne = leiste(netz(1, 2));
        EXPECT_TRUE(ohne->fspeichern->isHidden()) << kunde;
        EXPECT_FALSE(ohne->fschreiberCheck->isHidden());
    }
}

TEST_F(NetzKnopfleiste, VirtuellesNetz)
{
    auto mutter = netz(1, 2);
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    v->setze_mutternetz(mutter);
    // The status is set before the handover, which must enable saving for a virtual network just
    // as for a real one.
    v->fschreibstatus = true;
    auto* l = new CNetzButtons(&feltern, CQString("NetzButtons"));
    l->setze_virtuelles_netz(v, false);
    EXPECT_TRUE(l->fvorjahrButton->isHidden());
    EXPECT_TRUE(l->exstatusBox->isHidden());
    EXPECT_TRUE(l->fspeichern->fstoreButton->isEnabled());
    // For a real network this call enables the report, check and structure data commands. For a
    // virtual one they have to be disabled even with permission.
    l->setze_schreibberechtigung(true);
    EXPECT_FALSE(l->fnetzberichtButton->isEnabled());
    EXPECT_FALSE(l->fpruefButton->isEnabled());
    EXPECT_FALSE(l->fStrukturpB->isEnabled());
}

// Further kinds: failed ones first, then passed ones; none: no list. The
// LED shows the main check.
TEST_F(NetzKnopfleiste, Pruefergebnisse)
{
    CNetzButtons* l = leiste(netz(1, 2));
    // Before any result arrives, the LED is already red, the same colour as for a failed main
    // check.
    EXPECT_EQ(l->fpruefLed->gib_farbe(), QColor(255, 0, 0));
    EXPECT_EQ(l->fpruefLed->gib_dunkelfaktor(), 300);
    // Each pair is a kind of check and whether it passed. Kind 0 only drives the LED and is not
    // listed, so three results give two entries. Kind 2 failed and therefore comes before kind 1,
    // although it was handed in last.
    l->zeige_pruefergebnisse({{0, true}, {1, true}, {2, false}});
    ASSERT_EQ(l->exstatusBox->count(), 2);
    EXPECT_EQ(l->exstatusBox->itemText(0), QStringLiteral("Statistik"));
    EXPECT_EQ(l->exstatusBox->itemText(1), QStringLiteral("EVU"));
    EXPECT_FALSE(l->exstatusBox->itemIcon(0).isNull());
    EXPECT_EQ(l->exstatusBox->itemIcon(0).availableSizes().value(0).height(), 15);
    EXPECT_FALSE(l->exstatusBox->isHidden());
    EXPECT_EQ(l->fpruefLed->gib_farbe(), QColor(0, 255, 0));

    // With only the main check left, the old entries must be removed as well as the box hidden, or
    // they would return with the next result.
    l->zeige_pruefergebnisse({{0, false}});
    EXPECT_TRUE(l->exstatusBox->isHidden());
    EXPECT_EQ(l->exstatusBox->count(), 0);
    EXPECT_EQ(l->fpruefLed->gib_farbe(), QColor(255, 0, 0));

    EXPECT_EQ(CNetzButtons::gib_pruefart_text(3), QStringLiteral("ZUVKENN"));
    EXPECT_EQ(CNetzButtons::gib_pruefart_text(4), QStringLiteral("Schaden Warnungen"));
    // A kind without a name gives a placeholder text instead of an empty entry.
    EXPECT_EQ(CNetzButtons::gib_pruefart_text(9), QStringLiteral("?pn?"));
}

TEST_F(NetzKnopfleiste, Bearbeitungsstand)
{
    auto n = netz(1, 2);
    n->fuserersteaenderung = CQString("anna");
    n->fuserletzteaenderung = CQString("bert");
    n->fzeitletzteaenderung = CZeitVDN(QDateTime(QDate(2023, 5, 17), QTime(8, 30)));
    CNetzButtons* l = leiste(n);
    l->zeige_bearbeitungsstand();
    EXPECT_EQ(l->fersterAnwenderLabel->text(), QStringLiteral("anna"));
    EXPECT_EQ(l->ferstDatumLabel->text(), QString());  // year 0
    EXPECT_EQ(l->fletzterAnwenderLabel->text(), QStringLiteral("bert"));
    // The expected text is formatted with the system locale too, so the test does not depend on
    // the machine's language settings.
    EXPECT_EQ(l->fmodDatumLabel->text(),
              QLocale::system().toString(QDateTime(QDate(2023, 5, 17), QTime(8, 30)), QLocale::ShortFormat));
}

TEST_F(NetzKnopfleiste, TexteUndBild)
{
    auto n = netz(1, 2);
    // Built without a parent so that it can be pictured on its own; the test owns it and deletes
    // it at the end.
    auto* l = new CNetzButtons(nullptr, CQString("NetzButtons"));
    l->setze_netz(n, false);
    l->zeige_bearbeitungsstand();
    // One further check failed and one passed, so both states are present in the list.
    l->zeige_pruefergebnisse({{0, true}, {1, false}, {2, true}});
    EXPECT_EQ(l->objectName(), QStringLiteral("NetzButtons"));
    pruefe_form(l, "netz_knopfleiste.png");
    delete l;
}
