// Occurrence page A: showing a fault leaves it as it is, the inputs by
// capture mode and year, each edit written into the fault, a read-only
// fault that takes no edit, the network operator of a feedback, the
// Q-element right, the customer pages and the page in the entry form.
#include "zevav/entry/cstoerungseintritta.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/cstoerungseintritt_saltrevin.h"
#include "zevav/entry/cstoerungseintritt_trasvel.h"

#include "evaluations/causwahl_mitfilter.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using erfassung_test::ErfassungTest;

namespace {

// What page A reads and writes of a fault.
struct SAbbild {
    // The values are held in members of the snapshot, so later edits of the fault do not reach it.
    // The tests take one before an action and compare it with a new one afterwards.
    QString naturkat, kommentar, leitsystem, verursacher, bemerkung2, hr_nb, anlass;
    bool hg_flag, hg_mod, aggregat, hg_verwendet, vdnrelevant;
    int hg, hr, auswirkung, pruefstatus;
    CZeitVDN ta;

    // Explicit, so that a fault is not turned into a snapshot unnoticed in a comparison.
    explicit SAbbild(const CStoerung& s)
        : naturkat(s.gib_naturkatastrophe()), kommentar(s.gib_kommentar_ko()), leitsystem(s.gib_leitsystem()),
          verursacher(s.gib_verursacher()), bemerkung2(s.gib_bemerkung2()), hr_nb(s.gib_hr_NB()),
          anlass(QString::fromStdString(s.gib_anlass_text())), hg_flag(s.ist_hoehere_gewalt_direkt()),
          hg_mod(s.ist_texthg_mod()), aggregat(s.ist_aggregateinsatz()), hg_verwendet(s.ist_hg_verwendet()),
          vdnrelevant(s.ist_vdnrelevant()), hg(s.gib_hg()), hr(s.gib_hr()), auswirkung(s.gib_auswirkung()),
          pruefstatus(s.gib_pruefstatus_vdn()), ta(s.gib_ta())
    {
    }
    // A field added to the struct has to be read in the constructor and compared here, or a change
    // to it goes unnoticed by the tests that rely on snapshots.
    bool operator==(const SAbbild& o) const
    {
        return naturkat == o.naturkat && kommentar == o.kommentar && leitsystem == o.leitsystem &&
               verursacher == o.verursacher && bemerkung2 == o.bemerkung2 && hr_nb == o.hr_nb && anlass == o.anlass &&
               hg_flag == o.hg_flag && hg_mod == o.hg_mod && aggregat == o.aggregat &&
               hg_verwendet == o.hg_verwendet && vdnrelevant == o.vdnrelevant && hg == o.hg && hr == o.hr &&
               auswirkung == o.auswirkung && pruefstatus == o.pruefstatus && ta == o.ta;
    }
};

// GoogleTest prints both snapshots with this when a comparison fails. It is found because it
// stands in the same namespace as the struct. The comment appears as its length only, since one of
// the faults carries 520 characters.
std::ostream& operator<<(std::ostream& os, const SAbbild& a)
{
    return os << "naturkat='" << a.naturkat.toStdString() << "' kommentar=" << a.kommentar.length()
              << " leitsystem='" << a.leitsystem.toStdString() << "' verursacher='" << a.verursacher.toStdString()
              << "' hr_nb='" << a.hr_nb.toStdString() << "' anlass=" << a.anlass.toStdString() << " hg=" << a.hg
              << " hr=" << a.hr << " flag=" << a.hg_flag << " mod=" << a.hg_mod << " pruef=" << a.pruefstatus
              << " vdn=" << a.vdnrelevant;
}

// Fixture for page A. It replaces catalogues and login flags that live beyond a single test, and
// puts the old ones back when the test ends.
class EintrittA : public ErfassungTest {
protected:
    // The two login flags are read in the initializer list, before a test can change them; the
    // destructor writes these values back.
    EintrittA() : fbv(mit_benutzerverwaltung()), fadmin(CSessionVars::gib_instanz().gib_bool(admin_schluessel()))
    {
        kunde(0);
        // All four cause catalogues get the same codes, so the causes used here exist whichever of
        // the four applies to the mode and year of a fault.
        const std::vector<const char*> anlaesse = {"10", "20", "40", "90", "96", "G9"};
        for (const char* k : {"Stoerungsanlass_B", "Stoerungsanlass_A", "Stoerungsanlass_A_2006",
                              "Stoerungsanlass_B_2006"})
            katalog(k, anlaesse);
        katalog("Rueckwirkung aus nicht betrachtetem Netz", {"0", "1", "2", "K"});
        katalog("Hoehere Gewalt", {"0", "1", "2", "9"});
        katalog("Stoerungsauswirkung", {"1", "2", "3"});
    }
    // Each catalogue was saved once, so the order of putting them back does not matter. A second
    // katalog() call for the same name would need the reverse order, or the test's own entries
    // would stay behind.
    ~EintrittA() override
    {
        for (auto& [k, eintraege] : fkataloge) k->setze_eintraege(eintraege);
        setze_mit_benutzerverwaltung(fbv);
        CSessionVars::gib_instanz().setze_bool(admin_schluessel(), fadmin);
    }

    static QString admin_schluessel() { return QStringLiteral("CUserMan/b_admin"); }

