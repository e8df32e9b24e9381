/*
 * Tests the editor for the BNA additional-data file together with the reader and writer beneath
 * it. The dialog works in two modes: a free one, where the file name comes from a setting and can
 * be typed, and a fixed one, where setze_feste_BNADatei supplies path and company number. The
 * tests fill the widgets by object name, press the write button and read the file back through
 * CBNAZusatzdaten. Length limits come from a configuration file that has to be written before the
 * dialog is built. The file name setting, the help hook and the configuration are global, so the
 * fixture resets them after each test.
 */
#include "zevav/app/bna_zusatzeditor.h"

#include "einstellungen_testhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"
#include "zevav/app/hauptfenster_haken.h"
#include "zevav/model/registrierung_strom.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <gtest/gtest.h>

using orvesta::test::CKnopfAntwort;
using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

// Fixture on top of a temporary directory that holds the configuration file as well as the data
// files, so paths built by pfad never leave it.
class BnaZusatzeditor : public orvesta::test::ImTempVerzeichnis {
protected:
    // Starts each test without length limits; a test that needs some calls setze_maxima again
    // before it creates its dialog.
    void SetUp() override { setze_maxima(""); }
    void TearDown() override
    {
        setze_bna_datei(CQString(""));
        // The hook may hold a lambda that refers to a local variable of a finished test, so it
        // must not survive the test.
        gib_hauptfenster_haken().zeige_hilfe = nullptr;
        setze_maxima("");
    }
    // The configuration file with these lines under [BNetzA].
    void setze_maxima(const std::string& zeilen)
    {
        // The file is written anew as a whole, so limits from an earlier call vanish and both have
        // to be passed together. It takes effect only through the reading that follows.
        schreibe_datei(fverz.pfad("orvesta.conf"), "[BNetzA]\n" + zeilen);
        lese_konfiguration();
    }
    CQString pfad(const char* name) const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }
    // Writes through the program's own writer. The numbers 111 and K-7 are fixed, so that a test
    // can tell what came from the file from what the dialog put in.
    void schreibe_zusatzdatei(const char* name, const char* kommentar, const char* massnahmen, double wert)
    {
        CBNAZusatzSatz s;
        s.Betriebsnummer = CQString("111");
        s.Kontrollnummer = CQString("K-7");
        s.Kommentar = CQString(kommentar);
        s.Massnahmen = CQString(massnahmen);
        s.Nichtverfuegbarkeit = wert;
        // ASSERT leaves only this helper and not the calling test, which would go on without the
        // file.
        ASSERT_TRUE(CBNAZusatzdaten().schreibe_BNADatei(pfad(name), s));
    }
    CBNAZusatzSatz lies(const char* name) const { return CBNAZusatzdaten().lese_BNADatei(pfad(name)); }
    // Answers every message box and records it.
    CKnopfAntwort fantwort;
    template <class T>
    static T* feld(QWidget& d, const char* name)
    {
        auto* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

}  // namespace

