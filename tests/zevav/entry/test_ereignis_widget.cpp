// The report intake page: loading a fault's report record into the page,
// every edit written into it, the report time, the data take-over between
// the address blocks, the network operator, read-only faults, the address
// boxes over the street directory, and the page in the entry form.
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "evaluations/cfunktionenkastuv.h"
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/ereignis_widget.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/meldungsdaten.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/stromglobal.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <vector>

using namespace orvesta::test;

namespace {

// Column numbers of the report record. They run without a gap from 713 to 729, which texte()
// relies on when it loops from the first to the last. They must agree with the column description;
// SpaltenDerBeschreibung compares ten of them by name.
enum : unsigned int {
    MELD_TEXT = 713,
    MELD_ERFASSER = 714,
    MELD_ZEIT = 715,
    MELD_INHALT = 716,
    MELD_NAME = 717,
    MELD_STRASSE = 718,
    MELD_HAUSNR = 719,
    MELD_ORT = 720,
    MELD_PLZ = 721,
    MELD_ORTSTEIL = 722,
    MELD_TELEFON = 723,
    STOER_NAME = 724,
    STOER_STRASSE = 725,
    STOER_HAUSNR = 726,
    STOER_PLZ = 727,
    STOER_ORT = 728,
    STOER_ORTSTEIL = 729,
};

const QColor WEISS(Qt::white);

// Names the active colour group explicitly, so the answer does not depend on whether the widget is
// disabled or its window inactive. The tests read from it whether an input is marked as mandatory.
QColor basisfarbe(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }

// Keeps the order and any blank entry, so comparing with a list checks sorting and the place of
// the blank as well.
QStringList eintraege(const QComboBox* box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}

// The user picks an entry of a box (or types into an editable one).
void waehle(CComboBox* box, const QString& text)
{
    // Setting the edit text is enough for an editable box, since the change itself is signalled.
    // The entry need not be in the list.
    if (box->isEditable()) {
        box->setEditText(text);
        return;
    }
    const int i = box->findText(text);
    // An ASSERT in a helper leaves only the helper. The calling test runs on with the old choice,
    // so later failures may be mere consequences of this one.
    ASSERT_GE(i, 0) << text.toStdString();
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so it is sent by
    // hand. The index is set first, so that a slot reading the current text already sees the new
    // entry.
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// Fixture for both suites of this file. A test builds a fault with stoerung(), fills its record
// with setze(), opens the page with zeige() and then compares widgets with wert(). The fixture
// owns faults, networks and page, and the tests work with plain pointers and references into them.
class Ereignis : public CStromDatenbankTest {
protected:
    Ereignis() : CStromDatenbankTest("orv_ereignis") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a ready database the setup stops here. Each test asks the same flag first and
        // returns, so it then passes without having checked anything.
        if (!fbereit) return;
        registriere_anwendung_einstellungen();
        // The tests run as version 27 unless they set another one. That version fills an empty
        // recorder field with the first editor, which matters wherever a record is compared after
        // loading.
        setze_infobasis_kundenversion(27);
        setze_kundenversion(27);
        // The operator names are shared by the whole process and tests add to them. This copy lets
        // TearDown put the former state back.
        fnamen = CNetzBetreiberData::namen();
        // Operator last used and take-over direction also outlive a test. Both get a known start
        // value here and again in TearDown, so the order of the tests does not matter.
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "");
        setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
        setze_datenuebernahme_vom_anrufer(false);
        lege_verzeichnis_an();
    }
    void TearDown() override
    {
        // The page goes first, because it works on a fault it does not own. The faults follow,
        // then the networks, and the base class ends the test last.
        fseite.reset();
        fstoerungen.clear();
        fnetze.clear();
        CNetzBetreiberData::namen() = fnamen;
        setze_datenuebernahme_vom_anrufer(false);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "");
        CStromDatenbankTest::TearDown();
    }

    // The street directory of the tests.
    void lege_verzeichnis_an()
    {
        QSqlDatabase db = gib_zevav_datenbank()->gib_verbindung()->gib_qsqldatabase();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ux_strassen (plz VARCHAR(20), gemeinde VARCHAR(80), "
                                          "ortsteil VARCHAR(80), strasse VARCHAR(80))")));
        // The rows are chosen for their ambiguities. Berlin has two postcodes, 54290 has two
        // places, and the district Mitte lies in Berlin and in Trier. 80331 has one place and one
        // district, so it gives a unique answer. Eight different streets in all; several expected
        // lists below depend on each row.
        const char* const zeilen[][4] = {
            {"10115", "Berlin", "Mitte", "Torstraße"},        {"10115", "Berlin", "Mitte", "Invalidenstraße"},
            {"10117", "Berlin", "Mitte", "Unter den Linden"}, {"80331", "München", "Altstadt", "Marienplatz"},
            {"80331", "München", "Altstadt", "Kaufingerstraße"}, {"54290", "Trier", "Mitte", "Hauptmarkt"},
            {"54290", "Trier", "Kürenz", "Domänenstraße"},    {"54290", "Trierweiler", "Sirzenich", "Dorfstraße"},
        };
        for (const auto& z : zeilen) {
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ux_strassen (plz, gemeinde, ortsteil, strasse) "
                                                 "VALUES (?, ?, ?, ?)")));
            // The literals hold umlauts in UTF-8, so they are decoded explicitly before they are
            // bound.
            for (const char* w : z) q.addBindValue(QString::fromUtf8(w));
            ASSERT_TRUE(q.exec());
        }
    }

    // A writable fault of the year with operator 10042; with a network
    // when mit_netz.
    CStoerung* stoerung(unsigned jahr = 2024, bool mit_netz = false)
    {
        auto s = std::make_unique<CStoerung>(-1, 20);
        // "Meldung" in place of a network number marks a fault that is only a report, without a
        // network. With mit_netz the key and the network set below carry the same number and year.
        CSchluessel k = schluessel(mit_netz ? "N1" : "Meldung");
        k.jahr = jahr;
        s->setze_schluessel(k);
        s->setze_o(CQString("M-7"));
        s->setze_schreibstatus(true);
        // The first editor is what version 27 shows and stores when the record has no recorder.
        s->setze_userersteaenderung(CQString("erna"));
        if (mit_netz) s->setze_gg(netz("10042", "N1", jahr));
        fstoerungen.push_back(std::move(s));
        // Asked through the vector, since s is empty after the move. The report record must exist
        // before daten() dereferences it.
        EXPECT_NE(fstoerungen.back()->gib_meldung(), nullptr);
        // The vector may move its smart pointers when it grows, but not the faults themselves, so
        // this pointer stays valid until TearDown.
        return fstoerungen.back().get();
    }

    // The new network is known to CGGDatensaetze, so the page finds it without being handed it,
    // and most tests ignore the result. Year and write permission decide whether its operator is
    // offered.
    std::shared_ptr<CGGDatensatz> netz(const char* evu, const char* nr, unsigned jahr = 2024, bool schreibbar = true)
    {
        CSchluessel k = schluessel(nr);
        k.jahr = jahr;
        k.evunummer = CQString(evu);
        auto n = CGGDatensaetze::neuesNetz(k);
        n->setze_sschreibrechte(schreibbar);
        // Shared ownership up to TearDown, so a network outlives a test that drops the returned
        // pointer.
        fnetze.push_back(n);
        return n;
    }

    // Gives a reference into the fault's own record. setze() thus writes past the page and its
    // write protection, and must run before zeige() if the page is to load the value.
    static CDBDaten& daten(CStoerung* s) { return s->gib_meldung()->gib_daten(); }
    static CQString wert(CStoerung* s, unsigned spalte) { return daten(s).gib_string(spalte); }
    static void setze(CStoerung* s, unsigned spalte, const char* text)
    {
        daten(s).setze_string(spalte, CQString(QString::fromUtf8(text)));
    }

    // Opens a new page and destroys the one before. References to an earlier page or its form are
    // dead after the next call, so loops fetch them anew in each pass.
    CEreignis_widget& zeige(CStoerung* s)
    {
        fseite = std::make_unique<CEreignis_widget>(nullptr, CQString("ereignisWidget"));
        fseite->setze_stoerung(s);
        return *fseite;
    }

    // Every text column of the record.
    static std::vector<CQString> texte(CStoerung* s)
    {
        std::vector<CQString> t;
        // Depends on the gapless column numbers. The report time, 715, lies in the range and is
        // read as a string too; tests that care about the time check it separately with gib_zeit.
        for (unsigned spalte = MELD_TEXT; spalte <= STOER_ORTSTEIL; ++spalte) t.push_back(wert(s, spalte));
        return t;
    }

    std::unique_ptr<CEreignis_widget> fseite;
    // Holds the faults by pointer, so their addresses stay fixed while more are added.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::shared_ptr<CGGDatensatz>> fnetze;
    // The operator names as they were before the test.
    CNetzbetreiberMap fnamen;
};

