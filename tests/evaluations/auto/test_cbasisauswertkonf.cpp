// Evaluation configurations: the two text forms, reading a configuration
// file, and storing and deleting entries of a job file.
#include "evaluations/auto/cbasisauswertkonf.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"
#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextStream>

#include <memory>

namespace {

// Keeps the log lines written while it lives.
class CZeilenSammler : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    // The tests only declare a collector and pass it to nobody, so it has to exist before the call
    // whose messages are wanted.
    void schreibe_zeile(const CQString& text, const int&) override
    {
        // Log lines may hold markup. Reduced to plain text, they can be compared with the bare
        // message.
        fzeilen << QTextDocumentFragment::fromHtml(text).toPlainText();
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    using CQLogBase::schreibe_titelzeile;
    using CQLogBase::schreibe_zeile;
    using CQLogBase::setze_text;
    // A part of a line is enough, so an expected text may be just the fixed beginning of a
    // message, such as "Fehlende Angaben :".
    bool enthaelt(const QString& text) const
    {
        for (const QString& z : fzeilen)
            if (z.contains(text)) return true;
        return false;
    }
    QStringList fzeilen;
};

// Sets the application mode (the session keeps it as a client's does) and
// restores both afterwards.
class CModus {
public:
    // Both old values are read in the initialiser list, before the body changes anything;
    // otherwise the destructor would restore the test's values. The session value is 2 whatever
    // modus is, and only the application mode varies.
    explicit CModus(unsigned modus)
        : fsitzung(CSessionVars::gib_instanz().gib_modus()), falt(gib_app_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_app_modus(modus);
    }
    ~CModus()
    {
        setze_app_modus(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fsitzung);
    }

private:
    int fsitzung;
    unsigned falt;
};

// Takes ownership of the parsed configuration. A refused text gives a null pointer, which the
// tests read as false.
std::unique_ptr<CBasisAuswertKonf> lies(const char* text)
{
    return std::unique_ptr<CBasisAuswertKonf>(konf_from_string(CQString(QString::fromUtf8(text))));
}

TEST(AuswertKonf, TextformenAngenommen)
{
    const CModus modus(0);
    struct Fall {
        const char* text;
        int nummer;
        const char* name;
        const char* blatt;
        const char* evu;
        int spg;
        // -1 when the text has no year, which is the form without a leading "w"; 0 when the "w"
        // form has a year that is no number, as in "w;abc;7;...".
        int jahr;
        QList<int> spalten;
        QStringList filter;
        QStringList variationen;
    };
    // A leading "w" puts two elements, itself and the year, before the number. In the column list,
    // entries that are no numbers are dropped while order and repeats stay: "1,x,3,,1" becomes 1,
    // 3, 1. An empty filter or variation element gives a list with one empty text, not an empty
    // list.
    const Fall faelle[] = {
        {"25;BNetzA-Netze;BNetzA-Netze;;20;5001,5002,5003;;3:Spannungsgruppe;", 25, "BNetzA-Netze",
         "BNetzA-Netze", "", 20, -1, {5001, 5002, 5003}, {""}, {"3:Spannungsgruppe"}},
        {"w;2023;7;Name;Blatt;Alle;20;1,2;;;", 7, "Name", "Blatt", "Alle", 20, 2023, {1, 2}, {""}, {""}},
        {"w;abc;7;Name;Blatt;Alle;20;1,2;;;", 7, "Name", "Blatt", "Alle", 20, 0, {1, 2}, {""}, {""}},
        {"3;N;B;E;20;1,x,3,,1;4:a:b,5;7:x;", 3, "N", "B", "E", 20, -1, {1, 3, 1}, {"4:a:b", "5"}, {"7:x"}},
        // Blanks around elements go; a quoted element may hold the separator.
        {"  4 ; Mit Blank ;\"Blatt;1\"; EVU ; 21 ;2;;;", 4, "Mit Blank", "Blatt;1", "EVU", 21, -1, {2}, {""}, {""}},
        // Seven texts with a trailing separator make eight elements.
        {"1;a;b;c;20;1;2;", 1, "a", "b", "c", 20, -1, {1}, {"2"}, {""}},
        // Elements beyond the form are ignored.
        {"1;a;b;c;20;1;2;3;mehr;noch", 1, "a", "b", "c", 20, -1, {1}, {"2"}, {"3"}},
    };
    for (const Fall& fall : faelle) {
        auto konf = lies(fall.text);
        // Ends the test at the first refused text, since the checks below would go through a null
        // pointer.
        ASSERT_TRUE(konf) << fall.text;
        EXPECT_EQ(konf->gib_nummer(), fall.nummer) << fall.text;
        EXPECT_EQ(konf->gib_name(), QString::fromUtf8(fall.name)) << fall.text;
        EXPECT_EQ(konf->gib_blatt(), QString::fromUtf8(fall.blatt)) << fall.text;
        EXPECT_EQ(konf->gib_evu(), QString::fromUtf8(fall.evu)) << fall.text;
        EXPECT_EQ(konf->gib_spg(), fall.spg) << fall.text;
        EXPECT_EQ(konf->gib_jahr(), fall.jahr) << fall.text;
        EXPECT_EQ(konf->gib_spalten(), fall.spalten) << fall.text;
        EXPECT_EQ(konf->gib_filter(), fall.filter) << fall.text;
        EXPECT_EQ(konf->gib_variationen(), fall.variationen) << fall.text;
        // The text has no element for this value, so it is 0 after reading.
        EXPECT_EQ(konf->gib_awmode(), 0) << fall.text;
    }
}

TEST(AuswertKonf, TextformenAbgelehnt)
{
    struct Fall {
        const char* text;
        unsigned modus;
        const char* meldung;  // "" = no message
    };
    // The short form needs eight elements and the "w" form ten: "1;a;b;c;20;1;2" has seven and
    // "w;2023;1;a;b;c;20;1;2" nine. The number 99999999 is refused as if it were missing. A
    // voltage group of "-" is refused in modes 0 and 1, and an empty one even in mode 2.
    const Fall faelle[] = {
        {"", 0, ""},
        {"1;a;b;c;20;1;2", 0, "Zuwenig Elemente :1;a;b;c;20;1;2:"},
        {"w;2023;1;a;b;c;20;1;2", 0, "Zuwenig Elemente :w;2023;1;a;b;c;20;1;2:"},
        {"x;a;b;c;20;1;2;3;", 0, "Fehlende Angaben :x;a;b;c"},
        {"1;;b;c;20;1;2;3;", 0, "Fehlende Angaben :"},
        {"1;a;;c;20;1;2;3;", 0, "Fehlende Angaben :"},
        {"99999999;a;b;c;20;1;2;3;", 0, "Fehlende Angaben :"},
        {"1;a;b;c;;1;2;3;", 2, "Fehlende Angaben :"},
        {"1;a;b;c;-;1;2;3;", 0, "Fehlende Angaben :"},
        {"1;a;b;c;-;1;2;3;", 1, "Fehlende Angaben :"},
    };
    for (const Fall& fall : faelle) {
        const CModus modus(fall.modus);
        // A new collector for each text, so a message from an earlier case cannot satisfy this
        // one.
        CZeilenSammler log;
        EXPECT_FALSE(lies(fall.text)) << fall.text;
        // An empty text is refused silently; for it the collector must have stayed empty.
        if (*fall.meldung)
            EXPECT_TRUE(log.enthaelt(QString::fromUtf8(fall.meldung))) << fall.text << "\n"
                                                                       << log.fzeilen.join('\n').toStdString();
        else
            EXPECT_TRUE(log.fzeilen.isEmpty()) << fall.text;
    }
}

TEST(AuswertKonf, SpannungsgruppeOhneZahlInAnderenSparten)
{
    // The same text with "-" that modes 0 and 1 refuse is accepted here, and the group is stored
    // as having no value.
    for (unsigned modus : {2u, 3u, 4u}) {
        const CModus m(modus);
        auto konf = lies("1;a;b;c;-;1;2;3;");
        ASSERT_TRUE(konf) << modus;
        EXPECT_EQ(konf->gib_spg(), CBasisAuswertKonf::kein_wert);
    }
}

TEST(AuswertKonf, KopieUebernimmtAlles)
{
    CBasisAuswertKonf a(5, CQString("N"), CQString("B"));
    // Before they are set, the voltage group is 99999999 and the year -1. The setters below give
    // the fields values other than these, so a field left out by the copy would show.
    EXPECT_EQ(a.gib_spg(), 99999999);
    EXPECT_EQ(a.gib_jahr(), -1);
    a.setze_evu(CQString("E"));
    a.setze_spg(20);
    a.setze_jahr(2020);
    a.setze_spalten({3, 1});
    a.setze_filter({"f"});
    a.setze_variationen({"v"});
    a.setze_awmode(1);
    const CBasisAuswertKonf b(a);
    EXPECT_EQ(b.gib_nummer(), 5);
    EXPECT_EQ(b.gib_name(), QStringLiteral("N"));
    EXPECT_EQ(b.gib_blatt(), QStringLiteral("B"));
    EXPECT_EQ(b.gib_evu(), QStringLiteral("E"));
    EXPECT_EQ(b.gib_spg(), 20);
    EXPECT_EQ(b.gib_jahr(), 2020);
    EXPECT_EQ(b.gib_spalten(), (QList<int>{3, 1}));
    EXPECT_EQ(b.gib_filter(), QStringList{"f"});
    EXPECT_EQ(b.gib_variationen(), QStringList{"v"});
    EXPECT_EQ(b.gib_awmode(), 1);
    // The type test holds for the class itself and for its base CObjekt.
    EXPECT_TRUE(b.ist_typ(CBasisAuswertKonf::klassen_id()));
    EXPECT_TRUE(b.ist_typ(CObjekt::klassen_id()));
}

// Replaces the content of an existing file. The file is closed when f goes out of scope, so the
// code under test finds the content complete. A failed ASSERT leaves this helper only, not the
// calling test.
void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The newline at the end of the file yields an empty last element, which is removed: "a\nb\n"
// gives two lines. A file that cannot be read gives a marker text, so it is not mistaken for an
// empty one.
QStringList zeilen_von(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {"<nicht lesbar>"};
    QStringList z = QString::fromUtf8(f.readAll()).split('\n');
    if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
    return z;
}

class AuswertKonfDatei : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
    }
    // The loaded configurations are a global list of plain pointers. The objects are deleted first
    // and the list is cleared after that, so the next test does not meet dead pointers.
    void TearDown() override
    {
        qDeleteAll(gib_geladene_konfigurationen());
        gib_geladene_konfigurationen().clear();
    }
    QString pfad(const char* name) const { return fordner.filePath(QString::fromLatin1(name)); }

    QTemporaryDir fordner;
    orvesta::test::CBoxAntworten fboxen;
};

