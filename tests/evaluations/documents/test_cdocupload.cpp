// The document store: stored names per prefix and suffix with the smallest
// free number, copying and deleting the files of a prefix, and paths that
// never lead out of the folder.
#include "evaluations/documents/cdocupload.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/clineedit.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// Checks the document store on temporary folders: CDocUpload copies a source file into the
// document folder under prefix, number and suffix, while the free functions copy, delete and
// locate stored files. The tests put files or links in place, make one call and compare the
// returned text, the recorded boxes and the folder contents. For the copying and deleting
// functions an empty text means that no error is reported; for gib_dokumentpfad it means that the
// name was refused. The folder used by CDocUpload is static, so it applies to dialogs created
// later and is set anew before each test.
void lege_an(const QString& pfad, const QByteArray& inhalt = "x")
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// QDir::System makes links with a missing target show up too, so nothing left behind is
// overlooked. Sorting by name lets two listings be compared directly.
QStringList dateien(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::System, QDir::Name);
}

class DocUpload : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fordner.isValid());
        ASSERT_TRUE(fquellen.isValid());
        CDocUpload::setze_dokumentenordner(CQString(fordner.path()));
    }

    // Stores the file name (created in the source folder) under the prefix;
    // the stored name, empty when the store failed.
    QString speichere(const QString& prefix, const QString& name, bool temporaer = false)
    {
        const QString quelle = fquellen.filePath(name);
        // The file's content is its own name, which later shows which source a stored copy came
        // from.
        if (!QFile::exists(quelle)) lege_an(quelle, name.toUtf8());
        CDocUpload dialog(nullptr, nullptr);
        dialog.setze_prefix(CQString(prefix));
        dialog.setze_datei(CQString(quelle));
        dialog.setze_beschreibung(CQString("b"));
        dialog.setze_modus(true);
        // gib_datei is read only after a successful store; it then returns the new name without
        // the prefix, such as D000.pdf, and no longer the source path.
        return dialog.speichere_dokument(&temporaer) ? QString(dialog.gib_datei()) : QString();
    }

    QTemporaryDir fordner;
    QTemporaryDir fquellen;
    orvesta::test::CBoxAntworten fboxen;
};

