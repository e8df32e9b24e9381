// The log view: a single page or tabbed pages, showing a page, appending
// and clearing lines.
#include "evaluations/widgets/clogwidget.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Exercises the log view in its two forms: a single page built by erzeuge_seiten(false), and
// tabbed pages, where erzeuge_seiten(true) returns no page and neue_seite adds them one by one.
// The helper here holds the look that pages of both forms share. The ReiterLog fixture builds
// three tabbed pages whose position in fseiten equals their tab index and their stack index, so a
// test can address a page and its tab by the same number. Lines are appended and cleared through
// the page's own slots and checked against its plain text, its block count and its size signal.
void pruefe_seite(CLogSubWidget* seite)
{
    // A fatal assertion leaves just this helper: on null the dereferences below are skipped, but
    // the calling test goes on.
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->objectName(), QStringLiteral("textview"));
    EXPECT_TRUE(seite->isReadOnly());
    EXPECT_EQ(seite->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(seite->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(seite->font().pointSize(), 10);
    EXPECT_EQ(seite->palette().color(seite->backgroundRole()), QColor(255, 255, 255, 255));
}

TEST(LogWidget, Rahmen)
{
    CLogWidget log(nullptr, "eigenername");
    // frameStyle() combines frame shape and shadow in one integer, so this single comparison pins
    // both.
    EXPECT_EQ(log.frameStyle(), 54);
    // The name given to the constructor does not become the Qt object name.
    EXPECT_TRUE(log.objectName().isEmpty());
    auto* gitter = qobject_cast<QGridLayout*>(log.layout());
    ASSERT_NE(gitter, nullptr);
    EXPECT_EQ(gitter->contentsMargins(), QMargins(1, 1, 1, 1));
    EXPECT_EQ(gitter->rowStretch(0), 1);
    EXPECT_EQ(gitter->columnStretch(0), 1);
    // With stretch 0 this row keeps its natural height and row 0 takes the spare space; the tabbed
    // form puts its tab bar here.
    EXPECT_EQ(gitter->rowStretch(1), 0);
    EXPECT_EQ(gitter->columnStretch(1), 0);
    EXPECT_EQ(log.gib_aktuelle_seite(), nullptr);
}

TEST(LogWidget, EineSeiteOhneReiter)
{
    CLogWidget log;
    CLogSubWidget* seite = log.erzeuge_seiten(false);
    pruefe_seite(seite);
    EXPECT_EQ(log.gib_aktuelle_seite(), seite);
    EXPECT_EQ(log.gib_reiterleiste(), nullptr);
    EXPECT_EQ(log.gib_stapel(), nullptr);

    // No tabs: no further page, showing a page does nothing.
    EXPECT_EQ(log.neue_seite(CQString("Fehler")), nullptr);
    // findChildren searches recursively, so an extra page hidden deeper in the widget tree would
    // be counted too.
    EXPECT_EQ(log.findChildren<CLogSubWidget*>().size(), 1);
    EXPECT_EQ(log.gib_aktuelle_seite(), seite);
    // There is neither tab bar nor stack here, so both calls have to return without touching them.
    log.setCurrentPage(0);
    log.setCurrentPage(3);
    EXPECT_EQ(log.findChildren<QTabBar*>().size(), 0);
}

class ReiterLog : public ::testing::Test {
protected:
    ReiterLog()
    {
        // Must come before neue_seite, which yields nullptr as long as there are no tabs. EXPECT
        // is used because gtest's fatal assertions cannot stand in a constructor.
        EXPECT_EQ(flog.erzeuge_seiten(true), nullptr);
        for (const char* titel : {"Ausgabe", "Warnungen", "Fehler"})
            fseiten << flog.neue_seite(CQString(titel));
    }
    // Reads the stack, not gib_aktuelle_seite(): the two differ right after the setup, when page 0
    // is visible and page 2 is the current one.
    QWidget* gezeigt() const { return flog.gib_stapel()->currentWidget(); }

    CLogWidget flog;
    QList<CLogSubWidget*> fseiten;
};

TEST_F(ReiterLog, DreiSeiten)
{
    QTabBar* reiter = flog.gib_reiterleiste();
    ASSERT_NE(reiter, nullptr);
    EXPECT_EQ(reiter->shape(), QTabBar::TriangularSouth);
    ASSERT_EQ(reiter->count(), 3);
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("Ausgabe"));
    EXPECT_EQ(reiter->tabText(1), QStringLiteral("Warnungen"));
    EXPECT_EQ(reiter->tabText(2), QStringLiteral("Fehler"));
    for (int i = 0; i < 3; ++i) {
        pruefe_seite(fseiten[i]);
        EXPECT_EQ(flog.gib_stapel()->indexOf(fseiten[i]), i);
    }
    // Pages below, tab bar beneath them.
    auto* gitter = qobject_cast<QGridLayout*>(flog.layout());
    int zeile = -1, spalte = -1, zh = 0, sb = 0;
    // getItemPosition fills row, column and both spans; the spans are needed for the call but not
    // checked.
    gitter->getItemPosition(gitter->indexOf(reiter), &zeile, &spalte, &zh, &sb);
    EXPECT_EQ(zeile, 1);
    EXPECT_EQ(spalte, 0);
    gitter->getItemPosition(gitter->indexOf(flog.gib_stapel()), &zeile, &spalte, &zh, &sb);
    EXPECT_EQ(zeile, 0);
    // The first page is shown, the last one is the current page.
    EXPECT_EQ(reiter->currentIndex(), 0);
    EXPECT_EQ(gezeigt(), fseiten[0]);
    EXPECT_EQ(flog.gib_aktuelle_seite(), fseiten[2]);
}

