// The RUSKEL place selection of the fault filter over small place tables:
// the modes, the cascades of municipality, district and street, the
// results of accepting and cancelling, the form, the filter's hook; and the
// place and station lists it reads (cache keys, station powers).
#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/lookups/ruskel_auswahl_ortsangabe.h"
#include "zevav/master/lookups/ruskel_fe.h"

#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"

#include "zevav/app/filter_kundenauswahl.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QTimer>

#include <memory>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Texts come in box order with the empty entry included, so a comparison with this list also
// checks sorting and the leading "".
QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// Drops the value of each pair and keeps the iteration order, so the comparisons check order as
// well as names.
QStringList namen(const CRUSKEL_fe::Karte& karte)
{
    QStringList l;
    for (const auto& e : karte) l << e.first;
    return l;
}

// Picks the entry as the user does.
void waehle(QComboBox* box, const QString& text)
{
    const int i = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The assertion leaves only this helper: the calling test records the failure and runs on with
    // the old selection.
    ASSERT_GE(i, 0) << text.toStdString() << " in " << eintraege(box).join('|').toStdString();
    box->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt sends for user choices alone, so slots
    // connected to it would not run without this line. It also fires when the index stays the
    // same, as when "" is picked in a box that already stands on "".
    emit box->activated(i);
}

// Every list set and cache key of the place lists emptied (no database:
// nothing is read).
void vergiss_ortslisten()
{
    // The lists live in CRUSKEL_fe and outlast a test. Loading sets 0 to 2 for "-", a number no
    // test asks for, replaces content and key, so a later test cannot be answered from an earlier
    // test's database.
    for (int satz = 0; satz < 3; ++satz) {
        CRUSKEL_fe::lese_ortsteile(satz, CQString("-"));
        CRUSKEL_fe::lese_station(satz, CQString("-"), false);
    }
}

// Builds the small place tables anew for each test, on the database kind given by the parameter.
// The data are chosen so that wrong look-ups show: "Mitte" exists in both municipalities, and no
// street name occurs twice.
class RuskelOrte : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString(), false);
        // An unavailable MariaDB skips the test, while an unavailable SQLite fails it in the
        // assertion below.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !fdb->ist_bereit())
            GTEST_SKIP() << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // Done before the place tables are created, so no row can get into the lists here.
        vergiss_ortslisten();
        sql("CREATE TABLE lokation_ort (int_nr INTEGER, o_name VARCHAR(40))");
        sql("CREATE TABLE lokation_ortsteil (ort INTEGER, int_nr INTEGER, ot_name VARCHAR(40))");
        sql("CREATE TABLE lokation_strasse (ort INTEGER, ortsteil INTEGER, str_name VARCHAR(60))");
        sql("CREATE TABLE Qarvel_station (statd_ext_name VARCHAR(10), statd_name VARCHAR(40), "
            "statd_kz_aktiv VARCHAR(1), versorgung VARCHAR(40), bereit_leist DOUBLE PRECISION)");
        for (const auto& [nr, name] : std::vector<std::pair<int, QString>>{{1, "Adorf"}, {2, "Bstadt"}})
            sql("INSERT INTO lokation_ort VALUES (?, ?)", {nr, name});
        struct Ot {
            int ort;
            int nr;
            const char* name;
        };
        // "Mitte" is number 101 in Adorf and 202 in Bstadt. The name alone is ambiguous, so a
        // look-up has to take the municipality into account.
        for (const Ot& o : {Ot{1, 101, "Mitte"}, Ot{1, 102, "Nord"}, Ot{2, 201, "Ost"}, Ot{2, 202, "Mitte"}})
            sql("INSERT INTO lokation_ortsteil VALUES (?, ?, ?)", {o.ort, o.nr, QString::fromUtf8(o.name)});
        struct Str {
            int ortsteil;
            const char* name;
        };
        // The first column is 0 in all rows, so the district number alone tells the streets apart:
        // 101 has two streets, the others one each.
        for (const Str& s : {Str{101, "Hauptstr."}, Str{101, "Bahnweg"}, Str{102, "Nordweg"}, Str{201, "Oststr."},
                             Str{202, "Marktplatz"}})
            sql("INSERT INTO lokation_strasse VALUES (0, ?, ?)", {s.ortsteil, QString::fromUtf8(s.name)});
    }
    // Runs after a skipped or failed SetUp too. The database goes first, so that the emptying
    // calls cannot fill the lists from it again.
    void TearDown() override
    {
        fdb.reset();
        vergiss_ortslisten();
    }
    // Binds the values to the question marks in list order and runs the statement on the
    // connection CIDataBase hands out. A failed statement ends this helper only, with the SQL text
    // and the driver's message in the failure.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The dialog starts with the municipality title; setze_modus then sets title, rows and lists
    // for the mode. It is returned hidden, since the boxes and buttons can be used without showing
    // it. Tests that look at visibility call show() themselves.
    std::unique_ptr<CRUSKEL_auswahl_ortsangabe> dialog(int modus)
    {
        auto d = std::make_unique<CRUSKEL_auswahl_ortsangabe>(nullptr, CQString("Auswahl Gemeinde"));
        d->setze_modus(modus);
        return d;
    }

    // Declared before fdb and therefore destroyed after it, so the database object never outlives
    // the directory object.
    orvesta::test::TempArbeitsverzeichnis fverz;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// The full list as the dialog shows it without a municipality: the empty entry, then
