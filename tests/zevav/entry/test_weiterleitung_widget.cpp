// The forwarding page and its form: the rows the form builds, loading a
// fault without changing it, each time, name, take-over and clear input
// written into its column of the message record, the preset time, the
// read-only state and the page as the entry form shows it.
#include "zevav/entry/weiterleitung_widget.h"

#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/model/eintrag_testhilfe.h"

#include "users/rechte/cmitarbeiter.h"
#include "zevav/model/meldungsdaten.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <map>
#include <string>
#include <vector>

using erfassung_test::ErfassungTest;

namespace {

// Column of the report time in the message record. No input on the page belongs to it, but the
// snapshots include it, so a stray write to it fails a comparison.
constexpr unsigned MELDEZEIT = 715;

// The parts of a time as text: "d.m.y h:m:s.ms" (unset values differ too).
std::string teile(const CZeitVDN& z)
{
    // All seven parts go into the text without padding, so zeit(14, 3, 2024, 9, 12) reads
    // "14.3.2024 9:12:0.0". Comparing text instead of CZeitVDN objects keeps an unset time and a
    // cleared time apart and makes a failed expectation readable.
    return std::to_string(z.gib_tag()) + "." + std::to_string(z.gib_monat()) + "." + std::to_string(z.gib_jahr()) +
           " " + std::to_string(z.gib_stunde()) + ":" + std::to_string(z.gib_minute()) + ":" +
           std::to_string(z.gib_sekunde()) + "." + std::to_string(z.gib_millisek());
}

// Seconds default to 0 because the time fields work in whole minutes; milliseconds are always 0.
// Pass seconds only to store a value finer than a field can show.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde = 0)
{
    CZeitVDN z;
    z.setze_werte(tag, monat, jahr, stunde, minute, sekunde, 0);
    return z;
}

// The widget that Tab moves to from w (its own children and widgets
// without tab focus skipped).
QWidget* naechstes_tabziel(QWidget* w)
{
    // The focus chain is a ring, so the walk ends at w itself if nothing else qualifies. Children
    // of w are skipped because a composite widget puts its inner editor into the same ring.
    // Visibility and enabled state are not looked at, so hidden widgets count as targets.
    QWidget* x = w->nextInFocusChain();
    while (x != w && (w->isAncestorOf(x) || !(x->focusPolicy() & Qt::TabFocus))) x = x->nextInFocusChain();
    return x;
}

// Text of the time that clearing stores: day and month 0 in the year 3001. It is a value of its
// own, distinct from the default CZeitVDN of a column that was never written.
const std::string GELEERT = "0.0.3001 0:0:0.0";

// One row of the page: its widgets by object name and its columns.
struct Zeile {
    const char* name;   // name field (none for closing rows)
    const char* liste;  // name list (rows 1-4, 8, 9)
    const char* zeit;
    const char* uebernahme;
    const char* loeschen;
    // With 0, spalten() leaves the name out of its snapshot; the three closing rows have only a
    // time.
    unsigned namensspalte;  // 0: none
    unsigned zeitspalte;
};

// The order is part of the contract: indices 0 to 8 are the named rows 1 to 9, indices 9 to 11 the
// closing rows, and the tests compute labels, grid rows and list rows from the index. The columns
// must be spelled out, since they follow no simple count: row 7 uses 745 but row 8 uses 747, and
// fgefahrenabwehr with 750 stands before fabgeschlossen with 749.
const std::vector<Zeile>& zeilen()
{
    // Built once on the first call and kept until the program ends, so the references that the
    // tests take to single rows stay valid.
    static const std::vector<Zeile> z = {
        {"fan1", "ean1", "fum1", "fan1pB", "fan1C", 730, 739},
        {"fan2", "ean2", "fum2", "fan2pB", "fan2C", 731, 740},
        {"fan3", "ean3", "fum3", "fan3pB", "fan3C", 732, 741},
        {"fan4", "ean4", "fum4", "fan4pB", "fan4C", 733, 742},
        {"fan5", nullptr, "fum5", "fan5pB", "fan5C", 734, 743},
        {"fan6", nullptr, "fum6", "fan6pB", "fan6C", 735, 744},
        {"fan7", nullptr, "fum7", "fan7pB", "fan7C", 736, 745},
        {"fan8", "ean8", "fum8", "fan8pB", "fan8C", 737, 747},
        {"fan9", "ean9", "fum9", "fan9pB", "fan9C", 738, 748},
        {nullptr, nullptr, "fgefahrenabwehr", "fgefahrenabwehrpB", "fgefahrenabwehrC", 0, 750},
        {nullptr, nullptr, "fabgeschlossen", "fabgeschlossenpB", "fabgeschlossenC", 0, 749},
        {nullptr, nullptr, "farbeit_erledigt", "farbeit_erledigtpB", "farbeit_erledigtC", 0, 751},
    };
    return z;
}

// The message table's description, alive before and after the faults of
// the fixture.
struct MitBeschreibung {
    MitBeschreibung()
    {
        // Lists the report time and each column named in zeilen(): times are declared as "u",
        // names as "s". A row added to zeilen() needs its columns here as well.
        fbeschreibung.tabelle(CMeldung::TABELLE, "e_t_stoerungen",
                              {{MELDEZEIT, "u", "e_ss_v_meld_zeit"}, {730, "s", "e_ss_s_wl_an1"},
                               {731, "s", "e_ss_s_wl_an2"},          {732, "s", "e_ss_s_wl_an3"},
                               {733, "s", "e_ss_s_wl_an4"},          {734, "s", "e_ss_s_wl_an5"},
                               {735, "s", "e_ss_s_wl_an6"},          {736, "s", "e_ss_s_wl_an7"},
                               {737, "s", "e_ss_s_wl_an8"},          {738, "s", "e_ss_s_wl_an9"},
                               {739, "u", "e_ss_v_wl_um1"},          {740, "u", "e_ss_v_wl_um2"},
                               {741, "u", "e_ss_v_wl_um3"},          {742, "u", "e_ss_v_wl_um4"},
                               {743, "u", "e_ss_v_wl_um5"},          {744, "u", "e_ss_v_wl_um6"},
                               {745, "u", "e_ss_v_wl_um7"},          {747, "u", "e_ss_v_wl_um8"},
                               {748, "u", "e_ss_v_wl_um9"},          {749, "u", "e_ss_v_wl_um10"},
                               {750, "u", "e_ss_v_wl_um11"},         {751, "u", "e_ss_v_wl_um12"}});
    }
    eintrag_test::Beschreibung fbeschreibung;
};

// The order of the bases matters. C++ builds them as listed and destroys them in reverse, so the
// table description exists before ErfassungTest is set up and outlives its teardown. Swapping the
// two would take the description away while the faults still exist.
class Weiterleitung : public MitBeschreibung, public ErfassungTest {
protected:
    // Starts each test as customer 27, the version for which the entry form shows this page; tests
    // that need another version call kunde() again. The staff lists live outside the fixture, so
    // they are emptied here and in the destructor to keep names from leaking between tests.
    Weiterleitung()
    {
        kunde(27);
        loesche_mitarbeiterlisten();
    }
    ~Weiterleitung() override { loesche_mitarbeiterlisten(); }

