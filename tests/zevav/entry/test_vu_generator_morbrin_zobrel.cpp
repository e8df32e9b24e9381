// The stage generator under customer versions 5 and 25 on fixture views:
// the MORBRIN preset per selection mode, the version-5 cells and headers,
// the ZOBREL preset, headers and rows, the taken rows, and the generator as
// the station and breaker choice of fault locations.
#include "zevav/entry/cvu_generator.h"

#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/entry/stationen_testhilfen.h"
#include "zevav/entry/stationsfelder.h"

#include "zevav/entry/cfehlerorteitem_morbrin.h"
#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

using orvesta::test::CZevavTestDatenbank;

namespace {

// The texts come from the model, not from the header view, so a column hidden in the table still
// counts. A comparison with the whole list therefore checks number, order and text of the columns
// at once.
QStringList koepfe(const CVU_generator& d)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int s = 0; s < m->columnCount(); ++s) t << m->headerData(s, Qt::Horizontal).toString();
    return t;
}

// Row numbers are those of the table's model. After sorting they can differ from the order in
// gib_zeilen(), so tests compare this list through sortiert() or look a row up with zeile_von().
QStringList spalte(const CVU_generator& d, int s)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, s).data().toString();
    return t;
}

// Holds the cells of hidden columns too. The result has as many entries as koepfe(), and index s
// means the same column in both.
QStringList zeile(const CVU_generator& d, int r)
{
    QStringList t;
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    for (int s = 0; s < m->columnCount(); ++s) t << m->index(r, s).data().toString();
    return t;
}

// Column 0 of the selected rows.
QStringList ausgewaehlt(const CVU_generator& d)
{
    QStringList t;
    // selectedRows() gives the column 0 index, and only for rows whose columns are all selected.
    // klicke() therefore selects with the Rows flag.
    for (const QModelIndex& i : d.gib_tabelle()->selectionModel()->selectedRows()) t << i.data().toString();
    return t;
}

// The texts in ascending order: the table may sort its rows.
QStringList sortiert(QStringList t)
{
    // The parameter is a copy, so the caller's list keeps its order.
    t.sort();
    return t;
}

// Uses EXPECT because a fatal ASSERT needs a void function. A missing text records a failure and
// gives -1, which klicke() then refuses. If the text occurs more than once, the first row is
// taken.
int zeile_von(const CVU_generator& d, const QString& text)
{
    const QStringList t = spalte(d, 0);
    EXPECT_TRUE(t.contains(text)) << text.toStdString();
    return t.indexOf(text);
}

// Plays a user's choice in the box. setCurrentIndex() alone does not emit activated(), which Qt
// sends only for user interaction, so the signal is emitted by hand after the index is in place.
// The ASSERT leaves only this helper; the calling test goes on.
void waehle(CComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// Plays a click on row r without mouse events: first the selection a real click would leave, then
// the dialog's slot. A row of -1 from zeile_von() ends here instead of reaching the model.
void klicke(CVU_generator& d, int r)
{
    ASSERT_GE(r, 0);
    const QAbstractItemModel* m = d.gib_tabelle()->model();
    d.gib_tabelle()->selectionModel()->select(m->index(r, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The slot is found by name through the meta-object, so renaming tabrowSelected or changing
    // its parameter fails at run time, not when compiling. In the same thread the call has
    // finished when klicke() returns, so tests can read result() right after it.
    QMetaObject::invokeMethod(&d, "tabrowSelected", Q_ARG(QModelIndex, m->index(r, 0)));
}

// Runs aktion on the generator once it runs modally.
void bei_dialog(std::function<void(CVU_generator&)> aktion)
{
    // The timer has to be started before the call that opens the dialog, because that call blocks
    // until the dialog closes. The ticks then run inside the dialog's own event loop. Each armed
    // action serves one dialog, so every expected opening needs its own bei_dialog().
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion]() {
        auto* d = qobject_cast<CVU_generator*>(QApplication::activeModalWidget());
        if (!d) return;
        // Stopped before the action runs, so a further tick cannot start it a second time while
        // the action handles events. deleteLater() is needed because the timer is still emitting
        // the signal that led here.
        timer->stop();
        timer->deleteLater();
        aktion(*d);
    });
    timer->start();
}

// Common base of both customer fixtures, run once per database kind. It owns the database and the
// current dialog, and it puts back the two stored settings that its tests overwrite.
class KundenGenerator : public erfassung_test::ErfassungTest,
                        public ::testing::WithParamInterface<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // A MariaDB that is not ready skips the test, while SQLite that is not ready fails it in
        // the next check. The skip has to come first, or the ASSERT would report a missing server
        // as a failure.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // Both settings live outside the fixture and are written by tests, by row clicks among
        // others, so their values are kept here for TearDown().
        falt_leitung = gib_sv_privat_filter_leitung_umspannungauswahl().gib_qwert();
        falt_anzeige = gib_sv_privat_vuauto_anzeige_stufe().gib_wert();
    }
    void TearDown() override
    {
        // The dialog goes first, so none is alive while the settings change back and the database
        // closes.
        fdialog.reset();
        gib_sv_privat_filter_leitung_umspannungauswahl().setze_qwert(falt_leitung);
        gib_sv_privat_vuauto_anzeige_stufe().setze_wert(falt_anzeige);
        fdb.reset();
    }
    // The ASSERT returns only from this helper, so a failed statement does not stop the function
    // that called it. It is still recorded as a fatal failure of the test.
    void sql(const QString& text) { ASSERT_TRUE(fdb->sql(text)) << text.toStdString(); }

    // A writable fault of the voltage group (0 low voltage) and year.
    CStoerung* fall(int spgruppe = 2, unsigned jahr = 2024)
    {
        CStoerung* s = stoerung(0, spgruppe, true, jahr);
        s->setze_ta(CZeitVDN(5, 3, jahr, 8, 0, 0, 0));
        // A row click is taken over only for a writable fault.
        // StationsUndSchalterwahlDerFehlerortitems switches this off and expects the same click to
        // change nothing.
        s->setze_schreibstatus(true);
        return s;
    }
    // Adds a stage that starts at the given hour and lasts two hours, on the date used in fall().
    // Tests give each stage its own hour, so the times shown in the dialog tell which stage they
    // came from. Hours up to 21 keep the end on the same day.
    static CVersorgungsstufen* stufe(CStoerung* s, const char* kennung, int stunde)
    {
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_stkennung(CQString(kennung));
        v->setze_beginn(CZeitVDN(5, 3, s->gib_jahr(), stunde, 0, 0, 0), true, false);
        v->setze_ende(CZeitVDN(5, 3, s->gib_jahr(), stunde + 2, 0, 0, 0), true);
        return v;
    }
    // Replaces the dialog held by the fixture. A reference from an earlier call is dead
    // afterwards, so a test must finish with one dialog before it asks for the next.
    CVU_generator& dialog(bool ohne_stoerung = false)
    {
        fdialog = std::make_unique<CVU_generator>(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(),
                                                  ohne_stoerung, true);
        return *fdialog;
    }

    // Declared first, so the working directory exists before the database and the dialog and is
    // removed after them. Members are destroyed in reverse order: dialog, database, directory.
    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    std::unique_ptr<CVU_generator> fdialog;
    CQString falt_leitung;
    EBool falt_anzeige = E_JA;
};

