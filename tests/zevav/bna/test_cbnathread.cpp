// The progress dialog of a BNetzA conversion: a run without errors and a
// refused run, seen in the dialog's caption, title line, progress bar and
// lines, and the transfer dialog's refresh.
#include "tests/zevav/bna/bna_konvertierung_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "zevav/bna/cbnathread.h"
#include "zevav/bna/cprinterface.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>

using bna_test::zeit;

namespace {

// Fixture that drives a real CBNAThread against the transfer dialog fdialog. The dialog reaches
// fdialog through fhandle, and the tests read the outcome from both sides.
class BnaKonvertierungsdialog : public bna_test::KonvertierungTest {
protected:
    // Starts the run and waits for its end (the transfer dialog's refresh).
    CBNAThread* laufe()
    {
        auto* dialog = new CBNAThread(nullptr, CQString(), false);
        fdialog_zeiger = dialog;
        dialog->starte_konvertierung(&fhandle);
        dialog->show();
        // The refresh counter is the sign that the run has ended, so the wait pumps events until
        // it leaves zero, for at most 20 seconds. A timeout is recorded as a failure but the
        // dialog is still returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fdialog.faktualisiert > 0; }, 20000));
        QCoreApplication::processEvents();
        return dialog;
    }
    // A dialog that was closed and deleted has already set the QPointer to null, and deleting null
    // does nothing. One that is still open is freed here, while fhandle, which it points to, still
    // exists.
    ~BnaKonvertierungsdialog() override { delete fdialog_zeiger.data(); }

    static QStringList zeilen(CBNAThread* dialog)
    {
        return dialog->ftextview->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    CPRInterface fhandle{&fdialog};
    QPointer<CBNAThread> fdialog_zeiger;
};

TEST_F(BnaKonvertierungsdialog, LaufOhneFehlerBleibtOffenMitVollemBalken)
{
    baue_kombination();
    stoerung(fns, "A", zeit(2023, 5, 2, 10, 0), 45 * 60, 12, 0.0);
    lade_netz();
    CBNAThread* dialog = laufe();
    ASSERT_FALSE(fdialog_zeiger.isNull());

    EXPECT_EQ(dialog->fhandle, &fhandle);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Orvesta - Netze und Störungen exportieren (BNA-Format)"));
    ASSERT_NE(dialog->ftitel, nullptr);
    EXPECT_EQ(dialog->ftitel->text(), QStringLiteral("Netze und Störungen exportieren (BNA-Format)"));
    EXPECT_EQ(dialog->fschritte, 110);
    EXPECT_EQ(dialog->fprogressbar->maximum(), 110);
    EXPECT_EQ(dialog->fprogressbar->value(), 110);
    EXPECT_EQ(fdialog.faktualisiert, 1);
    EXPECT_EQ(fdialog.fanzahl_unt_gesamt, CQString("1"));
    EXPECT_TRUE(dialog->ist_fehlerfrei());
    // The worker asked to stay open: the user closes it.
    EXPECT_TRUE(dialog->isVisible());
    const QStringList z = zeilen(dialog);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(z.last(), QStringLiteral("- Vorgang beendet -"));
    EXPECT_TRUE(z.contains(QStringLiteral("Konvertierte VU: 1"))) << z.join("\n").toStdString();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(dialog));

    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(dialog->grab().save(ablage + QStringLiteral("/bna_konvertierung.png")));

    dialog->close();
    // Closing only schedules the deletion, and processEvents would not carry it out here. Sending
    // the DeferredDelete events directly destroys the dialog at once, so dialog must not be used
    // after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fdialog_zeiger.isNull());
}

TEST_F(BnaKonvertierungsdialog, LaufMitFehlerMeldetIhnUndBleibtOffen)
{
    baue_kombination();
    lade_netz();
    // A network area with path separators makes the run fail. The dialog still has to refresh the
    // transfer dialog, since laufe waits for that.
    fdialog.fnetzbereich = CQString("1/../2");
    CBNAThread* dialog = laufe();
    ASSERT_FALSE(fdialog_zeiger.isNull());

    EXPECT_FALSE(dialog->ist_fehlerfrei());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fdialog.faktualisiert, 1);
    const QStringList z = zeilen(dialog);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(z.last(), QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")) << z.join("\n").toStdString();
    // The closing line of a good run must be absent, so the two outcomes exclude each other.
    EXPECT_FALSE(z.contains(QStringLiteral("- Vorgang beendet -")));
    EXPECT_TRUE(dialog->ftextview->toHtml().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")));
    EXPECT_FALSE(dialog->ftextview->toPlainText().contains(QStringLiteral("FEHLER: ")));
    // A refused run leaves no output files behind.
    EXPECT_TRUE(dateien().isEmpty()) << dateien().join(" ").toStdString();
}

}  // namespace
