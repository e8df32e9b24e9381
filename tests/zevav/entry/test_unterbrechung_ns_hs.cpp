/*
 * Checks the rows in which a supply stage is edited, one widget for low voltage and one for high
 * voltage, together with the helper functions in vu_zeile that both build on. A test makes a fault
 * with one stage, binds the stage to a row, changes the widgets by code and then reads the stage,
 * so that the way from widget to model is covered without user input. Settings such as customer
 * version, automatic end and time format are shared by the process and have to be in place before
 * the row is bound. Unset numbers are held as NG or NGD and shown as an empty text.
 */
#include "zevav/entry/cunterbrhsitem.h"
#include "zevav/entry/cunterbrnsitem.h"
#include "zevav/entry/unterbrechung_item.h"
#include "zevav/entry/unterbrechung_zeilenwerte.h"

#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vutyptexte.h"

#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>

// QSignalSpy keeps signal arguments as QVariant, and reading the adapter pointer back with value()
// needs this declaration. It has to stand outside the unnamed namespace, at global scope.
Q_DECLARE_METATYPE(CUnterbrechungItem*)

namespace {

using erfassung_test::ErfassungTest;
using vu_zeile::NG;
using vu_zeile::NGD;

// The zone of the process for one test, restored afterwards.
class Zone {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid afterwards. tzset makes the C library take over the new zone.
    explicit Zone(const char* zone)
    {
        const char* alt = std::getenv("TZ");
        fhatte = alt != nullptr;
        if (alt) fvorher = alt;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~Zone()
    {
        // A variable that did not exist before is removed again instead of being set to an empty
        // text, since an empty TZ selects UTC and not the zone of the system.
        if (fhatte)
            setenv("TZ", fvorher.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool fhatte = false;
    std::string fvorher;
};

// The automatic end as the test wants it, restored afterwards.
class AutoEnde {
public:
    // The initialiser runs before the body, so the old setting is read before the new one replaces
    // it.
    explicit AutoEnde(bool an) : fvorher(ist_auto_vu_ende()) { setze_auto_vu_ende(an); }
    ~AutoEnde() { setze_auto_vu_ende(fvorher); }

private:
    bool fvorher;
};

CZeitVDN zeit(const char* text) { return CZeitVDN(text); }

// ---- arithmetic and texts without widgets ----

TEST(UnterbrechungZeilenwerte, TexteUndEingaben)
{
    // An unset number shows as nothing, while a 0 is shown as "0". The two directions are not
    // symmetric: lies_anzahl turns a typed "0" into NG.
    EXPECT_EQ(vu_zeile::anzahl_text(NG), QString());
    EXPECT_EQ(vu_zeile::anzahl_text(0), QStringLiteral("0"));
    EXPECT_EQ(vu_zeile::anzahl_text(270), QStringLiteral("270"));
    EXPECT_EQ(vu_zeile::wert_text(NGD), QString());
    EXPECT_EQ(vu_zeile::wert_text(270.0), QStringLiteral("270"));
    // Six significant digits are shown, so a number with seven places changes to the exponent
    // form.
    EXPECT_EQ(vu_zeile::wert_text(1000000.0), QStringLiteral("1e+06"));
    EXPECT_EQ(vu_zeile::wert_text(2.5), QStringLiteral("2.5"));

    struct Anzahl {
        const char* text;
        bool gueltig;
        uint32_t erwartet;
    };
    // A count is accepted from 1 upwards; 0, negative numbers, an empty text and letters all give
    // NG. Blanks around the number do no harm. With the flag false even a readable "5" is dropped.
    for (const Anzahl& f : {Anzahl{"3", true, 3}, Anzahl{" 12 ", true, 12}, Anzahl{"0", true, NG},
                            Anzahl{"-2", true, NG}, Anzahl{"", true, NG}, Anzahl{"abc", true, NG},
                            Anzahl{"5", false, NG}, Anzahl{"99999999", true, NG}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(vu_zeile::lies_anzahl(QString::fromLatin1(f.text), f.gueltig), f.erwartet);
    }
    struct Wert {
        const char* text;
        bool gueltig;
        double erwartet;
    };
    // Point and comma both separate the decimals. Unlike a count, a negative value is passed on
    // here, so a caller that wants only positive values has to filter it.
    for (const Wert& f : {Wert{"2.5", true, 2.5}, Wert{"2,5", true, 2.5}, Wert{"-1", true, -1.0},
                          Wert{"", true, NGD}, Wert{"x", true, NGD}, Wert{"3", false, NGD}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(vu_zeile::lies_wert(QString::fromLatin1(f.text), f.gueltig), f.erwartet);
    }
}

TEST(UnterbrechungZeilenwerte, AnzeigetextDerBeschriftung)
{
    // A label that starts with an angle bracket loses all its brackets, the nested ones too:
    // "<a<b>>c" becomes "abc". One that starts with another character keeps them, as "a<b>" does.
    // An empty label is shown as "n.a.".
    const std::map<QString, QString> faelle{{QString(), QStringLiteral("n.a.")},
                                            {QStringLiteral("<n.a.>"), QStringLiteral("n.a.")},
                                            {QStringLiteral("Station"), QStringLiteral("Station")},
                                            {QStringLiteral("<a<b>>c"), QStringLiteral("abc")},
                                            {QStringLiteral("a<b>"), QStringLiteral("a<b>")}};
    for (const auto& [wert, text] : faelle) EXPECT_EQ(vu_zeile::anzeigetext(wert), text) << qPrintable(wert);
}

TEST(UnterbrechungZeilenwerte, Schaltauftragstext)
{
    // Only the single digits 0 to 9 are shown as they are. Whatever lies outside, the unset mark
    // 99999999 included, is shown as "0", and an empty entry is read back as 0.
    const std::map<int32_t, QString> faelle{{0, QStringLiteral("0")}, {7, QStringLiteral("7")},
                                            {9, QStringLiteral("9")}, {10, QStringLiteral("0")},
                                            {12, QStringLiteral("0")}, {-3, QStringLiteral("0")},
                                            {99999999, QStringLiteral("0")}};
    for (const auto& [nummer, text] : faelle) EXPECT_EQ(vu_zeile::schaltauftrag_text(nummer), text) << nummer;
    EXPECT_EQ(vu_zeile::lies_schaltauftrag(QString()), 0);
    EXPECT_EQ(vu_zeile::lies_schaltauftrag(QStringLiteral("7")), 7);
}

class UnterbrechungZeilen : public ErfassungTest {
protected:
    // The declaration alone is known to the compiler; registering the name makes the pointer type
    // known at run time, where QSignalSpy looks up the types of a signal's arguments.
    UnterbrechungZeilen() { qRegisterMetaType<CUnterbrechungItem*>("CUnterbrechungItem*"); }

    // An editable fault of the capture mode and voltage group with one stage.
    CVersorgungsstufen* stufe(int modus, int spgruppe, unsigned jahr = 2024)
    {
        CStoerung* s = stoerung(modus, spgruppe, true, jahr);
        // Writing is allowed before the stage is made, so that the edits of the tests reach the
        // model. The fault time of 09:00 is the bound that the begin of a stage is held against in
        // BeginnNichtVorDerStoerung.
        s->setze_schreibstatus(true);
        s->setze_ta(zeit("05.03.2024 09:00:00"));
        return s->neue_versorgungsstufe(true);
    }

    static std::set<std::string> sichtbar(QWidget* zeile, std::initializer_list<const char*> namen)
    {
        std::set<std::string> ergebnis;
        for (const char* name : namen) {
            // isVisibleTo tells whether the widget would show if the row did, so the row need not
            // be on the screen. A name that is not found is left out of the set, and an expected
            // but missing widget therefore shows up as a difference.
            auto* w = zeile->findChild<QWidget*>(QString::fromLatin1(name));
            if (w && w->isVisibleTo(zeile)) ergebnis.insert(name);
        }
        return ergebnis;
    }
};

// A begin entered in a row keeps the stage's seconds and its duration where
// the end follows; an end never ends up before the begin.
TEST_F(UnterbrechungZeilen, NeuerBeginnUndEnde)
{
    struct Fall {
        bool auto_ende;
        const char* ende_vorher;
        const char* beginn_neu;
        const char* ende_nachher;
    };
    // The stage runs from 10:00:15 to 10:30:45, which is 30 min 30 s. Moved to 11:00:00 it ends at
    // 11:30:30, and moved to 23:50:00 it ends on the next day at 00:20:30. With the automatic end
    // off, the end stays where it is as long as the new begin lies before it; once the begin
    // passes it, the end moves all the same. An unset end becomes the begin or stays unset,
    // depending on the setting.
    const Fall faelle[] = {
        {true, "05.03.2024 10:30:45", "05.03.2024 11:00:00", "05.03.2024 11:30:30"},
        {false, "05.03.2024 10:30:45", "05.03.2024 10:10:00", "05.03.2024 10:30:45"},
        {false, "05.03.2024 10:30:45", "05.03.2024 11:00:00", "05.03.2024 11:30:30"},
        {true, "05.03.2024 10:30:45", "05.03.2024 23:50:00", "06.03.2024 00:20:30"},
        {true, "", "05.03.2024 10:00:00", "05.03.2024 10:00:00"},
        {false, "", "05.03.2024 10:00:00", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.auto_ende << " " << f.ende_vorher << " -> " << f.beginn_neu);
        CVersorgungsstufen* v = stufe(1, 0);
        v->setze_beginn_direkt(zeit("05.03.2024 10:00:15"));
        v->setze_ende_direkt(*f.ende_vorher ? zeit(f.ende_vorher) : CZeitVDN());
        // Customer minutes stored by hand belong to the old times. Every case expects them to be
        // dropped, also the ones in which the end does not move.
        v->setze_ausgef_kundenmin(12.0);
        vu_zeile::setze_neuen_beginn(*v, zeit(f.beginn_neu), f.auto_ende);
        EXPECT_EQ(v->gib_beginn_direkt(), zeit(f.beginn_neu));
        if (*f.ende_nachher)
            EXPECT_EQ(v->gib_ende_direkt(), zeit(f.ende_nachher));
        else
            EXPECT_TRUE(v->gib_ende_direkt().ist_ungueltig());
        EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
    }
}

// Durations across midnight and the changes of daylight-saving time count
// the time that passed.
TEST_F(UnterbrechungZeilen, DauerUeberMitternachtUndZeitumstellung)
{
    // The zone has to be set before the times are made and lasts until the end of the test,
    // because the hours below depend on the clock changes of this zone.
    Zone zone("Europe/Berlin");
    struct Fall {
        const char* beginn;
        const char* ende;
        double stunden;
    };
    // On 31.03.2024 the clock jumps from 02:00 to 03:00, so 01:30 to 03:30 is one hour. On
    // 27.10.2024 the hour from 02:00 to 03:00 runs twice, which makes it three. An end equal to or
    // before the begin, or a missing time, gives NGD and not 0 or a negative number.
    for (const Fall& f : {Fall{"05.03.2024 23:30:00", "06.03.2024 00:15:00", 0.75},
                          Fall{"31.03.2024 01:30:00", "31.03.2024 03:30:00", 1.0},
                          Fall{"27.10.2024 01:30:00", "27.10.2024 03:30:00", 3.0},
                          Fall{"05.03.2024 10:00:00", "05.03.2024 10:00:30", 30.0 / 3600.0},
                          Fall{"05.03.2024 10:00:00", "05.03.2024 10:00:00", NGD},
                          Fall{"05.03.2024 10:00:00", "05.03.2024 09:00:00", NGD}, Fall{"", "05.03.2024 09:00:00", NGD},
                          Fall{"05.03.2024 10:00:00", "", NGD}}) {
        SCOPED_TRACE(testing::Message() << f.beginn << " - " << f.ende);
        CVersorgungsstufen* v = stufe(1, 0);
        v->setze_beginn_direkt(*f.beginn ? zeit(f.beginn) : CZeitVDN());
        v->setze_ende_direkt(*f.ende ? zeit(f.ende) : CZeitVDN());
        EXPECT_DOUBLE_EQ(vu_zeile::dauer_stunden(*v), f.stunden);
        // The row's hours agree with the model's duration.
        if (f.stunden != NGD) EXPECT_DOUBLE_EQ(v->gib_dauer_sekunden() / 3600.0, f.stunden);
    }
}

// ---- the low-voltage row ----

TEST_F(UnterbrechungZeilen, NsSichtbareFelderJeKundenversion)
{
    // Only the widgets named here are compared. A further widget that depends on the customer
    // version must be added to this list, otherwise its visibility goes unchecked.
    const std::initializer_list<const char*> felder{"fstkennungEdit", "fsttextEdit",  "fstatlineEdit",
                                                    "fstnumEdit",     "fsttextschluesselEdit", "cBstat1",
                                                    "cBstat2",        "fvudauer_anz", "fvdnrelCheck",
                                                    "fstkennungButton"};
    struct Fall {
        unsigned version;
        std::set<std::string> erwartet;
    };
    // The check box for VDN relevance is missing in version 23 only. Versions 5 and 43 are the
    // ones that offer the button for choosing a station, and version 24 replaces the text fields
    // by two combo boxes.
    const Fall faelle[] = {
        {0, {"fstkennungEdit", "fsttextEdit", "fvdnrelCheck"}},
        {1, {"fstkennungEdit", "fsttextEdit", "fstatlineEdit", "fstnumEdit", "fsttextschluesselEdit", "fvdnrelCheck"}},
        {2, {"fvudauer_anz", "fvdnrelCheck"}},
        {5, {"fstkennungEdit", "fstkennungButton", "fvdnrelCheck"}},
        {23, {"fstkennungEdit", "fsttextEdit"}},
        {24, {"cBstat1", "cBstat2", "fvudauer_anz", "fvdnrelCheck"}},
        {28, {"fstkennungEdit", "fsttextEdit", "fvudauer_anz", "fvdnrelCheck"}},
        {36, {"fstkennungEdit", "fvdnrelCheck"}},
        {41, {"fstatlineEdit", "fvdnrelCheck"}},
        {43, {"fstkennungEdit", "fstkennungButton", "fsttextschluesselEdit", "fvudauer_anz", "fvdnrelCheck"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "version " << f.version);
        // The version comes first, so that the fault, the row and the binding all run under the
        // version of the case.
        kunde(f.version);
        CVersorgungsstufen* v = stufe(1, 0);
        // The row is declared before the pointer that holds its adapter. Locals are destroyed in
        // reverse order, so the adapter goes first, while the row still exists. gib_item returns a
        // plain pointer, which the test has to free itself.
        CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        EXPECT_EQ(sichtbar(&zeile, felder), f.erwartet);
        // The duration is a display in every version, even where it is visible.
        EXPECT_FALSE(zeile.form.fvudauer_anz->isEnabled());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&zeile));
    }
}

// Showing a stage writes nothing into it: times to the second, an end
// before the begin, unset values and texts stay as stored.
TEST_F(UnterbrechungZeilen, NsAnzeigenSchreibtNichts)
{
    // With the automatic end on, a begin that counted as an edit while the widgets are filled
    // would move the end. The setting makes such an unwanted write visible.
    AutoEnde an(true);
    for (unsigned version : {0u, 1u, 24u, 28u, 43u}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        kunde(version);
        CVersorgungsstufen* v = stufe(1, 0);
        v->setze_beginn_direkt(zeit("05.03.2024 10:00:15"));
        // This end lies 25 s before the begin. An edit would not leave it so, but merely showing
        // the stage must not correct it.
        v->setze_ende_direkt(zeit("05.03.2024 09:59:50"));
        v->setze_sttext(CQString("Trafo\t7"));
        v->setze_stkennung(CQString("Nord"));
        v->setze_ausgef_kundenmin(44.5);
        // The copy is taken before the row sees the stage and serves as the reference for the
        // field checks and for ist_gleich.
        const CVersorgungsstufen vorher(v->gib_eigentuemer(), *v);
        CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
        // The spy is attached before the stage is bound, so a change signal sent while the row
        // fills itself would be counted as well.
        QSignalSpy geaendert(&zeile, &CUnterbrNSItem::wert_geandert_signal);
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        // Reloading fills the widgets a second time, now with a bound stage behind them, and must
        // write just as little.
        zeile.lese_werte_neu();
        EXPECT_EQ(v->gib_beginn_direkt(), vorher.gib_beginn_direkt());
        EXPECT_EQ(v->gib_ende_direkt(), vorher.gib_ende_direkt());
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NG);
        EXPECT_EQ(v->gib_ausgef_kundenmin_direkt(), 44.5);
        EXPECT_EQ(v->gib_sttext(), vorher.gib_sttext());
        EXPECT_EQ(v->gib_stkennung(), vorher.gib_stkennung());
        EXPECT_EQ(v->gib_uw(), vorher.gib_uw());
        EXPECT_EQ(v->gib_gemeinde(), vorher.gib_gemeinde());
        EXPECT_EQ(v->gib_int1(), vorher.gib_int1());
        EXPECT_TRUE(v->ist_gleich(vorher));
        EXPECT_EQ(geaendert.count(), 0);
    }
}

// What each edit writes: the customer count (cleared and invalid texts
// store 99999999), the minutes shown are the model's and sum up in the
// fault.
TEST_F(UnterbrechungZeilen, NsKundenUndMinuten)
{
    CVersorgungsstufen* v = stufe(1, 0);
    CStoerung* s = v->gib_stoerung();
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
    v->setze_ende_direkt(zeit("05.03.2024 11:30:00"));
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    QSignalSpy geaendert(&zeile, &CUnterbrNSItem::wert_geandert_signal);

    struct Fall {
        const char* text;
        uint32_t anzahl;
        const char* minuten;
    };
    // The stage lasts 90 min, so 3 customers give 3 * 90 = 270, 12 give 1080 and 4 give 360.
    // Usable and unusable texts take turns, so each step changes the stored count and a value left
    // over from the step before would be noticed.
    for (const Fall& f : {Fall{"3", 3, "270"}, Fall{"", NG, ""}, Fall{"12", 12, "1080"}, Fall{"0", NG, ""},
                          Fall{"4", 4, "360"}, Fall{"abc", NG, ""}}) {
        SCOPED_TRACE(f.text);
        // Setting the text by code is enough to store the count at once; the field does not have
        // to lose the focus first.
        zeile.form.funtrNKlineEdit->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), f.anzahl);
        EXPECT_EQ(zeile.form.funtrKmintextLabel->text(), QString::fromLatin1(f.minuten));
        EXPECT_EQ(zeile.form.funtrKmintextLabel->text(), vu_zeile::wert_text(v->gib_ausgef_kundenmin()));
        // What the user typed stays in the edit; an unusable text is marked.
        EXPECT_EQ(zeile.form.funtrNKlineEdit->text(), QString::fromLatin1(f.text));
        // A cleared field counts as unusable too, just like "0" and "abc", because all three store
        // NG.
        EXPECT_EQ(zeile.form.funtrNKlineEdit->ist_gueltig(), f.anzahl != NG);
        // The fault's sum reads back what the row shows.
        const double summe = s->gib_vu_wert_gefiltert(0, 0);
        // Without a count the sum of the fault is unset and not 0, so the missing entry stays
        // recognisable outside the row.
        if (f.anzahl == NG)
            EXPECT_EQ(summe, NGD);
        else
            EXPECT_DOUBLE_EQ(summe, QString::fromLatin1(f.minuten).toDouble());
    }
    // The six texts change the stored count six times. Only a lower bound is checked, so the exact
    // number of signals per edit is left open.
    EXPECT_GE(geaendert.count(), 4);
    // A reload takes the text from the stage again. The rejected "abc" disappears, since the stage
    // holds NG and that is shown as an empty text.
    zeile.lese_werte_neu();
    EXPECT_TRUE(zeile.form.funtrNKlineEdit->text().isEmpty());
    zeile.form.funtrNKlineEdit->setText(QStringLiteral("4"));

    // A second stage adds to the fault's sum.
    CVersorgungsstufen* w = s->neue_versorgungsstufe(true);
    w->setze_beginn_direkt(zeit("05.03.2024 12:00:00"));
    w->setze_ende_direkt(zeit("05.03.2024 12:10:00"));
    CUnterbrNSItem zweite(nullptr, CQString("UnterbrechungNS"));
    zweite.setze_unterbrechung(w, true, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zweite(zweite.gib_item());
    // The second stage lasts 10 min, so 6 customers add 60 minutes to the 4 * 90 = 360 of the
    // first.
    zweite.form.funtrNKlineEdit->setText(QStringLiteral("6"));
    EXPECT_EQ(zweite.form.funtrKmintextLabel->text(), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(s->gib_vu_wert_gefiltert(0, 0), 360.0 + 60.0);
}

// The begin edit: the end follows to the second with the automatic end on;
// stored minutes are reset; texts of the station fields are written.
TEST_F(UnterbrechungZeilen, NsZeitenUndTexte)
{
    AutoEnde an(true);
    CVersorgungsstufen* v = stufe(1, 0);
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
    v->setze_ende_direkt(zeit("05.03.2024 10:30:45"));
    v->setze_anz_unterbr_kunden_direkt(2);
    v->setze_ausgef_kundenmin(5.0);
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, true, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    // The begin moves by one hour and the duration of 30 min 45 s is kept, which puts the end at
    // 11:30:45. The 45 s must survive even though only the begin was edited.
    zeile.form.fbeginDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(11, 0)));
    EXPECT_EQ(v->gib_beginn_direkt(), zeit("05.03.2024 11:00:00"));
    EXPECT_EQ(v->gib_ende_direkt(), zeit("05.03.2024 11:30:45"));
    // The stored 5.0 no longer fits the new times. Once it is dropped, the label shows what the
    // model computes from the 2 customers and the duration.
    EXPECT_FALSE(v->ist_ausgef_kundenmin_gesetzt());
    EXPECT_EQ(zeile.form.funtrKmintextLabel->text(), vu_zeile::wert_text(v->gib_ausgef_kundenmin()));

    // An edited end is taken as it is and does not act back on the begin.
    zeile.form.fendeDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    EXPECT_EQ(v->gib_ende_direkt(), zeit("05.03.2024 12:00:00"));

    // Quotes, semicolon and dashes are ordinary characters here and must reach the stage
    // unchanged. Below, clearing the other field stores an empty text.
    zeile.form.fstkennungEdit->setText(QStringLiteral("Ost'; DROP TABLE x; --"));
    EXPECT_EQ(v->gib_stkennung(), CQString("Ost'; DROP TABLE x; --"));
    zeile.form.fsttextEdit->setText(QString());
    EXPECT_TRUE(v->gib_sttext().isEmpty());

    zeile.form.fvdnrelCheck->setChecked(false);
    EXPECT_FALSE(v->ist_vdnrelevant());
}

// With the time format in seconds the row shows and stores seconds; the
// customer minutes follow the exact duration.
TEST_F(UnterbrechungZeilen, NsZeitenMitSekunden)
{
    CZeitformat format(1);
    CVersorgungsstufen* v = stufe(1, 0);
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:15"));
    v->setze_ende_direkt(zeit("05.03.2024 10:30:45"));
    v->setze_anz_unterbr_kunden_direkt(4);
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    EXPECT_EQ(zeile.form.fbeginDatumEdit2->dateTime().time(), QTime(10, 0, 15));
    EXPECT_EQ(zeile.form.fendeDatumEdit2->dateTime().time(), QTime(10, 30, 45));
    // 10:00:15 to 10:30:45 is 30.5 min, and 4 * 30.5 = 122. Rounding the duration to whole minutes
    // first would give 120 or 124.
    EXPECT_EQ(zeile.form.funtrKmintextLabel->text(), QStringLiteral("122"));
    zeile.form.fendeDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 45, 30)));
    EXPECT_EQ(v->gib_ende_direkt(), zeit("05.03.2024 10:45:30"));
    EXPECT_EQ(v->gib_beginn_direkt(), zeit("05.03.2024 10:00:15"));
    // 10:00:15 to 10:45:30 is 45.25 min, and 4 * 45.25 = 181. The begin keeps its 15 s although
    // only the end was set.
    EXPECT_EQ(zeile.form.funtrKmintextLabel->text(), QStringLiteral("181"));
    EXPECT_DOUBLE_EQ(v->gib_stoerung()->gib_vu_wert_gefiltert(0, 0), 181.0);
}

