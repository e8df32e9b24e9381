// The address bar bound to a view: its text, icon, tint, progress and the
// drag of the address from its icon.
#include "browser/urllineedit.h"
#include "browser/webpage.h"
#include "browser/webview.h"
#include "tests/browser/test_webview_seiten.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QVBoxLayout>
#include "tests/support/qtry_gtest.h"

using orvesta::test::CSeitenServer;

namespace {

// A shown window with the address field above a view. The layout makes both widgets children of
// fenster, which deletes them, so they need no delete here. With binden set to false the field
// stays without a view, for the cases that check its behaviour when there is no address to follow.
struct SFeld {
    QWidget fenster;
    UrlLineEdit* feld = new UrlLineEdit;
    WebView* view = new WebView;
    SFeld(bool binden = true)
    {
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(feld);
        layout->addWidget(view);
        fenster.resize(500, 300);
        if (binden) feld->setze_webview(view);
        fenster.show();
        // The tests grab pixels and check visibility, so the window should be on screen and laid
        // out before they start.
        QTest::qWaitForWindowExposed(&fenster);
    }
    // Takes the colour at half height, at a percentage of the grabbed image's width: 30 in an
    // image 400 pixels wide reads column 120. The percentage has to stay below 100, since 100
    // would already lie one column past the edge.
    QColor mitte(int x_anteil_prozent) const
    {
        const QImage bild = feld->grab().toImage();
        return bild.pixelColor(bild.width() * x_anteil_prozent / 100, bild.height() / 2);
    }
};

// Allows a difference of up to 12 in each of red, green and blue, so an expected 210 accepts 198
// to 222. Alpha is not compared.
bool ist_nah(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 && std::abs(a.blue() - b.blue()) <= 12;
}

// Delivers the focus event directly to the widget. This runs the field's leave handling without
// the window having to be active, and it does not move the real keyboard focus.
void verlasse(QWidget* w)
{
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &aus);
}

}  // namespace

TEST(UrlLineEdit, FolgtDerAdresseUndDemSymbolDerAnsicht)
{
    SFeld f;
    EXPECT_EQ(f.feld->gib_webview(), f.view);
    auto* symbol = qobject_cast<QLabel*>(f.feld->gib_linkes_widget());
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->size(), QSize(16, 16));
    // The space and the umlauts show that the field displays the encoded form: the path becomes
    // /pfad%20mit%20leer/%C3%A4 and the query x=%C3%BC.
    const QUrl adresse(QStringLiteral("http://example.org/pfad mit leer/ä?x=ü"));
    // Emitting the view's signal by hand tests the binding alone, without loading a page.
    emit f.view->urlChanged(adresse);
    EXPECT_EQ(f.feld->gib_lineedit()->text(), QString::fromUtf8(adresse.toEncoded()));
    // The cursor goes to the start, so a long address shows its beginning rather than its end.
    EXPECT_EQ(f.feld->gib_lineedit()->cursorPosition(), 0);

    // Twice the size of the label, so the icon has to be scaled down to 16 by 16 to pass.
    QPixmap gruen(32, 32);
    gruen.fill(Qt::green);
    emit f.view->iconChanged(QIcon(gruen));
    ASSERT_TRUE(symbol->pixmap());
    EXPECT_EQ(symbol->pixmap()->size(), QSize(16, 16));
    EXPECT_EQ(symbol->pixmap()->toImage().pixelColor(8, 8), QColor(Qt::green));

    // Bound to another view, the old one no longer writes the field.
    WebView andere;
    f.feld->setze_webview(&andere);
    emit f.view->urlChanged(QUrl(QStringLiteral("http://alt.example/")));
    EXPECT_EQ(f.feld->gib_lineedit()->text(), QString::fromUtf8(adresse.toEncoded()));
    emit andere.urlChanged(QUrl(QStringLiteral("http://neu.example/")));
    EXPECT_EQ(f.feld->gib_lineedit()->text(), QStringLiteral("http://neu.example/"));
    // andere is declared after f and therefore destroyed first. Unbinding here releases the field
    // from the view while that view still exists.
    f.feld->setze_webview(nullptr);
}

