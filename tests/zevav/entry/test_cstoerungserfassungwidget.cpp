// The base form of the fault entry: object names, classes and layout places
// of its widgets, its texts and the record pointer.
#include "zevav/entry/cstoerungserfassungwidget.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cstoerung.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// QLayout::indexOf searches only the layout's own items, not those of layouts nested in it. A
// widget in layout_led is therefore not found through layout_sperre, even though layout_led sits
// inside it, so each table row must name the innermost layout.
bool liegt_in(QLayout* layout, QWidget* w)
{
    return layout->indexOf(w) >= 0;
}

TEST(Stoerungserfassungsform, WidgetsHabenNamenKlassenUndLayoutplatz)
{
    CStoerungserfassungWidget f;
    struct Fall {
        const char* name;
        const char* klasse;
        QLayout* layout;
    };
    // The class column is checked with inherits, so naming a base class passes as well. The rows
    // hold layout pointers of this one form f, which is why the table is built after it and cannot
    // be shared between forms.
    const std::vector<Fall> faelle = {
        {"fschreibberCheck", "QCheckBox", f.layout_sperre},
        {"feAnwender", "CComboBox", f.layout_sperre},
        {"fsperrecheck", "QCheckBox", f.layout_sperre},
        {"fgeprueftDatumEdit", "CDatumLineEdit2", f.layout_sperre},
        {"lineEditpruefer", "QLineEdit", f.layout_sperre},
        {"fpruefLed", "CLed", f.layout_led},
        {"exstatusBox", "CComboBox", f.layout_led},
        {"fpruefButton", "QPushButton", f.layout_led},
        {"fstoerberichtButton", "QPushButton", f.hboxLayout},
        {"mailButton", "QPushButton", f.hboxLayout},
        {"fabschaltformularButton", "QPushButton", f.layout_led},
        {"fabschaltformularButton_2", "QPushButton", f.layout_led},
        {"ferzStoeButton", "QPushButton", f.layout_led},
        {"textNetzleitstelle", "QLabel", f.layout_top},
        {"lineEditBetriebsstelle", "QLineEdit", f.layout_top},
        {"fmeldestelleCombo", "CComboBox", f.layout_top},
        {"lEStArt", "QLineEdit", f.layout_top},
        {"fvdnrelevantCheck", "QCheckBox", f.layout_top},
        {"fredauswahllisteCheck", "QCheckBox", f.layout_top},
        {"fspgsgrpAuswahl", "CPopupAuswahl", f.layout_netz},
        {"netzartAuswahl", "CPopupAuswahl", f.layout_netz},
        {"fsternpktAuswahl", "CPopupAuswahl", f.layout_netz},
        {"feserfAuswahl", "CPopupAuswahl", f.layout_netz},
        {"fnetzbereichCombo", "CComboBox", f.layout_netz},
        {"lineEditAuftragsnummer", "QLineEdit", f.layout_netz},
        {"fUWButton", "QPushButton", f.layout_umspann},
        {"lineEditleitung", "QLineEdit", f.layout_umspann},
        {"ftabWidget", "QTabWidget", f.gridLayout_2},
        {"line5", "QFrame", f.gridLayout_2},
    };
    for (const Fall& fall : faelle) {
        auto* w = f.findChild<QWidget*>(QString::fromLatin1(fall.name));
        // ASSERT ends the test at the first missing name, because the two checks below dereference
        // w.
        ASSERT_NE(w, nullptr) << fall.name;
        EXPECT_TRUE(w->inherits(fall.klasse)) << fall.name;
        EXPECT_TRUE(liegt_in(fall.layout, w)) << fall.name;
    }
    for (const char* name : {"layout_netz", "layout_umspann", "layout_sperre", "layout_top", "layout_led"})
        EXPECT_NE(f.findChild<QLayout*>(QString::fromLatin1(name)), nullptr) << name;
    // The fixed layouts nest as the implementation relies on.
    EXPECT_GE(f.layout_sperre->indexOf(f.layout_led), 0);
    // indexOf takes a layout here, through its overload for layout items. That finds direct
    // nesting only: moving layout_top one level deeper would give -1 and fail.
    EXPECT_GE(f.layout_sperre->indexOf(f.layout_top), 0);
}

TEST(Stoerungserfassungsform, NachDemBauEinReiterUndPlatzhalter)
{
    CStoerungserfassungWidget f;
    EXPECT_EQ(f.objectName(), QStringLiteral("CStoerungserfassungWidget"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Störungserfassung"));
    // A failed count stops the test before the text of tab 0 is read.
    ASSERT_EQ(f.ftabWidget->count(), 1);
    EXPECT_EQ(f.ftabWidget->tabText(0), QStringLiteral("dummyPage"));
    EXPECT_EQ(f.fabschaltformularButton->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    EXPECT_EQ(f.fabschaltformularButton_2->shortcut(), QKeySequence(QStringLiteral("Alt+A")));
    EXPECT_TRUE(f.ferzStoeButton->shortcut().isEmpty());
    EXPECT_EQ(f.fpruefButton->text(), QStringLiteral("&Prüfbericht"));
    int fett = 0;
    // Only direct children of the form are counted, so widgets on the tab page do not matter. A
    // child without a font of its own takes the form's font, so making the form itself bold would
    // change the count as much as a new bold label would.
    for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->font().bold()) ++fett;
    EXPECT_EQ(fett, 28);
    EXPECT_TRUE(f.fsperreLabel->font().bold());
    EXPECT_FALSE(f.fstoeridtLabel->font().bold());
    // The colour is read by property name through the meta-object. If the property were missing,
    // value would give an invalid colour, which differs from red, so the check also proves that
    // the property exists.
    EXPECT_EQ(f.fpruefLed->property("color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(f.fgeprueftDatumEdit->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(f.feintrittseite, nullptr);
    // isHidden reports a widget's own hide state and not whether it is on screen, so the check
    // works although the form is never shown. The parent test limits it to direct children; hidden
    // helpers inside composite widgets are ignored.
    for (QWidget* w : f.findChildren<QWidget*>()) EXPECT_FALSE(w->isHidden() && w->parentWidget() == &f)
        << w->objectName().toStdString();
}

// The form does not own the fault. The fault lives in the inner scope and dies before the form, so
// the pointer is set back to null first; otherwise the form would keep the address of a destroyed
// object.
TEST(Stoerungserfassungsform, StoerungszeigerWirdNurGemerkt)
{
    CStoerungserfassungWidget f;
    EXPECT_EQ(f.gib_stoerung(), nullptr);
    {
        CStoerung s;
        f.setze_stoerung(&s);
        EXPECT_EQ(f.gib_stoerung(), &s);
        f.setze_stoerung(nullptr);
    }
    EXPECT_EQ(f.gib_stoerung(), nullptr);
}

}  // namespace