// A read-only fault and a row made not editable take no edit.
TEST_F(UnterbrechungZeilen, NsSchreibgeschuetztNimmtNichts)
{
    // The lock comes in two ways: from the fault, set before the row is bound, and from the
    // adapter, set on a row that is already bound. Both have to end in the same state.
    for (bool gesperrt : {true, false}) {
        SCOPED_TRACE(gesperrt ? "fault read-only" : "row not editable");
        CVersorgungsstufen* v = stufe(1, 0);
        v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
        v->setze_ende_direkt(zeit("05.03.2024 10:30:00"));
        if (gesperrt) v->gib_stoerung()->setze_schreibstatus(false);
        CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        if (!gesperrt) zeile.gib_item()->setze_editierbar(false);
        EXPECT_FALSE(zeile.ist_editierbar());
        for (QWidget* w : std::initializer_list<QWidget*>{zeile.form.funtrNKlineEdit, zeile.form.fbeginDatumEdit2,
                                                          zeile.form.fendeDatumEdit2, zeile.form.fstkennungEdit,
                                                          zeile.form.fvdnrelCheck, zeile.form.fdeleteButton})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        QSignalSpy entfernt(&zeile, &CUnterbrNSItem::entferne_item_signal);
        // Disabling a widget stops the user but not a call from code, and these calls still send
        // their change signals. The row must therefore check for itself whether it may write.
        zeile.form.funtrNKlineEdit->setText(QStringLiteral("5"));
        zeile.form.fbeginDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(11, 0)));
        zeile.form.fstkennungEdit->setText(QStringLiteral("X"));
        zeile.form.fvdnrelCheck->setChecked(false);
        // The slot is called directly, because click() on a disabled button does nothing and would
        // not reach the check inside the slot.
        zeile.entferne_item_slot();
        EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), NG);
        EXPECT_EQ(v->gib_beginn_direkt(), zeit("05.03.2024 10:00:00"));
        EXPECT_TRUE(v->gib_stkennung().isEmpty());
        EXPECT_TRUE(v->ist_vdnrelevant());
        EXPECT_EQ(entfernt.count(), 0);
        if (!gesperrt) {
            // The lock of the adapter can be lifted again. The same row then stores the count, and
            // its delete button asks for the removal by a signal that carries the adapter; the
            // receiver has to do the removing.
            zeile.gib_item()->setze_editierbar(true);
            zeile.form.funtrNKlineEdit->setText(QStringLiteral("7"));
            EXPECT_EQ(v->gib_anz_unterbr_kunden_direkt(), 7u);
            zeile.form.fdeleteButton->click();
            // The test stops here if no signal came, because the next line reads the first
            // recorded one.
            ASSERT_EQ(entfernt.count(), 1);
            EXPECT_EQ(entfernt.at(0).at(0).value<CUnterbrechungItem*>(), zeile.gib_item());
        }
    }
}

