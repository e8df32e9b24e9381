/*
 * Sets two functions against each other: one reports widgets whose text does not fit, the other
 * lets widgets grow to their text. A form is built with sizes that are too small, and the check
 * has to name the widgets expected. A fresh form is then grown and has to pass the same check.
 * Further cases cover texts set later, menu arrows, main windows, group titles and buttons that
 * show nothing.
 */
#include "foundation/widgets/textplatz.h"

#include "foundation/widgets/ckalenderdialog.h"
#include "foundation/widgets/ctooltip.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

// The umlauts are stored as UTF-8 bytes, so each use goes through QString::fromUtf8.
const char* const LANG = "Ein Text, der für die alten Pixelmaße viel zu lang ist";

// A form in the manner of the old ones: fixed sizes in layouts, and buttons
// at pixel positions inside a group box, on the second page of a tab widget.
struct SAlteForm {
    // Both pages are created without a parent and handed over by addTab, after which the tab
    // widget owns them. The page added first is the current one, so the group box sits on a hidden
    // page.
    SAlteForm()
    {
        dialog.resize(300, 200);
        auto* raster = new QGridLayout(&dialog);
        tabs = new QTabWidget(&dialog);
        raster->addWidget(tabs, 0, 0);

        auto* seite1 = new QWidget();
        auto* raster1 = new QGridLayout(seite1);
        label = new QLabel(QString::fromUtf8(LANG), seite1);
        label->setFixedWidth(60);
        raster1->addWidget(label, 0, 0);
        zahl = new QSpinBox(seite1);
        zahl->setRange(0, 99999);
        // Only the maximum is set here, unlike the label's fixed width, so growing has to raise an
        // upper limit as well as a lower one.
        zahl->setMaximumWidth(30);
        raster1->addWidget(zahl, 0, 1);
        knopf = new QPushButton(QStringLiteral("&Übernehmen und schließen"), seite1);
        knopf->setFixedSize(60, 12);
        raster1->addWidget(knopf, 1, 0);
        tabs->addTab(seite1, QStringLiteral("Eins"));

        auto* seite2 = new QWidget();
        auto* raster2 = new QGridLayout(seite2);
        gruppe = new QGroupBox(QStringLiteral("Gruppe"), seite2);
        gruppe->setMinimumHeight(70);
        raster2->addWidget(gruppe, 0, 0);
        oben = new QRadioButton(QString::fromUtf8(LANG), gruppe);
        // The first button ends at x 59 and y 31, with neighbours starting at x 70 and y 34.
        // Growing by more than 10 pixels to the right or 2 downwards therefore reaches one of
        // them.
        oben->setGeometry(QRect(10, 20, 50, 12));
        rechts = new QCheckBox(QStringLiteral("rechts"), gruppe);
        rechts->setGeometry(QRect(70, 20, 60, 12));
        unten = new QRadioButton(QStringLiteral("unten"), gruppe);
        unten->setGeometry(QRect(10, 34, 50, 12));
        tabs->addTab(seite2, QStringLiteral("Zwei"));
    }

    // Owns all the widgets below through Qt's parent chain. The pointers are only for access and
    // must not be deleted.
    QDialog dialog;
    QTabWidget* tabs = nullptr;
    QLabel* label = nullptr;
    QSpinBox* zahl = nullptr;
    QPushButton* knopf = nullptr;
    QGroupBox* gruppe = nullptr;
    QRadioButton* oben = nullptr;
    QCheckBox* rechts = nullptr;
    QRadioButton* unten = nullptr;
};

// Keeps the part of each report before the first colon, the object name and the class in brackets.
// The widgets of SAlteForm have no object name, so their entries start with a blank. Sorting makes
// the comparison independent of the order of the reports, and duplicates are kept.
QStringList namen_der_klassen(const QStringList& meldungen)
{
    QStringList namen;
    for (const QString& m : meldungen) namen << m.section(QLatin1Char(':'), 0, 0);
    namen.sort();
    return namen;
}

