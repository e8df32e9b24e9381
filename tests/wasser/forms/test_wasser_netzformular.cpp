// The water network form: pages by the report year's DVGW scheme, lock,
// save and release through the database, lock conflicts, a failed save on
// close or a failed read, the texts of the whole form under de_DE, and the
// new-network dialog's proposal and checks.
#include "wasser/forms/cneueswassernetz.h"
#include "wasser/forms/cwassernetzerfassungwidget.h"

#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_netzbetreiber.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {
namespace {

// Page titles in their order on the widget, duplicates included, so the tests can check the
// sequence and also that a page was not added twice.
QStringList tabtexte(const QTabWidget* tabs)
{
    QStringList texte;
    for (int i = 0; i < tabs->count(); ++i) texte << tabs->tabText(i);
    return texte;
}

// Creates the output folder before returning the path, because saving a picture does not create
// missing folders.
QString artefakt(const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    return QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/") + name;
}

// Networks live in memory and in a test database, and the tests compare the two. A test normally
// stores a network, opens the form on it, works through the check box and store button and closes
// the form before the network goes out of scope.
class WasserNetzFormular : public WasserDbTest {
protected:
    static void SetUpTestSuite()
    {
        // Settings are registered once for the whole suite, before any form reads them.
        registriere_anwendung_einstellungen();
        registriere_wasser_einstellungen();
    }
    void TearDown() override
    {
        // Networks are removed from the global list before the base class cleans up.
        CWasserNetze::loesche_alle();
        WasserDbTest::TearDown();
    }
    // A stored network of anna's, released, with the write right.
    std::unique_ptr<CWasserNetz> gespeichertes_netz(int jahr = 2024, const char* nummer = "N-1")
    {
        // The caller owns the network and has to keep it alive until the form is closed, since the
        // form works on this object and not on a copy.
        auto netz = std::make_unique<CWasserNetz>(CWasserSchluessel(99, CQString("4711"), CQString(nummer), jahr));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_netzname(CQString("Wasserwerk Süd"));
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        // Creating alone is not enough: the save with true as its second argument releases the
        // network, so that a form can lock it later.
        EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
        netz->setze_netz_schreibrecht(true);
        netz->setze_schreibschutz(true);
        // Marked as not read, so that opening the form loads the record from the database. Tests
        // that fill the object by hand set this back to true.
        netz->setze_daten_gelesen(false);
        return netz;
    }
    CWasserNetzErfassungWidget* oeffne(CWasserNetz* netz, bool neu = false)
    {
        // The form has no parent and is not deleted by the tests; closing it through schliesse()
        // disposes of it.
        auto* formular = new CWasserNetzErfassungWidget(nullptr, CQString("CNetzfenster"));
        formular->fuelle(netz, neu);
        return formular;
    }
    static QCheckBox* box(CWasserNetzErfassungWidget* f) { return f->gib_speichercheck()->fschreiberCheck; }
    static QPushButton* knopf(CWasserNetzErfassungWidget* f) { return f->gib_speichercheck()->fstoreButton; }
    static void schliesse(CWasserNetzErfassungWidget* f)
    {
        f->close();
        // A deferred delete waits for the event loop, which does not run in these tests, so it is
        // delivered by hand. Afterwards the pointer must not be used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the column straight from the table, past the network object, so a test sees what was
    // really stored.
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_wassernetze, spalte, id); }
};