TEST_P(Ereignis, SpaltenDerBeschreibung)
{
    if (!fbereit) return;
    const std::vector<std::pair<const char*, unsigned>> spalten{
        {"e_ss_s_meld_text", MELD_TEXT},         {"e_ss_s_meld_erfasser", MELD_ERFASSER},
        {"e_ss_v_meld_zeit", MELD_ZEIT},         {"e_ss_s_meld_inhalt", MELD_INHALT},
        {"e_ss_s_meld_telefon", MELD_TELEFON},   {"e_ss_s_meld_plz", MELD_PLZ},
        {"e_ss_s_meld_ort", MELD_ORT},           {"e_ss_s_stoer_plz", STOER_PLZ},
        {"e_ss_s_stoer_ort", STOER_ORT},         {"e_ss_s_stoer_ortsteil", STOER_ORTSTEIL},
    };
    // Looks up each number by column name, so a shifted description shows up here by name instead
    // of as odd values in the page tests.
    for (const auto& s : spalten) EXPECT_EQ(gib_e_enumerator(QString::fromLatin1(s.first)), s.second) << s.first;
}

TEST_P(Ereignis, LadenZeigtDieWerteUndSchreibtNichts)
{
    if (!fbereit) return;
    CStoerung* s = stoerung();
    // The values are picked for their edge cases: a postcode of four characters, a street the
    // directory lacks and an empty district on the fault side. The recorder is filled, because
    // version 27 would otherwise write the first editor while loading.
    const std::vector<std::pair<unsigned, const char*>> gespeichert{
        {MELD_TEXT, "Licht aus"},    {MELD_ERFASSER, "anna"},     {MELD_INHALT, "Stromausfall"},
        {MELD_NAME, "Frau Berger"},  {MELD_TELEFON, "0651 123"},  {MELD_STRASSE, "Torstraße"},
        {MELD_HAUSNR, "3a"},         {MELD_PLZ, "10115"},         {MELD_ORT, "Berlin"},
        {MELD_ORTSTEIL, "Mitte"},    {STOER_NAME, "Bäckerei"},    {STOER_STRASSE, "Sackgasse"},
        {STOER_HAUSNR, "9"},         {STOER_PLZ, "1234"},         {STOER_ORT, "Trier"},
        {STOER_ORTSTEIL, ""},
    };
    for (const auto& g : gespeichert) setze(s, g.first, g.second);
    // Taken before the page exists, so that any write during loading would show as a difference.
    const std::vector<CQString> vorher = texte(s);
    const CEreignis_widget& seite = zeige(s);
    const ui_Ereignis& f = seite.form;

    EXPECT_EQ(texte(s), vorher);
    // The field shows the start of the fault's year, 1 January 2024 at 0:00, but the record must
    // still hold no time. Showing a default is not an entry.
    EXPECT_TRUE(daten(s).gib_zeit(MELD_ZEIT).ist_ungueltig());
    EXPECT_EQ(f.fMeldungszeitpunkt2->gib_qdatetime(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(seite.ist_ladend());

    const std::vector<std::pair<const QWidget*, QString>> gezeigt{
        {f.fMErfasser, "anna"},       {f.fMName, "Frau Berger"},   {f.fMTelefon, "0651 123"},
        {f.fMHausnummer, "3a"},       {f.fSName, "Bäckerei"},      {f.fSHausnummer, "9"},
        {f.fMStrasseCombo, "Torstraße"}, {f.fMPLZCombo, "10115"}, {f.fMOrtCombo, "Berlin"},
        {f.fMOrtsteilCombo, "Mitte"}, {f.fSStrasseCombo, "Sackgasse"}, {f.fSPLZCombo, ""},
        {f.fSOrtCombo, "Trier"},      {f.fSOrtsteilCombo, ""},      {f.eInhaltMeldung, "Stromausfall"},
    };
    for (const auto& g : gezeigt) {
        // The list mixes combo boxes and line edits. qobject_cast gives null for the wrong kind,
        // and that picks the way to read the text.
        const QString text = qobject_cast<const QComboBox*>(g.first)
                                 ? qobject_cast<const QComboBox*>(g.first)->currentText()
                                 : qobject_cast<const QLineEdit*>(g.first)->text();
        EXPECT_EQ(text, g.second) << g.first->objectName().toStdString();
    }
    EXPECT_EQ(f.fMeldungstext->toPlainText(), QString("Licht aus"));

    // A postcode of four characters is shown empty and marked; the stored
    // one stays. A street not in the directory is shown all the same.
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    EXPECT_EQ(basisfarbe(f.fSPLZCombo), pflicht);
    EXPECT_EQ(wert(s, STOER_PLZ), CQString("1234"));
    EXPECT_EQ(basisfarbe(f.fSOrtsteilCombo), pflicht);
    // The place is filled and therefore white, although postcode and district beside it are
    // marked. Each box is judged by its own value.
    EXPECT_EQ(basisfarbe(f.fSOrtCombo), WEISS);
    for (const QWidget* w : {f.fMPLZCombo, f.fMOrtCombo, f.fMOrtsteilCombo, f.fMStrasseCombo})
        EXPECT_EQ(basisfarbe(w), WEISS) << w->objectName().toStdString();
    // The caller's lists come from the directory.
    EXPECT_EQ(eintraege(f.fMPLZCombo), QStringList({"", "10115", "10117", "54290", "80331"}));
    // The stored postcode 10115 narrows the places to one, and no blank entry is added.
    EXPECT_EQ(eintraege(f.fMOrtCombo), QStringList({"Berlin"}));
    // The district Mitte alone selects here: Hauptmarkt lies in Trier and Unter den Linden under
    // 10117, yet both are listed for a caller from 10115 Berlin.
    EXPECT_EQ(eintraege(f.fMStrasseCombo),
              QStringList({"", "Hauptmarkt", "Invalidenstraße", "Torstraße", "Unter den Linden"}));
    // Without a usable postcode and district the place decides. Trier brings its two streets,
    // Dorfstraße in Trierweiler stays out, and the stored street is added so that it can be shown.
    EXPECT_EQ(eintraege(f.fSStrasseCombo), QStringList({"", "Domänenstraße", "Hauptmarkt", "Sackgasse"}));
}

TEST_P(Ereignis, ErfasserInKundenversion27)
{
    if (!fbereit) return;
    struct SFall {
        unsigned kv;
        bool schreibbar;
        const char* gespeichert;
        const char* gezeigt;
        const char* danach;
    };
    // Recorder stored, recorder shown after loading and recorder stored afterwards. The first
    // editor steps in only for version 27 and an empty record, and is stored only if the fault is
    // writable.
    const SFall faelle[] = {
        {27, true, "", "erna", "erna"},
        {27, true, "anna", "anna", "anna"},
        // A read-only fault shows the first editor and keeps its record.
        {27, false, "", "erna", ""},
        {0, true, "", "", ""},
    };
    for (const SFall& fall : faelle) {
        CStoerung* s = stoerung();
        setze(s, MELD_ERFASSER, fall.gespeichert);
        // Write status and version have to be set before the page is opened, since the recorder is
        // filled in during loading.
        s->setze_schreibstatus(fall.schreibbar);
        setze_kundenversion(fall.kv);
        const CEreignis_widget& seite = zeige(s);
        EXPECT_EQ(seite.form.fMErfasser->text(), QString(fall.gezeigt)) << fall.kv << fall.gespeichert;
        EXPECT_EQ(wert(s, MELD_ERFASSER), CQString(fall.danach)) << fall.kv << fall.gespeichert;
    }
    // Back to the version set by SetUp, as the last case has left it at 0.
    setze_kundenversion(27);
}

TEST_P(Ereignis, JedeEingabeWirdGeschrieben)
{
    if (!fbereit) return;
    CStoerung* s = stoerung();
    CEreignis_widget& seite = zeige(s);
    ui_Ereignis& f = seite.form;
    const std::vector<std::pair<CLineEdit*, unsigned>> zeilen{
        {f.fMErfasser, MELD_ERFASSER}, {f.fMName, MELD_NAME},     {f.fMTelefon, MELD_TELEFON},
        {f.fMHausnummer, MELD_HAUSNR}, {f.fSName, STOER_NAME},    {f.fSHausnummer, STOER_HAUSNR},
    };
    for (const auto& z : zeilen) {
        // Outer blanks, apostrophe, quotes and semicolon must arrive unchanged, so nothing is
        // trimmed or escaped on the way into the record. The value is there right after the
        // change, without leaving the field.
        z.first->setText(QStringLiteral("  O'Brien; \"x\"  "));
        EXPECT_EQ(wert(s, z.second), CQString("  O'Brien; \"x\"  ")) << z.first->objectName().toStdString();
        // Clearing a field is an edit as well and must empty the column, not keep the former text.
        z.first->setText(QString());
        EXPECT_EQ(wert(s, z.second), CQString()) << z.first->objectName().toStdString();
    }
    // The line break belongs to the stored text.
    f.fMeldungstext->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(wert(s, MELD_TEXT), CQString("Zeile 1\nZeile 2"));
    // Every text typed into the content box is stored as typed.
    f.eInhaltMeldung->setEditText(QStringLiteral("Stro"));
    EXPECT_EQ(wert(s, MELD_INHALT), CQString("Stro"));
    f.eInhaltMeldung->setEditText(QStringLiteral("Strom weg"));
    EXPECT_EQ(wert(s, MELD_INHALT), CQString("Strom weg"));
}

TEST_P(Ereignis, MeldezeitGueltigUngueltigUndAktuell)
{
    if (!fbereit) return;
    // The fault gets the current year, because the clock button enters the present time and the
    // field rejects times of other years.
    const int jahr = QDate::currentDate().year();
    CStoerung* s = stoerung(static_cast<unsigned>(jahr));
    CEreignis_widget& seite = zeige(s);
    CDatumLineEdit2* feld = seite.form.fMeldungszeitpunkt2;

    const QDateTime gueltig(QDate(jahr, 3, 5), QTime(7, 59));
    // One valid entry has three effects: it goes into the record, becomes the begin of the fault
    // and leaves its day as the default date. 5 March at 7:59 is remembered as 05.03. of that year
    // with 00:00.
    feld->setze_wert(gueltig);
    EXPECT_EQ(daten(s).gib_zeit(MELD_ZEIT).gib_qdatetime(), gueltig);
    EXPECT_EQ(s->gib_ta().gib_qdatetime(), gueltig);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), CQString(gueltig.toString("dd.MM.yyyy") + " 00:00"));

    // A time of another year fails the field's check: nothing is stored.
    feld->setze_wert(QDateTime(QDate(jahr - 3, 6, 1), QTime(8, 0)));
    EXPECT_FALSE(feld->ist_gueltig());
    // Record and begin both keep the earlier 7:59, so the rejected time has not been written to
    // one of them alone.
    EXPECT_EQ(daten(s).gib_zeit(MELD_ZEIT).gib_qdatetime(), gueltig);
    EXPECT_EQ(s->gib_ta().gib_qdatetime(), gueltig);

    // The clock button: now, in the report time and the begin.
    const QDateTime vorher = QDateTime::currentDateTime();
    // The click lies between two readings of the clock, which bound the stored time without the
    // test knowing it exactly.
    seite.form.fMeldungszeitpunkt2pB->click();
    const QDateTime nachher = QDateTime::currentDateTime();
    const QDateTime ta = s->gib_ta().gib_qdatetime();
    // Whole seconds from the system's seconds clock, which may lag the fine
    // clock of "vorher" by a few milliseconds at a second's turn.
    EXPECT_GE(ta, vorher.addMSecs(-vorher.time().msec()).addSecs(-1));
    EXPECT_LE(ta, nachher);
    const QDateTime meldezeit = daten(s).gib_zeit(MELD_ZEIT).gib_qdatetime();
    EXPECT_EQ(meldezeit, feld->gib_qdatetime());
    // The report time may lie up to 59 seconds before the begin, but not after it. A begin of
    // 10:15:42 with a report time of 10:15:00 gives -42, which is inside the range.
    EXPECT_LE(ta.secsTo(meldezeit), 0);
    EXPECT_GT(ta.secsTo(meldezeit), -60);
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"),
              CQString(ta.date().toString("dd.MM.yyyy") + " 00:00"));
}

