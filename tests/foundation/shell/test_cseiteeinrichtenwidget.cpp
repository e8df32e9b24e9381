/*
 * Checks the page setup dialog: its printer list, the default printer, the test printer with its
 * viewer window and the filling of placeholders. Slots are called by name through the meta object,
 * after a row has been selected where the slot works on one. Slots that open a modal window block
 * until it closes, so the answer has to be queued before the call. Printers in the list belong to
 * the dialog and are replaced when it reads its definitions again, which makes older pointers
 * useless.
 */
#include "foundation/core/fangen.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Must be called before the action that opens the message box: the timer fires inside the event
// loop of the box and closes it from there. The target of text has to live until then. If no
// message box is active at that moment, nothing is closed and the text stays as it was.
void bestaetige_naechste_meldung(QString* text)
{
    QTimer::singleShot(0, [text]() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
}

// Selects through the view's own model, so the number is the row as shown. The earlier selection
// is cleared.
void waehle_zeile(CSeiteEinrichtenWidget& dialog, int zeile)
{
    CQTableView* tabelle = dialog.gib_tabelle();
    tabelle->selectionModel()->select(tabelle->model()->index(zeile, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

class SeiteEinrichten : public orvesta::test::ImTempVerzeichnis {};

}  // namespace

TEST_F(SeiteEinrichten, OhneEinstellungenNurDateidrucker)
{
    CSeiteEinrichtenWidget dialog;
    ASSERT_EQ(dialog.gib_druckerliste()->gib_anzahl(), 1);
    EXPECT_TRUE(dialog.gib_druckerliste()->gib_liste().first()->ist_dateidrucker());
    // The dialog supplied the file printer itself, with no settings behind it, and already counts
    // as changed.
    EXPECT_TRUE(dialog.ist_geaendert());
    EXPECT_EQ(dialog.gib_tabelle()->model()->rowCount(), 1);
    EXPECT_EQ(dialog.gib_tabelle()->gib_zellwert(0, 0).toString(), QStringLiteral("PDFDatei"));
    EXPECT_EQ(dialog.gib_form()->error_text->text(),
              QStringLiteral("Es ist kein %1-Drucker als Standarddrucker zugeordnet.").arg(gib_programmname()));

    CQString meldung;
    // Without a default the result is null, and the reason goes into the message, ending with the
    // hint where to set one.
    EXPECT_EQ(dialog.gib_standarddrucker(meldung, false), nullptr);
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("\nSiehe %1 Datei->Seite einrichten").arg(gib_programmname())));
    EXPECT_EQ(dialog.beschreibe_drucker(nullptr), QStringLiteral("? kein Drucker zugeordnet ?"));
}

TEST_F(SeiteEinrichten, DefaultSetzenUndAbbrechenLiestNeu)
{
    CSeiteEinrichtenWidget dialog;
    waehle_zeile(dialog, 0);
    // The slot is looked up by name at run time, so renaming it breaks this call without a compile
    // error.
    QMetaObject::invokeMethod(&dialog, "slot_setzeDefault");
    CQString meldung;
    CPrinter* standard = dialog.gib_standarddrucker(meldung);
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->ist_default());
    EXPECT_TRUE(dialog.gib_form()->error_text->isHidden());
    EXPECT_EQ(dialog.gib_tabelle()->gib_zellwert(0, 1).toString(), QStringLiteral("Default"));
    // Once there is a default, a null printer is described as the default printer, here PDFDatei.
    EXPECT_TRUE(dialog.beschreibe_drucker(nullptr, true).startsWith(QStringLiteral("Drucker: 'PDFDatei' ")));
    EXPECT_TRUE(dialog.beschreibe_drucker(nullptr, true).contains(QStringLiteral(" Ausgabedatei: ")));
    EXPECT_FALSE(dialog.beschreibe_drucker(nullptr, true).contains(QStringLiteral("Minimum")));

    // Cancel throws the change away: nothing is stored, so no default.
    QMetaObject::invokeMethod(&dialog, "onChooseRejectClicked");
    // The pointer in "standard" must not be used after the cancel, because the definitions have
    // been read anew.
    EXPECT_EQ(dialog.gib_standarddrucker(meldung), nullptr);
    EXPECT_FALSE(dialog.gib_form()->error_text->isHidden());
}

TEST_F(SeiteEinrichten, DateidruckerNichtLoeschbar)
{
    CSeiteEinrichtenWidget dialog;
    waehle_zeile(dialog, 0);
    QString text;
    // Queued first, because the delete slot does not return before its message box is closed.
    bestaetige_naechste_meldung(&text);
    QMetaObject::invokeMethod(&dialog, "slot_deletePrinter");
    EXPECT_EQ(text, QStringLiteral("Der Dateidrucker kann nicht entfernt werden!"));
    EXPECT_EQ(dialog.gib_druckerliste()->gib_anzahl(), 1);
}

