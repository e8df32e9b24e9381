#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/steuer/gui/ctabspinbox.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <array>
#include <vector>

TEST(CTabSpinBox, MeldetZeileSpalteUndWert)
{
    CTabSpinBox box(nullptr, 2, 1);
    box.setRange(0, 99999999);
    std::vector<std::array<int, 3>> meldungen;
    QObject::connect(&box, &CTabSpinBox::wertGeaendert, [&](int zeile, int spalte, int wert) {
        meldungen.push_back({zeile, spalte, wert});
    });
    box.setValue(7);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], (std::array<int, 3>{2, 1, 7}));

    // A step of the user reports the same way.
    box.stepUp();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1], (std::array<int, 3>{2, 1, 8}));
}

TEST(CTabSpinBox, SetzeSpinboxZahlMeldetNichts)
{
    CTabSpinBox box(nullptr, 0, 0);
    box.setRange(0, 99999999);
    box.setValue(3);
    int meldungen = 0;
    QObject::connect(&box, &CTabSpinBox::wertGeaendert, [&](int, int, int) { ++meldungen; });
    const struct {
        int zahl;
        int erwartet;
    } faelle[] = {{99999999, 0}, {5, 5}, {0, 0}};
    for (const auto& fall : faelle) {
        setze_spinbox_zahl(&box, fall.zahl);
        EXPECT_EQ(box.value(), fall.erwartet) << fall.zahl;
    }
    EXPECT_EQ(meldungen, 0);
    EXPECT_FALSE(box.signalsBlocked());
}

TEST(CTabSpinBox, SetzeLabelZahl)
{
    QLabel label(QStringLiteral("alt"));
    setze_label_zahl(&label, 99999999u);
    EXPECT_EQ(label.text(), QString());
    setze_label_zahl(&label, 0u);
    EXPECT_EQ(label.text(), QStringLiteral("0"));
    setze_label_zahl(&label, 4000000000u);
    EXPECT_EQ(label.text(), QStringLiteral("4000000000"));
}

TEST(CTableWidget, NurRechteMaustasteMeldetLoslassen)
{
    CTableWidget tabelle;
    tabelle.setRowCount(2);
    tabelle.setColumnCount(2);
    tabelle.resize(300, 200);
    tabelle.show();
    int meldungen = 0;
    QObject::connect(&tabelle, &CTableWidget::mouseRelease_signal, [&] { ++meldungen; });
    const QPoint punkt = tabelle.visualRect(tabelle.model()->index(1, 1)).center();
    auto loslassen = [&](Qt::MouseButton knopf) {
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, knopf, knopf, Qt::NoModifier);
        QApplication::sendEvent(tabelle.viewport(), &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, knopf, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabelle.viewport(), &los);
    };
    loslassen(Qt::LeftButton);
    EXPECT_EQ(meldungen, 0);
    // The standard handling still runs: the clicked cell is current.
    EXPECT_EQ(tabelle.currentRow(), 1);
    loslassen(Qt::RightButton);
    EXPECT_EQ(meldungen, 1);
}
