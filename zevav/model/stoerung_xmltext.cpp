/*
 * Turns fault data into the attributes and texts that the XML element writer takes. Texts go
 * through the Qt translation or a catalogue lookup and then into an attribute, mostly one called
 * "text". Free text is first cut into lines and written as one multi-line element. The functions
 * share no state of their own; what they write goes to the writer passed in.
 */
#include "zevav/model/stoerung_xmltext.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/stoerung_xml.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

CQString xml_uebersetzt(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

CXmlAttribute xml_text_attribut(const CQString& text) { return xml_text_attribut(CQString("text"), text); }

CXmlAttribute xml_text_attribut(const CQString& name, const CQString& text) { return gib_attribut_text(name, text); }

CQString xml_katalogtext(const char* katalog, const CQString& code)
{
    // An unknown catalogue and an unknown code are not told apart by the caller: the attribute
    // text is simply empty.
    const CInfoBasis* basis = finde_infobasis(CQString(katalog));
    return basis ? basis->gib_text_zu_schluessel(code) : CQString();
}

CXmlAttribute xml_katalog_attribut(const char* katalog, const CQString& code)
{
    return xml_text_attribut(xml_katalogtext(katalog, code));
}

CXmlAttribute xml_datum_zeit_attribute(const CZeitVDN& zeit)
{
    // Padded with zeros to a fixed width: 5 March 2024, 7:04 gives "05.03.2024" and "07:04".
    return CXmlAttribute{
        {CQString("datum"),
         CQString(QString::asprintf("%02d.%02d.%04d", zeit.gib_tag(), zeit.gib_monat(), zeit.gib_jahr()))},
        {CQString("zeit"), CQString(QString::asprintf("%02d:%02d", zeit.gib_stunde(), zeit.gib_minute()))}};
}

void schreibe_xml_ja_nein(CXmlSchreiber& w, const char* name, bool wert)
{
    w.schreibe_element_ja_nein(CQString(name), wert, xml_text_attribut(xml_uebersetzt(wert ? "Ja" : "Nein")));
}

QStringList xml_zeilen(const QString& text)
{
    // All line ends become "\r" before the split. "a\r\n\r\nb" turns into "a\r\r\nb", then
    // "a\r\rb", and splits into "a" and "b"; a surplus "\r" does no harm because empty parts are
    // dropped. A line of blanks is not empty and stays.
    QString t = text;
    t.replace(QLatin1String("\n\r"), QLatin1String("\r"));
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

void schreibe_xml_mehrzeilig(CXmlSchreiber& w, const char* name, const QString& text)
{
    const QStringList zeilen = xml_zeilen(text);
    if (!zeilen.isEmpty()) w.schreibe_mehrzeilig(CQString(name), CQString(zeilen.join(QLatin1Char('\n'))));
}