TEST_F(ReiterLog, SeiteZeigen)
{
    flog.setCurrentPage(2);
    EXPECT_EQ(flog.gib_reiterleiste()->currentIndex(), 2);
    EXPECT_EQ(gezeigt(), fseiten[2]);
    flog.setCurrentPage(2);
    EXPECT_EQ(gezeigt(), fseiten[2]);

    // The tab already current still brings its page to the front.
    flog.gib_stapel()->setCurrentIndex(0);
    // The tab bar already stands on 2 and emits no change signal, so setCurrentPage has to set the
    // stack itself.
    flog.setCurrentPage(2);
    EXPECT_EQ(gezeigt(), fseiten[2]);

    // Clicking a tab shows its page; unknown indexes change nothing.
    flog.gib_reiterleiste()->setCurrentIndex(1);
    EXPECT_EQ(gezeigt(), fseiten[1]);
    flog.setCurrentPage(7);
    flog.setCurrentPage(-1);
    // Calls the slot directly with an index beyond the tabs 0 to 2, a value the tab bar itself
    // would not emit.
    flog.slotTabBarSelected(5);
    EXPECT_EQ(gezeigt(), fseiten[1]);
    EXPECT_EQ(flog.gib_reiterleiste()->currentIndex(), 1);
}

TEST_F(ReiterLog, ZeilenAnhaengenUndLeeren)
{
    CLogSubWidget* fehler = fseiten[2];
    // The spy has to exist before the first append, since the counts below run on through the
    // whole test.
    QSignalSpy spion(fehler, &CLogSubWidget::signalSizeChanged);
    struct Fall {
        const char* text;
        const char* danach;
        int signale;
    };
    // The signal counts are cumulative: 0, 1, 1, 2, 3. An empty text adds neither line nor signal,
    // while a single space is a line of its own.
    const Fall faelle[] = {
        {"", "", 0},
        {"erste Zeile", "erste Zeile", 1},
        {"", "erste Zeile", 1},
        {"zweite Zeile", "erste Zeile\nzweite Zeile", 2},
        {" ", "erste Zeile\nzweite Zeile\n ", 3},
    };
    for (const Fall& f : faelle) {
        fehler->slotAppend(CQString(f.text));
        EXPECT_EQ(fehler->toPlainText(), QString::fromUtf8(f.danach)) << f.text;
        EXPECT_EQ(spion.size(), f.signale) << f.text;
    }
    EXPECT_EQ(spion.last().at(0).value<CLogSubWidget*>(), fehler);
    // Other pages keep their own lines.
    EXPECT_TRUE(fseiten[0]->toPlainText().isEmpty());

    fehler->slotClear();
    EXPECT_TRUE(fehler->toPlainText().isEmpty());
    // An empty QTextDocument still has one block, so 1 is the cleared state.
    EXPECT_EQ(fehler->document()->blockCount(), 1);
    // Three appended lines and one clear make four signals.
    EXPECT_EQ(spion.size(), 4);
    EXPECT_EQ(spion.last().at(0).value<CLogSubWidget*>(), fehler);
    // After clearing, lines start afresh without a leading empty line.
    fehler->slotAppend(CQString("neu"));
    EXPECT_EQ(fehler->toPlainText(), QStringLiteral("neu"));
}

TEST_F(ReiterLog, ZeilenSindKlartext)
{
    CLogSubWidget* seite = fseiten[0];
    // QTextEdit::append would take text that looks like HTML as markup; these lines must come out
    // character for character, with entities and repeated spaces intact.
    const char* const zeilen[] = {
        "<b>fett</b>",
        "<img src=\"file:///etc/passwd\">",
        "a < b > c",
        "<html><body><h1>Titel</h1></body></html>",
        "&amp; &lt;",
        "  zwei  Leerzeichen",
    };
    QString erwartet;
    for (const char* zeile : zeilen) {
        seite->slotAppend(CQString(zeile));
        if (!erwartet.isEmpty()) erwartet += QLatin1Char('\n');
        erwartet += QString::fromUtf8(zeile);
    }
    EXPECT_EQ(seite->toPlainText(), erwartet);
    EXPECT_EQ(seite->document()->blockCount(), 6);
    // Nothing bold, no image, no heading.
    const QString html = seite->toHtml();
    // toHtml escapes literal angle brackets, so "<img" could appear here just for a real image
    // element.
    EXPECT_FALSE(html.contains(QStringLiteral("font-weight:600")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("<h1")));
}

TEST_F(ReiterLog, LangeZeileOhneUmbruch)
{
    flog.resize(400, 200);
    flog.show();
    const QString lang(600, QLatin1Char('x'));
    fseiten[0]->slotAppend(CQString(lang));
    fseiten[0]->slotAppend(CQString("kurz"));
    // Lets pending layout and scroll bar updates run before they are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(fseiten[0]->document()->blockCount(), 2);
    EXPECT_EQ(fseiten[0]->document()->firstBlock().layout()->lineCount(), 1);
    // A range above 0 means the 600 characters reach beyond the visible width instead of being
    // wrapped.
    EXPECT_GT(fseiten[0]->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ReiterLog, TexteUndBild)
{
    fseiten[0]->slotAppend(CQString("Auswertung gestartet"));
    fseiten[1]->slotAppend(CQString("Warnung: Jahr ohne Daten"));
    fseiten[2]->slotAppend(CQString("Fehler: Datei nicht lesbar"));
    flog.setCurrentPage(0);
    flog.resize(600, 250);
    flog.show();
    QCoreApplication::processEvents();
    orvesta::test::pruefe_texte_passen(&flog);
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Saving does not create directories; mkpath also succeeds when the folder already exists.
    QDir().mkpath(ordner);
    EXPECT_TRUE(flog.grab().save(ordner + "/tabbed_logview.png"));
}

}  // namespace
