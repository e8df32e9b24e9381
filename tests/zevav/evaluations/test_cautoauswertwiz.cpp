// The electricity wizard of automatic evaluations: years and operators from
// the networks in memory, and the three checks of the data basis.
#include "zevav/evaluations/cautoauswertwiz.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"
#include "tests/support/boxantworten.h"
#include "tests/zevav/evaluations/fabrik_testhilfe.h"
#include "zevav/db/stoerungsfilter.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryFile>

#include <memory>

using orvesta::test::CBoxAntworten;
using orvesta::test::CEinstellungen;
using orvesta::test::pruefe_texte_passen;

namespace {

// The settings that the fixture sets to 0 so that no fault filter is active at the start of a
// test. A filter left over from elsewhere would clear fohne_filter and change the outcome of the
// checks.
const char* const kFilter[] = {"/Privat/Filter/Anlassart",      "/Privat/Filter/FehlerOrtart",
                               "/Privat/Filter/Spannungsart",   "/Privat/Filter/Auswirkungsart",
                               "/Privat/Filter/Fehlerartart",   "/Privat/Filter/Statusart",
                               "/Privat/Filter/Auswahlart"};

class AutoAuswertWiz : public ::testing::Test {
protected:
    // The initialiser list copies the global network list, fault list and customer version before
    // the body empties them. The order matters: a copy taken after clear() would give the
    // destructor nothing to restore.
    AutoAuswertWiz() : fnetze(gib_netzliste()), fstoerungen(gib_alle_stoerungen()), fkunde(gib_ovmisc_kundenversion())
    {
        gib_netzliste().clear();
        gib_alle_stoerungen().clear();
        for (const char* f : kFilter) feinstellungen.setze_zahl(f, 0);
        feinstellungen.setze_text("/Orvesta/evu_zuletzt_verwendet", CQString());
        setze_kundenversion(0);
    }
    // The body runs before the members are destroyed, so the global fault list gets its old
    // content back before feigene frees the faults of the test. At no time does the list hold
    // pointers to freed faults.
    ~AutoAuswertWiz() override
    {
        gib_netzliste() = fnetze;
        gib_alle_stoerungen() = fstoerungen;
        setze_kundenversion(fkunde);
    }
    // Adds a network with just year and operator number to the global list. Equal arguments give a
    // second entry, which the tests use to show that years and operators are offered once. Call it
    // before building the wizard that is to see the network.
    std::shared_ptr<CGGDatensatz> netz(uint32_t jahr, const char* evu)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.jahr = jahr;
        n->schluessel.evunummer = CQString(evu);
        gib_netzliste().push_back(n);
        return n;
    }
    // The global list takes only a raw pointer, while feigene owns the fault and keeps it alive
    // until the fixture ends. The network passed in decides which year and operator the fault
    // belongs to.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& n, bool relevant, int status)
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        st->setze_netz(n);
        st->setze_vdnrelevant(relevant);
        st->setze_pruefstatus_vdn(status);
        // get() has to be called before the move below, which leaves st empty. Moving the
        // unique_ptr does not move the fault, so the stored address stays valid.
        gib_alle_stoerungen().push_back(st.get());
        feigene.push_back(std::move(st));
        return feigene.back().get();
    }
    static QStringList eintraege(QComboBox* combo)
    {
        QStringList l;
        for (int i = 0; i < combo->count(); ++i) l << combo->itemText(i);
        return l;
    }
    // Uses isHidden() because most tests never show the wizard: isVisible() would then be false
    // for every label, whether or not the check has set a message. A hidden label reads as an
    // empty status, meaning passed.
    static QString status(CAutoAuswertWiz& w) { return w.error_text->isHidden() ? QString() : w.error_text->text(); }
    // Job file and workbook given and the check required: the page's input
    // check then shows the check's status text.
    void bereit(CAutoAuswertWiz& w)
    {
        // Several wizards of one test share the job file, so it is opened only once.
        // QTemporaryFile has no real name until it has been opened, which is why this comes before
        // fileName().
        if (!fjob.isOpen()) ASSERT_TRUE(fjob.open());
        w.fjob_datei = CQString(fjob.fileName());
        // Only the path is set; no workbook is created here.
        w.fexcel_datei = CQString(QDir::temp().absoluteFilePath(QStringLiteral("mappe.xlsx")));
        w.fform.checkBoxerr->setChecked(true);
    }
    QTemporaryFile fjob;

    CEinstellungen feinstellungen;
    std::list<CNetzZeiger> fnetze;
    std::vector<CStoerung*> fstoerungen;
    unsigned fkunde;
    std::vector<std::unique_ptr<CStoerung>> feigene;
};