    // Replaces the entries of the named catalogue and creates it if there is none. A catalogue
    // created here outlives the test; the destructor only gives it back the entries it had at the
    // start.
    void katalog(const char* name, const std::vector<const char*>& codes)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        if (!k) k = new CInfoBasis(CQString(name));
        // Must come before setze_eintraege() below, which overwrites the list that is saved here.
        fkataloge.emplace_back(k, k->gib_eintraege());
        CInfoEintraege liste;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            // The short text equals the code, as the tests only look for codes.
            e.fkurztext = CQString(code);
            liste.push_back(e);
        }
        k->setze_eintraege(liste);
    }

    // A writable fault with a network and a first fault location.
    CStoerung* fall(int modus, unsigned jahr, const char* anlass = "10", int ltg = 24)
    {
        CStoerung* s = stoerung(modus, 2, true, jahr);
        // Makes the fault writable. Tests of a read-only fault take this back before they build
        // the page.
        s->setze_schreibstatus(true);
        s->setze_anlass(anlass, true);
        CVDNFehlerort* fe = s->neuer_fehlerort(true);
        // The kind of this location decides whether the page offers a network operator and under
        // which name; see the table in NetzbetreiberDerRueckwirkung.
        fe->setze_ltg(ltg);
        return s;
    }

    // The page has no parent, so the returned pointer is its only owner. The fault is loaded
    // before the page is returned; a test that needs something set beforehand must set it on the
    // fault first.
    std::unique_ptr<CStoerungseintrittA> seite(CStoerung* s)
    {
        // The same object name under which the entry form's page is looked up in the tests that go
        // through the form.
        auto p = std::make_unique<CStoerungseintrittA>(nullptr, CQString("fviewStoereintritt"));
        p->setze_stoerung(s, nullptr);
        return p;
    }

    // Acts like a user who types a code and leaves the field. setText() alone does not emit
    // editingFinished(), so the signal is sent by hand.
    static void waehle(CPopupAuswahl* a, const char* code)
    {
        a->gib_edit()->setText(QString::fromLatin1(code));
        emit a->gib_edit()->editingFinished();
    }

    // A null pointer counts as not visible. isHidden() is asked because the pages in these tests
    // are mostly not on the screen, where isVisible() would be false throughout.
    static bool sichtbar(const QWidget* w) { return w && !w->isHidden(); }

    // Catalogue and the entries it had before the test, one pair for each katalog() call.
    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
    bool fbv;
    bool fadmin;
};

