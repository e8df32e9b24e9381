// Shared helpers of the upload tool's tests: files, SOAP replies as the
// regulator's service writes them.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace orvesta::test {

// Writes and reads whole files for the tests and builds SOAP 1.1 envelopes as byte strings.
// soap_werte makes the inner result elements, soap_antwort wraps them in the response and result
// elements of an action, and soap_fault makes the other kind of body, a fault without result
// values. The parts are joined as they come, without XML escaping, so callers pass text that is
// already valid markup.
inline void schreibe_bytes(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile datei(pfad);
    // ASSERT_TRUE leaves only this function, which must return void for it. The calling test goes
    // on with the failure recorded.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    datei.write(inhalt);
}

inline QByteArray lies_bytes(const QString& pfad)
{
    QFile datei(pfad);
    // A missing file and an empty one look alike to the caller: both give an empty array.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

inline QString lies_text(const QString& pfad) { return QString::fromUtf8(lies_bytes(pfad)); }

// "<Aktion>Response" in the service's namespace with the result values.
inline QByteArray soap_antwort(const QByteArray& aktion, const QByteArray& kinder,
                               const QByteArray& ns = "https://www.bundesnetzagentur.de/WsVersorgUnterbrZevav")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
           "<soap:Body><" +
           aktion + "Response xmlns=\"" + ns + "\"><" + aktion + "Result>" + kinder + "</" + aktion +
           "Result></" + aktion + "Response></soap:Body></soap:Envelope>";
}

inline QByteArray soap_werte(const QByteArray& status, const QByteArray& code, const QByteArray& meldung,
                             const QByteArray& transaktion = QByteArray())
{
    QByteArray t = "<StatusWs>" + status + "</StatusWs><MeldungsCode>" + code + "</MeldungsCode><Meldung>" + meldung +
                   "</Meldung>";
    // isNull, not isEmpty: the default argument leaves the element out, while an empty but
    // non-null array still writes an empty element.
    if (!transaktion.isNull()) t += "<Transaktionsnummer>" + transaktion + "</Transaktionsnummer>";
    return t;
}

inline QByteArray soap_fault(const QByteArray& text)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
           "<faultcode>soap:Server</faultcode><faultstring>" +
           text + "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
}

}  // namespace orvesta::test