TEST(Textplatz, PruefungFindetJedenAbgeschnittenenText)
{
    // The spin box with its largest and its smallest value.
    SAlteForm form;
    const QStringList meldungen = orvesta::test::abgeschnittene_texte(&form.dialog);
    // The three buttons in the group box come from the page that is not shown, so the check has to
    // look at hidden pages too.
    EXPECT_EQ(namen_der_klassen(meldungen),
              QStringList({" (QCheckBox)", " (QLabel)", " (QPushButton)", " (QRadioButton)",
                           " (QRadioButton)", " (QSpinBox)", " (QSpinBox)"}))
        << meldungen.join("\n").toStdString();
    // The current page and the visibility are as they were.
    EXPECT_EQ(form.tabs->currentIndex(), 0);
    // The form was never shown by the test, so a check that shows it for measuring must hide it
    // again.
    EXPECT_FALSE(form.dialog.isVisible());
}

TEST(Textplatz, JedesElementWaechstZuSeinemText)
{
    SAlteForm form;
    lass_texte_wachsen(&form.dialog);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form.dialog));

    // The pixel places stay where nothing grew into them; a neighbour that
    // the grown button would cover moves by the growth.
    EXPECT_EQ(form.oben->pos(), QPoint(10, 20));
    // QRect::right() is x + width - 1, the last column still covered, so a greater x means that
    // the two do not overlap.
    EXPECT_GT(form.rechts->x(), form.oben->geometry().right());
    EXPECT_GT(form.unten->y(), form.oben->geometry().bottom());
    // The lower button gives way downwards only and keeps its column.
    EXPECT_EQ(form.unten->x(), 10);
    // The group holds its buttons.
    EXPECT_GT(form.gruppe->minimumWidth(), form.rechts->geometry().right());
    // No layout manages the buttons inside the group box, so nothing but the growing code can
    // raise the box's minimum size to hold them.
    EXPECT_GT(form.gruppe->minimumHeight(), form.unten->geometry().bottom());
}

TEST(Textplatz, SpaeterGesetzteTexteWachsenMit)
{
    SAlteForm form;
    lass_texte_wachsen(&form.dialog);
    lass_texte_wachsen(&form.dialog);  // a second call does no harm
    form.dialog.show();
    QApplication::processEvents();
    // lass_texte_wachsen is not called again after this, so the growth has to follow from the
    // earlier call when a text changes.
    form.label->setText(form.label->text() + QStringLiteral(" und noch länger"));
    form.unten->setText(QString::fromUtf8(LANG) + QStringLiteral(" und noch länger"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&form.dialog));

    // Texts set before the first show of a form whose base asked for it.
    SAlteForm neu;
    lass_texte_wachsen(&neu.dialog);
    // The form has not been shown yet, so the growth cannot depend on a show event that came
    // before the text.
    neu.rechts->setText(QString::fromUtf8(LANG));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&neu.dialog));
}