TEST_F(AuswertKonfDatei, EinlesenZaehltUndNenntZeilen)
{
    const QString datei = pfad("job.inf");
    schreibe(datei,
             "! Kommentar\n"
             "\n"
             "1;Eins;B1;;20;1;;;\n"
             "   \n"
             "2;Zw!ei;B2;;20;1;;;\n"
             "3;Drei;B3;;20;1;;; ! Rest weg\n"
             "kaputt\n");
    CZeilenSammler log;
    const auto ergebnis = einlesen(CQString(datei));
    EXPECT_EQ(ergebnis.first, 2);
    EXPECT_EQ(ergebnis.second, 2);
    ASSERT_EQ(gib_geladene_konfigurationen().size(), 2);
    EXPECT_EQ(gib_geladene_konfigurationen().at(0)->gib_name(), QStringLiteral("Eins"));
    EXPECT_EQ(gib_geladene_konfigurationen().at(1)->gib_name(), QStringLiteral("Drei"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehlerhafte Zeile (5) in Datei %1").arg(datei)))
        << log.fzeilen.join('\n').toStdString();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehlerhafte Zeile (7) in Datei %1").arg(datei)));

    // A file that cannot be opened empties the list.
    qDeleteAll(gib_geladene_konfigurationen());
    // The pointers still in the list are dead after the qDeleteAll above, so this call may only
    // drop them; if they stayed, TearDown would delete them a second time.
    const auto keine = einlesen(CQString(pfad("fehlt.inf")));
    EXPECT_EQ(keine, std::make_pair(0, 0));
    EXPECT_TRUE(gib_geladene_konfigurationen().isEmpty());
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.texte().at(0), QStringLiteral("Kann Datei %1 nicht zum Lesen oeffnen !").arg(pfad("fehlt.inf")));
}

// Matches a whole line such as "! 20240131_235959". With its leading "!" the stamp is a comment to
// the reader of the job file.
const QRegularExpression stempel(QStringLiteral("^! \\d{8}_\\d{6}$"));

TEST_F(AuswertKonfDatei, SpeichernLoeschenUndSicherung)
{
    const QString datei = pfad("job.inf");
    const CQString job(datei);
    // A new file: stamp and line, no backup.
    EXPECT_TRUE(aktualisiere_jobdatei(job, CQString("A"), CQString("BA"), CQString("1;A;BA;;20;1;;;"), false));
    QStringList z = zeilen_von(datei);
    ASSERT_EQ(z.size(), 2);
    EXPECT_TRUE(stempel.match(z[0]).hasMatch()) << z[0].toStdString();
    EXPECT_EQ(z[1], QStringLiteral("1;A;BA;;20;1;;;"));
    EXPECT_FALSE(QFile::exists(datei + "_bak"));

    // Another name is appended; blank lines vanish, lines are trimmed.
    schreibe(datei, "  1;A;BA;;20;1;;;  \n\n   \nw;2020;2;W;BW;;20;;;;\n! alt\n");
    // Reads the raw bytes before the change, so the backup can be compared exactly, with the
    // blanks and empty lines that the rewritten job file loses.
    const QByteArray vorher = [&] { QFile f(datei); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    EXPECT_TRUE(schreibe_auswertejob(job, CQString("C"), CQString("BC"), CQString("3;C;BC;;20;;;;"), false));
    z = zeilen_von(datei);
    // Three lines are kept and two are added, the stamp and the new entry. The old comment "! alt"
    // stays.
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], QStringLiteral("1;A;BA;;20;1;;;"));
    EXPECT_EQ(z[1], QStringLiteral("w;2020;2;W;BW;;20;;;;"));
    EXPECT_EQ(z[2], QStringLiteral("! alt"));
    EXPECT_TRUE(stempel.match(z[3]).hasMatch());
    EXPECT_EQ(z[4], QStringLiteral("3;C;BC;;20;;;;"));
    {
        QFile bak(datei + "_bak");
        ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
        EXPECT_EQ(bak.readAll(), vorher);
    }

    // Storing W (a "w" line) again comments the old line out in place.
    EXPECT_TRUE(aktualisiere_jobdatei(job, CQString("W"), CQString("BW"), CQString("w;2021;2;W;BW;;20;;;;"), false));
    z = zeilen_von(datei);
    // Five lines plus a stamp and the new entry. The order at the old place is: old line commented
    // out, stamp, new line.
    ASSERT_EQ(z.size(), 7);
    EXPECT_EQ(z[1], QStringLiteral("! w;2020;2;W;BW;;20;;;;"));
    EXPECT_TRUE(stempel.match(z[2]).hasMatch());
    EXPECT_EQ(z[3], QStringLiteral("w;2021;2;W;BW;;20;;;;"));

    // Deleting leaves the stamp and the commented line in its place.
    EXPECT_TRUE(aktualisiere_jobdatei(job, CQString("A"), CQString(), CQString(), true));
    z = zeilen_von(datei);
    // A deletion adds the stamp alone, making eight lines. Here the stamp stands before the
    // commented line, not after it as with a replacement.
    ASSERT_EQ(z.size(), 8);
    EXPECT_TRUE(stempel.match(z[0]).hasMatch());
    EXPECT_EQ(z[1], QStringLiteral("! 1;A;BA;;20;1;;;"));
    EXPECT_EQ(z[2], QStringLiteral("! w;2020;2;W;BW;;20;;;;"));

    // Deleting a name that is not there changes nothing but returns true.
    const QStringList davor = zeilen_von(datei);
    EXPECT_TRUE(aktualisiere_jobdatei(job, CQString("X"), CQString(), CQString(), true));
    // The full comparison also shows that no stamp was added for a deletion that found nothing.
    EXPECT_EQ(zeilen_von(datei), davor);
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('\n').toStdString();
}

