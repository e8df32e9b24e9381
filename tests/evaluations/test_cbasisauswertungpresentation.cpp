#include "evaluations/cbasisauswertungpresentation.h"

#include "evaluations/auswertungskonfigurationszeile.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cexceldialog.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QRegularExpression>
#include <QHeaderView>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using orvesta::test::CLogSammler;

// One descriptor of the settings or variations block.
struct SEintrag {
    unsigned art;
    unsigned kennung;
    bool gewaehlt;
    // For kind 2 this decides whether the configuration line carries the value: number 8 without
    // it is written as "8", number 9 with it as "9:w".
    bool zeigt_wert;
    QString wert;
    // Kinds 6 and 8 write the first element to the configuration line in place of wert. Kind 10
    // writes it ahead of wert, as in "5:L:w".
    QStringList liste;
};

// Answers the window's questions from public fields that a test can change between two calls. The
// evu "Alle" is fixed here because it is the fourth field of the expected configuration lines.
class CTestAuswertung : public CBasisAuswertungen {
public:
    CTestAuswertung() : CBasisAuswertungen(nullptr, CQString()) { auswerteevu = CQString("Alle"); }

    bool mit_loeschen() override { return loeschen; }
    bool mit_hoeherer_gewalt() override { return hoehere_gewalt; }
    bool mit_bearbeitung_abgeschlossen() override { return abgeschlossen; }
    bool mit_maske() override { return maske; }
    bool mit_aktion() override { return aktion; }
    bool zeige_konfiguration() override { return konfiguration; }
    bool zeige_einstellungen() override { return einstellungen; }
    CQString gib_text_maske() override { return CQString("Maske X"); }
    CQString gib_tipp_maske() override { return CQString("Tipp Maske"); }
    CQString gib_text_aktion() override { return CQString("Aktion X"); }
    bool hat_filteraktion() override { return eigener_filter; }
    CQString gib_filter_aktionstext() override { return CQString("Filter X"); }
    CQString gib_filter_tooltip() override { return CQString("Tipp Filter"); }
    void filteraktion() override { ++filteraufrufe; }
    CQString gib_tipp_aktion() override { return CQString("Tipp Aktion"); }
    CQString gib_text_loeschen() override { return CQString("Löschen X"); }
    CQString gib_text_hoehere_gewalt() override { return CQString("HG X"); }
    CQString gib_text_bearbeitung_abgeschlossen() override { return CQString("Fertig X"); }
    CQString gib_auswertungsname() override { return name; }
    CQString gib_blattname() override { return blatt; }
    CQString gib_titel() override { return CQString(QStringLiteral("Auswertung ") + name); }
    CQString gib_auswertungstypname(int typ) override { return CQString(QStringLiteral("hilfe_%1").arg(typ)); }
    int gib_aktuelle_auswertung() override { return 12; }
    // Records the year instead of applying it. The field starts at -1, so a recorded 0 can be told
    // from no call at all.
    void setze_jahr(unsigned int jahr) override { gesetztes_jahr = static_cast<int>(jahr); }

    int gib_anzahl_ergebnisse() override { return spalten.size(); }
    bool ist_ergebnis_aktiv(int i) override { return i >= 0 && i < spalten.size() && spalten[i].second; }
    unsigned int gib_ergebnisnummer(int i) override
    {
        return i >= 0 && i < spalten.size() ? static_cast<unsigned>(spalten[i].first) : kUngueltig;
    }

    // QVector::value gives a zeroed entry for an index out of range, so these getters answer with
    // kind 0, unselected and empty instead of failing.
    unsigned int gib_filterart(int i) override { return filter.value(i).art; }
    unsigned int gib_filterkennung(int i) override { return filter.value(i).kennung; }
    bool ist_filter_gewaehlt(int i) override { return filter.value(i).gewaehlt; }
    bool zeigt_filter_wert(int i) override { return filter.value(i).zeigt_wert; }
    CQString gib_filtername(int i, const bool&) override { return CQString(filter.value(i).wert); }
    QStringList gib_filterliste(int i) override { return filter.value(i).liste; }
    unsigned int gib_variationsart(int i) override { return variationen.value(i).art; }
    unsigned int gib_variationskennung(int i) override { return variationen.value(i).kennung; }
    bool ist_variation_gewaehlt(int i) override { return variationen.value(i).gewaehlt; }
    bool zeigt_variation_wert(int i) override { return variationen.value(i).zeigt_wert; }
    CQString gib_variationsname(int i, const bool&) override { return CQString(variationen.value(i).wert); }
    QStringList gib_variationsliste(int i) override { return variationen.value(i).liste; }

    // Use this rather than writing the field alone: num_of_settings in the base has to agree with
    // the list length. setze_variationen does the same for num_of_variation.
    void setze_filter(const QVector<SEintrag>& f)
    {
        filter = f;
        num_of_settings = f.size();
    }
    void setze_variationen(const QVector<SEintrag>& v)
    {
        variationen = v;
        num_of_variation = v.size();
    }

    // The three list actions are offered by default, so a test that expects a refusal switches off
    // exactly the one condition it is about.
    bool loeschen = true;
    bool hoehere_gewalt = true;
    bool abgeschlossen = true;
    bool maske = false;
    bool aktion = false;
    bool eigener_filter = false;
    int filteraufrufe = 0;
    bool konfiguration = true;
    bool einstellungen = true;
    int gesetztes_jahr = -1;
    CQString name = CQString("Netz");
    CQString blatt = CQString("Netz");
    // Result number and whether it is active; inactive ones are left out of the configuration
    // line.
    QVector<QPair<int, bool>> spalten;
    QVector<SEintrag> filter;
    QVector<SEintrag> variationen;
};

// Records the output requests instead of writing files.
class CTestAbstraktion : public CBasisAuswertungAbstraktion {
public:
    struct SAufruf {
        bool transponiert;
        QString kopf, format, datei, blatt;
        bool interaktiv;
    };
    // Keeps the calling convention: the error text is written to the caller's string and that same
    // string is returned. An empty text means success, so setting fehler makes the next export
    // fail.
    CQString& exportiere(CQString& fehlertext, const bool& transponiert, const CQString& kopf,
                         const CQString& format, const CQString& datei, const CQString& blatt,
                         const bool& interaktiv) override
    {
        aufrufe.push_back({transponiert, kopf, format, datei, blatt, interaktiv});
        fehlertext = fehler;
        return fehlertext;
    }
    std::vector<SAufruf> aufrufe;
    CQString fehler;
};

// Names the sector and the entries of the evaluation choice. A test empties sparte to see the
// workbook export refused.
class CTestSektor : public CBasisAWInterface {
public:
    CQString gib_spartenname() override { return sparte; }
    CQString gib_auswertungsname(int typ) override { return CQString(QStringLiteral("Auswertung Nr. %1").arg(typ)); }
    CQString sparte = CQString("zevav");
};