TEST_F(AutoAuswertWiz, JahreAusDenNetzenDasNeuesteGewaehlt)
{
    // 2021 is entered twice and ahead of 2019, so the expected list shows that duplicates are
    // dropped and the years sorted in ascending order. The newest one is selected.
    netz(2021, "0815");
    netz(2019, "0815");
    netz(2021, "4711");
    CAutoAuswertWiz w(nullptr, CQString("CAutoAuswertWiz"));
    EXPECT_EQ(eintraege(w.fform.fjahrCombo), (QStringList{"2019", "2021"}));
    EXPECT_EQ(w.gib_gewaehltes_jahr(), 2021);
    EXPECT_TRUE(w.fform.fjahrCombo->isEnabled());
    EXPECT_EQ(w.objectName(), QStringLiteral("CAutoAuswertWiz"));
    EXPECT_EQ(w.fsparte, CQString("zevav"));
    // No fault filter set in the fixture.
    EXPECT_TRUE(ist_kein_stoerungsfilter_aktiv());
    EXPECT_TRUE(w.fohne_filter);

    // The second wizard builds its list from the networks present at its construction, so it
    // offers 2020 alone. With a single year there is nothing to choose and the box is disabled.
    gib_netzliste().clear();
    netz(2020, "0815");
    CAutoAuswertWiz einer(nullptr);
    EXPECT_EQ(eintraege(einer.fform.fjahrCombo), (QStringList{"2020"}));
    EXPECT_FALSE(einer.fform.fjahrCombo->isEnabled());
}

TEST_F(AutoAuswertWiz, OhneNetzeWarnungUndLeereListen)
{
    // Has to exist before the wizard, because the warning is raised while the wizard is being
    // constructed.
    CBoxAntworten boxen;
    CAutoAuswertWiz w(nullptr);
    EXPECT_EQ(w.fform.fjahrCombo->count(), 0);
    EXPECT_EQ(w.fEVUCombo->count(), 0);
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Es sind keine Berichtjahre bekannt")));
}

TEST_F(AutoAuswertWiz, BetreiberMitVorauswahl)
{
    // The newest year is 2020, so 9000, known only in 2019, must not be offered. 0815 appears
    // twice and must be listed once, ahead of 4711 although it was entered later.
    netz(2020, "4711");
    netz(2020, "0815");
    netz(2020, "0815");
    netz(2019, "9000");
    feinstellungen.setze_text("/Orvesta/evu_zuletzt_verwendet", CQString("4711"));
    {
        CAutoAuswertWiz w(nullptr);
        EXPECT_EQ(w.fnetzbetreiber_nummern, (QStringList{"0815", "4711", QString(text_alle())}));
        EXPECT_EQ(w.fEVUCombo->count(), 3);
        EXPECT_TRUE(w.fEVUCombo->itemText(0).startsWith(QStringLiteral("0815 ")));
        EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("4711"));
    }
    // 1234 is not an operator of the selected year, so the stored preselection cannot be met and
    // the first entry, 0815, is taken.
    feinstellungen.setze_text("/Orvesta/evu_zuletzt_verwendet", CQString("1234"));
    {
        CAutoAuswertWiz w(nullptr);
        EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("0815"));
    }
    // In this customer version the entry for all operators is preselected whatever the setting
    // says, and the region texts stand between the operators and that last entry.
    setze_kundenversion(79);
    {
        CAutoAuswertWiz w(nullptr);
        EXPECT_EQ(w.gib_gewaehlten_netzbetreiber(), text_alle());
        // The length size() - 3 below must not be negative: mid() takes -1 as "up to the end" and
        // would compare the wrong part.
        ASSERT_GE(w.fnetzbetreiber_nummern.size(), 3);
        EXPECT_EQ(w.fnetzbetreiber_nummern.mid(0, 2), (QStringList{"0815", "4711"}));
        QStringList regionen;
        for (const auto& e : CNetzBetreiberData::regionstexte()) regionen << QString(e.second);
        // Several keys can share one region text, so the expected list is reduced and sorted in
        // the same way as the wizard's.
        regionen.removeDuplicates();
        regionen.sort();
        // Two operators stand in front and one entry behind, so the regions fill size() - 3 places
        // from index 2. Four regions, for example, would make seven entries and mid(2, 4).
        EXPECT_EQ(w.fnetzbetreiber_nummern.mid(2, w.fnetzbetreiber_nummern.size() - 3), regionen);
        EXPECT_EQ(w.fnetzbetreiber_nummern.last(), QString(text_alle()));
    }
}