// ---- customer version 5 ----

class MorbrinGenerator : public KundenGenerator {
protected:
    void SetUp() override
    {
        KundenGenerator::SetUp();
        // GTEST_SKIP and ASSERT in the base SetUp() return only from that function. Without this
        // check the tables would be created on a database that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // Set before a dialog exists: the tests build their generators after this and expect the
        // view that belongs to the version.
        kunde(5);
        // All three views get the same three-level layout. The key of level 1 is key1 in level 2,
        // and the key of level 2 is key2 in level 3. For example U1 (West) leads to A2 (Abzweig
        // 2), and A2 leads to Station A and Station B.
        for (const QString& t : {QStringLiteral("vstoe_unterbrechung"), QStringLiteral("vstoe_fehlerort"),
                                 QStringLiteral("vstoe_ltg_umspannung")}) {
            // The column name is quoted because KEY is a reserved word in MariaDB. SQLite accepts
            // the backticks as well, so one statement serves both databases.
            sql(QStringLiteral("CREATE TABLE %1 (`key` VARCHAR(20), spggrp INTEGER, name VARCHAR(40))")
                    .arg(t + QStringLiteral("1")));
            sql(QStringLiteral("CREATE TABLE %1 (key1 VARCHAR(20), `key` VARCHAR(20), spggrp INTEGER, "
                               "name VARCHAR(40))")
                    .arg(t + QStringLiteral("2")));
            QString rt;
            for (int i = 1; i <= 8; ++i) rt += QStringLiteral(", rt%1 VARCHAR(10)").arg(i);
            sql(QStringLiteral("CREATE TABLE %1 (key2 VARCHAR(20), name VARCHAR(40), spggrp INTEGER, `key` "
                               "VARCHAR(20), leistung VARCHAR(20), kunden VARCHAR(20)%2)")
                    .arg(t + QStringLiteral("3"), rt));
        }
        // The same rows for the low (0) and the medium voltage group (2).
        for (int g : {0, 2}) {
            const QString n = QString::number(g);
            // arg() replaces every %1 in the text, so one value sets the voltage group of all rows
            // in the statement.
            sql(QStringLiteral("INSERT INTO vstoe_unterbrechung1 VALUES ('U1', %1, 'West'), ('U2', %1, 'Ost')").arg(n));
            sql(QStringLiteral("INSERT INTO vstoe_unterbrechung2 VALUES ('U1', 'A1', %1, 'Abzweig 1'), "
                               "('U1', 'A2', %1, 'Abzweig 2'), ('U2', 'B1', %1, 'Abzweig B')")
                    .arg(n));
            // Abzweig 2 has two stations and Abzweig 1 has one, so the row list shows which feeder
            // was preset. The power 1250 is expected in the table as 1.25 under a header in MVA.
            // Station C has empty texts in its eight rt columns.
            sql(QStringLiteral("INSERT INTO vstoe_unterbrechung3 VALUES "
                               "('A2', 'Station A', %1, 'S-A', '1250', '7', '1', '2', '3', '4', '5', '6', '7', '8'), "
                               "('A2', 'Station B', %1, 'S-B', '400', '3', '0', '0', '0', '0', '0', '0', '0', '0'), "
                               "('A1', 'Station C', %1, 'S-C', '100', '1', '', '', '', '', '', '', '', '')")
                    .arg(n));
            // A feeder field of the lines: stage 1 keyed like the line stage 1.
            sql(QStringLiteral("INSERT INTO vstoe_unterbrechung1 VALUES ('L1', %1, 'Leitungsfeld')").arg(n));
            // Level 2 repeats the keys T1 and T2 of the line view as well. So a fault whose line
            // is T1 can be led to Leitungsfeld and Feld T1 in the interruption view, where the
            // line itself is not a station.
            sql(QStringLiteral("INSERT INTO vstoe_unterbrechung2 VALUES ('L1', 'T1', %1, 'Feld T1'), "
                               "('L1', 'T2', %1, 'Feld T2')")
                    .arg(n));
            sql(QStringLiteral("INSERT INTO vstoe_fehlerort1 VALUES ('F1', %1, 'Feld')").arg(n));
            sql(QStringLiteral("INSERT INTO vstoe_fehlerort2 VALUES ('F1', 'G1', %1, 'Gruppe')").arg(n));
            // Level 3 shows its name column first and its key column second. A click on the second
            // row thus gives K-2 as identifier and Schalter 2 as name. K-1 has the same text in
            // both columns.
            sql(QStringLiteral("INSERT INTO vstoe_fehlerort3 VALUES "
                               "('G1', 'K-1', %1, 'K-1', '', '', '', '', '', '', '', '', '', ''), "
                               "('G1', 'K-2', %1, 'Schalter 2', '', '', '', '', '', '', '', '', '', '')")
                    .arg(n));
            sql(QStringLiteral("INSERT INTO vstoe_ltg_umspannung1 VALUES ('L1', %1, 'Leitungen')").arg(n));
            sql(QStringLiteral("INSERT INTO vstoe_ltg_umspannung2 VALUES ('L1', 'T1', %1, 'Trafo 1'), "
                               "('L1', 'T2', %1, 'Trafo 2')")
                    .arg(n));
            // Only T2 has a network station. N-9 therefore leads to exactly one line, which the
            // low-voltage case in VorgabeAusDerLeitungDerStoerung relies on.
            sql(QStringLiteral("INSERT INTO vstoe_ltg_umspannung3 VALUES "
                               "('T2', 'Netzstation 9', %1, 'N-9', '', '', '', '', '', '', '', '', '', '')")
                    .arg(n));
        }
    }
};