// "district..municipality" sorted by district and then municipality. The suffix is what keeps the
// two "Mitte" entries apart.
const QStringList ALLE_ORTSTEILE{"", "Mitte..Adorf", "Mitte..Bstadt", "Nord..Adorf", "Ost..Bstadt"};

TEST_P(RuskelOrte, ModusBestimmtTitelZeilenUndListen)
{
    struct SFall {
        int modus;
        const char* titel;
        bool ortsteil;
        bool strasse;
        QStringList ortsteile;
    };
    // Mode 1 leaves the district box without any entry, not even the empty one. Mode 0 is expected
    // to behave exactly like mode 3.
    for (const SFall& f : {SFall{1, "Auswahl Gemeinde", false, false, {}},
                           SFall{2, "Auswahl Ortsteil", true, false, ALLE_ORTSTEILE},
                           SFall{3, "Auswahl Strasse", true, true, ALLE_ORTSTEILE},
                           SFall{0, "Auswahl Strasse", true, true, ALLE_ORTSTEILE}}) {
        SCOPED_TRACE(f.modus);
        const auto d = dialog(f.modus);
        // isVisible() is true only when the window itself is shown, so without this call the
        // visibility checks would see false for all rows.
        d->show();
        EXPECT_EQ(d->windowTitle(), QLatin1String(f.titel));
        EXPECT_TRUE(d->form.cgemeindeBox->isVisible());
        EXPECT_EQ(d->form.cortsteilBox->isVisible(), f.ortsteil);
        EXPECT_EQ(d->form.fortsteilLabel->isVisible(), f.ortsteil);
        EXPECT_EQ(d->form.cstrasseBox->isVisible(), f.strasse);
        EXPECT_EQ(d->form.fstrasseLabel->isVisible(), f.strasse);
        EXPECT_EQ(eintraege(d->form.cgemeindeBox), (QStringList{"", "Adorf", "Bstadt"}));
        EXPECT_EQ(eintraege(d->form.cortsteilBox), f.ortsteile);
        // The street box has no entries at all until a district is picked; the empty entry arrives
        // with the first street list.
        EXPECT_TRUE(eintraege(d->form.cstrasseBox).isEmpty());
        EXPECT_FALSE(d->form.cgemeindeBox->isEditable());
    }
}

TEST_P(RuskelOrte, StrassenUeberGesamtlisteOderGemeinde)
{
    const auto d = dialog(3);
    // A district of the full list: the districts of its municipality are
    // read into set 0, then the streets of the district.
    waehle(d->form.cortsteilBox, "Mitte..Bstadt");
    // "Mitte..Bstadt" must resolve to 202, whose one street is Marktplatz. A look-up by "Mitte"
    // alone could hit 101 and give Bahnweg and Hauptstr.
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Marktplatz"}));
    waehle(d->form.cortsteilBox, "Nord..Adorf");
    // The step before left Bstadt's districts in set 0, and Bstadt has no "Nord". The right answer
    // needs Adorf's districts to be read in their place: Nord is 102, with Nordweg.
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Nordweg"}));
    // A municipality: its districts without dots, a district its streets.
    waehle(d->form.cgemeindeBox, "Adorf");
    EXPECT_EQ(eintraege(d->form.cortsteilBox), (QStringList{"", "Mitte", "Nord"}));
    waehle(d->form.cortsteilBox, "Mitte");
    // Streets are sorted by name: Bahnweg precedes Hauptstr. although it was inserted after it.
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Bahnweg", "Hauptstr."}));
    // The empty district keeps the streets.
    waehle(d->form.cortsteilBox, "");
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Bahnweg", "Hauptstr."}));
    // Picking a street changes nothing.
    waehle(d->form.cstrasseBox, "Hauptstr.");
    EXPECT_EQ(eintraege(d->form.cortsteilBox), (QStringList{"", "Mitte", "Nord"}));
    d->form.UebernehmenButton->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // In mode 3 the result is the street's text, even though the district box stands on the empty
    // entry by now.
    EXPECT_EQ(QString(d->gib_ergebnis()), QStringLiteral("Hauptstr."));
}

