/*
 * Drives the interruption generator dialog against a two-row SQLite table. The fixture replaces
 * the global source hook gib_vu_quelle() with one that reads from its own connection, and it saves
 * three program-wide settings; both are put back after each test, so one test cannot colour the
 * next. A typical test builds a fault with fall(), binds the fault or one of its stages to a
 * dialog, marks rows with markiere() and then reads the outcome from the fault's stages, the
 * dialog's result code and its counter of new stages. Calls that open a modal window block, so the
 * code that answers the window has to be armed beforehand.
 */
#include "zevav/entry/cvu_generator.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/unterbrechung_item.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdncodes.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using erfassung_test::ErfassungTest;

// Runs aktion on the next modal message box.
void bei_meldung(std::function<void(QMessageBox*)> aktion)
{
    // Call this before the action that opens the box. The function returns at once, and the timer
    // then fires inside the box's own event loop while the caller is blocked.
    auto* timer = new QTimer();
    timer->setInterval(5);
    // Timer and action are captured by value because this function has already returned when the
    // lambda runs.
    QObject::connect(timer, &QTimer::timeout, [timer, aktion]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The timer is stopped before the action runs, so an action that spins an event loop
        // cannot be entered twice for the same box. It is released with deleteLater() because the
        // lambda runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        aktion(box);
    });
    timer->start();
}