TEST_P(Ereignis, DatenuebernahmeInBeideRichtungen)
{
    if (!fbereit) return;
    struct SFall {
        bool vom_anrufer;
        const char* knopf;
    };
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (const SFall fall : {SFall{true, "Daten vom Anrufer übernehmen"}, SFall{false, "Daten vom Störungsort übernehmen"}}) {
        // Set before the page is opened, since the button text has to match the direction. The
        // form test sees the text for the other direction from the default alone.
        setze_datenuebernahme_vom_anrufer(fall.vom_anrufer);
        CStoerung* s = stoerung();
        // Source: postcode and place, no district, street, name and number.
        const unsigned q_plz = fall.vom_anrufer ? MELD_PLZ : STOER_PLZ;
        // Names with q_ are columns of the source block, those with z_ of the target. One set of
        // checks thereby serves both directions.
        const unsigned q_ort = fall.vom_anrufer ? MELD_ORT : STOER_ORT;
        const unsigned q_strasse = fall.vom_anrufer ? MELD_STRASSE : STOER_STRASSE;
        const unsigned q_name = fall.vom_anrufer ? MELD_NAME : STOER_NAME;
        const unsigned z_plz = fall.vom_anrufer ? STOER_PLZ : MELD_PLZ;
        const unsigned z_ort = fall.vom_anrufer ? STOER_ORT : MELD_ORT;
        const unsigned z_ortsteil = fall.vom_anrufer ? STOER_ORTSTEIL : MELD_ORTSTEIL;
        const unsigned z_strasse = fall.vom_anrufer ? STOER_STRASSE : MELD_STRASSE;
        const unsigned z_name = fall.vom_anrufer ? STOER_NAME : MELD_NAME;
        const unsigned z_hausnr = fall.vom_anrufer ? STOER_HAUSNR : MELD_HAUSNR;
        setze(s, q_plz, "80331");
        setze(s, q_ort, "München");
        setze(s, q_strasse, "Marienplatz");
        setze(s, q_name, "Huber");
        setze(s, fall.vom_anrufer ? MELD_HAUSNR : STOER_HAUSNR, "1");
        // Target: a district of its own, a street and a name of its own.
        setze(s, z_plz, "54290");
        setze(s, z_ort, "Trier");
        setze(s, z_ortsteil, "Kürenz");
        setze(s, z_strasse, "Domänenstraße");
        setze(s, z_name, "Meier");
        // The telephone number exists only in the caller's block and has no counterpart, so it
        // must survive both directions.
        setze(s, MELD_TELEFON, "0651 1");
        CEreignis_widget& seite = zeige(s);
        const ui_Ereignis& f = seite.form;
        EXPECT_EQ(f.fuebernehmenAnruferpB->text(), QString(fall.knopf));
        f.fuebernehmenAnruferpB->click();

        // Postcode and place are replaced although the target had its own. They go together;
        // keeping one of them would mix two addresses.
        EXPECT_EQ(wert(s, z_plz), CQString("80331"));
        EXPECT_EQ(wert(s, z_ort), CQString("München"));
        // An empty source value erases nothing.
        EXPECT_EQ(wert(s, z_ortsteil), CQString("Kürenz"));
        // A street and a name already entered in the target stay, though the source has others.
        // The house number was empty there and is filled with the source's 1.
        EXPECT_EQ(wert(s, z_strasse), CQString("Domänenstraße"));
        EXPECT_EQ(wert(s, z_name), CQString("Meier"));
        EXPECT_EQ(wert(s, z_hausnr), CQString("1"));
        EXPECT_EQ(wert(s, MELD_TELEFON), CQString("0651 1"));
        CComboBox* z_plzbox = fall.vom_anrufer ? f.fSPLZCombo : f.fMPLZCombo;
        CComboBox* z_ortbox = fall.vom_anrufer ? f.fSOrtCombo : f.fMOrtCombo;
        CComboBox* z_teilbox = fall.vom_anrufer ? f.fSOrtsteilCombo : f.fMOrtsteilCombo;
        CLineEdit* z_nr = fall.vom_anrufer ? f.fSHausnummer : f.fMHausnummer;
        // The widgets must follow the record at once, without the fault being loaded again.
        EXPECT_EQ(z_plzbox->currentText(), QString("80331"));
        EXPECT_EQ(z_ortbox->currentText(), QString("München"));
        EXPECT_EQ(z_teilbox->currentText(), QString("Kürenz"));
        EXPECT_EQ(z_nr->text(), QString("1"));
        EXPECT_EQ(basisfarbe(z_plzbox), WEISS);
        EXPECT_EQ(basisfarbe(z_ortbox), WEISS);
        // The former place stays an entry of the box.
        EXPECT_TRUE(eintraege(z_ortbox).contains("Trier"));
        // The take-over must not leave the page in its loading state, as later edits would then no
        // longer be stored.
        EXPECT_FALSE(seite.ist_ladend());
        (void)pflicht;
    }
}