// A sector window as the sectors build it, with the user's answers given
// by the test.
class CTestFenster : public CBasisAuswertungPresentation {
public:
    CTestFenster(CBasisAuswertungControl* control, QWidget* eltern) : CBasisAuswertungPresentation(control, eltern)
    {
        if (eltern) {
            // The panel has to exist and its choice has to be empty before baue_fenster_auf runs,
            // after which the choice holds the offered evaluations. Without a parent none of this
            // is built and just the splitter remains.
            fEinstellungen = new CBasisAuswertungEinstellungen(fsplitter, CQString("CBasisAuswertungEinstellungen"));
            fEinstellungen->fauswertungCombo->clear();
            baue_fenster_auf();
        }
    }
    // Stands in for the file dialog. The proposal is kept for checking, and an empty answer counts
    // as cancelled.
    CQString waehle_csv_datei(const CQString& vorschlag, const CQString&) override
    {
        csv_vorschlaege << vorschlag;
        return csv_antwort;
    }
    bool frage_excel_ziel(const CQString& modus, CQString& mappe, CQString& blatt) override
    {
        ++excel_dialoge;
        // mappe and blatt come in as proposals and go out as the answer, so they are saved before
        // they are overwritten.
        excel_vorschlag = mappe;
        excel_blatt_vorschlag = blatt;
        // Lets the base open its real dialog, for the test that must notice if one appears.
        if (echter_dialog)
            return CBasisAuswertungPresentation::frage_excel_ziel(modus, mappe, blatt);
        mappe = excel_mappe;
        blatt = excel_blatt;
        return excel_ok;
    }
    bool ist_administrator_recht() override { return admin; }

    using CBasisAuswertungPresentation::baue_kontextmenue;
    using CBasisAuswertungPresentation::fLayout;

    QStringList csv_vorschlaege;
    CQString csv_antwort;
    int excel_dialoge = 0;
    CQString excel_vorschlag;
    CQString excel_blatt_vorschlag;
    bool echter_dialog = false;
    CQString excel_mappe = CQString("/tmp/x.xlsx");
    CQString excel_blatt = CQString("Blatt");
    bool excel_ok = true;
    bool admin = true;
};

// The counts come first because the table does not take items outside its range. The line break in
// the header matters for copying, where "Kopf\n2" is expected as "Kopf 2". A cell's text names its
// row and column.
void fuelle(CTable* t, int zeilen, int spalten)
{
    t->setRowCount(zeilen);
    t->setColumnCount(spalten);
    for (int s = 0; s < spalten; ++s)
        t->setHorizontalHeaderItem(s, new QTableWidgetItem(QStringLiteral("Kopf\n%1").arg(s)));
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s)
            t->setItem(z, s, new QTableWidgetItem(QStringLiteral("z%1s%2").arg(z).arg(s)));
}

// Flattens the recorded signals to their first argument, so that a whole batch can be compared as
// one list such as -2, 1, 3, -1.
QList<int> werte(const QSignalSpy& spy)
{
    QList<int> liste;
    for (const QList<QVariant>& a : spy)
        liste << a.at(0).toInt();
    return liste;
}

// Marks one cell per row, in the order given. Passing 9, 2, 5 therefore checks that the window
// sorts the rows itself.
void markiere_zeilen(CTable* t, const QList<int>& zeilen)
{
    t->clearSelection();
    for (int z : zeilen)
        t->waehle_bereich(z, 0, z, 0);
}

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are registered before the lines below write to them.
        registriere_anwendung_einstellungen();
        erzeuge_ovmisc_einstellungen();
        setze_ux_modus(0);
        // Emptied so that no file or workbook from an earlier test sets the output directory or
        // answers the workbook question.
        for (const char* name : {"CsvDatei", "ExcelBook", "ExcelSheet", "AuswJob", "AuswName"})
            setze_einstellung_wert(std::string("/Privat/Auswertung/") + name, "");
        setze_einstellung_wert("/Orvesta/Loeschen_Stoerungen_ueber_Liste", true);
        // No configuration line as head of the csv file, and a decimal point in numbers. Tests
        // that want the other behaviour switch it themselves.
        gib_sv_excel_konf().setze_wert(E_NEIN);
        gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_aw_interface(&fsektor);
        // Must be set before the window is created, because its constructor fills the evaluation
        // choice. Rows 0, 1 and 2 stand for the types 12, 7 and 30.
        gib_angebotene_auswertungen() = {12, 7, 30};

        fhaupt = std::make_unique<QWidget>();
        fcontrol = new CBasisAuswertungControl(nullptr, CQString(), false);
        fabstraktion = new CTestAbstraktion;
        fcontrol->fabstraktion = fabstraktion;
        fauswertung = std::make_unique<CTestAuswertung>();
        // The exports reach the output layer by way of this link; with a null pointer they return
        // false, as ExcelOhneAbstraktionOderSektorFalsch checks.
        fauswertung->fsteuerung = fcontrol;
        ffenster = new CTestFenster(fcontrol, fhaupt.get());
        fcontrol->fpresentation = ffenster;
    }

    void TearDown() override
    {
        // The evaluation outlives the control here, so its pointer is cleared before the control
        // is deleted.
        fauswertung->fsteuerung = nullptr;
        // The guarded pointers turn null if deleting the control takes the output layer or the
        // window with it. Deleting null does nothing, so each object is freed once either way.
        QPointer<CBasisAuswertungAbstraktion> abstraktion(fabstraktion);
        QPointer<CBasisAuswertungPresentation> fenster(ffenster);
        delete fcontrol;
        delete fenster.data();
        delete abstraktion.data();
        fauswertung.reset();
        fhaupt.reset();
        // fsektor is a member of the fixture and goes with it, so the global pointer must not keep
        // pointing there.
        setze_aw_interface(nullptr);
        gib_angebotene_auswertungen().clear();
    }

    // Binds as type 12, the number that also opens the expected configuration lines and ends the
    // help key.
    void binde(bool automatisch = false) { ffenster->setze_auswertung(fauswertung.get(), 12, automatisch); }

    orvesta::test::TempArbeitsverzeichnis fverz;
    CTestSektor fsektor;
    std::unique_ptr<QWidget> fhaupt;
    CBasisAuswertungControl* fcontrol = nullptr;
    CTestAbstraktion* fabstraktion = nullptr;
    std::unique_ptr<CTestAuswertung> fauswertung;
    CTestFenster* ffenster = nullptr;
};

// ---------------------------------------------------------------------------
// Structure and states

