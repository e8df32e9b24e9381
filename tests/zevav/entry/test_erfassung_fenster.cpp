// Header fields and window display of the fault entry form: what the header
// shows for a fault and a report, the window in the MDI area, and the check
// report button.
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/czeitvdn.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using erfassung_test::ErfassungTest;

namespace {

// Display names of the user administration.
class CAnzeigenamen : public CAnmeldeDienste {
public:
    // The prefix shows whether a label went through this service: the login "mmuster" comes back
    // as "Name von mmuster".
    CQString gib_anzeigename(const CQString& anwender) override { return CQString("Name von ") + anwender; }
};

// Shows faults in the form and reads the labels, lists and window back. The tests change the login
// service, the MDI area and the customer version, all of which outlive a single test. The first
// two are pointers to a fixture member and to a local of a test, so the destructor clears them
// before they can be used again.
class Fenster : public ErfassungTest {
protected:
    // The version is saved in the initialiser list, before kunde(0) selects the customer for the
    // test.
    Fenster() : fversion(gib_ovmisc_kundenversion()) { kunde(0); }
    ~Fenster() override
    {
        setze_anmeldedienste(nullptr);
        setze_mdi_bereich(nullptr);
        setze_kundenversion(fversion);
    }
    CStoerungserfassungWidgetImpl* zeige(CStoerung* s)
    {
        CStoerungserfassungWidgetImpl* f = form();
        const bool ohne = true;
        f->zeige_stoerung(s, &ohne);
        return f;
    }
    unsigned fversion;
    CAnzeigenamen fnamen;
};

// Two independent rules are crossed here. An id of -1 hides both id labels, and a record without a
// grid is titled "Meldung", has an empty grid name and shows "Meldung" in place of the grid
// number.
TEST_F(Fenster, KopfdatenVonStoerungUndMeldung)
{
    const struct {
        bool mit_netz;
        int id;
        const char* titel;
        bool id_sichtbar;
        const char* netzname;
        const char* netznummer;
    } faelle[] = {
        {true, 4711, "Störung ", true, "7", "7"},
        {true, -1, "Störung ", false, "7", "7"},
        {false, 99, "Meldung ", true, "", "Meldung"},
        {false, -1, "Meldung ", false, "", "Meldung"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.mit_netz) + "/" + std::to_string(fall.id));
        CStoerung* s = stoerung(0, 2, fall.mit_netz, 2023);
        s->setze_iddatenbank(fall.id);
        CStoerungserfassungWidgetImpl* f = zeige(s);
        // isVisible is true only when the parents are shown too, so without this the id labels
        // would count as hidden in all cases.
        f->show();
        EXPECT_TRUE(f->windowTitle().startsWith(QString::fromUtf8(fall.titel))) << f->windowTitle().toStdString();
        EXPECT_EQ(f->fstoeridtLabel->isVisible(), fall.id_sichtbar);
        EXPECT_EQ(f->fstoeridtxtLabel->isVisible(), fall.id_sichtbar);
        if (fall.id_sichtbar) EXPECT_EQ(f->fstoeridtLabel->text(), QString::number(fall.id));
        EXPECT_EQ(f->fnetznameLabel->text(), fall.netzname);
        EXPECT_EQ(f->fnetznmrLabel->text(), fall.netznummer);
        EXPECT_EQ(f->fnetzbetrnrLabel->text(), "10042");
        EXPECT_EQ(f->fberichtjahrLabel->text(), "2023");
        EXPECT_EQ(f->fstoernmrtLabel->text(), "S-0815");
    }
}

// Customer 24 shows the display name of the last user, customer 0 the bare login, although the
// login service is set for both.
TEST_F(Fenster, ZeitenBenutzerUndPruefer)
{
    setze_anmeldedienste(&fnamen);
    const QDateTime erst(QDate(2024, 3, 5), QTime(7, 30));
    for (unsigned katalog : {0u, 24u}) {
        SCOPED_TRACE(katalog);
        kunde(katalog);
        CStoerung* s = stoerung(0, 2, true);
        s->setze_zeitersteaenderung(CZeitVDN(erst));
        s->setze_userletzteaenderung(CQString("mmuster"));
        s->setze_userpruefung(CQString("Prüfer P"));
        s->setze_zeitpruefung(CZeitVDN(QDateTime(QDate(2024, 4, 1), QTime(0, 0))));
        CStoerungserfassungWidgetImpl* f = zeige(s);
        // Formatted with the system locale, like the label, so the test does not depend on the
        // regional settings of the machine.
        EXPECT_EQ(f->ferstDatumLabel->text(), QLocale::system().toString(erst, QLocale::ShortFormat));
        EXPECT_TRUE(f->fmodDatumLabel->text().isEmpty());  // never changed
        EXPECT_EQ(f->fletzterAnwenderLabel->text(), katalog == 24 ? "Name von mmuster" : "mmuster");
        EXPECT_EQ(f->lineEditpruefer->text(), "Prüfer P");
        EXPECT_EQ(f->fgeprueftDatumEdit->date(), QDate(2024, 4, 1));
    }
}

