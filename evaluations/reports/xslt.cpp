/*
 * Runs a stylesheet on an XML file with Qt's XSLT 2.0 engine and returns the text. CXsltMessage is
 * attached before input and stylesheet are loaded, so that their messages reach the program log
 * too. Callers get no exception, only a logged error.
 */
#include "evaluations/reports/xslt.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QSourceLocation>
#include <QUrl>
#include <QXmlNamePool>
#include <QXmlQuery>

void CXsltMessage::handleMessage(QtMsgType typ, const QString& beschreibung, const QUrl& kennung,
                                 const QSourceLocation& ort)
{
    Q_UNUSED(kennung);
    const QString text = beschreibung + QStringLiteral(" Datei: ") + ort.uri().toString() +
                         QStringLiteral(" Zeile: ") + QString::number(ort.line());
    if (typ == QtWarningMsg)
        CQCat::gib_instanz()->debug(CQString(text));
    else
        CQCat::gib_instanz()->error(CQString(text));
}

QString transformiere_xslt(const QString& xml_pfad, const QString& xsl_pfad, const std::map<QString, QString>& parameter)
{
    QString ergebnis;
    try {
        QXmlNamePool namen;
        QXmlQuery abfrage(QXmlQuery::XSLT20, namen);
        CXsltMessage meldungen;
        abfrage.setMessageHandler(&meldungen);
        // QXmlQuery wants the focus set before setQuery when it runs XSLT. A failure is logged and
        // the run goes on.
        if (!abfrage.setFocus(QUrl::fromLocalFile(xml_pfad)))
            CQCat::gib_instanz()->error(
                CQString(QCoreApplication::translate("", "XSLT: Eingabe %1 nicht lesbar").arg(xml_pfad)));
        // A null string would make a null QVariant, which removes a binding instead of setting an
        // empty value.
        for (const auto& [name, wert] : parameter)
            abfrage.bindVariable(name, QVariant(wert.isNull() ? QStringLiteral("") : wert));
        abfrage.setQuery(QUrl::fromLocalFile(xsl_pfad), QUrl());
        if (abfrage.isValid()) {
            abfrage.evaluateTo(&ergebnis);
            // HTML parsers ignore the slash in this tag and would read the rest of the page as
            // CSS, so an end tag is added.
            static const QString LEER = QStringLiteral("<style type=\"text/css\"/>");
            static const QString GESCHLOSSEN = QStringLiteral("<style type=\"text/css\"/> /* CSS */ </style>");
            if (ergebnis.contains(LEER)) ergebnis.replace(LEER, GESCHLOSSEN);
        } else {
            CQCat::gib_instanz()->error(
                CQString(QCoreApplication::translate("", "XSLT: Fehler bei Ausführung von %1").arg(xsl_pfad)));
        }
    } catch (...) {
        // The engine must not throw into the report view.
        CQCat::gib_instanz()->error(
            CQString(QCoreApplication::translate("", "XSLT: Fehler bei Ausführung von %1").arg(xsl_pfad)));
    }
    return ergebnis;
}
