// The data dock: its trees and columns by customer version, the record kind
// from the tab titles, the kept width and the control-system-only mode.

#include "zevav/app/cdockauswahl.h"

#include "zevav/app/cqtabwidget.h"
#include "zevav/db/client_komponentenbaum.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QResizeEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The desktop program is a client of the server (mode 2).
struct Kundenversion {
    // The order counts: the mode is saved first, then set to 2, and only then is the old version
    // read, so the value kept belongs to the mode in which it is restored. The destructor goes the
    // reverse way, version before mode.
    explicit Kundenversion(unsigned v) : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falt = gib_ovmisc_kundenversion();
        setze_kundenversion(v);
    }
    ~Kundenversion()
    {
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus;
    unsigned falt = 0;
};

// The column titles as shown, in order. It serves both the fault tree and the net tree.
QStringList spalten(QTreeWidget* baum)
{
    QStringList texte;
    for (int i = 0; i < baum->columnCount(); ++i) texte << baum->headerItem()->text(i);
    return texte;
}

TEST(Datendock, BaeumeUndSpaltenNachKundenversion)
{
    // Versions 0 and 33 both have five columns, so the number alone cannot tell them apart. The
    // last title does: "HSL" stands where "G" stands otherwise.
    const struct {
        unsigned version;
        int anzahl;
        const char* letzte;
    } faelle[] = {{0, 5, "G"},        {33, 5, "HSL"},  {10, 8, "Auftragstext"}, {5, 6, "Leitung"},
                  {36, 7, "Organisationseinheit"}, {2, 6, "Schalt-\nversager"}, {24, 7, "Anz. VU"}};
    for (const auto& f : faelle) {
        // Must come before the dock, whose constructor already lays out the columns for the
        // current version.
        Kundenversion kv(f.version);
        CDockAuswahl dock(nullptr, CQString());
        const QStringList s = spalten(dock.gib_stoerungsbaum());
        EXPECT_EQ(s.size(), f.anzahl) << f.version;
        EXPECT_EQ(s.value(s.size() - 1), QString::fromUtf8(f.letzte)) << f.version;
        EXPECT_EQ(s.contains(QStringLiteral("G")), f.version != 33) << f.version;
        EXPECT_EQ(spalten(dock.gib_netzbaum()),
                  (QStringList{QStringLiteral("Netzdaten"), QStringLiteral("Anzahl"), QStringLiteral("Name")}));
    }
}

TEST(Datendock, TabsUndAuswahltyp)
{
    CDockAuswahl dock(nullptr, CQString());
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Datenbaum"));
    CQTabWidget* tabs = dock.gib_tabwidget();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("ProjectTreeTab"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("ClientNetze"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("ClientStörungen"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(dock.gib_auswahltyp(), CDockAuswahl::KEINE_AUSWAHL);
    EXPECT_EQ(dock.gib_schadensbaum(), nullptr);

    // Neither built-in title is one of the mapped ones.
    dock.setze_auswahltyp(1);
    // The kind was set to 1 just before, so the result can only come from the tab change.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(dock.gib_auswahltyp(), CDockAuswahl::KEINE_AUSWAHL);

    const struct {
        const char* titel;
        int typ;
    } titel[] = {{"&Netze", 0}, {"&Störungen", 1}, {"&Schäden", 2}, {"Netze", CDockAuswahl::KEINE_AUSWAHL}};
    for (const auto& t : titel) {
        tabs->setTabText(0, QString::fromUtf8(t.titel));
        // Renaming a tab emits no change of the current tab, so the slot is called by hand.
        dock.slotTabBarSelected(0);
        EXPECT_EQ(dock.gib_auswahltyp(), t.typ) << t.titel;
    }
    dock.setze_auswahltyp(0);
    // A tab bar reports -1 when it has no current tab. The kind set before must be cleared then,
    // not kept.
    dock.slotTabBarSelected(-1);
    EXPECT_EQ(dock.gib_auswahltyp(), CDockAuswahl::KEINE_AUSWAHL);

    // A page the widget does not hold changes nothing.
    QWidget fremd;
    CDockAuswahl::entferne_tab(tabs, &fremd);
    EXPECT_EQ(tabs->count(), 2);
}

TEST(Datendock, BreiteWirdBehaltenUndSchrumpftHoechstensUm100)
{
    registriere_datendock_einstellungen();
    CDockAuswahl dock(nullptr, CQString());
    QResizeEvent klein(QSize(60, 300), dock.size());
    dock.resize(60, 300);
    // A widget that is not shown gets no resize event right away, so the handler is called
    // directly with the sizes.
    dock.resizeEvent(&klein);
    // The minimum is the width less 100 but never negative: 60 - 100 would be -40 and becomes 0.
    EXPECT_EQ(dock.minimumWidth(), 0);

    dock.setMinimumWidth(0);
    dock.resize(400, 300);
    QResizeEvent gross(QSize(400, 300), QSize(60, 300));
    dock.resizeEvent(&gross);
    // At a width of 400 the dock may shrink to 300 in one go.
    EXPECT_EQ(dock.minimumWidth(), dock.width() - 100);

    // The next dock starts at the kept width.
    CDockAuswahl neu(nullptr, CQString());
    // The new dock takes the full kept width as its minimum, without the 100 taken off.
    EXPECT_EQ(neu.minimumWidth(), dock.width());
    neu.setMinimumWidth(0);
    neu.resize(0, 10);
}

TEST(Datendock, NurLeitsystemNimmtBeideTabsBeiVersion23)
{
    auto& scada = gib_sv_privat_tyvok_scada_only();
    const EBool alt = scada.gib_wert();
    const struct {
        unsigned version;
        EBool an;
        int tabs;
    } faelle[] = {{23, E_JA, 0}, {23, E_NEIN, 2}, {5, E_JA, 2}};
    for (const auto& f : faelle) {
        Kundenversion kv(f.version);
        scada.setze_wert(f.an);
        CDockAuswahl dock(nullptr, CQString());
        dock.pruefe_scada_modus();
        EXPECT_EQ(dock.gib_tabwidget()->count(), f.tabs) << f.version << " " << f.an;
        // The trees stay.
        EXPECT_NE(dock.gib_netzbaum(), nullptr);
        // In the first case no tab is left and the index is -1, which the slot has to accept.
        dock.slotTabBarSelected(dock.gib_tabwidget()->currentIndex());
    }
    scada.setze_wert(alt);
}

}  // namespace