TEST(UrlLineEdit, LaedtUndZeigtDieEchteAdresse)
{
    CSeitenServer server;
    server.setze("/seite", "<html><head><title>Seite</title></head><body>Hallo</body></html>");
    // Declared before f, because a web engine profile has to outlive its pages, and the page
    // created below dies with the view inside f.
    QWebEngineProfile profil;
    SFeld f;
    f.view->setze_page(new WebPage(&profil, f.view));
    // The spy is connected before loading starts, so the signal cannot be missed.
    QSignalSpy fertig(f.view, &QWebEngineView::loadFinished);
    f.view->lade_url(server.url(QStringLiteral("/seite")));
    ASSERT_TRUE(fertig.wait(30000));
    // Polled rather than compared once, because the address may reach the field later than the end
    // of loading.
    QTRY_COMPARE_WITH_TIMEOUT(f.feld->gib_lineedit()->text(), server.url(QStringLiteral("/seite")).toString(), 10000);
    // QPixmap::save does not create directories, so the target folder has to exist first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/browser"));
    QTRY_VERIFY_WITH_TIMEOUT(f.view->title() == QStringLiteral("Seite"), 10000);
    QTest::qWait(200);
    EXPECT_TRUE(f.fenster.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/browser/ansicht_mit_adresszeile.png")));
}

TEST(UrlLineEdit, HttpsTontNachDerAdresseDerAnsichtNichtNachDemText)
{
    SFeld f;
    // Taken before any load, this is the untinted colour the later samples are compared with.
    const QColor standard = f.mitte(50);
    f.view->lade_url(QUrl(QStringLiteral("https://127.0.0.1:9/")));
    // The text now says http while the view's address says https, so the tint can only come from
    // the view. The second field turns this round and must stay untinted.
    f.feld->gib_lineedit()->setText(QStringLiteral("http://anders.example"));
    EXPECT_TRUE(ist_nah(f.mitte(50), QColor(248, 248, 210))) << f.mitte(50).name().toStdString();

    SFeld g;
    g.view->lade_url(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    g.feld->gib_lineedit()->setText(QStringLiteral("https://anders.example"));
    EXPECT_EQ(g.mitte(50), standard);

    // Without a view: the default base colour and no progress.
    SFeld ohne(false);
    EXPECT_EQ(ohne.mitte(50), standard);
    // Sampled near the left edge as well, because a progress bar would start there.
    EXPECT_EQ(ohne.mitte(10), standard);
}

TEST(UrlLineEdit, FortschrittFuelltDasFeldAnteiligNurOhneFokus)
{
    SFeld f;
    // Progress is drawn only without focus, so the field must not hold it when the bar is
    // measured.
    f.feld->clearFocus();
    ASSERT_FALSE(f.feld->hasFocus());
    const QColor standard = f.mitte(30);
    QStyleOptionFrame option;
    option.initFrom(f.feld);
    option.rect = f.feld->contentsRect();
    // Asks the style for the rectangle that holds the contents. The bar starts at its left edge
    // and is a share of its width, not of the whole widget's.
    const QRect r = f.feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, f.feld);
    emit f.view->loadProgress(50);
    ASSERT_EQ(f.view->gib_fortschritt(), 50);
    // The result is truncated to whole pixels: at a width of 401 and progress 50, 200.5 becomes
    // 200.
    const int breite = static_cast<int>(static_cast<float>(r.width()) / 100.0f * 50);
    const QImage bild = f.feld->grab().toImage();
    const int y = bild.height() / 2;
    // Samples three pixels to either side of the computed edge, so rounding at the edge itself
    // does not matter. The filled side is compared with a tolerance, the unfilled side exactly.
    EXPECT_TRUE(ist_nah(bild.pixelColor(r.x() + breite - 3, y), QColor(116, 192, 250)))
        << bild.pixelColor(r.x() + breite - 3, y).name().toStdString();
    EXPECT_EQ(bild.pixelColor(r.x() + breite + 3, y), standard);

    emit f.view->loadProgress(0);
    EXPECT_EQ(f.mitte(30), standard);

    // At 80 percent the bar would cover the sample at 30 percent, so finding the standard colour
    // there shows that focus hides the bar.
    emit f.view->loadProgress(80);
    f.fenster.activateWindow();
    f.feld->setFocus();
    // Window activation is asynchronous, so focus has to be waited for.
    QTRY_VERIFY_WITH_TIMEOUT(f.feld->hasFocus(), 3000);
    EXPECT_EQ(f.mitte(30), standard);
}

TEST(UrlLineEdit, LeeresFeldBekommtBeimVerlassenDieAdresseZurueck)
{
    SFeld f;
    f.view->lade_url(QUrl(QStringLiteral("http://127.0.0.1:9/start")));
    f.feld->gib_lineedit()->clear();
    verlasse(f.feld);
    EXPECT_EQ(f.feld->gib_lineedit()->text(), QStringLiteral("http://127.0.0.1:9/start"));

    // Only an empty field is refilled on leaving; typed text that was not submitted stays.
    f.feld->gib_lineedit()->setText(QStringLiteral("getippt"));
    verlasse(f.feld);
    EXPECT_EQ(f.feld->gib_lineedit()->text(), QStringLiteral("getippt"));

    // Without a view there is no address to restore, so the field stays empty.
    SFeld ohne(false);
    verlasse(ohne.feld);
    EXPECT_TRUE(ohne.feld->gib_lineedit()->text().isEmpty());
}

TEST(UrlLineEdit, LoeschknopfNurMitText)
{
    SFeld f;
    ClearButton* knopf = f.feld->gib_clearbutton();
    EXPECT_FALSE(knopf->isVisible());
    // isVisible also depends on the parents being visible, which is why the window is already
    // shown here.
    QTest::keyClicks(f.feld->gib_lineedit(), QStringLiteral("abc"));
    EXPECT_TRUE(knopf->isVisible());
    knopf->click();
    EXPECT_TRUE(f.feld->gib_lineedit()->text().isEmpty());
    EXPECT_FALSE(knopf->isVisible());
    orvesta::test::pruefe_texte_passen(&f.fenster);
}

TEST(UrlLineEdit, SymbolZiehtDieAdresseErstJenseitsDerZiehdistanz)
{
    const int d = QApplication::startDragDistance();
    struct SFall {
        QPoint weg;
        Qt::MouseButtons knoepfe;
        bool binden;
        bool zieht;
    };
    // A drag needs more than the start distance, measured as the sum of both axes. With d = 10,
    // (11, 0) drags and (10, 0) does not, while (6, 6) sums to 12 and drags although its
    // straight-line length is only about 8.5. The left button must be the only one held, and a
    // view must be bound.
    const std::vector<SFall> faelle = {
        {QPoint(d + 1, 0), Qt::LeftButton, true, true},
        {QPoint(d, 0), Qt::LeftButton, true, false},
        {QPoint(d / 2 + 1, d / 2 + 1), Qt::LeftButton, true, d / 2 + 1 + d / 2 + 1 > d},
        {QPoint(d + 5, 0), Qt::LeftButton | Qt::RightButton, true, false},
        {QPoint(d + 5, 0), Qt::RightButton, true, false},
        {QPoint(d + 5, 0), Qt::LeftButton, false, false},
    };
    for (const SFall& fall : faelle) {
        // A new field for each case, so a drag left from an earlier case cannot be counted.
        SFeld f(fall.binden);
        const QUrl adresse(QStringLiteral("http://127.0.0.1:9/zieh ä"));
        f.view->lade_url(adresse);
        QWidget* symbol = f.feld->gib_linkes_widget();
        const QPoint start(4, 4);
        QMouseEvent druck(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(symbol, &druck);
        // For a move event the button argument is NoButton; the held buttons travel in the next
        // one. The press before it is a left press in every case, so only the held buttons tell
        // the cases apart.
        QMouseEvent zug(QEvent::MouseMove, start + fall.weg, Qt::NoButton, fall.knoepfe, Qt::NoModifier);
        QApplication::sendEvent(symbol, &zug);
        // A QDrag is a child of its source, so the drag can be found under the symbol.
        const QList<QDrag*> zuege = symbol->findChildren<QDrag*>();
        // Fatal on a mismatch, since first() below needs a non-empty list.
        ASSERT_EQ(zuege.size(), fall.zieht ? 1 : 0) << fall.weg.x() << "," << fall.weg.y();
        if (!fall.zieht) continue;
        const QMimeData* daten = zuege.first()->mimeData();
        // The text carries the encoded address, with %20 and %C3%A4, while the URL list carries
        // the QUrl itself.
        EXPECT_EQ(daten->text(), QString::fromUtf8(adresse.toEncoded()));
        EXPECT_EQ(daten->urls(), QList<QUrl>{adresse});
        EXPECT_EQ(zuege.first()->supportedActions(), Qt::MoveAction);
    }
}

TEST(UrlLineEdit, NurLesendesFeldMaltMitNurLeseZustand)
{
    // The frame option the panel is drawn with carries ReadOnly.
    struct SPruefer : UrlLineEdit {
        // Deriving from the field lets the test call initStyleOption from inside the class and
        // look at the state flags without painting.
        QStyle::State zustand() const
        {
            QStyleOptionFrame o;
            initStyleOption(&o);
            return o.state;
        }
    } feld;
    EXPECT_FALSE(feld.zustand() & QStyle::State_ReadOnly);
    // Read-only is set on the inner line edit, yet it has to show up in the option of the
    // surrounding frame.
    feld.gib_lineedit()->setReadOnly(true);
    EXPECT_TRUE(feld.zustand() & QStyle::State_ReadOnly);
    EXPECT_TRUE(feld.zustand() & QStyle::State_Sunken);
}