TEST_P(Ereignis, NetzbetreiberOhneNetzNurSchreibbareNetze)
{
    if (!fbereit) return;
    netz("20001", "A1");
    netz("10042", "N1");
    netz("10042", "N2");
    netz("30003", "C1");
    netz("40004", "D1", 2024, false);  // not writable
    netz("50005", "E1", 2023);         // other year
    CNetzBetreiberData::namen()[CQString("10042")] = CQString("Stadtwerke Nord");
    CNetzBetreiberData::namen()[CQString("20001")] = CQString("Netz Süd");
    CStoerung* s = stoerung();
    const CEreignis_widget& seite = zeige(s);
    // Sorted by number, with one entry for the two networks of 10042. An operator without a known
    // name keeps the blank after its number.
    EXPECT_EQ(eintraege(seite.form.fnbCombo),
              QStringList({"10042 Stadtwerke Nord", "20001 Netz Süd", "30003 "}));
    // Runs parallel to the entries of the box: the index of an entry is also the index of its
    // number. The slot for a change of operator is called with that index.
    EXPECT_EQ(seite.gib_betreibernummern(), QList<CQString>({CQString("10042"), CQString("20001"), CQString("30003")}));
    // Index 0 is 10042, the operator in the fault's key, although other operators are on offer.
    EXPECT_EQ(seite.form.fnbCombo->currentIndex(), 0);

    // A fault without operator takes the last used one.
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "20001");
    CStoerung* ohne = stoerung();
    // The key is copied, changed and set back, since a change to the copy does not reach the
    // fault.
    CSchluessel k = ohne->gib_schluessel();
    k.evunummer = CQString();
    ohne->setze_schluessel(k);
    const CEreignis_widget& zweite = zeige(ohne);
    // Here opening the page does write: the operator last used goes into the fault's key and is
    // not merely shown.
    EXPECT_EQ(ohne->gib_schluessel().evunummer, CQString("20001"));
    EXPECT_EQ(zweite.form.fnbCombo->currentText(), QString("20001 Netz Süd"));
}

TEST_P(Ereignis, NetzbetreiberWechselNimmtDenGanzenSchluessel)
{
    if (!fbereit) return;
    auto n = netz("20001", "N1");
    // Voltage group 3 differs from the 2 the test keys have by default, so the result shows
    // whether the key parts came from this network or stayed with the fault.
    n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(3);
    netz("10042", "N1");
    netz("30003", "C1");
    struct SFall {
        const char* netznummer;
        const char* ziel;
        const char* netz_danach;
        int spgruppe_danach;
    };
    // Number before the change, chosen operator, then the expected number and voltage group. If
    // the target has no network N1, as with 30003, the number falls back to "Meldung" and the
    // voltage group stays 2.
    const SFall faelle[] = {
        // The new operator has a network of that number: its key parts.
        {"N1", "20001", "N1", 3},
        // It has none: the fault becomes a report of the new operator.
        {"N1", "30003", "Meldung", 2},
        {"Meldung", "20001", "Meldung", 2},
    };
    for (const SFall& fall : faelle) {
        CStoerung* s = stoerung();
        CSchluessel k = s->gib_schluessel();
        k.netz_nr = CQString(fall.netznummer);
        s->setze_schluessel(k);
        CEreignis_widget& seite = zeige(s);
        // The index comes from the page's own list of numbers, because the box is sorted by
        // operator and not by the order in which the networks were made.
        const int index = seite.gib_betreibernummern().indexOf(CQString(fall.ziel));
        ASSERT_GE(index, 0);
        seite.form.fnbCombo->setCurrentIndex(index);
        // As in waehle(), the signal of a user's choice has to be sent by hand after the index is
        // set.
        emit seite.form.fnbCombo->activated(index);
        // Read again from the fault, since k is only a copy from before the change.
        const CSchluessel neu = s->gib_schluessel();
        EXPECT_EQ(neu.evunummer, CQString(fall.ziel)) << fall.netznummer << fall.ziel;
        EXPECT_EQ(neu.netz_nr, CQString(fall.netz_danach)) << fall.netznummer << fall.ziel;
        EXPECT_EQ(static_cast<int>(neu.spgruppe), fall.spgruppe_danach) << fall.netznummer << fall.ziel;
        EXPECT_EQ(neu.jahr, 2024u);
        EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), CQString(fall.ziel));
    }
}

