// XSL transformation of an XML file into HTML text (XSLT 2.0).
#pragma once

#include <QAbstractMessageHandler>
#include <QString>

#include <map>

// Routes the engine's messages into the program log: warnings to the debug
// log, everything else to the error log.
class CXsltMessage : public QAbstractMessageHandler {
public:
    CXsltMessage() : QAbstractMessageHandler(nullptr) {}
    ~CXsltMessage() override = default;

protected:
    void handleMessage(QtMsgType typ, const QString& beschreibung, const QUrl& kennung,
                       const QSourceLocation& ort) override;
};

// The result of the stylesheet xsl_pfad run on the XML file xml_pfad; empty
// when the stylesheet cannot be compiled. Problems go to the error log.
// Empty style elements are closed so that HTML parsers see the page.
// parameter binds stylesheet parameters by name (an unbound one keeps its
// default).
QString transformiere_xslt(const QString& xml_pfad, const QString& xsl_pfad,
                           const std::map<QString, QString>& parameter = {});