TEST_F(BnaZusatzeditor, FormHatIhreFelderUndTexte)
{
    // A backslash in a key separates groups in the INI syntax of QSettings, so these entries lie
    // in a group Zevav below BNetzA. The numbers 255 and 2000 return in the tooltips.
    setze_maxima("Zevav\\BNetzA_VSU_1_9_max=255\nZevav\\BNetzA_VSU_1_11_1_max=2000\n");
    CWiBNAZusatzdaten d;
    EXPECT_EQ(d.objectName(), QStringLiteral("BNAZusatzdaten"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Konfiguration BNA-Zusatzdatei"));
    for (const char* name : {"groupBox7", "iBNADatei", "eBNADatei", "filpushBNADatei", "groupBox8",
                             "iBNABetriebsnr", "eBNABetriebsnr", "iBNAKontrollnr", "eBNAKontrollnr",
                             "iBNAKommentar", "eBNAKommentar", "iBNAKommentar_2", "eBNAZusatzkommentar",
                             "iBNAMassnahmen", "eBNAMassnahmen", "iBNAQu", "eBNAQu", "fschreibe_BNADatei",
                             "buttonHelp", "buttonOk"})
        EXPECT_NE(d.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(feld<QTextEdit>(d, "eBNAKommentar")->toolTip(), QStringLiteral("Maximal 255 Zeichen"));
    // The hint that an entry is required stands first and the limit is appended; without a limit
    // the hint remains alone.
    EXPECT_EQ(feld<QTextEdit>(d, "eBNAMassnahmen")->toolTip(),
              QStringLiteral("Hier ist eine Angabe erforderlich ! Maximal 2000 Zeichen"));
    EXPECT_TRUE(feld<QTextBrowser>(d, "eBNAZusatzkommentar")->toPlainText().isEmpty());
    // The measures field is still empty, and without an entry there writing stays off.
    EXPECT_FALSE(feld<QPushButton>(d, "fschreibe_BNADatei")->isEnabled());
    EXPECT_TRUE(feld<QPushButton>(d, "buttonOk")->isDefault());

    d.show();
    // isVisible is false for every child of a window that is not shown, so this check says
    // something only after show.
    EXPECT_FALSE(feld<QLineEdit>(d, "eBNAQu")->isVisible());
    EXPECT_FALSE(feld<QLabel>(d, "iBNAQu")->isVisible());
    orvesta::test::pruefe_texte_passen(&d);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/bna_zusatzdaten.png");
    EXPECT_TRUE(d.grab().save(bild)) << bild.toStdString();
}

// In either mode a write keeps the unavailability that the file held.
TEST_F(BnaZusatzeditor, SchreibenBehaeltDieNichtverfuegbarkeit)
{
    schreibe_zusatzdatei("frei.xml", "alt", "M", 12.5);
    // In free mode the dialog takes its file from this setting, so it must be set before the
    // dialog is constructed.
    setze_bna_datei(pfad("frei.xml"));
    {
        CWiBNAZusatzdaten d;
        EXPECT_EQ(feld<QLineEdit>(d, "eBNABetriebsnr")->text(), QStringLiteral("111"));
        EXPECT_EQ(feld<QLineEdit>(d, "eBNAKontrollnr")->text(), QStringLiteral("K-7"));
        EXPECT_EQ(feld<QTextEdit>(d, "eBNAKommentar")->toPlainText(), QStringLiteral("alt"));
        feld<QTextEdit>(d, "eBNAKommentar")->setPlainText(QStringLiteral("neu"));
        // The editor has no visible field for the unavailability, so the 12.5 can reach the new
        // file only if the dialog carries it over from the record it loaded.
        feld<QPushButton>(d, "fschreibe_BNADatei")->click();
    }
    EXPECT_EQ(lies("frei.xml").Kommentar, QStringLiteral("neu"));
    EXPECT_DOUBLE_EQ(lies("frei.xml").Nichtverfuegbarkeit, 12.5);

    schreibe_zusatzdatei("fest.xml", "k", "M", 7.25);
    {
        CWiBNAZusatzdaten d;
        // The number passed here replaces the 111 of the file, whereas control number and
        // unavailability are kept from the file.
        d.setze_feste_BNADatei(pfad("fest.xml"), CQString("222"));
        feld<QTextEdit>(d, "eBNAMassnahmen")->setPlainText(QStringLiteral("M2"));
        feld<QPushButton>(d, "fschreibe_BNADatei")->click();
    }
    const CBNAZusatzSatz s = lies("fest.xml");
    EXPECT_EQ(s.Betriebsnummer, QStringLiteral("222"));
    EXPECT_EQ(s.Kontrollnummer, QStringLiteral("K-7"));
    EXPECT_EQ(s.Massnahmen, QStringLiteral("M2"));
    EXPECT_DOUBLE_EQ(s.Nichtverfuegbarkeit, 7.25);
}

TEST_F(BnaZusatzeditor, FesteDateiDieEsNochNichtGibt)
{
    CWiBNAZusatzdaten d;
    // With no file to load, the dialog starts from an empty record and knows only the company
    // number given here.
    d.setze_feste_BNADatei(pfad("2022_1234_1_zusatz.xml"), CQString("1234"));
    d.show();
    EXPECT_FALSE(feld<QGroupBox>(d, "groupBox7")->isVisible());
    EXPECT_FALSE(feld<QLineEdit>(d, "eBNAKontrollnr")->isVisible());
    EXPECT_FALSE(feld<QTextBrowser>(d, "eBNAZusatzkommentar")->isVisible());
    EXPECT_EQ(feld<QLineEdit>(d, "eBNABetriebsnr")->text(), QStringLiteral("1234"));
    // In fixed mode the caller decides the company number, so the field shows it but cannot be
    // edited.
    EXPECT_FALSE(feld<QLineEdit>(d, "eBNABetriebsnr")->isEnabled());
    EXPECT_TRUE(feld<QTextEdit>(d, "eBNAKommentar")->toPlainText().isEmpty());
    EXPECT_FALSE(feld<QPushButton>(d, "fschreibe_BNADatei")->isEnabled());
    // One entry in the measures field is enough to turn the write button on; the comment may stay
    // empty.
    feld<QTextEdit>(d, "eBNAMassnahmen")->setPlainText(QStringLiteral("Tausch"));
    ASSERT_TRUE(feld<QPushButton>(d, "fschreibe_BNADatei")->isEnabled());
    feld<QPushButton>(d, "fschreibe_BNADatei")->click();
    // A successful write closes the dialog, in contrast to the failed ones tested below.
    EXPECT_FALSE(d.isVisible());
    const CBNAZusatzSatz s = lies("2022_1234_1_zusatz.xml");
    EXPECT_EQ(s.Betriebsnummer, QStringLiteral("1234"));
    EXPECT_TRUE(s.Kontrollnummer.isEmpty());
    EXPECT_EQ(s.Massnahmen, QStringLiteral("Tausch"));
    EXPECT_DOUBLE_EQ(s.Nichtverfuegbarkeit, 0.0);
}

// A failed write, or a file that is no additional-data file, is reported;
// the dialog stays open with the entries and the file stays as it was.
TEST_F(BnaZusatzeditor, MisslungenesSchreibenLaesstDenDialogOffen)
{
    // Well-formed XML with another root element, so it is refused for its content and not for a
    // syntax error.
    schreibe_datei(fverz.pfad("fremd.xml"), "<Bericht><Wert>1</Wert></Bericht>");
    const struct {
        const char* datei;
        const char* meldung;
    } faelle[] = {
        {"fehlt/z.xml", "BNA-Zusatzdatei '%1' kann nicht geschrieben werden."},
        {"fremd.xml", "Wurzelelement 'Bericht' statt 'VDN-Daten'"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        auto& antwort = fantwort;
        CWiBNAZusatzdaten d;
        d.setze_feste_BNADatei(pfad(f.datei), CQString("1"));
        d.show();
        feld<QTextEdit>(d, "eBNAMassnahmen")->setPlainText(QStringLiteral("M"));
        // Forgets boxes that opening the file may have brought up, so that the count below covers
        // the write alone.
        antwort.gesehen.clear();
        feld<QPushButton>(d, "fschreibe_BNADatei")->click();
        EXPECT_TRUE(d.isVisible());
        // Has to be an ASSERT because the first entry is accessed next.
        ASSERT_EQ(antwort.gesehen.size(), 1);
        QString meldung = QString::fromUtf8(f.meldung);
        // Only one of the two messages has a place for the path; calling arg on the other would
        // make Qt print a warning.
        if (meldung.contains(QLatin1String("%1"))) meldung = meldung.arg(pfad(f.datei));
        // An entry holds title and text joined by a bar, so the message is searched for within it
        // instead of compared as a whole.
        EXPECT_NE(antwort.gesehen[0].indexOf(meldung), -1)
            << antwort.gesehen[0].toStdString();
        EXPECT_EQ(feld<QTextEdit>(d, "eBNAMassnahmen")->toPlainText(), QStringLiteral("M"));
    }
    EXPECT_EQ(lese_datei(fverz.pfad("fremd.xml")), "<Bericht><Wert>1</Wert></Bericht>");
    // The writer does not create the missing folder, so nothing may appear at this path.
    EXPECT_FALSE(QFileInfo::exists(pfad("fehlt/z.xml")));
}

// A comment one character too long warns and turns writing off, so the
// comment held before is never written in its place.
TEST_F(BnaZusatzeditor, ZuLangerKommentarSperrtDasSchreiben)
{
    // Limits of 5 and 3 characters keep the texts short enough to count at a glance.
    setze_maxima("Zevav\\BNetzA_VSU_1_9_max=5\nZevav\\BNetzA_VSU_1_11_1_max=3\n");
    auto& antwort = fantwort;
    CWiBNAZusatzdaten d;
    d.setze_feste_BNADatei(pfad("k.xml"), CQString("1"));
    auto* kommentar = feld<QTextEdit>(d, "eBNAKommentar");
    auto* massnahmen = feld<QTextEdit>(d, "eBNAMassnahmen");
    auto* schreiben = feld<QPushButton>(d, "fschreibe_BNADatei");
    // Exactly 3 and exactly 5 characters: the limit itself is still allowed, so neither text may
    // raise a warning.
    massnahmen->setPlainText(QStringLiteral("abc"));
    kommentar->setPlainText(QStringLiteral("12345"));
    EXPECT_TRUE(antwort.gesehen.isEmpty());
    EXPECT_TRUE(schreiben->isEnabled());

    kommentar->setPlainText(QStringLiteral("123456"));
    EXPECT_EQ(antwort.gesehen, QStringList{QStringLiteral("Feld Kommentar|Zu viele Zeichen. Es sind maximal 5 erlaubt!")});
    EXPECT_FALSE(schreiben->isEnabled());
    // click does nothing on a disabled button, so no file may come into being.
    schreiben->click();
    EXPECT_FALSE(QFileInfo::exists(pfad("k.xml")));

    antwort.gesehen.clear();
    massnahmen->setPlainText(QStringLiteral("abcd"));
    EXPECT_EQ(antwort.gesehen, QStringList{QStringLiteral("Feld Massnahmen|Zu viele Zeichen. Es sind maximal 3 erlaubt!")});
    // Each field blocks on its own. The comment fits again with 4 of 5 characters, but the
    // measures still have 4 of 3, so writing stays off until they are shortened too.
    kommentar->setPlainText(QStringLiteral("1234"));
    EXPECT_FALSE(schreiben->isEnabled());
    massnahmen->setPlainText(QStringLiteral("abc"));
    EXPECT_TRUE(schreiben->isEnabled());
    schreiben->click();
    EXPECT_EQ(lies("k.xml").Kommentar, QStringLiteral("1234"));
}

// Relies on the configuration without limits from SetUp. A missing limit must not be taken as
// zero, or the 300 characters would raise a warning.
TEST_F(BnaZusatzeditor, OhneHoechstlaengenIstJedeLaengeErlaubt)
{
    auto& antwort = fantwort;
    CWiBNAZusatzdaten d;
    d.setze_feste_BNADatei(pfad("o.xml"), CQString("1"));
    feld<QTextEdit>(d, "eBNAKommentar")->setPlainText(QString(300, QLatin1Char('k')));
    feld<QTextEdit>(d, "eBNAMassnahmen")->setPlainText(QStringLiteral("m"));
    EXPECT_TRUE(antwort.gesehen.isEmpty()) << antwort.gesehen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(feld<QPushButton>(d, "fschreibe_BNADatei")->isEnabled());
    EXPECT_EQ(feld<QTextEdit>(d, "eBNAKommentar")->toolTip(), QString());
    EXPECT_EQ(feld<QTextEdit>(d, "eBNAMassnahmen")->toolTip(), QStringLiteral("Hier ist eine Angabe erforderlich !"));
    feld<QPushButton>(d, "fschreibe_BNADatei")->click();
    EXPECT_EQ(lies("o.xml").Kommentar.size(), 300);
}

TEST_F(BnaZusatzeditor, GetippterNameWirdErstAmEndeErgaenzt)
{
    CWiBNAZusatzdaten d;
    auto* name = feld<QLineEdit>(d, "eBNADatei");
    name->setFocus();
    // Sends one key at a time. If the ending were added to the field after each key, the next
    // letter would land behind it.
    QTest::keyClicks(name, QStringLiteral("neu"));
    EXPECT_EQ(name->text(), QStringLiteral("neu"));
    // The setting already carries the full name while the field still shows what was typed.
    EXPECT_EQ(gib_sv_privat_bnadatei().gib_qwert(), QStringLiteral("neu.xml"));
    // Emitted by hand, as the test neither presses Enter nor moves the focus away.
    emit name->editingFinished();
    EXPECT_EQ(name->text(), QStringLiteral("neu.xml"));
    EXPECT_EQ(gib_sv_privat_bnadatei().gib_qwert(), QStringLiteral("neu.xml"));
}

TEST_F(BnaZusatzeditor, OhneDateinameTutSchreibenNichtsUndHilfeZeigtIhreSeite)
{
    CWiBNAZusatzdaten d;
    d.show();
    feld<QTextEdit>(d, "eBNAMassnahmen")->setPlainText(QStringLiteral("m"));
    // Called directly instead of through the button, so the method itself has to cope with the
    // empty file name. It leaves the dialog open and writes nothing.
    d.schreibe_BNAZusatzDatei();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(QDir(fverz.qpfad()).entryList({QStringLiteral("*.xml")}).isEmpty());

    QStringList seiten;
    // Collects the page names in a local list that the lambda refers to; TearDown removes the hook
    // again.
    gib_hauptfenster_haken().zeige_hilfe = [&seiten](const CQString& seite, bool) { seiten << seite; };
    d.HilfeSlot();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("bna_konvert")});
    feld<QPushButton>(d, "buttonOk")->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(BnaZusatzeditor, BearbeitungDerFestenDateiGibtDenGelesenenSatz)
{
    schreibe_zusatzdatei("t.xml", "k", "m", 1.5);
    // The call below blocks in the modal loop of its dialog. The timer is therefore set up first
    // and fires inside that loop, where it fills in the measures and presses write, which closes
    // the dialog and lets the call return.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<CWiBNAZusatzdaten*>(QApplication::activeModalWidget())) {
            d->findChild<QTextEdit*>(QStringLiteral("eBNAMassnahmen"))->setPlainText(QStringLiteral("neu"));
            d->findChild<QPushButton*>(QStringLiteral("fschreibe_BNADatei"))->click();
        }
    });
    const CBNAZusatzSatz s = bearbeite_feste_BNADatei(nullptr, pfad("t.xml"), CQString("99"));
    // The returned record is the state after writing: number and measures are new, the
    // unavailability still comes from the file.
    EXPECT_EQ(s.Betriebsnummer, QStringLiteral("99"));
    EXPECT_EQ(s.Massnahmen, QStringLiteral("neu"));
    EXPECT_DOUBLE_EQ(s.Nichtverfuegbarkeit, 1.5);
}

TEST_F(BnaZusatzeditor, UnzugaenglicheDateiGibtEineFehlerzeile)
{
    orvesta::test::CLogMitschnitt log;
    const CBNAZusatzdaten daten;
    // A file that cannot be read yields an empty record, so a caller sees the failure only in the
    // empty fields and in the log.
    EXPECT_TRUE(daten.lese_BNADatei(pfad("fehlt.xml")).Betriebsnummer.isEmpty());
    EXPECT_FALSE(daten.schreibe_BNADatei(pfad("fehlt/z.xml"), CBNAZusatzSatz()));
    // The whole list is compared, so each failed call must log one line, in the order of the
    // calls.
    EXPECT_EQ(log.zeilen,
              (QStringList{QStringLiteral("ERROR|BNA-Zusatzdatei '%1' kann nicht zum Lesen geöffnet werden").arg(pfad("fehlt.xml")),
                           QStringLiteral("ERROR|BNA-Zusatzdatei '%1' kann nicht zum Schreiben geöffnet werden")
                               .arg(pfad("fehlt/z.xml"))}));
}