TEST_F(Fenster, KundenfelderDesKopfes)
{
    const struct {
        // A null leitstelle means that the control centre field is not checked for that version.
        unsigned kv;
        const char* leitstelle;
        QStringList kundentexte;
    } faelle[] = {
        // Without user administration the group is the login itself.
        {3, "Mmuster", {"", "", ""}},
        {39, nullptr, {"Bau 7", "Ort 8", "Art 9"}},
        {0, nullptr, {"", "", ""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.kv);
        // Set before the form is built and shown, as the fields to fill depend on the version.
        setze_kundenversion(fall.kv);
        CStoerung* s = stoerung(0, 2, true);
        // For version 3 this login appears in the control centre field with a capital first
        // letter, "mmuster" as "Mmuster"; the user box keeps it as entered.
        s->setze_userersteaenderung(CQString("mmuster"));
        s->setze_murvask_meldestelle(CQString("Bau 7"));
        s->setze_murvask_kuppel(CQString("Ort 8"));
        s->setze_murvask_ortung(CQString("Art 9"));
        CStoerungserfassungWidgetImpl* f = zeige(s);
        if (fall.leitstelle) EXPECT_EQ(f->textNetzleitstelle->text(), fall.leitstelle);
        // The fault carries the same three texts in all cases, so the empty fields for versions 3
        // and 0 come from the version and not from missing data.
        EXPECT_EQ(QStringList({f->lEBau->text(), f->lEStOrt->text(), f->lEStArt->text()}), fall.kundentexte);
        EXPECT_EQ(f->feAnwender->currentText(), "mmuster");
    }
}

TEST_F(Fenster, SternpunktUndErdschlussNurAusserhalbDesNormalmodus)
{
    const struct {
        int modus;
        int spgruppe;
        // Mode and spgruppe decide together: mode 1 shows the value with spgruppe 2 but not with
        // 0, mode 4 shows it with 0, and modes 0 and 2 leave it out with 2.
        bool gesetzt;
    } faelle[] = {{0, 2, false}, {2, 2, false}, {1, 2, true}, {1, 0, false}, {4, 0, true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.modus) + "/" + std::to_string(fall.spgruppe));
        CStoerung* s = stoerung(fall.modus, fall.spgruppe, true);
        // Set in each case, so an empty field means that the form held the value back.
        s->schluessel().sternpunkt = E_STERNPUNKT_KOMPENSIERT;
        CStoerungserfassungWidgetImpl* f = zeige(s);
        // Without its catalogue the list has nothing to look a code up in, so the test is skipped
        // instead of failing.
        if (!f->fsternpktAuswahl->gib_infobasis()) GTEST_SKIP() << "ohne Kataloge";
        EXPECT_EQ(QString(f->fsternpktAuswahl->gib_text()), fall.gesetzt ? "2" : "");
    }
}

TEST_F(Fenster, FensterImMdiBereich)
{
    QMdiArea bereich;
    // Large enough that the area itself does not stand in the way of the minimum of 850 by 850
    // expected for version 24.
    bereich.resize(1600, 1400);
    bereich.show();
    setze_mdi_bereich(&bereich);
    const struct {
        unsigned kv;
        bool tabs;
        int mindestbreite;
        int hoechstbreite;
    } faelle[] = {{24, false, 850, 100000}, {0, false, 0, 849}, {24, true, 0, 100000}};
    // 100000 stands for no upper limit. Version 24 must be at least 850 wide, while version 0 must
    // stay below that, at 849 or less.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.kv) + (fall.tabs ? " Reiter" : ""));
        setze_kundenversion(fall.kv);
        bereich.setViewMode(fall.tabs ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
        CStoerungserfassungWidgetImpl* f = zeige(stoerung(0, 2, true));
        ASSERT_EQ(f->zeige_fenster(), f);
        ASSERT_NE(f->gib_subfenster(), nullptr);
        EXPECT_TRUE(f->gib_subfenster()->isVisible());
        // In tabbed view the area determines the size of its windows, so the size limits are
        // checked for free sub-windows alone.
        if (!fall.tabs) {
            const QSize groesse = f->gib_subfenster()->size();
            EXPECT_GE(groesse.width(), fall.mindestbreite);
            EXPECT_LE(groesse.width(), fall.hoechstbreite);
            if (fall.kv == 24) EXPECT_GE(groesse.height(), 850);
            EXPECT_GE(groesse.width(), f->gib_subfenster()->minimumSizeHint().width());
        }
        EXPECT_EQ(f->ftabWidget->currentIndex(), 0);
    }
    // Showing another fault in the same window keeps the tab the user chose.
    setze_kundenversion(0);
    bereich.setViewMode(QMdiArea::SubWindowView);
    CStoerungserfassungWidgetImpl* f = zeige(stoerung(0, 2, true));
    f->zeige_fenster();
    ASSERT_GE(f->ftabWidget->count(), 2);
    // Plays the user's choice that has to survive the change of fault.
    f->ftabWidget->setCurrentIndex(1);
    const bool ohne = true;
    f->zeige_stoerung(stoerung(0, 2, true), &ohne);
    EXPECT_FALSE(f->ist_erstanzeige());
    // Moves away from the chosen tab on purpose: finding tab 1 after zeige_fenster then proves
    // that it was restored and not merely left alone.
    f->ftabWidget->setCurrentIndex(0);
    f->zeige_fenster();
    EXPECT_EQ(f->ftabWidget->currentIndex(), 1);
    // The forms go before the area that holds their sub-windows.
    fformen.clear();
    // Carries out pending deleteLater calls now, while the area, a local of this test, still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Fenster, PruefknopfNachLed)
{
    // Without check results only the LED decides: red enables the report.
    CStoerungserfassungWidgetImpl* f = zeige(stoerung(0, 2, true));
    const struct {
        QColor led;
        bool aktiv;
    } faelle[] = {{Qt::green, false}, {Qt::red, true}, {Qt::yellow, false}, {Qt::red, true}};
    // All colours run on one form, so the button has to go off again after red and not just come
    // on once.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.led.name().toStdString());
        f->fpruefLed->setze_farbe(fall.led);
        // The test sets the colour and then asks for the button to be brought up to date; the
        // order matters because the button is derived from the LED.
        f->setze_pruefknopf();
        EXPECT_EQ(f->fpruefButton->isEnabled(), fall.aktiv);
    }
}

}  // namespace
