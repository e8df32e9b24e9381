// The input dialog of the BNetzA key-figure workbook, its command in the
// regulator menu and the Excel job of the work-thread dialog.
#include "tests/zevav/app/menues_testhilfen.h"

#include "zevav/app/bna_exceldialog.h"
#include "zevav/bna/bna_vorlage_2023.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

#include <stdexcept>

using orvesta::test::MenueModulTest;

namespace {

// Finds a child by object name. EXPECT is used because ASSERT cannot return from a function with a
// value; a missing widget is named in the output and comes back as null.
template <class T>
T* feld(QWidget& w, const char* name)
{
    T* f = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
}

// Log that keeps the lines of a job as plain text, so that the tests can compare whole lines or
// filter them without regard to markup.
class CJobLog : public CCBaseLog {
public:
    // Joining the log groups here and leaving them in the destructor ties membership to the
    // object's life, so a log in an inner block takes part in the run of that block only.
    CJobLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CJobLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        QString t = text;
        t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        // HTML import folds runs of blanks into one, so they become entities before parsing. For
        // example "a  b" turns into "a&nbsp;&nbsp;b" and comes out of toPlainText with both
        // blanks.
        t.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        zeilen << QTextDocumentFragment::fromHtml(t).toPlainText();
        // Level 2 marks the whole job as failed; the tests read this back through ist_fehlerfrei.
        if (level == 2) setze_fehler();
    }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    QStringList zeilen;
};

// Fixture that points the output folder setting at a temporary folder and fills the global network
// list with five records.
class BnaExcelDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        registriere_strom_einstellungen();
        // The old folder is read before it is overwritten, because TearDown puts it back.
        falter_ordner = gib_sv_privat_bna_ausgabeordner().gib_qwert();
        gib_sv_privat_bna_ausgabeordner().setze_qwert(CQString(fordner.path()));
        // Unsorted and with a duplicate, so the dialog's list has to show sorting and merging: 7,
        // 1, 1 become 1234-1 and 1234-7. The next two records each lack one of the two numbers.
        for (const char* nr : {"7", "1", "1"}) netz("1234", nr);
        netz("", "9");
        netz("55", "");
    }
    void TearDown() override
    {
        // The network list is global; records left in it would show up in the selection of later
        // tests.
        gib_netzliste().clear();
        gib_sv_privat_bna_ausgabeordner().setze_qwert(falter_ordner);
    }

    // Appends a record that differs from the others only in its two BNA numbers; company number
    // and year are the same for all.
    static void netz(const char* bnr, const char* nnr)
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->schluessel.evunummer = CQString("4711");
        n->schluessel.jahr = 2023;
        n->setze_BNA_EVUNr(CQString(bnr));
        n->setze_BNA_NetzNr(CQString(nnr));
        gib_netzliste().push_back(n);
    }

    QTemporaryDir fordner;
    CQString falter_ordner;
};

}  // namespace