TEST_P(WasserNetzFormular, SeitenNachBerichtsjahr)
{
    struct Fall {
        int jahr;
        QStringList tabs;
        bool pruefknopf;
    };
    // The scheme changes in 2011 and 2013: 2011 adds a connection-line page and the check button,
    // and 2013 splits the pipes into two pages.
    const Fall faelle[] = {
        {2010, {"Allgemein", "Leitungen", "Bauteile", "Bemerkungen"}, false},
        {2011, {"Allgemein", "Leitungen", "Anschlussleitungen", "Bauteile", "Bemerkungen"}, true},
        {2013,
         {"Allgemein", "Fern-/Zubringerleitungen", "Haupt-/Versorgungsleitungen", "Anschlussleitungen", "Bauteile",
          "Bemerkungen"},
         true},
    };
    CBoxAntworten boxen;
    int n = 0;
    for (const Fall& fall : faelle) {
        // The running number gives each year a network of its own. The temporary byte array lives
        // until the call ends, which is long enough for the pointer passed.
        auto netz = gespeichertes_netz(fall.jahr, QByteArray::number(++n).constData());
        auto* f = oeffne(netz.get());
        EXPECT_EQ(tabtexte(f->ftabWidget), fall.tabs) << fall.jahr;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Netz ") + QString(netz->gib_schluesseltext(3)));
        // The title is built from the key, so the network name must not show up in it.
        EXPECT_FALSE(f->windowTitle().contains(QStringLiteral("Wasserwerk")));
        EXPECT_EQ(!f->fpruefButton->isHidden(), fall.pruefknopf) << fall.jahr;
        EXPECT_EQ(f->fjahr->text(), QString::number(fall.jahr));
        EXPECT_EQ(f->fnameEdit->text(), QStringLiteral("Wasserwerk Süd"));
        // A released network opens read-only, even though the user has the write right.
        EXPECT_TRUE(netz->ist_schreibgeschuetzt());
        EXPECT_FALSE(f->fnameEdit->isEnabled());
        // The helper attaches no 2013 parts, so both must come from opening the form.
        if (fall.jahr >= 2013) {
            EXPECT_NE(netz->gib_dvgw_13so(), nullptr);
            EXPECT_NE(netz->gib_dvgw_13fz(), nullptr);
        }
        f->resize(1000, 800);
        for (int i = 0; i < f->ftabWidget->count(); ++i) {
            // Switching to each page lays it out before the picture is taken; the file name
            // carries year and page index.
            f->ftabWidget->setCurrentIndex(i);
            f->grab().save(artefakt(QStringLiteral("netzformular_%1_%2.png").arg(fall.jahr).arg(i)));
        }
        schliesse(f);
    }
    // The recorder collects the text of each message box, so an empty list proves that opening and
    // closing raised none.
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
}

// The whole form at its own size, every page in turn: the pages' texts fit
// inside the tab widget as they do on their own.
TEST_P(WasserNetzFormular, TextePassenImGanzenFormularUnterDeutschemGebietsschema)
{
    // A default-constructed QLocale copies the current default, which is put back at the end of
    // the test.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CBoxAntworten boxen;
    for (const int jahr : {2010, 2011, 2013}) {
        // The last digit of the year keeps the numbers distinct at seven digits: 1234560, 1234561
        // and 1234563.
        auto netz = gespeichertes_netz(jahr, QByteArray::number(1234560 + jahr % 10).constData());
        netz->setze_netzname(CQString("Wasserversorgung Innenstadt-Nordost 1234567"));
        // The id is changed in memory only and no longer matches the stored row. That works
        // because the network is marked as read below, so the form shows the object as it stands.
        netz->setze_id(1234567);
        for (const int spalte : {int(e_wn_d_abgabelv), int(e_wn_d_abgabewv), int(e_wn_d_lnetz), 41, 44, 47})
            netz->setze_double(spalte, 1234567.0);
        for (const int spalte : {int(e_wn_i_schieber), int(e_wn_i_anschl_gg), int(e_wn_i_zaehler)})
            netz->setze_uint(spalte, 1234567);
        netz->gib_dvgw()->setze_uint(402, 1234567);
        if (jahr >= 2013) {
            // Reading is skipped here, so the 13So part has to be attached by hand to carry a wide
            // value.
            auto* teil = new CWasserNetzDVGW_13So(netz.get());
            teil->setze_uint(e_wn13_i_gg, 1234567);
            netz->setze_dvgw_13so(teil);
        }
        // Has to come after gespeichertes_netz(), which clears this mark. Without it the form
        // would read the record and lose the long name and the wide numbers.
        netz->setze_daten_gelesen(true);
        auto* f = oeffne(netz.get());
        EXPECT_EQ(f->fid->text(), QStringLiteral("1234567"));
        EXPECT_TRUE(pruefe_texte_passen(f)) << jahr;
        EXPECT_TRUE(f->grab().save(artefakt(QStringLiteral("netzformular_ganz_%1.png").arg(jahr))));
        schliesse(f);
    }
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    QLocale::setDefault(vorher);
}