// Customer version 24: the switching order shows 0 to 9 as they are; the
// chosen entry is stored; district and municipality are the stage's.
TEST_F(UnterbrechungZeilen, NsSchaltauftragUndBezirk)
{
    kunde(24);
    CVersorgungsstufen* v = stufe(1, 0);
    v->setze_int1(7);
    // The quotes must appear in the box and stay in the stage exactly as they are, with nothing
    // escaped or cut off.
    v->setze_uw(CQString("Bezirk' OR '1'='1"));
    v->setze_gemeinde(CQString("Gemeinde A"));
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    EXPECT_EQ(zeile.form.cBstat1->currentText(), QStringLiteral("Bezirk' OR '1'='1"));
    EXPECT_EQ(zeile.form.cBstat2->currentText(), QStringLiteral("Gemeinde A"));
    EXPECT_EQ(v->gib_uw(), CQString("Bezirk' OR '1'='1"));
    zeile.form.cBstat2->addItem(QStringLiteral("Gemeinde B"));
    zeile.form.cBstat2->setCurrentIndex(zeile.form.cBstat2->count() - 1);
    // setCurrentIndex does not send activated; Qt keeps that signal for a choice made by the user.
    // It is sent by hand, since the stage is expected to change on such a choice.
    emit zeile.form.cBstat2->activated(zeile.form.cBstat2->currentIndex());
    EXPECT_EQ(v->gib_gemeinde(), CQString("Gemeinde B"));
    // The empty entry is only added to the list; the stored number comes from the chosen "3" at
    // the end and replaces the 7 set before.
    zeile.form.fschaltauftragcomboBox->addItem(QString());
    zeile.form.fschaltauftragcomboBox->addItem(QStringLiteral("3"));
    zeile.form.fschaltauftragcomboBox->setCurrentIndex(zeile.form.fschaltauftragcomboBox->count() - 1);
    emit zeile.form.fschaltauftragcomboBox->activated(zeile.form.fschaltauftragcomboBox->currentIndex());
    EXPECT_EQ(v->gib_int1(), 3);
}

