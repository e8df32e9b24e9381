/*
 * Turns method calls into SOAP envelopes, sends them and turns the answers back into value trees.
 * submitRequest renders the message and get takes a plain URL; both hand the reply to starte,
 * which ties it to the idle timer. The reply's end, also one forced by the timer, arrives in
 * antwort_fertig, which parses SOAP bodies through setContent and emits responseReady. Failures
 * travel inside the message as a fault, so a receiver has to ask isFault() first. The transport
 * runs one request at a time, and setHost must come before submitRequest.
 */
#include "evaluations/transfer/qtsoap.h"

#include <QDomDocument>
#include <QLocale>
#include <QDomElement>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

#include <atomic>

namespace {

const QString kUmschlagNs11 = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kUmschlagNs12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kKodierungNs = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kXsiNs1999 = QStringLiteral("http://www.w3.org/1999/XMLSchema-instance");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// Deeper answers are refused before the tree is built.
constexpr int kMaxTiefe = 128;

std::atomic<bool>& xsi_type_schalter()
{
    static std::atomic<bool> an{true};
    return an;
}

// One shared invalid value that the index operators can return by reference. Chained lookups such
// as wert["a"]["b"][0] therefore need no check at each step: a missing link yields this value,
// which has no children and an empty text.
const QtSoapType& ungueltig()
{
    static const QtSoapType wert;
    return wert;
}

QString lokaler_name(const QDomElement& e)
{
    // localName() is empty for nodes made without namespace processing; the part after the last
    // colon is used then, so "soap:Body" gives "Body".
    const QString name = e.localName();
    return name.isEmpty() ? e.tagName().section(QLatin1Char(':'), -1) : name;
}

QString xsi_typ(const QDomElement& e)
{
    QString typ = e.attributeNS(kXsiNs, QStringLiteral("type"));
    if (typ.isEmpty()) typ = e.attributeNS(kXsiNs1999, QStringLiteral("type"));
    // Only the part after the prefix is kept, "xsd:int" becoming "int"; the prefix is not checked
    // against the schema namespace.
    return typ.section(QLatin1Char(':'), -1);
}

// Looks for arrayType under whatever prefix or namespace, so an array is also recognised when its
// xsi:type is missing.
bool hat_array_typ(const QDomElement& e)
{
    const QDomNamedNodeMap attribute = e.attributes();
    for (int i = 0; i < attribute.count(); ++i) {
        const QDomNode a = attribute.item(i);
        const QString name = a.localName().isEmpty() ? a.nodeName() : a.localName();
        if (name.section(QLatin1Char(':'), -1) == QLatin1String("arrayType")) return true;
    }
    return false;
}

// The type is only a label: the text of the value is neither converted nor checked against it.
// Unknown and missing type names end up as String.
QtSoapType::Type einfacher_typ(const QString& name)
{
    static const QStringList ganz = {"int",   "integer", "long",         "short",
                                     "byte",  "unsignedInt", "unsignedLong", "unsignedShort",
                                     "unsignedByte", "nonNegativeInteger", "positiveInteger"};
    if (ganz.contains(name)) return QtSoapType::Int;
    if (name == QLatin1String("double") || name == QLatin1String("float")
        || name == QLatin1String("decimal"))
        return QtSoapType::Double;
    if (name == QLatin1String("boolean")) return QtSoapType::Boolean;
    if (name == QLatin1String("anyType")) return QtSoapType::AnyType;
    return QtSoapType::String;
}

std::vector<QDomElement> kind_elemente(const QDomElement& e)
{
    std::vector<QDomElement> kinder;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        kinder.push_back(k);
    return kinder;
}

// Converts an element and its children recursively; vorpruefung has bounded the depth beforehand.
// A childless element becomes a simple value: type "xsd:int" with text 5 gives an Int holding "5".
// With children it is a Struct, or Complex if it names a type of its own, and text between the
// children is lost. An element marked as Array or Struct keeps that kind even when empty, so
// callers see a count of 0 and not an empty string.
QtSoapType wandle(const QDomElement& e)
{
    const QtSoapQName name(lokaler_name(e), e.namespaceURI());
    const QString typ = xsi_typ(e);
    const std::vector<QDomElement> kinder = kind_elemente(e);
    const bool array = typ == QLatin1String("Array") || hat_array_typ(e);
    if (kinder.empty() && !array && typ != QLatin1String("Struct"))
        return QtSoapType(name, einfacher_typ(typ), e.text());
    QtSoapType::Type art = QtSoapType::Struct;
    if (array)
        art = QtSoapType::Array;
    else if (!typ.isEmpty() && typ != QLatin1String("Struct"))
        art = QtSoapType::Complex;
    QtSoapType wert(name, art, std::vector<QtSoapType>());
    for (const QDomElement& k : kinder) wert.addItem(wandle(k));
    return wert;
}

// DTDs are not allowed in SOAP; nesting is bounded. "" when the input may
// go to the DOM.
QString vorpruefung(const QByteArray& daten)
{
    // The stream reader walks the whole input without building a tree, so a refused document never
    // reaches QDom.
    QXmlStreamReader leser(daten);
    int tiefe = 0;
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::DTD:
            return QStringLiteral("DTD nicht erlaubt");
        case QXmlStreamReader::StartElement:
            // The root counts as level 1, so 128 nested elements pass and the 129th is refused.
            // Envelope and Body take up two of these levels.
            if (++tiefe > kMaxTiefe) return QStringLiteral("zu tief verschachtelt");
            break;
        case QXmlStreamReader::EndElement:
            --tiefe;
            break;
        default:
            break;
        }
    }
    // The loop also ends on malformed input, because atEnd() turns true after an error; only this
    // query tells the two endings apart.
    if (leser.hasError())
        return QStringLiteral("%1 (Zeile %2, Spalte %3)")
            .arg(leser.errorString())
            .arg(leser.lineNumber())
            .arg(leser.columnNumber());
    return QString();
}