TEST_P(WasserNetzFormular, BerechtigungSperrtUndZurueckgebenSichertUndGibtFrei)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // Ticking the box takes the lock: the row gets its "X", the object becomes writable and the
    // fields are enabled.
    box(f)->setChecked(true);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_EQ(netzwert(e_wn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(f->fnameEdit->isEnabled());

    f->fnameEdit->setText(QStringLiteral("Wasserwerk Ost"));
    f->gib_bemerkungseditor()->setPlainText(QStringLiteral("zwei\nZeilen"));
    // The name goes into the object as soon as it changes, without a save.
    EXPECT_EQ(QString(netz->gib_netzname()), QStringLiteral("Wasserwerk Ost"));
    // Remarks reach the record only when saving.
    EXPECT_TRUE(QString(netz->gib_kommentar()).isEmpty());

    // Storing writes the data but keeps the lock, so the user can go on editing.
    knopf(f)->click();
    EXPECT_EQ(netzwert(e_wn_s_netzname, netz->gib_id()), QStringLiteral("Wasserwerk Ost"));
    EXPECT_EQ(netzwert(e_wn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_TRUE(box(f)->isChecked());

    // Unticking saves first and then releases. The remarks read back below confirm that nothing
    // typed was lost on the way.
    box(f)->setChecked(false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    EXPECT_NE(netzwert(e_wn_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_FALSE(f->fnameEdit->isEnabled());

    // A fresh object read through the second session cannot see values that exist only in the
    // first network's memory. It needs the id of the stored row for that.
    CWasserNetz gelesen(netz->gib_schluessel());
    gelesen.setze_id(netz->gib_id());
    ASSERT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("zwei\nZeilen"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    schliesse(f);
}

TEST_P(WasserNetzFormular, FremdeSperreLiestNeuUndBleibtSchreibgeschuetzt)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // Another user's lock is written into the row behind the form's back, after the form was
    // filled. The first arg() call fills the four names in one pass, the second puts the id into
    // %5.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='bert' WHERE %4=%5")
                            .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_b_lock),
                                 fs->spalte(e_t_wassernetze, e_wn_s_aktuellanwender),
                                 fs->spalte(e_t_wassernetze, e_wn_r_id))
                            .arg(netz->gib_id())));
    box(f)->setChecked(true);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    // The failed attempt has to reset the box, otherwise it would claim a lock the user does not
    // hold.
    EXPECT_FALSE(box(f)->isChecked());
    ASSERT_FALSE(boxen.texte().isEmpty());
    EXPECT_EQ(boxen.texte().first(), QStringLiteral("Dieses Netz ist gerade in Bearbeitung von 'bert' !"));
    // After the conflict the form shows the row as it is now, including the other user. Filling
    // again must not add the remarks page a second time.
    EXPECT_EQ(f->fletzterAnwender->text(), QStringLiteral("bert"));
    EXPECT_EQ(tabtexte(f->ftabWidget).count(QStringLiteral("Bemerkungen")), 1);
    schliesse(f);
    // Closing must not release or overwrite a lock that belongs to someone else.
    EXPECT_EQ(netzwert(e_wn_s_aktuellanwender, netz->gib_id()), QStringLiteral("bert"));
    EXPECT_EQ(netzwert(e_wn_b_lock, netz->gib_id()), QStringLiteral("X"));
}

TEST_P(WasserNetzFormular, NeuesNetzSchliessenSichertUndGibtFrei)
{
    // Created but not saved with release, then marked writable and read: the state in which a new
    // network reaches the form.
    auto netz = std::make_unique<CWasserNetz>(CWasserSchluessel(99, CQString("4711"), CQString("N-9"), 2012));
    ASSERT_EQ(QString(db().create_in_db(*netz)), QString());
    netz->setze_netz_schreibrecht(true);
    netz->setze_schreibschutz(false);
    netz->setze_daten_gelesen(true);
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get(), true);
    // For a new network the box is ticked from the start, without a click by the user.
    EXPECT_TRUE(box(f)->isChecked());
    f->fnameEdit->setText(QStringLiteral("Neu"));
    const int id = netz->gib_id();
    schliesse(f);
    // Closing alone stores the edited name and gives the lock back, with no message on the way.
    EXPECT_EQ(netzwert(e_wn_s_netzname, id), QStringLiteral("Neu"));
    EXPECT_NE(netzwert(e_wn_b_lock, id), QStringLiteral("X"));
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();

    // Writable in memory but not new: in-work message, read-only.
    netz->setze_schreibschutz(false);
    // The object claims to be writable, but the form is not told that the network is new. It
    // treats this as editing in progress, reports it once and sets the write protection again.
    auto* zweit = oeffne(netz.get(), false);
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(QStringLiteral("Dieses Netz ist gerade in Bearbeitung von ")));
    schliesse(zweit);
}