TEST_P(Ereignis, NetzbetreiberMitNetzNurDerEigene)
{
    if (!fbereit) return;
    netz("20001", "A1");
    CStoerung* s = stoerung(2024, true);
    const CEreignis_widget& seite = zeige(s);
    // 20001 has a writable network of the same year but is not offered: a fault that belongs to a
    // network cannot change its operator here.
    ASSERT_EQ(seite.form.fnbCombo->count(), 1);
    EXPECT_TRUE(seite.form.fnbCombo->itemText(0).startsWith(QStringLiteral("10042 ")));
    EXPECT_EQ(seite.gib_betreibernummern(), QList<CQString>({CQString("10042")}));
}

TEST_P(Ereignis, SchreibgeschuetztSchreibtNichts)
{
    if (!fbereit) return;
    netz("20001", "A1");
    netz("10042", "N1");
    // Two ways to lock the page: the fault itself is not writable, or the page is switched off for
    // a writable fault. Both have to protect the record equally.
    for (bool gesperrt_ueber_form : {false, true}) {
        // The current year makes the time entered further down valid for the field. If it were
        // rejected for its year, the test would prove nothing about the lock.
        CStoerung* s = stoerung(static_cast<unsigned>(QDate::currentDate().year()));
        setze(s, MELD_PLZ, "80331");
        setze(s, STOER_ORT, "Trier");
        setze(s, MELD_NAME, "Huber");
        if (!gesperrt_ueber_form) s->setze_schreibstatus(false);
        CEreignis_widget& seite = zeige(s);
        // Comes after zeige(), as this lock belongs to the page and not to the fault.
        if (gesperrt_ueber_form) seite.setze_editierbar(false);
        EXPECT_FALSE(seite.ist_editierbar());
        ui_Ereignis& f = seite.form;
        // The element type is written out because the widgets have different classes, from which
        // no common one would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{f.fMErfasser, f.fMName, f.fSStrasseCombo, f.fMPLZCombo,
                                                          f.fnbCombo, f.eInhaltMeldung, f.fMeldungstext,
                                                          f.fMeldungszeitpunkt2, f.fuebernehmenAnruferpB,
                                                          f.fMeldungszeitpunkt2pB})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        // Taken only after the page is open. In the second pass the fault is writable while
        // loading, so the recorder has already been filled from the first editor.
        const std::vector<CQString> vorher = texte(s);
        const CSchluessel schluessel = s->gib_schluessel();
        const CZeitVDN ta = s->gib_ta();
        // Each slot called directly, as a stray signal would.
        f.fMName->setText("Neu");
        // Setting a text from code works on disabled widgets too and signals the change, so
        // disabling the inputs alone would not protect the record.
        f.fSName->setText("Neu");
        f.fMTelefon->setText("1");
        f.fMHausnummer->setText("1");
        f.fSHausnummer->setText("1");
        f.fMErfasser->setText("x");
        f.fMeldungstext->setPlainText("x");
        f.eInhaltMeldung->setEditText("x");
        f.fSStrasseCombo->setEditText("Marienplatz");
        f.fMStrasseCombo->setEditText("Marienplatz");
        f.fMeldungszeitpunkt2->setze_wert(QDateTime(QDate::currentDate(), QTime(8, 0)));
        // These slots share one signature and can be called through one list of member pointers.
        // The two that take an argument follow separately.
        for (auto slot : {&CEreignis_widget::MPLZ_slot, &CEreignis_widget::SPLZ_slot, &CEreignis_widget::MOrt_slot,
                          &CEreignis_widget::SOrt_slot, &CEreignis_widget::MOrtsteil_slot,
                          &CEreignis_widget::SOrtsteil_slot, &CEreignis_widget::MStrasse_slot,
                          &CEreignis_widget::SStrasse_slot, &CEreignis_widget::uebernahmeDatenSlot,
                          &CEreignis_widget::uebernahmeMeldungszeitpunktSlot, &CEreignis_widget::Meldungstext_slot,
                          &CEreignis_widget::InhaltMeldung_slot, &CEreignis_widget::Meldungserfasser_slot})
            (seite.*slot)();
        seite.Meldungszeitpunkt_slot(true);
        f.fnbCombo->setCurrentIndex(1);
        seite.netzbetreiber_slot(1);

        EXPECT_EQ(texte(s), vorher) << gesperrt_ueber_form;
        // Key, begin and report time are not among the texts compared above, so each has its own
        // check.
        EXPECT_TRUE(s->gib_schluessel() == schluessel) << gesperrt_ueber_form;
        EXPECT_TRUE(s->gib_ta() == ta) << gesperrt_ueber_form;
        EXPECT_TRUE(daten(s).gib_zeit(MELD_ZEIT).ist_ungueltig()) << gesperrt_ueber_form;

        // Editable again: the inputs come back and write.
        if (gesperrt_ueber_form) {
            // Only the page's own lock is lifted again. The check after it shows that the
            // connections still write and were merely held back.
            seite.setze_editierbar(true);
            EXPECT_TRUE(f.fMName->isEnabled());
            f.fMName->setText("Wieder");
            EXPECT_EQ(wert(s, MELD_NAME), CQString("Wieder"));
        }
    }
}

TEST_P(Ereignis, OhneStoerungUndBeimLadenKeinSchreiben)
{
    if (!fbereit) return;
    // A page of its own instead of zeige(), so that it can be used before it has any fault. It is
    // destroyed at the end of the test, ahead of the faults.
    CEreignis_widget seite(nullptr, CQString());
    // A page created without a name takes the one of its form.
    EXPECT_EQ(seite.objectName(), QString("ui_Ereignis"));
    EXPECT_EQ(seite.windowTitle(), QString("CEreignis"));
    // No fault: every slot returns.
    seite.form.fMName->setText("x");
    // The slots are called straight away because signals alone would not reach all of them. Each
    // must return before it touches the missing fault.
    seite.MPLZ_slot();
    seite.uebernahmeDatenSlot();
    seite.uebernahmeMeldungszeitpunktSlot();
    seite.netzbetreiber_slot(0);
    EXPECT_EQ(seite.gib_stoerung(), nullptr);

    CStoerung* s = stoerung();
    seite.setze_stoerung(s);
    // Puts the page into the state it has while loading. Neither the signal from the field nor a
    // direct call of the slot may write then, or filling the widgets would change the record.
    seite.blockiere_signale(true);
    seite.form.fMName->setText("y");
    seite.MName_slot();
    seite.SPLZ_slot();
    EXPECT_EQ(wert(s, MELD_NAME), CQString());
    // Each block needs its release; afterwards the page must no longer count as loading.
    seite.blockiere_signale(false);
    EXPECT_FALSE(seite.ist_ladend());
}