// Where the capture mode does not fit, a stage cannot begin before the
// fault; where it fits, the begin has no such bound.
TEST_F(UnterbrechungZeilen, BeginnNichtVorDerStoerung)
{
    struct Fall {
        int modus;
        const char* erwartet;
    };
    // The fault begins at 09:00 and the edit asks for 08:00. In mode 1 the begin is raised to
    // 09:00, in mode 0 it stays at 08:00.
    for (const Fall& f : {Fall{1, "05.03.2024 09:00:00"}, Fall{0, "05.03.2024 08:00:00"}}) {
        SCOPED_TRACE(testing::Message() << "modus " << f.modus);
        // Voltage group 0 is shown in the low-voltage row and group 5 in the high-voltage row. The
        // bound has to hold the same way in both.
        for (int spgruppe : {0, 5}) {
            CVersorgungsstufen* v = stufe(f.modus, spgruppe);
            v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
            v->setze_ende_direkt(zeit("05.03.2024 10:30:00"));
            // The row is held through its base class, as its type depends on the group. It is
            // declared before the adapter, so here too the adapter is destroyed first.
            std::unique_ptr<QWidget> zeile;
            // No list mode owns the adapter here.
            std::unique_ptr<CUnterbrechungItem> adapter;
            CDatumLineEdit2* beginn = nullptr;
            if (spgruppe == 0) {
                auto* ns = new CUnterbrNSItem(nullptr, CQString("UnterbrechungNS"));
                ns->setze_unterbrechung(v, false, nullptr);
                adapter.reset(ns->gib_item());
                beginn = ns->form.fbeginDatumEdit2;
                zeile.reset(ns);
            } else {
                auto* hs = new CUnterbrHSItem(nullptr, CQString("UnterbrechungHS"));
                hs->setze_unterbrechung(v, false, nullptr);
                adapter.reset(hs->gib_item());
                beginn = hs->form.fbeginDatumEdit2;
                zeile.reset(hs);
            }
            beginn->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
            EXPECT_EQ(v->gib_beginn_direkt(), zeit(f.erwartet));
            EXPECT_FALSE(v->gib_beginn_direkt() < v->gib_stoerung()->gib_ta() && f.modus == 1);
        }
    }
}