TEST_F(FensterTest, BaueAufLegtKnopfreiheUndSplitterWieVorgegeben)
{
    QGridLayout* l = ffenster->fLayout;
    ASSERT_NE(l, nullptr);
    // The position in this list is the grid column, and the null entry is the spacer between the
    // two groups. A new button shifts the columns after it and also changes the width of 14 that
    // the splitter must span.
    const QList<QWidget*> reihe = {ffenster->fhelpButton,  ffenster->fmaskeButton,   ffenster->fsavesetButton,
                                   ffenster->fconfigButton, ffenster->factionButton, ffenster->ffilterButton,
                                   ffenster->frefreshButton, nullptr,                 ffenster->fcsvButton,    ffenster->fexcelButton,
                                   ffenster->fmarkButton,   ffenster->fcopyButton,   ffenster->fprintButton,
                                   ffenster->fokButton};
    for (int s = 0; s < reihe.size(); ++s) {
        QLayoutItem* item = l->itemAtPosition(1, s);
        ASSERT_NE(item, nullptr) << s;
        if (reihe[s])
            EXPECT_EQ(item->widget(), reihe[s]) << s;
        else
            EXPECT_NE(item->spacerItem(), nullptr);
    }
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    l->getItemPosition(l->indexOf(ffenster->gib_splitter()), &zeile, &spalte, &hoehe, &breite);
    EXPECT_EQ(std::vector<int>({zeile, spalte, hoehe, breite}), std::vector<int>({0, 0, 1, 14}));
    EXPECT_EQ(ffenster->gib_splitter()->objectName(), QStringLiteral("CSplittWidget"));
    ASSERT_NE(ffenster->gib_tabelle(), nullptr);
    EXPECT_EQ(ffenster->gib_tabelle()->objectName(), QStringLiteral("ftabelle"));
    EXPECT_EQ(ffenster->gib_splitter()->gib_links(), ffenster->gib_einstellungen());
    EXPECT_EQ(ffenster->gib_splitter()->gib_rechts(), ffenster->gib_tabelle());
    EXPECT_EQ(ffenster->frefreshButton->text(), QStringLiteral("Tabelle aktualisieren"));
    EXPECT_EQ(ffenster->fokButton->toolTip(), QStringLiteral("Schließen"));
    EXPECT_EQ(ffenster->fmarkButton->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(ffenster->windowTitle(), QStringLiteral("Auswertung"));
    EXPECT_EQ(ffenster->gib_auswertungstyp(), 99999999);
}

TEST_F(FensterTest, OhneElternNurDerSplitter)
{
    // Built without a control as well, so construction and the refused call below must cope with
    // both being null.
    CTestFenster ohne(nullptr, nullptr);
    EXPECT_NE(ohne.gib_splitter(), nullptr);
    EXPECT_EQ(ohne.fLayout, nullptr);
    EXPECT_EQ(ohne.fokButton, nullptr);
    EXPECT_EQ(ohne.gib_subfenster(), nullptr);
    ohne.baue_fenster_auf();  // refused: no table, no crash
    EXPECT_EQ(ohne.gib_tabelle(), nullptr);
}

TEST_F(FensterTest, AuswertungsauswahlGibtTypnummerDerZeile)
{
    CComboBox* combo = ffenster->gib_auswertungscombo();
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Auswertung Nr. 7"));
    QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::auswertung_signal);
    // The slot turns the row into the type offered at that place: 2 gives 30, 0 gives 12, and a
    // row past the end gives 0.
    ffenster->auswertunggewaehlt_slot(2);
    ffenster->auswertunggewaehlt_slot(0);
    ffenster->auswertunggewaehlt_slot(9);
    EXPECT_EQ(werte(spy), QList<int>({30, 12, 0}));
}

// The choice follows the evaluation handed to the window, without asking
// for a switch; a type it does not offer leaves it as it is.
TEST_F(FensterTest, AuswahlZeigtDieGezeigteAuswertung)
{
    CComboBox* combo = ffenster->gib_auswertungscombo();
    ASSERT_EQ(combo->count(), 3);
    // Must stay empty. A signal would request a switch to the evaluation that is already being
    // shown.
    QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::auswertung_signal);
    ffenster->setze_auswertung(fauswertung.get(), 30, false);
    EXPECT_EQ(combo->currentIndex(), 2);
    ffenster->setze_auswertung(fauswertung.get(), 7, false);
    EXPECT_EQ(combo->currentIndex(), 1);
    ffenster->setze_auswertung(fauswertung.get(), 99, false);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(FensterTest, LaufstatusTexteFarbenUndPanel)
{
    struct SFall {
        int status;
        bool veraltet;
        QString text;
        QColor farbe;
        bool panel_aktiv;
    };
    const SFall faelle[] = {{0, false, "Tabelle aktualisieren", Qt::black, true},
                            {0, true, "Tabelle aktualisieren", Qt::red, true},
                            {1, false, "Abbruch Aktualisierung", Qt::black, false},
                            {1, true, "Abbruch Aktualisierung", Qt::black, false},
                            {2, false, "???", Qt::black, false}};
    QPushButton* k = ffenster->frefreshButton;
    for (const SFall& f : faelle) {
        ffenster->zeige_laufstatus(f.status, f.veraltet);
        EXPECT_EQ(k->text(), f.text) << f.status;
        EXPECT_EQ(k->palette().color(k->foregroundRole()), f.farbe) << f.status << f.veraltet;
        EXPECT_EQ(ffenster->gib_einstellungen()->fauswertungCombo->isEnabled(), f.panel_aktiv) << f.status;
    }
}

TEST_F(FensterTest, AktualisierenImLeerlaufSendetUndGibtAusgabeFrei)
{
    binde();
    QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::tableaktualisieren_signal);
    // An outdated table may not be exported or acted on, so csv, workbook and action are locked
    // until the next refresh.
    ffenster->markiere_tabelle_veraltet();
    EXPECT_FALSE(ffenster->fcsvButton->isEnabled());
    EXPECT_FALSE(ffenster->fexcelButton->isEnabled());
    EXPECT_FALSE(ffenster->factionButton->isEnabled());
    EXPECT_EQ(ffenster->frefreshButton->palette().color(ffenster->frefreshButton->foregroundRole()),
              QColor(Qt::red));
    // A stop request left over from an earlier run. The click has to clear it, or the new run
    // would start with the request already set.
    fauswertung->fabbruch = true;
    ffenster->frefreshButton->click();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(fauswertung->fabbruch);
    EXPECT_TRUE(ffenster->fcsvButton->isEnabled());
    EXPECT_TRUE(ffenster->fexcelButton->isEnabled());
    EXPECT_TRUE(ffenster->factionButton->isEnabled());
}

TEST_F(FensterTest, AktualisierenWaehrendDesLaufsBrichtAbOhneSignal)
{
    binde();
    QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::tableaktualisieren_signal);
    // While a run is on, the same button means stop: it sets fabbruch and does not ask for a
    // second run.
    ffenster->zeige_laufstatus(1, false);
    ffenster->frefreshButton->click();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(fauswertung->fabbruch);
}

TEST_F(FensterTest, PanelAenderungMachtTabelleVeraltet)
{
    binde();
    // Sent by hand in place of a user's change in the panel, to check that the window is connected
    // to it.
    emit ffenster->gib_einstellungen()->setting_geaendert_signal();
    EXPECT_FALSE(ffenster->fexcelButton->isEnabled());
    EXPECT_EQ(ffenster->frefreshButton->text(), QStringLiteral("Tabelle aktualisieren"));
}

TEST_F(FensterTest, BindenSetztKnoepfeTitelUndHilfeschluessel)
{
    fauswertung->maske = true;
    fauswertung->aktion = false;
    fauswertung->konfiguration = false;
    binde();
    EXPECT_FALSE(ffenster->fmaskeButton->isHidden());
    EXPECT_EQ(ffenster->fmaskeButton->text(), QStringLiteral("Maske X"));
    EXPECT_EQ(ffenster->fmaskeButton->toolTip(), QStringLiteral("Tipp Maske"));
    EXPECT_TRUE(ffenster->factionButton->isHidden());
    EXPECT_TRUE(ffenster->fconfigButton->isHidden());
    EXPECT_EQ(ffenster->windowTitle(), QStringLiteral("Auswertung Netz"));
    EXPECT_EQ(ffenster->fhelpButton->objectName(), QStringLiteral("hilfe_12"));
    EXPECT_TRUE(ffenster->isVisible());

    fauswertung->einstellungen = false;
    fauswertung->aktion = true;
    // Binding again must read the offers afresh, so the action button hidden by the first binding
    // is shown now and the settings box goes away.
    binde();
    EXPECT_TRUE(ffenster->gib_einstellungen()->settingBox->isHidden());
    EXPECT_FALSE(ffenster->factionButton->isHidden());
    EXPECT_EQ(ffenster->factionButton->text(), QStringLiteral("Aktion X"));
}