    // Staff lists: rows 1 and 8.
    void mitarbeiter()
    {
        // Each line is a name and the row it belongs to. Row 1 gets two names and row 8 one, which
        // is why later tests expect the stored name at index 2 in ean1 and at index 1 in ean8.
        // Call this before building the page, which picks list or field for each row as it is
        // built.
        orvesta::test::schreibe_datei(fverz.pfad("zevav_mitarbeiter.txt"), "Nord;1\nSüd;1\nAlpha;8\n");
        lese_mitarbeiterlisten(CQString(fverz.qpfad(QStringLiteral("zevav_mitarbeiter.txt"))));
    }

    // A writable fault of 2024 with a message record.
    CStoerung* fall()
    {
        CStoerung* s = stoerung(0, 2, true, 2024);
        // Without write status the page loads the fault read-only and none of the inputs would
        // reach the record.
        s->setze_schreibstatus(true);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. The same holds for w() below.
        EXPECT_NE(s->gib_meldung(), nullptr);
        return s;
    }
    // Dereferences the message record without a check, so it may only be called for faults that
    // have one. The fault of customer 0 in the test without a message has none, and spalten() is
    // off limits for it too.
    static CDBDaten& daten(CStoerung* s) { return s->gib_meldung()->gib_daten(); }

    // Every column of the page with its value.
    static std::map<unsigned, std::string> spalten(CStoerung* s)
    {
        // A snapshot of the whole page rather than one column: a test changes the single expected
        // entry and compares the maps, so a value written to the wrong column fails as surely as a
        // missing one.
        std::map<unsigned, std::string> werte;
        werte[MELDEZEIT] = teile(daten(s).gib_zeit(MELDEZEIT));
        for (const Zeile& z : zeilen()) {
            if (z.namensspalte) werte[z.namensspalte] = daten(s).gib_string(z.namensspalte).toStdString();
            werte[z.zeitspalte] = teile(daten(s).gib_zeit(z.zeitspalte));
        }
        return werte;
    }

    template <class T>
    static T* w(QWidget* seite, const char* name)
    {
        // Searches the whole widget tree below the page. Asking for QWidget finds a row's field or
        // its list alike, which the table-driven tests use when a case may name either.
        T* gefunden = seite->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(gefunden, nullptr) << name;
        return gefunden;
    }