// Appends one value to its parent and recurses into structured ones. Members in the method's
// namespace get the prefix m, those in another one n, and those without a namespace no prefix.
// Structured values carry no xsi:type, and an invalid value leaves an empty element, since it is
// not simple and has no children.
void schreibe_wert(QDomDocument& dok, QDomElement& eltern, const QtSoapType& wert,
                   const QString& methoden_ns)
{
    const QString& ns = wert.name().uri();
    QDomElement e = ns.isEmpty() ? dok.createElement(wert.name().name())
                                 : dok.createElementNS(ns, (ns == methoden_ns ? QStringLiteral("m:")
                                                                              : QStringLiteral("n:"))
                                                               + wert.name().name());
    if (wert.isSimple()) {
        if (QtSoapType::istXsiTypeAktiv())
            e.setAttributeNS(kXsiNs, QStringLiteral("xsi:type"),
                             QStringLiteral("xsd:") + QtSoapType::typeName(wert.type()));
        e.appendChild(dok.createTextNode(wert.toString()));
    } else {
        for (int i = 0; i < wert.count(); ++i) schreibe_wert(dok, e, wert[i], methoden_ns);
    }
    eltern.appendChild(e);
}

}  // namespace

// ---------------------------------------------------------------------------
// Values

QtSoapType::QtSoapType(const QtSoapQName& name, Type typ, const QString& wert)
    : ftyp(typ), fname(name), fwert(wert)
{
}

QtSoapType::QtSoapType(const QtSoapQName& name, Type typ, const std::vector<QtSoapType>& kinder)
    : ftyp(typ), fname(name), fkinder(kinder)
{
}

const QtSoapType& QtSoapType::operator[](int index) const
{
    // The range is checked before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || index >= count()) return ungueltig();
    return fkinder[static_cast<size_t>(index)];
}

const QtSoapType& QtSoapType::operator[](const QString& name) const
{
    // Compares the local name only; the namespace of a child plays no part, and with duplicates
    // the first one inserted is found.
    for (const QtSoapType& kind : fkinder)
        if (kind.name().name() == name) return kind;
    return ungueltig();
}

