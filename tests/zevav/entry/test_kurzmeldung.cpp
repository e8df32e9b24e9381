// The short report window on its own (no database): its form, what showing
// a fault fills and writes back, the field slots, the edit state and the
// registrations it leaves behind, and the short report template.
#include "zevav/entry/cmurvaskkurzmeldungwidgetimpl.h"
#include "zevav/master/lookups/murvask_fe_ms.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/clistviewiteminterface.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzbetreiber.h"

#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

using erfassung_test::ErfassungTest;

namespace {

// Takes day before month and year, the way dates are spoken in these tests, while QDate wants the
// year first.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

// Fixture with a main window and an MDI area but no database. It sets application-wide state that
// the window relies on, so the constructor and destructor must stay in step: what one sets, the
// other takes back.
class Kurzmeldung : public ErfassungTest {
protected:
    // The initialiser copies the list of regional centres before the body overwrites it. The
    // destructor puts this copy back, so that later tests find the list as it was.
    Kurzmeldung() : fzentren(CNetzBetreiberData::regionalzentren())
    {
        kunde(2);
        setze_mit_datenbank(false);
        CNetzBetreiberData::regionalzentren() = {CQString("Nord"), CQString("Süd")};
        // The area becomes a child of the main window and is deleted with it, which is why fmdi is
        // a plain pointer.
        fmdi = new QMdiArea(&fhaupt);
        fhaupt.setCentralWidget(fmdi);
        setze_hauptwidget(&fhaupt);
        setze_mdi_bereich(fmdi);
    }
    ~Kurzmeldung() override
    {
        // The windows must go while the main widget and MDI area are still registered.
        // subWindowList() returns a copy, so deleting inside the loop does not disturb it.
        for (QMdiSubWindow* f : fmdi->subWindowList()) delete f;
        // No event loop runs here, so objects waiting for deleteLater() would stay alive without
        // this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_hauptwidget(nullptr);
        CNetzBetreiberData::regionalzentren() = fzentren;
    }