// An evaluation's own filter: its button only when offered; a click runs
// the dialog and marks the shown result outdated.
TEST_F(FensterTest, EigenerFilterknopfNurWennAngebotenUndMachtTabelleVeraltet)
{
    binde();
    EXPECT_TRUE(ffenster->ffilterButton->isHidden());
    fauswertung->eigener_filter = true;
    binde();
    ASSERT_FALSE(ffenster->ffilterButton->isHidden());
    EXPECT_EQ(ffenster->ffilterButton->text(), QStringLiteral("Filter X"));
    EXPECT_EQ(ffenster->ffilterButton->toolTip(), QStringLiteral("Tipp Filter"));
    // The click goes through the window, which calls the evaluation's filteraktion once and then
    // marks the table as outdated.
    ffenster->ffilterButton->click();
    EXPECT_EQ(fauswertung->filteraufrufe, 1);
    EXPECT_EQ(ffenster->frefreshButton->text(), QStringLiteral("Tabelle aktualisieren"));
}

TEST_F(FensterTest, AutomatischesFensterWirdNieGezeigt)
{
    // Once bound as automatic, the window stays hidden for good, so a later interactive binding
    // cannot bring it up.
    binde(true);
    EXPECT_FALSE(ffenster->isVisible());
    EXPECT_TRUE(ffenster->ist_automatisch());
    binde(false);  // a later interactive binding does not show it either
    EXPECT_FALSE(ffenster->isVisible());
}

TEST_F(FensterTest, SpannungsgruppeNachZeile)
{
    binde();
    CBasisAuswertungEinstellungen* p = ffenster->gib_einstellungen();
    p->fspgCombo->clear();
    p->fspgCombo->addItem(QStringLiteral("10 kV"));
    p->fspgCombo->addItem(QString());
    p->fspgCombo->addItem(QStringLiteral("0,4 kV"));
    // Two numbers for three rows, and the middle row has no text. Row 0 gives 5. Row 1 has the
    // number 6 but an empty text, row 2 has no number and -1 is no row, so these give 99999999.
    p->fspgNummern = {5, 6};
    const std::pair<int, int> faelle[] = {{0, 5}, {1, 99999999}, {2, 99999999}, {-1, 99999999}};
    for (const auto& f : faelle) {
        // Reset before each row, so that the result has to come from this call and not from the
        // one before.
        fauswertung->auswertespg = 1;
        ffenster->spggewaehlt_slot(f.first);
        EXPECT_EQ(fauswertung->auswertespg, f.second) << f.first;
    }
    EXPECT_FALSE(ffenster->fcsvButton->isEnabled());
}

// The year is read from the text of the choice, so "2021" gives 2021 and a text that is no number,
// such as "Alle", gives 0.
TEST_F(FensterTest, JahrAusDemText)
{
    binde();
    CComboBox* jahr = ffenster->gib_einstellungen()->fjahrCombo;
    jahr->clear();
    jahr->addItem(QStringLiteral("Alle"));
    jahr->addItem(QStringLiteral("2021"));
    jahr->setCurrentIndex(1);
    ffenster->jahrgewaehlt_slot(1);
    EXPECT_EQ(fauswertung->gesetztes_jahr, 2021);
    jahr->setCurrentIndex(0);
    ffenster->jahrgewaehlt_slot(0);
    EXPECT_EQ(fauswertung->gesetztes_jahr, 0);
}

TEST_F(FensterTest, SchliessenMeldetDerSteuerungMinusEins)
{
    binde();
    QSignalSpy spy(fcontrol, &CBasisAuswertungControl::auswertung_signal);
    ffenster->fokButton->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_EQ(ffenster->gib_subfenster(), nullptr);
    QPointer<CBasisAuswertungPresentation> fenster(ffenster);
    // Objects given to deleteLater go only when their event is delivered. Sending these events
    // here makes a wrongly scheduled deletion of the window show up in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenster.isNull());  // the frame went, the control's window stays
    EXPECT_FALSE(ffenster->isVisible());
}

TEST_F(FensterTest, KopfklickUndDoppelklickWerdenWeitergegeben)
{
    // The double click must send the clicked row 3, not the marked rows 0 and 1. Of the two direct
    // calls just the one with button 1 gets through.
    fuelle(ffenster->gib_tabelle(), 4, 2);
    QSignalSpy kopf(ffenster, &CBasisAuswertungPresentation::tableHeaderClicked_signal);
    QSignalSpy zeile(ffenster, &CBasisAuswertungPresentation::event_in_zeile_signal);
    emit ffenster->gib_tabelle()->horizontalHeader()->sectionClicked(1);
    markiere_zeilen(ffenster->gib_tabelle(), {0, 1});
    emit ffenster->gib_tabelle()->cellDoubleClicked(3, 1);
    ffenster->table_doubleclicked(2, 0, 2, QPoint());  // right button: nothing
    ffenster->table_doubleclicked(2, 0, 1, QPoint());
    EXPECT_EQ(werte(kopf), QList<int>({1}));
    EXPECT_EQ(werte(zeile), QList<int>({3, 2}));
}

TEST_F(FensterTest, PanelbreiteNurMitScrollmodusUndEinmalProAuswertung)
{
    // Scroll mode off: neither the splitter nor the control's signal
    // changes the width.
    setze_einstellung_wert("/Privat/scrollen_auswertung", false);
    binde();
    ffenster->fsplitsignal(true);
    ffenster->fcontrol_signal();
    // Gives a delayed width change time to happen, so that the 0 below means unchanged and not
    // merely not yet changed.
    QTest::qWait(600);
    EXPECT_EQ(ffenster->gib_einstellungen()->minimumWidth(), 0);
    EXPECT_EQ(fauswertung->fbreite_einstellungen, 0);

    setze_einstellung_wert("/Privat/scrollen_auswertung", true);
    // Scroll mode is switched on before this second window is built, since the panel's scroll area
    // asserted below must be there.
    CBasisAuswertungControl control(nullptr, CQString(), false);
    QWidget haupt;
    auto* fenster = new CTestFenster(&control, &haupt);
    fenster->setze_auswertung(fauswertung.get(), 12, false);
    QScrollArea* bereich = fenster->gib_einstellungen()->fAuswertungEinstellungenView;
    ASSERT_NE(bereich, nullptr);
    QCoreApplication::processEvents();
    fenster->fsplitsignal(false);
    EXPECT_EQ(fenster->gib_einstellungen()->minimumWidth(), 0);
    // The width that shows the content without cutting it: content, vertical scroll bar, 2 pixels
    // and the layout margin on both sides.
    const int erwartet = bereich->widget()->width() + bereich->verticalScrollBar()->width() + 2 + 2 * gib_layout_rand();
    fenster->fsplitsignal(true);
    EXPECT_EQ(fenster->gib_einstellungen()->minimumWidth(), erwartet);
    EXPECT_EQ(fauswertung->fbreite_einstellungen, erwartet);

    // The same object keeps its width; another one measures its own.
    fauswertung->fbreite_einstellungen = 333;
    // The evaluation already carries a width, 333, so the window takes it over instead of
    // measuring again.
    fenster->fensteraktiviert(fenster);
    EXPECT_EQ(fenster->gib_einstellungen()->minimumWidth(), 333);
    // Starts with width 0, so the window has to measure for it and must not carry over the 333.
    CTestAuswertung zweite;
    fenster->setze_auswertung(&zweite, 12, false);
    fenster->fcontrol_signal();
    QTest::qWait(600);
    EXPECT_EQ(zweite.fbreite_einstellungen, fenster->gib_einstellungen()->minimumWidth());
    EXPECT_GT(zweite.fbreite_einstellungen, 10);
    EXPECT_NE(zweite.fbreite_einstellungen, 333);
    // Deleted by hand while zweite, the parent and the control still exist. At the end of the test
    // zweite would go first, and the window is bound to it.
    delete fenster;
    // SetUp does not write this setting, so it is put back here for the tests that follow.
    setze_einstellung_wert("/Privat/scrollen_auswertung", false);
}

