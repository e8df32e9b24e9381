/*
 * Checks how the customer filter keeps its selections as text such as "Nord;Süd;" and shows each
 * one in a table with a check box that is set when the selection is empty. A right click remembers
 * the table and offers a menu; adding asks a replaceable service for a value, stores it in the
 * text and refreshes the table, and deleting takes the selected row out again. Adding and deleting
 * work on the remembered table, so a right click has to come first. Selections and services are
 * global, so the fixture resets them around each test.
 */
#include "zevav/app/filter_kundenauswahl.h"

#include "evaluations/cawauswahlliste.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"
#include "zevav/app/auswahllisten_registrierung.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>

namespace {

// Fixture with one table and one check box for each kind from 0 to 6. They are children of
// fdialog, which deletes them, so the plain pointers here own nothing.
class FilterKundenauswahl : public ::testing::Test {
protected:
    FilterKundenauswahl() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The previous mode was already saved in the initializer list; the destructor restores it.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        (void)gib_filter_vu();
        leere_auswahlen();
        fauswahl = new CFilterKundenauswahl(&fdialog);
        for (int art = 0; art < 7; ++art) {
            ftabelle[art] = new CQTableView(&fdialog, 1);
            falle[art] = new QCheckBox(&fdialog);
            fauswahl->setze_tabelle(art, ftabelle[art], falle[art]);
        }
    }
    ~FilterKundenauswahl() override
    {
        // Tests install services that refer to their own locals. Left in place, these would be
        // called with dangling references by a later test.
        setze_filterauswahl_dienste({});
        leere_auswahlen();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    static void leere_auswahlen()
    {
        // Five setters are enough for seven kinds, because kinds 5 and 6 share the selections of
        // kinds 0 and 2.
        for (auto* setzer : {&setze_ruskel_meldestelleauswahl, &setze_ruskel_gemeindeauswahl, &setze_ruskel_ortauswahl,
                             &setze_ruskel_strasseauswahl, &setze_ruskel_organisationsauswahl})
            (*setzer)(CQString());
        gib_sv_privat_filter_leitung_umspannungauswahl().setze_qwert(CQString());
    }
    QStringList zeilen(int art) const
    {
        QStringList z;
        for (int i = 0; i < ftabelle[art]->model()->rowCount(); ++i)
            z << ftabelle[art]->gib_zellwert(i, 0).toString();
        return z;
    }
    // A right click on the row (-1: below the last row); the menu's entries
    // and tool tips, the menu closed at once.
    QStringList klicke_rechts(int art, int zeile)
    {
        QStringList eintraege;
        // Queued before the click, because the call blocks while the menu is open. The timer then
        // fires in the menu's own event loop, copies the entries and closes the menu, which lets
        // the call return. If no menu is open, the list stays empty.
        QTimer::singleShot(0, [&eintraege] {
            if (auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menue->actions())
                    eintraege << a->text() + QStringLiteral(" | ") + a->toolTip();
                menue->close();
            }
        });
        // An invalid index is what a click below the last row delivers.
        const QModelIndex index = zeile >= 0 ? ftabelle[art]->gib_index(zeile) : QModelIndex();
        fauswahl->RechteMaustaste(ftabelle[art], index);
        return eintraege;
    }
    // A right click through the helper above does not select a row, so tests that delete need this
    // step. ClearAndSelect leaves exactly one row selected.
    void waehle_zeile(int art, int zeile)
    {
        ftabelle[art]->selectionModel()->select(ftabelle[art]->gib_index(zeile),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    int fmodus;
    QWidget fdialog;
    CFilterKundenauswahl* fauswahl;
    CQTableView* ftabelle[7];
    QCheckBox* falle[7];
};

TEST_F(FilterKundenauswahl, ArtenNamenUndAuswahlen)
{
    // Kinds 0 and 5 have the same name and selection, and so do 2 and 6. Each pass therefore ends
    // with an empty selection before a later kind uses the same one.
    const struct {
        int art;
        const char* name;
        std::function<CQString()> lies;
    } faelle[] = {
        {0, "Meldende Stellen", gib_filter_ruskel_meldestelleauswahl},
        {1, "Gemeinde", gib_filter_ruskel_gemeindeauswahl},
        {2, "Ortsteil", gib_filter_ruskel_ortauswahl},
        {3, "Straße", gib_filter_ruskel_strasseauswahl},
        {4, "Organisationseinheit", gib_filter_ruskel_organisationsauswahl},
        {5, "Meldende Stellen", gib_filter_ruskel_meldestelleauswahl},
        {6, "Ortsteil", gib_filter_ruskel_ortauswahl},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(fauswahl->gib_tabellenart(ftabelle[f.art]), f.art);
        EXPECT_EQ(CFilterKundenauswahl::gib_tabellenname(f.art), CQString(QString::fromUtf8(f.name)));
        CFilterKundenauswahl::setze_tabellenauswahl(CQString("X;"), f.art);
        EXPECT_EQ(f.lies(), CQString("X;")) << f.art;
        EXPECT_EQ(CFilterKundenauswahl::gib_tabellenauswahl(f.art), CQString("X;"));
        // A lone separator holds no entry and is read back as an empty selection.
        CFilterKundenauswahl::setze_tabellenauswahl(CQString(";"), f.art);
        EXPECT_TRUE(f.lies().isEmpty()) << f.art;
    }
    // Never registered with setze_tabelle, so no kind belongs to it. The call without a table also
    // gives -1 as long as nothing has been right-clicked.
    CQTableView fremd(&fdialog, 1);
    EXPECT_EQ(fauswahl->gib_tabellenart(&fremd), -1);
    EXPECT_EQ(fauswahl->gib_tabellenart(), -1);
    EXPECT_EQ(CFilterKundenauswahl::gib_tabellenname(-1), CQString("???"));
    // 7 is just past the last kind: writing is ignored and reading gives an empty text.
    CFilterKundenauswahl::setze_tabellenauswahl(CQString("Y;"), 7);
    EXPECT_TRUE(CFilterKundenauswahl::gib_tabellenauswahl(7).isEmpty());
}

TEST_F(FilterKundenauswahl, AktualisierenZeigtEintraegeInOrdnung)
{
    // The doubled separator and the one at the end produce no rows, so three semicolons still give
    // two entries.
    setze_ruskel_gemeindeauswahl(CQString("Nord;;Süd;"));
    fauswahl->aktualisiere_tabelle(ftabelle[1]);
    EXPECT_EQ(zeilen(1), (QStringList{"Nord", QString::fromUtf8("Süd")}));
    EXPECT_FALSE(falle[1]->isChecked());
    setze_ruskel_gemeindeauswahl(CQString());
    fauswahl->aktualisiere_tabelle(ftabelle[1]);
    EXPECT_TRUE(zeilen(1).isEmpty());
    // The check box follows the text at loading: set for an empty selection, cleared as soon as
    // there is an entry.
    EXPECT_TRUE(falle[1]->isChecked());
}

TEST_F(FilterKundenauswahl, KontextmenueJeNachKlick)
{
    setze_ruskel_strasseauswahl(CQString("Hauptstr;"));
    fauswahl->aktualisiere_tabelle(ftabelle[3]);
    EXPECT_EQ(klicke_rechts(3, 0),
              (QStringList{QString::fromUtf8("Löschen | Lösche Eintrag aus Tabelle Straße"),
                           QString::fromUtf8("Hinzufügen | Eintrag in Tabelle Straße hinzufügen"),
                           QStringLiteral("Beenden | Auswahl beenden")}));
    // The table stays remembered although the menu was closed without a choice; the two slots rely
    // on this.
    EXPECT_EQ(fauswahl->gib_gemerkte_tabelle(), ftabelle[3]);
    // Below the last row there is no entry to act on, and the menu shrinks from three items to
    // two.
    EXPECT_EQ(klicke_rechts(3, -1).size(), 2);
}

TEST_F(FilterKundenauswahl, LoeschenEntferntGanzeEintraege)
{
    // Nothing remembered: nothing happens.
    fauswahl->slot_deleteEntry();
    // One entry is the tail of the other. Replacing every "1;" in the text would leave "1",
    // whereas removing the whole entry leaves "11;".
    setze_ruskel_ortauswahl(CQString("11;1;"));
    fauswahl->aktualisiere_tabelle(ftabelle[2]);
    // Remembers the table without selecting a row, so the deletion that follows has nothing to
    // remove.
    klicke_rechts(2, 1);
    fauswahl->slot_deleteEntry();  // no row selected
    EXPECT_EQ(gib_filter_ruskel_ortauswahl(), CQString("11;1;"));
    waehle_zeile(2, 1);
    fauswahl->slot_deleteEntry();
    EXPECT_EQ(gib_filter_ruskel_ortauswahl(), CQString("11;"));
    EXPECT_EQ(zeilen(2), QStringList{"11"});
    EXPECT_FALSE(falle[2]->isChecked());
    // Removing the last entry leaves an empty text, and the check box is set again.
    waehle_zeile(2, 0);
    fauswahl->slot_deleteEntry();
    EXPECT_TRUE(gib_filter_ruskel_ortauswahl().isEmpty());
    EXPECT_TRUE(falle[2]->isChecked());
}

TEST_F(FilterKundenauswahl, HinzufuegenAbbruchUndDoppelt)
{
    // The service returns this variable by reference capture, so changing it between calls changes
    // the next answer. Empty means the user cancelled.
    std::optional<CQString> antwort;
    int gefragt = 0;
    int gefragte_art = 0;
    SFilterauswahlDienste d;
    d.waehle_ort = [&](QWidget*, int art) {
        ++gefragt;
        gefragte_art = art;
        return antwort;
    };
    setze_filterauswahl_dienste(d);
    // One right click serves all following calls of slot_menuEntry, as the remembered table is
    // kept between them.
    klicke_rechts(1, -1);
    fauswahl->slot_menuEntry();  // cancelled
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(gefragte_art, 1);
    EXPECT_TRUE(gib_filter_ruskel_gemeindeauswahl().isEmpty());
    antwort = CQString("Nord");
    fauswahl->slot_menuEntry();
    EXPECT_EQ(gib_filter_ruskel_gemeindeauswahl(), CQString("Nord;"));
    EXPECT_EQ(zeilen(1), QStringList{"Nord"});
    EXPECT_FALSE(falle[1]->isChecked());  // stays until the next loading
    fauswahl->slot_menuEntry();  // already listed
    EXPECT_EQ(gib_filter_ruskel_gemeindeauswahl(), CQString("Nord;"));
    // Apostrophe and backslash are stored exactly as entered, without any escaping, and the new
    // entry goes to the end.
    antwort = CQString("O'Brien\\Weg");
    fauswahl->slot_menuEntry();
    EXPECT_EQ(gib_filter_ruskel_gemeindeauswahl(), CQString("Nord;O'Brien\\Weg;"));
    antwort.reset();
    fauswahl->slot_menuEntry();
    EXPECT_EQ(gib_filter_ruskel_gemeindeauswahl(), CQString("Nord;O'Brien\\Weg;"));
}

TEST_F(FilterKundenauswahl, KandidatenJeArt)
{
    CQString ueberschrift;
    int typ = -1;
    SFilterauswahlDienste d;
    // Notes the column number asked for, which is not the kind: kind 4 asks for 3, kind 5 for 2
    // and kind 6 for 5. The first value is blank, so the picker below takes the one at index 1.
    d.gib_spaltenwerte = [&](int t) {
        typ = t;
        return QStringList{"", "Zentrale"};
    };
    QStringList angeboten;
    d.waehle_aus_liste = [&](QWidget*, const CQString& kopf, const QStringList& werte) {
        ueberschrift = kopf;
        angeboten = werte;
        return std::optional<CQString>(werte.value(1));
    };
    setze_filterauswahl_dienste(d);
    const struct {
        int art;
        int typ;
        const char* kopf;
    } faelle[] = {{4, 3, "Ergänzen Organisationseinheit"}, {5, 2, "Ergänzen Meldende Stellen"}, {6, 5, "Ergänzen Ortsteil"}};
    for (const auto& f : faelle) {
        klicke_rechts(f.art, -1);
        fauswahl->slot_menuEntry();
        EXPECT_EQ(typ, f.typ);
        EXPECT_EQ(ueberschrift, CQString(QString::fromUtf8(f.kopf)));
        EXPECT_EQ(CFilterKundenauswahl::gib_tabellenauswahl(f.art), CQString("Zentrale;")) << f.art;
        EXPECT_EQ(zeilen(f.art), QStringList{"Zentrale"});
        // Emptied so that nothing carries over to the checks that follow.
        CFilterKundenauswahl::setze_tabellenauswahl(CQString(), f.art);
    }
    // Kind 0 offers the user groups, not the master table.
    typ = -1;
    klicke_rechts(0, -1);
    fauswahl->slot_menuEntry();
    // Still -1, so the column service was not asked. The heading has changed from that of kind 6,
    // which proves that the picker was called nonetheless.
    EXPECT_EQ(typ, -1);
    EXPECT_EQ(ueberschrift, CQString(QString::fromUtf8("Ergänzen Meldende Stellen")));
}

TEST_F(FilterKundenauswahl, OhneDiensteAendertSichNichts)
{
    setze_ruskel_meldestelleauswahl(CQString("A;"));
    // The three kinds get their candidates in different ways: 0 from the user groups, 1 from the
    // place service and 5 from a column. Each has to cope with services that are not set.
    for (int art : {0, 1, 5}) {
        klicke_rechts(art, -1);
        fauswahl->slot_menuEntry();
    }
    EXPECT_EQ(gib_filter_ruskel_meldestelleauswahl(), CQString("A;"));
    EXPECT_TRUE(gib_filter_ruskel_gemeindeauswahl().isEmpty());
    QLineEdit anzeige(QStringLiteral("vorher"));
    fauswahl->waehle_schluessel(EVuSchluesselart::leitung, &anzeige);
    EXPECT_EQ(anzeige.text(), QStringLiteral("vorher"));
}

TEST_F(FilterKundenauswahl, SchluesselwahlZeigtDenTextteil)
{
    bool angenommen = false;
    // Starts with a value other than the one requested below, so the comparison shows that the
    // kind was really passed on.
    EVuSchluesselart modus = EVuSchluesselart::station;
    SFilterauswahlDienste d;
    d.waehle_vu_schluessel = [&](QWidget*, EVuSchluesselart art) {
        modus = art;
        // The service stores the key itself and reports by its result whether one was chosen. Only
        // on true may the caller read the stored value and change the text field.
        if (angenommen)
            gib_sv_privat_filter_leitung_umspannungauswahl().setze_qwert(CQString("K17;Leitung Nord"));
        return angenommen;
    };
    setze_filterauswahl_dienste(d);
    QLineEdit anzeige(QStringLiteral("vorher"));
    fauswahl->waehle_schluessel(EVuSchluesselart::leitung, &anzeige);
    EXPECT_EQ(modus, EVuSchluesselart::leitung);
    EXPECT_EQ(anzeige.text(), QStringLiteral("vorher"));
    angenommen = true;
    fauswahl->waehle_schluessel(EVuSchluesselart::leitung, &anzeige);
    // From "K17;Leitung Nord" only the part after the semicolon is shown; the key stays in the
    // stored value.
    EXPECT_EQ(anzeige.text(), QStringLiteral("Leitung Nord"));
    EXPECT_EQ(gib_filter_leitung_umspannungart(), 0u);  // picking does not switch the filter on
}

// The registered selection list: one column headed by the kind, a row per
// candidate; the clicked row is added, a closed list adds nothing.
TEST_F(FilterKundenauswahl, ListenwahlUebernimmtDieGeklickteZeile)
{
    // The fixture resets the filter services but not this hook, so the test puts it back itself.
    const auto alter_haken = gib_zevav_anbindung().fuege_auswahlzeile_an;
    SFilterauswahlDienste d;
    d.gib_spaltenwerte = [](int) { return QStringList{"", "Zentrale", "Nord"}; };
    setze_filterauswahl_dienste(d);
    // Has to follow the setting of the services: registration adds the list picker to them and
    // must leave the column function alone.
    registriere_auswahllisten();
    ASSERT_TRUE(gib_filterauswahl_dienste().gib_spaltenwerte);  // kept

    // Every case starts from "Zentrale;". Clicking "Nord" appends it, clicking "Zentrale" changes
    // nothing because it is already listed, and closing the list leaves the text as it was.
    const struct {
        const char* klick;  // null: closed without a choice
        const char* danach;
    } faelle[] = {{"Nord", "Zentrale;Nord;"}, {"Zentrale", "Zentrale;"}, {nullptr, "Zentrale;"}};
    // The text check and the picture are done for the first case only.
    bool bild = false;
    for (const auto& f : faelle) {
        setze_ruskel_organisationsauswahl(CQString("Zentrale;"));
        fauswahl->aktualisiere_tabelle(ftabelle[4]);
        QStringList kopf;
        QStringList angeboten;
        QString name;
        QWidget* eltern = nullptr;
        // Has to be set up before slot_menuEntry, which returns only once the list is closed. The
        // function reads the list while it is showing and then closes it or clicks a row.
        orvesta::test::beim_zeigen<CAwAuswahlliste>(
            [&](CAwAuswahlliste& l) {
                name = l.objectName();
                eltern = l.parentWidget();
                const QAbstractItemModel* m = l.gib_tabelle()->model();
                for (int s = 0; s < m->columnCount(); ++s) kopf << m->headerData(s, Qt::Horizontal).toString();
                for (int r = 0; r < m->rowCount(); ++r) angeboten << l.gib_wert(r, 0).toString();
                if (!bild) {
                    bild = true;
                    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&l));
                    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
                    QDir().mkpath(ablage);
                    EXPECT_TRUE(l.grab().save(ablage + QStringLiteral("/filter_kundenauswahl_liste.png")));
                }
                // Null has to be handled before klick is turned into text and searched for.
                if (!f.klick) {
                    l.reject();
                    return;
                }
                QTableView* t = l.gib_tabelle();
                // The row is looked up in the order shown. "Nord" is shown in row 1 but was
                // delivered at index 2; applying the shown row to the delivered order would add
                // "Zentrale" instead.
                const int zeile = angeboten.indexOf(QString::fromLatin1(f.klick));
                QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  t->visualRect(m->index(zeile, 0)).center());
            },
            true);
        klicke_rechts(4, -1);
        fauswahl->slot_menuEntry();
        EXPECT_EQ(name, QStringLiteral("PopupView"));
        EXPECT_EQ(eltern, &fdialog);
        EXPECT_EQ(kopf, QStringList{QStringLiteral("Ergänzen Organisationseinheit")});
        // The list shows the candidates sorted; the click takes the row seen.
        EXPECT_EQ(angeboten, (QStringList{"", "Nord", "Zentrale"}));
        EXPECT_EQ(gib_filter_ruskel_organisationsauswahl(), CQString(f.danach)) << f.danach;
        // Joining the rows and adding the final separator rebuilds the stored form, so table and
        // text can be compared directly.
        EXPECT_EQ(zeilen(4).join(';') + ';', QString::fromLatin1(f.danach)) << f.danach;
    }
    gib_zevav_anbindung().fuege_auswahlzeile_an = alter_haken;
}

}  // namespace