TEST_F(SeiteEinrichten, LinksklickOeffnetSeitenlayout)
{
    CSeiteEinrichtenWidget dialog;
    waehle_zeile(dialog, 0);
    QString titel;
    // Same technique as for message boxes: the timer runs inside the dialog's own loop, notes the
    // title and rejects it. Without it the slot call below would not return.
    QTimer::singleShot(0, [&titel]() {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            titel = d->windowTitle();
            d->done(QDialog::Rejected);
        }
    });
    // The index passed is invalid, so the printer has to come from the selected row and not from
    // the argument.
    QMetaObject::invokeMethod(&dialog, "slot_tabrowSelected", Q_ARG(QModelIndex, QModelIndex()));
    EXPECT_EQ(titel, QStringLiteral("Seite einrichten - Drucker PDFDatei"));
}

TEST_F(SeiteEinrichten, TestdruckerUndFenster)
{
    CSeiteEinrichtenWidget dialog;
    CQString meldung;
    EXPECT_EQ(dialog.gib_testdrucker(meldung), nullptr);
    EXPECT_EQ(meldung, QStringLiteral("Testdrucker nicht zugeordnet zugeordnet."));

    // A printer from outside with its viewer window: owned until the end.
    auto* drucker = new CPrinter;
    QPointer<QObject> fenster = new QObject;
    dialog.setze_testdrucker(drucker);
    dialog.setze_testfenster(fenster);
    EXPECT_EQ(dialog.gib_testdrucker(meldung), drucker);
    dialog.testdruck_beendet();
    EXPECT_FALSE(fenster.isNull());  // deleted only after the notification
    // Deferred deletes are sent explicitly, since processEvents alone does not carry them out
    // here, where no event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_EQ(dialog.gib_testdrucker(meldung), nullptr);

    // A window closed elsewhere leaves no dangling test printer.
    auto* fenster2 = new QObject;
    // This time the printer comes from the dialog's list. Deleting the window has to clear the
    // test printer, and the final testdruck_beendet must cope with there being none left.
    dialog.setze_testdrucker(dialog.gib_druckerliste()->gib_liste().first());
    dialog.setze_testfenster(fenster2);
    delete fenster2;
    EXPECT_EQ(dialog.gib_testdrucker(meldung), nullptr);
    dialog.testdruck_beendet();
}

TEST_F(SeiteEinrichten, ReEinlesenVergisstTestdrucker)
{
    CSeiteEinrichtenWidget dialog;
    QObject fenster;
    dialog.setze_testdrucker(dialog.gib_druckerliste()->gib_liste().first());
    dialog.setze_testfenster(&fenster);
    // The test printer points into the list that is deleted here, so it has to be forgotten in the
    // same step.
    dialog.lese_druckerdefinitionen(true);  // deletes the listed printers
    CQString meldung;
    EXPECT_EQ(dialog.gib_testdrucker(meldung), nullptr);
    // The window is a stack object that the dialog must not delete, so it is taken back before the
    // test ends.
    dialog.setze_testfenster(nullptr);
}

TEST(SeiteEinrichtenPlatzhalter, ErsetztSchluesselEntferntAndere)
{
    // A placeholder is a dollar sign with the word after it. In "$D $DRUCKER $" the unknown "$D"
    // and the bare "$" disappear and the blanks stay, which gives " Wert ". A new dollar sign ends
    // the word before it, so two keys in a row are both replaced. Case counts: "$drucker" is some
    // other word and is removed.
    struct Fall {
        const char* zeile;
        const char* erwartet;
    } faelle[] = {
        {"<p>$DRUCKER und $ANDERES</p>", "<p>Wert und </p>"},
        {"$D $DRUCKER $", " Wert "},
        {"kein Platzhalter", "kein Platzhalter"},
        {"$DRUCKER$DRUCKER", "WertWert"},
        {"$drucker", ""},
    };
    // The call takes the line, the key and its value. Replacing and removing have to happen in one
    // pass: a removal run afterwards would also strip dollar words that came in with the value.
    for (const Fall& f : faelle)
        EXPECT_EQ(CSeiteEinrichtenWidget::ersetze_platzhalter(QString::fromUtf8(f.zeile), QStringLiteral("$DRUCKER"),
                                                              QStringLiteral("Wert")),
                  QString::fromUtf8(f.erwartet))
            << f.zeile;
    // A value that holds a dollar word stays as it is.
    EXPECT_EQ(CSeiteEinrichtenWidget::ersetze_platzhalter(QStringLiteral("$DRUCKER"), QStringLiteral("$DRUCKER"),
                                                          QStringLiteral("a $X b")),
              QStringLiteral("a $X b"));
}
