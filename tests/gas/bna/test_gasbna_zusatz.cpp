// The additional-data file: reader (defaults, operator kind, malformed
// files, the optional value and the doubling marker kept), writer (checks
// and their messages, the document), and the dialog with its picture.
#include "gas/bna/cgasbnazusatzdaten.h"

#include "gas/model/registrierung_gas.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using orvesta::test::beim_zeigen;

namespace {

// Returns the path so that the call can be nested in a read. An empty string means the file could
// not be opened, for instance because its folder is missing, as QFile does not create folders.
QString schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(inhalt);
    return pfad;
}

// Puts the given elements into an otherwise complete document, so that a test names just the
// elements it is about.
QByteArray datei_mit(const QByteArray& zusatzdaten)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BNA-Daten>\n <Version>BNA-GAS-2010</Version>\n"
           " <Zusatzdaten>\n" + zusatzdaten + " </Zusatzdaten>\n</BNA-Daten>\n";
}

// A record that passes pruefe_BNAZusatz, for tests that then spoil or change a single field. The
// report text carries line breaks, an empty line and markup characters on purpose, so that a round
// trip shows whether they survive. The optional value and the doubling marker keep their defaults.
CGasBNAZusatz gueltiger_satz()
{
    CGasBNAZusatz s;
    s.Betriebsnummer = CQString("10001");
    s.vug_Bericht_Text = CQString("Zeile 1\nZeile 2 <&>\n\nZeile 4");
    s.vug_kommentar_text = CQString("Kommentar");
    s.vug_ANSPRECH = CQString("Frau Müller");
    s.vug_Kontakt = CQString("0123 456");
    s.Vug_NB_Art = 2;
    return s;
}

// The path of the additional-data file is a global setting that outlives a test. The fixture saves
// it, empties it for the test and puts it back afterwards, while the files themselves go into a
// temporary folder of its own.
class GasBNAZusatz : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        fvorher = gib_sv_gas_bnagasdatei().gib_qwert();
        // A dialog built without a call of initialisiere loads the file named by this setting, so
        // a value left over from elsewhere would leak into the tests.
        gib_sv_gas_bnagasdatei().setze_qwert(CQString());
    }
    void TearDown() override { gib_sv_gas_bnagasdatei().setze_qwert(fvorher); }
    QString pfad(const char* name) const { return fordner.filePath(QLatin1String(name)); }

    QTemporaryDir fordner;
    CQString fvorher;
};

// A file that does not exist is no error for the reader: it returns a record with empty texts,
// operator kind 1, optional value 0 and the marker "NichtGesetzt".
TEST_F(GasBNAZusatz, FehlendeDateiGibtDieVorgaben)
{
    const CGasBNAZusatz s = lese_BNADatei(CQString(pfad("fehlt.xml")));
    EXPECT_TRUE(s.Betriebsnummer.isEmpty());
    EXPECT_TRUE(s.vug_Bericht_Text.isEmpty());
    EXPECT_EQ(QString(s.vug_dopplung), QStringLiteral("NichtGesetzt"));
    EXPECT_EQ(s.Vug_NB_Art, 1);
    EXPECT_EQ(s.a_Optional, 0.0);
}

struct SArt {
    const char* text;
    int art;
};

// Takes the folder and the setting from the fixture and the pair of element text and expected kind
// from the parameter.
class NBArt : public GasBNAZusatz, public ::testing::WithParamInterface<SArt> {};

// The kind is held to the range 1 to 2. A number above it becomes 2 (7 gives 2), one below it
// becomes 1 (-3 gives 1), and text that is no number gives the default 1.
TEST_P(NBArt, WirdBegrenzt)
{
    const QString p = schreibe(pfad("art.xml"), datei_mit(QByteArray("  <Vug_NB_Art>") + GetParam().text + "</Vug_NB_Art>\n"));
    EXPECT_EQ(lese_BNADatei(CQString(p)).Vug_NB_Art, GetParam().art);
}

// The last value does not fit into a 32-bit integer. It counts as unreadable and gives 1, not the
// upper limit 2 that a readable large number such as 7 gets.
INSTANTIATE_TEST_SUITE_P(Werte, NBArt,
                         ::testing::Values(SArt{"1", 1}, SArt{"2", 2}, SArt{"7", 2}, SArt{"0", 1}, SArt{"-3", 1},
                                           SArt{"zwei", 1}, SArt{"", 1}, SArt{"99999999999", 1}));

