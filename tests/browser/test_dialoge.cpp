// The print-to-PDF and save-page dialogs: proposed values, the page-setup
// and file choices, the suffix rule and the paths they return.
#include "browser/printtopdfdialog.h"
#include "browser/savepagedialog.h"

#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using browser_test::bildschirmfoto;
using orvesta::test::beim_zeigen;

namespace {

// Searches the whole child tree by object name, which makes those names part of what the tests
// rely on. A missing child is recorded as a failure under its name, but null is still returned,
// since a fatal assertion cannot be used in a function with a return value.
template <class W>
W* kind(QWidget* eltern, const char* name)
{
    W* w = eltern->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Types a name into the file dialog and confirms it.
void waehle_datei(const QString& pfad, QString* titel = nullptr)
{
    // Call this before the click that opens the dialog. The title pointer is kept in the callback,
    // so the string behind it has to live until the dialog has been answered.
    beim_zeigen<QFileDialog>([pfad, titel](QFileDialog& d) {
        if (titel) *titel = d.windowTitle();
        d.selectFile(pfad);
        // accept() is protected in QFileDialog but remains callable as a slot through the
        // meta-object. The direct connection runs it before this callback returns.
        QMetaObject::invokeMethod(&d, "accept", Qt::DirectConnection);
    });
}

}  // namespace

TEST(PrintToPdfDialog, NeuMitA4HochkantOhneRand)
{
    PrintToPdfDialog dialog(QStringLiteral("/tmp/seite.pdf"));
    dialog.setWindowTitle(QStringLiteral("Speichern als PDF"));
    const QPageLayout layout = dialog.pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(layout.margins(), QMarginsF(0, 0, 0, 0));
    // QPageLayout in its standard mode does not accept margins below the minimum margins, so a
    // borderless page needs both to be zero.
    EXPECT_EQ(layout.minimumMargins(), QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(layout.units(), QPageLayout::Point);
    EXPECT_EQ(kind<QLabel>(&dialog, "pageLayoutLabel")->text(), QStringLiteral("A4, Portrait"));
    EXPECT_EQ(kind<QLabel>(&dialog, "filePathLabel")->text(), QStringLiteral("Save as:"));
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/tmp/seite.pdf"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("PrintToPdfDialog"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    bildschirmfoto(&dialog, QStringLiteral("browser_pdf_dialog.png"));
}

TEST(PrintToPdfDialog, DateiwahlHaengtPdfAnAbbruchAendertNichts)
{
    QTemporaryDir ordner;
    PrintToPdfDialog dialog(ordner.filePath(QStringLiteral("alt.pdf")));
    QString titel;
    // The name is chosen without a suffix, and the dialog has to return bericht.pdf.
    waehle_datei(ordner.filePath(QStringLiteral("bericht")), &titel);
    QTest::mouseClick(kind<QToolButton>(&dialog, "chooseFilePathButton"), Qt::LeftButton);
    EXPECT_EQ(titel, QStringLiteral("Save PDF as"));
    EXPECT_EQ(dialog.filePath(), ordner.filePath(QStringLiteral("bericht.pdf")));

    // Cancelling has to keep the last accepted choice, bericht.pdf, and not fall back to the
    // initial alt.pdf.
    beim_zeigen<QFileDialog>([](QFileDialog& d) { d.reject(); });
    QTest::mouseClick(kind<QToolButton>(&dialog, "chooseFilePathButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.filePath(), ordner.filePath(QStringLiteral("bericht.pdf")));
}

TEST(PrintToPdfDialog, SeiteneinrichtungUebernimmtNurGroesseUndLage)
{
    PrintToPdfDialog dialog(QStringLiteral("/tmp/seite.pdf"));
    bool gesehen = false;
    // The names looked up here belong to the child widgets of Qt's own page setup dialog. The
    // margins are set to 20 so that the zero margins checked afterwards show they were not taken
    // over with the orientation.
    beim_zeigen<QPageSetupDialog>([&gesehen](QPageSetupDialog& d) {
        gesehen = true;
        auto* quer = d.findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(quer, nullptr);
        quer->click();
        for (const char* rand : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
            if (auto* feld = d.findChild<QDoubleSpinBox*>(QLatin1String(rand))) feld->setValue(20);
        d.accept();
    });
    QTest::mouseClick(kind<QToolButton>(&dialog, "choosePageLayoutButton"), Qt::LeftButton);
    // Without this check, a page setup dialog that never appeared would show up only as a wrong
    // orientation further down.
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(dialog.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(dialog.pageLayout().margins(), QMarginsF(0, 0, 0, 0));
    EXPECT_EQ(dialog.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(kind<QLabel>(&dialog, "pageLayoutLabel")->text(), QStringLiteral("A4, Landscape"));

    // Portrait is selected and then rejected, so layout and label both have to stay at the
    // landscape accepted before.
    beim_zeigen<QPageSetupDialog>([](QPageSetupDialog& d) {
        if (auto* hoch = d.findChild<QRadioButton*>(QStringLiteral("portrait"))) hoch->click();
        d.reject();
    });
    QTest::mouseClick(kind<QToolButton>(&dialog, "choosePageLayoutButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(kind<QLabel>(&dialog, "pageLayoutLabel")->text(), QStringLiteral("A4, Landscape"));
}

TEST(SavePageDialog, ZeigtFormatUndPfadUnveraendert)
{
    // The suffix .html does not fit the MIME format, yet the constructor has to leave the given
    // path alone; the suffix rule applies only when a format is switched or a file is chosen.
    SavePageDialog dialog(nullptr, QWebEngineDownloadItem::MimeHtmlSaveFormat, QStringLiteral("/web/page.html"));
    auto* format = kind<QComboBox>(&dialog, "formatComboBox");
    EXPECT_EQ(format->count(), 3);
    EXPECT_EQ(format->currentText(), QStringLiteral("MIME HTML"));
    EXPECT_EQ(dialog.pageFormat(), QWebEngineDownloadItem::MimeHtmlSaveFormat);
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/web/page.html"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SavePageDialog"));
    EXPECT_EQ(kind<QLabel>(&dialog, "label")->buddy(), format);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
    bildschirmfoto(&dialog, QStringLiteral("browser_seite_speichern.png"));
}

TEST(SavePageDialog, FormatwechselSetztDieEndung)
{
    struct Fall {
        const char* pfad;
        int eintrag;
        QWebEngineDownloadItem::SavePageFormat format;
        QString erwartet;
    };
    const QString hier = QDir::currentPath();
    // Only the last suffix is replaced, so page.tar.html becomes page.tar.mhtml, and a name
    // without a suffix gains one. The relative path comes back absolute and cleaned:
    // web/../web/page.html turns into web/page.html below the current directory. Combo entries 0,
    // 1 and 2 stand for single HTML, complete HTML and MIME HTML.
    const Fall faelle[] = {
        {"/web/page.html", 2, QWebEngineDownloadItem::MimeHtmlSaveFormat, "/web/page.mhtml"},
        {"/web/page.mhtml", 0, QWebEngineDownloadItem::SingleHtmlSaveFormat, "/web/page.html"},
        {"/web/page.tar.html", 2, QWebEngineDownloadItem::MimeHtmlSaveFormat, "/web/page.tar.mhtml"},
        {"/web/page", 1, QWebEngineDownloadItem::CompleteHtmlSaveFormat, "/web/page.html"},
        {"web/../web/page.html", 1, QWebEngineDownloadItem::CompleteHtmlSaveFormat, hier + "/web/page.html"},
    };
    for (const Fall& f : faelle) {
        // Start on an entry other than the target, so that the switch is a change.
        const auto start = f.eintrag == 0 ? QWebEngineDownloadItem::MimeHtmlSaveFormat
                                          : QWebEngineDownloadItem::SingleHtmlSaveFormat;
        SavePageDialog dialog(nullptr, start, QLatin1String(f.pfad));
        // A combo box emits no change signal when its current index is set again, so starting on
        // the target entry would leave the path as it was.
        kind<QComboBox>(&dialog, "formatComboBox")->setCurrentIndex(f.eintrag);
        EXPECT_EQ(dialog.pageFormat(), f.format) << f.pfad;
        EXPECT_EQ(dialog.filePath(), f.erwartet) << f.pfad;
    }
}

TEST(SavePageDialog, HinUndHerZwischenDenFormaten)
{
    SavePageDialog dialog(nullptr, QWebEngineDownloadItem::MimeHtmlSaveFormat, QStringLiteral("/web/page.html"));
    auto* format = kind<QComboBox>(&dialog, "formatComboBox");
    format->setCurrentIndex(0);
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/web/page.html"));
    format->setCurrentIndex(2);
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/web/page.mhtml"));
    // Entries 0 and 1 both use .html, so the path alone cannot tell them apart; the format check
    // at the end does.
    format->setCurrentIndex(1);
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/web/page.html"));
    EXPECT_EQ(dialog.pageFormat(), QWebEngineDownloadItem::CompleteHtmlSaveFormat);
}

TEST(SavePageDialog, GewaehlteDateiBekommtDieEndungDesFormats)
{
    QTemporaryDir ordner;
    SavePageDialog dialog(nullptr, QWebEngineDownloadItem::SingleHtmlSaveFormat,
                          ordner.filePath(QStringLiteral("alt.html")));
    QString titel;
    // The unsuitable suffix is replaced, not extended: a.txt becomes a.html and not a.txt.html.
    waehle_datei(ordner.filePath(QStringLiteral("a.txt")), &titel);
    QTest::mouseClick(kind<QToolButton>(&dialog, "chooseFilePathButton"), Qt::LeftButton);
    EXPECT_EQ(titel, QStringLiteral("Save Page As"));
    EXPECT_EQ(dialog.filePath(), ordner.filePath(QStringLiteral("a.html")));

    beim_zeigen<QFileDialog>([](QFileDialog& d) { d.reject(); });
    QTest::mouseClick(kind<QToolButton>(&dialog, "chooseFilePathButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.filePath(), ordner.filePath(QStringLiteral("a.html")));
}

TEST(SavePageDialog, UnbekanntesFormatWaehltNichts)
{
    // A format without an entry in the list leaves the combo box at index -1. The dialog still
    // reports the unknown format and returns the path unchanged, instead of falling back to the
    // first entry.
    SavePageDialog dialog(nullptr, QWebEngineDownloadItem::UnknownSaveFormat, QStringLiteral("/web/page.html"));
    EXPECT_EQ(kind<QComboBox>(&dialog, "formatComboBox")->currentIndex(), -1);
    EXPECT_EQ(dialog.pageFormat(), QWebEngineDownloadItem::UnknownSaveFormat);
    EXPECT_EQ(dialog.filePath(), QStringLiteral("/web/page.html"));
}