// ---------------------------------------------------------------------------
// Row batches

TEST_F(FensterTest, StapelFormUndEmpfaengerFuerNullEinsDreiZeilen)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 12, 3);
    struct SFall {
        QList<int> markiert;
        QList<int> gesendet;
    };
    // A batch is the negated number of rows, then the rows in ascending order, then -1. Rows 9, 2,
    // 5 give -3, 2, 5, 9, -1; with nothing marked, nothing is sent.
    const SFall faelle[] = {{{}, {}}, {{4}, {-1, 4, -1}}, {{9, 2, 5}, {-3, 2, 5, 9, -1}}};
    for (const SFall& f : faelle) {
        ffenster->zeige_laufstatus(0, false);
        // The previous row may have locked the button, so it is freed first. After a batch it must
        // be locked again, because the table no longer matches the data.
        ffenster->fcsvButton->setEnabled(true);
        QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::event_rmb_zeile_signal);
        markiere_zeilen(ffenster->gib_tabelle(), f.markiert);
        ffenster->deleteFromList();
        EXPECT_EQ(werte(spy), f.gesendet);
        EXPECT_TRUE(ffenster->gib_tabelle()->selectedRanges().isEmpty());
        EXPECT_EQ(ffenster->fcsvButton->isEnabled(), f.markiert.isEmpty()) << f.markiert.size();

        // The receiver sees exactly one batch with the rows in order.
        CZeilenStapel stapel;
        // nimm returns true when a value completes a batch, and gib_zeilen then gives its rows.
        // Afterwards no batch may be left open.
        QList<QVector<int>> stapel_fertig;
        for (int wert : f.gesendet)
            if (stapel.nimm(wert))
                stapel_fertig << stapel.gib_zeilen();
        QList<int> sortiert = f.markiert;
        std::sort(sortiert.begin(), sortiert.end());
        if (f.markiert.isEmpty()) {
            EXPECT_TRUE(stapel_fertig.isEmpty());
        } else {
            ASSERT_EQ(stapel_fertig.size(), 1) << f.markiert.size();
            EXPECT_EQ(stapel_fertig[0].toList(), sortiert);
        }
        EXPECT_FALSE(stapel.ist_offen());
    }
}

// -1 has two meanings: it opens a batch of one when none is open and closes the open one
// otherwise. The values -1, 4, -1, -1, 7, -1 are therefore two batches, and the 3 after them
// stands alone as a third.
TEST(ZeilenStapel, EinzelstapelNichtMitEndemarkeVerwechselt)
{
    // Two batches of one in a row, then a lone row: three batches.
    CZeilenStapel stapel;
    QList<QVector<int>> fertig;
    for (int wert : {-1, 4, -1, -1, 7, -1, 3})
        if (stapel.nimm(wert))
            fertig << stapel.gib_zeilen();
    EXPECT_EQ(fertig, (QList<QVector<int>>{{4}, {7}, {3}}));
}

TEST_F(FensterTest, ListenaktionenPruefenRechtUndSchutzErneut)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 5, 2);
    // Each case starts from a state where the action is allowed, and vorbereiten takes one
    // condition away. slot and signal say what is called and where the rows must arrive.
    struct SFall {
        const char* name;
        std::function<void()> vorbereiten;
        void (*slot)(CBasisAuswertungPresentation&);
        void (CBasisAuswertungPresentation::*signal)(int);
        bool erwartet;
    };
    // Undoes what a case changed. It also runs after the last one, because the mode and the
    // setting outlive this test.
    auto reset = [this]() {
        ffenster->admin = true;
        setze_ux_modus(0);
        setze_einstellung_wert("/Orvesta/Loeschen_Stoerungen_ueber_Liste", true);
        fauswertung->loeschen = fauswertung->hoehere_gewalt = fauswertung->abgeschlossen = true;
    };
    using P = CBasisAuswertungPresentation;
    // Deleting is open to non-administrators while the setting allows it. Moving needs an
    // administrator and mode 0. The other two actions depend just on the evaluation offering them.
    const SFall faelle[] = {
        {"loeschen admin", [] {}, [](P& p) { p.deleteFromList(); }, &P::event_rmb_zeile_signal, true},
        {"loeschen jeder", [this] { ffenster->admin = false; }, [](P& p) { p.deleteFromList(); }, &P::event_rmb_zeile_signal, true},
        {"loeschen gesperrt",
         [this] {
             ffenster->admin = false;
             setze_einstellung_wert("/Orvesta/Loeschen_Stoerungen_ueber_Liste", false);
         },
         [](P& p) { p.deleteFromList(); }, &P::event_rmb_zeile_signal, false},
        {"loeschen nicht angeboten", [this] { fauswertung->loeschen = false; }, [](P& p) { p.deleteFromList(); },
         &P::event_rmb_zeile_signal, false},
        {"verschieben admin", [] {}, [](P& p) { p.moveFromList(); }, &P::event_move_zeile_signal, true},
        {"verschieben kein admin", [this] { ffenster->admin = false; }, [](P& p) { p.moveFromList(); }, &P::event_move_zeile_signal,
         false},
        {"verschieben gas", [] { setze_ux_modus(1); }, [](P& p) { p.moveFromList(); }, &P::event_move_zeile_signal, false},
        {"hoehere gewalt", [] {}, [](P& p) { p.setHGFromList(); }, &P::event_setHG_zeile_signal, true},
        {"hoehere gewalt nicht angeboten", [this] { fauswertung->hoehere_gewalt = false; }, [](P& p) { p.setHGFromList(); },
         &P::event_setHG_zeile_signal, false},
        {"abgeschlossen", [] {}, [](P& p) { p.BearbeitungAbgeschlossenFromList(); },
         &P::event_BearbeitungAbgeschlossen_zeile_signal, true},
        {"abgeschlossen nicht angeboten", [this] { fauswertung->abgeschlossen = false; },
         [](P& p) { p.BearbeitungAbgeschlossenFromList(); }, &P::event_BearbeitungAbgeschlossen_zeile_signal, false},
    };
    for (const SFall& f : faelle) {
        reset();
        f.vorbereiten();
        QSignalSpy spy(ffenster, f.signal);
        markiere_zeilen(ffenster->gib_tabelle(), {1, 3});
        f.slot(*ffenster);
        // Two marked rows open with -2. A refused action sends nothing, not even an empty batch,
        // yet the selection is cleared in both cases.
        EXPECT_EQ(werte(spy), f.erwartet ? QList<int>({-2, 1, 3, -1}) : QList<int>()) << f.name;
        EXPECT_TRUE(ffenster->gib_tabelle()->selectedRanges().isEmpty()) << f.name;
    }
    reset();
}