TEST_P(WasserNetzFormular, MisslungenesSichernBeimSchliessenLaesstDasFormularOffenUndSchreibbar)
{
    auto netz = gespeichertes_netz();
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    // The form has to be on screen, because the test later uses isVisible() to prove that closing
    // was refused.
    f->show();
    box(f)->setChecked(true);
    ASSERT_FALSE(netz->ist_schreibgeschuetzt());
    // The table is dropped only after the lock was taken, so locking succeeds and each later save
    // fails.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    f->fnameEdit->setText(QStringLiteral("nicht verlieren"));
    // close() returns false when the form rejects the close event. Form, text and write state must
    // then be as before, so that the user can still rescue the input.
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    EXPECT_TRUE(box(f)->isChecked());
    EXPECT_TRUE(f->fnameEdit->isEnabled());
    EXPECT_EQ(f->fnameEdit->text(), QStringLiteral("nicht verlieren"));
    // The error, then the question whether to close anyway ("Nein": stays).
    ASSERT_GE(boxen.texte().size(), 2);
    // The second-to-last message is the save error and the last one the question; the size check
    // before it keeps this index valid.
    EXPECT_TRUE(boxen.texte().at(boxen.texte().size() - 2).startsWith(QStringLiteral("Fehler beim Sichern von Netz ")))
        << boxen.texte().join('|').toStdString();
    EXPECT_TRUE(boxen.texte().last().contains(QStringLiteral("trotzdem schließen")))
        << boxen.texte().join('|').toStdString();
    // Releasing through the check box fails the same way: still writable.
    box(f)->setChecked(false);
    // Releasing needs a successful save first, so the network stays writable here.
    EXPECT_FALSE(netz->ist_schreibgeschuetzt());
    // Closed anyway: the network is read again when next opened.
    boxen.antworte(QStringLiteral("Ja"));
    // Answering "Ja" closes the form without saving. Here close() is called directly because its
    // result matters, so the deferred delete is delivered on the next line.
    EXPECT_TRUE(f->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The object still holds the text that could not be saved; clearing the mark keeps it from
    // passing for the stored state.
    EXPECT_FALSE(netz->ist_daten_gelesen());
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
}

TEST_P(WasserNetzFormular, MisslungenesLesenZeigtNurLesend)
{
    auto netz = gespeichertes_netz();
    // Dropped before the form opens, so here it is the reading that fails and not the saving.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    CBoxAntworten boxen;
    auto* f = oeffne(netz.get());
    EXPECT_FALSE(boxen.texte().isEmpty());
    EXPECT_TRUE(netz->ist_schreibgeschuetzt());
    // Either the whole check group or the box alone may be disabled; both keep the user from
    // taking a lock on data that was never read.
    EXPECT_FALSE(f->gib_speichercheck()->isEnabled() && box(f)->isEnabled());
    EXPECT_FALSE(f->fnameEdit->isEnabled());
    f->blockiere_signale(true);
    schliesse(f);
}

TEST_P(WasserNetzFormular, NeuesNetzDialogSchlaegtVorUndPrueft)
{
    // An empty operator list is the starting point; the year in the setting becomes the dialog's
    // proposal.
    leere_wasser_netzbetreiber();
    gib_sv_wasser_erfassungsjahr().setze_wert(2012);
    CWasserNetze::loesche_alle();
    CWasserNetz* a = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("4711"), CQString("00041"), 2012));
    a->setze_aktuelldatum(CZeitVDN(3, 2, 2024, 10, 0, 0, 0));
    CWasserNetz* b = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("4711"), CQString("00042"), 2012));
    b->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
    CNeuesWasserNetz dialog(nullptr);
    dialog.settings(CWasserSchluessel());
    EXPECT_EQ(dialog.vNNjahr->value(), 2012);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neues Wassernetz"));
    // Without operators the proposal is for an empty operator number.
    EXPECT_EQ(QString(dialog.vNNnetzid->gib_text()), QStringLiteral("00001"));
    EXPECT_TRUE(dialog.textzuletzt->isHidden());

    CWasserSchluessel schluessel(99, CQString("4711"), CQString(), 2000);
    dialog.vNNjahr->setValue(2013);
    dialog.vNNnetzid->setze_text(CQString("X-7"));
    // results() takes year and number from the dialog. The operator 4711 and stage 99 of the given
    // key remain, as the dialog has no operator to offer, while its year 2000 is replaced by 2013.
    dialog.results(schluessel);
    EXPECT_EQ(schluessel.gib_jahr(), 2013u);
    EXPECT_EQ(QString(schluessel.gib_evunr()), QStringLiteral("4711"));
    EXPECT_EQ(QString(schluessel.gib_netz_nr()), QStringLiteral("X-7"));
    EXPECT_EQ(schluessel.gib_druckstufe(), 99);
    // The chosen year is also stored in the setting from which the dialog took its proposal.
    EXPECT_EQ(gib_sv_wasser_erfassungsjahr().gib_wert(), 2013u);
    EXPECT_TRUE(pruefe_texte_passen(&dialog));
    dialog.grab().save(artefakt(QStringLiteral("neues_wassernetz.png")));
    CWasserNetze::loesche_alle();
}