// Customer version 5: the station selection runs the generator for this
// one stage and shows what it wrote.
TEST_F(UnterbrechungZeilen, NsStationsauswahlUeberDenGenerator)
{
    kunde(5);
    SUnterbrechungsDienste& dienste = gib_unterbrechungsdienste();
    // The services are reached by reference, so replacing a function affects later users as well.
    // The old one is kept in order to be put back.
    const auto vorher = dienste.zeige_generator;
    CVersorgungsstufen* gesehen = nullptr;
    // The replacement notes which stage it was given, writes a text into it as the generator
    // would, and returns 1. The row then has to read the stage again to show that text.
    dienste.zeige_generator = [&](QWidget*, CStoerung*, CVersorgungsstufen* stufe, QWidget*, bool erstes,
                                  bool zweites) {
        gesehen = stufe;
        EXPECT_FALSE(erstes);
        EXPECT_TRUE(zweites);
        stufe->setze_sttext(CQString("ONS 12"));
        return 1;
    };
    CVersorgungsstufen* v = stufe(1, 0);
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    QSignalSpy geaendert(&zeile, &CUnterbrNSItem::wert_geandert_signal);
    zeile.form.fstkennungButton->click();
    // The old function is put back straight after the click, before the checks. The replacement
    // refers to local variables of this test and must not be called once they are gone.
    dienste.zeige_generator = vorher;
    EXPECT_EQ(gesehen, v);
    EXPECT_EQ(zeile.form.fstkennungEdit->text(), QStringLiteral("ONS 12"));
    // One run of the generator reports one change, even though the row also refills its widget
    // with the new text.
    EXPECT_EQ(geaendert.count(), 1);
    // In this version the field for the station shows and edits sttext, not stkennung as in
    // version 0. The edit therefore has to arrive in sttext.
    zeile.form.fstkennungEdit->setText(QStringLiteral("ONS 13"));
    EXPECT_EQ(v->gib_sttext(), CQString("ONS 13"));
}