TEST_F(BnaExcelDialog, VorgabenUndAuswahl)
{
    // The record without a BNA_EVUNr is dropped, while the one without a network number stays as
    // "55-" with nothing after the dash.
    EXPECT_EQ(gib_bna_excel_netze(), (QStringList{"1234-1", "1234-7", "55-"}));
    CBNAExcelDialog d;
    auto* netze = feld<QComboBox>(d, "cbNetz");
    ASSERT_EQ(netze->count(), 3);
    EXPECT_EQ(netze->currentText(), QStringLiteral("1234-1"));
    EXPECT_EQ(feld<QSpinBox>(d, "sbStartjahr")->value(), 2021);
    EXPECT_EQ(d.gib_ausgabedatei(), CQString(QDir(fordner.path()).filePath(QStringLiteral("BNetzA_Kennzahlen.xlsx"))));
    // Seven positions, one character each. Zero in the first place means current data, since
    // choosing the reported entry below turns it into 1.
    EXPECT_EQ(d.gib_auswahl(), CQString("0000000"));
    EXPECT_EQ(d.gib_netzschluessel(), CQString("1234-1"));

    // Per year reported or current, the ignore option at position 7.
    auto* jahr2 = feld<QComboBox>(d, "cbJahr2");
    ASSERT_EQ(jahr2->count(), 2);
    EXPECT_EQ(jahr2->itemText(0), QString::fromUtf8("Meldung §52 EnWG"));
    EXPECT_EQ(jahr2->itemText(1), QStringLiteral("aktuelle Daten"));
    // Index 0 is the reported data and yields a 1, so the digit is not the combo index. With the
    // ignore box ticked the string becomes 1000001.
    feld<QComboBox>(d, "cbJahr1")->setCurrentIndex(0);
    feld<QCheckBox>(d, "chkIgnoriere")->setChecked(true);
    EXPECT_EQ(d.gib_auswahl(), CQString("1000001"));
    feld<QSpinBox>(d, "sbStartjahr")->setValue(2019);
    QStringList jahre;
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Jahr "))) jahre << l->text();
    // findChildren follows the object tree and not the layout, hence the sort. Start year 2019
    // must give the labels 2019, 2020 and 2021.
    jahre.sort();
    EXPECT_EQ(jahre, (QStringList{"Jahr 2019:", "Jahr 2020:", "Jahr 2021:"}));
    EXPECT_EQ(d.gib_startjahr(), 2019);

    d.show();
    orvesta::test::pruefe_texte_passen(&d);
    // QPixmap::save creates no folders, so the target folder has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/bna_exceldialog.png");
    EXPECT_TRUE(d.grab().save(bild)) << bild.toStdString();
}

TEST_F(BnaExcelDialog, OhneNetzOderDateiWirdNichtsGestartet)
{
    CBNAExcelDialog d;
    // Each case leaves out one entry and fills the other, so the message can only come from the
    // missing one. The network of two blanks shows that blanks count as empty.
    const struct {
        const char* netz;
        const char* datei;
        const char* meldung;
    } faelle[] = {{"  ", "x.xlsx", "Bitte ein Netz angeben."}, {"1234-1", "", "Bitte eine Ausgabedatei angeben."}};
    for (const auto& f : faelle) {
        feld<QComboBox>(d, "cbNetz")->setEditText(QString::fromLatin1(f.netz));
        feld<QLineEdit>(d, "eAusgabedatei")->setText(QString::fromLatin1(f.datei));
        // Created anew in each pass and before erzeuge, so that its texts hold the box of this
        // case alone.
        orvesta::test::CBoxAntworten boxen;
        EXPECT_FALSE(d.erzeuge());
        EXPECT_EQ(boxen.texte(), QStringList{QString::fromLatin1(f.meldung)});
    }
}

TEST_F(MenueModulTest, BNAExcelOeffnetDenEingabedialog)
{
    baue(0);
    QMenu* menue = menue_in_leiste(QStringLiteral("Bundesnetzagentur"));
    ASSERT_NE(menue, nullptr);
    QAction* befehl = nullptr;
    for (QAction* a : menue->actions())
        if (a->text() == QStringLiteral("BNetzA Kennzahlen (Excel, $19 EnWG)")) befehl = a;
    ASSERT_NE(befehl, nullptr);
    orvesta::test::CBVLogSammler log;
    befehl->trigger();
    // The command does not hand out its dialog, so it is looked up among the top-level widgets of
    // the application.
    QList<CBNAExcelDialog*> dialoge;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CBNAExcelDialog*>(w)) dialoge << d;
    ASSERT_EQ(dialoge.size(), 1);
    EXPECT_TRUE(dialoge.first()->isVisible());
    EXPECT_TRUE(log.zeilen(600).filter(QStringLiteral("noch nicht implementiert")).isEmpty());
    // One instance: the next call shows it again.
    dialoge.first()->close();
    befehl->trigger();
    // topLevelWidgets lists hidden windows too, so a second dialog created beside the closed one
    // would raise the count to 2.
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CBNAExcelDialog*>(w)) ++anzahl;
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(dialoge.first()->isVisible());
    // Closing the dialog did not destroy it, so it is deleted here; otherwise later searches
    // through the top-level widgets would still find it.
    delete dialoge.first();
}

