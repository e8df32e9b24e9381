// The shared form "Unterbr_Einzel" of the single-stage dialog and the shared
// supply-interruption container: cells, texts and the row column.
#include "sektor/csektorunterbr_einzel.h"
#include "sektor/csektorunterbrechcontainer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Makes the size method public, so that a test can call it directly.
class CFormular : public CSektorUnterbr_Einzel {
public:
    explicit CFormular(int spalten) : CSektorUnterbr_Einzel(nullptr, spalten) {}
    using CSektorUnterbr_Einzel::passe_groesse_an;
};

// Opens the header accessors to the tests and fixes the names; "b" comes back as the object name
// of the row area. The flag chooses between table mode and row mode.
class CContainer : public CSektorUnterbrechContainer {
public:
    explicit CContainer(bool tabelle) : CSektorUnterbrechContainer(nullptr, CQString("c"), Qt::WindowFlags(), tabelle, "b")
    {
    }
    using CSektorUnterbrechContainer::gib_kopfwidget;
    using CSektorUnterbrechContainer::setze_kopfwidget;
};

// A place in the grid; breite is the number of columns spanned, not a width in pixels.
struct SZelle {
    int zeile;
    int spalte;
    int breite;
};

// For a widget outside the grid indexOf gives -1 and the position is not read, so the result is
// {-1, -1, 0}, which no expected cell matches.
SZelle zelle_von(QGridLayout* raster, QWidget* w)
{
    int z = -1, s = -1, zs = 0, ss = 0;
    const int i = raster->indexOf(w);
    if (i >= 0) raster->getItemPosition(i, &z, &s, &zs, &ss);
    return {z, s, ss};
}

