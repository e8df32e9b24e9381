/*
 * Evaluates the service's replies and stores them on disk. gib_trans_nr fetches the number that
 * the follow-up messages carry, while pruefe_antwort lets gib_ablehnungstext decide on acceptance
 * and shows its text if the reply was refused. Each function parses the raw bytes afresh and no
 * state is shared, so they can be called in any order on the same reply.
 */
#include "gas/bna/gasbna_antwort.h"

#include "evaluations/reports/cgxmlbericht.h"
#include "evaluations/transfer/qtsoap.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTextCodec>
#include <QTextStream>

namespace {

QString tr_a(const char* text) { return QCoreApplication::translate("GasBNAAntwort", text); }

bool ist_akzeptierter_code(const QString& code)
{
    // Codes are compared as exact strings, so "0100" or a code with a blank around it does not
    // count as accepted.
    static const QStringList codes = {"100", "101", "102", "103", "104", "105", "106", "107", "108"};
    return codes.contains(code);
}

QString zeile(const QString& name, const QString& wert)
{
    return QStringLiteral("%1:%2\n\n").arg(name, wert);
}

}  // namespace

CQString gib_antwortwert(const QByteArray& antwort, const CQString& name)
{
    QtSoapMessage m;
    // An unreadable reply, a fault and a missing element all give the same empty string, so
    // callers cannot tell them apart by the result.
    if (!m.setContent(antwort) || m.isFault()) return CQString();
    const QtSoapType& elemente = m.method_antwort();
    // Only the direct children of the method answer are searched, and the first one with exactly
    // this name wins.
    for (int i = 0; i < elemente.count(); ++i)
        if (elemente[i].name().name() == name) return CQString(elemente[i].toString());
    return CQString();
}

CQString gib_trans_nr(const QByteArray& antwort) { return gib_antwortwert(antwort, CQString("TransNr")); }

CQString gib_ablehnungstext(const QByteArray& antwort, bool* akzeptiert)
{
    QtSoapMessage m;
    QString text;
    // Acceptance has to be proven: an unreadable reply or a fault leaves this false.
    bool ja = false;
    if (m.setContent(antwort)) {
        if (m.isFault()) {
            text += zeile(m.faultCode().name().name(), m.faultCode().toString());
            text += zeile(m.faultString().name().name(), m.faultString().toString());
            const QtSoapType& detail = m.faultDetail();
            for (int i = 0; i < detail.count(); ++i) text += zeile(detail[i].name().name(), detail[i].toString());
        } else {
            const QtSoapType& elemente = m.method_antwort();
            for (int i = 0; i < elemente.count(); ++i) {
                const QtSoapType& e = elemente[i];
                text += zeile(e.name().name(), e.toString());
                // One accepted Meldungscode is enough, whatever other elements say. A reply with
                // code 101 gives true and an empty text; one with only 205 gives false and a text
                // containing "Meldungscode:205".
                if (e.name().name() == QLatin1String("Meldungscode") && ist_akzeptierter_code(e.toString())) ja = true;
            }
        }
    }
    if (akzeptiert) *akzeptiert = ja;
    if (ja) return CQString();
    // For an unreadable reply this sentence is the whole text, so a refusal never comes back
    // empty.
    text += QLatin1Char('\n') + tr_a("Die gesendeten Daten wurden NICHT akzeptiert!!") + QLatin1Char('\n');
    return CQString(text);
}

bool pruefe_antwort(const QByteArray& antwort, const CQString& titel)
{
    bool akzeptiert = false;
    const CQString text = gib_ablehnungstext(antwort, &akzeptiert);
    if (akzeptiert) return true;
    QPointer<CCMessageBox> box = new CCMessageBox(gib_hauptwidget(), gib_programmname(), CQString());
    box->setModal(true);
    box->haenge_text_an(text);
    box->setze_icon(3);
    box->neue_titelzeile(CQString(QStringLiteral("Sende ") + titel));
    box->bewege_cursor(QTextCursor::Start, false);
    box->resize(900, 300);
    // Blocks until the user closes the box, so false reaches the caller only after the refusal has
    // been shown.
    box->exec();
    return false;
}

bool speichere_antwort(const QByteArray& antwort, const CQString& titel, const CQString& ordner, bool zeigen,
                       const CQString& xsl, const CQString& dateiname)
{
    // Without a file name, each save into the same folder replaces the previous
    // Webclient_Response.xml, since the file is opened with Truncate.
    const QString basis = ordner + QLatin1Char('/')
                          + (dateiname.isEmpty() ? QStringLiteral("Webclient_Response") : QString(dateiname));
    const QString xml = basis + QStringLiteral(".xml");
    QFile datei(xml);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QMessageBox::critical(gib_hauptwidget(), titel,
                              tr_a("Speichern in Datei %1 nicht möglich: %2.").arg(xml, datei.errorString()),
                              QMessageBox::Ok);
        return false;
    }
    {
        // The inner block destroys the stream, and so flushes its buffer, before the file is
        // closed; otherwise the buffered text would not be in the file yet.
        QTextStream aus(&datei);
        // Set explicitly because the stream would otherwise write in the system's locale encoding,
        // and umlauts could differ from the UTF-8 read below.
        aus.setCodec(QTextCodec::codecForName("UTF-8"));
        aus << QString::fromUtf8(antwort) << '\n';
    }
    datei.close();
    // Write errors can surface as late as the flush or the close, on a full disk for instance, so
    // the check has to come after both.
    if (datei.error() != QFileDevice::NoError) return false;
    // The report is given the path of the XML file, not the bytes, so it comes after the file is
    // complete and closed. Its outcome does not affect the result: true means that the reply was
    // saved.
    if (zeigen) {
        const QString html = basis + QStringLiteral(".html");
        const QString stil = suche_support_datei(xsl, true, true);
        auto* bericht = new CGXmlBericht(gib_hauptwidget(), titel);
        bericht->setze_positionsfest(true);
        bericht->setze_ausgabeverzeichnis(ordner);
        bericht->setze_htmldatei(CQString(html));
        bericht->zeige_bericht(CQString(stil), CQString(xml), false);
    }
    return true;
}