TEST_F(GasBNAZusatz, LiestDieElementeWoSieAuchStehen)
{
    // The optional value uses a decimal comma, so "1,5" has to be read as 1.5. The last element
    // differs from vug_Kontakt only in case and comes after it: a reader that ignored case would
    // overwrite the contact with "falsch".
    const QString p = schreibe(pfad("voll.xml"),
                               datei_mit("  <Betriebsnummer>777</Betriebsnummer>\n"
                                         "  <vug_Bericht_Text>Bericht\nzweite Zeile</vug_Bericht_Text>\n"
                                         "  <vug_kommentar_text>K</vug_kommentar_text>\n"
                                         "  <vug_ANSPRECH>A</vug_ANSPRECH>\n  <vug_Kontakt>a@b.de</vug_Kontakt>\n"
                                         "  <Vug_NB_Art>2</Vug_NB_Art>\n  <a_Optional>1,5</a_Optional>\n"
                                         "  <vug_dopplung>Gesetzt</vug_dopplung>\n"
                                         "  <VUG_KONTAKT>falsch</VUG_KONTAKT>\n"));
    const CGasBNAZusatz s = lese_BNADatei(CQString(p));
    EXPECT_EQ(QString(s.Betriebsnummer), QStringLiteral("777"));
    EXPECT_EQ(QString(s.vug_Bericht_Text), QStringLiteral("Bericht\nzweite Zeile"));
    EXPECT_EQ(QString(s.vug_kommentar_text), QStringLiteral("K"));
    EXPECT_EQ(QString(s.vug_ANSPRECH), QStringLiteral("A"));
    EXPECT_EQ(QString(s.vug_Kontakt), QStringLiteral("a@b.de"));
    EXPECT_EQ(s.Vug_NB_Art, 2);
    // Kept, so that a rewrite does not lose them.
    EXPECT_EQ(s.a_Optional, 1.5);
    EXPECT_EQ(QString(s.vug_dopplung), QStringLiteral("Gesetzt"));
}

// The first two texts hold a complete vug_ANSPRECH before the point where the XML breaks. A reader
// that fills the record while parsing has to throw away what it has gathered, so that no half-read
// record is passed on.
TEST_F(GasBNAZusatz, FehlerhaftesXmlGibtDieVorgaben)
{
    for (const QByteArray& inhalt :
         {QByteArray("<BNA-Daten><Zusatzdaten><vug_ANSPRECH>Teil</vug_ANSPRECH><vug_Kontakt>x"),
          QByteArray("<BNA-Daten><vug_ANSPRECH>Teil</vug_ANSPRECH></Zusatzdaten>"), QByteArray("kein xml")}) {
        const QString p = schreibe(pfad("kaputt.xml"), inhalt);
        const CGasBNAZusatz s = lese_BNADatei(CQString(p));
        EXPECT_TRUE(s.vug_ANSPRECH.isEmpty()) << inhalt.constData();
        EXPECT_EQ(s.Vug_NB_Art, 1);
    }
}

// Compares the document as a whole, so indentation, element order and the final line break are
// fixed here. An empty comment is still written as an element, the optional value 0 appears as
// "0,0", and the umlaut is compared as UTF-8.
TEST_F(GasBNAZusatz, SchreibtDasDokument)
{
    CGasBNAZusatz s = gueltiger_satz();
    s.vug_Bericht_Text = CQString("B");
    s.vug_kommentar_text = CQString();
    EXPECT_EQ(gib_BNAZusatz_xml(s).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BNA-Daten>\n <Version>BNA-GAS-2010</Version>\n"
                         " <Zusatzdaten>\n  <Betriebsnummer>10001</Betriebsnummer>\n  <vug_Bericht_Text>B</vug_Bericht_Text>\n"
                         "  <vug_kommentar_text></vug_kommentar_text>\n  <vug_ANSPRECH>Frau Müller</vug_ANSPRECH>\n"
                         "  <vug_Kontakt>0123 456</vug_Kontakt>\n  <Vug_NB_Art>2</Vug_NB_Art>\n"
                         "  <a_Optional>0,0</a_Optional>\n  <vug_dopplung>NichtGesetzt</vug_dopplung>\n"
                         " </Zusatzdaten>\n</BNA-Daten>\n"));
}