// The empty municipality lists every district again after a district of
// the full list read the districts of one municipality into set 0.
TEST_P(RuskelOrte, LeereGemeindeNachGesamtlisteZeigtWiederAlleOrtsteile)
{
    const auto d = dialog(3);
    // The box already stands on "", so this pick changes no index and works through the activated
    // signal alone.
    waehle(d->form.cgemeindeBox, "");
    EXPECT_EQ(eintraege(d->form.cortsteilBox), ALLE_ORTSTEILE);
    waehle(d->form.cortsteilBox, "Ost..Bstadt");
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Oststr."}));
    waehle(d->form.cgemeindeBox, "");
    // Set 0 holds just Bstadt's districts after the previous pick. Showing the set as it stands
    // would give "Mitte" and "Ost" instead of the four suffixed entries.
    EXPECT_EQ(eintraege(d->form.cortsteilBox), ALLE_ORTSTEILE);
    waehle(d->form.cortsteilBox, "Mitte..Adorf");
    // The relisted entries must still resolve: "Mitte..Adorf" leads to 101 and its two streets.
    EXPECT_EQ(eintraege(d->form.cstrasseBox), (QStringList{"", "Bahnweg", "Hauptstr."}));
}

// Checks what gib_ergebnis returns for each mode after accepting, then that three ways of leaving
// the dialog drop a choice already made.
TEST_P(RuskelOrte, ErgebnisJeModusUndAbbruch)
{
    struct SFall {
        int modus;
        const char* gemeinde;
        const char* ortsteil;
        const char* ergebnis;
    };
    // A null pointer leaves the box untouched, while "" picks the empty entry. In mode 2 the
    // result loses the suffix, "Mitte..Bstadt" giving "Mitte". In mode 3 a chosen district without
    // a street gives "", so the result does not fall back to the district.
    for (const SFall& f : {SFall{1, "Bstadt", nullptr, "Bstadt"}, SFall{1, "", nullptr, ""},
                           SFall{2, nullptr, "Mitte..Bstadt", "Mitte"},
                           SFall{2, "Adorf", "Nord", "Nord"}, SFall{2, nullptr, "", ""},
                           SFall{3, "Bstadt", "Ost", ""}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.modus).arg(QLatin1String(f.ortsteil)).toStdString());
        const auto d = dialog(f.modus);
        // The municipality has to come first because it refills the district box: "Nord" is an
        // entry only after "Adorf", the full list has "Nord..Adorf".
        if (f.gemeinde) waehle(d->form.cgemeindeBox, QString::fromUtf8(f.gemeinde));
        if (f.ortsteil) waehle(d->form.cortsteilBox, QString::fromUtf8(f.ortsteil));
        d->form.UebernehmenButton->click();
        EXPECT_EQ(QString(d->gib_ergebnis()), QString::fromUtf8(f.ergebnis));
    }
    // Cancel, Escape and closing the window give the empty text.
    const std::vector<std::function<void(CRUSKEL_auswahl_ortsangabe&)>> abbrueche = {
        [](CRUSKEL_auswahl_ortsangabe& d) { d.form.AbbrechenButton->click(); },
        [](CRUSKEL_auswahl_ortsangabe& d) {
            // Sent straight to the dialog, so the test does not depend on keyboard focus; QDialog
            // answers Escape with reject().
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &taste);
        },
        [](CRUSKEL_auswahl_ortsangabe& d) { d.close(); }};
    for (size_t i = 0; i < abbrueche.size(); ++i) {
        SCOPED_TRACE(i);
        const auto d = dialog(1);
        // QDialog turns close() into reject() only while it is visible, and the check for a hidden
        // dialog further down would prove nothing if it had never been shown.
        d->show();
        // A choice is made first, so an empty result shows that cancelling discards it and not
        // merely that nothing was picked.
        waehle(d->form.cgemeindeBox, "Adorf");
        abbrueche[i](*d);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(QString(d->gib_ergebnis()), QString());
    }
}