TEST_P(Ereignis, FormUndBild)
{
    if (!fbereit) return;
    CEreignis_widget seite(nullptr, CQString("ereignisWidget"));
    const ui_Ereignis& f = seite.form;
    EXPECT_EQ(seite.objectName(), QString("ereignisWidget"));
    int editierbar = 0;
    // Before a fault is set, all boxes are empty; their entries come only with the fault. Counting
    // the editable ones also catches a further box that becomes editable by mistake.
    for (const QComboBox* box : seite.findChildren<QComboBox*>()) {
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
        if (box->isEditable()) ++editierbar;
    }
    EXPECT_EQ(editierbar, 3);
    EXPECT_TRUE(f.eInhaltMeldung->isEditable());
    EXPECT_TRUE(f.fMStrasseCombo->isEditable());
    EXPECT_TRUE(f.fSStrasseCombo->isEditable());
    EXPECT_FALSE(f.fMPLZCombo->isEditable());
    EXPECT_EQ(f.fMeldungszeitpunkt2pB->toolTip(), QString("Aktuelle Zeit übernehmen"));
    EXPECT_EQ(f.fuebernehmenAnruferpB->text(), QString("Daten vom Störungsort übernehmen"));
    EXPECT_EQ(f.fMeldungszeitpunkt2->objectName(), QString("fMeldungszeitpunkt2"));
    EXPECT_EQ(seite.findChildren<QLabel*>().size(), 16);
    for (const QLabel* l : seite.findChildren<QLabel*>()) EXPECT_TRUE(l->font().bold()) << l->objectName().toStdString();

    // Tab order through the caller's block to the fault location.
    const std::vector<QWidget*> kette{f.fMErfasser, f.fMTelefon, f.fMName};
    // Compares names instead of pointers, so a failure tells which widget stands in the wrong
    // place of the chain.
    for (size_t i = 1; i < kette.size(); ++i)
        EXPECT_EQ(kette[i - 1]->nextInFocusChain()->objectName(), kette[i]->objectName()) << i;

    netz("10042", "N1");
    CNetzBetreiberData::namen()[CQString("10042")] = CQString("Stadtwerke Nord");
    CStoerung* s = stoerung();
    setze(s, MELD_NAME, "Frau Berger");
    setze(s, MELD_TELEFON, "0651 987654");
    setze(s, MELD_STRASSE, "Torstraße");
    setze(s, MELD_HAUSNR, "12");
    setze(s, MELD_PLZ, "10115");
    setze(s, MELD_ORT, "Berlin");
    setze(s, MELD_ORTSTEIL, "Mitte");
    setze(s, STOER_PLZ, "80331");
    setze(s, STOER_ORT, "München");
    setze(s, MELD_TEXT, "Seit 7 Uhr kein Strom im ganzen Haus");
    seite.setze_stoerung(s);
    seite.resize(1000, 420);
    // The texts are checked at the smaller width and with a loaded fault, since long entries and
    // labels are most likely to be cut off there.
    EXPECT_TRUE(pruefe_texte_passen(&seite));
    seite.show();
    // The panels are at least 410 pixels wide and do not grow with the page.
    const int breite7 = f.frame7->width();
    // The widths are read only after the page is shown, when the layout has placed its widgets.
    // They are the reference for the wider page below.
    const int breite8 = f.frame8->width();
    const int zeitbreite = f.fMeldungszeitpunkt2->width();
    EXPECT_GE(breite7, 410);
    EXPECT_GE(breite8, 410);
    seite.resize(1400, 420);
    // Lets pending layout and resize events run before the widths are read, otherwise old values
    // might be compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.frame7->width(), breite7);
    EXPECT_EQ(f.frame8->width(), breite8);
    EXPECT_EQ(f.fMeldungszeitpunkt2->width(), zeitbreite);
    EXPECT_LE(f.fnbCombo->width(), 400);
    EXPECT_LE(f.eInhaltMeldung->width(), 400);
    // Back to the first size, so that the remaining checks and the picture do not show the wide
    // page.
    seite.resize(1000, 420);
    QCoreApplication::processEvents();
    // The postcode boxes keep their width, at least 70 pixels, and show
    // five digits whole.
    EXPECT_GE(f.fMPLZCombo->width(), 70);
    EXPECT_EQ(f.fMPLZCombo->width(), f.fSPLZCombo->width());
    EXPECT_GE(f.fMPLZCombo->width(), f.fMPLZCombo->minimumSizeHint().width());
    // Measured with the box's own font, so the check holds for fonts of other sizes, where a fixed
    // number of pixels would not.
    EXPECT_GE(f.fMPLZCombo->minimumSizeHint().width(),
              f.fMPLZCombo->fontMetrics().horizontalAdvance(QStringLiteral("10115")));
    EXPECT_LE(f.fnbCombo->width(), 400);
    // save() does not create a missing folder and would return false.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/ereignis.png")));
    seite.hide();
}

TEST_P(Ereignis, ImFormularAlsErsterReiter)
{
    if (!fbereit) return;
    // A copy of the registered pages. The registration below changes the shared set, and the copy
    // is written back at the end so that other tests do not get this page in their forms.
    const SErfassungsseiten hooks = gib_erfassungsseiten();
    const bool mit_db = mit_datenbank();
    setze_mit_datenbank(true);
    registriere_ereignisseite();
    netz("10042", "N1");
    CNetzBetreiberData::namen()[CQString("10042")] = CQString("Stadtwerke Nord");
    CStoerung* s = stoerung();
    setze(s, MELD_NAME, "Frau Berger");
    setze(s, MELD_PLZ, "80331");
    setze(s, MELD_ORT, "München");
    setze(s, MELD_ORTSTEIL, "Altstadt");
    setze(s, MELD_STRASSE, "Marienplatz");
    {
        CStoerungserfassungWidgetImpl form(nullptr, CQString("CStoerungsfenster"));
        const bool ohne = true;
        form.zeige_stoerung(s, &ohne);
        ASSERT_GE(form.ftabWidget->count(), 1);
        // The page is built by the form through the registration, so its class and position are
        // checked before it is used.
        auto* seite = qobject_cast<CEreignis_widget*>(form.ftabWidget->widget(0));
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(form.ftabWidget->tabText(0), QString("Ereignis"));
        EXPECT_EQ(seite->objectName(), QString("ereignisWidget"));
        EXPECT_EQ(seite->gib_stoerung(), s);
        EXPECT_EQ(seite->form.fMName->text(), QString("Frau Berger"));
        form.ftabWidget->setCurrentIndex(0);
        QWidget* rahmen = form.gib_subfenster();
        ASSERT_NE(rahmen, nullptr);
        rahmen->resize(1000, 820);
        EXPECT_TRUE(pruefe_texte_passen(rahmen));
        rahmen->show();
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(form.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) +
                                     QStringLiteral("/stoerungserfassung_ereignis.png")));
        rahmen->hide();
        // Separates the form from the fault before the form is destroyed; the fault still belongs
        // to the fixture.
        form.loese_stoerung();
    }
    // Objects released with deleteLater are destroyed only when their event is handled, and no
    // event loop runs here. Sending the events now removes them while the fault still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gib_erfassungsseiten() = hooks;
    setze_mit_datenbank(mit_db);
}