TEST(SektorUnterbrEinzel, FormularZellenTexteUndTipps)
{
    // The column count changes only the span of the frame; the buttons keep their cells. With 5
    // columns the frame covers 0 to 4 and the close button in column 5 stands to the right of it,
    // with 6 columns below its last column.
    for (const int spalten : {5, 6}) {
        CFormular f(spalten);
        EXPECT_EQ(f.objectName(), QStringLiteral("Unterbr_Einzel"));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Versorgungsunterbrechung modifizieren"));
        EXPECT_EQ(f.minimumSize(), QSize(400, 180));
        EXPECT_TRUE(f.testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_EQ(f.gridLayout->spacing(), 6);
        const SZelle rahmen = zelle_von(f.gridLayout, f.frame);
        EXPECT_EQ(rahmen.zeile, 0);
        EXPECT_EQ(rahmen.breite, spalten);
        struct SFall {
            QAbstractButton* knopf;
            const char* name;
            int spalte;
            const char* text;
            const char* tipp;
        };
        // Built anew for each form, because the entries point to the buttons of this f.
        const SFall faelle[] = {
            {f.beginnButton, "beginnButton", 0, "Störungsbeginn übernehmen", ""},
            {f.endzeitBox, "endzeitBox", 1, "Automatisches Mitnehmen des VU-Endes",
             "Beim Verändern des Beginns automatisches Mitnehmen des Endes (konstante VU-Dauer)\nSiehe Einstellungen"},
            {f.ohneEndzeitBox, "ohneEndzeitBox", 2, "Endzeit NICHT übernehmen",
             "In diesem Fall bleibt bei den modifizierten VU-Stufen die Endzeit erhalten, bzw. wird automatisch "
             "korrigiert (Dauer bleibt erhalten)"},
            {f.mitZeitenBox, "mitZeitenBox", 3, "Zeiten übernehmen",
             "In diesem Fall werden die Zeiten (Anfang und Ende) modifiziert."},
            {f.buttonCancel, "buttonCancel", 5, "&Schließen", ""},
        };
        for (const SFall& fall : faelle) {
            // Must be an ASSERT, since the lines below dereference the pointer.
            ASSERT_NE(fall.knopf, nullptr) << fall.name;
            EXPECT_EQ(fall.knopf->objectName(), QString::fromUtf8(fall.name));
            EXPECT_EQ(fall.knopf->text(), QString::fromUtf8(fall.text)) << fall.name;
            EXPECT_EQ(fall.knopf->toolTip(), QString::fromUtf8(fall.tipp)) << fall.name;
            const SZelle z = zelle_von(f.gridLayout, fall.knopf);
            EXPECT_EQ(z.zeile, 1) << fall.name;
            EXPECT_EQ(z.spalte, fall.spalte) << fall.name;
        }
        // Qt derives this shortcut from the "&" before the S in the button's text, so changing the
        // text can change the key.
        EXPECT_EQ(f.buttonCancel->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
        EXPECT_TRUE(f.buttonCancel->isDefault());
    }
}

TEST(SektorUnterbrEinzel, GroesseMindestensVorgabeUndSchliessenLoescht)
{
    // Created with new because the form deletes itself on closing; an object on the stack would be
    // destroyed twice. QPointer turns null once the form is gone.
    QPointer<CFormular> f = new CFormular(6);
    f->passe_groesse_an(1100, 250);
    // The given size is a lower bound, as the layout may need more room.
    EXPECT_GE(f->width(), 1100);
    EXPECT_GE(f->height(), 250);
    f->show();
    f->SchliessenSlot();
    // Closing only posts the deletion. No event loop runs here, so the posted event has to be
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST(SektorUnterbrechContainer, ZeilenmodusHaeltDenPlatzhalterAmEnde)
{
    CContainer c(false);
    EXPECT_FALSE(c.ist_tabellenmodus());
    ASSERT_NE(c.gib_scrollbereich(), nullptr);
    EXPECT_EQ(c.gib_zeilenbereich()->objectName(), QStringLiteral("b"));
    // The scroll area stays empty until the first row has been added; the check after the loop
    // finds the row area in it.
    EXPECT_EQ(c.gib_scrollbereich()->widget(), nullptr);
    auto* box = qobject_cast<QVBoxLayout*>(c.gib_zeilenbereich()->layout());
    ASSERT_NE(box, nullptr);
    // The row area is the parent and deletes the rows with it.
    QWidget* zeilen[] = {new QWidget(c.gib_zeilenbereich()), new QWidget(c.gib_zeilenbereich())};
    for (int i = 0; i < 2; ++i) {
        c.fuege_zeile_ein(zeilen[i]);
        // The layout holds the rows plus one spacer at the end: 2 items after the first row, 3
        // after the second. New rows therefore go in before the spacer, which keeps them at the
        // top.
        EXPECT_EQ(box->count(), i + 2);
        EXPECT_EQ(box->itemAt(i)->widget(), zeilen[i]);
        EXPECT_NE(box->itemAt(i + 1)->spacerItem(), nullptr);
    }
    EXPECT_EQ(c.gib_scrollbereich()->widget(), c.gib_zeilenbereich());
    // Declared after c on purpose: it is destroyed first and leaves its parent. In the reverse
    // order c would delete an object on the stack.
    QWidget kopf;
    c.setze_kopfwidget(&kopf);
    EXPECT_EQ(c.gib_kopfwidget(), &kopf);
    EXPECT_EQ(kopf.parentWidget(), &c);
}

TEST(SektorUnterbrechContainer, TabellenmodusOhneZeilen)
{
    CContainer c(true);
    EXPECT_TRUE(c.ist_tabellenmodus());
    EXPECT_EQ(c.gib_scrollbereich(), nullptr);
    EXPECT_EQ(c.gib_zeilenbereich()->parentWidget(), &c);
    EXPECT_EQ(c.gib_zeilenbereich()->layout(), nullptr);
    QWidget zeile(c.gib_zeilenbereich());
    c.fuege_zeile_ein(&zeile);
    // Qt sets this attribute when show or hide is called explicitly. Its absence shows that in
    // table mode the container leaves the visibility of the row alone.
    EXPECT_FALSE(zeile.testAttribute(Qt::WA_WState_ExplicitShowHide));
    EXPECT_EQ(c.gib_zeilenbereich()->layout(), nullptr);
    c.setze_kopfwidget(nullptr);
    EXPECT_EQ(c.gib_kopfwidget(), nullptr);
}

}  // namespace