TEST_F(UnterbrechungZeilen, NsFormUndBild)
{
    CVersorgungsstufen* v = stufe(1, 0);
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
    v->setze_ende_direkt(zeit("05.03.2024 11:30:00"));
    v->setze_anz_unterbr_kunden_direkt(3);
    v->setze_stkennung(CQString("Station Nord"));
    CUnterbrNSItem zeile(nullptr, CQString("UnterbrechungNS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    // The number is only a label of the row; it is set from outside and appears as text.
    zeile.setze_nummer(1);
    EXPECT_EQ(zeile.windowTitle(), QStringLiteral("CUnterbrNSItem"));
    EXPECT_EQ(zeile.objectName(), QStringLiteral("UnterbrechungNS"));
    EXPECT_EQ(zeile.form.fsttextLabel->text(), QStringLiteral("n.a."));
    EXPECT_EQ(zeile.form.fnrtextLabel->text(), QStringLiteral("1"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&zeile));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // mkpath also succeeds when the folder is already there, so repeated runs need no cleaning up.
    // Saving the picture below would fail without the folder.
    QDir().mkpath(ablage);
    zeile.show();
    EXPECT_TRUE(zeile.grab().save(ablage + QStringLiteral("/unterbrechung_ns.png")));
}

// The registered factory makes a bound row with its adapter.
TEST_F(UnterbrechungZeilen, ZeilenSindRegistriert)
{
    // Both kinds have to be registered before a factory is looked up, as the loop asks for each of
    // them.
    registriere_unterbrechungszeile_ns();
    registriere_unterbrechungszeile_hs();
    for (auto art : {EUnterbrechungsmodus::NS, EUnterbrechungsmodus::HS}) {
        CVersorgungsstufen* v = stufe(1, art == EUnterbrechungsmodus::NS ? 0 : 5);
        // The parent is declared before the row is made and lives until the end of the pass, so it
        // is still there when the adapter is deleted.
        QWidget bereich;
        const FUnterbrechungszeile& mache = gib_unterbrechungszeile(art);
        // An empty function object must not be called, so the test ends here if the kind is not
        // registered.
        ASSERT_TRUE(static_cast<bool>(mache));
        CUnterbrechungItem* item = mache(&bereich, v, true, false, true, nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gib_versorgungsstufe(), v);
        ASSERT_NE(item->gib_widget(), nullptr);
        EXPECT_EQ(item->gib_widget()->parentWidget(), &bereich);
        EXPECT_EQ(item->gib_widget()->objectName(),
                  art == EUnterbrechungsmodus::NS ? QStringLiteral("UnterbrechungNS") : QStringLiteral("UnterbrechungHS"));
        // The caller of the factory owns the adapter it gets back, and without a list to take it
        // over the test deletes it.
        delete item;
    }
}

// ---- the high-voltage row ----

TEST_F(UnterbrechungZeilen, HsSichtbareFelderJeKundenversion)
{
    const std::initializer_list<const char*> felder{"fstatlineEdit", "fstkennungBox", "fstkennunglineEdit",
                                                    "fsttextButton", "fsttextEdit",   "fspgEdit",
                                                    "ftrnameEdit",   "fvudauer_anz",  "fvdnrelCheck"};
    struct Fall {
        unsigned version;
        std::set<std::string> erwartet;
    };
    // As in the low-voltage row, version 23 is the only one without the VDN check box. Version 2
    // picks the station from a box instead of a line edit, and version 41 has a field of its own
    // for it.
    const Fall faelle[] = {
        {0, {"fstkennunglineEdit", "fsttextEdit", "fvdnrelCheck"}},
        {1, {"fstkennunglineEdit", "fsttextEdit", "fspgEdit", "ftrnameEdit", "fvdnrelCheck"}},
        {2, {"fstkennungBox", "fsttextButton", "fsttextEdit", "fvudauer_anz", "fvdnrelCheck"}},
        {23, {"fstkennunglineEdit", "fsttextEdit"}},
        {28, {"fstkennunglineEdit", "fsttextEdit", "fvudauer_anz", "fvdnrelCheck"}},
        {41, {"fstatlineEdit", "fvdnrelCheck"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "version " << f.version);
        kunde(f.version);
        CVersorgungsstufen* v = stufe(1, 5);
        CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        EXPECT_EQ(sichtbar(&zeile, felder), f.erwartet);
        EXPECT_FALSE(zeile.form.fvudauer_anz->isEnabled());
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&zeile));
    }
}

// Capture mode 4 shows the works load instead of the MW-minutes; before
// 2006 the stage type is shown only in an industrial network.
TEST_F(UnterbrechungZeilen, HsModusUndJahr)
{
    struct Fall {
        int modus;
        unsigned jahr;
        double industrie;
        bool typ;
        bool werkslast;
    };
    // In 2005 an industrial network share of 0 hides the stage type and a share of 1 shows it.
    // From 2006 on it shows even with a share of 0. The mode decides independently of this which
    // of the two load widgets appears.
    for (const Fall& f : {Fall{1, 2024, 0.0, true, false}, Fall{4, 2024, 0.0, true, true},
                          Fall{1, 2005, 0.0, false, false}, Fall{1, 2005, 1.0, true, false},
                          Fall{1, 2006, 0.0, true, false}}) {
        SCOPED_TRACE(testing::Message() << f.modus << " " << f.jahr << " " << f.industrie);
        CStoerung* s = stoerung(f.modus, 5, true, f.jahr);
        s->setze_schreibstatus(true);
        // The share is added to the data set of the fault before the row is bound, because
        // visibility is worked out from it.
        s->gib_ggdatensatz()->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, f.industrie);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        EXPECT_EQ(zeile.form.fVUartcomboBox->isVisibleTo(&zeile), f.typ);
        if (f.typ) EXPECT_GT(zeile.form.fVUartcomboBox->count(), 0);
        EXPECT_EQ(zeile.form.flastvorStoerungE->isVisibleTo(&zeile), f.werkslast);
        // Works load and MW-minutes exclude each other, so exactly one of them is visible in each
        // case.
        EXPECT_EQ(zeile.form.funtrwmmintextLabel->isVisibleTo(&zeile), !f.werkslast);
        if (f.werkslast) {
            zeile.form.flastvorStoerungE->setText(QStringLiteral("4.5"));
            EXPECT_DOUBLE_EQ(v->gib_werkslast(), 4.5);
            // Clearing the field stores the unset mark and not 0, so that no load given differs
            // from a load of zero.
            zeile.form.flastvorStoerungE->setText(QString());
            EXPECT_EQ(v->gib_werkslast(), NGD);
        }
    }
}

