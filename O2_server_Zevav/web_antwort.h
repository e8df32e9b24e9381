// Pages of the server's web functions: HTML templates from the support
// folder with fields written as #name#, and complete HTTP/1.0 responses.
#pragma once

#include <QByteArray>
#include <QString>

// The whole template <supportordner><name> (the folder text ends with "/"),
// or an empty text with fehler set (fehler is only ever set to true). A name
// that leaves the folder (absolute, or with a ".." part) is not read.
QString html_vorlage_einlesen(const QString& supportordner, const QString& name, bool& fehler);

// Status 200, the server line with the title, the content type, the length
// of the encoded body, the body in UTF-8 or Windows-1252, a final CR LF.
QByteArray baue_http_antwort(const QString& titel, const QString& body, bool utf8);

// The error page "kora_fehlermeldung.html" with "#action#" and "#errmsg#"
// filled (HTML-escaped); empty bytes when the template cannot be read.
QByteArray zeige_fehlerseite(const QString& supportordner, const QString& titel, const QString& aktion,
                             const QString& meldung);

// Runs when a template cannot be read; nothing happens in this program.
void melde_fehlende_vorlage(const QString& name);