QString QtSoapType::typeName(Type typ)
{
    switch (typ) {
    case String: return QStringLiteral("string");
    case Int: return QStringLiteral("int");
    case Double: return QStringLiteral("double");
    case Boolean: return QStringLiteral("boolean");
    case AnyType: return QStringLiteral("anyType");
    case Struct: return QStringLiteral("struct");
    case Array: return QStringLiteral("array");
    case Complex: return QStringLiteral("complex");
    default: return QStringLiteral("invalid");
    }
}

void QtSoapType::setXsiTypeAktiv(bool an) { xsi_type_schalter() = an; }
bool QtSoapType::istXsiTypeAktiv() { return xsi_type_schalter(); }

QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name) : QtSoapType(name, String, QString()) {}

QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name, int wert)
    : QtSoapType(name, Int, QString::number(wert))
{
}

QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name, double wert)
    : QtSoapType(name, Double, formatiere_double(wert))
{
}

QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name, const QString& wert)
    : QtSoapType(name, String, wert)
{
}

QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name, const char* wert)
    : QtSoapType(name, String, QString::fromUtf8(wert))
{
}

// Structured types are replaced by String because toString() returns "" for them: the text would
// be stored but never written into a request.
QtSoapSimpleType::QtSoapSimpleType(const QtSoapQName& name, const QString& wert, Type typ)
    : QtSoapType(name,
                 (typ == Invalid || typ == Struct || typ == Array || typ == Complex) ? String : typ,
                 wert)
{
}