// Fixture with a file database in a temporary directory. The base class supplies stoerung(); this
// class adds the data source and keeps the old values of everything global that it or a dialog may
// change.
class VuGenerator : public ErfassungTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        fdb = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("VU_DB"), CQString("vu_generator_dialog"),
                                           false);
        // A file inside the temporary directory keeps the data apart from other runs and
        // disappears with the fixture.
        fdb->setze_datenbankname(CQString(fordner.filePath(QStringLiteral("vu.sqlite"))));
        QString fehler;
        ASSERT_TRUE(fdb->oeffne_datenbank(fehler, 0, true)) << fehler.toStdString();
        QSqlQuery q(fdb->gib_qsqldatabase());
        ASSERT_TRUE(q.exec("CREATE TABLE VU_DATA (BEGINN TEXT, ENDE TEXT, RN2 TEXT, RT TEXT, STATNAM TEXT, "
                           "STATID TEXT)"));
        // Both rows begin within the window the dialog proposes for a fault of 08:00, which is
        // 07:55 to 13:00, so an untouched dialog lists two rows. The third value is the power as
        // text: 300 becomes 0.3 in the stage.
        ASSERT_TRUE(q.exec("INSERT INTO VU_DATA VALUES ('2024-03-05T08:10:27', '2024-03-05T09:00:00', '400', '', "
                           "'Anger', 'L1')"));
        ASSERT_TRUE(q.exec("INSERT INTO VU_DATA VALUES ('2024-03-05T08:20:00', '2024-03-05T09:30:00', '300', '', "
                           "'Zollhaus', 'L2')"));
        falte_quelle = gib_vu_quelle();
        // The lambda holds a plain pointer and does not own the connection. TearDown therefore
        // restores the old hook before it gives the connection away.
        CCDataBase* db = fdb.get();
        gib_vu_quelle() = [db] {
            SVuQuelle q;
            q.db = db;
            // The times are fixed-width ISO texts, so comparing them as strings gives the order in
            // time, with both limits included. The sorting makes row 0 Anger and row 1 Zollhaus,
            // which the tests rely on when they mark rows by number.
            q.select_status = CQString("SELECT BEGINN,ENDE,RN2,RT,STATNAM,STATID FROM VU_DATA WHERE BEGINN >= %1 "
                                       "AND BEGINN <= %2 ORDER BY BEGINN");
            return q;
        };
        falt_beginn = gib_sv_privat_auto_vu_beginn().gib_qwert();
        falt_ende = gib_sv_privat_auto_vu_ende().gib_qwert();
        falt_station = gib_sv_privat_filter_snameauswahl().gib_qwert();
    }
    void TearDown() override
    {
        gib_vu_quelle() = falte_quelle;
        gib_sv_privat_auto_vu_beginn().setze_qwert(falt_beginn);
        gib_sv_privat_auto_vu_ende().setze_qwert(falt_ende);
        gib_sv_privat_filter_snameauswahl().setze_qwert(falt_station);
        // release() gives up ownership first, so the unique_ptr does not delete the connection
        // again when the fixture is destroyed.
        loesche_verbindung(fdb.release());
    }

    // A writable medium-voltage fault of 2024 begun 05.03. 08:00.
    CStoerung* fall(bool schreibbar = true)
    {
        CStoerung* s = stoerung(0, 2, true, 2024);
        // This begin is the anchor for the proposed window; moving it by hours would drop the two
        // table rows out of the list.
        s->setze_ta(CZeitVDN(5, 3, 2024, 8, 0, 0, 0));
        s->setze_schreibstatus(schreibbar);
        return s;
    }

    // Marks rows by their current position in the view, so after sorting the numbers mean the
    // sorted order. An empty list does nothing.
    static void markiere(CVU_generator& d, std::initializer_list<int> zeilen)
    {
        CQTableView* t = d.gib_tabelle();
        // Select adds to what is already marked; with ClearAndSelect only the last row of the list
        // would stay marked.
        for (int z : zeilen)
            t->selectionModel()->select(t->model()->index(z, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Selecting through the model does not emit clicked, but the dialog reacts to that signal,
        // so it is sent once by hand for the first row. In station mode this click already takes
        // the row and closes the dialog.
        if (zeilen.size() > 0) emit t->clicked(t->model()->index(*zeilen.begin(), 0));
    }

    // Declared before the connection: members are destroyed in reverse order, so the directory
    // outlives the connection holder.
    QTemporaryDir fordner;
    std::unique_ptr<CCDataBase> fdb;
    std::function<SVuQuelle()> falte_quelle;
    CQString falt_beginn, falt_ende, falt_station;
};

TEST_F(VuGenerator, FormTexteUndBild)
{
    CStoerung* s = fall();
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    d.setze_stoerung(s);
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_vu_generator"));
    EXPECT_EQ(QString(d.gib_name()), QStringLiteral("CVU_generator"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Generierung Versorgungsunterbrechungen"));
    for (const char* name : {"netzLabel", "netzanzeigeLabel", "fnetznameLabel", "itemLabel", "itemValue", "groupBox2",
                             "fuwswLabel", "fstkabkLabel", "cstkabkBox", "cuwswBox", "fstkbezeichnungEdit", "groupBox3",
                             "frame6", "fawdate", "faktTime", "begintextLabel", "endtextLabel", "vudauertextLabel",
                             "fvudauer_anz", "pfilternButton", "HinweistextLabel", "pokButton", "pbreakButton",
                             "fbeginDatumEdit2", "fendeDatumEdit2"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_FALSE(d.form.cuwswBox->isEditable());
    EXPECT_FALSE(d.form.fstkbezeichnungEdit->isEnabled());
    EXPECT_EQ(d.form.fvudauer_anz->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(d.form.pokButton->text(), QStringLiteral("Übernehmen"));
    // The voltage is taken from the program's own text function, so the test checks how the label
    // is composed and not the wording of the voltage.
    EXPECT_EQ(d.form.fnetznameLabel->text(), QStringLiteral("Spannungsebene 2 (%1 kV)").arg(QString(gib_spannung_text(E_SPG_20KV))));
    // The proposal: the fault's begin less 5 minutes to 5 hours after it.
    EXPECT_EQ(d.gib_zeit_beginn(), CZeitVDN(5, 3, 2024, 7, 55, 0, 0));
    EXPECT_EQ(d.gib_zeit_ende(), CZeitVDN(5, 3, 2024, 13, 0, 0, 0));
    ASSERT_EQ(d.gib_zeilen().size(), 2u);
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Beginn"));
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(),
              QString(gib_text_einstellung("/Orvesta/Zevav/VU/statid_ms")));
    // Nothing has been clicked yet. The button is enabled only after a row click, which the
    // take-over test depends on.
    EXPECT_FALSE(d.form.pokButton->isEnabled());
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    // A row is marked so that the saved picture shows a selection. Only the success of saving is
    // checked, not the picture's content.
    markiere(d, {0});
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/vu_generator.png")));
}

// Two marked rows give two stages of the fault; the times of the take-over
// are kept for the next run.
TEST_F(VuGenerator, UebernahmeZweierZeilen)
{
    CStoerung* s = fall();
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    d.setze_stoerung(s);
    markiere(d, {0, 1});
    // This must hold before the click, because click() on a disabled button does nothing and the
    // checks below would then fail for a misleading reason.
    ASSERT_TRUE(d.form.pokButton->isEnabled());
    d.form.pokButton->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 2);
    ASSERT_EQ(s->gib_versorgungsstufen().size(), 2u);
    EXPECT_EQ(QString(s->gib_versorgungsstufen()[0]->gib_stkennung()), QStringLiteral("Anger"));
    EXPECT_EQ(s->gib_versorgungsstufen()[0]->gib_beginn_direkt(), CZeitVDN(5, 3, 2024, 8, 10, 27, 0));
    // The second row carries the power 300, and 300 / 1000 = 0.3. The tolerance absorbs the
    // rounding of the division.
    EXPECT_NEAR(s->gib_versorgungsstufen()[1]->gib_unterbr_scheinleistung_direkt(), 0.3, 1e-9);
    // What is kept is the searched window, 07:55 to 13:00, and not the times of the rows taken.
    EXPECT_EQ(QString(gib_sv_privat_auto_vu_beginn().gib_qwert()), QStringLiteral("05.03.2024 07:55:00"));
    EXPECT_EQ(QString(gib_sv_privat_auto_vu_ende().gib_qwert()), QStringLiteral("05.03.2024 13:00:00"));

    // Taken rows are shown marked; taking them again adds nothing.
    CVU_generator zweiter(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    zweiter.setze_stoerung(s);
    ASSERT_EQ(zweiter.gib_zeilen().size(), 2u);
    markiere(zweiter, {0, 1});
    // With nothing new to take the dialog reports this in a message box. Without the armed answer
    // the click would block here.
    bei_meldung([](QMessageBox* box) { box->accept(); });
    zweiter.form.pokButton->click();
    EXPECT_EQ(zweiter.gib_anzahl_neue_vu(), 0);
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

TEST_F(VuGenerator, OhneMarkierungKeineStufe)
{
    CStoerung* s = fall();
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    d.setze_stoerung(s);
    // The invalid index runs the click handler without marking anything. It also has to enable the
    // button, otherwise the click below would not reach the slot and no message would appear.
    emit d.gib_tabelle()->clicked(QModelIndex());
    QString text;
    QString titel;
    bei_meldung([&text, &titel](QMessageBox* box) {
        text = box->text();
        titel = box->windowTitle();
        box->accept();
    });
    d.form.pokButton->click();
    EXPECT_EQ(text, QStringLiteral("Keine Stationen ausgewählt !"));
    EXPECT_EQ(titel, QStringLiteral("Versorgungsunterbrechungen"));
    EXPECT_EQ(d.gib_anzahl_neue_vu(), 0);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(s->gib_versorgungsstufen().empty());
}

// A read-only fault takes no stage: the button is hidden and the slot
// writes nothing; a row click in station mode closes without writing.
TEST_F(VuGenerator, SchreibgeschuetzteStoerung)
{
    CStoerung* s = fall(false);
    {
        CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
        d.setze_stoerung(s);
        EXPECT_TRUE(d.form.pokButton->isHidden());
        markiere(d, {0, 1});
        EXPECT_FALSE(d.form.pokButton->isEnabled());
        // The button is hidden and disabled, so the slot is called by name to prove that it checks
        // the write status itself. The direct connection runs it before the next line.
        QMetaObject::invokeMethod(&d, "uebernehmen_slot", Qt::DirectConnection);
        EXPECT_EQ(d.gib_anzahl_neue_vu(), 0);
        EXPECT_TRUE(s->gib_versorgungsstufen().empty());
    }
    // The fault is made writable just long enough to create and name the stage, then locked again
    // before the dialog sees it.
    s->setze_schreibstatus(true);
    CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    v->setze_stkennung(CQString("alt"));
    s->setze_schreibstatus(false);
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    d.setze_versorgungsstufe(v);
    markiere(d, {1});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The dialog is accepted although nothing was written, so a caller has to ask this flag and
    // must not rely on the result code.
    EXPECT_FALSE(d.ist_stufe_geschrieben());
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("alt"));
}

// Station mode: the clicked row goes into the given stage, also after the
// table was sorted.
TEST_F(VuGenerator, StationsmodusNachSortierung)
{
    CStoerung* s = fall();
    CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
    // A second, empty stage shows that the row goes into the stage that was passed, and that the
    // mode adds none: the count stays 2.
    s->neue_versorgungsstufe(true);
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, false);
    d.setze_versorgungsstufe(v);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Auswahl Station"));
    EXPECT_TRUE(d.form.pokButton->isHidden());
    EXPECT_EQ(d.form.itemValue->text(), QStringLiteral("1"));
    EXPECT_EQ(d.gib_tabelle()->toolTip(), QStringLiteral("Station durch Anklicken übernehmen"));
    ASSERT_EQ(d.gib_zeilen().size(), 2u);
    // After sorting, the view's row 0 is the second row of the data. Using the view's row number
    // directly as an index into gib_zeilen() would take Anger instead of Zollhaus.
    d.gib_tabelle()->model()->sort(4, Qt::DescendingOrder);
    ASSERT_EQ(d.gib_tabelle()->model()->index(0, 4).data().toString(), QStringLiteral("Zollhaus"));
    markiere(d, {0});
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.ist_stufe_geschrieben());
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("Zollhaus"));
    EXPECT_EQ(v->gib_beginn_direkt(), CZeitVDN(5, 3, 2024, 8, 20, 0, 0));
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 2u);
}

// Without the control system the duration steers the take-over button.
TEST_F(VuGenerator, DauerUndUebernahmeknopf)
{
    CStoerung* s = fall();
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
    d.setze_stoerung(s);
    // isVisible() is true only inside a shown window, so the checks of the hint label need the
    // dialog on screen.
    d.show();
    const CZeitVDN b(5, 3, 2024, 9, 0, 0, 0);
    d.gib_beginn_edit()->setze_wert(b, CZeitVDN(1, 1, 2024, 0, 0, 0, 0), true);
    // End equals begin, so the duration is zero: the button must be off and the hint visible. One
    // hour later, 3600 seconds, both turn round and the duration reads 1.0.
    d.gib_ende_edit()->setze_wert(b, b, false);
    // The slots are called directly, so the test does not depend on whether setting a value in
    // code makes the edits send a signal.
    d.zeita_geaendert_slot(true);
    d.zeite_geaendert_slot(true);
    EXPECT_FALSE(d.form.pokButton->isEnabled());
    EXPECT_TRUE(d.form.HinweistextLabel->isVisible());
    CZeitVDN e = b;
    e.addiere_sekunden(3600);
    d.gib_ende_edit()->setze_wert(e, b, false);
    d.zeite_geaendert_slot(true);
    EXPECT_TRUE(d.form.pokButton->isEnabled());
    EXPECT_FALSE(d.form.HinweistextLabel->isVisible());
    EXPECT_DOUBLE_EQ(d.form.fvudauer_anz->gib_stunden(), 1.0);
}

// The clock button: the end now, the begin five hours before.
TEST_F(VuGenerator, AktuelleZeit)
{
    CStoerung* s = fall();
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
    d.setze_stoerung(s);
    // The current time is taken before and after the click, and the end must lie between the two.
    // The lower limit allows just under 60 seconds, since an edit showing minutes cuts the seconds
    // off.
    CZeitVDN vorher;
    vorher.setze_jetzt();
    vorher.setze_millisek(0);
    d.form.faktTime->click();
    CZeitVDN nachher;
    nachher.setze_jetzt();
    const CZeitVDN ende = d.gib_zeit_ende();
    const CZeitVDN beginn = d.gib_zeit_beginn();
    // The edits keep the precision of the program's time format.
    EXPECT_LT(CZeitVDN::gib_differenz_sekunden(vorher, ende), 60);
    EXPECT_FALSE(nachher < ende);
    // The function subtracts the second time from the first; five hours are 5 * 3600 = 18000
    // seconds.
    EXPECT_EQ(CZeitVDN::gib_differenz_sekunden(ende, beginn), 18000);
}

TEST_F(VuGenerator, OhneStoerungUndFehlenderStoerung)
{
    CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), true, true);
    d.setze_stoerung(nullptr);
    for (QWidget* w : {static_cast<QWidget*>(d.form.pokButton), static_cast<QWidget*>(d.form.pfilternButton),
                       static_cast<QWidget*>(d.gib_beginn_edit()), static_cast<QWidget*>(d.form.netzLabel)})
        EXPECT_TRUE(w->isHidden());
    // The text is split at the semicolon and the parts count from 0, so part 1 is the text after
    // it.
    EXPECT_EQ(QString(d.gib_filterteil(CQString("K-123;Station Nord"), 1)), QStringLiteral("Station Nord"));
    // Outside the without-fault mode a missing fault leaves the dialog
    // unbound and usable.
    CVU_generator u(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), false, true);
    u.setze_stoerung(nullptr);
    EXPECT_EQ(u.gib_anzahl_neue_vu(), 0);
}

// The page reaches the dialog through its service hook.
TEST_F(VuGenerator, DienstIstRegistriert)
{
    // The hook is global, so the former entry is kept and put back at the end of the test.
    const auto alt = gib_unterbrechungsdienste().zeige_generator;
    registriere_vu_generator();
    ASSERT_TRUE(static_cast<bool>(gib_unterbrechungsdienste().zeige_generator));
    CStoerung* s = fall();
    // bei_meldung() recognises message boxes only, so the generator dialog needs a timer of its
    // own that waits until it is the active modal window.
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, this]() {
        auto* d = qobject_cast<CVU_generator*>(QApplication::activeModalWidget());
        if (!d) return;
        timer->stop();
        timer->deleteLater();
        markiere(*d, {0});
        d->form.pokButton->click();
    });
    timer->start();
    // The call blocks until the timer has marked a row and pressed the button. It returns the
    // number of new stages, here 1 for the one marked row.
    EXPECT_EQ(gib_unterbrechungsdienste().zeige_generator(nullptr, s, nullptr, nullptr, false, false), 1);
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);
    gib_unterbrechungsdienste().zeige_generator = alt;
}

}  // namespace