TEST_F(AutoAuswertWiz, FalscheBetreibernummernNurInKundenversion9Und79)
{
    // 7300 is entered twice and before 0000; the status names each wrong number once and in sorted
    // order. 0815 is not named.
    netz(2020, "7300");
    netz(2020, "0000");
    netz(2020, "7300");
    netz(2020, "0815");
    setze_kundenversion(9);
    CAutoAuswertWiz w(nullptr);
    bereit(w);
    w.pruefe_datenbasis();
    EXPECT_EQ(status(w), QStringLiteral("0000 7300 \nAuswertung ist nur zulässig, wenn alle Netzbetreibernummern "
                                        "korrekt sind!"));
    EXPECT_FALSE(w.fpruefung_ok);
    EXPECT_FALSE(w.fnetzbetreiber_geprueft);

    // The same networks pass in customer version 0. The version is changed before the second
    // wizard is built. With no faults in memory the fault check passes too.
    setze_kundenversion(0);
    CAutoAuswertWiz andere(nullptr);
    bereit(andere);
    andere.pruefe_datenbasis();
    EXPECT_TRUE(andere.fpruefung_ok) << status(andere).toStdString();
    EXPECT_TRUE(andere.fstoerungen_geprueft);
}

TEST_F(AutoAuswertWiz, Filterpruefung)
{
    netz(2020, "0815");
    // The rows vary one thing at a time: a range covering the whole year passes, an end one minute
    // earlier fails, an added Anlassart of 1 fails despite the full range, and time mode 2 fails
    // with the same dates.
    struct Fall {
        unsigned anlass;
        unsigned zeitmodus;
        const char* bis;
        const char* status;  // empty: passed
    } faelle[] = {
        {0, 1, "31.12.2020 23:59:00", ""},
        {0, 1, "31.12.2020 23:58:00",
         "Störungsbeginn Zeitbereich:Muss Auswertejahr vollständig beinhalten !\nAuswertung ist nur zulässig, "
         "wenn keine Filterung aktiviert ist!"},
        {1, 1, "31.12.2020 23:59:00",
         "Anlässe Störungsbeginn\nAuswertung ist nur zulässig, wenn keine Filterung aktiviert ist!"},
        {0, 2, "31.12.2020 23:59:00", "Störungsbeginn\nAuswertung ist nur zulässig, wenn keine Filterung aktiviert ist!"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bis);
        feinstellungen.setze_zahl("/Privat/Filter/Anlassart", f.anlass);
        // The selection is stored for every row but has an effect only where Anlassart is 1; the
        // first row passes with it in place.
        feinstellungen.setze_text("/Privat/Filter/Anlassauswahl A", CQString("1;"));
        feinstellungen.setze_zahl("/Privat/Filter/Auswahlart", f.zeitmodus);
        feinstellungen.setze_text("/Privat/Filter/Zeitbereich von", CQString("01.01.2020 00:00:00"));
        feinstellungen.setze_text("/Privat/Filter/Zeitbereich bis", CQString(f.bis));
        // A filter is active in every row, even the first. That row therefore passes because its
        // range covers the year, not because filtering is off.
        ASSERT_FALSE(ist_kein_stoerungsfilter_aktiv());
        CAutoAuswertWiz w(nullptr);
        EXPECT_FALSE(w.fohne_filter);
        bereit(w);
        w.pruefe_datenbasis();
        EXPECT_EQ(status(w), QString::fromUtf8(f.status));
        // *f.status is the terminating zero for an empty text, so the negation is true exactly for
        // the row expected to pass.
        EXPECT_EQ(w.ffilter_geprueft, !*f.status);
        EXPECT_EQ(w.fpruefung_ok, !*f.status);
    }
}