// Menu buttons at fixed sizes: a push button as wide as its text and frame,
// tool buttons that show their text.
struct SMenueknoepfe {
    SMenueknoepfe()
    {
        const QString text = QStringLiteral("Speichern als Text");
        auto* zeile = new QHBoxLayout(&dialog);
        // As wide as a push button without menu grows to its text.
        QDialog probe;
        auto* ohne = new QPushButton(text, &probe);
        // The probe starts far too small and is grown and shown, so its minimum size afterwards is
        // the size a button with this text needs without a menu.
        ohne->setFixedSize(30, 30);
        (new QHBoxLayout(&probe))->addWidget(ohne);
        lass_texte_wachsen(&probe);
        probe.show();
        QApplication::processEvents();

        auto* knopf = new QPushButton(text, &dialog);
        knopf->setObjectName(QStringLiteral("knopf"));
        // setMenu does not take ownership, so the menu gets the button as its parent to be deleted
        // with it.
        knopf->setMenu(new QMenu(knopf));
        // The text alone would fit this size, but the menu arrow needs room too. A check that
        // leaves out the arrow would miss this button. The size is copied, so the probe may go at
        // the end of the constructor.
        knopf->setFixedSize(ohne->minimumWidth(), ohne->minimumHeight());
        zeile->addWidget(knopf);

        QPixmap bild(16, 16);
        bild.fill(Qt::red);
        const struct {
            const char* name;
            Qt::ToolButtonStyle stil;
            QToolButton::ToolButtonPopupMode modus;
            bool menue;
            bool icon;
        } werkzeuge[] = {
            {"ohne_icon_mit_menueteil", Qt::ToolButtonIconOnly, QToolButton::MenuButtonPopup, true, false},
            {"nur_text_sofort", Qt::ToolButtonTextOnly, QToolButton::InstantPopup, true, false},
            {"text_neben_icon", Qt::ToolButtonTextBesideIcon, QToolButton::DelayedPopup, false, true},
            {"text_unter_icon", Qt::ToolButtonTextUnderIcon, QToolButton::DelayedPopup, false, true},
            {"nur_icon", Qt::ToolButtonIconOnly, QToolButton::MenuButtonPopup, true, true},
        };
        for (const auto& w : werkzeuge) {
            auto* t = new QToolButton(&dialog);
            t->setObjectName(QString::fromLatin1(w.name));
            // All five tool buttons get the same text, also the one that shows only its icon. That
            // one is missing from the reports because of its style, not because it has no text.
            t->setText(text);
            t->setToolButtonStyle(w.stil);
            t->setPopupMode(w.modus);
            if (w.menue) t->setMenu(new QMenu(t));
            if (w.icon) t->setIcon(QIcon(bild));
            // 20 pixels hold the 16-pixel icon but not the text, so a report depends on whether
            // the button shows its text.
            t->setFixedSize(20, 20);
            zeile->addWidget(t);
        }
    }
    QDialog dialog;
};

TEST(Textplatz, MenuepfeileUndTexteVonWerkzeugknoepfen)
{
    SMenueknoepfe form;
    QStringList namen;
    for (const QString& m : orvesta::test::abgeschnittene_texte(&form.dialog))
        namen << m.section(QLatin1Char(' '), 0, 0);
    // Here the part before the first blank is the object name, because the buttons of this form
    // are named.
    namen.sort();
    // An icon alone shows no text.
    EXPECT_EQ(namen, QStringList({"knopf", "nur_text_sofort", "ohne_icon_mit_menueteil", "text_neben_icon",
                                  "text_unter_icon"}));

    // A second form is used so that the growing starts from the fixed sizes again.
    SMenueknoepfe gewachsen;
    lass_texte_wachsen(&gewachsen.dialog);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&gewachsen.dialog));
}

// A Qt message handler is a plain function without captured data, so the messages go into this
// static list. It outlives the test and has to be cleared before use.
QStringList& qt_meldungen()
{
    static QStringList meldungen;
    return meldungen;
}

// While this handler is installed, messages are only collected and no longer reach the usual
// output.
void sammle_meldung(QtMsgType, const QMessageLogContext&, const QString& text)
{
    qt_meldungen() << text;
}

TEST(Textplatz, DialogEinesHauptfenstersOhneQtWarnung)
{
    // A dialog of the main window with controls at pixel positions, and the
    // main window's own central widget.
    QMainWindow fenster;
    auto* mitte = new QWidget(&fenster);
    (new QLabel(QString::fromUtf8(LANG), mitte))->setGeometry(QRect(10, 10, 40, 12));
    fenster.setCentralWidget(mitte);
    // Declared after the window and therefore destroyed before it. In the other order the window
    // would delete its child dialog, which lives on the stack.
    QDialog dialog(&fenster);
    auto* text = new QLabel(QString::fromUtf8(LANG), &dialog);
    text->setGeometry(QRect(10, 10, 40, 12));
    lass_texte_wachsen(&fenster);
    lass_texte_wachsen(&dialog);

    qt_meldungen().clear();
    // Only messages from showing both windows and from the events that follow are collected; those
    // from building them are not.
    const QtMessageHandler vorher = qInstallMessageHandler(sammle_meldung);
    fenster.show();
    dialog.show();
    QApplication::processEvents();
    // The former handler is put back before the checks, so a failing check leaves no collector
    // behind for later tests.
    qInstallMessageHandler(vorher);
    // Only warnings that name the main window's layout count, since other Qt messages may depend
    // on the platform.
    EXPECT_FALSE(qt_meldungen().join('\n').contains(QStringLiteral("QMainWindowLayout")))
        << qt_meldungen().join('\n').toStdString();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
}

}  // namespace