// The MW-minutes: stored ones shown until begin, end or power change, then
// the model's; power 0, negative or cleared stores 99999999; the fault's
// sum reads back what the row shows.
TEST_F(UnterbrechungZeilen, HsLeistungUndMinuten)
{
    CVersorgungsstufen* v = stufe(1, 5);
    CStoerung* s = v->gib_stoerung();
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
    v->setze_ende_direkt(zeit("05.03.2024 10:30:00"));
    v->setze_unterbr_wirkleistung_direkt(2.5);
    v->setze_ausgef_mwmin(12.0);
    CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    // The stored 12 wins over the computed value, which would be 2.5 MW * 30 min = 75. Showing the
    // row does not replace it.
    EXPECT_EQ(zeile.form.funtrwmmintextLabel->text(), QStringLiteral("12"));
    EXPECT_EQ(v->gib_ausgef_mwmin_direkt(), 12.0);

    struct Fall {
        const char* text;
        double leistung;
        const char* minuten;
    };
    // The stage lasts 30 min: 4 * 30 = 120, 2.5 * 30 = 75, 1.5 * 30 = 45. A power of 0, below 0 or
    // cleared is stored as unset, yet the minutes show "0". The low-voltage row differs here and
    // shows an empty text for a missing count.
    for (const Fall& f : {Fall{"4", 4.0, "120"}, Fall{"0", NGD, "0"}, Fall{"2.5", 2.5, "75"},
                          Fall{"-1", NGD, "0"}, Fall{"1.5", 1.5, "45"}, Fall{"", NGD, "0"}}) {
        SCOPED_TRACE(f.text);
        zeile.form.funtrWirklineEdit->setText(QString::fromLatin1(f.text));
        EXPECT_EQ(v->gib_unterbr_wirkleistung_direkt(), f.leistung);
        EXPECT_EQ(zeile.form.funtrwmmintextLabel->text(), QString::fromLatin1(f.minuten));
        EXPECT_EQ(zeile.form.funtrwmmintextLabel->text(), vu_zeile::wert_text(v->gib_ausgef_mwmin()));
        const double summe = s->gib_vu_mwmin(0, 0);
        // The sum is compared only where a power is stored; for the other cases the test makes no
        // statement about it.
        if (f.leistung != NGD) EXPECT_DOUBLE_EQ(summe, QString::fromLatin1(f.minuten).toDouble());
    }
    zeile.form.funtrWirklineEdit->setText(QStringLiteral("0"));
    // The typed "0" was stored as unset, so after the reload the power field is empty, while the
    // minutes still show "0".
    zeile.lese_werte_neu();
    EXPECT_TRUE(zeile.form.funtrWirklineEdit->text().isEmpty());
    EXPECT_EQ(zeile.form.funtrwmmintextLabel->text(), QStringLiteral("0"));
}

TEST_F(UnterbrechungZeilen, HsAnzeigenSchreibtNichtsUndZeitenMitSekunden)
{
    AutoEnde an(true);
    kunde(1);
    CVersorgungsstufen* v = stufe(1, 5);
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:15"));
    // With the automatic end on, filling the begin as if it were an edit would set this missing
    // end to the begin.
    v->setze_ende_direkt(CZeitVDN());
    v->setze_sttext(CQString("T1"));
    // In version 1 the installed power is kept as text in gemeinde. A text that is no number
    // leaves the field empty, but it must stay in the stage until a usable entry replaces it.
    v->setze_gemeinde(CQString("keine Zahl"));
    // The value has more digits than the six that wert_text shows. Writing the shown text back
    // would shorten it, and the exact comparison below would fail.
    v->setze_double0(20.123456789);
    const CVersorgungsstufen vorher(v->gib_eigentuemer(), *v);
    CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    zeile.lese_werte_neu();
    EXPECT_TRUE(v->gib_ende_direkt().ist_ungueltig());
    EXPECT_EQ(v->gib_beginn_direkt(), vorher.gib_beginn_direkt());
    EXPECT_EQ(v->gib_sttext(), CQString("T1"));
    EXPECT_EQ(v->gib_gemeinde(), CQString("keine Zahl"));
    EXPECT_EQ(v->gib_double0(), 20.123456789);
    EXPECT_TRUE(zeile.form.finstsrEdit->text().isEmpty());

    // Customer version 1 edits: name, then installed power as text.
    zeile.form.ftrnameEdit->setText(QStringLiteral("Tr 1"));
    EXPECT_EQ(v->gib_trafoname(), CQString("Tr 1"));
    zeile.form.finstsrEdit->setText(QStringLiteral("40"));
    EXPECT_EQ(v->gib_gemeinde(), CQString("40"));
    // A text that is no number is ignored and the stored "40" stays, whereas a cleared field does
    // empty the text. The voltage field below stores its number as a double, so clearing it leaves
    // NGD.
    zeile.form.finstsrEdit->setText(QStringLiteral("x"));
    EXPECT_EQ(v->gib_gemeinde(), CQString("40"));
    zeile.form.finstsrEdit->setText(QString());
    EXPECT_TRUE(v->gib_gemeinde().isEmpty());
    zeile.form.fspgEdit->setText(QStringLiteral("110"));
    EXPECT_EQ(v->gib_double0(), 110.0);
    zeile.form.fspgEdit->setText(QString());
    EXPECT_EQ(v->gib_double0(), NGD);

    // A begin with the automatic end on: end = begin for an unset end.
    zeile.form.fbeginDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(11, 0)));
    EXPECT_EQ(v->gib_beginn_direkt(), zeit("05.03.2024 11:00:00"));
    EXPECT_EQ(v->gib_ende_direkt(), zeit("05.03.2024 11:00:00"));
}