// Writes a record through the check and reads it back. The optional value and the marker differ
// from their defaults here, so losing either would show; 2.25 has an exact binary form, which
// makes the comparison with EXPECT_EQ reliable.
TEST_F(GasBNAZusatz, SchreibenUndLesenGibtDenSatzZurueck)
{
    CGasBNAZusatz s = gueltiger_satz();
    s.a_Optional = 2.25;
    s.vug_dopplung = CQString("Gesetzt");
    const CQString p(pfad("rund.xml"));
    ASSERT_TRUE(schreibe_BNADatei(p, s));
    const CGasBNAZusatz w = lese_BNADatei(p);
    EXPECT_EQ(QString(w.Betriebsnummer), QString(s.Betriebsnummer));
    EXPECT_EQ(QString(w.vug_Bericht_Text), QString(s.vug_Bericht_Text));
    EXPECT_EQ(QString(w.vug_kommentar_text), QString(s.vug_kommentar_text));
    EXPECT_EQ(QString(w.vug_ANSPRECH), QString(s.vug_ANSPRECH));
    EXPECT_EQ(QString(w.vug_Kontakt), QString(s.vug_Kontakt));
    EXPECT_EQ(w.Vug_NB_Art, 2);
    EXPECT_EQ(w.a_Optional, 2.25);
    EXPECT_EQ(QString(w.vug_dopplung), QStringLiteral("Gesetzt"));
    // Whole numbers keep one decimal place, and the sign is kept as well.
    EXPECT_EQ(QString(formatiere_bna_optional(0.0)), QStringLiteral("0,0"));
    EXPECT_EQ(QString(formatiere_bna_optional(-1.0)), QStringLiteral("-1,0"));
}

// Gives text lengths instead of texts; the test builds strings of those lengths. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct SPruefung {
    const char* name;
    int bericht, kommentar, ansprech, kontakt;
    const char* meldung;
};

class Pruefung : public GasBNAZusatz, public ::testing::WithParamInterface<SPruefung> {};

// Starts from a valid record and replaces the four texts, so the outcome depends on their lengths
// alone. An empty message means the record is accepted.
TEST_P(Pruefung, GrenzenUndMeldungen)
{
    const SPruefung& f = GetParam();
    CGasBNAZusatz s = gueltiger_satz();
    s.vug_Bericht_Text = CQString(QString(f.bericht, QLatin1Char('b')));
    s.vug_kommentar_text = CQString(QString(f.kommentar, QLatin1Char('k')));
    s.vug_ANSPRECH = CQString(QString(f.ansprech, QLatin1Char('a')));
    s.vug_Kontakt = CQString(QString(f.kontakt, QLatin1Char('t')));
    EXPECT_EQ(QString(pruefe_BNAZusatz(s)), QString::fromUtf8(f.meldung));
}

// Each limit is inclusive: 3500 characters pass and 3501 do not. The comment is the one text that
// may be empty. Messages are joined in the order report, contact person, contact details; the one
// for the missing report has no leading line break while the others start with one, which is why a
// single message can begin with an empty line.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Pruefung,
    ::testing::Values(
        SPruefung{"genau_an_den_grenzen", 3500, 2000, 100, 50, ""},
        SPruefung{"kommentar_leer", 1, 0, 1, 1, ""},
        SPruefung{"bericht_zu_lang", 3501, 0, 1, 1, "\nDer 'Bericht' ist zu lang - maximal sind 3500 Zeichen erlaubt!"},
        SPruefung{"kommentar_zu_lang", 1, 2001, 1, 1,
                  "\nDer 'Kommentar' ist zu lang - maximal sind 2000 Zeichen erlaubt!"},
        SPruefung{"ansprech_zu_lang", 1, 0, 101, 1,
                  "\nDer 'Ansprechpartner' ist zu lang - maximal sind 100 Zeichen erlaubt!"},
        SPruefung{"ansprech_256", 1, 0, 256, 1,
                  "\nDer 'Ansprechpartner' ist zu lang - maximal sind 100 Zeichen erlaubt!"},
        SPruefung{"kontakt_zu_lang", 1, 0, 1, 51,
                  "\nDie 'Kontaktangaben' sind zu lang - maximal sind 50 Zeichen erlaubt!"},
        SPruefung{"bericht_fehlt", 0, 0, 1, 1, "Fehlende Angaben zum 'Bericht nach§ 52 Satz 3'"},
        SPruefung{"ansprech_fehlt", 1, 0, 0, 1, "\nFehlender Ansprechpartner für Rückfragen der BNetzA"},
        SPruefung{"alles_fehlt", 0, 0, 0, 0,
                  "Fehlende Angaben zum 'Bericht nach§ 52 Satz 3'\nFehlender Ansprechpartner für Rückfragen der "
                  "BNetzA\nFehlende Kontaktangaben für den Ansprechpartner (Telefonnummer/Email)"}),
    [](const ::testing::TestParamInfo<SPruefung>& info) { return std::string(info.param.name); });