namespace {

TEST(WidgetFormTexte, KalenderUndHinweis)
{
    CKalenderDialog kalender;
    orvesta::test::pruefe_texte_passen(&kalender);
    CToolTip hinweis(nullptr, CQString("hinweis"));
    hinweis.setze_text(CQString("Das Datum liegt außerhalb des erlaubten Bereichs"));
    orvesta::test::pruefe_texte_passen(&hinweis);
}

}  // namespace

// A group title wider than its fixed box and push/tool buttons that show
// nothing are reported; a button with only an icon or an arrow is not.
TEST(Textplatz, PruefungFindetAbgeschnittenenGruppentitelUndLeereKnoepfe)
{
    QDialog dialog;
    auto* raster = new QGridLayout(&dialog);
    auto* gruppe = new QGroupBox(QStringLiteral("Behandlung geplanter Versorgungsunterbrechungen"), &dialog);
    gruppe->setObjectName(QStringLiteral("gruppe"));
    // The title needs more than 80 pixels, and the fixed width keeps the layout from widening the
    // box.
    gruppe->setFixedWidth(80);
    raster->addWidget(gruppe, 0, 0);
    auto* leer = new QPushButton(&dialog);
    leer->setObjectName(QStringLiteral("leer"));
    raster->addWidget(leer, 1, 0);
    auto* leeres_werkzeug = new QToolButton(&dialog);
    leeres_werkzeug->setObjectName(QStringLiteral("leeres_werkzeug"));
    raster->addWidget(leeres_werkzeug, 2, 0);
    QPixmap bild(16, 16);
    bild.fill(Qt::red);
    auto* mit_bild = new QPushButton(&dialog);
    mit_bild->setObjectName(QStringLiteral("mit_bild"));
    mit_bild->setIcon(QIcon(bild));
    raster->addWidget(mit_bild, 3, 0);
    auto* mit_pfeil = new QToolButton(&dialog);
    mit_pfeil->setObjectName(QStringLiteral("mit_pfeil"));
    mit_pfeil->setArrowType(Qt::UpArrow);
    raster->addWidget(mit_pfeil, 4, 0);
    auto* mit_menue = new QPushButton(&dialog);
    mit_menue->setObjectName(QStringLiteral("mit_menue"));
    // The button has neither text nor icon, but the menu gives it an arrow, so it does not count
    // as blank.
    mit_menue->setMenu(new QMenu(mit_menue));
    raster->addWidget(mit_menue, 6, 0);
    // An icon whose picture file was missing is as blank as none.
    auto* ohne_datei = new QPushButton(&dialog);
    ohne_datei->setObjectName(QStringLiteral("ohne_datei"));
    // An icon is set, so it is not enough for the check to ask whether setIcon was called; the
    // icon must have a picture.
    ohne_datei->setIcon(QIcon(QStringLiteral("/gibt/es/nicht_16.png")));
    raster->addWidget(ohne_datei, 5, 0);

    const QStringList meldungen = orvesta::test::abgeschnittene_texte(&dialog);
    QStringList namen;
    for (const QString& m : meldungen) namen << m.section(QLatin1Char(' '), 0, 0);
    namen.sort();
    // Four of the seven widgets are reported; the ones with a picture, an arrow or a menu are not.
    EXPECT_EQ(namen, QStringList({"gruppe", "leer", "leeres_werkzeug", "ohne_datei"}))
        << meldungen.join("\n").toStdString();

    // Grown to its title, the box passes.
    gruppe->setMinimumWidth(0);
    // setFixedWidth sets both limits, so both have to be lifted. QWIDGETSIZE_MAX is Qt's value for
    // no upper limit.
    gruppe->setMaximumWidth(QWIDGETSIZE_MAX);
    leer->setText(QStringLiteral("OK"));
    leeres_werkzeug->setText(QStringLiteral("..."));
    // Every widget reported before has been given room or something to show, so the same check
    // must now find nothing.
    ohne_datei->setIcon(QIcon(bild));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));
}
