// The data dock's fault tree with the program's tree services, against the
// in-process test services: an activated fault row opens the fault entry
// form with the fault the server returns, a second activation shows the
// same window, and a save through the server reads the tree again.
#include "tests/support/formpruefung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/app/cdockauswahl.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/datenbaum_registrierung.h"
#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/client_registrierung.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_registrierung.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqtreewidgetitem.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/ctextedit.h"

#include "o2_session.pb.h"
#include "o2_ux_zevav.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_kb.pb.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Year, operator, voltage level, network and one fault row.
o2_zevav::MKBStoerungenAntwort stoerungsbaum(const char* fehlertext)
{
    o2_zevav::MKBStoerungenAntwort a;
    // Each level hangs below the one before it, giving a single branch: 2024, Stadtwerke Nord, 20
    // kV isoliert, N1, fault. The year row keeps the default type, the levels below it carry 1 to
    // 4.
    o2_zevav::MKBTreeItem* jahr = a.mutable_item_tree()->add_children();
    jahr->set_text("2024");
    o2_zevav::MKBTreeItem* evu = jahr->add_children();
    evu->set_text("Stadtwerke Nord");
    evu->set_type(1);
    o2_zevav::MKBTreeItem* spannung = evu->add_children();
    spannung->set_text("20 kV isoliert");
    spannung->set_type(2);
    o2_zevav::MKBTreeItem* netz = spannung->add_children();
    netz->set_text("N1");
    netz->set_type(3);
    o2_zevav::MKBTreeItem* st = netz->add_children();
    st->set_text(fehlertext);
    st->set_type(4);
    // The id the activated row is expected to ask for; it has to match the stid of the
    // "gibStoerung" answer in SetUp.
    st->add_items()->set_dbid(9);
    return a;
}

// Follows the first child from the first top-level row down to a row without children. In the
// one-branch tree of stoerungsbaum() that is the fault row; an empty tree gives null.
QTreeWidgetItem* fehlerzeile(QTreeWidget& baum)
{
    QTreeWidgetItem* z = baum.topLevelItemCount() ? baum.topLevelItem(0) : nullptr;
    while (z && z->childCount()) z = z->child(0);
    return z;
}

// Builds a main window, the module and its dock, registers the tree services with that module and
// prepares the server's answers. The tests then only load the tree, activate rows and look at the
// requests and the open forms.
class DatenbaumOeffnen : public ClientTest {
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        // Remembered before it is switched on, so TearDown can restore the value for later tests.
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        setze_anwender(CQString("anna"));
        fhaupt = std::make_unique<orvesta::test::CTestHauptfenster>();
        setze_hauptwidget(fhaupt.get());
        fmodul = std::make_unique<CUX_Zevav>(fhaupt.get(), fhaupt.get(), false);
        // Work area and dock are attached before the services are registered with the module,
        // since an activated row opens its form in this area and the tree belongs to this dock.
        fmodul->fmdi = fhaupt->fmdi;
        fmodul->fdock = new CDockAuswahl(fhaupt.get(), CQString());
        registriere_zevav_client();
        registriere_datendock();
        registriere_zevav_erfassung();
        registriere_datenbaum_dienste(fmodul.get());

        o2_session::MDarfAntwort darf;
        darf.set_ret(true);
        dienste().antworte("bdarf_sschreiben", darf);
        // The fault behind row 9. Its remark "vom Server" appears nowhere in the tree, so finding
        // it in the form shows that the content came from this answer.
        o2_zevav::CStoerungAntwort st;
        st.set_stid(9);
        st.mutable_b()->set_fo("S-9");
        st.mutable_st()->set_fiddatenbank(9);
        st.mutable_st()->set_fbemerkung("vom Server");
        st.mutable_gg()->mutable_b()->set_fiddatenbank(5);
        dienste().antworte("gibStoerung", st);
        dienste().antworte("gibKBStoerungen", stoerungsbaum("S-9"));
    }
    void TearDown() override
    {
        // subWindowList() returns a list of its own, so deleting the windows does not disturb the
        // loop.
        for (QMdiSubWindow* f : fhaupt->fmdi->subWindowList()) delete f;
        // Carries out pending deleteLater() calls now, while module and main window still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The tree services were registered with a pointer to the module, so they are cleared and
        // registered again without one before fmodul is destroyed.
        setze_komponentenbaum_dienste({});
        registriere_datenbaum_dienste();
        fmodul.reset();
        setze_hauptwidget(nullptr);
        fhaupt.reset();
        // Only after the forms are gone, because they show these records.
        loesche_alle_stoerungen();
        setze_mit_datenbank(fmit_db);
        ClientTest::TearDown();
    }
    CClientKomponentenBaum& baum() { return *fmodul->fdock->gib_stoerungsbaum(); }
    std::vector<CStoerungserfassungWidgetImpl*> formen() const
    {
        // Collects only sub-windows that hold a fault form; other windows in the area do not
        // count.
        std::vector<CStoerungserfassungWidgetImpl*> f;
        for (QMdiSubWindow* w : fhaupt->fmdi->subWindowList())
            if (auto* form = qobject_cast<CStoerungserfassungWidgetImpl*>(w->widget())) f.push_back(form);
        return f;
    }

    orvesta::test::CBoxSchliesser fboxen;
    std::unique_ptr<orvesta::test::CTestHauptfenster> fhaupt;
    std::unique_ptr<CUX_Zevav> fmodul;
    bool fmit_db = false;
};