TEST_F(FensterTest, KontextmenueEintraegeNachSektorUndRecht)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 3, 2);
    markiere_zeilen(ffenster->gib_tabelle(), {1});
    auto menue_text = [this]() {
        // The menu is built without being shown and belongs to the caller. A null pointer means
        // that there is nothing to open.
        std::unique_ptr<QMenu> m(ffenster->baue_kontextmenue());
        QStringList teile;
        if (!m)
            return QStringLiteral("kein Menü");
        // Writes an entry as its object name with "(aus)" if disabled, so that order, presence and
        // state can be compared in one text.
        for (QAction* a : m->actions())
            teile << a->objectName() + (a->isEnabled() ? "" : "(aus)");
        return teile.join(QLatin1Char(' '));
    };
    EXPECT_EQ(menue_text(), QStringLiteral("loeschen verschieben maske abgeschlossen hoeheregewalt beenden"));
    ffenster->admin = false;
    EXPECT_EQ(menue_text(), QStringLiteral("loeschen verschieben(aus) maske abgeschlossen hoeheregewalt beenden"));
    setze_einstellung_wert("/Orvesta/Loeschen_Stoerungen_ueber_Liste", false);
    // An action the evaluation does not offer disappears from the menu, whereas one the user may
    // not run stays in it, disabled.
    fauswertung->abgeschlossen = false;
    fauswertung->hoehere_gewalt = false;
    EXPECT_EQ(menue_text(), QStringLiteral("loeschen(aus) verschieben(aus) maske beenden"));
    // In mode 1 the move entry is gone altogether instead of disabled.
    setze_ux_modus(1);
    EXPECT_EQ(menue_text(), QStringLiteral("loeschen(aus) maske beenden"));
    // Without the delete offer there is no menu at all here, although the mask entry was still
    // listed one step before.
    fauswertung->loeschen = false;
    EXPECT_EQ(menue_text(), QStringLiteral("kein Menü"));
    fauswertung->loeschen = true;
    ffenster->gib_tabelle()->clearSelection();
    EXPECT_EQ(menue_text(), QStringLiteral("kein Menü"));
    setze_ux_modus(0);
}

TEST_F(FensterTest, MaskeOeffnetHoechstensDieEingestellteZahl)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 30, 2);
    QSignalSpy spy(ffenster, &CBasisAuswertungPresentation::event_in_zeile_signal);
    // Marks 25 rows, far above the limit of 10 that holds before the setting is changed. The first
    // ten in row order are opened.
    ffenster->gib_tabelle()->waehle_bereich(0, 0, 24, 0);
    ffenster->fmaskebutton_clicked();
    EXPECT_EQ(werte(spy), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    struct SFall {
        int wert;
        int anzahl;
    };
    CVariableSteuer<int>& masken = gib_sv_anzahl_masken();
    // The setting is kept between 1 and 10: 3 stays 3, 0 and -4 become 1, and 99999999 becomes 10.
    for (const SFall f : {SFall{3, 3}, SFall{0, 1}, SFall{-4, 1}, SFall{99999999, 10}}) {
        masken.setze_wert(f.wert);
        spy.clear();
        ffenster->gib_tabelle()->clearSelection();
        // Marks two columns this time, so a row with two marked cells must still be counted once.
        ffenster->gib_tabelle()->waehle_bereich(0, 0, 24, 1);
        ffenster->fmaskebutton_clicked();
        EXPECT_EQ(spy.count(), f.anzahl) << f.wert;
        if (!spy.isEmpty())
            EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    }
}

// ---------------------------------------------------------------------------
// Configuration line

TEST_F(FensterTest, KonfigurationszeileFaelle)
{
    binde();
    struct SFall {
        const char* name;
        QVector<QPair<int, bool>> spalten;
        QVector<SEintrag> filter;
        QVector<SEintrag> variationen;
        QString zeile;
    };
    // In the second case 5 is inactive and drops out, which leaves "3,7". The kind 6 filter gives
    // "47:A*", and the kind 1 variation is written as "2" although it is not selected. Kinds 0 and
    // 4 are written when selected, while kinds 3, 5 and 10 also appear unselected. Semicolons in
    // list elements are removed, as they separate the fields.
    const SFall faelle[] = {
        {"leer", {}, {}, {}, "12;Netz;Blatt1;Alle;99999999;;;;"},
        {"Beispiel",
         {{3, true}, {5, false}, {7, true}},
         {{6, 47, true, false, "x", {"A*"}}},
         {{1, 2, false, false, "", {}}},
         "12;Netz;Blatt1;Alle;99999999;3,7;47:A*;2;"},
        {"Listenelement ohne Semikolon", {}, {{6, 1, false, false, "", {"a;b", "c"}}}, {}, "12;Netz;Blatt1;Alle;99999999;;1:ab;;"},
        {"Typ 2 ohne Wert", {}, {{2, 8, true, false, "w", {}}, {2, 9, true, true, "w", {}}}, {},
         "12;Netz;Blatt1;Alle;99999999;;8,9:w;;"},
        {"Typ 3 und 5 ungewaehlt", {}, {{3, 1, false, true, "u", {}}, {5, 2, false, false, "v", {}}}, {},
         "12;Netz;Blatt1;Alle;99999999;;1:u,2:v;;"},
        {"ungewaehlt weg", {}, {{0, 1, false, false, "", {}}, {4, 2, false, false, "v", {}}, {4, 3, true, false, "v", {}}},
         {}, "12;Netz;Blatt1;Alle;99999999;;3:v;;"},
        {"Typ 10", {}, {{10, 4, false, false, "w", {}}, {10, 5, false, false, "w", {"L"}}}, {},
         "12;Netz;Blatt1;Alle;99999999;;4,5:L:w;;"},
        {"Variationen", {}, {},
         {{0, 1, false, false, "", {}}, {16, 2, true, false, "", {}}, {5, 3, false, false, "x", {}}, {8, 4, true, false, "", {"q;r"}}},
         "12;Netz;Blatt1;Alle;99999999;;;2,3:x,4:qr;"},
    };
    for (const SFall& f : faelle) {
        fauswertung->spalten = f.spalten;
        // Set through the helpers, so that the number of filters and variations changes with each
        // case.
        fauswertung->setze_filter(f.filter);
        fauswertung->setze_variationen(f.variationen);
        EXPECT_EQ(QString(ffenster->gib_konfigurationszeile(CQString("Netz"), CQString("Blatt1"))), f.zeile) << f.name;
    }
}

TEST_F(FensterTest, KonfigurationszeileMitFeindlichenNamenLiestGleichZurueck)
{
    setze_app_modus(0);
    binde();
    fauswertung->auswertespg = 3;
    fauswertung->spalten = {{3, true}, {7, true}};
    // This value comes from wert and not from a list, so its semicolon must be kept and read back
    // as "47:a;b".
    fauswertung->setze_filter({{4, 47, true, false, "a;b", {}}});
    fauswertung->setze_variationen({{1, 2, false, false, "", {}}});
    struct SFall {
        QString name, blatt, evu;
    };
    // The texts hold what could break the line: the field and list separators, outer blanks, a
    // quote, and marks like %1 that a text built with QString::arg might replace.
    const SFall faelle[] = {{"Netz;Ost", "Blatt;1", "E;V"},
                            {"Netz,Ost", "B,l", "1,2"},
                            {" Netz ", "Blatt ", " Alle"},
                            {"Netz%1%5", "S%2", "Alle"},
                            {"Ne\"tz", "Blatt", "Alle"}};
    for (const SFall& f : faelle) {
        fauswertung->auswerteevu = CQString(f.evu);
        const CQString zeile = ffenster->gib_konfigurationszeile(CQString(f.name), CQString(f.blatt));
        // Reads with the same parser that stored lines go through. The returned object belongs to
        // the caller.
        std::unique_ptr<CBasisAuswertKonf> konf(konf_from_string(zeile));
        ASSERT_NE(konf, nullptr) << zeile.toStdString();
        EXPECT_EQ(QString(konf->gib_name()), f.name) << zeile.toStdString();
        EXPECT_EQ(QString(konf->gib_blatt()), f.blatt) << zeile.toStdString();
        EXPECT_EQ(QString(konf->gib_evu()), f.evu) << zeile.toStdString();
        EXPECT_EQ(konf->gib_nummer(), 12);
        EXPECT_EQ(konf->gib_spg(), 3);
        EXPECT_EQ(konf->gib_spalten(), QList<int>({3, 7}));
        EXPECT_EQ(konf->gib_filter(), QStringList({"47:a;b"})) << zeile.toStdString();
        EXPECT_EQ(konf->gib_variationen(), QStringList({"2"}));
    }
}