TEST_F(AutoAuswertWiz, FehlerhafteStoerungImJahr)
{
    // All faults of this test hang on this 0815 network. 4711 stays without any, which the last
    // block relies on.
    auto n = netz(2020, "0815");
    netz(2020, "4711");
    stoerung(n, false, 2);  // not relevant: does not count
    // Relevant but with status 1, this fault does not block the evaluation either. Only both
    // together, relevant and status 2, do so further down.
    stoerung(n, true, 1);
    {
        CAutoAuswertWiz w(nullptr);
        // The entry for all operators is the last one, which the assertion below confirms before
        // the check is run.
        w.fEVUCombo->setCurrentIndex(w.fEVUCombo->count() - 1);
        ASSERT_EQ(w.gib_gewaehlten_netzbetreiber(), text_alle());
        bereit(w);
        w.pruefe_datenbasis();
        EXPECT_TRUE(w.fpruefung_ok) << status(w).toStdString();
        EXPECT_TRUE(w.fstoerungen_geprueft);
    }
    stoerung(n, true, 2);
    // The entries are 0815, 4711 and all operators, at indices 0 to 2. The faulty fault belongs to
    // 0815, so it must be found both through the overall entry and through its own operator.
    for (int index : {2, 0}) {  // "Alle", then 0815
        CAutoAuswertWiz w(nullptr);
        w.fEVUCombo->setCurrentIndex(index);
        bereit(w);
        w.pruefe_datenbasis();
        EXPECT_FALSE(w.fpruefung_ok) << index;
        EXPECT_EQ(status(w), QStringLiteral("Im Jahr 2020 ist mindestens eine Störung fehlerhaft!\nAuswertung ist nur "
                                            "zulässig, wenn alle Störungen korrekt sind!"))
            << index;
    }
    {
        // Another operator's networks hold no faulty fault.
        CAutoAuswertWiz w(nullptr);
        // The faulty fault is still in the global list, so passing here shows that the check is
        // limited to the selected operator's networks.
        w.fEVUCombo->setCurrentIndex(1);
        ASSERT_EQ(w.gib_gewaehlten_netzbetreiber(), CQString("4711"));
        bereit(w);
        w.pruefe_datenbasis();
        EXPECT_TRUE(w.fpruefung_ok) << status(w).toStdString();
    }
}

TEST_F(AutoAuswertWiz, SeiteMitPruefungPasstUndBild)
{
    netz(2020, "0815");
    netz(2021, "4711");
    // Customer version 9 together with operator 7300 makes the check fail, so the page is measured
    // and pictured with a status text on it.
    setze_kundenversion(9);
    netz(2021, "7300");
    CAutoAuswertWiz w(nullptr, CQString("CAutoAuswertWiz"));
    bereit(w);
    w.show();
    w.pruefe_datenbasis();
    // The status lines need the room of a larger window.
    w.resize(w.width() + 80, w.height() + 60);
    // Lets the layout take over the new size before the texts are measured and the picture is
    // taken.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.error_text->text().startsWith(QStringLiteral("7300 ")));
    EXPECT_TRUE(pruefe_texte_passen(&w));
    // QPixmap::save() does not create directories, so the target has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/auswertung_autowizard_strom.png");
    EXPECT_TRUE(w.grab().save(bild)) << bild.toStdString();
}

}  // namespace