TEST_F(GasBNAZusatz, AbgelehnterSatzZeigtDieBoxUndSchreibtNichts)
{
    CGasBNAZusatz s = gueltiger_satz();
    s.vug_Kontakt = CQString();
    QString text;
    // The reaction has to be registered before the write, because a modal box blocks inside
    // schreibe_BNADatei until it is closed.
    beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        box.accept();
    });
    const CQString p(pfad("nie.xml"));
    EXPECT_FALSE(schreibe_BNADatei(p, s));
    EXPECT_EQ(text, QStringLiteral("\nFehlende Kontaktangaben für den Ansprechpartner (Telefonnummer/Email)"));
    // The check runs before the file is opened, so a refused record does not leave an empty file
    // behind.
    EXPECT_FALSE(QFile::exists(p));
}

TEST_F(GasBNAZusatz, NichtSchreibbarerOrdnerGibtFalsch)
{
    // The record is valid, so the false result comes from the missing subfolder and not from the
    // check.
    EXPECT_FALSE(schreibe_BNADatei(CQString(pfad("fehlt/datei.xml")), gueltiger_satz()));
}

TEST_F(GasBNAZusatz, EinstellungWirdUmXmlErgaenzt)
{
    // A name without the extension gets ".xml" added, and the completed path is also written back
    // to the setting. An extension in capitals counts as present, so "GROSS.XML" does not become
    // "GROSS.XML.xml".
    gib_sv_gas_bnagasdatei().setze_qwert(CQString(pfad("eigene")));
    EXPECT_EQ(QString(gib_bna_gas_datei()), pfad("eigene.xml"));
    EXPECT_EQ(QString(gib_sv_gas_bnagasdatei().gib_qwert()), pfad("eigene.xml"));
    gib_sv_gas_bnagasdatei().setze_qwert(CQString(pfad("GROSS.XML")));
    EXPECT_EQ(QString(gib_bna_gas_datei()), pfad("GROSS.XML"));
}

// ---- the dialog ----

TEST_F(GasBNAZusatz, DialogZeigtDieNummerDesNetzes)
{
    CGasBNAZusatz s = gueltiger_satz();
    // The file holds another number than the one handed to the dialog, so the test can tell which
    // of the two wins: the one passed to initialisiere.
    s.Betriebsnummer = CQString("999");
    s.Vug_NB_Art = 2;
    const CQString p(pfad("GAS_2024_10001_1_zusatz.xml"));
    ASSERT_TRUE(schreibe_BNADatei(p, s));

    CGasBNAZusatzdaten d(nullptr, CQString("GasBNAZusatzdaten"));
    d.initialisiere(p, CQString("10001"));
    EXPECT_EQ(d.eBNABetriebsnr->text(), QStringLiteral("10001"));
    EXPECT_EQ(d.eBNAMassnahmen->toPlainText(), QString(s.vug_Bericht_Text));
    EXPECT_EQ(d.eAnsprechparner->text(), QStringLiteral("Frau Müller"));
    // The list counts from 0 and the kind from 1, so kind 2 is index 1.
    EXPECT_EQ(d.comboArtNB->currentIndex(), 1);
    // Taking the net's number in place of the stored 999 does not count as a change by the user,
    // hence the button still offers to close.
    EXPECT_FALSE(d.ist_geaendert());
    EXPECT_EQ(d.buttonOk->text(), QStringLiteral("Schliessen"));
    EXPECT_EQ(QString(d.gib_satz().Betriebsnummer), QStringLiteral("10001"));

    // The dialog is shown first so that its layout is in place when the texts are measured and the
    // picture is taken.
    d.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_bna_zusatzdaten.png")));
}