TEST_F(AuswertKonfDatei, DoppelteNamenBeideErsetzt)
{
    const QString datei = pfad("job.inf");
    schreibe(datei, "1;A;B1;;20;;;;\n2;A;B2;;20;;;;\n");
    EXPECT_TRUE(aktualisiere_jobdatei(CQString(datei), CQString("A"), CQString("B9"), CQString("9;A;B9;;20;;;;"), false));
    const QStringList z = zeilen_von(datei);
    // Each of the two matches turns into three lines, the old one commented out, a stamp and the
    // new entry, so the new entry stands in the file twice, at 2 and 5.
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], QStringLiteral("! 1;A;B1;;20;;;;"));
    EXPECT_EQ(z[2], QStringLiteral("9;A;B9;;20;;;;"));
    EXPECT_EQ(z[3], QStringLiteral("! 2;A;B2;;20;;;;"));
    EXPECT_EQ(z[5], QStringLiteral("9;A;B9;;20;;;;"));
}

TEST_F(AuswertKonfDatei, BlattSchonVergebenWirdGemeldet)
{
    const QString datei = pfad("job.inf");
    // The sheet is taken by one entry of each form, and the third line is too short to have a
    // sheet. The short line causes no message and stays in the file.
    schreibe(datei, "1;A;Blatt;;20;;;;\nw;2020;2;W;Blatt;;20;;;;\nw;kurz\n");
    EXPECT_FALSE(aktualisiere_jobdatei(CQString(datei), CQString("N"), CQString("Blatt"), CQString("5;N;Blatt;;20;;;;"), false));
    // The search does not stop at the first clash: one box appears for A and one for W.
    ASSERT_EQ(fboxen.texte().size(), 2);
    EXPECT_EQ(fboxen.texte().at(0), QStringLiteral("Blatt 'Blatt' ist bereits in Auswertung 'A' angegeben !"));
    EXPECT_EQ(fboxen.texte().at(1), QStringLiteral("Blatt 'Blatt' ist bereits in Auswertung 'W' angegeben !"));
    // Nothing is stored: two entries would write the same sheet.
    EXPECT_EQ(zeilen_von(datei), (QStringList{"1;A;Blatt;;20;;;;", "w;2020;2;W;Blatt;;20;;;;", "w;kurz"}));
}