QString QtSoapSimpleType::formatiere_double(double wert)
{
    // QString::number is locale-free: always "." and no group separators.
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

QtSoapStruct::QtSoapStruct(const QtSoapQName& name) : QtSoapType(name, Struct, std::vector<QtSoapType>()) {}

// The pointer must come from new and must not be used after the call. Copying into the base class
// loses nothing, as the derived value classes add no data of their own.
void QtSoapStruct::insert(QtSoapType* kind)
{
    if (kind == nullptr) return;
    addItem(*kind);
    delete kind;
}

// ---------------------------------------------------------------------------
// Messages

void QtSoapMessage::addMethodArgument(const QString& name, const QString& uri, const QString& wert)
{
    addMethodArgument(QtSoapType(QtSoapQName(name, uri), QtSoapType::String, wert));
}

void QtSoapMessage::addMethodArgument(const QString& name, const QString& uri, int wert)
{
    addMethodArgument(QtSoapSimpleType(QtSoapQName(name, uri), wert));
}

void QtSoapMessage::addMethodArgument(const QString& name, const QString& uri, double wert)
{
    addMethodArgument(QtSoapSimpleType(QtSoapQName(name, uri), wert));
}

// Same ownership rule as QtSoapStruct::insert: the argument is copied, then deleted, so the caller
// must not keep the pointer.
void QtSoapMessage::addMethodArgument(QtSoapType* argument)
{
    if (argument == nullptr) return;
    fargumente.push_back(*argument);
    delete argument;
}

QString QtSoapMessage::toXmlString() const
{
    QDomDocument dok;
    dok.appendChild(dok.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement umschlag = dok.createElementNS(kUmschlagNs11, QStringLiteral("SOAP-ENV:Envelope"));
    umschlag.setAttribute(QStringLiteral("xmlns:xsi"), kXsiNs);
    // The prefix xsd appears only inside attribute values such as "xsd:int". QDom declares
    // prefixes for element and attribute names alone, so this one has to be declared by hand.
    umschlag.setAttribute(QStringLiteral("xmlns:xsd"), kXsdNs);
    umschlag.setAttributeNS(kUmschlagNs11, QStringLiteral("SOAP-ENV:encodingStyle"), kKodierungNs);
    dok.appendChild(umschlag);
    QDomElement rumpf = dok.createElementNS(kUmschlagNs11, QStringLiteral("SOAP-ENV:Body"));
    umschlag.appendChild(rumpf);
    const QString& ns = fmethode.uri();
    QDomElement methode = ns.isEmpty() ? dok.createElement(fmethode.name())
                                       : dok.createElementNS(ns, QStringLiteral("m:") + fmethode.name());
    // Arguments are written in the order they were added. The method's namespace goes along so
    // that arguments sharing it get the same prefix.
    for (const QtSoapType& argument : fargumente) schreibe_wert(dok, methode, argument, ns);
    rumpf.appendChild(methode);
    // An indent of -1 adds no line breaks or blanks between the elements.
    return dok.toString(-1);
}

// Replaces code and text only; a fault detail or return value already in the message stays.
void QtSoapMessage::setFault(const QString& code, const QString& text)
{
    ffehler = true;
    ffehlercode = QtSoapType(QtSoapQName(QStringLiteral("faultcode")), QtSoapType::String, code);
    ffehlertext = QtSoapType(QtSoapQName(QStringLiteral("faultstring")), QtSoapType::String, text);
}

// True means that the envelope could be read, not that the call succeeded: a server's fault also
// returns true, with isFault() set. The message is reset first, which drops method and arguments
// too, so it should not be a request still to be sent.
bool QtSoapMessage::setContent(const QByteArray& daten)
{
    *this = QtSoapMessage();
    // Stored before the first check, so the raw bytes remain readable when the input is refused.
    frohdaten = daten;
    auto ablehnen = [this](const QString& grund) {
        setFault(QStringLiteral("Client"), QStringLiteral("Ungültige SOAP-Antwort: %1").arg(grund));
        return false;
    };
    if (daten.trimmed().isEmpty()) return ablehnen(QStringLiteral("leere Antwort"));
    const QString grund = vorpruefung(daten);
    if (!grund.isEmpty()) return ablehnen(grund);

    QDomDocument dok;
    QString meldung;
    int zeile = 0;
    int spalte = 0;
    // The second argument switches namespace processing on; the comparisons with namespaceURI()
    // below depend on it.
    if (!dok.setContent(daten, true, &meldung, &zeile, &spalte))
        return ablehnen(QStringLiteral("%1 (Zeile %2, Spalte %3)").arg(meldung).arg(zeile).arg(spalte));
    const QDomElement umschlag = dok.documentElement();
    const QString ns = umschlag.namespaceURI();
    // Envelopes of SOAP 1.1 and 1.2 are both accepted. Body and Fault must then be in the same
    // namespace as the envelope.
    if (lokaler_name(umschlag) != QLatin1String("Envelope") || (ns != kUmschlagNs11 && ns != kUmschlagNs12))
        return ablehnen(QStringLiteral("kein SOAP-Umschlag"));
    QDomElement rumpf;
    // A Header is passed over, and if there are several Body elements the last one counts.
    for (QDomElement k = umschlag.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        if (lokaler_name(k) == QLatin1String("Body") && k.namespaceURI() == ns) rumpf = k;
    if (rumpf.isNull()) return ablehnen(QStringLiteral("Body fehlt"));
    const QDomElement erstes = rumpf.firstChildElement();
    if (erstes.isNull()) return ablehnen(QStringLiteral("Body ist leer"));

    // The namespace is part of the test, so an answer element that merely happens to be called
    // Fault is treated as ordinary content.
    if (lokaler_name(erstes) == QLatin1String("Fault") && erstes.namespaceURI() == ns) {
        QString code;
        QString text;
        QDomElement detail;
        // Covers both versions: SOAP 1.1 has the text directly in faultcode and faultstring, while
        // 1.2 wraps it in a child of Code and Reason, hence firstChildElement(). Parts that are
        // missing leave an empty text, but the message is still a fault.
        for (QDomElement k = erstes.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
            const QString name = lokaler_name(k);
            if (name == QLatin1String("faultcode"))
                code = k.text();
            else if (name == QLatin1String("faultstring"))
                text = k.text();
            else if (name == QLatin1String("Code"))
                code = k.firstChildElement().text();
            else if (name == QLatin1String("Reason"))
                text = k.firstChildElement().text();
            else if (name == QLatin1String("detail") || name == QLatin1String("Detail"))
                detail = k;
        }
        setFault(code, text);
        if (!detail.isNull()) {
            ffehlerdetail = QtSoapType(QtSoapQName(lokaler_name(detail)), QtSoapType::Struct,
                                       std::vector<QtSoapType>());
            for (const QDomElement& k : kind_elemente(detail)) ffehlerdetail.addItem(wandle(k));
        }
        return true;
    }
    fantwort = wandle(erstes);
    const QDomElement rueckgabe = erstes.firstChildElement();
    // For an answer element with children a and b, fantwort holds both and frueckgabe is a copy of
    // a. Without child elements frueckgabe stays invalid.
    if (!rueckgabe.isNull()) frueckgabe = wandle(rueckgabe);
    return true;
}

QtSoapMessage lies_soap_antwort(const QByteArray& daten)
{
    QtSoapMessage nachricht;
    // The result can be ignored, because a refused input has already become a fault in the
    // message.
    nachricht.setContent(daten);
    return nachricht;
}

// ---------------------------------------------------------------------------
// Transport

QtSoapHttpTransport::QtSoapHttpTransport(QObject* eltern)
    : QObject(eltern), fnetz(new QNetworkAccessManager(this)), fuhr(new QTimer(this))
{
    fuhr->setSingleShot(true);
    connect(fuhr, &QTimer::timeout, this, &QtSoapHttpTransport::zeit_abgelaufen);
}

// Ends a running request while the timer and the manager, both children of this object, still
// exist; the reply can then no longer call into it.
QtSoapHttpTransport::~QtSoapHttpTransport() { abbrechen(); }

void QtSoapHttpTransport::setHost(const QString& host, bool secure, int port)
{
    fhost = host;
    fsicher = secure;
    fport = port != 0 ? port : (secure ? 443 : 80);
}

void QtSoapHttpTransport::submitRequest(QtSoapMessage& nachricht, const QString& pfad)
{
    QUrl adresse;
    adresse.setScheme(fsicher ? QStringLiteral("https") : QStringLiteral("http"));
    adresse.setHost(fhost);
    adresse.setPort(fport);
    adresse.setPath(pfad);
    QNetworkRequest anfrage(adresse);
    anfrage.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml;charset=utf-8"));
    anfrage.setRawHeader("SOAPAction", faktion.toUtf8());
    // The message is turned into bytes here, so the caller may change or destroy it once the call
    // returns.
    starte(fnetz->post(anfrage, nachricht.toXmlString().toUtf8()), true);
}

void QtSoapHttpTransport::get(const QUrl& adresse)
{
    starte(fnetz->get(QNetworkRequest(adresse)), false);
}

void QtSoapHttpTransport::starte(QNetworkReply* antwort, bool soap)
{
    // Must run before flaufend is set: it ends the previous request, and after the assignment it
    // would abort the new one.
    abbrechen();
    flaufend = antwort;
    fsoap = soap;
    fzeitablauf = false;
    connect(antwort, &QNetworkReply::finished, this, &QtSoapHttpTransport::antwort_fertig);
    connect(antwort, &QNetworkReply::readyRead, this, &QtSoapHttpTransport::daten_kommen);
    // Upload progress restarts the timer too, so a large message on a slow line does not time out
    // while it is still being sent.
    connect(antwort, &QNetworkReply::uploadProgress, this, &QtSoapHttpTransport::daten_kommen);
    // A limit of 0 or less switches the time limit off.
    if (fzeitlimit_ms > 0) fuhr->start(fzeitlimit_ms);
}

void QtSoapHttpTransport::abbrechen()
{
    fuhr->stop();
    if (QNetworkReply* antwort = flaufend.data()) {
        // abort() emits finished at once. Clearing flaufend and disconnecting first keeps
        // antwort_fertig from running, which would otherwise report the dropped request as an
        // answer.
        flaufend = nullptr;
        disconnect(antwort, nullptr, this, nullptr);
        antwort->abort();
        antwort->deleteLater();
    }
}

void QtSoapHttpTransport::daten_kommen()
{
    // Each sign of life starts the timer afresh, so the limit measures silence and not total
    // duration: at 60000 ms a download that delivers something every 50 s runs on. Signals of a
    // reply that is no longer current do not count.
    if (sender() == flaufend.data() && fzeitlimit_ms > 0) fuhr->start(fzeitlimit_ms);
}

void QtSoapHttpTransport::zeit_abgelaufen()
{
    if (!flaufend) return;
    // Set before abort(), which leads straight into antwort_fertig, where the flag is read.
    // flaufend has to stay set for the same reason: without it the reply would be ignored and no
    // answer sent.
    fzeitablauf = true;
    flaufend->abort();
}

void QtSoapHttpTransport::antwort_fertig()
{
    QNetworkReply* antwort = qobject_cast<QNetworkReply*>(sender());
    if (antwort == nullptr || antwort != flaufend.data()) return;
    fuhr->stop();
    flaufend = nullptr;
    // The reply is the sender of the running signal and is still read below, so its deletion has
    // to wait for the event loop.
    antwort->deleteLater();

    // An aborted reply may already be closed; it then counts as having no data.
    const QByteArray daten = antwort->isOpen() ? antwort->readAll() : QByteArray();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString grund = antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError fehler = antwort->error();
    // HTTP errors keep their body (a SOAP fault comes with status 500).
    const bool http_fehler = (fehler >= QNetworkReply::ContentAccessDenied
                              && fehler <= QNetworkReply::UnknownContentError)
                             || (fehler >= QNetworkReply::InternalServerError
                                 && fehler <= QNetworkReply::UnknownServerError);

    QtSoapMessage m;
    // Tested before the error code, because the abort leaves a cancel error in the reply that
    // would hide the real cause. A limit of 60000 is reported as 60 s.
    if (fzeitablauf) {
        m.setFault(QStringLiteral("Client"),
                   QStringLiteral("Network transport error (%1): %2")
                       .arg(static_cast<int>(QNetworkReply::TimeoutError))
                       .arg(QStringLiteral("Zeitüberschreitung: keine Daten seit %1 s")
                                .arg(fzeitlimit_ms / 1000.0)));
    } else if (fehler != QNetworkReply::NoError && !http_fehler) {
        m.setFault(QStringLiteral("Client"), QStringLiteral("Network transport error (%1): %2")
                                                 .arg(static_cast<int>(fehler))
                                                 .arg(antwort->errorString()));
    } else {
        if (fsoap) m.setContent(daten);
        if (status != 100 && status != 200 && status != 302) {
            // The fault text from the body is fetched before setFault overwrites it. Status 500
            // with the fault text X becomes "HTTP status 500 (Internal Server Error)." with X on
            // the next line; the code becomes Client, while a fault detail from the body is kept.
            const QString bisher = m.isFault() ? m.faultString().toString() : QString();
            m.setFault(QStringLiteral("Client"), QStringLiteral("HTTP status %2 (%3).\n%1")
                                                     .arg(bisher, QString::number(status), grund));
        } else if (!fsoap && status == 302) {
            // A redirect body is no content.
            m.setFault(QStringLiteral("Client"),
                       QStringLiteral("HTTP status %1 (%2).\nUmleitung nach %3 nicht gefolgt")
                           .arg(QString::number(status), grund,
                                antwort->header(QNetworkRequest::LocationHeader).toString()));
        }
    }
    // Needed for the paths that skip setContent, a GET and a failed transport, so that the bytes
    // received are there in these cases too.
    m.setRohdaten(daten);
    fantwort = m;
    // flaufend is already null at this point, so a slot that starts the next request does not
    // abort anything, and getResponse() already returns this answer.
    emit responseReady(fantwort);
}