// The file does not exist yet, so the dialog starts from the defaults. Filling the three mandatory
// texts lets the record pass the check; the button then writes the file and closes the dialog in
// one step.
TEST_F(GasBNAZusatz, AenderungWirdGeschriebenUndSchliesst)
{
    const CQString p(pfad("GAS_2024_10001_1_zusatz.xml"));
    CGasBNAZusatzdaten d;
    d.initialisiere(p, CQString("10001"));
    d.show();
    d.eBNAMassnahmen->setPlainText(QStringLiteral("Bericht"));
    d.eAnsprechparner->setText(QStringLiteral("Herr X"));
    d.eKontakt->setText(QStringLiteral("x@y.de"));
    d.comboArtNB->setCurrentIndex(1);
    // The slot is called by hand, because setCurrentIndex emits currentIndexChanged but not the
    // activated signal that a choice by the user emits.
    d.art_nb_slot(1);
    EXPECT_TRUE(d.ist_geaendert());
    EXPECT_EQ(d.buttonOk->text(), QStringLiteral("Schreibe Zusatzangaben"));
    d.buttonOk->click();
    EXPECT_FALSE(d.isVisible());
    const CGasBNAZusatz w = lese_BNADatei(p);
    EXPECT_EQ(QString(w.Betriebsnummer), QStringLiteral("10001"));
    EXPECT_EQ(QString(w.vug_Bericht_Text), QStringLiteral("Bericht"));
    EXPECT_EQ(QString(w.vug_Kontakt), QStringLiteral("x@y.de"));
    EXPECT_EQ(w.Vug_NB_Art, 2);
}

TEST_F(GasBNAZusatz, FehlerhafteEingabeLaesstDenDialogOffen)
{
    const CQString p(pfad("offen.xml"));
    CGasBNAZusatzdaten d;
    d.initialisiere(p, CQString("10001"));
    d.show();
    // Report and contact person stay empty, so the check refuses the record. The box has to be
    // answered, and afterwards the dialog keeps both its input and its changed state, so that the
    // user can go on.
    d.eKontakt->setText(QStringLiteral("x@y.de"));
    beim_zeigen<QMessageBox>([](QMessageBox& box) { box.accept(); });
    d.buttonOk->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.ist_geaendert());
    EXPECT_FALSE(QFile::exists(p));
}

// No reaction to a message box is registered here, since an unchanged dialog closes without asking
// and without creating a file.
TEST_F(GasBNAZusatz, SchliessenOhneAenderungSchreibtNichtsUndFragtNicht)
{
    const CQString p(pfad("still.xml"));
    CGasBNAZusatzdaten d;
    d.initialisiere(p, CQString("1"));
    d.show();
    d.buttonOk->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(QFile::exists(p));
}

TEST_F(GasBNAZusatz, SchliessenMitAenderungFragtEinmal)
{
    const CQString p(pfad("frage.xml"));
    CGasBNAZusatzdaten d;
    d.initialisiere(p, CQString("1"));
    d.show();
    // The mandatory texts are filled, so that saving from the question passes the check and brings
    // up no second box.
    d.eBNAMassnahmen->setPlainText(QStringLiteral("B"));
    d.eAnsprechparner->setText(QStringLiteral("A"));
    d.eKontakt->setText(QStringLiteral("K"));
    int gefragt = 0;
    // The question appears inside close(), so the reaction is registered before it. The first
    // button is the one that saves, as the read at the end shows; the counter proves that closing
    // asks once and not again after the save.
    beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        ++gefragt;
        EXPECT_EQ(box.text(), QStringLiteral("Sollen Ihre Änderungen gespeichert werden?"));
        box.buttons().first()->click();
    });
    d.close();
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(QString(lese_BNADatei(p).vug_Kontakt), QStringLiteral("K"));
}

// Without initialisiere the dialog works on the file from the setting, for loading as well as for
// writing. The operator number stays empty although the file holds 10001, and an empty number does
// not keep the record from being written.
TEST_F(GasBNAZusatz, OhneUebergabeGiltDieEigeneDatei)
{
    CGasBNAZusatz s = gueltiger_satz();
    // File and setting have to be in place before the dialog is built, because its constructor
    // does the loading.
    ASSERT_TRUE(schreibe_BNADatei(CQString(pfad("eigene.xml")), s));
    gib_sv_gas_bnagasdatei().setze_qwert(CQString(pfad("eigene")));
    CGasBNAZusatzdaten d;
    EXPECT_EQ(d.eKontakt->text(), QString(s.vug_Kontakt));
    EXPECT_TRUE(d.gib_satz().Betriebsnummer.isEmpty());
    EXPECT_FALSE(d.ist_geaendert());
    d.show();
    d.eKontakt->setText(QStringLiteral("neu"));
    d.buttonOk->click();
    EXPECT_EQ(QString(lese_BNADatei(CQString(pfad("eigene.xml"))).vug_Kontakt), QStringLiteral("neu"));
}

}  // namespace