// Runs the tests named Ereignis on SQLite only. Adressfelder inherits the fixture but not these
// tests, and has its own list of databases at the end.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Ereignis, ::testing::Values(CZevavTestDatenbank::SQLite), zevav_art_name);

// ---- the address boxes over the street directory (SQLite and MariaDB) ----

class Adressfelder : public Ereignis {};

TEST_P(Adressfelder, Verzeichnisabfragen)
{
    if (!fbereit) return;
    CCDataBase* db = gib_zevav_datenbank()->gib_verbindung();
    using v = CFunktionenKastuv;
    // The directory functions return sorted sets. The lists make the expected values easy to write
    // and let both databases be compared in the same order.
    const auto l = [](const std::set<CQString>& m) {
        QStringList liste;
        for (const CQString& w : m) liste << w;
        return liste;
    };
    EXPECT_EQ(l(v::gib_orte(db, CQString("54290"))), QStringList({"Trier", "Trierweiler"}));
    // An empty postcode means no restriction: Berlin, München, Trier and Trierweiler.
    EXPECT_EQ(l(v::gib_orte(db, CQString())).size(), 4);
    EXPECT_EQ(l(v::gib_ortteile(db, CQString("10115"), CQString())), QStringList({"Mitte"}));
    EXPECT_EQ(l(v::gib_ortteile(db, CQString("54290"), CQString("Trier"))), QStringList({"Kürenz", "Mitte"}));
    // Lists of streets begin with a blank entry, those of places and districts do not.
    EXPECT_EQ(l(v::gib_strassen(db, CQString("54290"), CQString("Trier"), CQString())),
              QStringList({"", "Domänenstraße", "Hauptmarkt"}));
    // These lookups answer only if the directory has a single match. Mitte lies in two places and
    // Berlin has two postcodes, so both give an empty result, while Altstadt and München are
    // unique.
    EXPECT_EQ(v::gib_ort_aus_ortsteil(db, CQString("Mitte")), CQString());
    EXPECT_EQ(v::gib_ort_aus_ortsteil(db, CQString("Altstadt")), CQString("München"));
    EXPECT_EQ(v::gib_plz_aus_ort(db, CQString("Berlin")), CQString());
    EXPECT_EQ(v::gib_plz_aus_ort(db, CQString("München")), CQString("80331"));
    // With several postcodes a pair can still be checked: 10117 belongs to Berlin, 80331 does not.
    EXPECT_TRUE(v::pruefe_plz_aus_ort(db, CQString("Berlin"), CQString("10117")));
    EXPECT_FALSE(v::pruefe_plz_aus_ort(db, CQString("Berlin"), CQString("80331")));
    EXPECT_EQ(v::gib_plz_aus_strasse(db, CQString("Marienplatz")), CQString("80331"));
    EXPECT_FALSE(v::pruefe_plz(db, CQString()));
    EXPECT_FALSE(v::pruefe_plz(db, CQString("' OR '1'='1")));
    // Input is bound, never part of the statement.
    EXPECT_EQ(l(v::gib_orte(db, CQString("x' OR '1'='1"))), QStringList());
    // Without a connection the blank entry is still there, so the box can be filled in the usual
    // way.
    EXPECT_EQ(l(v::gib_strassen(nullptr, CQString(), CQString(), CQString())), QStringList({""}));
}

TEST_P(Adressfelder, StrasseLiefertDiePostleitzahl)
{
    if (!fbereit) return;
    CStoerung* s = stoerung();
    CEreignis_widget& seite = zeige(s);
    const ui_Ereignis& f = seite.form;
    // The street is stored as typed, but an incomplete name finds no postcode.
    f.fMStrasseCombo->setEditText("Marien");
    EXPECT_EQ(wert(s, MELD_STRASSE), CQString("Marien"));
    EXPECT_EQ(wert(s, MELD_PLZ), CQString());
    // The full name matches one row and so brings its postcode into record and box, and the box
    // loses its mark.
    f.fMStrasseCombo->setEditText("Marienplatz");
    EXPECT_EQ(wert(s, MELD_PLZ), CQString("80331"));
    EXPECT_EQ(f.fMPLZCombo->currentText(), QString("80331"));
    EXPECT_EQ(basisfarbe(f.fMPLZCombo), WEISS);
    // A set postcode is never replaced by a street's.
    f.fMStrasseCombo->setEditText("Torstraße");
    EXPECT_EQ(wert(s, MELD_PLZ), CQString("80331"));
    // Torstraße belongs to 10115, yet only the street is stored. The postcode the user already has
    // takes precedence.
    EXPECT_EQ(wert(s, MELD_STRASSE), CQString("Torstraße"));
}

TEST_P(Adressfelder, OrtWaehlen)
{
    if (!fbereit) return;
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    struct SFall {
        bool anrufer;
        const char* plz_vorher;
        const char* ort;
        const char* plz_danach;   // stored and shown
        bool plz_markiert;
        const char* ortsteil_danach;
    };
    // München has one postcode and one district, so both follow from the place. Berlin has two
    // postcodes and gives none, but its only district is taken. Trier has one postcode and two
    // districts, so 54290 replaces 10115 and the district stays empty.
    const SFall faelle[] = {
        {true, "", "München", "80331", false, "Altstadt"},
        {false, "", "München", "80331", false, "Altstadt"},
        {true, "", "Berlin", "", true, "Mitte"},
        {false, "10115", "Trier", "54290", false, ""},
        // Several postcodes: the old one stays, but is marked missing.
        {true, "80331", "Berlin", "80331", true, "Mitte"},
        {false, "80331", "Berlin", "80331", true, "Mitte"},
    };
    for (const SFall& fall : faelle) {
        CStoerung* s = stoerung();
        const unsigned spalte_plz = fall.anrufer ? MELD_PLZ : STOER_PLZ;
        setze(s, spalte_plz, fall.plz_vorher);
        // A street missing from the directory, so it can belong to none of the chosen places.
        setze(s, fall.anrufer ? MELD_STRASSE : STOER_STRASSE, "Am Hang");
        CEreignis_widget& seite = zeige(s);
        const ui_Ereignis& f = seite.form;
        CComboBox* plz = fall.anrufer ? f.fMPLZCombo : f.fSPLZCombo;
        CComboBox* ort = fall.anrufer ? f.fMOrtCombo : f.fSOrtCombo;
        CComboBox* teil = fall.anrufer ? f.fMOrtsteilCombo : f.fSOrtsteilCombo;
        CComboBox* strasse = fall.anrufer ? f.fMStrasseCombo : f.fSStrasseCombo;
        // The box lists every place without a postcode, else those of the postcode.
        if (!eintraege(ort).contains(fall.ort)) ort->addItem(fall.ort);
        // A place outside the current postcode is not in the box, such as Trier under 10115, and
        // is added beforehand; otherwise the choice would fail for lack of an entry.
        waehle(ort, fall.ort);
        const std::string was = std::string(fall.anrufer ? "M " : "S ") + fall.plz_vorher + " " + fall.ort;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_ORT : STOER_ORT), CQString(fall.ort)) << was;
        EXPECT_EQ(wert(s, spalte_plz), CQString(fall.plz_danach)) << was;
        EXPECT_EQ(plz->currentText(), QString(fall.plz_danach)) << was;
        // The mark does not only mean empty: in the last two rows the box shows 80331 and is
        // marked all the same, because that postcode does not belong to Berlin.
        EXPECT_EQ(basisfarbe(plz), fall.plz_markiert ? pflicht : WEISS) << was;
        EXPECT_EQ(teil->currentText(), QString(fall.ortsteil_danach)) << was;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_ORTSTEIL : STOER_ORTSTEIL), CQString(fall.ortsteil_danach)) << was;
        // The street box keeps its street and is marked; both blocks store it.
        EXPECT_EQ(strasse->currentText(), QString("Am Hang")) << was;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_STRASSE : STOER_STRASSE), CQString("Am Hang")) << was;
        EXPECT_EQ(basisfarbe(strasse), pflicht) << was;
        EXPECT_FALSE(seite.ist_ladend());
    }
}