TEST_P(RuskelOrte, FormPasstUndBildschirmfoto)
{
    // Size, captions and picture do not depend on the database kind, so one run is enough.
    if (GetParam() != CZevavTestDatenbank::SQLite) GTEST_SKIP() << "once";
    const auto d = dialog(3);
    waehle(d->form.cortsteilBox, "Mitte..Adorf");
    d->show();
    EXPECT_EQ(d->size(), QSize(449, 207));
    // These are object names looked up through findChild; renaming a widget in the form breaks
    // this check even if the member keeps its name.
    for (const char* name : {"fgemeindeLabel", "cgemeindeBox", "fortsteilLabel", "cortsteilBox", "fstrasseLabel",
                             "cstrasseBox", "AbbrechenButton", "UebernehmenButton"})
        EXPECT_NE(d->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(d->form.AbbrechenButton->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(d->form.UebernehmenButton->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(d->form.fstrasseLabel->text(), QStringLiteral("Straße"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d.get()));
    // Saving the picture does not create directories, so it would fail if this one were absent.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(d->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/ruskel_ortsauswahl.png")));
}

// The filter's "Hinzufügen" on the municipality, district and street lists
// opens the dialog in the list's mode; the chosen text is added once, a
// cancelled dialog adds nothing.
TEST_P(RuskelOrte, FilterOeffnetDieOrtsauswahl)
{
    if (GetParam() != CZevavTestDatenbank::SQLite) GTEST_SKIP() << "once";
    // Session mode, filter services and the three selections are shared by the whole test program.
    // They are saved or emptied here and put back at the end, so that later tests do not inherit
    // them.
    const int modus_vorher = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // Taken before the registration, which changes the services; afterwards the former state could
    // not be restored.
    const SFilterauswahlDienste vorher = gib_filterauswahl_dienste();
    registriere_zevav_lookups();
    // Emptied so that the first expected "Adorf;" can only come from this test's own dialog.
    for (auto* setzer : {&setze_ruskel_gemeindeauswahl, &setze_ruskel_ortauswahl, &setze_ruskel_strasseauswahl})
        (*setzer)(CQString());
    QWidget filter;
    CFilterKundenauswahl auswahl(&filter);
    // Indexed directly by the list kind 1 to 3; element 0 stays null.
    CQTableView* tabellen[4] = {};
    for (int art = 1; art <= 3; ++art) {
        // The tables and check boxes are children of filter, which deletes them.
        tabellen[art] = new CQTableView(&filter, 1);
        auswahl.setze_tabelle(art, tabellen[art], new QCheckBox(&filter));
    }
    struct SFall {
        int art;
        const char* titel;
        std::function<void(CRUSKEL_auswahl_ortsangabe&)> wahl;
        std::function<CQString()> auswahl;
        const char* erwartet;
    };
    // The order of the cases matters, because the selections carry over from one to the next.
    // Picking Adorf a second time must leave "Adorf;" and not "Adorf;Adorf;", and the cancelled
    // case after it must leave the same text. The last case accepts without a street and keeps
    // "Nordweg;".
    const std::vector<SFall> faelle = {
        {1, "Auswahl Gemeinde",
         [](CRUSKEL_auswahl_ortsangabe& d) {
             waehle(d.form.cgemeindeBox, "Adorf");
             d.form.UebernehmenButton->click();
         },
         &gib_filter_ruskel_gemeindeauswahl, "Adorf;"},
        {1, "Auswahl Gemeinde",
         [](CRUSKEL_auswahl_ortsangabe& d) {
             waehle(d.form.cgemeindeBox, "Adorf");
             d.form.UebernehmenButton->click();
         },
         &gib_filter_ruskel_gemeindeauswahl, "Adorf;"},
        {1, "Auswahl Gemeinde", [](CRUSKEL_auswahl_ortsangabe& d) { d.form.AbbrechenButton->click(); },
         &gib_filter_ruskel_gemeindeauswahl, "Adorf;"},
        {2, "Auswahl Ortsteil",
         [](CRUSKEL_auswahl_ortsangabe& d) {
             waehle(d.form.cortsteilBox, "Ost..Bstadt");
             d.form.UebernehmenButton->click();
         },
         &gib_filter_ruskel_ortauswahl, "Ost;"},
        {3, "Auswahl Strasse",
         [](CRUSKEL_auswahl_ortsangabe& d) {
             waehle(d.form.cortsteilBox, "Nord..Adorf");
             waehle(d.form.cstrasseBox, "Nordweg");
             d.form.UebernehmenButton->click();
         },
         &gib_filter_ruskel_strasseauswahl, "Nordweg;"},
        // Nothing chosen: nothing added.
        {3, "Auswahl Strasse", [](CRUSKEL_auswahl_ortsangabe& d) { d.form.UebernehmenButton->click(); },
         &gib_filter_ruskel_strasseauswahl, "Nordweg;"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        // Queued before the right click, because the timer fires in the next event loop to run,
        // which may be the menu's own. That way an open menu is closed and the call can return.
        QTimer::singleShot(0, [] {
            if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) menue->close();
        });
        // slot_menuEntry takes no argument, so this call is what fixes the list, and with it the
        // mode, that the entry below acts on.
        auswahl.RechteMaustaste(tabellen[f.art], QModelIndex());
        bool geoeffnet = false;
        // slot_menuEntry does not return while the modal dialog is open, so the user's part has to
        // be queued first and runs inside the dialog's event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<CRUSKEL_auswahl_ortsangabe*>(QApplication::activeModalWidget());
            // Without the expected dialog the flag stays false, and the check after the slot
            // reports it.
            if (!d) return;
            geoeffnet = true;
            EXPECT_EQ(d->windowTitle(), QLatin1String(f.titel));
            EXPECT_EQ(d->parentWidget(), &filter);
            f.wahl(*d);
            // If a pick fails and the dialog stays open, this closes it; otherwise slot_menuEntry
            // would wait forever.
            if (d->isVisible()) d->reject();
        });
        auswahl.slot_menuEntry();
        EXPECT_TRUE(geoeffnet);
        EXPECT_EQ(QString(f.auswahl()), QLatin1String(f.erwartet));
    }
    for (auto* setzer : {&setze_ruskel_gemeindeauswahl, &setze_ruskel_ortauswahl, &setze_ruskel_strasseauswahl})
        (*setzer)(CQString());
    setze_filterauswahl_dienste(vorher);
    CSessionVars::gib_instanz().setze_modus_wert(modus_vorher);
}

// ---- the lists behind the dialog ----

// A load of a set for another number than its key empties the key: asking
// for the key's number again reads again instead of answering with the
// other number's list.
TEST_P(RuskelOrte, DirektesLadenMachtDenZwischenspeicherUngueltig)
{
    // Loads the municipalities of set 0 first. Number "0" then stands for all municipalities and
    // gives the suffixed full list.
    CRUSKEL_fe::lese_gemeinde(0);
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("0"))), ALLE_ORTSTEILE);
    // The direct load puts Bstadt's two districts, without suffix, into the set that was last
    // keyed "0". If the key survived, the next request for "0" would be answered with "Mitte" and
    // "Ost".
    CRUSKEL_fe::lese_ortsteile(0, CQString("2"));
    EXPECT_EQ(namen(CRUSKEL_fe::gib_geladene_ortsteile(0)), (QStringList{"", "Mitte", "Ost"}));
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("0"))), ALLE_ORTSTEILE);
    // Same number as the key: kept without reading.
    sql("INSERT INTO lokation_ortsteil VALUES (1, 103, 'Sued')");
    // The new district is missing from the expected list on purpose: a second read would add
    // "Sued..Adorf", so the unchanged answer proves that it came from the kept list.
    EXPECT_EQ(namen(CRUSKEL_fe::gib_ortsteile(0, CQString("0"))), ALLE_ORTSTEILE);

    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")), (QStringList{"", "Bahnweg", "Hauptstr."}));
    // The same rule for streets: the set is keyed 101, gets loaded for 201, and must read 101
    // again when asked.
    CRUSKEL_fe::lese_station(0, CQString("201"), false);
    EXPECT_EQ(CRUSKEL_fe::gib_geladene_liste(0), (QStringList{"", "Oststr."}));
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")), (QStringList{"", "Bahnweg", "Hauptstr."}));
}