// The preset of every mode: view kind, title, the filter boxes set from the
// fault, the rows, the preselected row and the widgets hidden.
TEST_P(MorbrinGenerator, VorgabeJeModus)
{
    enum EModus { Erzeugung, Station, Fehlerort, Abzweig, Leitung, Netzstation };
    struct SFall {
        EModus modus;
        // Expected view kind: 0 for the interruption tables, 1 for the fault-location tables, and
        // 2 and 3 for the line tables, with 2 listing the lines and 3 the network stations below
        // them.
        int art;
        const char* titel;
        const char* uwsw;
        const char* stkabk;
        // Column 0 in the order of the source, which here is the reverse of the INSERT order:
        // Station A is inserted before Station B, yet B is expected first.
        QStringList l0;
        // Column 0 of the row expected to be selected; an empty text means no selection.
        const char* vorauswahl;
        // True for the modes that only pick a row and show no time fields. Station is false
        // although its title also says Auswahl, because it still shows the times and loses only
        // the OK button.
        bool auswahlmodus;
    };
    const SFall faelle[] = {
        {Erzeugung, 0, "Generierung Versorgungsunterbrechungen", "West", "Abzweig 2", {"Station B", "Station A"}, "",
         false},
        {Station, 0, "Auswahl Station", "West", "Abzweig 1", {"Station C"}, "", false},
        {Fehlerort, 1, "Auswahl Fehlerort", "Feld", "Gruppe", {"K-2", "K-1"}, "K-1", true},
        {Abzweig, 1, "Auswahl Leistungsschalter (Abzweig)", "Feld", "Gruppe", {"K-2", "K-1"}, "K-1", true},
        {Leitung, 2, "Auswahl Leitung/Umspannung", "Leitungen", "", {"T2", "T1"}, "T2", true},
        {Netzstation, 3, "Auswahl Netzstation", "Leitungen", "Trafo 2", {"Netzstation 9"}, "", true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.titel);
        CStoerung* s = fall();
        // An unknown station first: the first known one gives key and times.
        stufe(s, "S-X", 9);
        // S-B lies below A2 and U1, so generation expects West, Abzweig 2 and the times from 10 to
        // 12. S-C lies below A1, so the station mode, which is given stage c directly, expects
        // Abzweig 1 and a start at 11.
        CVersorgungsstufen* b = stufe(s, "S-B", 10);
        CVersorgungsstufen* c = stufe(s, "S-C", 11);
        CVDNFehlerort* fo = s->neuer_fehlerort(true);
        fo->setze_betriebsmittelkenn(CQString("K-1"));
        // The network station mode looks for a level 3 key, the line mode for a level 2 key. N-9
        // leads back to Trafo 2 for the second box, while T2 is itself the row to preselect.
        s->setze_morbrinkeyleitung(CQString(f.modus == Netzstation ? "N-9" : "T2"));
        CVU_generator& d = dialog();
        // setze_stoerung() alone means generation. The two line modes are therefore switched on
        // before the fault is handed over, since that call already fills boxes and rows.
        switch (f.modus) {
        case Erzeugung: d.setze_stoerung(s); break;
        case Station: d.setze_versorgungsstufe(c); break;
        case Fehlerort: d.setze_fehlerort(fo); break;
        case Abzweig: d.setze_abzweig(fo); break;
        case Leitung:
            d.setze_leitung_umspannung_auswahl();
            d.setze_stoerung(s);
            break;
        case Netzstation:
            d.setze_netzstation_auswahl();
            d.setze_stoerung(s);
            break;
        }
        ASSERT_NE(d.gib_ansicht_morbrin(), nullptr);
        // isVisible() is true only when the parents are shown too. Without show() the checks for
        // hidden widgets would pass for the wrong reason and those for visible ones would fail.
        d.show();
        EXPECT_EQ(d.gib_ansicht_morbrin()->gib_art(), f.art);
        EXPECT_EQ(d.gib_ansicht_morbrin()->gib_filter(), 2);
        EXPECT_EQ(d.windowTitle(), QLatin1String(f.titel));
        EXPECT_EQ(d.form.cuwswBox->currentText(), QLatin1String(f.uwsw));
        // The line mode lists level 2 itself, so the first box is the only filter and the second
        // is expected to be hidden.
        if (f.modus != Leitung) {
            EXPECT_EQ(d.form.cstkabkBox->currentText(), QLatin1String(f.stkabk));
        }
        EXPECT_EQ(d.form.cstkabkBox->isVisible(), f.modus != Leitung);
        // The rows in the order the source gives them, before any sorting.
        QStringList quelle;
        for (const auto& z : d.gib_zeilen()) quelle << QString(z[0]);
        EXPECT_EQ(quelle, f.l0);
        EXPECT_EQ(sortiert(spalte(d, 0)), sortiert(f.l0));
        EXPECT_EQ(ausgewaehlt(d), f.vorauswahl[0] ? QStringList{f.vorauswahl} : QStringList{});
        // The condition covers three cases. Choice modes hide all four widgets, the station mode
        // hides only the OK button, and generation shows all four.
        for (QWidget* w : {static_cast<QWidget*>(d.form.pokButton), static_cast<QWidget*>(d.gib_beginn_edit()),
                           static_cast<QWidget*>(d.form.begintextLabel), static_cast<QWidget*>(d.form.fvudauer_anz)})
            EXPECT_EQ(w->isVisible(), !(f.auswahlmodus || (f.modus == Station && w == d.form.pokButton)))
                << w->objectName().toStdString();
        EXPECT_EQ(d.gib_tabelle()->isColumnHidden(2), f.auswahlmodus);
        EXPECT_FALSE(d.form.groupBox3->isVisible());
        EXPECT_FALSE(d.form.netzanzeigeLabel->isVisible());
        EXPECT_EQ(d.form.fuwswLabel->text(), QStringLiteral("Schritt 1"));
        EXPECT_EQ(d.form.groupBox2->title(),
                  f.modus == Leitung ? QStringLiteral("Stations-/LTG-Filter") : QStringLiteral("Stations-Filter"));
        if (f.modus == Erzeugung) {
            // The times of the stage the key came from.
            EXPECT_EQ(d.gib_zeit_beginn(), b->gib_beginn_direkt());
            EXPECT_EQ(d.gib_zeit_ende(), b->gib_ende_direkt());
        }
        if (f.modus == Station) {
            EXPECT_EQ(d.gib_zeit_beginn(), c->gib_beginn_direkt());
        }
        // The dialog goes before the next round creates a new fault, so none is left holding the
        // earlier one.
        fdialog.reset();
    }
}

