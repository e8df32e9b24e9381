// The XSL template of an XML report: copied into the output directory as a
// hidden working copy with its text variables ("$datum", "$LOGO", ...)
// replaced, and the names of the report's XML and HTML files.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The line with every "$" and its word characters replaced by wert of that
// text, in one pass where each stands: a name is matched whole ("$LOGO"
// never eats the start of "$LOGO2") and values are not searched again.
// unicode_woerter: word characters include non-ASCII letters.
QString ersetze_dollarvariablen(const QString& zeile, const std::function<QString(const QString&)>& wert,
                                bool unicode_woerter = false);

// The HTML entities of a mail-body template turned into plain text, in this
// order: "&nbsp;" removed, "<br>" a line end, the umlauts and "&szlig;",
// "¬" the euro sign, "&quot;", "&gt;", "&lt;".
void wandle_mail_entitaeten(QString& text);

class CXmlBerichtVorlage {
    Q_DECLARE_TR_FUNCTIONS(CXmlBerichtVorlage)
public:
    // Output directory and base directory (the logo is copied into the
    // output directory while both are equal).
    void setze_verzeichnisse(const QString& ausgabe, const QString& basis);
    const QString& gib_ausgabeverzeichnis() const { return fausgabe; }
    // The "$XWDIR" base of file-reference mode 0.
    void setze_xwdir(const QString& basis) { fxwdir = basis; }
    // 0: "$XWDIR" is the base; 1: "./."; other: "./". Not 0 also hides the logo.
    void setze_dateireferenz_modus(int modus) { fmodus = modus; }
    void setze_externer_browser(bool extern_) { fextern = extern_; }
    // The HTML protocol page the messages are appended to.
    void setze_protokollseite(const QString& pfad) { fprotokoll = pfad; }
    // Shown with the protocol page when the preparation failed.
    void setze_fehleranzeige(std::function<void(const QString& seite)> anzeige) { ffehleranzeige = std::move(anzeige); }

    const QString& gib_xsl_datei() const { return fxsl; }
    const QString& gib_xml_datei() const { return fxml; }
    const QString& gib_html_datei() const { return fhtml; }
    // The logo references, each once.
    const QStringList& gib_anlagen() const { return fanlagen; }

    // Copies the support file vorlage to the working copy and sets the file
    // names. xml_datei: empty for hidden names; receives the XML file path.
    // True when the preparation failed.
    bool bereite_vorlage_vor(bool& extern_, const QString& berichtsname, const QString& vorlage, QString& xml_datei);
    // Copies vorlage to ziel line by line with the variables replaced;
    // true when copied.
    bool kopiere_vorlage(const QString& vorlage, const QString& ziel);
    // The line with every variable ("$" and word characters) replaced by
    // its value; each name is matched whole.
    QString ersetze_variablen(const QString& zeile);
    // The value of one variable; an unknown one is its own text.
    QString gib_variablenwert(const QString& variable);

private:
    void melde_fehler(const QString& text, bool auf_seite);

    QString fausgabe;
    QString fbasis;
    QString fxwdir;
    QString fxsl;
    QString fxml;
    QString fhtml;
    QString fprotokoll;
    QStringList fanlagen;
    int fmodus = 0;
    bool fextern = false;
    std::function<void(const QString&)> ffehleranzeige;
};
