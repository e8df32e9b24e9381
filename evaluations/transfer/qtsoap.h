// A small SOAP 1.1 layer over Qt Network and QDom: values (simple ones of
// type int, double or string, structs whose members keep their order),
// messages (with the method name and the raw bytes of a received answer) and
// an HTTP(S) transport that posts a message or fetches a URL and answers
// through responseReady.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <vector>

class QDomDocument;
class QDomElement;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class QtSoapQName {
public:
    QtSoapQName(const QString& name = QString(), const QString& uri = QString())
        : fname(name), furi(uri)
    {
    }
    const QString& name() const { return fname; }
    const QString& uri() const { return furi; }

private:
    QString fname;
    QString furi;
};

class QtSoapType {
public:
    enum Type { Invalid, String, Int, Double, Boolean, AnyType, Struct, Array, Complex };

    QtSoapType() = default;
    virtual ~QtSoapType() = default;
    QtSoapType(const QtSoapType&) = default;
    QtSoapType(QtSoapType&&) = default;
    QtSoapType& operator=(const QtSoapType&) = default;
    QtSoapType& operator=(QtSoapType&&) = default;
    // A simple value.
    QtSoapType(const QtSoapQName& name, Type typ, const QString& wert = QString());
    // An empty struct, array or complex value.
    QtSoapType(const QtSoapQName& name, Type typ, const std::vector<QtSoapType>& kinder);

    Type type() const { return ftyp; }
    const QtSoapQName& name() const { return fname; }
    bool isValid() const { return ftyp != Invalid; }
    bool isSimple() const { return ftyp != Invalid && ftyp != Struct && ftyp != Array && ftyp != Complex; }
    // The text of a simple value; "" for the others.
    QString toString() const { return isSimple() ? fwert : QString(); }
    int count() const { return static_cast<int>(fkinder.size()); }
    // An invalid value outside 0 .. count - 1.
    const QtSoapType& operator[](int index) const;
    // The first child of that local name, else an invalid value.
    const QtSoapType& operator[](const QString& name) const;
    void addItem(const QtSoapType& kind) { fkinder.push_back(kind); }

    // Type name as written in xsi:type ("string", "int", ...).
    static QString typeName(Type typ);
    // Whether simple values are written with an xsi:type attribute (one
    // switch for the process; on at program start).
    static void setXsiTypeAktiv(bool an);
    static bool istXsiTypeAktiv();

private:
    Type ftyp = Invalid;
    QtSoapQName fname;
    QString fwert;
    std::vector<QtSoapType> fkinder;
};

// A named simple value: int, double (shortest text that reads back, with a
// point) or string, or a text with a type of the caller's choice.
class QtSoapSimpleType : public QtSoapType {
public:
    explicit QtSoapSimpleType(const QtSoapQName& name);
    QtSoapSimpleType(const QtSoapQName& name, int wert);
    QtSoapSimpleType(const QtSoapQName& name, double wert);
    QtSoapSimpleType(const QtSoapQName& name, const QString& wert);
    QtSoapSimpleType(const QtSoapQName& name, const char* wert);
    // The text as given, written with the type's xsi:type; a type that is
    // no simple one counts as string.
    QtSoapSimpleType(const QtSoapQName& name, const QString& wert, Type typ);

    // The text form of a double in a request.
    static QString formatiere_double(double wert);
};

// A named structure; its members stay in the order they are inserted.
class QtSoapStruct : public QtSoapType {
public:
    explicit QtSoapStruct(const QtSoapQName& name = QtSoapQName());
    void insert(const QtSoapType& kind) { addItem(kind); }
    // Takes the value over (and deletes it); null is ignored.
    void insert(QtSoapType* kind);
};

class QtSoapMessage {
public:
    QtSoapMessage() = default;

    // Request side.
    void setMethod(const QtSoapQName& methode) { fmethode = methode; }
    void setMethod(const QString& name, const QString& uri = QString()) { fmethode = QtSoapQName(name, uri); }
    const QtSoapQName& method() const { return fmethode; }
    void addMethodArgument(const QtSoapType& argument) { fargumente.push_back(argument); }
    // Takes the value over (and deletes it); null is ignored.
    void addMethodArgument(QtSoapType* argument);
    void addMethodArgument(const QString& name, const QString& uri, const QString& wert);
    void addMethodArgument(const QString& name, const QString& uri, int wert);
    void addMethodArgument(const QString& name, const QString& uri, double wert);
    QString toXmlString() const;

    // Answer side: parses a SOAP envelope. Input that is not one becomes a
    // client fault naming the reason (false).
    bool setContent(const QByteArray& daten);
    // Raw bytes as they arrived (also when they were no SOAP).
    void setRohdaten(const QByteArray& daten) { frohdaten = daten; }
    QByteArray gib_rohdaten() const { return frohdaten; }

    bool isFault() const { return ffehler; }
    void setFault(const QString& code, const QString& text);
    const QtSoapType& faultCode() const { return ffehlercode; }
    const QtSoapType& faultString() const { return ffehlertext; }
    // A struct of the detail's children (invalid without detail).
    const QtSoapType& faultDetail() const { return ffehlerdetail; }
    // The first child of the method's answer element.
    const QtSoapType& returnValue() const { return frueckgabe; }
    // The answer element of the method (a struct of its children).
    const QtSoapType& method_antwort() const { return fantwort; }

private:
    QtSoapQName fmethode;
    std::vector<QtSoapType> fargumente;
    QByteArray frohdaten;
    bool ffehler = false;
    QtSoapType ffehlercode;
    QtSoapType ffehlertext;
    QtSoapType ffehlerdetail;
    QtSoapType frueckgabe;
    QtSoapType fantwort;
};

class QtSoapHttpTransport : public QObject {
    Q_OBJECT
public:
    explicit QtSoapHttpTransport(QObject* eltern = nullptr);
    ~QtSoapHttpTransport() override;

    // Port 0: 443 for a secure, 80 for a plain connection.
    void setHost(const QString& host, bool secure, int port = 0);
    void setAction(const QString& aktion) { faktion = aktion; }
    // HTTP POST of the message to scheme, host and port with the path.
    void submitRequest(QtSoapMessage& nachricht, const QString& pfad);
    // GET of a whole URL; the body stays raw (no SOAP parsing).
    void get(const QUrl& adresse);
    QNetworkAccessManager* networkAccessManager() const { return fnetz; }
    const QtSoapMessage& getResponse() const { return fantwort; }
    // Time without any data after which a request is aborted as a fault.
    void setze_zeitlimit_ms(int ms) { fzeitlimit_ms = ms; }
    // Aborts the running request; no answer follows.
    void abbrechen();

signals:
    void responseReady(const QtSoapMessage& antwort);

private slots:
    void antwort_fertig();
    void daten_kommen();
    void zeit_abgelaufen();

private:
    void starte(QNetworkReply* antwort, bool soap);

    QNetworkAccessManager* fnetz = nullptr;
    QString fhost;
    bool fsicher = true;
    int fport = 443;
    QString faktion;
    QPointer<QNetworkReply> flaufend;
    bool fsoap = true;
    bool fzeitablauf = false;
    int fzeitlimit_ms = 60000;
    QTimer* fuhr = nullptr;
    QtSoapMessage fantwort;
};

// Parses an answer as the transport does for a status counted as success
// (the entry of the fuzz target).
QtSoapMessage lies_soap_antwort(const QByteArray& daten);
