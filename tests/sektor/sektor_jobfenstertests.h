// The end of a sector's two job windows (TFenster: Dialog and Widget):
// closed only without error mark and when not held open; the end line or
// the warning.
#pragma once

#include "foundation/gui/logformen.h"

#include <QApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace orvesta::test {

template <class TFenster>
class SektorJobfenster : public ::testing::Test {};

TYPED_TEST_SUITE_P(SektorJobfenster);

// Runs each row on both window kinds: only the row with neither mark may close the window, and an
// error replaces the end line by the warning.
TYPED_TEST_P(SektorJobfenster, EndeMitUndOhneFehler)
{
    const struct {
        bool fehler;
        bool offen;
        bool bleibt_sichtbar;
        const char* zeile;
    } faelle[] = {{false, false, false, "- Vorgang beendet -"},
                  {false, true, true, "- Vorgang beendet -"},
                  {true, false, true, "ACHTUNG - Es sind Fehler aufgetreten !"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        typename TypeParam::Dialog dialog;
        typename TypeParam::Widget widget;
        // Both windows live on the stack; deleting them on close would free memory that was never
        // allocated with new.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        widget.setAttribute(Qt::WA_DeleteOnClose, false);
        // Takes the same object twice, once as window and once as log, so one check serves both
        // kinds.
        const auto pruefe = [&f](QWidget& fenster, CCBaseLog& log, QTextBrowser* text) {
            fenster.show();
            // The marks must be set before thread_beendet(), which decides by them.
            if (f.fehler) log.setze_fehler();
            if (f.offen) log.setze_offen_halten();
            log.thread_beendet();
            // Lets queued events, such as a pending close, take effect before visibility is read.
            for (int i = 0; i < 5; ++i) QApplication::processEvents();
            EXPECT_EQ(fenster.isVisible(), f.bleibt_sichtbar);
            EXPECT_EQ(log.gib_gesamtschritte(), 110u);
            EXPECT_TRUE(text->toPlainText().contains(QString::fromLatin1(f.zeile))) << text->toPlainText().toStdString();
        };
        pruefe(dialog, dialog, dialog.gib_form().ftextbroser);
        pruefe(widget, widget, widget.gib_form().ftextbroser);
    }
}

REGISTER_TYPED_TEST_SUITE_P(SektorJobfenster, EndeMitUndOhneFehler);

}  // namespace orvesta::test