TEST_P(WasserNetzFormular, NeuesNetzDialogNaechsteNummerUndVergebeneNummer)
{
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("wassernetzbetreiber.inf"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // One operator per line, number and name separated by a semicolon.
    datei.write("4711;Stadtwerke Trier\n");
    datei.close();
    lies_wasser_netzbetreiberdatei(CQString(pfad));
    gib_sv_wasser_erfassungsjahr().setze_wert(2012);
    CWasserNetze::loesche_alle();
    CWasserNetz* a = CWasserNetze::neuesNetz(CWasserSchluessel(3, CQString("4711"), CQString("00041"), 2012));
    a->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
    CWasserNetz* b = CWasserNetze::neuesNetz(CWasserSchluessel(3, CQString("4711"), CQString("00042"), 2012));
    b->setze_aktuelldatum(CZeitVDN(3, 2, 2024, 10, 0, 0, 0));
    // This second date makes 00041 the network changed last, although 00042 was created after it
    // and had the later date until now. The last number used and the highest number therefore
    // differ.
    a->setze_aktuelldatum(CZeitVDN(4, 2, 2024, 10, 0, 0, 0));

    CNeuesWasserNetz dialog(nullptr);
    dialog.settings(CWasserSchluessel());
    ASSERT_EQ(dialog.gib_evunummern(), QStringList{QStringLiteral("4711")});
    // 00041 changed last; 00042 is taken: 00043.
    EXPECT_EQ(dialog.fzuletztVerwendetText->text(), QStringLiteral("00041"));
    EXPECT_FALSE(dialog.textzuletzt->isHidden());
    EXPECT_EQ(QString(dialog.vNNnetzid->gib_text()), QStringLiteral("00043"));

    // A number of the year and operator under another stage is refused.
    CSessionVars& sitzung = CSessionVars::gib_instanz();
    const int modus = sitzung.gib_modus();
    sitzung.setze_modus_wert(2);
    // The right to grant and the session mode apply to the whole process; both are saved here and
    // restored at the end.
    const bool vorher = sitzung.gib_bool(QStringLiteral("CUserMan/b_grant"));
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    CBoxAntworten boxen;
    dialog.vNNnetzid->setze_text(CQString("00042"));
    // check() accepts or refuses like the confirm action. The refused number leaves the dialog
    // open, so the same dialog can be tried again with 00043, which is free.
    dialog.check();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Netznummer bereits vorhanden (Jahr/Netzbetreiber) !")))
        << boxen.texte().join('|').toStdString();
    dialog.vNNnetzid->setze_text(CQString("00043"));
    dialog.check();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // With the right to grant the form has one rights page, also after a
    // lock conflict refilled it.
    const bool verwaltung = mit_benutzerverwaltung();
    // The rights page depends on user management as well as on the right to grant, so both are
    // switched on before the form is built.
    setze_mit_benutzerverwaltung(true);
    auto netz = gespeichertes_netz(2012, "R-1");
    auto* f = oeffne(netz.get());
    // Only the lock flag is set this time. Ticking the box then runs into the conflict and refills
    // the form, which is where pages could be added twice.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X' WHERE %3=%4")
                            .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_b_lock),
                                 fs->spalte(e_t_wassernetze, e_wn_r_id))
                            .arg(netz->gib_id())));
    box(f)->setChecked(true);
    EXPECT_EQ(tabtexte(f->ftabWidget).count(QStringLiteral("Rechte")), 1);
    EXPECT_EQ(tabtexte(f->ftabWidget).count(QStringLiteral("Bemerkungen")), 1);
    schliesse(f);
    setze_mit_benutzerverwaltung(verwaltung);
    sitzung.setze_bool(QStringLiteral("CUserMan/b_grant"), vorher);
    sitzung.setze_modus_wert(modus);
    CWasserNetze::loesche_alle();
    leere_wasser_netzbetreiber();
}

// A TEST_P body runs only once its suite is instantiated with parameters, so a new parameterised
// fixture needs a line like this as well.
WASSER_DB_TESTS(WasserNetzFormular);

}  // namespace
}  // namespace orvesta::test