TEST_F(DocUpload, GespeicherteNamenZaehlenJeSuffixUndFuellenLuecken)
{
    EXPECT_EQ(speichere("AB_12_", "bericht.pdf"), "D000.pdf");
    EXPECT_EQ(speichere("AB_12_", "brief.pdf"), "D001.pdf");
    // The docx count starts at 0 although two pdf files already exist under the same prefix.
    EXPECT_EQ(speichere("AB_12_", "text.docx"), "D000.docx");
    // A gap is filled first.
    ASSERT_TRUE(QFile::remove(fordner.filePath("AB_12_D000.pdf")));
    // D001.pdf is still there, so the smallest free number is 0 and not 2.
    EXPECT_EQ(speichere("AB_12_", "foto.pdf"), "D000.pdf");
    // Without a prefix the number has six digits; without a suffix the name
    // ends with the dot.
    EXPECT_EQ(speichere("", "scan.pdf"), "D000000.pdf");
    EXPECT_EQ(speichere("AB_12_", "ohne"), "D000.");
    EXPECT_TRUE(QFile::exists(fordner.filePath("AB_12_D000.")));
    QFile kopie(fordner.filePath("AB_12_D001.pdf"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    // "brief.pdf" was the second file stored, so its content must be in D001, untouched by the
    // refilled gap.
    EXPECT_EQ(kopie.readAll(), QByteArray("brief.pdf"));
}

TEST_F(DocUpload, VolleNummernMeldenDasMaximumAndereEndungGehtNoch)
{
    // Takes all 1000 numbers from P_D000.pdf to P_D999.pdf; arg pads to three digits, so 7 becomes
    // 007.
    for (int n = 0; n <= 999; ++n) lege_an(fordner.filePath(QStringLiteral("P_D%1.pdf").arg(n, 3, 10, QLatin1Char('0'))));
    EXPECT_EQ(speichere("P_", "neu.pdf"), QString());
    // Asserted first because last() must not be called on an empty list.
    ASSERT_FALSE(fboxen.texte().isEmpty());
    EXPECT_TRUE(fboxen.texte().last().contains("Zu viele Dateien (max.  999)")) << fboxen.texte().last().toStdString();
    EXPECT_EQ(speichere("P_", "neu.txt"), "D000.txt");
}

TEST_F(DocUpload, TemporaereQuelleGehtNachDemSpeichernSonstBleibtSie)
{
    // The third argument marks the source as temporary: it is deleted once the copy is stored.
    // With false it stays, and the second file becomes D001 because D000.eml is taken.
    EXPECT_EQ(speichere("T_", "mail.eml", true), "D000.eml");
    EXPECT_FALSE(QFile::exists(fquellen.filePath("mail.eml")));
    EXPECT_EQ(speichere("T_", "datei.eml", false), "D001.eml");
    EXPECT_TRUE(QFile::exists(fquellen.filePath("datei.eml")));
    // A source that cannot be read stores nothing.
    CDocUpload dialog(nullptr, nullptr);
    dialog.setze_prefix(CQString("T_"));
    dialog.setze_datei(CQString(fquellen.filePath("fehlt.pdf")));
    const bool temp = true;
    EXPECT_FALSE(dialog.speichere_dokument(&temp));
    EXPECT_TRUE(fboxen.texte().last().contains("Fehler beim Öffnen von")) << fboxen.texte().last().toStdString();
    // The failed store must not leave an empty target behind, which would also use up a number.
    EXPECT_FALSE(QFile::exists(fordner.filePath("T_D000.pdf")));
}

TEST_F(DocUpload, KopierenUndLoeschenNurDerDateienDesPrefix)
{
    for (const char* n : {"A_D003.pdf", "A_D000.docx", "AB_D000.pdf", "B_D000.pdf"}) lege_an(fordner.filePath(n), n);
    const CQString ordner(fordner.path());
    // With an empty fourth argument the copies go into the source folder itself. They keep their
    // numbers, so A_D003.pdf becomes C_D003.pdf although C_D000.pdf is free.
    EXPECT_EQ(QString(kopiere_dokumente(ordner, CQString("A_"), CQString("C_"), CQString())), QString());
    EXPECT_TRUE(QFile::exists(fordner.filePath("C_D003.pdf")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("C_D000.docx")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("A_D003.pdf")));
    // "AB_" does not begin with "A_".
    EXPECT_FALSE(QFile::exists(fordner.filePath("CB_D000.pdf")));

    // Prefixes are compared without regard to case when deleting, so "AB_12_" also removes
    // ab_12_D000.PDF. The closing underscore keeps AB_123_ out.
    lege_an(fordner.filePath("ab_12_D000.PDF"));
    lege_an(fordner.filePath("AB_123_D000.pdf"));
    EXPECT_EQ(QString(loesche_dokumente(ordner, CQString("AB_12_"))), QString());
    EXPECT_FALSE(QFile::exists(fordner.filePath("ab_12_D000.PDF")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("AB_123_D000.pdf")));

    const QStringList vorher = dateien(fordner.path());
    // Every file name begins with an empty prefix, so deleting by it would clear the whole folder;
    // it is refused with a text. An empty folder gives no text, and neither call may change the
    // listing.
    EXPECT_EQ(QString(loesche_dokumente(ordner, CQString())),
              QStringLiteral("loesche_dokumente: Kein  Dokumenten-Prefix angegeben"));
    EXPECT_EQ(QString(loesche_dokumente(CQString(), CQString("A_"))), QString());
    EXPECT_EQ(dateien(fordner.path()), vorher);
}

TEST_F(DocUpload, KopierenMeldetJedenFehlschlagUndMachtWeiter)
{
    lege_an(fordner.filePath("A_D000.pdf"));
    lege_an(fordner.filePath("A_D001.pdf"));
    const QString fehlt = fordner.filePath("fehlt");
    const QString text = kopiere_dokumente(CQString(fordner.path()), CQString("A_"), CQString("B_"), CQString(fehlt));
    // Each failed file adds one part ending in "<BR>". Two of them prove that the loop went on
    // after the first failure.
    EXPECT_EQ(text.count(QStringLiteral("<BR>")), 2) << text.toStdString();
    // The text names the source with its full path but the target by file name only.
    EXPECT_TRUE(text.contains("Fehler beim Kopieren von '" + fordner.filePath("A_D000.pdf") + "' nach 'B_D000.pdf'"));
}

TEST_F(DocUpload, PfadeBleibenImOrdnerUndLinksNachAussenZaehlenNicht)
{
    QTemporaryDir draussen;
    lege_an(draussen.filePath("geheim.txt"), "geheim");
    const CQString ordner(fordner.path());
    // The link's name fits the prefix A_, so only a look at its target can tell that it leads
    // outside.
    ASSERT_TRUE(QFile::link(draussen.filePath("geheim.txt"), fordner.filePath("A_D000.txt")));
    lege_an(fordner.filePath("A_D001.txt"));
    // The backslash is refused as well, although it is an ordinary character in Linux file names.
    for (const char* name : {"../geheim.txt", "..", "a/b", "a\\b", ""})
        EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString(name))), QString()) << name;
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D000.txt"))), QString());
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D001.txt"))), fordner.filePath("A_D001.txt"));
    // The link out is not copied; deleting the prefix removes the link, not
    // its target.
    EXPECT_EQ(QString(kopiere_dokumente(ordner, CQString("A_"), CQString("B_"), CQString())), QString());
    EXPECT_FALSE(QFile::exists(fordner.filePath("B_D000.txt")));
    EXPECT_TRUE(QFile::exists(fordner.filePath("B_D001.txt")));
    EXPECT_EQ(QString(loesche_dokumente(ordner, CQString("A_"))), QString());
    // isSymLink asks about the link itself; exists would follow it and answer for the target.
    EXPECT_FALSE(QFileInfo(fordner.filePath("A_D000.txt")).isSymLink());
    EXPECT_TRUE(QFile::exists(draussen.filePath("geheim.txt")));
}