TEST_F(AuswertKonfDatei, LoeschenKenntKeinenBlattkonflikt)
{
    // The delete call passes an empty sheet; an entry without sheet is no clash.
    const QString datei = pfad("job.inf");
    schreibe(datei, "1;A;Blatt;;20;;;;\n2;B;;;20;;;;\n");
    EXPECT_TRUE(aktualisiere_jobdatei(CQString(datei), CQString("A"), CQString(), CQString(), true));
    EXPECT_TRUE(fboxen.texte().isEmpty());
    const QStringList z = zeilen_von(datei);
    // Stamp, commented A and unchanged B. Had the empty sheet been compared, B's empty sheet would
    // have counted as a clash and stopped the deletion.
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[1], QStringLiteral("! 1;A;Blatt;;20;;;;"));
    EXPECT_EQ(z[2], QStringLiteral("2;B;;;20;;;;"));
}

TEST_F(AuswertKonfDatei, NichtLesbarOderNichtSchreibbar)
{
    // A folder in place of the job file cannot be read: nothing is written.
    const QString ordner = pfad("ordner.inf");
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_FALSE(aktualisiere_jobdatei(CQString(ordner), CQString("A"), CQString("B"), CQString("1;A;B;;20;;;;"), false));
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.texte().at(0), QStringLiteral("Kann Datei %1 nicht zum Lesen oeffnen !").arg(ordner));
    EXPECT_FALSE(QFile::exists(ordner + "_bak"));
    // The recorded texts are dropped so that the expected size of 1 holds for the next part too.
    fboxen.leere();

    // A backup that cannot be written is reported; the job file is written.
    const QString datei = pfad("job.inf");
    schreibe(datei, "1;A;B;;20;;;;\n");
    // A folder under the backup's name makes opening that file for writing fail.
    ASSERT_TRUE(QDir().mkpath(datei + "_bak"));
    EXPECT_FALSE(aktualisiere_jobdatei(CQString(datei), CQString("C"), CQString("BC"), CQString("2;C;BC;;20;;;;"), false));
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.texte().at(0), QStringLiteral("Kann Datei %1 nicht zum Schreiben oeffnen !").arg(datei + "_bak"));
    // The old entry, the stamp and the new entry: the result false tells of the backup alone,
    // since the job file has been updated.
    EXPECT_EQ(zeilen_von(datei).size(), 3);
    fboxen.leere();

    // A job file that cannot be written keeps its content.
    const QString zweite = pfad("zwei.inf");
    schreibe(zweite, "1;A;B;;20;;;;\n");
    // A folder blocks the name with ".tmp", through which the new content is written. The failure
    // comes before the job file is touched, and the message names the job file, not the temporary
    // one.
    ASSERT_TRUE(QDir().mkpath(zweite + ".tmp"));
    EXPECT_FALSE(aktualisiere_jobdatei(CQString(zweite), CQString("A"), CQString("B"), CQString("7;A;B;;20;;;;"), false));
    ASSERT_EQ(fboxen.texte().size(), 1);
    EXPECT_EQ(fboxen.texte().at(0), QStringLiteral("Kann Datei %1 nicht zum Schreiben oeffnen !").arg(zweite));
    EXPECT_EQ(zeilen_von(zweite), QStringList{"1;A;B;;20;;;;"});
    // The backup holds the file as it was.
    EXPECT_EQ(zeilen_von(zweite + "_bak"), QStringList{"1;A;B;;20;;;;"});
}

TEST_F(AuswertKonfDatei, UmlauteUndFremdeZeichenBleibenErhalten)
{
    const QString datei = pfad("job.inf");
    // The second name has letters outside Latin-1, so a file written in that encoding would lose
    // them.
    for (const char* name : {"Störungen Ä", "Przerwy łączne"}) {
        // Both places marked %1 are filled by the same argument, so name and sheet are equal.
        const QString zeile = QStringLiteral("1;%1;%1;;20;;;;").arg(QString::fromUtf8(name));
        EXPECT_TRUE(aktualisiere_jobdatei(CQString(datei), CQString(QString::fromUtf8(name)),
                                          CQString(QString::fromUtf8(name)), CQString(zeile), false));
        const auto gelesen = einlesen(CQString(datei));
        EXPECT_EQ(gelesen.second, 0);
        ASSERT_FALSE(gib_geladene_konfigurationen().isEmpty());
        // In the second pass the file holds both entries, as the first was not removed; the new
        // one was appended and is therefore the last.
        EXPECT_EQ(gib_geladene_konfigurationen().last()->gib_name(), QString::fromUtf8(name));
        qDeleteAll(gib_geladene_konfigurationen());
        gib_geladene_konfigurationen().clear();
    }
}

}  // namespace