    // Holds the staff file and the clock picture that tests write. As a member it still exists
    // while the destructor body clears the staff lists.
    orvesta::test::TempArbeitsverzeichnis fverz;
};

TEST_F(Weiterleitung, FormBautDieZeilen)
{
    QWidget seite;
    ui_Weiterleitung form;
    form.setupUi(&seite);
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_Weiterleitung"));
    EXPECT_EQ(seite.windowTitle(), QStringLiteral("CWeiterleitung"));
    // setupUi names only a widget that has no name yet. An existing name has to survive, because
    // the entry form's page is later looked up as "weiterleitungWidget".
    QWidget benannt;
    benannt.setObjectName(QStringLiteral("weiterleitungWidget"));
    ui_Weiterleitung form2;
    form2.setupUi(&benannt);
    EXPECT_EQ(benannt.objectName(), QStringLiteral("weiterleitungWidget"));

    const char* const beschriftungen[] = {"Weitergeleitet Störungsersteinsatz an",
                                          "Ankunft vor Ort von",
                                          "Verständigung Störungsbehebung",
                                          "Verständigung Störungskoordination",
                                          "Verständigung Polizei",
                                          "Verständigung Feuerwehr",
                                          "Verständigung Notarzt",
                                          "Verständigung zusätzliche Personen",
                                          "Verständigung zusätzliche Personen",
                                          "Zeitpunkt der Gefahrenabwehr",
                                          "Störungsbehebung abgeschlossen um",
                                          "Arbeiten erledigt um"};
    const char* const abschlusslabels[] = {"Lgefahrenabwehr", "Labgeschlossen", "Larbeit_erledigt"};
    for (size_t i = 0; i < zeilen().size(); ++i) {
        const Zeile& z = zeilen()[i];
        SCOPED_TRACE(z.zeit);
        const bool abschluss = i >= 9;
        // The closing rows sit in a grid of their own that counts from 0 again. Index 3 is row 3
        // of gridLayout1 with the label textLabel4; index 9 is row 0 of gridLayout8 with the label
        // Lgefahrenabwehr.
        QGridLayout* grid = abschluss ? form.gridLayout8 : form.gridLayout1;
        const int gridzeile = abschluss ? static_cast<int>(i) - 9 : static_cast<int>(i);
        const std::string label = abschluss ? abschlusslabels[i - 9] : "textLabel" + std::to_string(i + 1);
        auto* l = w<QLabel>(&seite, label.c_str());
        EXPECT_EQ(l->text(), QString::fromUtf8(beschriftungen[i]));
        EXPECT_EQ(l->font().bold(), abschluss);
        auto* zf = w<CDatumLineEdit2>(&seite, z.zeit);
        EXPECT_EQ(zf->minimumWidth(), i == 0 ? 130 : 140);
        EXPECT_EQ(zf->maximumWidth(), 140);
        auto* ue = w<QPushButton>(&seite, z.uebernahme);
        auto* c = w<QPushButton>(&seite, z.loeschen);
        // This is the bare form. The page class later replaces the text with a clock icon, which
        // UebernahmeknoepfeZeigenDieUhr checks.
        EXPECT_EQ(ue->text(), QStringLiteral("aZ"));
        EXPECT_EQ(ue->toolTip(), QStringLiteral("Aktuelle Zeit übernehmen"));
        EXPECT_EQ(c->text(), QStringLiteral("C"));
        EXPECT_EQ(c->toolTip(), QStringLiteral("Zeit löschen"));
        int r = -1, s = -1, rs = 0, cs = 0;
        const int spalte_zeit = abschluss ? 1 : 3;
        // Label, time field and both buttons must share one grid row. The casts give the braced
        // list a single element type.
        for (QWidget* x : {static_cast<QWidget*>(l), static_cast<QWidget*>(zf), static_cast<QWidget*>(ue),
                           static_cast<QWidget*>(c)}) {
            grid->getItemPosition(grid->indexOf(x), &r, &s, &rs, &cs);
            EXPECT_EQ(r, gridzeile) << x->objectName().toStdString();
        }
        grid->getItemPosition(grid->indexOf(zf), &r, &s, &rs, &cs);
        EXPECT_EQ(s, spalte_zeit);
        if (abschluss) continue;
        auto* name = w<CLineEdit>(&seite, z.name);
        // In the bare form both the name field and the list are visible; choosing one of them is
        // the page class's work. isHidden() reports explicit hiding only, so it is usable although
        // the window is never shown.
        EXPECT_FALSE(name->isHidden());
        // The "-" matches no widget. A null name would not do, since findChild then accepts any
        // name and would return some other row's list for rows 5 to 7.
        auto* liste = seite.findChild<CComboBox*>(QString::fromLatin1(z.liste ? z.liste : "-"));
        EXPECT_EQ(liste != nullptr, z.liste != nullptr);
        if (liste) {
            EXPECT_TRUE(liste->isEditable());
            EXPECT_EQ(liste->count(), 0);
            EXPECT_FALSE(liste->isHidden());
        }
        EXPECT_EQ(w<QLabel>(&seite, ("Lum" + std::to_string(i + 1)).c_str())->text(), QStringLiteral("um"));
    }
    // The explicit chain leaves the name fields of rows 8 and 9 out.
    const std::pair<QWidget*, QWidget*> tab[] = {{form.fan1, form.fan1pB}, {form.fan1pB, form.fan2},
                                                 {form.fan7pB, form.fan8pB}, {form.fan8pB, form.fan9pB},
                                                 {form.fan9pB, form.fum1},   {form.fum1, form.fum2},
                                                 {form.fum8, form.fum9}};
    // Samples the joints of the chain: names and take-over buttons come first, row by row, then
    // fan9pB leads to the time fields, which follow from top to bottom.
    for (const auto& [von, nach] : tab)
        EXPECT_EQ(naechstes_tabziel(von), nach) << von->objectName().toStdString();
}

TEST_F(Weiterleitung, UhrStattAZUndNamenslistenNachMitarbeitern)
{
    struct Fall {
        const char* name;
        unsigned kv;
        bool listen;
        std::vector<int> mit_liste;  // rows (1-9) that show their list
    } faelle[] = {
        {"ohne Mitarbeiterlisten", 27, false, {}},
        {"Listen 1 und 8", 27, true, {1, 8}},
        {"Kunde 24 nutzt keine Listen", 24, true, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Customer and lists must be settled before the page is built, because the visibility is
        // checked right after construction, with no fault loaded.
        kunde(f.kv);
        loesche_mitarbeiterlisten();
        if (f.listen) mitarbeiter();
        CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
        EXPECT_FALSE(seite.ist_ladend());
        for (size_t i = 0; i < 9; ++i) {
            const Zeile& z = zeilen()[i];
            // The table counts rows from 1, the loop from 0. With lists 1 and 8 loaded, i = 7
            // gives row 8, so fan8 must be hidden and ean8 visible, while i = 1 gives row 2, which
            // keeps fan2 although it has a list widget.
            const bool liste = std::find(f.mit_liste.begin(), f.mit_liste.end(), static_cast<int>(i) + 1) !=
                               f.mit_liste.end();
            EXPECT_EQ(w<CLineEdit>(&seite, z.name)->isHidden(), liste) << z.name;
            if (z.liste) EXPECT_EQ(w<CComboBox>(&seite, z.liste)->isHidden(), !liste) << z.liste;
        }
    }
}

// The clock image replaces "aZ"; without a picture file in the folders the
// program's own clock (the shipped support file) is shown.
TEST_F(Weiterleitung, UebernahmeknoepfeZeigenDieUhr)
{
    for (bool bild : {false, true}) {
        SCOPED_TRACE(bild ? "mit Bild" : "ohne Bild");
        const QString pfad = fverz.qpfad(QStringLiteral("common_uhr_16.png"));
        // Removes any picture so that the first round really runs without one; the second round
        // saves its own before the page is built.
        QFile::remove(pfad);
        if (bild) {
            QPixmap uhr(16, 16);
            uhr.fill(Qt::darkBlue);
            ASSERT_TRUE(uhr.save(pfad));
        }
        CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
        for (const Zeile& z : zeilen()) {
            auto* b = w<QPushButton>(&seite, z.uebernahme);
            EXPECT_EQ(b->text(), QString()) << z.uebernahme;
            // Holds in both rounds: a missing picture file must still leave a usable icon, as the
            // button has no text to fall back on.
            EXPECT_FALSE(b->icon().pixmap(QSize(16, 16)).isNull()) << z.uebernahme;
            EXPECT_EQ(b->toolTip(), QStringLiteral("Aktuelle Zeit übernehmen"));
        }
    }
}

TEST_F(Weiterleitung, LadenZeigtDieWerteUndAendertNichts)
{
    mitarbeiter();
    CStoerung* s = fall();
    CDBDaten& d = daten(s);
    d.setze_zeit(MELDEZEIT, zeit(14, 3, 2024, 9, 12));
    // The 34 seconds are deliberate. The field shows only 9:12, so if loading let the field write
    // its value back, the column would change to 9:12:00 and the snapshot comparison below would
    // fail.
    d.setze_zeit(739, zeit(14, 3, 2024, 9, 12, 34));
    d.setze_zeit(740, CWeiterleitung_widget::geleerte_zeit());
    d.setze_zeit(747, zeit(15, 3, 2024, 18, 5));
    d.setze_zeit(751, zeit(16, 3, 2024, 7, 30));
    d.setze_string(730, CQString("Meyer"));
    d.setze_string(731, CQString("Wache Süd"));
    d.setze_string(734, CQString("110"));
    d.setze_string(735, CQString("1.2"));
    d.setze_string(737, CQString());
    const auto vorher = spalten(s);

    CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
    seite.setze_stoerung(s);
    EXPECT_EQ(spalten(s), vorher);
    EXPECT_EQ(seite.gib_stoerung(), s);
    // Loading must leave neither the loading flag nor blocked signals behind, or later input would
    // no longer reach the record.
    EXPECT_FALSE(seite.ist_ladend());
    EXPECT_FALSE(seite.signalsBlocked());
    EXPECT_FALSE(seite.form.fan5->signalsBlocked());
    EXPECT_FALSE(seite.form.fum5->signalsBlocked());

    // Minutes format: the field shows the minute.
    EXPECT_EQ(teile(seite.form.fum1->gib_zeit()), teile(zeit(14, 3, 2024, 9, 12)));
    EXPECT_EQ(teile(seite.form.fum8->gib_zeit()), teile(zeit(15, 3, 2024, 18, 5)));
    EXPECT_EQ(teile(seite.form.farbeit_erledigt->gib_zeit()), teile(zeit(16, 3, 2024, 7, 30)));
    // Row 2 holds a cleared time and row 3 was never written; both must read back as an empty
    // field.
    EXPECT_TRUE(seite.form.fum2->gib_zeit().ist_ungueltig());
    EXPECT_TRUE(seite.form.fum3->gib_zeit().ist_ungueltig());
    // Staff rows: the staff names, then the stored name, selected.
    QStringList eintraege;
    for (int i = 0; i < seite.form.ean1->count(); ++i) eintraege << seite.form.ean1->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Nord"), QStringLiteral("Süd"), QStringLiteral("Meyer")}));
    // "Nord" and "Süd" take indices 0 and 1, so the stored "Meyer", which is no staff name, is
    // appended as index 2 and selected.
    EXPECT_EQ(seite.form.ean1->currentIndex(), 2);
    // "Alpha" plus the stored empty name: an empty name gets an entry too, so the list does not
    // appear to have chosen "Alpha". The ASSERT stops the test before entry 1 is read from a
    // shorter list.
    ASSERT_EQ(seite.form.ean8->count(), 2);
    EXPECT_EQ(seite.form.ean8->itemText(1), QString());
    EXPECT_EQ(seite.form.ean8->currentIndex(), 1);
    EXPECT_EQ(seite.form.fan2->text(), QStringLiteral("Wache Süd"));
    EXPECT_EQ(seite.form.fan5->text(), QStringLiteral("110"));
    EXPECT_EQ(seite.form.fan6->text(), QStringLiteral("1.2"));
}

TEST_F(Weiterleitung, JedesZeitfeldSchreibtInSeineSpalte)
{
    mitarbeiter();
    CStoerung* s = fall();
    daten(s).setze_string(732, CQString("Bereitschaft"));
    CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
    seite.setze_stoerung(s);
    for (const Zeile& z : zeilen()) {
        SCOPED_TRACE(z.zeit);
        auto* feld = w<CDatumLineEdit2>(&seite, z.zeit);
        // Taken afresh for each row, since the rows before it have already changed the record.
        // Each of the three steps then alters only this row's entry.
        auto erwartet = spalten(s);

        feld->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
        erwartet[z.zeitspalte] = teile(zeit(6, 5, 2024, 7, 8));
        EXPECT_EQ(spalten(s), erwartet) << "Eingabe";

        // The button takes the current time, so no fixed value can be expected. The stored time
        // must lie between the two readings, with both ends allowed because the click may fall
        // within the same second.
        CZeitVDN vor;
        vor.setze_jetzt();
        w<QPushButton>(&seite, z.uebernahme)->click();
        CZeitVDN nach;
        nach.setze_jetzt();
        const CZeitVDN uebernommen = daten(s).gib_zeit(z.zeitspalte);
        // With its seconds: the time slot (which reads the field's minutes)
        // did not run.
        EXPECT_FALSE(uebernommen < vor) << teile(uebernommen);
        EXPECT_FALSE(nach < uebernommen) << teile(uebernommen);
        EXPECT_EQ(uebernommen.gib_millisek(), 0);
        EXPECT_FALSE(seite.ist_ladend());
        erwartet[z.zeitspalte] = teile(uebernommen);
        EXPECT_EQ(spalten(s), erwartet) << "Übernahme";

        w<QPushButton>(&seite, z.loeschen)->click();
        erwartet[z.zeitspalte] = GELEERT;
        EXPECT_EQ(spalten(s), erwartet) << "Löschen";
        EXPECT_TRUE(feld->gib_zeit().ist_ungueltig());
    }
    // Row 3 has had its time entered, taken over and cleared by now; its name must have survived
    // all three.
    EXPECT_EQ(daten(s).gib_string(732), QStringLiteral("Bereitschaft"));
}

TEST_F(Weiterleitung, JedesNamensfeldSchreibtInSeineSpalte)
{
    mitarbeiter();
    CStoerung* s = fall();
    CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
    seite.setze_stoerung(s);
    for (size_t i = 0; i < 9; ++i) {
        const Zeile& z = zeilen()[i];
        SCOPED_TRACE(z.name);
        auto erwartet = spalten(s);
        // Rows 1 and 8, the ones that mitarbeiter() fills. The other named rows use the plain
        // field even if they own a list widget.
        const bool liste = i == 0 || i == 7;
        if (liste) {
            auto* box = w<CComboBox>(&seite, z.liste);
            box->setEditText(QStringLiteral("Gast"));
            erwartet[z.namensspalte] = "Gast";
            EXPECT_EQ(spalten(s), erwartet) << "getippt";
            box->setCurrentIndex(0);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the test sends it by hand to stand for the click.
            emit box->activated(0);
            erwartet[z.namensspalte] = box->itemText(0).toStdString();
            EXPECT_EQ(spalten(s), erwartet) << "gewählt";
            box->setEditText(QString());
        } else {
            auto* feld = w<CLineEdit>(&seite, z.name);
            feld->setText(QStringLiteral("Leitstelle"));
            erwartet[z.namensspalte] = "Leitstelle";
            EXPECT_EQ(spalten(s), erwartet);
            feld->clear();
        }
        erwartet[z.namensspalte] = "";
        EXPECT_EQ(spalten(s), erwartet) << "geleert";
    }
}

TEST_F(Weiterleitung, NameSetztDieZeitAufDenMeldetag)
{
    mitarbeiter();
    const CZeitVDN melde = zeit(14, 3, 2024, 9, 12);
    // Each case gives the row's time before a name is entered and the time expected after it. An
    // empty or cleared time becomes midnight of the report day, here 14.3.2024 0:00. A time
    // already set stays, a choice from a staff list presets nothing, and without a report time
    // there is no day to take.
    struct Fall {
        const char* name;
        bool meldezeit;
        CZeitVDN zeit_vorher;
        const char* feld;  // name field or list
        unsigned zeitspalte;
        std::string zeit_nachher;
    } faelle[] = {
        {"Polizei, Zeit leer", true, CZeitVDN(), "fan5", 743, teile(zeit(14, 3, 2024, 0, 0))},
        {"Polizei, Zeit geleert", true, CWeiterleitung_widget::geleerte_zeit(), "fan5", 743,
         teile(zeit(14, 3, 2024, 0, 0))},
        {"Zeit schon gesetzt", true, zeit(14, 3, 2024, 10, 0), "fan6", 744, teile(zeit(14, 3, 2024, 10, 0))},
        {"Mitarbeiterzeile", true, CZeitVDN(), "ean1", 739, teile(CZeitVDN())},
        {"ohne Meldezeit", false, CWeiterleitung_widget::geleerte_zeit(), "fan2", 740, GELEERT},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fall();
        if (f.meldezeit) daten(s).setze_zeit(MELDEZEIT, melde);
        // Set before the fault is loaded, so that the page starts out showing this time.
        daten(s).setze_zeit(f.zeitspalte, f.zeit_vorher);
        CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
        seite.setze_stoerung(s);
        QWidget* eingabe = w<QWidget>(&seite, f.feld);
        if (auto* box = qobject_cast<CComboBox*>(eingabe)) {
            box->setCurrentIndex(0);
            emit box->activated(0);
        } else {
            // A single letter is enough to trigger the preset.
            static_cast<CLineEdit*>(eingabe)->setText(QStringLiteral("W"));
        }
        EXPECT_EQ(teile(daten(s).gib_zeit(f.zeitspalte)), f.zeit_nachher);
        // Further letters leave the time as it is.
        if (auto* feld = qobject_cast<CLineEdit*>(eingabe)) {
            // By now the time is either preset or was left alone on purpose; typing on must not
            // move it in either case.
            const std::string danach = teile(daten(s).gib_zeit(f.zeitspalte));
            feld->setText(QStringLiteral("Wa"));
            EXPECT_EQ(teile(daten(s).gib_zeit(f.zeitspalte)), danach);
        }
        // The preset reads the report time and must never write it, not even when it is unset.
        EXPECT_EQ(teile(daten(s).gib_zeit(MELDEZEIT)), teile(f.meldezeit ? melde : CZeitVDN()));
    }
}

TEST_F(Weiterleitung, OhneStoerungUndOhneMeldungGeschiehtNichts)
{
    CStoerung* s = fall();
    const auto vorher = spalten(s);
    CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
    // The page has no fault yet, so these inputs have nowhere to go. The fault s exists but is
    // never handed over; its unchanged snapshot shows that nothing was written to it.
    seite.form.fan5->setText(QStringLiteral("Polizei"));
    seite.form.fum5->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    seite.form.fan5pB->click();
    seite.form.fan5C->click();
    seite.setze_stoerung(nullptr);
    EXPECT_EQ(seite.gib_stoerung(), nullptr);
    EXPECT_EQ(spalten(s), vorher);

    // A fault without message record (another customer version).
    kunde(0);
    CStoerung* ohne = stoerung(0, 2, true, 2024);
    ohne->setze_schreibstatus(true);
    // Precondition of the second half: the fault can be written but has no record. No columns can
    // be compared here, so the check is that each input passes without effect and the page keeps
    // its fault.
    ASSERT_EQ(ohne->gib_meldung(), nullptr);
    CWeiterleitung_widget andere(nullptr, CQString("weiterleitungWidget"));
    andere.setze_stoerung(ohne);
    andere.form.fan5->setText(QStringLiteral("Polizei"));
    andere.form.fan5pB->click();
    andere.form.fan5C->click();
    andere.form.fum5->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
    EXPECT_EQ(andere.gib_stoerung(), ohne);
}

TEST_F(Weiterleitung, NurLesbarSchreibtNichts)
{
    mitarbeiter();
    for (const char* art : {"schreibgeschützt", "nicht editierbar"}) {
        SCOPED_TRACE(art);
        CStoerung* s = fall();
        daten(s).setze_zeit(MELDEZEIT, zeit(14, 3, 2024, 9, 12));
        daten(s).setze_zeit(741, zeit(14, 3, 2024, 9, 30));
        CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
        // The two ways to lock the page act at different times: the write status is taken from the
        // fault as it is loaded, so it must be set before setze_stoerung, while setze_editierbar
        // locks a page that is already loaded.
        if (std::string(art) == "schreibgeschützt") s->setze_schreibstatus(false);
        seite.setze_stoerung(s);
        if (std::string(art) == "nicht editierbar") seite.setze_editierbar(false);
        EXPECT_FALSE(seite.ist_editierbar());
        const auto vorher = spalten(s);
        for (const char* name : {"fan5", "ean1", "fum1", "fan1pB", "fan1C", "fabgeschlossen", "fabgeschlossenpB",
                                 "fabgeschlossenC"})
            EXPECT_FALSE(w<QWidget>(&seite, name)->isEnabled()) << name;

        // Programmatic changes and direct calls reach the slots; they write
        // nothing.
        seite.form.fan5->setText(QStringLiteral("Polizei"));
        seite.form.ean1->setEditText(QStringLiteral("Gast"));
        seite.form.fum1->setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
        seite.um1_slot(true);
        seite.an5_slot();
        seite.uebernahme2Slot();
        seite.uebernahmeabgeschlossenSlot();
        seite.clear3Slot();
        seite.clearabgeschlossenSlot();
        EXPECT_EQ(spalten(s), vorher);

        // Lifts both locks whichever one was set, so the same closing check fits both rounds: the
        // page must write again, not merely look enabled.
        s->setze_schreibstatus(true);
        seite.setze_editierbar(true);
        EXPECT_TRUE(seite.form.fan5->isEnabled());
        EXPECT_TRUE(seite.form.fum1->isEnabled());
        seite.form.fan5->setText(QStringLiteral("Revier"));
        EXPECT_EQ(daten(s).gib_string(734), QStringLiteral("Revier"));
    }
}

// A field without a value stores the cleared time, never year 0; a cleared
// time stays cleared when the field reports again.
TEST_F(Weiterleitung, FeldOhneWertSpeichertDieGeleerteZeit)
{
    CStoerung* s = fall();
    daten(s).setze_zeit(742, zeit(14, 3, 2024, 9, 30));
    CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
    seite.setze_stoerung(s);
    // Guards the starting point: the column is unset, not cleared. Otherwise the next expectation
    // could pass without the slot having written anything.
    ASSERT_EQ(teile(daten(s).gib_zeit(739)), teile(CZeitVDN()));
    seite.um1_slot(true);
    EXPECT_EQ(teile(daten(s).gib_zeit(739)), GELEERT);

    seite.form.fan4C->click();
    EXPECT_EQ(teile(daten(s).gib_zeit(742)), GELEERT);
    // The field reports once more after the clearing. If it still held 9:30, this call would bring
    // the old time back into the column.
    seite.um4_slot(true);
    EXPECT_EQ(teile(daten(s).gib_zeit(742)), GELEERT);
    // The field shows its empty state, not the old time.
    EXPECT_NE(seite.form.fum4->dateTime(), QDateTime(QDate(2024, 3, 14), QTime(9, 30)));
}

TEST_F(Weiterleitung, FormZeigtDenReiterNurBeiKunde27MitDatenbank)
{
    // Registration must come before form() builds the entry form, or there is no page for it to
    // add.
    registriere_weiterleitungsseite();
    struct Fall {
        unsigned kv;
        bool datenbank;
        bool reiter;
    } faelle[] = {{27, true, true}, {27, false, false}, {0, true, false}, {2, true, false}, {24, true, false}};
    // The tab needs both conditions, customer 27 and a database. Customer 24 is in the table
    // because it is a version the page itself treats specially, yet it gets no tab.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.kv) + (f.datenbank ? " mit Datenbank" : " ohne Datenbank"));
        kunde(f.kv);
        setze_mit_datenbank(f.datenbank);
        CStoerung* s = stoerung(0, 2, true, 2024);
        s->setze_schreibstatus(true);
        std::map<unsigned, std::string> vorher;
        // Not every customer version gives the fault a record. Without one the snapshot stays
        // empty and is not used, as the loop moves on when there is no tab.
        if (s->gib_meldung()) {
            daten(s).setze_string(734, CQString("Revier Mitte"));
            vorher = spalten(s);
        }
        auto* f_ = form();
        // Shown as a fault opened for writing (no question).
        const bool ohne = true;
        f_->zeige_stoerung(s, &ohne);
        auto* seite = f_->findChild<CWeiterleitung_widget*>(QStringLiteral("weiterleitungWidget"));
        EXPECT_EQ(seite != nullptr, f.reiter);
        EXPECT_EQ(reiter(f_).contains(QStringLiteral("Weiterleitung")), f.reiter);
        if (!seite) continue;
        const int index = f_->ftabWidget->indexOf(seite);
        EXPECT_EQ(f_->ftabWidget->tabText(index), QStringLiteral("Weiterleitung"));
        EXPECT_EQ(f_->ftabWidget->tabToolTip(index), QStringLiteral("Weiterleitung"));
        EXPECT_EQ(seite->gib_stoerung(), s);
        EXPECT_EQ(seite->form.fan5->text(), QStringLiteral("Revier Mitte"));
        // Showing a fault through the whole entry form must be as free of side effects as loading
        // it into the page alone.
        EXPECT_EQ(spalten(s), vorher);
    }
}

TEST_F(Weiterleitung, TextePassenUndBilder)
{
    mitarbeiter();
    CStoerung* s = fall();
    // Fills one row of each kind, so that text fit and pictures cover them all: row 1 with a staff
    // list, row 5 with a plain field and a closing row with a time only.
    daten(s).setze_zeit(MELDEZEIT, zeit(14, 3, 2024, 9, 12));
    daten(s).setze_zeit(739, zeit(14, 3, 2024, 9, 20));
    daten(s).setze_string(730, CQString("Nord"));
    daten(s).setze_string(734, CQString("Revier Mitte"));
    daten(s).setze_zeit(743, zeit(14, 3, 2024, 9, 45));
    daten(s).setze_zeit(750, zeit(14, 3, 2024, 11, 5));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    {
        // The block ends this page's life before the entry form shows the same fault in a page of
        // its own.
        CWeiterleitung_widget seite(nullptr, CQString("weiterleitungWidget"));
        seite.setze_stoerung(s);
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
        seite.resize(775, 383);
        // The pictures are for looking at. The test checks only that they can be saved and
        // compares them with nothing.
        EXPECT_TRUE(seite.grab().save(ablage + QStringLiteral("/weiterleitung.png")));
    }

    registriere_weiterleitungsseite();
    setze_mit_datenbank(true);
    auto* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    auto* seite = f->findChild<CWeiterleitung_widget*>(QStringLiteral("weiterleitungWidget"));
    ASSERT_NE(seite, nullptr);
    // The forwarding tab must be in front for the text check and for the picture, which would
    // otherwise show another page.
    f->ftabWidget->setCurrentWidget(seite);
    QWidget* rahmen = f->gib_subfenster();
    ASSERT_NE(rahmen, nullptr);
    rahmen->resize(900, 820);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(rahmen));
    rahmen->show();
    f->ftabWidget->setCurrentWidget(seite);
    EXPECT_TRUE(f->grab().save(ablage + QStringLiteral("/stoerungserfassung_weiterleitung.png")));
    rahmen->hide();
}

}  // namespace
