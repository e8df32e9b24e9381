// The transfer dialog offscreen: the combinations from the status files, the
// control number and the actions.
#include "tools/bna_sender/bnadialog.h"
#include "tools/bna_sender/httclientwindow.h"

#include "bna_sender_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/widgets/ccombobox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orvesta::test;

namespace {

// Drives BnaDialog without exec(): each test puts status files into a temporary output folder,
// builds a dialog around the shared HttclientWindow, calls its slots directly and reads the
// outcome from result() and the getters. XDG_CONFIG_HOME points into the same temporary directory,
// so the folder that one dialog remembers is found by the next one in the test and the user's own
// settings stay out of it. The blocks inside a test therefore build on each other and must keep
// their order.
class BnaDialogTest : public ImTempVerzeichnis {
protected:
    BnaDialogTest() : falt(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(fverz.qpfad(QStringLiteral("konfig"))));
        QDir().mkpath(ordner());
        // The names carry year, company number and network number; the last one leaves the company
        // number empty. Each file repeats its own name in the transaction number, so a value such
        // as T-2023_B2_N5 tells which file the dialog has read.
        for (const char* name : {"2022_B1_N1", "2023_B1_N1", "2023_B2_N5", "GAS_2024_B9_N9", "2023__N7"})
            schreibe_bytes(ordner() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("_status.conf"),
                           QByteArray("anzahlUntGesamtBT;17\ntransaktionsNummer;T-") + name + "\nBNADatum;01.03.24 12:00\nBNAStatus;ok\n");
    }
    ~BnaDialogTest() override { qputenv("XDG_CONFIG_HOME", falt); }
    QString ordner() const { return fverz.qpfad(QStringLiteral("ausgabe")); }
    template <class T>
    static T* kind(BnaDialog& d, const char* name)
    {
        // Looks the widget up by its object name and gives null when there is none; text()
        // dereferences the result, so a widget renamed in the dialog must be renamed here too.
        return d.findChild<T*>(QString::fromLatin1(name));
    }
    static QString text(BnaDialog& d, const char* name) { return kind<QLineEdit>(d, name)->text(); }

    QByteArray falt;
    HttclientWindow ffenster;
};

TEST_F(BnaDialogTest, FolderOffersTheNewestCombinationOfItsSector)
{
    {
        BnaDialog d(&ffenster, false);
        d.waehle_ordner(ordner());
        // 2022 and 2023 make the two years; a count of 3 would mean that the 2024 of the gas file
        // had slipped in. 2023__N7 has the newest year as well but does not displace B2 and N5.
        EXPECT_EQ(kind<CComboBox>(d, "comboJahr")->count(), 2);
        EXPECT_EQ(kind<CComboBox>(d, "comboJahr")->currentText(), QStringLiteral("2023"));
        EXPECT_EQ(kind<CComboBox>(d, "comboBetrieb")->currentText(), QStringLiteral("B2"));
        EXPECT_EQ(kind<CComboBox>(d, "comboNetzNummer")->currentText(), QStringLiteral("N5"));
        EXPECT_EQ(text(d, "transaktionsmummerEdit"), QStringLiteral("T-2023_B2_N5"));
        EXPECT_EQ(text(d, "statusEdit"), QStringLiteral("ok"));
        d.show();
        pruefe_texte_passen(&d);
        // save() creates no folders, so the path must exist before the picture is written.
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/bna_sender"));
        EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/bna_sender/bna_dialog.png")));
    }
    {
        // The folder is remembered; gas mode sees only the gas files.
        BnaDialog d(&ffenster, true);
        // waehle_ordner is not called in this block: the path can only come from what the dialog
        // above stored.
        EXPECT_EQ(text(d, "edirBNAtext"), ordner());
        EXPECT_EQ(kind<CComboBox>(d, "comboJahr")->count(), 1);
        EXPECT_EQ(kind<CComboBox>(d, "comboJahr")->currentText(), QStringLiteral("2024"));
        EXPECT_EQ(text(d, "transaktionsmummerEdit"), QStringLiteral("T-GAS_2024_B9_N9"));
    }
}

TEST_F(BnaDialogTest, ActionsHandOverTheirValues)
{
    // Lives across all the blocks and keeps collecting box texts, so a block that compares the
    // whole list has to call leere() first.
    CBoxAntworten boxen;
    {
        BnaDialog d(&ffenster, false);
        d.waehle_ordner(ordner());
        // Typed, then deleted: the number typed before stays.
        kind<QLineEdit>(d, "fBNAkontrol")->setText(QStringLiteral("K-1"));
        kind<QLineEdit>(d, "fBNAkontrol")->clear();
        d.Send_slot();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.gib_kontrollnummer(), QStringLiteral("K-1"));
        // 17 is the anzahlUntGesamtBT of 2023_B2_N5. The transaction number stays empty although
        // that file has one, because sending begins a new transaction.
        EXPECT_EQ(d.gib_aktionsnummer(), 17);
        EXPECT_TRUE(d.gib_transaktionsnummer().isEmpty());
        EXPECT_EQ(d.gib_ausgabeordner(), ordner() + QLatin1Char('/'));
        EXPECT_TRUE(d.ist_https());
    }
    {
        // A reset of data already sent asks first; only "Ja" goes on.
        BnaDialog d(&ffenster, false);
        // A new dialog does not take over the control number, as the refused Send_slot further
        // down shows, so it is typed again.
        kind<QLineEdit>(d, "fBNAkontrol")->setText(QStringLiteral("K-1"));
        boxen.setze_knopf(QStringLiteral("Nein"));
        d.Reset_slot();
        EXPECT_NE(d.result(), QDialog::Accepted);
        // Exactly one text also proves that Send_slot in the first block opened no box.
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte()[0].contains(QStringLiteral("Für das Jahr '2023', die Betriebsnummer 'B2' und den "
                                                             "Netzbereich 'N5' wurden am 01.03.24 12:00")));
        boxen.setze_knopf(QStringLiteral("Ja"));
        d.Reset_slot();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // A reset hands over -1 in place of a count, here and in the last block.
        EXPECT_EQ(d.gib_aktionsnummer(), -1);
        EXPECT_TRUE(d.gib_transaktionsnummer().isEmpty());
        boxen.setze_knopf(QString());
        boxen.leere();
    }
    {
        BnaDialog d(&ffenster, false);
        d.Send_slot();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(boxen.texte().contains(QStringLiteral("Bitte geben Sie ihre BNA-Kontrollnummer ein!")));
    }
    {
        // Without a transaction number: no status query, and a reset without question.
        QDir(ordner()).removeRecursively();
        QDir().mkpath(ordner());
        schreibe_bytes(ordner() + QStringLiteral("/2024_B1_N1_status.conf"), "anzahlUntGesamtBT;4\n");
        boxen.leere();
        BnaDialog d(&ffenster, false);
        kind<QLineEdit>(d, "fBNAkontrol")->setText(QStringLiteral("K-2"));
        d.Status_slot();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Bitte geben Sie die Transaktionsnummer ein!")});
        boxen.leere();
        d.Reset_slot();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.gib_aktionsnummer(), -1);
        EXPECT_TRUE(boxen.texte().isEmpty());
    }
}

}  // namespace