// No stage the view knows: the fault's line (for low voltage first its
// network station's line) gives the filter boxes.
TEST_P(MorbrinGenerator, VorgabeAusDerLeitungDerStoerung)
{
    struct SFall {
        int spgruppe;
        const char* leitung;
        const char* stkabk;
    };
    // T1 is found directly and gives Feld T1. N-9 is a station of line T2, so the low-voltage
    // fault ends at Feld T2. T9 is in no table, so the first box stays at index 0.
    for (const SFall& f : {SFall{2, "T1", "Feld T1"}, SFall{0, "N-9", "Feld T2"}, SFall{2, "T9", ""}}) {
        SCOPED_TRACE(f.leitung);
        CStoerung* s = fall(f.spgruppe);
        // A station in no table, so the stage yields nothing and the fault's line has to decide.
        stufe(s, "S-X", 9);
        s->setze_morbrinkeyleitung(CQString(f.leitung));
        CVU_generator& d = dialog();
        d.setze_stoerung(s);
        EXPECT_EQ(d.gib_ansicht_morbrin()->gib_art(), 0);
        if (f.stkabk[0]) {
            EXPECT_EQ(d.form.cuwswBox->currentText(), QStringLiteral("Leitungsfeld"));
            EXPECT_EQ(d.form.cstkabkBox->currentText(), QLatin1String(f.stkabk));
        } else {
            EXPECT_EQ(d.form.cuwswBox->currentIndex(), 0);
        }
        fdialog.reset();
    }
}

// Row clicks of the selection modes write the fault, the fault location or
// the feeder pair.
TEST_P(MorbrinGenerator, ZeilenklickDerAuswahlmodi)
{
    CStoerung* s = fall();
    CVU_generator& d = dialog();
    d.setze_leitung_umspannung_auswahl();
    d.setze_stoerung(s);
    ASSERT_EQ(sortiert(spalte(d, 0)), (QStringList{"T1", "T2"}));
    klicke(d, zeile_von(d, "T1"));
    // The dialog was never run with exec(), but accept() sets the result all the same, so it shows
    // that the click closed the dialog as accepted.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QString(s->gib_morbrinkeyleitung()), QStringLiteral("T1"));
    EXPECT_EQ(QString(s->gib_morbrinleitung()), QStringLiteral("Trafo 1"));

    CVDNFehlerort* fo = s->neuer_fehlerort(true);
    // This call destroys the dialog behind d. Only the fault s, which the fixture made, may still
    // be used from the first half.
    CVU_generator& a = dialog();
    a.setze_abzweig(fo);
    // The new fault location carries no identifier, so the test picks the first box itself. With
    // that box alone the table already lists both switches.
    waehle(a.form.cuwswBox, QStringLiteral("Feld"));
    ASSERT_EQ(sortiert(spalte(a, 0)), (QStringList{"K-1", "K-2"}));
    klicke(a, zeile_von(a, "K-2"));
    EXPECT_EQ(a.result(), QDialog::Accepted);
    // The pair is the name of the level 2 group and the second column of the clicked row, so K-2
    // gives Schalter 2 and not its own identifier.
    EXPECT_EQ(QString(a.gib_abzweig().first), QStringLiteral("Gruppe"));
    EXPECT_EQ(QString(a.gib_abzweig().second), QStringLiteral("Schalter 2"));
}

// Without fault the line choice is preset from the stored selection.
TEST_P(MorbrinGenerator, OhneStoerungAusDerGespeichertenAuswahl)
{
    // The stored choice is identifier and name joined by a semicolon. The identifier T1 finds the
    // row again, and a click writes the new pair in the same form.
    gib_sv_privat_filter_leitung_umspannungauswahl().setze_qwert(CQString("T1;Trafo 1"));
    CVU_generator& d = dialog(true);
    d.setze_leitung_umspannung_auswahl();
    d.setze_stoerung(nullptr);
    // Without a fault there is no voltage group to filter by, which the view reports as -1.
    EXPECT_EQ(d.gib_ansicht_morbrin()->gib_filter(), -1);
    EXPECT_EQ(d.form.cuwswBox->currentText(), QStringLiteral("Leitungen"));
    EXPECT_EQ(ausgewaehlt(d), QStringList{"T1"});
    klicke(d, zeile_von(d, "T2"));
    EXPECT_EQ(QString(gib_sv_privat_filter_leitung_umspannungauswahl().gib_qwert()), QStringLiteral("T2;Trafo 2"));
}

