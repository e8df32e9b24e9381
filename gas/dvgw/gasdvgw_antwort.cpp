/*
 * Turns the portal's reply into a verdict, shows the message of a refusal, and loads the access
 * values for a fault's operator. The evaluation itself has no user interface; pruefe_dvgw_antwort
 * adds the display, which a replaceable function can take over. The access values live in globals
 * that later requests read, so loading them for a fault also decides under which login and year
 * those requests run.
 */
#include "gas/dvgw/gasdvgw_antwort.h"

#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasstoerung.h"

#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"

#include <QCoreApplication>
#include <QTextEdit>

namespace {

// A function-local static is created on first use, so the display can be set at any point of the
// program start.
std::function<void(const CQString&, const CQString&)>& ablehnungsanzeige()
{
    static std::function<void(const CQString&, const CQString&)> anzeige;
    return anzeige;
}

void zeige_ablehnung(const CQString& titelzeile, const CQString& text)
{
    if (ablehnungsanzeige()) {
        ablehnungsanzeige()(titelzeile, text);
        return;
    }
    auto* box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->setModal(true);
    box->haenge_text_an(text);
    box->setze_icon(3);
    box->neue_titelzeile(titelzeile);
    // Puts the cursor back to the start, so that a long message is shown from its first line.
    box->bewege_cursor(QTextCursor::Start, false);
    if (box->ftextview) box->ftextview->setFocus();
    box->resize(900, 300);
    box->exec();
}

QString tr_antwort(const char* text) { return QCoreApplication::translate("CGasDVGWKonvert", text); }

}  // namespace

EDvgwAntwort werte_dvgw_antwort_aus(const QByteArray& antwort, CQString& text)
{
    text = CQString();
    QtSoapMessage nachricht;
    const bool gelesen = nachricht.setContent(antwort);
    if (!gelesen || nachricht.isFault()) {
        const QString grund = nachricht.faultString().toString();
        text = CQString(tr_antwort("Die Antwort des DVGW-Servers ist nicht auswertbar, die Daten gelten als NICHT "
                                   "übertragen:\n\n%1\n")
                            .arg(grund));
        return EDvgwAntwort::unlesbar;
    }
    const QtSoapType& rv = nachricht.returnValue();
    // A plain text or an empty structure confirms nothing here. Read requests, for which both are
    // legitimate, are sorted out beforehand by ist_dvgw_leseantwort_abgelehnt.
    if (!rv.isValid() || rv.isSimple() || rv.count() == 0) {
        text = CQString(tr_antwort("Die Antwort des DVGW-Servers enthält kein Ergebnis, die Daten gelten als NICHT "
                                   "übertragen.\n"));
        return EDvgwAntwort::unlesbar;
    }
    bool abgelehnt = false;
    QString meldung;
    for (int i = 0; i < rv.count(); ++i) {
        const QtSoapType& kind = rv[i];
        const QString name = kind.name().name();
        const QString wert = kind.toString();
        // Only a child "accepted" with the exact text "false" refuses the data; a structure
        // without that child counts as accepted, which lets event data from read requests pass.
        if (name == QLatin1String("accepted") && wert == QLatin1String("false")) {
            abgelehnt = true;
            meldung = QStringLiteral("Die gesendeten Daten wurden NICHT akzeptiert:\n\n");
        }
        // Codes are collected once the refusal has been seen: accepted=false followed by
        // errorCode=17 adds "errorCode:17" to the message.
        if (abgelehnt && name == QLatin1String("errorCode")) meldung += QStringLiteral("%1:%2\n\n").arg(name, wert);
    }
    if (!abgelehnt) return EDvgwAntwort::angenommen;
    const QtSoapType& fehler = rv[QStringLiteral("errors")];
    for (int i = 0; i < fehler.count(); ++i) meldung += QStringLiteral("%1\n").arg(fehler[i].toString());
    text = CQString(meldung);
    return EDvgwAntwort::abgelehnt;
}

bool pruefe_dvgw_antwort(const QByteArray& antwort, const CQString& art)
{
    CQString text;
    // Refused and unreadable replies are treated alike, so callers need a single test.
    if (werte_dvgw_antwort_aus(antwort, text) == EDvgwAntwort::angenommen) return false;
    zeige_ablehnung(CQString(QStringLiteral("Sende ") + art), text);
    return true;
}

void setze_dvgw_ablehnungsanzeige(std::function<void(const CQString&, const CQString&)> anzeige) { ablehnungsanzeige() = std::move(anzeige); }

void lade_dvgw_zugang(const CGasStoerung* stoerung)
{
    // A null fault leaves the globals untouched, and the two getters below then return the values
    // loaded last.
    if (!stoerung) return;
    // Operator and year are set first because lese_betrieb takes no arguments and works from the
    // globals.
    dvgw_betrieb = stoerung->gib_schluessel().gib_evunummer();
    dvgw_jahr = CQString(QString::number(stoerung->gib_schluessel().gib_jahr()));
    dvgw_benutzer = CQString();
    dvgw_passwort = CQString();
    lese_betrieb();
}

// Not a pure getter: it switches the shared access values to this fault's operator and year.
CQString gib_dvgw_ansprechpartner(const CGasStoerung* stoerung)
{
    lade_dvgw_zugang(stoerung);
    return dvgw_ansprechpartner;
}

CQString gib_dvgw_telefon(const CGasStoerung* stoerung)
{
    lade_dvgw_zugang(stoerung);
    return dvgw_telefon;
}