TEST_F(DatenbaumOeffnen, AktivierteFehlerzeileOeffnetDieStoerungDesServers)
{
    fmodul->aktualisiere_datenbaum();
    QTreeWidgetItem* zeile = fehlerzeile(baum());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->text(0), QStringLiteral("S-9"));
    // The operator level carries its text.
    EXPECT_EQ(baum().topLevelItem(0)->child(0)->text(0), QStringLiteral("Stadtwerke Nord"));

    // Emitting the signal stands in for the user's double click or Enter. The request and the form
    // are checked right afterwards without running the event loop, so opening has to finish within
    // this call.
    emit baum().itemActivated(zeile, 0);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::CStoerungAnfrage>("gibStoerung").stid(), 9);
    // An ASSERT, because the next line takes element 0.
    ASSERT_EQ(formen().size(), 1u);
    CStoerungserfassungWidgetImpl* form = formen()[0];
    CStoerung* st = form->gib_eigene_stoerung();
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(st->gib_o(), "S-9");
    EXPECT_EQ(st->gib_iddatenbank(), 9);
    EXPECT_TRUE(st->ist_schreibrechte());
    // Checks the widget as well as the record, so a form that received the fault but did not fill
    // its fields would fail here.
    EXPECT_EQ(form->gib_bemerkungtab()->fedit->gib_text(), "vom Server");
    // The loaded faults own the record.
    EXPECT_EQ(std::count(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), st), 1);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(form));
#ifdef ORVESTA_TEST_ARTEFAKTE
    // Built only when the macro names a folder: the form is then saved as a picture as well, which
    // no expectation depends on.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    fhaupt->resize(1200, 900);
    fhaupt->show();
    form->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/datenbaum_stoerungsform.png"));
#endif

    // A second activation reads again but shows the open window.
    emit baum().itemActivated(zeile, 0);
    EXPECT_EQ(formen().size(), 1u);
    // Compares with the pointer from the first activation, so closing the form and opening a new
    // one would not pass.
    EXPECT_EQ(fhaupt->fmdi->activeSubWindow()->widget(), form);
    // The repeated read must not leave a second record for the same fault among the loaded ones.
    EXPECT_EQ(gib_alle_stoerungen().size(), 1u);
}

TEST_F(DatenbaumOeffnen, GruppenzeileUndFehlendeStoerungOeffnenNichts)
{
    fmodul->aktualisiere_datenbaum();
    // The top row is the year, which carries no fault id, so no request may go out at all.
    emit baum().itemActivated(baum().topLevelItem(0), 0);
    EXPECT_EQ(dienste().anzahl("gibStoerung"), 0);
    dienste().scheitere("gibStoerung");
    emit baum().itemActivated(fehlerzeile(baum()), 0);
    // Here the request does go out and fails. Neither a form nor a record may remain, and no
    // message box appears.
    EXPECT_EQ(dienste().anzahl("gibStoerung"), 1);
    EXPECT_TRUE(formen().empty());
    EXPECT_TRUE(gib_alle_stoerungen().empty());
    EXPECT_TRUE(fboxen.texte().isEmpty());
}

TEST_F(DatenbaumOeffnen, SpeichernDurchDenServerLiestDenBaumNeu)
{
    fmodul->aktualisiere_datenbaum();
    emit baum().itemActivated(fehlerzeile(baum()), 0);
    ASSERT_EQ(formen().size(), 1u);
    CStoerungserfassungWidgetImpl* form = formen()[0];
    // A click, not setChecked(), so the form goes through the same steps as for a user. The box
    // texts in the next line explain a refused write mode.
    form->fschreibberCheck->click();
    ASSERT_FALSE(form->gib_eigene_stoerung()->ist_schreibgeschuetzt()) << fboxen.texte().join('|').toStdString();
    // Taken as a base value, so the check after the refused save depends only on what that save
    // adds.
    const int geladen = dienste().anzahl("gibKBStoerungen");

    // The server refuses: the tree stays as it was.
    dienste().scheitere("SchreibeStoerung");
    form->findChild<CSpeicherLabel*>()->fstoreButton->click();
    EXPECT_EQ(dienste().anzahl("gibKBStoerungen"), geladen);
    // Drops whatever the refused save reported, so that later output shows only new messages.
    fboxen.leere();

    // Clears the counters and the prepared failure, so counts start at 0 again. The tree answer
    // therefore has to be set anew, now with a changed text that shows whether the tree was really
    // read again.
    dienste().zuruecksetzen();
    dienste().antworte("gibKBStoerungen", stoerungsbaum("S-9 geändert"));
    form->gib_bemerkungtab()->fedit->setText(QStringLiteral("neu"));
    form->findChild<CSpeicherLabel*>()->fstoreButton->click();
    // Exactly one write: the refused attempt before the reset is no longer counted.
    ASSERT_EQ(dienste().anzahl("SchreibeStoerung"), 1);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung").st().fbemerkung(), "neu");
    EXPECT_EQ(dienste().anzahl("gibKBStoerungen"), 1);
    EXPECT_EQ(fehlerzeile(baum())->text(0), QStringLiteral("S-9 geändert"));

    // Leaving write mode writes with release and reads the tree again.
    dienste().antworte("gibKBStoerungen", stoerungsbaum("S-9 fertig"));
    form->fschreibberCheck->click();
    // One write from the save button and one from leaving write mode, counted since the reset.
    // Only the second is checked for the unlock flag.
    EXPECT_EQ(dienste().anzahl("SchreibeStoerung"), 2);
    EXPECT_TRUE(dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung").unlock());
    EXPECT_EQ(fehlerzeile(baum())->text(0), QStringLiteral("S-9 fertig"));
}

}  // namespace