namespace {

// A back end whose workbook creation throws.
class CWerfendeDatei : public CQExcelDatei {
public:
    CWerfendeDatei() : CQExcelDatei(true) {}
    bool erzeuge_exceltabelle(const CQString&, const CQString&) override { throw std::runtime_error("kaputt"); }
};

}  // namespace

// Runs the job three times with the same output path: with a valid template, with a template path
// that does not exist, and with a back end that throws.
TEST_F(BnaExcelDialog, ExceljobMitVorlageAusDerEinstellung)
{
    const QString vorlage = QDir(fordner.path()).filePath(QStringLiteral("eigene.xltx"));
    QString fehler;
    ASSERT_TRUE(schreibe_bna_vorlage_2023(vorlage, fehler)) << fehler.toStdString();
    QSettings konfiguration(QDir(fordner.path()).filePath(QStringLiteral("orvesta.ini")), QSettings::IniFormat);
    // The new configuration is a local object, so the former pointer is kept and set again at the
    // end, before the local one is destroyed.
    QSettings* alte = gib_konfiguration();
    setze_konfiguration(&konfiguration);
    konfiguration.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Excelvorlage_2023"), vorlage);
    const CQString ausgabe(QDir(fordner.path()).filePath(QStringLiteral("aus.xlsx")));
    {
        CJobLog log;
        // 1110000 asks for reported data in all three years and leaves the ignore option off.
        erzeuge_bna_excelausgabe(&log, 2021, ausgabe, CQString("1234-1"), CQString("1110000"));
        EXPECT_TRUE(log.zeilen.contains(QStringLiteral("Erzeuge Excelausgabe für Erfassungsjahr 2021 in ") + ausgabe))
            << log.zeilen.join('\n').toStdString();
        EXPECT_TRUE(log.ist_fehlerfrei()) << log.zeilen.join('\n').toStdString();
        EXPECT_TRUE(log.gib_offen_halten());
        std::vector<CQExcelDatei::CBlatt> blaetter;
        ASSERT_TRUE(CQExcelDatei::lese_mappe(ausgabe, blaetter, fehler)) << fehler.toStdString();
        ASSERT_EQ(blaetter.size(), 3u);
        // The workbook is read back from disk. This cell holds 1234, the part of the network key
        // 1234-1 before the dash.
        EXPECT_EQ(blaetter[0].zellen.at({8, 6}).wert.toString(), QStringLiteral("1234"));
    }
    {
        // The writer's message is an error of the job.
        konfiguration.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Excelvorlage_2023"), vorlage + ".fehlt");
        CJobLog log;
        erzeuge_bna_excelausgabe(&log, 2021, ausgabe, CQString("1234-1"), CQString("1110000"));
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Konnte Datei '%1' nicht erzeugen.").arg(ausgabe)).size() == 1)
            << log.zeilen.join('\n').toStdString();
    }
    {
        // The valid template is set again, so that in this run only the throwing back end can make
        // the job fail.
        konfiguration.setValue(QStringLiteral("BNetzA/Zevav/BNetzA_Excelvorlage_2023"), vorlage);
        setze_excel_backend_fabrik([](int, bool, bool, bool) -> CQExcelBackend* { return new CWerfendeDatei; });
        CJobLog log;
        erzeuge_bna_excelausgabe(&log, 2021, ausgabe, CQString("1234-1"), CQString("1110000"));
        // The factory is global and is replaced by an empty one right after the job. That the code
        // gets this far also shows that the job catches the exception itself.
        setze_excel_backend_fabrik(ExcelBackendFabrik());
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Erzeugen der Excel-Datenerhebung")).size(), 1)
            << log.zeilen.join('\n').toStdString();
    }
    setze_konfiguration(alte);
}