TEST_F(DocUpload, KetteVonLinksNachAussenZaehltNicht)
{
    QTemporaryDir draussen;
    lege_an(draussen.filePath("geheim.txt"), "geheim");
    lege_an(fordner.filePath("A_D002.txt"));
    const CQString ordner(fordner.path());
    // kette -> raus -> outside; and a link inside the folder that stays in.
    ASSERT_TRUE(QFile::link(draussen.filePath("geheim.txt"), fordner.filePath("raus")));
    // A single step from A_D000.txt ends at "raus", which lies inside the folder. Only following
    // the chain to its end shows that it leaves.
    ASSERT_TRUE(QFile::link(fordner.filePath("raus"), fordner.filePath("A_D000.txt")));
    ASSERT_TRUE(QFile::link(fordner.filePath("A_D002.txt"), fordner.filePath("A_D001.txt")));
    // The target does not exist, so there is no final place to check, and the path is refused.
    ASSERT_TRUE(QFile::link(fordner.filePath("fehlt"), fordner.filePath("A_D003.txt")));
    // A link to a folder outside that has a file of the same name.
    ASSERT_TRUE(QFile::link(draussen.path(), fordner.filePath("A_D004")));
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D000.txt"))), QString());
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("raus"))), QString());
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D003.txt"))), QString());
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D004"))), QString());
    // The link that stays inside is accepted, and the path returned is that of the link, not of
    // its target A_D002.txt.
    EXPECT_EQ(QString(gib_dokumentpfad(ordner, CQString("A_D001.txt"))), fordner.filePath("A_D001.txt"));
}

TEST_F(DocUpload, OhneOrdnerOderMitPrefixNachAussenWirdNichtsGespeichert)
{
    QTemporaryDir draussen;
    // The neighbouring folder really exists, so a file written through "../", its name and "/AB_"
    // would succeed if the prefix were not refused.
    const QString name_draussen = QDir(draussen.path()).dirName();
    const struct {
        const char* ordner;  // empty: no folder; "*": the test's folder
        QString prefix;
        const char* meldung;
    } faelle[] = {
        {"", QStringLiteral("AB_"), "Kein Dokumentenordner eingestellt"},
        {"*", QStringLiteral("../") + name_draussen + QStringLiteral("/AB_"), "Fehler beim Öffnen von"},
        {"*", QStringLiteral("..\\AB_"), "Fehler beim Öffnen von"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.prefix.toStdString());
        // The first character decides: an empty string starts with the terminating zero and sets
        // no folder, anything else selects the test's folder.
        CDocUpload::setze_dokumentenordner(CQString(*f.ordner ? fordner.path() : QString()));
        fboxen.leere();
        EXPECT_EQ(speichere(f.prefix, "bericht.pdf"), QString());
        ASSERT_EQ(fboxen.texte().size(), 1);
        EXPECT_TRUE(fboxen.texte().first().contains(QString::fromUtf8(f.meldung))) << fboxen.texte().first().toStdString();
        // Both folders are checked in each round, so a file stored in spite of the message would
        // be noticed wherever it went.
        EXPECT_TRUE(dateien(fordner.path()).isEmpty());
        EXPECT_TRUE(dateien(draussen.path()).isEmpty());
    }
}