// Each fault holds a value that the page displays differently, or that an input would change: a
// text too long, a text that is not admissible, a prefix still missing. Loading it must not
// correct anything.
TEST_F(EintrittA, ZeigenAendertDieStoerungNicht)
{
    struct Fall {
        const char* name;
        unsigned kv;
        // A function and not a finished fault, because the customer of the row has to be set
        // before the fault is created.
        std::function<CStoerung*()> erzeuge;
    };
    const Fall faelle[] = {
        {"flag set, force majeure not admissible (cause 40, mode 0, 2010)", 0,
         [&] {
             // Cause 40 admits no force majeure in this year, so the page shows an empty text
             // field while the fault keeps its text.
             CStoerung* s = fall(0, 2010, "40");
             s->setze_hoehere_gewalt(true);
             s->setze_naturkatastrophe(CQString("Sturm Lothar"));
             return s;
         }},
        {"no force majeure but a text (2024, mode rule)", 0,
         [&] {
             CStoerung* s = fall(0, 2024, "10");
             s->setze_naturkatastrophe(CQString("alter Text"));
             return s;
         }},
        {"comment of 520 characters", 0,
         [&] {
             // An input would be cut to 500 characters; a longer comment that is already stored
             // must keep its 520.
             CStoerung* s = fall(0, 2024, "10");
             s->setze_kommentar_ko(QString(520, QLatin1Char('k')));
             return s;
         }},
        {"customer 1, 2016, force majeure text without postcode", 1,
         [&] {
             // With this customer, choosing a force majeure code puts postcode and place before
             // the text. Loading alone must not do so.
             CStoerung* s = fall(0, 2016, "10");
             s->setze_hg(2);
             s->setze_naturkatastrophe(CQString("Sturm"));
             s->gib_erster_fehlerort()->setze_plz(CQString("12345"));
             s->gib_erster_fehlerort()->setze_gemeinde(CQString("Talheim"));
             s->setze_bemerkung2(CQString("Freischnitt"));
             s->setze_aggregateinsatz(true);
             s->setze_hg_verwendet(false);
             return s;
         }},
        {"customer 1, empty force majeure text", 1,
         [&] {
             CStoerung* s = fall(0, 2016, "10");
             s->setze_hg(2);
             s->gib_erster_fehlerort()->setze_plz(CQString("12345"));
             return s;
         }},
        {"feedback from a power plant with a feedback code", 0,
         [&] {
             // At this location the code field is hidden, and choosing cause 96 clears the code. A
             // fault that already has both keeps its code when shown.
             CStoerung* s = fall(0, 2024, "96", 28);
             s->setze_hr_code("2", true);
             s->setze_hr_nb(CQString("unbekannt 7"), true);
             return s;
         }},
        {"Austrian scheme with remark, causer and operator", 0,
         [&] {
             CStoerung* s = fall(2, 2020, "20", 27);
             s->setze_leitsystem(CQString("Anmerkung"));
             s->setze_verursacher(CQString("Bagger Meier"));
             s->setze_naturkatastrophe(CQString("Hochwasser"));
             return s;
         }},
        {"customer 24, cause 90", 24, [&] { return fall(0, 2024, "90"); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kunde(f.kv);
        CStoerung* s = f.erzeuge();
        // Taken before the page exists, so that the first loading inside seite() is covered too.
        const SAbbild vorher(*s);
        auto p = seite(s);
        EXPECT_EQ(SAbbild(*s), vorher);
        // Loading again, choosing the tab and switching to editable are further occasions on which
        // the page may refresh its fields; none of them may write.
        p->setze_stoerung(s, nullptr);
        p->tab_gewaehlt();
        p->setze_editierbar(true);
        EXPECT_EQ(SAbbild(*s), vorher);
    }
}

// Reads the values back from the widgets, and checks that the fault knows the page's input fields.
TEST_F(EintrittA, ZeigtDieWerteDerStoerung)
{
    CStoerung* s = fall(2, 2020, "20", 27);
    s->setze_leitsystem(CQString("Anmerkung"));
    s->setze_verursacher(CQString("Bagger Meier"));
    // The text has 13 characters, and the counter must show 13/500: the umlaut counts as one,
    // although it takes two bytes in UTF-8.
    s->setze_kommentar_ko(QStringLiteral("zwölf Zeichen"));
    auto p = seite(s);
    EXPECT_EQ(p->form.fstoeranlassAuswahl->gib_text(), QStringLiteral("20"));
    EXPECT_EQ(p->form.lineEditAnmerkung->text(), QStringLiteral("Anmerkung"));
    EXPECT_TRUE(sichtbar(p->form.lineEditVerursacher));
    EXPECT_EQ(p->form.lineEditVerursacher->text(), QStringLiteral("Bagger Meier"));
    EXPECT_EQ(p->form.fKommentarEingabeZaehlerLabel->text(), QStringLiteral("13/500"));
    // After loading, the fault points to the input interfaces of the page's selection fields. The
    // pointers are compared for identity; their objects come from the page.
    EXPECT_EQ(s->feingabe_anlass, p->form.fstoeranlassAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_rueckwirkung, p->form.frueckwirkAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_hoehere_gewalt, p->form.fHGAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_auswirkung, p->form.fstoerauswirkBAuswahl->gib_eingabeinterface());
}

// Mode 2 has a text line and a remark. In mode 0 the year decides: nothing in 2005, a check box
// with a text line in 2010, a code with a text editor in 2023, and the comment in addition in
// 2024.
TEST_F(EintrittA, HoehereGewaltFelderNachModusUndJahr)
{
    struct Fall {
        int modus;
        unsigned jahr;
        // Expected visibility of the check box, the text line, the code with its text editor, the
        // remark, and the comment with its counter.
        bool box, zeile, auswahl, anmerkung, kommentar;
        const char* beschriftung;
    } faelle[] = {
        {2, 2020, false, true, false, true, false, "Regional außergewöhnliches Ereignis"},
        {0, 2005, false, false, false, false, false, "Höhere Gewalt HG"},
        {0, 2010, true, true, false, false, false, "Höhere Gewalt HG"},
        {0, 2023, false, false, true, false, false, "Höhere Gewalt HG"},
        {0, 2024, false, false, true, false, true, "Höhere Gewalt HG"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.jahr);
        // A new page for each row, so nothing is carried over from the mode or year before.
        auto p = seite(fall(f.modus, f.jahr));
        EXPECT_EQ(sichtbar(p->form.fkatastropheCheck), f.box);
        EXPECT_EQ(sichtbar(p->form.lineEditNaturkat), f.zeile);
        EXPECT_EQ(sichtbar(p->form.fHGAuswahl), f.auswahl);
        EXPECT_EQ(sichtbar(p->form.fHGtextEdit), f.auswahl);
        EXPECT_EQ(sichtbar(p->form.lineEditAnmerkung), f.anmerkung);
        EXPECT_EQ(sichtbar(p->form.fKommentarTextEdit), f.kommentar);
        EXPECT_EQ(sichtbar(p->form.fKommentarEingabeZaehlerLabel), f.kommentar);
        // The expected text holds letters outside ASCII, hence fromUtf8().
        EXPECT_EQ(p->form.fnaturkattextLabel->text(), QString::fromUtf8(f.beschriftung));
        // These two fields stay hidden in all five rows.
        EXPECT_FALSE(sichtbar(p->form.fstoerauswirkBAuswahl));
        EXPECT_FALSE(sichtbar(p->form.fanzMAspinBox));
    }
}

// The check box keeps showing the stored flag, while the text field is emptied and locked.
// Emptying the field must not reach the fault, as the last line checks.
TEST_F(EintrittA, HoehereGewaltNichtZulaessigLeertNurDieAnzeige)
{
    CStoerung* s = fall(0, 2010, "40");
    s->setze_hoehere_gewalt(true);
    s->setze_naturkatastrophe(CQString("Sturm"));
    auto p = seite(s);
    EXPECT_TRUE(p->form.fkatastropheCheck->isChecked());
    EXPECT_TRUE(p->form.lineEditNaturkat->text().isEmpty());
    EXPECT_FALSE(p->form.lineEditNaturkat->isEnabled());
    EXPECT_FALSE(p->form.fHGtextEdit->isEnabled());
    EXPECT_EQ(QString(s->gib_naturkatastrophe()), QStringLiteral("Sturm"));
}

// Each row makes an input through the widgets and then looks at the fault and, where it matters,
// at the page. Every row starts with a new fault and a new page, so the order of the rows has no
// influence.
TEST_F(EintrittA, EingabenSchreibenInDieStoerung)
{
    struct Fall {
        const char* name;
        int modus;
        unsigned jahr;
        const char* anlass;
        // These lambdas capture nothing; waehle() is static and can be called without the fixture
        // object.
        std::function<void(CStoerungseintrittA&)> eingabe;
        std::function<void(const CStoerung&, const CStoerungseintrittA&)> pruefe;
    };
    const Fall faelle[] = {
        {"VUV remark in mode 2", 2, 2020, "10",
         [](CStoerungseintrittA& p) { p.form.lineEditAnmerkung->setText(QStringLiteral("VUV")); },
         [](const CStoerung& s, const CStoerungseintrittA&) {
             EXPECT_EQ(QString(s.gib_leitsystem()), QStringLiteral("VUV"));
         }},
        {"RAE text in mode 2", 2, 2020, "10",
         [](CStoerungseintrittA& p) { p.form.lineEditNaturkat->setText(QStringLiteral("Mure")); },
         [](const CStoerung& s, const CStoerungseintrittA&) {
             EXPECT_EQ(QString(s.gib_naturkatastrophe()), QStringLiteral("Mure"));
         }},
        {"force-majeure box on, text typed", 0, 2010, "10",
         [](CStoerungseintrittA& p) {
             // The box comes first, because the text line belongs to a set box and is enabled by
             // it.
             p.form.fkatastropheCheck->setChecked(true);
             p.form.lineEditNaturkat->setText(QStringLiteral("Orkan"));
         },
         [](const CStoerung& s, const CStoerungseintrittA& p) {
             EXPECT_TRUE(s.ist_hoehere_gewalt_direkt());
             EXPECT_TRUE(s.ist_texthg_mod());
             EXPECT_TRUE(p.form.lineEditNaturkat->isEnabled());
             EXPECT_EQ(QString(s.gib_naturkatastrophe()), QStringLiteral("Orkan"));
         }},
        {"force-majeure box off clears the text", 0, 2010, "10",
         [](CStoerungseintrittA& p) {
             p.form.fkatastropheCheck->setChecked(true);
             p.form.lineEditNaturkat->setText(QStringLiteral("Orkan"));
             // Here the user withdraws force majeure, so the stored text goes as well. That
             // differs from a cause that does not admit it, where only the display is emptied.
             p.form.fkatastropheCheck->setChecked(false);
         },
         [](const CStoerung& s, const CStoerungseintrittA& p) {
             EXPECT_FALSE(s.ist_hoehere_gewalt_direkt());
             EXPECT_TRUE(s.gib_naturkatastrophe().isEmpty());
             EXPECT_FALSE(p.form.lineEditNaturkat->isEnabled());
         }},
        {"force-majeure code and its text without line breaks", 0, 2024, "10",
         [](CStoerungseintrittA& p) {
             waehle(p.form.fHGAuswahl, "2");
             // The line break is dropped without a replacement: two lines "Sturm" and "Orkan" are
             // stored as "SturmOrkan".
             p.form.fHGtextEdit->setPlainText(QStringLiteral("Sturm\nOrkan"));
         },
         [](const CStoerung& s, const CStoerungseintrittA& p) {
             EXPECT_EQ(s.gib_hg(), 2);
             EXPECT_TRUE(s.ist_texthg_mod());
             EXPECT_TRUE(p.form.fHGtextEdit->isEnabled());
             EXPECT_EQ(QString(s.gib_naturkatastrophe()), QStringLiteral("SturmOrkan"));
         }},
        {"cause of category E shows the causer", 0, 2024, "10",
         [](CStoerungseintrittA& p) {
             // The cause comes first: code 20 makes the causer field appear, which is then filled.
             waehle(p.form.fstoeranlassAuswahl, "20");
             p.form.lineEditVerursacher->setText(QStringLiteral("Bagger"));
         },
         [](const CStoerung& s, const CStoerungseintrittA& p) {
             EXPECT_EQ(s.gib_anlass_text(), "20");
             EXPECT_TRUE(sichtbar(p.form.lineEditVerursacher));
             EXPECT_EQ(QString(s.gib_verursacher()), QStringLiteral("Bagger"));
         }},
        {"feedback code", 0, 2024, "10", [](CStoerungseintrittA& p) { waehle(p.form.frueckwirkAuswahl, "2"); },
         [](const CStoerung& s, const CStoerungseintrittA&) { EXPECT_EQ(s.gib_hr_code(), "2"); }},
        {"comment of 520 characters is cut to 500", 0, 2024, "10",
         [](CStoerungseintrittA& p) { p.form.fKommentarTextEdit->setPlainText(QString(520, QLatin1Char('k'))); },
         [](const CStoerung& s, const CStoerungseintrittA& p) {
             // The limit applies in three places at once: the stored text, the text in the editor
             // and the counter.
             EXPECT_EQ(s.gib_kommentar_ko(), QString(500, QLatin1Char('k')));
             EXPECT_EQ(p.form.fKommentarTextEdit->toPlainText().length(), 500);
             EXPECT_EQ(p.form.fKommentarEingabeZaehlerLabel->text(), QStringLiteral("500/500"));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fall(f.modus, f.jahr, f.anlass);
        auto p = seite(s);
        f.eingabe(*p);
        f.pruefe(*s, *p);
        // A slot that blocks the page's signals while it corrects a field must release them again,
        // or later edits would be lost.
        EXPECT_FALSE(p->signalsBlocked());
    }
}

// No input may reach the fault, whether the fault itself is read-only or just the page was
// switched to read-only. Both ways are tried in modes 0 and 2, as these show different fields.
TEST_F(EintrittA, SchreibgeschuetzteStoerungNimmtKeineEingabe)
{
    // Goes through the inputs without regard to which are visible or enabled. Widgets set from
    // code still emit their signals, so each slot has to refuse for itself.
    const auto eingaben = [](CStoerungseintrittA& p) {
        p.form.lineEditAnmerkung->setText(QStringLiteral("VUV"));
        p.form.lineEditNaturkat->setText(QStringLiteral("Mure"));
        p.form.lineEditVerursacher->setText(QStringLiteral("Bagger"));
        p.form.fKommentarTextEdit->setPlainText(QStringLiteral("neu"));
        p.form.fHGtextEdit->setPlainText(QStringLiteral("neu"));
        p.form.HR_NBL->setText(QStringLiteral("4711"));
        waehle(p.form.fstoeranlassAuswahl, "96");
        waehle(p.form.frueckwirkAuswahl, "2");
        waehle(p.form.fHGAuswahl, "2");
        // Flips the present state, because setChecked() with an unchanged value emits nothing and
        // would test nothing.
        p.form.fkatastropheCheck->setChecked(!p.form.fkatastropheCheck->isChecked());
        p.form.fHGVerwendetcB->setChecked(!p.form.fHGVerwendetcB->isChecked());
        // The last three are called directly, as no widget signal above leads to them.
        p.deleteNBSlot();
        p.rm_NBbuttonSlot(p.gib_nbbutton());
        p.setze_hoehere_gewalt(true, true, false);
    };
    for (const bool durch_form : {false, true}) {
        for (const int modus : {0, 2}) {
            SCOPED_TRACE(testing::Message() << (durch_form ? "page switched read-only" : "fault read-only")
                                            << ", mode " << modus);
            CStoerung* s = fall(modus, 2024, "96", 28);
            // Gives the fault an operator, so that a deletion by deleteNBSlot() would show in the
            // snapshot.
            s->setze_hr_nb(CQString("0815"), true);
            s->setze_kommentar_ko(QStringLiteral("alt"));
            // Set before the page is built, so the page meets a fault that is read-only from the
            // start. The other way, below, switches a page that has loaded a writable fault.
            if (!durch_form) s->setze_schreibstatus(false);
            auto p = seite(s);
            if (durch_form) p->setze_editierbar(false);
            // Taken after loading and switching, so the comparison covers the inputs alone.
            const SAbbild vorher(*s);
            EXPECT_FALSE(p->ist_editierbar());
            EXPECT_FALSE(p->form.lineEditNaturkat->isEnabled());
            EXPECT_FALSE(p->form.HR_NBL->isEnabled());
            EXPECT_FALSE(p->gib_nbbutton()->isEnabled());
            eingaben(*p);
            EXPECT_EQ(SAbbild(*s), vorher);
            // On a writable fault this slot hangs a delete menu on the button; here it must not
            // create one.
            EXPECT_EQ(p->gib_nbbutton()->findChild<CQMenu*>(), nullptr);
        }
    }
}

// The button with the operator field appears for cause 96 and locations 58, 28 and 27. Location
// 26, or cause 10 at location 58, gives none. The kind of location and the mode also choose the
// caption.
TEST_F(EintrittA, NetzbetreiberDerRueckwirkung)
{
    struct Fall {
        int modus;
        const char* anlass;
        int ltg;
        bool knopf;
        const char* text;
        bool editierbar;
        // Only the power plant at location 28 hides the feedback code; there the operator field
        // stands alone.
        bool rueckwirkung_sichtbar;
    } faelle[] = {
        {0, "96", 58, true, "LV-Anlage HR", true, true},
        {0, "96", 28, true, "Kraftwerk HR", true, false},
        {0, "96", 26, false, "", false, true},
        {2, "96", 27, true, "Netzbetreiber/Kunde HR", true, true},
        {0, "10", 58, false, "", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.anlass << " " << f.ltg);
        CStoerung* s = fall(f.modus, 2024, f.anlass, f.ltg);
        auto p = seite(s);
        ASSERT_NE(p->gib_nbbutton(), nullptr);
        EXPECT_EQ(sichtbar(p->gib_nbbutton()), f.knopf);
        EXPECT_EQ(sichtbar(p->form.HR_NBL), f.knopf);
        EXPECT_EQ(sichtbar(p->form.frueckwirkAuswahl), f.rueckwirkung_sichtbar);
        // The remaining checks need the operator field, so rows without it end here.
        if (!f.knopf) continue;
        EXPECT_EQ(p->gib_nbbutton()->currentText(), QString::fromUtf8(f.text));
        EXPECT_EQ(p->form.HR_NBL->isEnabled(), f.editierbar);
        p->form.HR_NBL->setText(QStringLiteral("unbekannter Betreiber"));
        // A text that matches no known operator is stored as typed.
        EXPECT_EQ(QString(s->gib_hr_NB()), QStringLiteral("unbekannter Betreiber"));
        // Deleting has to empty both the field and the fault, or the next loading would bring the
        // operator back.
        p->deleteNBSlot();
        EXPECT_TRUE(p->form.HR_NBL->text().isEmpty());
        EXPECT_TRUE(s->gib_hr_NB().isEmpty());
    }
}

TEST_F(EintrittA, LoeschmenueDesNetzbetreiberknopfs)
{
    CStoerung* s = fall(0, 2024, "96", 58);
    s->setze_hr_nb(CQString("0815"), true);
    auto p = seite(s);
    // The slot has to return with the menu still open, since the test looks for it as a child of
    // the button and triggers its entry afterwards.
    p->rm_NBbuttonSlot(p->gib_nbbutton());
    auto* menue = p->gib_nbbutton()->findChild<CQMenu*>();
    ASSERT_NE(menue, nullptr);
    ASSERT_EQ(menue->actions().size(), 1);
    QAction* loeschen = menue->actions().front();
    EXPECT_EQ(loeschen->text(), QStringLiteral("Löschen"));
    EXPECT_EQ(loeschen->toolTip(), QStringLiteral("Lösche ausgewählten Netzbetreiber"));
    // Stands for the user's click on the entry and must have the same effect as deleteNBSlot().
    loeschen->trigger();
    EXPECT_TRUE(s->gib_hr_NB().isEmpty());
    EXPECT_TRUE(p->form.HR_NBL->text().isEmpty());
    // Closes the popup, so that it does not stay open over the tests that follow.
    menue->close();
}

// At a power plant, cause 96 and a feedback code exclude each other, but only a new choice of
// cause clears the code. Loading the fault leaves it, as the first check shows.
TEST_F(EintrittA, KraftwerkLoeschtDenRueckwirkungscodeNurBeiEinerAenderung)
{
    CStoerung* s = fall(0, 2024, "10", 28);
    s->setze_hr_code("2", true);
    auto p = seite(s);
    EXPECT_EQ(s->gib_hr_code(), "2");
    waehle(p->form.fstoeranlassAuswahl, "96");
    EXPECT_EQ(s->gib_anlass_text(), "96");
    EXPECT_EQ(s->gib_hr_code(), "");
    EXPECT_FALSE(sichtbar(p->form.frueckwirkAuswahl));
}

// Runs the same steps as user and as administrator. Disabling the box is not enough, as the box
// can be switched from code; the slot has to check the right as well.
TEST_F(EintrittA, QElementNurFuerAdministratoren)
{
    // The desktop decides by the session's flag (the server by its tables).
    CSessionVars::gib_instanz().setze_modus(false);
    kunde(1);
    for (const bool admin : {false, true}) {
        SCOPED_TRACE(admin ? "administrator" : "user");
        setze_mit_benutzerverwaltung(true);
        CSessionVars::gib_instanz().setze_bool(admin_schluessel(), admin);
        CStoerung* s = fall(0, 2024, "10");
        // Starts as set, so that switching the box off is a real change and its signal is sent.
        s->setze_hg_verwendet(true);
        auto p = seite(s);
        p->setze_editierbar(true);
        EXPECT_EQ(p->form.fHGVerwendetcB->isEnabled(), admin);
        // The box may be switched by other means than a click.
        p->form.fHGVerwendetcB->setChecked(false);
        // For a user the fault keeps true and the box jumps back to checked; for an administrator
        // both become false.
        EXPECT_EQ(s->ist_hg_verwendet(), !admin);
        EXPECT_EQ(p->form.fHGVerwendetcB->isChecked(), !admin);
    }
}

// For this customer, choosing a code puts postcode, place and a colon before the text: "Sturm"
// becomes "12345 Talheim:Sturm".
TEST_F(EintrittA, PlzPraefixBeiEinerEingabeEinmal)
{
    kunde(1);
    CStoerung* s = fall(0, 2016, "10");
    s->setze_naturkatastrophe(CQString("Sturm"));
    s->gib_erster_fehlerort()->setze_plz(CQString("12345"));
    s->gib_erster_fehlerort()->setze_gemeinde(CQString("Talheim"));
    auto p = seite(s);
    EXPECT_EQ(QString(s->gib_naturkatastrophe()), QStringLiteral("Sturm"));
    waehle(p->form.fHGAuswahl, "2");
    EXPECT_EQ(QString(s->gib_naturkatastrophe()), QStringLiteral("12345 Talheim:Sturm"));
    EXPECT_EQ(p->form.fHGtextEdit->toPlainText(), QStringLiteral("12345 Talheim:Sturm"));
    // A second choice and another loading find the prefix in place and must not add it again,
    // which would give "12345 Talheim:12345 Talheim:Sturm".
    waehle(p->form.fHGAuswahl, "9");
    p->setze_stoerung(s, nullptr);
    EXPECT_EQ(QString(s->gib_naturkatastrophe()), QStringLiteral("12345 Talheim:Sturm"));
}

TEST_F(EintrittA, HoehereGewaltNurWoZulaessig)
{
    // Cause 40 admits no force majeure; the form disables the box, the slot
    // refuses as well.
    CStoerung* s = fall(0, 2010, "40");
    auto p = seite(s);
    // The box is disabled, yet setChecked() still sends its signal. The slot then has to leave the
    // fault alone and take the tick away again.
    p->form.fkatastropheCheck->setChecked(true);
    EXPECT_FALSE(s->ist_hoehere_gewalt_direkt());
    EXPECT_FALSE(s->ist_texthg_mod());
    EXPECT_FALSE(p->form.fkatastropheCheck->isChecked());

    // Switching it off stays possible.
    s->setze_hoehere_gewalt(true);
    // The flag was set on the fault itself, so it is loaded again to bring the box into line.
    p->setze_stoerung(s, nullptr);
    EXPECT_TRUE(p->form.fkatastropheCheck->isChecked());
    // The way out must stay open: a flag that does not suit the cause can be removed, though not
    // set.
    p->form.fkatastropheCheck->setChecked(false);
    EXPECT_FALSE(s->ist_hoehere_gewalt_direkt());
}

// Opens the real selection dialog and picks an operator with a mouse click. An operator that is in
// use but missing from the list has to be offered and marked too.
TEST_F(EintrittA, NetzbetreiberAuswahl)
{
    CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    // The map is shared by the whole program, so it is copied here and put back right after the
    // dialog has closed.
    const CNetzbetreiberMap alt = namen;
    // The entry 10042 is expected to be left out of the selection; the other two are offered.
    namen = {{CQString("10042"), CQString("Eigenes Werk")},
             {CQString("4711"), CQString("Stadtwerke Talheim")},
             {CQString("0815"), CQString("Überlandwerk")}};
    CStoerung* s = fall(0, 2024, "96", 58);
    s->setze_hr_nb(CQString("altes Werk"), true);
    auto p = seite(s);

    QStringList nummern;
    bool alt_markiert = false;
    // Has to be queued before the dialog opens, as button_betaetigt() returns only after it has
    // closed. The timer fires inside the dialog's own event loop, while the captured locals are
    // still alive.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CAuswahl_mitFilter*>(QApplication::activeModalWidget());
        // Inside a lambda, ASSERT leaves the lambda only; the test body goes on after it.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("Netzbetreiberauswahl"));
        EXPECT_FALSE(d->form.filtergB->isVisible());
        QTableView* t = d->form.tabelle;
        QAbstractItemModel* m = t->model();
        int waehlen = -1;
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString nr = m->index(r, 0).data().toString();
            if (nr.isEmpty()) continue;  // separator below the preselection
            nummern << nr;
            if (nr == QStringLiteral("altes Werk")) alt_markiert = d->gib_auswahl().count(CQString(nr)) == 1;
            if (nr == QStringLiteral("4711")) waehlen = r;
        }
        ASSERT_GE(waehlen, 0);
        // An item view receives its mouse events on the viewport, and visualRect() is given in
        // viewport coordinates. This one click must choose the row and close the dialog.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                          t->visualRect(m->index(waehlen, 0)).center());
    });
    p->button_betaetigt(0);
    namen = alt;

    // Sorted, so that the test fixes which operators are offered but not their order.
    nummern.sort();
    EXPECT_EQ(nummern, (QStringList{QStringLiteral("0815"), QStringLiteral("4711"), QStringLiteral("altes Werk")}));
    EXPECT_TRUE(alt_markiert);
    EXPECT_EQ(QString(s->gib_hr_NB()), QStringLiteral("4711"));
    // The field may add the operator's name after the number, while the fault holds the number
    // alone.
    EXPECT_TRUE(p->form.HR_NBL->text().startsWith(QStringLiteral("4711")));
}

// Goes through the entry form and not a single page, and tells showing from choosing: the flag
// survives the loading and falls with the new cause.
TEST_F(EintrittA, Kunde24SchaltetVdnRelevanzBeiAnlass90Ab)
{
    kunde(24);
    // Has to come before form(), so that the form knows how to build page A.
    registriere_eintrittsseite_a();
    CStoerung* s = fall(0, 2024, "10");
    s->setze_vdnrelevant(true);
    auto* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    auto* p = f->findChild<CStoerungseintrittA*>(QStringLiteral("fviewStoereintritt"));
    ASSERT_NE(p, nullptr);
    // On a read-only page the choice below would be refused and the test would fail for the wrong
    // reason, so it stops here.
    ASSERT_TRUE(p->ist_editierbar());
    EXPECT_TRUE(s->ist_vdnrelevant());
    // Code G9 counts as cause 90 as well, as ist_anlass_90() confirms.
    waehle(p->form.fstoeranlassAuswahl, "G9");
    EXPECT_TRUE(s->ist_anlass_90());
    EXPECT_FALSE(s->ist_vdnrelevant());
}

// Customer 10 gets the Trasvel page, 11 the Saltrevin page and 1 the activity and aggregate
// fields; 29 and 2 get nothing extra.
TEST_F(EintrittA, KundenseitenNachKundenversion)
{
    struct Fall {
        unsigned kv;
        bool trasvel, saltrevin, taetigkeit;
    } faelle[] = {{10, true, false, false}, {11, false, true, false}, {1, false, false, true},
                  {29, false, false, false}, {2, false, false, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kv);
        kunde(f.kv);
        // Built after the customer is set, since the extra page belongs to the customer in force.
        auto p = seite(fall(0, 2024));
        EXPECT_EQ(p->gib_trasvel() != nullptr, f.trasvel);
        EXPECT_EQ(p->gib_saltrevin() != nullptr, f.saltrevin);
        EXPECT_EQ(sichtbar(p->form.ftaetigkeitcomboBox), f.taetigkeit);
        EXPECT_EQ(sichtbar(p->form.faggregatcB), f.taetigkeit);
        // If the row expects neither page, this is the null pointer of gib_saltrevin(), and the
        // checks of name and position are skipped.
        QWidget* kundenseite = f.trasvel ? static_cast<QWidget*>(p->gib_trasvel())
                                         : static_cast<QWidget*>(p->gib_saltrevin());
        if (!kundenseite) continue;
        EXPECT_EQ(kundenseite->objectName(),
                  f.trasvel ? QStringLiteral("CStoerungseintritt_Trasvel") : QStringLiteral("CStoerungseintritt_Saltrevin"));
        int zeile = -1, spalte = -1, zeilen = 0, spalten = 0;
        const int i = p->form.gridLayout_2->indexOf(kundenseite);
        ASSERT_GE(i, 0);
        // Qt wants all four output values, although only row and column are checked.
        p->form.gridLayout_2->getItemPosition(i, &zeile, &spalte, &zeilen, &spalten);
        EXPECT_EQ(zeile, 1);
        EXPECT_EQ(spalte, 0);
    }
}

// The state after construction alone, before a fault is loaded: the page names itself when it is
// given no name, and the operator field and button carry neutral texts.
TEST_F(EintrittA, FormularVorDemLaden)
{
    CStoerungseintrittA p(nullptr, CQString());
    EXPECT_EQ(p.objectName(), QStringLiteral("CStoerungseintrittA"));
    EXPECT_EQ(p.form.HR_NBL->text(), QStringLiteral("ausgewählter NB"));
    ASSERT_NE(p.gib_nbbutton(), nullptr);
    EXPECT_EQ(p.gib_nbbutton()->currentText(), QStringLiteral("Netzbetreiber HR"));
    // indexOf() gives -1 for a widget that is not in the layout: the label has made room, and the
    // operator button stands in row 4, column 0.
    EXPECT_LT(p.form.gridLayout->indexOf(p.form.fNBNrLabel), 0);
    int zeile = -1, spalte = -1, zeilen = 0, spalten = 0;
    p.form.gridLayout->getItemPosition(p.form.gridLayout->indexOf(p.gib_nbbutton()), &zeile, &spalte, &zeilen,
                                       &spalten);
    EXPECT_EQ(zeile, 4);
    EXPECT_EQ(spalte, 0);
}

// Follows a fault through the complete form: the page is built, stands as the first tab, has
// loaded the fault and leaves its texts as they were. At the end it saves pictures of form and
// page.
TEST_F(EintrittA, FormBautSeiteA)
{
    registriere_eintrittsseite_a();
    CStoerung* s = fall(0, 2024, "96", 58);
    s->setze_kommentar_ko(QStringLiteral("Kabel bei Tiefbauarbeiten beschädigt"));
    const SAbbild vorher(*s);
    auto* f = form();
    // A new fault: writable, no report of another editor.
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);

    auto* p = f->findChild<CStoerungseintrittA*>(QStringLiteral("fviewStoereintritt"));
    ASSERT_NE(p, nullptr);
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    EXPECT_EQ(reiter->widget(0), p);
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("Störungseintritt"));
    EXPECT_EQ(p->gib_stoerung(), s);
    EXPECT_EQ(SAbbild(*s).kommentar, vorher.kommentar);
    EXPECT_EQ(SAbbild(*s).naturkat, vorher.naturkat);
    EXPECT_EQ(SAbbild(*s).hr_nb, vorher.hr_nb);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(p));

    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Creates the folder with its parents; save() does not create folders and would fail without
    // it.
    QDir().mkpath(ablage);
    // The page must be the current tab, or the picture of the form would show another one.
    reiter->setCurrentWidget(p);
    QWidget* rahmen = f->gib_subfenster();
    ASSERT_NE(rahmen, nullptr);
    // The size is set before the check that follows, since whether the texts fit depends on it.
    rahmen->resize(900, 900);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(rahmen));
    rahmen->show();
    EXPECT_TRUE(f->grab().save(ablage + QStringLiteral("/stoerungserfassung_eintritt_a.png")));
    rahmen->hide();
    // The second picture shows the page alone, at a size of its own and no longer that of the
    // form.
    p->resize(796, 464);
    EXPECT_TRUE(p->grab().save(ablage + QStringLiteral("/eintritt_a.png")));
}

}  // namespace