// The generator's district stations: the power as "%1" formats it, 0 for a
// station without one; the station record marks a missing power as not
// set, and a key without a station gives the empty record with power 0.
TEST_P(RuskelOrte, LeistungenDerOrtsteilstationen)
{
    struct St {
        const char* kenn;
        const char* name;
        const char* versorgung;
        QVariant leistung;
    };
    // The supply text decides the customer flag with regard to case: "Kunde" and "Netz, Kunden"
    // give "Ja", "kunde" gives "Nein". The large power shows the formatting to six significant
    // digits, 1234567 becoming 1.23457e+06.
    for (const St& s : {St{"1010001", "Kirche", "Kunde", 630.0}, St{"1010002", "Feld", "kunde", QVariant()},
                        St{"1010003", "Werk", "Netz, Kunden", 1234567.0}})
        sql("INSERT INTO Qarvel_station VALUES (?, ?, 'A', ?, ?)",
            {QString::fromUtf8(s.kenn), QString::fromUtf8(s.name), QString::fromUtf8(s.versorgung), s.leistung});
    CRUSKEL_fe::lese_gemeinde(1);
    // lese_stationen_ortsteil gets a name and no number, so the districts must be loaded
    // beforehand. With Adorf's list "Mitte" is 101, the first three digits of the station keys
    // above.
    CRUSKEL_fe::gib_ortsteile(1, CQString("1"));
    EXPECT_EQ(CRUSKEL_fe::lese_stationen_ortsteil(CQString("Mitte"), true),
              (QStringList{"1010001", "1010002", "1010003"}));
    // Names, powers and flags are parallel to the returned keys: index 1 is station 1010002 in all
    // of them.
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_stationsnamen(), (QStringList{"Kirche", "Feld", "Werk"}));
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_leistungen(), (QStringList{"630", "0", "1.23457e+06"}));
    EXPECT_EQ(CRUSKEL_fe::gib_ortsteil_kundenstationen(), (QStringList{"Ja", "Nein", "Ja"}));

    EXPECT_EQ(CRUSKEL_fe::gib_stationsname(CQString("1010002")).fleistung, CStationsdaten::NICHT_GESETZT);
    const CStationsdaten keine = CRUSKEL_fe::gib_stationsname(CQString("9999999"));
    EXPECT_TRUE(keine.fname.isEmpty());
    EXPECT_EQ(keine.fleistung, 0.0);
    EXPECT_FALSE(keine.fkundenstation);
}