// The headers and cells of version 5 by fault.
TEST_P(MorbrinGenerator, SpaltenUndZellenJeStoerung)
{
    const QStringList rt{"RT_R_S", "RT_R_I", "RT_R_L", "RT_K_E", "RT_K_H", "RT_K_G", "RT_K_L", "RT_K_S"};
    const QStringList rt_a{"1", "2", "3", "4", "5", "6", "7", "8"};
    struct SFall {
        const char* name;
        bool mit_stoerung;
        int spgruppe;
        unsigned jahr;
        QStringList koepfe;
        QStringList station_a;
    };
    // The fault decides the columns. Without one there are three and the power counts as
    // installed. Medium voltage adds the customers, and 2024 also the eight RT columns, which 2014
    // does not have. Low voltage drops the power column, so the customer count 7 moves from index
    // 3 to index 2.
    const SFall faelle[] = {
        {"ohne Störung",
         false,
         2,
         2024,
         {"Stationskennung", "Stationsname", "inst. Sr [MVA]"},
         {"Station A", "S-A", "1.25"}},
        {"MS 2024", true, 2, 2024,
         QStringList{"Stationskennung", "Stationsname", "unterbr. Sr [MVA]", "Anzahl Kunden"} + rt,
         QStringList{"Station A", "S-A", "1.25", "7"} + rt_a},
        {"MS 2014",
         true,
         2,
         2014,
         {"Stationskennung", "Stationsname", "unterbr. Sr [MVA]", "Anzahl Kunden"},
         {"Station A", "S-A", "1.25", "7"}},
        {"NS 2024", true, 0, 2024, QStringList{"Kennung Abzweig", "Name Abzweig", "Anzahl Kunden"} + rt,
         QStringList{"Station A", "S-A", "7"} + rt_a},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The constructor flag and the fault have to agree: a dialog built without a fault also
        // gets a null pointer in the next line.
        CVU_generator& d = dialog(!f.mit_stoerung);
        d.setze_stoerung(f.mit_stoerung ? fall(f.spgruppe, f.jahr) : nullptr);
        waehle(d.form.cuwswBox, QStringLiteral("West"));
        waehle(d.form.cstkabkBox, QStringLiteral("Abzweig 2"));
        EXPECT_EQ(koepfe(d), f.koepfe);
        // The fixture holds both stations for groups 0 and 2, yet each is expected once, also in
        // the case without a fault.
        ASSERT_EQ(sortiert(spalte(d, 0)), (QStringList{"Station A", "Station B"}));
        EXPECT_EQ(zeile(d, zeile_von(d, "Station A")), f.station_a);
        // The table is sorted by its second column. That is why the row of Station A is looked up
        // by text and not by a fixed number.
        EXPECT_EQ(d.gib_tabelle()->horizontalHeader()->sortIndicatorSection(), 1);
        fdialog.reset();
    }
}

// A row a stage stands for is marked, or left out when taken rows are not
// shown; the other rows keep their place in the source lists.
TEST_P(MorbrinGenerator, VergebeneZeileMarkiertOderWeggelassen)
{
    CStoerung* s = fall();
    // The stage is named like column 0 of the row, not by the key S-B that the preset tests use.
    // This text makes the row count as taken.
    stufe(s, "Station B", 9);
    for (int anzeige : {1, 0}) {
        SCOPED_TRACE(anzeige);
        // Written before the dialog is built, so the rows are filled under the setting being
        // tested.
        gib_sv_privat_vuauto_anzeige_stufe().setze_wert(anzeige == 1 ? E_JA : E_NEIN);
        CVU_generator& d = dialog();
        d.setze_stoerung(s);
        waehle(d.form.cuwswBox, QStringLiteral("West"));
        waehle(d.form.cstkabkBox, QStringLiteral("Abzweig 2"));
        if (anzeige == 1) {
            ASSERT_EQ(sortiert(spalte(d, 0)), (QStringList{"Station A", "Station B"}));
            const QAbstractItemModel* m = d.gib_tabelle()->model();
            // Only the difference in text colour between a taken and a free row is checked, so the
            // colour itself can change without breaking the test.
            EXPECT_NE(m->index(zeile_von(d, "Station B"), 0).data(Qt::ForegroundRole),
                      m->index(zeile_von(d, "Station A"), 0).data(Qt::ForegroundRole));
        } else {
            // The source gives B before A, so leaving B out moves A from source row 1 to table row
            // 0. Values read by table row instead of source row would be those of Station B: S-B,
            // 0.4 and 3.
            ASSERT_EQ(spalte(d, 0), QStringList{"Station A"});
            // Station A's own values, fetched by the row counter.
            EXPECT_EQ(zeile(d, 0).mid(0, 4), (QStringList{"Station A", "S-A", "1.25", "7"}));
        }
        fdialog.reset();
    }
}

TEST_P(MorbrinGenerator, FormTexteUndBild)
{
    CStoerung* s = fall();
    stufe(s, "S-B", 10);
    CVU_generator& d = dialog();
    d.setze_stoerung(s);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    // The picture is taken in the SQLite run only, so the two database runs do not write the same
    // file.
    if (GetParam() != CZevavTestDatenbank::SQLite) return;
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    klicke(d, 0);
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/vu_generator_kunde5.png")));
}

