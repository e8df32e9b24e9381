/*
 * Helpers for forms that mostly act directly on the widget passed in and ignore a null one. The
 * wait cursor is the only part with lasting state: a process-wide flag that must change together
 * with Qt's stack of override cursors. The date-time reader rewrites day-first texts as ISO text
 * and lets Qt parse that.
 */
#include "foundation/shell/widgethilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/zahlformat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Tells whether the wait cursor was pushed by setze_wartecursor; override cursors set elsewhere
// are not tracked.
bool& wartecursor_an()
{
    static bool an = false;
    return an;
}

}  // namespace

void setze_wartecursor(bool an, bool pfeil)
{
    // Override cursors need a QApplication, so console programs leave here and the flag stays
    // untouched.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (an) {
        // Ignoring a repeated "on" keeps a single entry on Qt's stack: after on, on, off the
        // former cursor is back.
        if (wartecursor_an()) return;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        wartecursor_an() = true;
        return;
    }
    wartecursor_an() = false;
    if (pfeil) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    else QApplication::restoreOverrideCursor();
}

bool ist_wartecursor_an()
{
    return wartecursor_an();
}

void setze_widgetfarbe(int art, QWidget* widget, const QColor& farbe)
{
    if (!widget) return;
    QPalette::ColorRole rolle;
    if (art == 0) {
        // Many native styles ignore the palette for button faces, hence the style sheet. It
        // replaces one the button already had, and name() yields #rrggbb, so an alpha value is
        // lost.
        if (qobject_cast<QAbstractButton*>(widget)) {
            widget->setStyleSheet(QStringLiteral("background-color: %1").arg(farbe.name()));
            return;
        }
        rolle = widget->backgroundRole();
    } else {
        rolle = widget->foregroundRole();
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, rolle, farbe);
    widget->setPalette(palette);
}

void setze_vordergrundfarbe(QWidget* widget, const QColor& farbe)
{
    setze_widgetfarbe(1, widget, farbe);
}

void setze_hintergrundrolle(QWidget* widget, QPalette::ColorRole rolle)
{
    if (!widget) return;
    // Starts from a fresh palette, not the widget's own, so colours set on the widget earlier are
    // dropped.
    QPalette palette;
    palette.setColor(widget->backgroundRole(), palette.color(rolle));
    widget->setPalette(palette);
}

void ersetze_widget(QWidget* alt, QWidget* neu)
{
    if (!alt || !neu) return;
    QWidget* eltern = alt->parentWidget();
    if (!eltern || !eltern->layout()) return;
    QLayout* layout = eltern->layout();
    // indexOf sees only direct items of this layout; -1 means that alt may sit in a nested one,
    // which the recursive search below covers.
    const int index = layout->indexOf(alt);
    auto* gitter = qobject_cast<QGridLayout*>(layout);
    if (index >= 0 && gitter) {
        int zeile = 0, spalte = 0, zeilen = 1, spalten = 1;
        gitter->getItemPosition(index, &zeile, &spalte, &zeilen, &spalten);
        gitter->addWidget(neu, zeile, spalte, zeilen, spalten, Qt::Alignment());
    } else {
        // replaceWidget hands back the old layout item, which the caller must delete. It is null
        // when alt was not found, and deleting null does nothing.
        delete layout->replaceWidget(alt, neu, Qt::FindChildrenRecursively);
    }
    // Out of the layout it would stay drawn where it stood until deleted.
    alt->hide();
    // Deletion waits for the event loop, so this may be called from a slot that alt itself has
    // triggered.
    alt->deleteLater();
}

void setze_fett(QWidget* widget, bool fett)
{
    if (!widget) return;
    QFont schrift = widget->font();
    schrift.setBold(fett);
    widget->setFont(schrift);
}

std::string gib_sekunden_text(double sekunden)
{
    // Must be a named object: the comma applies as long as it lives, and its destructor runs after
    // ftoa has produced the text.
    CDezimaltrennzeichenWechsel wechsel(',');
    return ftoa(sekunden, 7, 2, 2, 0.0, nullptr, 0, 0);
}

QDateTime lese_datum_zeit(const QString& text)
{
    // Tried in order, four-digit years before two-digit ones and with seconds before without. The
    // blank between date and time may be missing.
    static const QRegularExpression muster[4] = {
        QRegularExpression(
            "^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d\\d\\d)\\s*(\\d{0,1}\\d):(\\d\\d):(\\d\\d)$"),
        QRegularExpression(
            "^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d\\d\\d)\\s*(\\d{0,1}\\d):(\\d\\d)$"),
        QRegularExpression(
            "^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d)\\s*(\\d{0,1}\\d):(\\d\\d):(\\d\\d)$"),
        QRegularExpression("^(\\d{0,1}\\d)\\.(\\d{0,1}\\d)\\.(\\d\\d)\\s*(\\d{0,1}\\d):(\\d\\d)$")};
    for (const QRegularExpression& m : muster) {
        const QRegularExpressionMatch treffer = m.match(text);
        if (!treffer.hasMatch()) continue;
        // ISO text needs two digits, so "1.2.24 7:05" fits the last pattern and becomes
        // "2024-02-01T07:05:00".
        auto zweistellig = [](QString s) { return s.length() == 1 ? QStringLiteral("0") + s : s; };
        const QString tag = zweistellig(treffer.captured(1));
        const QString monat = zweistellig(treffer.captured(2));
        int jahr = treffer.captured(3).toInt();
        if (jahr < 100) jahr += jahr <= 50 ? 2000 : 1900;
        const QString stunde = zweistellig(treffer.captured(4));
        const QString minute = treffer.captured(5);
        // The patterns without seconds have only five groups, so the last index is 5 and the
        // seconds become "00".
        const QString sekunde =
            treffer.lastCapturedIndex() >= 6 ? treffer.captured(6) : QStringLiteral("00");
        const QString iso = QStringLiteral("%1-%2-%3T%4:%5:%6")
                                .arg(jahr, 4, 10, QLatin1Char('0'))
                                .arg(monat, tag, stunde, minute, sekunde);
        // The patterns check digits, not ranges: "31.2.2024 10:00" matches, and it is fromString
        // that returns an invalid value.
        return QDateTime::fromString(iso, Qt::ISODate);
    }
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString("lese_datum_zeit"),
                          CQString(QCoreApplication::translate(
                              "CDatumValidator", "CDatumValidator: Fehler im regExp")));
    return QDateTime();
}