// Without the place tables: each read reported once, the maps hold only the
// empty entry, a failed street list is empty and stays so for its district
// without reading again; the dialog shows the empty entries alone.
TEST_P(RuskelOrte, FehlendeTabellenGebenLeereListen)
{
    for (const char* t : {"lokation_ort", "lokation_ortsteil", "lokation_strasse"})
        sql(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    // Created before the dialog, whose construction and mode setting already cause the failing
    // reads that are checked below.
    orvesta::test::CBVLogSammler log;
    const auto d = dialog(3);
    EXPECT_EQ(eintraege(d->form.cgemeindeBox), QStringList{""});
    EXPECT_EQ(eintraege(d->form.cortsteilBox), QStringList{""});
    EXPECT_EQ(namen(CRUSKEL_fe::gib_gemeinden(0)), QStringList{""});
    EXPECT_EQ(QString(CRUSKEL_fe::gib_gemeinde_nr(0, CQString())), QStringLiteral("0"));
    for (const char* t : {"lese_gemeinde: Fehler beim Zugriff auf Tabelle lokation_ort",
                          "lese_ortsteile: Fehler beim Zugriff auf Tabelle lokation_ortsteil"})
        EXPECT_TRUE(log.enthaelt(QLatin1String(t), 300)) << t << "\n" << log.alles().toStdString();
    // A failed read gives a list without entries, whereas a successful read without rows gives the
    // single empty entry, as district 102 shows further down.
    EXPECT_TRUE(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")).isEmpty());
    // Taken after the failed street read, as the baseline for showing that the repeated request
    // logs nothing new.
    const int fehler = log.zeilen(300).size();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("lese_station: Fehler beim Zugriff auf Tabelle lokation_strasse"), 300));
    sql("CREATE TABLE lokation_strasse (ort INTEGER, ortsteil INTEGER, str_name VARCHAR(60))");
    sql("INSERT INTO lokation_strasse VALUES (0, 101, 'Hauptstr.')");
    // The table now exists and holds a street for 101, yet the answer stays empty: the failed read
    // has set the key to 101.
    EXPECT_TRUE(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")).isEmpty());
    EXPECT_EQ(log.zeilen(300).size(), fehler);
    // Asking for another district moves the key to 102, which is why the next request for 101
    // reads again and finds Hauptstr.
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("102")), QStringList{""});
    EXPECT_EQ(CRUSKEL_fe::gib_strassen_oder_stationen(0, CQString("101")), (QStringList{"", "Hauptstr."}));
}

// Runs each test above once per database kind; the kind reaches the fixture through GetParam().
INSTANTIATE_TEST_SUITE_P(Datenbanken, RuskelOrte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

}  // namespace