TEST_F(DocUpload, KopierenUeberschreibtNichtsUndBleibtImZielordner)
{
    QTemporaryDir draussen;
    // Source and existing target differ in content, "neu" against "alt", so overwriting would show
    // in the comparison below.
    lege_an(fordner.filePath("A_D000.pdf"), "neu");
    lege_an(fordner.filePath("A_D001.pdf"), "zweites");
    lege_an(fordner.filePath("B_D000.pdf"), "alt");
    const CQString ordner(fordner.path());
    QString text = kopiere_dokumente(ordner, CQString("A_"), CQString("B_"), CQString());
    EXPECT_EQ(text, QStringLiteral("Fehler beim Kopieren von '%1' nach 'B_D000.pdf'<BR>").arg(fordner.filePath("A_D000.pdf")));
    QFile alt(fordner.filePath("B_D000.pdf"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt"));
    // The conflict at D000 does not stop the copying of D001.
    EXPECT_TRUE(QFile::exists(fordner.filePath("B_D001.pdf")));

    // A target prefix with a separator writes nothing outside.
    const CQString flucht(QStringLiteral("../") + QDir(draussen.path()).dirName() + QStringLiteral("/C_"));
    text = kopiere_dokumente(ordner, CQString("A_"), flucht, CQString());
    // Both A_ files fail, one part for each.
    EXPECT_EQ(text.count(QStringLiteral("<BR>")), 2) << text.toStdString();
    EXPECT_TRUE(dateien(draussen.path()).isEmpty());

    // Without a folder nothing is copied (not from the working directory).
    const QString vorher = QDir::currentPath();
    // An empty folder name could be taken as the working directory. Making that the document
    // folder puts matching A_ files there, so such a mistake would create E_D000.pdf.
    ASSERT_TRUE(QDir::setCurrent(fordner.path()));
    EXPECT_EQ(QString(kopiere_dokumente(CQString(), CQString("A_"), CQString("E_"), CQString())), QString());
    EXPECT_FALSE(QFile::exists(fordner.filePath("E_D000.pdf")));
    // The working directory belongs to the whole process and must not stay on a folder that is
    // deleted after the test.
    QDir::setCurrent(vorher);
    EXPECT_EQ(QString(gib_dokumentpfad(CQString(), CQString("A_D000.pdf"))), QString());
}

TEST_F(DocUpload, UebernehmenNurMitTextenUndOhneDoppelteBeschreibung)
{
    // Declared before the view, which does not own its model, so that the model is destroyed last.
    // Column 0 is the description against which the dialog compares new ones.
    QStandardItemModel modell(0, 2);
    modell.appendRow({new QStandardItem("Foto"), new QStandardItem("X_D000.jpg")});
    CQTableView liste(nullptr, 2);
    liste.setModel(&modell);
    CDocUpload dialog(&liste, nullptr);
    auto* ok = dialog.findChild<QPushButton*>("pokButton");
    auto* datei = dialog.findChild<CLineEdit*>("linefileEdit");
    auto* text = dialog.findChild<CLineEdit*>("linedescEdit");
    ASSERT_TRUE(ok && datei && text);
    dialog.setze_modus(true);
    EXPECT_EQ(ok->text(), QStringLiteral("Übernehmen"));
    EXPECT_FALSE(datei->isEnabled());
    dialog.setze_datei(CQString("/tmp/a.jpg"));
    dialog.setze_beschreibung(CQString("   "));
    // A description of blanks alone does not count as text, even with a file set.
    EXPECT_FALSE(ok->isEnabled());
    // The comparison is exact: "foto" differs in case and "Foto " in its trailing blank, so only
    // "Foto" is a duplicate.
    const struct {
        const char* beschreibung;
        bool angenommen;
    } faelle[] = {{"Foto", false}, {"foto", true}, {"Foto ", true}};
    for (const auto& f : faelle) {
        // The same dialog serves all rounds, so an earlier Accepted has to be cleared before the
        // next call.
        dialog.setResult(QDialog::Rejected);
        fboxen.leere();
        dialog.setze_beschreibung(CQString(f.beschreibung));
        EXPECT_TRUE(ok->isEnabled());
        dialog.upload_doc();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, f.angenommen) << f.beschreibung;
        // A box appears exactly when the description is refused.
        EXPECT_EQ(fboxen.texte().isEmpty(), f.angenommen) << f.beschreibung;
    }
}

TEST_F(DocUpload, TextePassenUndBildschirmfoto)
{
    CDocUpload dialog(nullptr, nullptr);
    dialog.setze_datei(CQString("/home/leitstelle/Dokumente/Stoerungsbericht_UW_Nord.pdf"));
    dialog.setze_beschreibung(CQString("Störungsbericht Umspannwerk Nord"));
    dialog.setze_modus(true);
    dialog.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/dokumentupload.png")));
}

}  // namespace