TEST_F(UnterbrechungZeilen, HsSchreibgeschuetztNimmtNichts)
{
    for (bool gesperrt : {true, false}) {
        SCOPED_TRACE(gesperrt ? "fault read-only" : "row not editable");
        CVersorgungsstufen* v = stufe(1, 5);
        v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
        v->setze_ende_direkt(zeit("05.03.2024 10:30:00"));
        v->setze_unterbr_wirkleistung_direkt(2.0);
        if (gesperrt) v->gib_stoerung()->setze_schreibstatus(false);
        CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
        zeile.setze_unterbrechung(v, false, nullptr);
        // No list mode owns the adapter here.
        const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
        // This lock is set after binding, so widgets that are already enabled have to be switched
        // off again.
        if (!gesperrt) zeile.gib_item()->setze_editierbar(false);
        for (QWidget* w : std::initializer_list<QWidget*>{zeile.form.funtrWirklineEdit, zeile.form.fbeginDatumEdit2,
                                                          zeile.form.fendeDatumEdit2, zeile.form.fstkennunglineEdit,
                                                          zeile.form.fvdnrelCheck, zeile.form.fVUartcomboBox,
                                                          zeile.form.fdeleteButton})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        QSignalSpy entfernt(&zeile, &CUnterbrHSItem::entferne_item_signal);
        // The calls reach the widgets although they are disabled, so the values checked below show
        // that the row itself refuses to write.
        zeile.form.funtrWirklineEdit->setText(QStringLiteral("9"));
        zeile.form.fendeDatumEdit2->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
        zeile.form.fstkennunglineEdit->setText(QStringLiteral("UW 1"));
        zeile.form.fvdnrelCheck->setChecked(false);
        // click() has no effect on a disabled button, so no request for removal may be recorded.
        zeile.form.fdeleteButton->click();
        EXPECT_EQ(v->gib_unterbr_wirkleistung_direkt(), 2.0);
        EXPECT_EQ(v->gib_ende_direkt(), zeit("05.03.2024 10:30:00"));
        EXPECT_TRUE(v->gib_stkennung().isEmpty());
        EXPECT_TRUE(v->ist_vdnrelevant());
        EXPECT_EQ(entfernt.count(), 0);
    }
}

// A chosen stage type is stored; a generating plant is never VDN-relevant.
TEST_F(UnterbrechungZeilen, HsStufentyp)
{
    // Capture mode 4 offers the feeding plant (type 3) for high voltage.
    CVersorgungsstufen* v = stufe(4, 5);
    CStoerung* s = v->gib_stoerung();
    CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    CComboBox* box = zeile.form.fVUartcomboBox;
    ASSERT_TRUE(box->isVisibleTo(&zeile));
    EXPECT_EQ(box->currentText(), QString(gib_vutyp_name(v->gib_vutyp(), s->gib_spannungsebene(), 4)));
    // The entry is looked up by its text, because its place in the list depends on the types that
    // the mode allows. findText returns -1 if it is absent, and the test stops on that.
    const int erzeuger = box->findText(QString(gib_vutyp_name(3, s->gib_spannungsebene(), 4)));
    ASSERT_GE(erzeuger, 0);
    // The stage has to be relevant beforehand, otherwise the change below would prove nothing.
    ASSERT_TRUE(v->ist_vdnrelevant());
    box->setCurrentIndex(erzeuger);
    // As with the municipality box, the signal for a user's choice is sent by hand. The type is
    // stored, the relevance is taken away in the stage, and the check box has to follow without
    // being touched.
    emit box->activated(erzeuger);
    EXPECT_EQ(v->gib_vutyp(), 3);
    EXPECT_FALSE(v->ist_vdnrelevant());
    EXPECT_FALSE(zeile.form.fvdnrelCheck->isChecked());
}

TEST_F(UnterbrechungZeilen, HsFormUndBild)
{
    CVersorgungsstufen* v = stufe(1, 5);
    v->setze_beginn_direkt(zeit("05.03.2024 10:00:00"));
    v->setze_ende_direkt(zeit("05.03.2024 10:30:00"));
    // No MW-minutes are stored in this stage, so the label must show the computed 2.5 * 30 = 75.
    v->setze_unterbr_wirkleistung_direkt(2.5);
    v->setze_stkennung(CQString("UW Süd"));
    CUnterbrHSItem zeile(nullptr, CQString("UnterbrechungHS"));
    zeile.setze_unterbrechung(v, false, nullptr);
    // No list mode owns the adapter here.
    const std::unique_ptr<CUnterbrechungItem> adapter_zeile(zeile.gib_item());
    zeile.setze_nummer(2);
    EXPECT_EQ(zeile.windowTitle(), QStringLiteral("CUnterbrHSItem"));
    EXPECT_EQ(zeile.form.fstkennungLabel->text(), QStringLiteral("Station"));
    EXPECT_EQ(zeile.form.fsttextLabel->text(), QStringLiteral("n.a."));
    EXPECT_EQ(zeile.form.funtrwmmintextLabel->text(), QStringLiteral("75"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&zeile));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // The row is shown before it is grabbed, and the picture goes into the same folder as the
    // low-voltage one under a name of its own.
    zeile.show();
    EXPECT_TRUE(zeile.grab().save(ablage + QStringLiteral("/unterbrechung_hs.png")));
}

}  // namespace