TEST_F(FensterTest, UnschreibbarerNameWirdAbgelehnt)
{
    binde();
    CLogSammler log;
    // A quote together with a separator, or at the start, cannot be written so that it reads back
    // the same. The result is then an empty line and a log entry. A quote inside a plain name, as
    // in the test above, is accepted.
    EXPECT_TRUE(ffenster->gib_konfigurationszeile(CQString("A;\"B"), CQString("S")).isEmpty());
    EXPECT_TRUE(ffenster->gib_konfigurationszeile(CQString("\"A"), CQString("S")).isEmpty());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Konfigurationszeile nicht gespeichert")));
}

// ---------------------------------------------------------------------------
// Output

TEST(SichererDateiname, Faelle)
{
    // Characters that separate paths or are not allowed in file names become one underscore each,
    // as does a line break: "<x>|"y"" gives "_x___y_". A dot at the end is dropped. Names with
    // nothing usable left, such as "..", become "_".
    const std::pair<QString, QString> faelle[] = {
        {"Netz", "Netz"},         {"A/B", "A_B"},         {"..\\..\\x", ".._.._x"}, {"a:b*c?d", "a_b_c_d"},
        {"<x>|\"y\"", "_x___y_"}, {"..", "_"},            {"", "_"},                {"zeile\nneu", "zeile_neu"},
        {"Störung 2021", "Störung 2021"}, {"ende.", "ende"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QString(gib_sicherer_dateiname(CQString(f.first))), f.second) << f.first.toStdString();
}

TEST_F(FensterTest, CsvUnbeaufsichtigtInsArbeitsverzeichnisMitSicheremNamen)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 2, 2);
    struct SFall {
        QString blatt, anfang;
    };
    // Separators in the sheet name must not lead out of the working directory: "../../etc/x"
    // becomes the start of a plain file name.
    const SFall faelle[] = {{"Netz", "Netz_"}, {"../../etc/x", ".._.._etc_x_"}, {"a:b", "a_b_"}};
    for (const SFall& f : faelle) {
        fabstraktion->aufrufe.clear();
        fauswertung->blatt = CQString(f.blatt);
        EXPECT_TRUE(ffenster->exportiere_csv(false));
        ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
        const auto& a = fabstraktion->aufrufe[0];
        const QFileInfo info(a.datei);
        EXPECT_EQ(info.absolutePath(), QDir(fverz.qpfad()).absolutePath()) << a.datei.toStdString();
        EXPECT_TRUE(info.fileName().startsWith(f.anfang)) << a.datei.toStdString();
        // Date and time follow the name, eight and six digits, so that unattended runs at
        // different seconds do not share a file name.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("_\\d{8}_\\d{6}\\.csv$")).match(a.datei).hasMatch());
        EXPECT_EQ(a.format, QStringLiteral("csv"));
        EXPECT_TRUE(a.blatt.isEmpty());
        EXPECT_FALSE(a.interaktiv);
        EXPECT_TRUE(a.kopf.isEmpty());
    }
    EXPECT_TRUE(ffenster->csv_vorschlaege.isEmpty());

    // The last chosen file gives the directory of the next proposal.
    QDir(fverz.qpfad()).mkpath(QStringLiteral("ablage"));
    // The named file itself is not there; just its directory is used, and the new file gets a
    // fresh name in it.
    setze_einstellung_wert("/Privat/Auswertung/CsvDatei", CQString(fverz.qpfad("ablage/letzte.csv")));
    fabstraktion->aufrufe.clear();
    EXPECT_TRUE(ffenster->exportiere_csv(false));
    ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
    EXPECT_EQ(QFileInfo(fabstraktion->aufrufe[0].datei).absolutePath(), QDir(fverz.qpfad("ablage")).absolutePath());
}

TEST_F(FensterTest, CsvInteraktivFragtUndSchreibtKopf)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 2, 2);
    // An empty answer is a cancelled dialog: the export returns false and asks the output layer
    // for nothing.
    ffenster->csv_antwort = CQString();
    EXPECT_FALSE(ffenster->exportiere_csv(true));
    EXPECT_EQ(ffenster->csv_vorschlaege.size(), 1);
    EXPECT_TRUE(fabstraktion->aufrufe.empty());

    // Turns on the head line, which is the configuration line with the evaluation's own name and
    // sheet.
    gib_sv_excel_konf().setze_wert(E_JA);
    ffenster->csv_antwort = CQString(fverz.qpfad("gewaehlt.csv"));
    EXPECT_TRUE(ffenster->exportiere_csv(true));
    ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
    EXPECT_EQ(fabstraktion->aufrufe[0].datei, fverz.qpfad("gewaehlt.csv"));
    EXPECT_EQ(fabstraktion->aufrufe[0].kopf, QStringLiteral("12;Netz;Netz;Alle;99999999;;;;"));

    CLogSammler log;
    // An error text from the output layer must make the export return false and must reach the log
    // together with the file name.
    fabstraktion->fehler = CQString("kaputt");
    EXPECT_FALSE(ffenster->exportiere_csv(false));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler bei CSV-Verarbeitung. Datei ")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral(": kaputt")));
}

TEST_F(FensterTest, LeereTabelleInteraktivNichtsUnbeaufsichtigtGesendet)
{
    binde();
    // With an empty table an interactive export returns true without a question or a file. The
    // unattended one still sends its request, as the next lines show.
    EXPECT_TRUE(ffenster->exportiere_csv(true));
    EXPECT_TRUE(ffenster->exportiere_excel(true, CQString()));
    EXPECT_TRUE(fabstraktion->aufrufe.empty());
    EXPECT_EQ(ffenster->excel_dialoge, 0);
    EXPECT_TRUE(ffenster->exportiere_excel(false, CQString("Blatt")));
    EXPECT_EQ(fabstraktion->aufrufe.size(), 1u);
}

TEST_F(FensterTest, ExcelOhneAbstraktionOderSektorFalsch)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 1, 1);
    // Three ways to lose what the export needs: no sector, a sector with an empty name, and an
    // evaluation without a control. Each must return false before anything reaches the output
    // layer.
    setze_aw_interface(nullptr);
    EXPECT_FALSE(ffenster->exportiere_excel(false, CQString("B")));
    setze_aw_interface(&fsektor);
    fsektor.sparte = CQString();
    CLogSammler log;
    EXPECT_FALSE(ffenster->exportiere_excel(false, CQString("B")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("ACHTUNG: Modusname ist nicht gesetzt!")));
    fsektor.sparte = CQString("zevav");
    fauswertung->fsteuerung = nullptr;
    EXPECT_FALSE(ffenster->exportiere_excel(false, CQString("B")));
    EXPECT_FALSE(ffenster->exportiere_csv(false));
    EXPECT_TRUE(fabstraktion->aufrufe.empty());
}