    // A 10 kV fault that began on 5 March 2024 at 23:30, with one fault
    // location.
    CStoerung* fault(bool schreibbar)
    {
        CStoerung* s = stoerung(0, 1, true);
        s->setze_ta(zeit(5, 3, 2024, 23, 30));
        s->neuer_fehlerort(true);
        s->setze_schreibrechte(true);
        // Protection is set last, once the begin and the fault location are in place. Tests may
        // still call setters on a protected fault; they do change it, so holding back writes is up
        // to the window.
        s->setze_schreibschutz(!schreibbar);
        return s;
    }
    CMurvaskKurzmeldungWidgetImpl* oeffne(CStoerung* s, bool aneu = false)
    {
        // Without a fault the window opens empty. With one, the fault is shown before the window
        // appears. The result belongs to its sub-window; a test either passes it to schliesse() or
        // leaves it to the destructor.
        auto* w = new CMurvaskKurzmeldungWidgetImpl(fmdi, CQString("CKurzmeldungsfenster"));
        if (s) w->zeige_stoerung(s, aneu);
        w->zeige_fenster();
        return w;
    }
    static void schliesse(CMurvaskKurzmeldungWidgetImpl* w)
    {
        // Closing alone may only schedule the deletion, so the pending deletions are carried out
        // at once. The pointer must not be used after this call.
        w->gib_subfenster()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Collects the titles and texts of message boxes, from which tests read warnings. Declared
    // before the main window, it is destroyed after it.
    orvesta::test::CBoxSchliesser fboxen;
    QMainWindow fhaupt;
    QMdiArea* fmdi = nullptr;
    std::vector<CQString> fzentren;
};

TEST_F(Kurzmeldung, FormularNameGrenzenUndAnfangszustand)
{
    // setupUi() names a widget only if it has no name yet, so a name given beforehand survives.
    QWidget benannt;
    benannt.setObjectName(QStringLiteral("schon_benannt"));
    CMurvaskKurzmeldungForm fremd;
    fremd.setupUi(&benannt);
    EXPECT_EQ(benannt.objectName(), QStringLiteral("schon_benannt"));

    CMurvaskKurzmeldungWidgetImpl* w = oeffne(nullptr);
    const auto& f = w->form;
    // The name comes from the form and not from the text passed to the constructor, which is a
    // different one.
    EXPECT_EQ(w->objectName(), QStringLiteral("CMurvaskKurzmeldungWidget"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kurzmeldung"));
    // These limits decide what happens to stored values outside them: a box holds 12000 as 9999
    // and -5 as 0, which the tests on writing back rely on.
    for (QSpinBox* box : {f.fwv1spinBox, f.fwv2spinBox, f.fwv3spinBox, f.fwvspinBox}) {
        EXPECT_EQ(box->minimum(), 0);
        EXPECT_EQ(box->maximum(), 9999);
    }
    EXPECT_TRUE(f.fUWcomboBox->isEditable());
    EXPECT_TRUE(f.fstkrcomboBox->isEditable());
    EXPECT_FALSE(f.fregionalzentrumcomboBox->isEditable());
    QStringList zentren;
    for (int i = 0; i < f.fregionalzentrumcomboBox->count(); ++i) zentren << f.fregionalzentrumcomboBox->itemText(i);
    // The first item is a single blank and stands for no centre. The other two are those set by
    // the fixture.
    EXPECT_EQ(zentren, (QStringList{" ", "Nord", "Süd"}));
    for (QCheckBox* c : {f.checkBox10kV, f.checkBox20kV, f.checkBox30kV, f.checkBox110kV, f.MeldungJacheckBox,
                         f.MeldungNeincheckBox, f.fschreibberCheck})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(f.fwvspinBox->toolTip(), QStringLiteral("Gesperrte Datensätze können nicht modifiziert werden"));
    EXPECT_EQ(f.fberichtButton->shortcut(), QKeySequence(QStringLiteral("Alt+B")));
}

TEST_F(Kurzmeldung, AnzeigeUndBildschirmfoto)
{
    // The setters and the fields often have unrelated names, so this test also serves as the map
    // between them: setze_fortimpedanz() feeds fleistung, for example, and setze_vadroideinsatz()
    // feeds fwv1spinBox.
    CStoerung* s = fault(true);
    s->setze_userersteaenderung(CQString("anna"));
    s->setze_zeitersteaenderung(zeit(6, 3, 2024, 8, 0));
    s->setze_droenmel_betriebsstelle(CQString("Süd"));
    s->setze_bemerkung2(CQString("Kabelfehler"));
    s->setze_anzahl_awe(12);
    s->setze_fortimpedanz(1.25);
    s->setze_murvask_zwangslage(1);
    s->setze_km_vuende1(zeit(6, 3, 2024, 0, 15));
    s->setze_vadroideinsatz(45);
    s->setze_morbrinleitung(CQString("Altdorf"));
    s->setze_bemerkung3(CQString("Bagger"));
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Kurzmeldung %1").arg(QString(s->gib_schluessel_text())));
    EXPECT_EQ(f.fbearbeiter->text(), QStringLiteral("anna"));
    // The date is that of the first change, without its time, and not that of the fault's begin on
    // 5 March.
    EXPECT_EQ(f.fdatum->text(), QStringLiteral("06.03.2024"));
    EXPECT_EQ(f.fregionalzentrumcomboBox->currentText(), QStringLiteral("Süd"));
    EXPECT_EQ(f.ftimeEdit2->gib_zeit(), zeit(5, 3, 2024, 23, 30));
    EXPECT_EQ(f.beschreibungtextEdit->toPlainText(), QStringLiteral("Kabelfehler"));
    EXPECT_EQ(f.fanzahlstat->text(), QStringLiteral("12"));
    // This count was never set. It must appear as an empty field and not as the number 99999999
    // that the fault holds for it.
    EXPECT_EQ(f.fanzahlkunde->text(), QString());
    EXPECT_EQ(f.fleistung->text(), QStringLiteral("1.25"));
    EXPECT_TRUE(f.MeldungJacheckBox->isChecked());
    EXPECT_FALSE(f.MeldungNeincheckBox->isChecked());
    // The editor shows only the time of day; the date, here 6 March, stays in the fault.
    EXPECT_EQ(f.fwv1timeEdit->time(), QTime(0, 15));
    EXPECT_EQ(f.fwv1spinBox->value(), 45);
    EXPECT_EQ(f.fwv1gemeinde->text(), QStringLiteral("Altdorf"));
    EXPECT_EQ(f.bemerkungentextEdit->toPlainText(), QStringLiteral("Bagger"));
    EXPECT_TRUE(f.fschreibberCheck->isChecked());
    EXPECT_TRUE(f.fuwbemerkung->isEnabled());

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(w));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // Taking the size from the hint makes the picture independent of the size the sub-window
    // happened to get.
    w->resize(w->sizeHint());
    EXPECT_TRUE(w->grab().save(ablage + QStringLiteral("/kurzmeldung.png")));
}

// What showing an editable fault writes back through the slots, and what it
// leaves.
TEST_F(Kurzmeldung, AnzeigeSchreibtNurWasDieFelderAendern)
{
    CStoerung* s = fault(true);
    // The mark for 10 kV is switched off although the fault is a 10 kV one. Showing it must tick
    // the box, and the slot then stores the mark.
    s->setze_vadroaus(false);
    s->setze_vadroueber(true);
    // Two values outside the range of the boxes, with different results. 12000 is cut to 9999,
    // which changes the box and writes 9999 back. -5 is cut to 0, the value the box already has,
    // so no signal comes and -5 stays stored.
    s->setze_vadroidegebiet(12000);
    s->setze_km_vudauer(-5);
    // Only 1 and 0 are answers to the report question. With 7 neither box is ticked, and the
    // stored 7 must survive.
    s->setze_murvask_zwangslage(7);
    // West is not among the centres of the fixture, yet it must be shown and not be lost.
    s->setze_droenmel_betriebsstelle(CQString("West"));
    s->gib_erster_fehlerort()->setze_uwsw(CQString("UW Fremd"));
    // Midnight lies before the begin's 23:30, so a write-back would move this end to 6 March. The
    // check below proves that showing does not write it.
    s->setze_km_vuende(zeit(9, 3, 2024, 0, 0));
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    EXPECT_TRUE(f.checkBox10kV->isChecked());
    EXPECT_TRUE(s->ist_vadroaus());
    EXPECT_TRUE(f.checkBox110kV->isChecked());
    EXPECT_EQ(f.fwv2spinBox->value(), 9999);
    EXPECT_EQ(s->gib_vadroidegebiet(), 9999);
    EXPECT_EQ(f.fwvspinBox->value(), 0);
    EXPECT_EQ(s->gib_km_vudauer(), -5);
    EXPECT_FALSE(f.MeldungJacheckBox->isChecked());
    EXPECT_FALSE(f.MeldungNeincheckBox->isChecked());
    EXPECT_EQ(s->gib_murvask_zwangslage(), 7);
    // 99999999 stands for a number that was not entered. The empty field must not turn it into 0.
    EXPECT_EQ(s->gib_anzahl_awe(), 99999999u);
    EXPECT_EQ(s->gib_fortimpedanz(), 99999999.0);
    EXPECT_EQ(f.fregionalzentrumcomboBox->currentText(), QStringLiteral("West"));
    EXPECT_EQ(f.fUWcomboBox->currentText(), QStringLiteral("UW Fremd"));
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_uwsw(), CQString("UW Fremd"));
    EXPECT_EQ(s->gib_km_vuende(), zeit(9, 3, 2024, 0, 0));
    EXPECT_TRUE(s->gib_km_vuende1().ist_ungueltig());
    EXPECT_EQ(s->gib_ta(), zeit(5, 3, 2024, 23, 30));
}

// A read-only fault is only shown: no mark, date, minute or text changes.
TEST_F(Kurzmeldung, SchreibgeschuetzteStoerungWirdNichtVeraendert)
{
    CStoerung* s = fault(false);
    s->setze_vadroaus(false);
    // For an editable fault the box would cut this to 9999 and store it. Here the same signal may
    // arrive, but the stored 12000 has to stay.
    s->setze_vadroidegebiet(12000);
    // Both times have dates that the window would not choose itself: with a begin on 5 March at
    // 23:30, a write-back would give 5 March for 23:40 and 6 March for 07:00. A changed date
    // therefore reveals any write.
    s->setze_km_vubeginn(zeit(1, 3, 2024, 23, 40));
    s->setze_km_vuende1(zeit(9, 3, 2024, 7, 0));
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    EXPECT_FALSE(s->ist_vadroaus());
    EXPECT_EQ(s->gib_vadroidegebiet(), 12000);
    EXPECT_EQ(s->gib_km_vubeginn(), zeit(1, 3, 2024, 23, 40));
    EXPECT_EQ(s->gib_km_vuende1(), zeit(9, 3, 2024, 7, 0));
    EXPECT_FALSE(f.fschreibberCheck->isChecked());
    EXPECT_EQ(f.fregionalzentrumcomboBox->currentIndex(), 0);
    EXPECT_EQ(f.fregionalzentrumcomboBox->itemText(0), QStringLiteral(" "));
    EXPECT_FALSE(f.fuwbemerkung->isEnabled());
    EXPECT_FALSE(f.fwv1timeEdit->isEnabled());
    // The report only reads the fault, so its button stays usable while the input fields are
    // locked.
    EXPECT_TRUE(f.fberichtButton->isEnabled());

    // Slots called anyway (a signal that still arrives) write nothing.
    f.fuwbemerkung->setText(QStringLiteral("x"));
    w->uwbemerkung_slot();
    // Changing the field may already trigger the slot; the direct call makes sure that it runs in
    // any case.
    f.fanzahlstat->setText(QStringLiteral("3"));
    w->anzstat_slot();
    f.fwv1timeEdit->setTime(QTime(8, 0));
    w->vu_ende1_slot();
    EXPECT_EQ(s->gib_motext(), CQString());
    EXPECT_EQ(s->gib_anzahl_awe(), 99999999u);
    EXPECT_EQ(s->gib_km_vuende1(), zeit(9, 3, 2024, 7, 0));
}

// Stage times carry the begin's date; a time before the begin's time of
// day is on the next day.
TEST_F(Kurzmeldung, StufenzeitenNachMitternachtAmFolgetag)
{
    CStoerung* s = fault(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    // The begin is 23:30 on 5 March. 23:35 and 23:30 itself stay on that day, since an equal time
    // does not count as earlier. 00:15 and 01:00 fall on 6 March, and so does 23:29, almost a full
    // day later.
    const struct {
        QTimeEdit* editor;
        QTime zeit;
        // The stored time is read through a function because it has to be fetched after the editor
        // has changed, not when the table is built.
        std::function<CZeitVDN()> gespeichert;
        CZeitVDN erwartet;
    } faelle[] = {
        {f.fvubeginn, QTime(23, 35), [s] { return s->gib_km_vubeginn(); }, zeit(5, 3, 2024, 23, 35)},
        {f.fwv1timeEdit, QTime(0, 15), [s] { return s->gib_km_vuende1(); }, zeit(6, 3, 2024, 0, 15)},
        {f.fwv2timeEdit, QTime(23, 30), [s] { return s->gib_km_vuende2(); }, zeit(5, 3, 2024, 23, 30)},
        {f.fwv3timeEdit, QTime(1, 0), [s] { return s->gib_km_vuende3(); }, zeit(6, 3, 2024, 1, 0)},
        {f.fwvtimeEdit, QTime(23, 29), [s] { return s->gib_km_vuende(); }, zeit(6, 3, 2024, 23, 29)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.editor->objectName().toStdString());
        fall.editor->setTime(fall.zeit);
        EXPECT_EQ(fall.gespeichert(), fall.erwartet);
    }
    // A new begin date moves nothing stored until the editor changes again.
    f.ftimeEdit2->setze_wert(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    EXPECT_EQ(s->gib_ta(), zeit(10, 3, 2024, 10, 0));
    EXPECT_EQ(s->gib_km_vuende1(), zeit(6, 3, 2024, 0, 15));
    // The new begin is 10 March at 10:00. 10:30 is later in the day, so the end moves from 6 March
    // to 10 March and not to the 11th.
    f.fwv1timeEdit->setTime(QTime(10, 30));
    EXPECT_EQ(s->gib_km_vuende1(), zeit(10, 3, 2024, 10, 30));
}

TEST_F(Kurzmeldung, ZahlenfelderUndLeeren)
{
    CStoerung* s = fault(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    // The cases build on each other, because all of them use the same fault. Text that is no valid
    // number leaves the value of the case before: "-1" keeps 7 and "x" keeps 1.5. Blanks around a
    // number do no harm, and an empty field stores 99999999 for not entered.
    const struct {
        QLineEdit* feld;
        const char* text;
        double erwartet;
    } faelle[] = {
        {f.fanzahlstat, "12", 12},       {f.fanzahlstat, "12a", 12}, {f.fanzahlstat, "", 99999999},
        {f.fanzahlkunde, " 7 ", 7},      {f.fanzahlkunde, "-1", 7},  {f.fanzahlkunde, "", 99999999},
        {f.fleistung, "1.5", 1.5},       {f.fleistung, "x", 1.5},    {f.fleistung, "", 99999999},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.feld->objectName().toStdString() + " '" + fall.text + "'");
        fall.feld->setText(QString::fromLatin1(fall.text));
        // The fields end in different members, two counts and one decimal number. All are compared
        // as double, which holds these values exactly.
        const double wert = fall.feld == f.fanzahlstat    ? double(s->gib_anzahl_awe())
                            : fall.feld == f.fanzahlkunde ? double(s->gib_anzahl_ausloesungen())
                                                          : s->gib_fortimpedanz();
        EXPECT_EQ(wert, fall.erwartet);
    }
}

TEST_F(Kurzmeldung, FelderSchreibenInDieStoerung)
{
    CStoerung* s = fault(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    f.checkBox20kV->click();
    EXPECT_TRUE(s->ist_vadrot1());
    // Showing the 10 kV fault has already ticked this box, so a click takes the mark away.
    f.checkBox10kV->click();
    EXPECT_FALSE(s->ist_vadroaus());
    // Typing sends one key after the other, so the slot runs for each letter and the last run
    // leaves the whole word.
    QTest::keyClicks(f.fbetriebsmittel, QStringLiteral("Trafo"));
    EXPECT_EQ(s->gib_vadrofomess(), CQString("Trafo"));
    f.fwvgemeinde->setText(QStringLiteral("Burg"));
    EXPECT_EQ(s->gib_suldrakkeyuw(), CQString("Burg"));
    f.fwv3spinBox->setValue(30);
    EXPECT_EQ(s->gib_vadroidgservice(), 30);
    f.bemerkungentextEdit->setPlainText(QStringLiteral("Notiz"));
    EXPECT_EQ(s->gib_bemerkung3(), CQString("Notiz"));
    f.fregionalzentrumcomboBox->setCurrentIndex(1);
    emit f.fregionalzentrumcomboBox->activated(1);
    EXPECT_EQ(s->gib_droenmel_betriebsstelle(), CQString("Nord"));
    // The blank item stores an empty text, not the blank itself. Its own text must remain, or the
    // list would lose its entry for no centre.
    f.fregionalzentrumcomboBox->setCurrentIndex(0);
    emit f.fregionalzentrumcomboBox->activated(0);
    EXPECT_EQ(s->gib_droenmel_betriebsstelle(), CQString());
    EXPECT_EQ(f.fregionalzentrumcomboBox->itemText(0), QStringLiteral(" "));

    // The report question: one box always follows the other.
    f.MeldungJacheckBox->click();
    EXPECT_EQ(s->gib_murvask_zwangslage(), 1);
    EXPECT_FALSE(f.MeldungNeincheckBox->isChecked());
    // A second click on yes is an answer too: it unticks yes, ticks no and stores 0. Clicking a
    // ticked no below leads back to 1 in the same way.
    f.MeldungJacheckBox->click();
    EXPECT_EQ(s->gib_murvask_zwangslage(), 0);
    EXPECT_TRUE(f.MeldungNeincheckBox->isChecked());
    f.MeldungNeincheckBox->click();
    EXPECT_EQ(s->gib_murvask_zwangslage(), 1);
    EXPECT_TRUE(f.MeldungJacheckBox->isChecked());

    // Substation and circuit typed (no lookup table here).
    f.fUWcomboBox->lineEdit()->setText(QStringLiteral("UW Mitte"));
    // Text typed into the editable box goes to the first fault location, as the window has no
    // field for others here.
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_uwsw(), CQString("UW Mitte"));
    f.fstkrcomboBox->lineEdit()->setText(QStringLiteral("K7"));
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_stkabk(), CQString("K7"));
}

// Every slot and the toggle are safe before a fault is shown, and on a
// fault without fault locations.
TEST_F(Kurzmeldung, OhneStoerungUndOhneFehlerortKeinAbsturz)
{
    // The window is tested twice: first with no fault at all, where a null fault is also passed
    // explicitly, then with a fault that has no location.
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(nullptr);
    w->zeige_stoerung(nullptr, false);
    // The slots are called through member pointers, which requires one common signature. The slot
    // for the pick lists takes an argument and is therefore called separately, and the toggle runs
    // in both directions.
    const auto rufe_alle = [](CMurvaskKurzmeldungWidgetImpl* x) {
        for (auto slot : {&CMurvaskKurzmeldungWidgetImpl::regionalzentrum_slot,
                          &CMurvaskKurzmeldungWidgetImpl::time_changed_slot, &CMurvaskKurzmeldungWidgetImpl::vubeginn_slot,
                          &CMurvaskKurzmeldungWidgetImpl::ZwangslageHoldingJaSlot,
                          &CMurvaskKurzmeldungWidgetImpl::ZwangslageHoldingNeinSlot,
                          &CMurvaskKurzmeldungWidgetImpl::un10kv_slot, &CMurvaskKurzmeldungWidgetImpl::vu_ende1_slot,
                          &CMurvaskKurzmeldungWidgetImpl::vu_ende_slot, &CMurvaskKurzmeldungWidgetImpl::vu_dauer_slot,
                          &CMurvaskKurzmeldungWidgetImpl::vu_gemeinde_slot,
                          &CMurvaskKurzmeldungWidgetImpl::fehlerbeschr_slot, &CMurvaskKurzmeldungWidgetImpl::anzstat_slot,
                          &CMurvaskKurzmeldungWidgetImpl::leistung_slot, &CMurvaskKurzmeldungWidgetImpl::cuwswSlot,
                          &CMurvaskKurzmeldungWidgetImpl::cstkrSlot, &CMurvaskKurzmeldungWidgetImpl::cuwswTextSlot,
                          &CMurvaskKurzmeldungWidgetImpl::cstkrTextSlot, &CMurvaskKurzmeldungWidgetImpl::bericht_slot})
            (x->*slot)();
        x->auswahl_geandert_slot(x->form.ffartAuswahl);
        x->schreibberechtigung_toggled(true);
        x->schreibberechtigung_toggled(false);
    };
    rufe_alle(w);
    // Changes through the widgets come on top of the direct calls, because they take the path
    // through the signal connections.
    w->form.fUWcomboBox->lineEdit()->setText(QStringLiteral("UW"));
    w->form.MeldungJacheckBox->click();
    EXPECT_EQ(w->gib_stoerung(), nullptr);
    schliesse(w);
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());

    // This fault comes from stoerung() directly, since fault() would add a location.
    CStoerung* s = stoerung(0, 1, true);
    s->setze_schreibschutz(false);
    CMurvaskKurzmeldungWidgetImpl* v = oeffne(s);
    v->form.fUWcomboBox->lineEdit()->setText(QStringLiteral("UW Ost"));
    v->form.fstkrcomboBox->lineEdit()->setText(QStringLiteral("K1"));
    rufe_alle(v);
    // Typing a substation or circuit must not create a location on its own; the text has nowhere
    // to go and is dropped.
    EXPECT_EQ(s->gib_erster_fehlerort(), nullptr);
}

// Without a database the window takes the fault on toggling and stamps it
// when toggling off; a fault shown in an entry form is left to the form.
TEST_F(Kurzmeldung, SchreibberechtigungOhneDatenbank)
{
    // This name is expected as the last editor once the window gives the fault back.
    setze_anwender(CQString("bernd"));
    CStoerung* s = fault(false);
    CListViewItemInterface eintragsform;
    // The form is a local object, so the fault must let go of it before the test ends, which
    // happens after the first half.
    s->setze_bearbeiterform(&eintragsform);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    EXPECT_TRUE(w->form.fschreibberCheck->isEnabled());
    w->form.fschreibberCheck->click();
    // The click is turned down: the fault stays protected and the window takes its tick back,
    // because the entry form has the say over the fault.
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_FALSE(w->form.fschreibberCheck->isChecked());
    s->setze_bearbeiterform(nullptr);

    // With the form gone the same request succeeds. Two things change together: the protection is
    // lifted and the window remembers that it holds the lock.
    w->schreibberechtigung_toggled(true);
    EXPECT_FALSE(s->ist_schreibgeschuetzt());
    EXPECT_TRUE(w->hat_sperre());
    // The window still holds the lock when it closes. Closing has to do what toggling off does:
    // protect the fault again and enter the user.
    schliesse(w);
    EXPECT_TRUE(s->ist_schreibgeschuetzt());
    EXPECT_EQ(s->gib_userletzteaenderung(), CQString("bernd"));
    EXPECT_TRUE(fmdi->subWindowList().isEmpty());
}

// Each window withdraws only its own pick-list registrations.
TEST_F(Kurzmeldung, DestruktorEntferntNurEigeneRegistrierungen)
{
    CStoerung* s = fault(false);
    // The fault has one place for each pick list, so the window opened last replaces the
    // registration of the one before.
    CMurvaskKurzmeldungWidgetImpl* a = oeffne(s);
    EXPECT_EQ(s->feingabe_anlass, a->form.fanlassAuswahl->gib_eingabeinterface());
    CMurvaskKurzmeldungWidgetImpl* b = oeffne(s);
    EXPECT_EQ(s->feingabe_fehlerart, b->form.ffartAuswahl->gib_eingabeinterface());
    // At this point the places belong to the second window. The first must compare before it
    // clears them, otherwise the second would lose its connection to the fault.
    schliesse(a);
    EXPECT_EQ(s->feingabe_anlass, b->form.fanlassAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_fehlerart, b->form.ffartAuswahl->gib_eingabeinterface());
    // Now the registrations are the window's own and must become null, or the fault would keep
    // pointers to deleted widgets.
    schliesse(b);
    EXPECT_EQ(s->feingabe_anlass, nullptr);
    EXPECT_EQ(s->feingabe_fehlerart, nullptr);
}

// The module's hook serves kind 2 with the window in a sub-window; the
// flag aneu comes as 1.
TEST_F(Kurzmeldung, ModulHookOeffnetDasFenster)
{
    // Puts the factory function into the shared hooks, where callers reach the window without
    // knowing its class.
    registriere_kurzmeldung();
    const auto& erzeuge = gib_zevav_anbindung().erzeuge_kurzmeldungsform;
    ASSERT_TRUE(erzeuge);
    // Without a fault the hook returns null. The later check for exactly one sub-window also shows
    // that this call left none behind.
    EXPECT_EQ(erzeuge(fmdi, CQString("CKurzmeldungsfenster"), 2, nullptr, QVariant(1)), nullptr);
    CStoerung* s = fault(true);
    QWidget* fenster = erzeuge(fmdi, CQString("CKurzmeldungsfenster"), 2, s, QVariant(1));
    auto* w = qobject_cast<CMurvaskKurzmeldungWidgetImpl*>(fenster);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(fmdi->subWindowList().size(), 1);
    EXPECT_EQ(fmdi->subWindowList().front()->widget(), w);
    // Passing 1 makes the window take the lock at once. The box is ticked and disabled, so the
    // user cannot give up the lock of a new fault through it.
    EXPECT_TRUE(w->hat_sperre());
    EXPECT_TRUE(w->form.fschreibberCheck->isChecked());
    EXPECT_FALSE(w->form.fschreibberCheck->isEnabled());
}

// The template turns the fault's short report elements into the page.
TEST_F(Kurzmeldung, VorlageZeigtDieKurzmeldung)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    CStoerung* s = fault(true);
    s->setze_droenmel_betriebsstelle(CQString("Nord"));
    // The angle brackets test the escaping: they must arrive in the page as text, not as a tag.
    s->setze_vadrofomess(CQString("Kabel <NA2XS2Y>"));
    s->setze_km_vuende1(zeit(6, 3, 2024, 0, 15));
    s->setze_vadroideinsatz(45);
    s->setze_morbrinleitung(CQString("Altdorf"));
    // Two voltage marks are set to check that the template joins them with a comma, as in "10 kV,
    // 30 kV".
    s->setze_vadroaus(true);
    s->setze_vadrozwang(true);
    const QString xml = verz.qpfad(QStringLiteral("kurz.xml"));
    // The own format carries the customer elements.
    s->exportiere_stoerung_xml(CQString(xml), CQString("kurzmeldung.xsl"), true);
    QString fehler;
    const QString html = CIXmlBericht::transformiere(
        xml, QString::fromStdString(orvesta::test::quellpfad("support/kurzmeldung.xsl")), {}, fehler);
    // The text in fehler tells success from failure; if the transformation failed, the checks on
    // the page would say nothing useful.
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Kurzmeldung S-0815"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Nord")));
    EXPECT_TRUE(html.contains(QStringLiteral("Kabel &lt;NA2XS2Y&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("10 kV, 30 kV")));
    EXPECT_TRUE(html.contains(QStringLiteral("00:15")));
    EXPECT_TRUE(html.contains(QStringLiteral("Altdorf")));
}

// An unknown code typed into a pick list is refused: warning, the pick
// list emptied, the fault unchanged.
TEST_F(Kurzmeldung, UnbekannteFehlerartWirdAbgewiesen)
{
    CStoerung* s = fault(true);
    // Starts from a known code, so that a refused entry can be told from one that was stored or
    // cleared.
    s->setze_fehlerart_code("11", true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    CPopupAuswahl* a = w->form.ffartAuswahl;
    // The field reports the typed code itself.
    a->gib_edit()->setText(QStringLiteral("47"));
    EXPECT_EQ(s->gib_fehlerart_code(), "11");
    EXPECT_EQ(a->gib_text(), QString());
    // Exactly one warning is expected. Emptying the field after the refusal changes its text again
    // and must not lead to a second message.
    ASSERT_EQ(fboxen.texte().size(), 1) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(fboxen.texte()[0], QStringLiteral("47 ist keine gültige Kennziffer!"));
    EXPECT_EQ(fboxen.titel()[0], QStringLiteral("Fehler in Auswahl"));

    a->gib_edit()->setText(QStringLiteral("40"));
    w->auswahl_geandert_slot(a);
    EXPECT_EQ(s->gib_fehlerart_code(), "40");
    // An emptied field is a valid entry and clears the code, unlike an unknown one. The number of
    // warnings therefore stays at 1.
    a->gib_edit()->clear();
    w->auswahl_geandert_slot(a);
    EXPECT_EQ(s->gib_fehlerart_code(), "");
    EXPECT_EQ(fboxen.texte().size(), 1);
}

// The rows cover the edge cases of the lookups: blanks around names, a circuit given twice, B2
// inserted before A1, a quote in a name, which SQL writes doubled, and one row of network 8 that
// must not turn up for network 7.
const char* const FE_MS[] = {
    "CREATE TABLE murvask_fe_ms (netz VARCHAR(10), uw VARCHAR(40), stk_ab VARCHAR(20), stk_lang VARCHAR(60), "
    "stat VARCHAR(20), stat_nam VARCHAR(40), sr VARCHAR(10))",
    "INSERT INTO murvask_fe_ms VALUES ('7','UW Nord','B2',' Kabel Zwei ','','',''),"
    "('7',' UW Nord ','A1','Kabel Eins','','',''),('7','UW Nord','A1','Kabel Eins','','',''),"
    "('7','UW O''Brien','X','Freileitung','','',''),('8','UW Fremd','Z','Anderes Netz','','','')",
};

// Adds a database to the window fixture and takes its kind as the test parameter. The statements
// of FE_MS run in order before each test, so every test starts with the same rows.
class KurzmeldungTabelle : public Kurzmeldung,
                           public ::testing::WithParamInterface<orvesta::test::CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<orvesta::test::CZevavTestDatenbank>(GetParam(), QString(), false);
        // MariaDB needs a server that may not be there, so the test is skipped in that case. For
        // SQLite the same state is an error and fails the test.
        if (GetParam() == orvesta::test::CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : FE_MS) ASSERT_TRUE(fdb->sql(sql)) << sql;
    }
    // The database goes here, before the destructor of the base fixture deletes any window that is
    // still open.
    void TearDown() override { fdb.reset(); }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<orvesta::test::CZevavTestDatenbank> fdb;
};

// Lookups of the network's substations and circuits, the texts bound (a
// quote in a substation name is data, not SQL).
TEST_P(KurzmeldungTabelle, UmspannwerkeUndStromkreiseDesNetzes)
{
    CMurvask_fe_ms fe(CQString("7"));
    // UW Nord appears with and without blanks in three rows but is listed once, and UW Fremd of
    // network 8 is missing.
    EXPECT_EQ(fe.gib_umspannwerke(), (QStringList{"UW Nord", "UW O'Brien"}));
    // The circuits are sorted and free of duplicates: B2 comes first in the table and A1 twice,
    // and the result is A1, B2.
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Nord")), (QStringList{"A1", "B2"}));
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW O'Brien")), QStringList{"X"});
    EXPECT_EQ(fe.gib_stk_liste(CQString("UW Fremd")), QStringList());
    EXPECT_EQ(fe.gib_stknam(CQString("UW Nord"), CQString("B2")), CQString("Kabel Zwei"));
    EXPECT_EQ(fe.gib_stknam(CQString("UW O'Brien"), CQString("X")), CQString("Freileitung"));
    // An unknown circuit gives an empty name and no error. In the same way an empty network finds
    // no substations.
    EXPECT_EQ(fe.gib_stknam(CQString("UW Nord"), CQString("Z")), CQString());
    EXPECT_TRUE(CMurvask_fe_ms(CQString()).gib_umspannwerke().isEmpty());
}

// Choosing a substation stores it, refills the circuits and takes the
// first circuit with its long name; showing the fault stores nothing.
TEST_P(KurzmeldungTabelle, UmspannwerkWaehlenSpeichertErstenStromkreis)
{
    CStoerung* s = fault(true);
    // Neither name is in the table. They must be displayed as they are, and not be replaced by the
    // first item.
    s->gib_erster_fehlerort()->setze_uwsw(CQString("UW Alt"));
    s->gib_erster_fehlerort()->setze_stkabk(CQString("Q9"));
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    const auto& f = w->form;
    // The two items are the substations of network 7. The fault's own UW Alt stands only in the
    // edit line and is not added to the list.
    ASSERT_EQ(f.fUWcomboBox->count(), 2);
    EXPECT_EQ(f.fUWcomboBox->currentText(), QStringLiteral("UW Alt"));
    EXPECT_EQ(f.fstkrcomboBox->currentText(), QStringLiteral("Q9"));
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_uwsw(), CQString("UW Alt"));
    EXPECT_EQ(s->gib_erster_fehlerort()->gib_stkabk(), CQString("Q9"));

    // Item 0 is UW Nord. One choice sets three values: the substation, its first circuit A1 and
    // that circuit's long name. The old Q9 belonged to another substation and must not remain.
    f.fUWcomboBox->setCurrentIndex(0);
    emit f.fUWcomboBox->activated(0);
    CVDNFehlerort* fo = s->gib_erster_fehlerort();
    EXPECT_EQ(fo->gib_uwsw(), CQString("UW Nord"));
    ASSERT_EQ(f.fstkrcomboBox->count(), 2);
    EXPECT_EQ(fo->gib_stkabk(), CQString("A1"));
    EXPECT_EQ(fo->gib_stknam(), CQString("Kabel Eins"));

    // Changing only the circuit has to bring its long name along, here stored with blanks and
    // expected without them.
    f.fstkrcomboBox->setCurrentIndex(1);
    emit f.fstkrcomboBox->activated(1);
    EXPECT_EQ(fo->gib_stkabk(), CQString("B2"));
    EXPECT_EQ(fo->gib_stknam(), CQString("Kabel Zwei"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, KurzmeldungTabelle,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// The report button builds the report of the fault in memory (in the own
// form, with the customer fields) with the short report template, in a
// viewer on the main widget.
TEST_F(Kurzmeldung, BerichtMitDerKurzmeldungsvorlage)
{
    orvesta::test::TempArbeitsverzeichnis verz;
    // Both directories are application-wide, so the old paths are kept and put back at the end for
    // the tests that follow.
    const QString alt_arbeit = gib_arbeitsverzeichnis_dir().absolutePath();
    const QString alt_root = gib_orvesta_root().absolutePath();
    setze_arbeitsverzeichnis(CQString(verz.qpfad()));
    setze_orvesta_root(CQString(verz.qpfad(QStringLiteral("programm"))));
    QDir().mkpath(verz.qpfad(QStringLiteral("programm/support")));
    // The template is placed in the working directory, while the support directory below the
    // program root stays empty. The report must therefore find the one in the working directory.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(orvesta::test::quellpfad("support/kurzmeldung.xsl")),
                            verz.qpfad(QStringLiteral("kurzmeldung.xsl"))));
    CStoerung* s = fault(true);
    CMurvaskKurzmeldungWidgetImpl* w = oeffne(s);
    w->form.fgemeinde->setText(QStringLiteral("Ungespeichert"));
    w->form.fberichtButton->click();
    // The button returns nothing, so the viewer is searched for among all widgets of the
    // application. Exactly one is expected; if there is none, the recorded message texts may tell
    // why.
    std::vector<CGBrowserDiag*> offen;
    for (QWidget* x : QApplication::allWidgets())
        if (auto* d = qobject_cast<CGBrowserDiag*>(x)) offen.push_back(d);
    ASSERT_EQ(offen.size(), 1u) << fboxen.texte().join('|').toStdString();
    EXPECT_EQ(offen[0]->parentWidget(), &fhaupt);
    // The page is read from the viewer's output file, which must happen before the viewer is
    // deleted.
    const std::string html = orvesta::test::lese_datei(offen[0]->gib_browser()->gib_ausgabedatei().toStdString());
    EXPECT_NE(html.find("Kurzmeldung S-0815"), std::string::npos) << html;
    // The short report's own fields reach the report, unsaved ones too.
    EXPECT_NE(html.find("Ungespeichert"), std::string::npos) << html;
    // The viewer has the main widget as its parent and would live on until that is destroyed. It
    // is deleted here, while the directories of its report are still set.
    delete offen[0];
    setze_orvesta_root(CQString(alt_root));
    setze_arbeitsverzeichnis(CQString(alt_arbeit));
}

}  // namespace