TEST_P(Adressfelder, OrtsteilWaehlen)
{
    if (!fbereit) return;
    struct SFall {
        bool anrufer;
        const char* ort_vorher;
        const char* ortsteil;
        const char* ort_danach;
        const char* plz_danach;
    };
    // A unique district gives the place, and the place then the postcode: Kürenz leads to Trier
    // and on to 54290. With Trier already chosen nothing is derived from Mitte, so the postcode
    // remains empty there.
    const SFall faelle[] = {
        {false, "", "Altstadt", "München", "80331"},
        {true, "", "Altstadt", "München", "80331"},
        // The district is in two places: the place stays empty.
        {false, "", "Mitte", "", ""},
        // A chosen place is kept.
        {false, "Trier", "Mitte", "Trier", ""},
        {true, "", "Kürenz", "Trier", "54290"},
    };
    for (const SFall& fall : faelle) {
        CStoerung* s = stoerung();
        // Only the place is stored beforehand; postcode and street stay empty, so any postcode
        // afterwards comes from the choice.
        setze(s, fall.anrufer ? MELD_ORT : STOER_ORT, fall.ort_vorher);
        CEreignis_widget& seite = zeige(s);
        const ui_Ereignis& f = seite.form;
        CComboBox* teil = fall.anrufer ? f.fMOrtsteilCombo : f.fSOrtsteilCombo;
        if (!eintraege(teil).contains(fall.ortsteil)) teil->addItem(fall.ortsteil);
        waehle(teil, fall.ortsteil);
        const std::string was = std::string(fall.anrufer ? "M " : "S ") + fall.ort_vorher + " " + fall.ortsteil;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_ORTSTEIL : STOER_ORTSTEIL), CQString(fall.ortsteil)) << was;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_ORT : STOER_ORT), CQString(fall.ort_danach)) << was;
        EXPECT_EQ((fall.anrufer ? f.fMOrtCombo : f.fSOrtCombo)->currentText(), QString(fall.ort_danach)) << was;
        EXPECT_EQ(wert(s, fall.anrufer ? MELD_PLZ : STOER_PLZ), CQString(fall.plz_danach)) << was;
    }
}

TEST_P(Adressfelder, PostleitzahlWaehlen)
{
    if (!fbereit) return;
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();
    for (bool anrufer : {true, false}) {
        CStoerung* s = stoerung();
        const unsigned sp_plz = anrufer ? MELD_PLZ : STOER_PLZ;
        const unsigned sp_ort = anrufer ? MELD_ORT : STOER_ORT;
        const unsigned sp_teil = anrufer ? MELD_ORTSTEIL : STOER_ORTSTEIL;
        const unsigned sp_strasse = anrufer ? MELD_STRASSE : STOER_STRASSE;
        // None of these values is in the directory. The page must nevertheless show them, as they
        // are stored in the fault.
        setze(s, sp_plz, "99999");
        setze(s, sp_ort, "Nirgendwo");
        setze(s, sp_teil, "Feld");
        setze(s, sp_strasse, "Weg 1");
        CEreignis_widget& seite = zeige(s);
        const ui_Ereignis& f = seite.form;
        CComboBox* plz = anrufer ? f.fMPLZCombo : f.fSPLZCombo;
        CComboBox* ort = anrufer ? f.fMOrtCombo : f.fSOrtCombo;
        CComboBox* teil = anrufer ? f.fMOrtsteilCombo : f.fSOrtsteilCombo;
        CComboBox* strasse = anrufer ? f.fMStrasseCombo : f.fSStrasseCombo;
        const std::string was = anrufer ? "Anrufer" : "Störungsort";

        // A postcode the directory lacks, chosen again: the boxes keep what
        // they show and the record what it holds.
        waehle(plz, "99999");
        EXPECT_EQ(wert(s, sp_plz), CQString("99999")) << was;
        EXPECT_EQ(ort->currentText(), QString("Nirgendwo")) << was;
        EXPECT_EQ(teil->currentText(), QString("Feld")) << was;
        EXPECT_EQ(strasse->currentText(), QString("Weg 1")) << was;
        EXPECT_EQ(wert(s, sp_ort), CQString("Nirgendwo")) << was;
        EXPECT_EQ(wert(s, sp_strasse), CQString("Weg 1")) << was;

        // A postcode with two places: both offered, none taken.
        waehle(plz, "54290");
        EXPECT_EQ(wert(s, sp_plz), CQString("54290")) << was;
        // The blank entry stands last and is the current one, so neither of the two places is
        // chosen on the user's behalf.
        EXPECT_EQ(eintraege(ort), QStringList({"Trier", "Trierweiler", ""})) << was;
        EXPECT_EQ(ort->currentText(), QString()) << was;
        // The former place, district and street are erased from the record too and not only from
        // the boxes. They belonged to the old postcode.
        EXPECT_EQ(wert(s, sp_ort), CQString()) << was;
        EXPECT_EQ(wert(s, sp_teil), CQString()) << was;
        EXPECT_EQ(wert(s, sp_strasse), CQString()) << was;
        EXPECT_EQ(strasse->currentText(), QString()) << was;
        EXPECT_EQ(basisfarbe(strasse), pflicht) << was;
        EXPECT_EQ(basisfarbe(ort), pflicht) << was;

        // A postcode with one place and one district takes both.
        waehle(plz, "80331");
        // With only one candidate each, nothing is left to choose, so place and district are
        // stored at once. The street has two candidates and is merely offered.
        EXPECT_EQ(wert(s, sp_ort), CQString("München")) << was;
        EXPECT_EQ(wert(s, sp_teil), CQString("Altstadt")) << was;
        EXPECT_EQ(eintraege(strasse), QStringList({"", "Kaufingerstraße", "Marienplatz"})) << was;
        EXPECT_EQ(basisfarbe(ort), WEISS) << was;

        // The empty entry: the caller's block writes only the postcode, the
        // fault location's offers the whole directory.
        waehle(plz, "");
        EXPECT_EQ(wert(s, sp_plz), CQString()) << was;
        // The two blocks differ on purpose of the checks here: the caller keeps München from the
        // step before, while the fault location loses its place and starts over.
        if (anrufer) {
            EXPECT_EQ(wert(s, sp_ort), CQString("München")) << was;
            EXPECT_EQ(ort->currentText(), QString("München")) << was;
        } else {
            EXPECT_EQ(wert(s, sp_ort), CQString()) << was;
            EXPECT_EQ(eintraege(ort), QStringList({"Berlin", "München", "Trier", "Trierweiler", ""})) << was;
            // The eight streets of the directory and the blank entry.
            EXPECT_EQ(eintraege(strasse).size(), 9) << was;
        }
    }
}

// The address tests run on both kinds of database, because their results come from queries whose
// sorting and comparison could differ between the two.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Adressfelder,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