TEST_F(FensterTest, ExcelBlattUndFormat)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 1, 1);
    // The format comes from the file's ending in lower case, so ".XLS" gives "xls" while the path
    // keeps its spelling. The sheet is sent as "A_B", but the log shows the "A/B" it was asked
    // for.
    CExcelDialog::setze_excelbook_einstellung(CQString("/daten/Auswertung.XLS"), CQString("zevav"));
    CLogSammler log;
    EXPECT_TRUE(ffenster->exportiere_excel(false, CQString("A/B")));
    ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
    EXPECT_EQ(fabstraktion->aufrufe[0].blatt, QStringLiteral("A_B"));
    EXPECT_EQ(fabstraktion->aufrufe[0].format, QStringLiteral("xls"));
    EXPECT_EQ(fabstraktion->aufrufe[0].datei, QStringLiteral("/daten/Auswertung.XLS"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Excel-Book:/daten/Auswertung.XLS: Sheet:A/B:")));
    EXPECT_EQ(ffenster->excel_dialoge, 0);

    fabstraktion->fehler = CQString("Blatt kaputt");
    EXPECT_FALSE(ffenster->exportiere_excel(false, CQString("A")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Blatt kaputt")));
}

TEST_F(FensterTest, ExcelInteraktivOhneMappeFragtMitVorschlag)
{
    binde();
    fuelle(ffenster->gib_tabelle(), 1, 1);
    // The first call is declined, to look at the proposals alone: a name from date and time, since
    // no workbook is stored, and the evaluation's sheet name. The second call is accepted and uses
    // the answered file.
    ffenster->excel_ok = false;
    EXPECT_FALSE(ffenster->exportiere_excel(true, CQString()));
    EXPECT_EQ(ffenster->excel_dialoge, 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tab_\\d{8}_\\d{6}\\.xlsx$"))
                    .match(ffenster->excel_vorschlag)
                    .hasMatch())
        << ffenster->excel_vorschlag.toStdString();
    EXPECT_EQ(QString(ffenster->excel_blatt_vorschlag), QStringLiteral("Netz"));
    EXPECT_TRUE(fabstraktion->aufrufe.empty());
    ffenster->excel_ok = true;
    EXPECT_TRUE(ffenster->exportiere_excel(true, CQString()));
    ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
    EXPECT_EQ(fabstraktion->aufrufe[0].datei, QStringLiteral("/tmp/x.xlsx"));
    EXPECT_TRUE(fabstraktion->aufrufe[0].interaktiv);
}

// An unattended run must never open a dialog on its hidden window.
TEST_F(FensterTest, UnbeaufsichtigtNieEinDialog)
{
    binde(true);
    fuelle(ffenster->gib_tabelle(), 2, 2);
    ffenster->echter_dialog = true;
    int dialoge = 0;
    QTimer wache;
    // Runs inside the event loop of a modal dialog as well. A dialog that does appear is counted
    // and closed, so the test fails instead of hanging.
    QObject::connect(&wache, &QTimer::timeout, [&dialoge]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++dialoge;
            w->close();
        }
    });
    wache.start(20);
    struct SFall {
        bool interaktiv;
        QString blatt, mappe;
    };
    // The rows leave out sheet, workbook or both, and the last one even asks for an interactive
    // export. On an automatic window that request too must be handled as unattended.
    const SFall faelle[] = {{false, "", ""}, {false, "Blatt", ""}, {false, "", "/d/m.xlsx"}, {true, "", ""}};
    for (const SFall& f : faelle) {
        CExcelDialog::setze_excelbook_einstellung(CQString(f.mappe), CQString("zevav"));
        fabstraktion->aufrufe.clear();
        CLogSammler log;
        EXPECT_TRUE(ffenster->exportiere_excel(f.interaktiv, CQString(f.blatt))) << f.blatt.toStdString();
        EXPECT_EQ(ffenster->excel_dialoge, 0);
        ASSERT_EQ(fabstraktion->aufrufe.size(), 1u);
        const auto& a = fabstraktion->aufrufe[0];
        EXPECT_FALSE(a.interaktiv);
        // An empty sheet falls back on the evaluation's own name. Without a workbook the file goes
        // to the working directory under a name starting with "tab_".
        EXPECT_EQ(a.blatt, f.blatt.isEmpty() ? QStringLiteral("Netz") : f.blatt);
        if (f.mappe.isEmpty()) {
            EXPECT_EQ(QFileInfo(a.datei).absolutePath(), QDir(fverz.qpfad()).absolutePath());
            EXPECT_TRUE(QFileInfo(a.datei).fileName().startsWith(QStringLiteral("tab_")));
        } else {
            EXPECT_EQ(a.datei, f.mappe);
        }
        int fehlerzeilen = 0;
        for (const auto& z : log.zeilen())
            if (z.first == 300 && z.second.contains(QStringLiteral("Excel-Ausgabe ohne Benutzer")))
                ++fehlerzeilen;
        // Each of these runs must leave exactly one entry of level 300, so the replaced values are
        // on record without filling the log.
        EXPECT_EQ(fehlerzeilen, 1);
        EXPECT_TRUE(ffenster->exportiere_csv(true));
        EXPECT_TRUE(ffenster->csv_vorschlaege.isEmpty());
    }
    // Gives the timer one last chance to find a dialog before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialoge, 0);
}

TEST_F(FensterTest, KopierenAuswahlMitLueckenUndDezimalkomma)
{
    CTable* t = ffenster->gib_tabelle();
    fuelle(t, 4, 4);
    // A number and a date, to show the difference later: with the decimal comma "1.5" becomes
    // "1,5", but the dots in 03.03.2021 stay.
    t->item(2, 3)->setText(QStringLiteral("1.5"));
    t->item(3, 2)->setText(QStringLiteral("03.03.2021"));
    t->waehle_bereich(2, 2, 3, 3);
    ffenster->fcopybutton_clicked();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Kopf 2\tKopf 3\nz2s2\t1.5\n03.03.2021\tz3s3\n"));
    EXPECT_TRUE(t->selectedRanges().isEmpty());

    gib_sv_csv_dezimalpunkt().setze_wert(E_NEIN);
    t->waehle_bereich(2, 2, 3, 3);
    // Leaves a hole in the marked block. The copy puts a blank there, so that the cells after a
    // hole keep their columns when pasted.
    t->item(3, 3)->setSelected(false);  // ctrl-click on one cell
    ffenster->fcopybutton_clicked();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Kopf 2\tKopf 3\nz2s2\t1,5\n03.03.2021\t \n"));
}

TEST_F(FensterTest, AllesMarkieren)
{
    CTable* t = ffenster->gib_tabelle();
    fuelle(t, 3, 2);
    ffenster->fmarkButton->click();
    ASSERT_EQ(t->selectedRanges().size(), 1);
    const QTableWidgetSelectionRange b = t->selectedRanges().at(0);
    EXPECT_EQ(std::vector<int>({b.topRow(), b.leftColumn(), b.bottomRow(), b.rightColumn()}),
              std::vector<int>({0, 0, 2, 1}));
    // With no rows and no columns there is no last cell to select up to, so the slot must cope
    // with an empty range.
    fuelle(t, 0, 0);
    ffenster->fmarkbutton_clicked();  // empty table: no crash, nothing selected
    EXPECT_TRUE(t->selectedRanges().isEmpty());
}

TEST_F(FensterTest, FormTexteUndBild)
{
    // Mask and action buttons are shown as well, so the button row is fuller and the check that
    // texts fit is harder to pass.
    fauswertung->maske = true;
    fauswertung->aktion = true;
    binde();
    CTable* t = ffenster->gib_tabelle();
    fuelle(t, 6, 4);
    ffenster->markiere_tabelle_veraltet();
    // The window may sit in a frame of its own. The outer widget is the one to resize and to
    // capture.
    QWidget* rahmen = ffenster->gib_subfenster() ? static_cast<QWidget*>(ffenster->gib_subfenster()) : ffenster;
    rahmen->resize(1000, 700);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(ffenster));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    rahmen->show();
    EXPECT_TRUE(rahmen->grab().save(ablage + QStringLiteral("/auswertung_fenster.png")));
}

}  // namespace