// The fault-location items reach the generator through their hooks.
TEST_P(MorbrinGenerator, StationsUndSchalterwahlDerFehlerortitems)
{
    // The hooks are global and handed out by reference. They are copied here and put back at the
    // end, so other tests find what was registered before.
    const FStationsauswahl alt_station = gib_fehlerort_stationsauswahl();
    const FMorbrinSchalterwahl alt_schalter = gib_morbrin_schalterwahl();
    registriere_morbrin_auswahl();
    ASSERT_TRUE(static_cast<bool>(gib_fehlerort_stationsauswahl()));
    ASSERT_TRUE(static_cast<bool>(gib_morbrin_schalterwahl()));
    CStoerung* s = fall();
    CVDNFehlerort* fo = s->neuer_fehlerort(true);
    fo->setze_betriebsmittelkenn(CQString("K-1"));

    QString titel;
    // titel is captured by reference and read after the hook returns. That works because the hook
    // blocks until the click has closed the dialog.
    bei_dialog([&titel](CVU_generator& d) {
        titel = d.windowTitle();
        klicke(d, zeile_von(d, "K-2"));
    });
    EXPECT_TRUE(gib_fehlerort_stationsauswahl()(fo, nullptr));
    EXPECT_EQ(titel, QStringLiteral("Auswahl Fehlerort"));
    EXPECT_EQ(QString(fo->gib_betriebsmittelkenn()), QStringLiteral("K-2"));
    EXPECT_EQ(QString(fo->gib_betriebsmittelname()), QStringLiteral("Schalter 2"));

    QPair<CQString, CQString> wahl;
    bei_dialog([](CVU_generator& d) { klicke(d, zeile_von(d, "K-1")); });
    EXPECT_TRUE(gib_morbrin_schalterwahl()(nullptr, fo, wahl));
    EXPECT_EQ(QString(wahl.first), QStringLiteral("Gruppe"));
    EXPECT_EQ(QString(wahl.second), QStringLiteral("K-1"));

    // A read-only fault: the dialog closes on the click and nothing is
    // taken.
    s->setze_schreibstatus(false);
    // Cleared, so the pair from the successful choice above cannot be mistaken for a result of the
    // refused one.
    wahl = {};
    bei_dialog([](CVU_generator& d) { klicke(d, 0); });
    EXPECT_FALSE(gib_morbrin_schalterwahl()(nullptr, fo, wahl));
    EXPECT_TRUE(QString(wahl.first).isEmpty());
    bei_dialog([](CVU_generator& d) { klicke(d, zeile_von(d, "K-1")); });
    EXPECT_FALSE(gib_fehlerort_stationsauswahl()(fo, nullptr));
    // Still K-2 from the first choice: the click on K-1 was not taken over.
    EXPECT_EQ(QString(fo->gib_betriebsmittelkenn()), QStringLiteral("K-2"));
    // A fault location of no fault opens nothing.
    CVDNFehlerort lose(static_cast<CSt_base*>(nullptr));
    // No action is armed with bei_dialog() here, since no dialog is expected. If one did open, the
    // call would block and wait for input.
    EXPECT_FALSE(gib_fehlerort_stationsauswahl()(&lose, nullptr));

    gib_fehlerort_stationsauswahl() = alt_station;
    gib_morbrin_schalterwahl() = alt_schalter;
}

// The line button of the fault header (customer version 5) picks through
// the generator: the line mode for a medium-voltage fault, the local-network
// stations for a low-voltage fault; a closed dialog leaves the header alone.
TEST_P(MorbrinGenerator, LeitungDesKopfesUeberDenGenerator)
{
    // The whole set of services is copied, because registering may replace an entry that other
    // tests use.
    const SStationsdienste alt = gib_stationsdienste();
    registriere_morbrin_auswahl();
    ASSERT_TRUE(static_cast<bool>(gib_stationsdienste().morbrin_leitung_waehlen));
    const struct {
        int spgruppe;
        const char* titel;
        const char* zeile;
    } faelle[] = {
        {2, "Auswahl Leitung/Umspannung", "T1"},
        {0, "Auswahl Netzstation", "Netzstation 9"},
    };
    // The loop variable ends in an underscore because fall() is the fixture method called in the
    // body.
    for (const auto& fall_ : faelle) {
        SCOPED_TRACE(fall_.titel);
        CStoerung* s = fall(fall_.spgruppe);
        orvesta::test::CTestStationsfelder f;
        QString titel;
        bei_dialog([&](CVU_generator& d) {
            titel = d.windowTitle();
            // The network station is found only below Leitungen and Trafo 2, and this fault has no
            // line yet to preset from, so both boxes are set by hand.
            if (fall_.spgruppe == 0) {
                waehle(d.form.cuwswBox, QStringLiteral("Leitungen"));
                waehle(d.form.cstkabkBox, QStringLiteral("Trafo 2"));
            }
            const int r = spalte(d, 0).indexOf(QString::fromUtf8(fall_.zeile));
            EXPECT_GE(r, 0) << spalte(d, 0).join(',').toStdString();
            // The dialog must be closed on this path too. klicke() would only return on -1, and
            // the modal call outside would never come back.
            if (r < 0) {
                d.reject();
                return;
            }
            klicke(d, r);
        });
        EXPECT_TRUE(morbrin_leitung_waehlen(*s, f.felder()));
        EXPECT_EQ(titel, QString::fromUtf8(fall_.titel));
        // The row's key and name are in the fault and in the header fields.
        EXPECT_EQ(QString(s->gib_morbrinkeyleitung()), QString::fromUtf8(fall_.zeile));
        EXPECT_FALSE(QString(s->gib_morbrinleitung()).isEmpty());
        EXPECT_EQ(f.keyleitung.text(), QString(s->gib_morbrinkeyleitung()));
        EXPECT_EQ(f.leitung.text(), QString(s->gib_morbrinleitung()));

        // A marker text in the header field. After the dialog is rejected it has to be unchanged,
        // which also shows that the field is not merely rewritten from the fault.
        f.leitung.setText(QStringLiteral("vorher"));
        bei_dialog([](CVU_generator& d) { d.reject(); });
        EXPECT_FALSE(morbrin_leitung_waehlen(*s, f.felder()));
        EXPECT_EQ(f.leitung.text(), QStringLiteral("vorher"));
    }
    gib_stationsdienste() = alt;
}

