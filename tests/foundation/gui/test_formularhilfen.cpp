/*
 * Tests helper functions for forms: switching input fields, copying a table selection as text,
 * building path and thread texts, and printing empty tables. Where a test replaces the default
 * locale or the sound output, it puts the old one back after the calls under test.
 */
#include "foundation/gui/formularhilfen.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Formularhilfen, EingabenSchalten)
{
    QWidget form;
    auto* normal = new QLineEdit(&form);
    auto* anzeige = new QLineEdit(&form);
    // The object name makes the difference to normal: this field stays disabled even when the
    // inputs are switched on.
    anzeige->setObjectName("wert_anz");
    auto* text = new CTextEdit(&form);
    auto* zahl = new QSpinBox(&form);
    auto* komma = new QDoubleSpinBox(&form);
    auto* leiste = new QScrollBar(&form);
    auto* auswahl = new QComboBox(&form);  // not handled

    setze_eingaben_aktiv(&form, false);
    EXPECT_FALSE(normal->isEnabled());
    EXPECT_FALSE(anzeige->isEnabled());
    // The text field is only set read-only; as it stays enabled, long text can still be scrolled.
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->isEnabled());
    EXPECT_FALSE(zahl->isEnabled());
    EXPECT_FALSE(komma->isEnabled());
    EXPECT_TRUE(leiste->isEnabled());
    EXPECT_TRUE(auswahl->isEnabled());

    setze_eingaben_aktiv(&form, true);
    EXPECT_TRUE(normal->isEnabled());
    EXPECT_FALSE(anzeige->isEnabled());
    EXPECT_FALSE(text->isReadOnly());
    EXPECT_TRUE(zahl->isEnabled());
    EXPECT_TRUE(komma->isEnabled());
}

TEST(Formularhilfen, AuswahlInZwischenablage)
{
    QStandardItemModel modell(2, 3);
    modell.setHorizontalHeaderLabels({"A", "B\nzwei", "C"});
    modell.setVerticalHeaderLabels({"z1", "z2"});
    modell.setData(modell.index(1, 1), 1.0 / 3.0);
    modell.setData(modell.index(1, 2), QStringLiteral("x"));
    QTableView ansicht;
    ansicht.setModel(&modell);
    ansicht.selectionModel()->select(modell.index(1, 1), QItemSelectionModel::Select);
    ansicht.selectionModel()->select(modell.index(1, 2), QItemSelectionModel::Select);

    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    kopiere_auswahl_in_zwischenablage(&ansicht, &modell, nullptr, true);
    QLocale::setDefault(alt);
    // Only row z2 and columns B and C hold selected cells, so z1 and A are left out. The line feed
    // in the header turns into a blank, and 1/3 gets a German comma and six decimals.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" \tB zwei\tC\nz2\t0,333333\tx\n"));
    EXPECT_FALSE(ansicht.selectionModel()->hasSelection());

    // The first call cleared the selection, so nothing is left to copy and the clipboard text is
    // empty.
    kopiere_auswahl_in_zwischenablage(&ansicht, &modell, nullptr, false);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

TEST(Formularhilfen, TexteUndPfade)
{
    EXPECT_TRUE(gib_dvgw_export_verzeichnis().endsWith("/dvgw_export/"));
    const QString text = gib_thread_text(nullptr);
    EXPECT_EQ(text, gib_thread_text(QThread::currentThread()));
    EXPECT_GE(text.size(), 8);
    EXPECT_EQ(text, text.toLower());
    // 0x10 is no real thread: the address is only formatted, padded to eight hex digits.
    EXPECT_EQ(gib_thread_text(reinterpret_cast<QThread*>(0x10)), CQString("00000010"));
}

TEST(Formularhilfen, LeereTabelleGibtNurSignal)
{
    int toene = 0;
    auto alt = setze_signalton_ausgabe([&toene] { ++toene; });
    setze_signalton_an(true);
    QTableWidget ohne_zeilen(0, 3);
    QTableWidget ohne_spalten(2, 0);
    // One table lacks rows and the other columns; each gives one tone, which the replaced output
    // counts.
    drucke_tabelle(&ohne_zeilen, CQString("leer"));
    drucke_tabelle(&ohne_spalten, CQString("leer"));
    setze_signalton_ausgabe(alt);
    EXPECT_EQ(toene, 2);
}

}  // namespace