// Runs each test of the fixture once per database; the second set is skipped where no MariaDB is
// ready.
INSTANTIATE_TEST_SUITE_P(Datenbanken, MorbrinGenerator,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

// ---- customer version 25 ----

class ZobrelGenerator : public KundenGenerator {
protected:
    void SetUp() override
    {
        KundenGenerator::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        kunde(25);
        QString spalten = QStringLiteral(
            "BETRIEBSSTELLE_NAME VARCHAR(40), ORTSNETZ_NUMMER INTEGER, ORTSNETZ_NAME VARCHAR(40), AN_ID INTEGER, "
            "AN_NUMMER INTEGER, NENNSPANNUNG INTEGER, NENNLEISTUNG VARCHAR(20), AKTIVE_ANLAGEN INTEGER, "
            "MS_MS_TRAFO VARCHAR(2)");
        // The first character is dropped before splitting at the commas, so no empty column name
        // arises. Taking the names from the view keeps the table in step with what the view reads.
        const QString optional = QString(CZOBREL_view_vu::gib_zusatzspalten()).mid(1);
        for (const QString& s : optional.split(',')) spalten += QStringLiteral(", %1 VARCHAR(20)").arg(s);
        sql(QStringLiteral("CREATE TABLE ZOBREL_ANLAGEN (%1)").arg(spalten));
        // In order: site, network number and name, installation id and number, voltage, power,
        // active installations, transformer flag. The table later shows the id first and then
        // network name plus number, so 702 with number 2 in Au becomes Au 2.
        anlage("'Süd', 5, 'Berg', 501, 1, 20, '630', 12, 'J'");
        anlage("'Nord', 7, 'Au', 701, 1, 20, '250', 3, 'N'");
        anlage("'Nord', 7, 'Au', 702, 2, 20, '160', 2, 'J'");
        anlage("'Nord', 8, 'Bach', 801, 1, 20, '100', 1, 'N'");
        // The only installation at 10 kV. It lies in Nord and Au like 701 and 702, so it would
        // show up there if the voltage filter did not work.
        anlage("'Nord', 7, 'Au', 709, 9, 10, '50', 1, 'N'");
    }
    void anlage(const char* werte)
    {
        // The INSERT names no columns, so the 19 texts o0 to o18 must match the number of names
        // from gib_zusatzspalten(). A column added there needs a value here too.
        QStringList optional;
        for (int i = 0; i < 19; ++i) optional << QStringLiteral("'o%1'").arg(i);
        sql(QStringLiteral("INSERT INTO ZOBREL_ANLAGEN VALUES (%1, %2)")
                .arg(QString::fromUtf8(werte), optional.join(',')));
    }
};

// Station mode: the boxes are set from the stage's installation, the rows
// come from the view with their roles, the stage's row is preselected, and
// a click fills the stage by role.
TEST_P(ZobrelGenerator, StationsmodusMitVorgabeUndRollen)
{
    CStoerung* s = fall();
    CVersorgungsstufen* v = stufe(s, "702", 9);
    CVU_generator& d = dialog();
    d.setze_versorgungsstufe(v);
    EXPECT_TRUE(d.ist_kundenansicht());
    ASSERT_NE(d.gib_ansicht_zobrel(), nullptr);
    // The fault of voltage group 2 makes the view filter at 20 kV, which leaves 709 out.
    EXPECT_EQ(d.gib_ansicht_zobrel()->gib_nennspannung(), 20);
    EXPECT_EQ(d.form.fuwswLabel->text(), QStringLiteral("Betriebsstelle"));
    EXPECT_EQ(d.form.fstkabkLabel->text(), QStringLiteral("Ortsnetz"));
    d.show();
    EXPECT_FALSE(d.form.fstkbezeichnungEdit->isVisible());
    EXPECT_FALSE(d.form.groupBox3->isVisible());
    EXPECT_EQ(d.form.cuwswBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(d.form.cstkabkBox->currentText(), QStringLiteral("Au"));
    ASSERT_EQ(d.gib_tabelle()->model()->rowCount(), 2);
    // Keyed by the identifier in column 0, so the checks do not depend on the sort order of the
    // table.
    std::map<QString, QStringList> zeilen;
    for (int r = 0; r < 2; ++r) zeilen[zeile(d, r)[0]] = zeile(d, r);
    ASSERT_EQ(zeilen.count(QStringLiteral("702")), 1u);
    const QStringList z = zeilen[QStringLiteral("702")];
    // Five fixed columns plus the 19 additional ones. Texts o0 to o18 therefore stand at index 5
    // to 23.
    ASSERT_EQ(z.size(), 24);
    EXPECT_EQ(z.mid(0, 6), (QStringList{"702", "Au 2", "160", "2", "J", "o0"}));
    EXPECT_EQ(z[23], QStringLiteral("o18"));
    EXPECT_EQ(zeilen[QStringLiteral("701")].mid(0, 5), (QStringList{"701", "Au 1", "250", "3", "N"}));
    EXPECT_EQ(ausgewaehlt(d), QStringList{"702"});

    // The other installation of the network into the stage.
    klicke(d, zeile_von(d, "701"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.ist_stufe_geschrieben());
    EXPECT_EQ(QString(v->gib_stkennung()), QStringLiteral("701"));
    EXPECT_EQ(QString(v->gib_sttext()), QStringLiteral("Au 1"));
}

// Generation mode: the first stage the view knows presets the boxes and
// the times; a choice in the boxes rebuilds the rows.
TEST_P(ZobrelGenerator, ErzeugungsmodusErsteBekannteStufe)
{
    CStoerung* s = fall();
    // Neither this empty identifier nor the next stage is found at 20 kV. Only the third one
    // counts, so 801 sets Nord and Bach, and the time starts at 10 instead of 7 or 8.
    stufe(s, "", 7);
    stufe(s, "709", 8);  // 10 kV: unknown at 20 kV
    CVersorgungsstufen* b = stufe(s, "801", 10);
    CVU_generator& d = dialog();
    d.setze_stoerung(s);
    EXPECT_EQ(d.form.cuwswBox->currentText(), QStringLiteral("Nord"));
    EXPECT_EQ(d.form.cstkabkBox->currentText(), QStringLiteral("Bach"));
    EXPECT_EQ(d.gib_zeit_beginn(), b->gib_beginn_direkt());
    EXPECT_EQ(d.gib_zeit_ende(), b->gib_ende_direkt());
    // The stage's installation is taken: marked, not left out.
    EXPECT_EQ(spalte(d, 0), QStringList{"801"});
    waehle(d.form.cuwswBox, QStringLiteral("Süd"));
    // A new site resets the second box, because Bach does not belong to Süd. With no network
    // chosen, all rows of the site are listed.
    EXPECT_EQ(d.form.cstkabkBox->currentIndex(), 0);
    EXPECT_EQ(spalte(d, 0), QStringList{"501"});
    EXPECT_EQ(QStringList(spalte(d, 4)), QStringList{"J"});
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    if (GetParam() != CZevavTestDatenbank::SQLite) return;
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    d.show();
    klicke(d, 0);
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/vu_generator_kunde25.png")));
}

// Without fault (the fault filter's station choice) every voltage is
// listed, the stored choice is preselected and a click stores the new one.
TEST_P(ZobrelGenerator, OhneStoerungAlleSpannungen)
{
    // The fixture saves two other settings but not this one, so the test keeps and restores it
    // itself.
    const CQString alt = gib_sv_privat_filter_snameauswahl().gib_qwert();
    gib_sv_privat_filter_snameauswahl().setze_qwert(CQString("702;Au 2"));
    CVU_generator& d = dialog(true);
    d.setze_versorgungsstufe(nullptr);
    EXPECT_EQ(d.gib_ansicht_zobrel()->gib_nennspannung(), -1);
    QStringList stellen;
    for (int i = 0; i < d.form.cuwswBox->count(); ++i) stellen << d.form.cuwswBox->itemText(i);
    // The empty entry stands for no choice. Nord appears once although four installations belong
    // to it.
    EXPECT_EQ(stellen, (QStringList{"", "Nord", "Süd"}));
    // All five installations are listed, including 709 at 10 kV, because a nominal voltage of -1
    // filters nothing.
    EXPECT_EQ(sortiert(spalte(d, 0)), (QStringList{"501", "701", "702", "709", "801"}));
    EXPECT_EQ(ausgewaehlt(d), QStringList{"702"});
    klicke(d, zeile_von(d, "709"));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QString(gib_sv_privat_filter_snameauswahl().gib_qwert()), QStringLiteral("709;Au 9"));
    gib_sv_privat_filter_snameauswahl().setze_qwert(alt);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ZobrelGenerator,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

// The headers of the customer-25 source by fault.
class ZobrelKoepfe : public erfassung_test::ErfassungTest {};

// Needs only the customer version, no installation table, since headers and column numbers are
// checked but no rows.
TEST_F(ZobrelKoepfe, UeberschriftenJeStoerung)
{
    kunde(25);
    struct SFall {
        const char* name;
        int spgruppe;  // -1: without fault
        const char* rn2;
        const char* rt;
    };
    // Without a fault the third and fourth column both show installed power. With one, the fourth
    // turns to interrupted users, and group 5 changes the third from kVA to kW.
    for (const SFall& f : {SFall{"ohne Störung", -1, "inst. Sr (Ortsnetz)\n[kVA]", "inst. Sr (Kunde)\n[kVA]"},
                           SFall{"MS", 2, "inst. Sr\n[kVA]", "Unterbr.\nNetzbenutzer"},
                           SFall{"NS", 0, "inst. Sr\n[kVA]", "Unterbr.\nNetzbenutzer"},
                           SFall{"HS", 5, "inst. Wirkleistung\n[kW]", "Unterbr.\nNetzbenutzer"}}) {
        SCOPED_TRACE(f.name);
        // Built on the stack, so each case gets a new dialog that is gone at the end of the round.
        // The flag is true exactly when the case passes a null fault below.
        CVU_generator d(nullptr, CQString("CVU_generator"), true, Qt::WindowFlags(), f.spgruppe < 0, true);
        CStoerung* s = f.spgruppe < 0 ? nullptr : stoerung(0, f.spgruppe, true);
        d.setze_stoerung(s);
        const QStringList k = koepfe(d);
        ASSERT_EQ(k.size(), 24);
        EXPECT_EQ(k.mid(0, 5), (QStringList{"Stationskennung", "Bezeichnung", QString::fromUtf8(f.rn2),
                                             QString::fromUtf8(f.rt), "MS-MS\nTrafo"}));
        EXPECT_EQ(k.mid(5, 3), (QStringList{"Anlage", "Anz. HA", "ISU"}));
        EXPECT_EQ(k[11], QStringLiteral("Eigentümer"));
        EXPECT_EQ(k[23], QStringLiteral("RT_K_S"));
        // The column numbers must agree with the headers checked above: the identifier stands at
        // 0, the transformer flag at 4, and the count equals the 24 headers.
        EXPECT_EQ(d.gib_spalten().statnam, 0);
        EXPECT_EQ(d.gib_spalten().trafo, 4);
        EXPECT_EQ(d.gib_spalten().anzahl, 24);
        EXPECT_EQ(d.gib_spalten().typen.at(0), 2);
    }
}

}  // namespace
