// A mail (sender, one recipient, subject, plain text, optionally an HTML
// alternative and attachments) written as a MIME message file into the
// working directory, for a mail client to open.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

class CEMLMail : public QObject, public CObjekt {
    Q_OBJECT
public:
    ORV_KLASSE
    CEMLMail(const CQString& absender, const CQString& empfaenger, const CQString& betreff,
             const CQString& text);
    void ausgabe(std::ostream&) const override {}

    void setze_anlagen(const QStringList& anlagen) { fanlagen = anlagen; }
    void setze_html_text(const CQString& html) { fhtml = html; }

    // Writes dateiname into the working directory; the full path, also when
    // nothing could be written (gib_fehler then says so). A field holding a
    // line break or an attachment that is no readable regular file refuses
    // the mail: no file is left under that name.
    CQString schreibe_eml(const CQString& dateiname);
    bool gib_fehler() const { return ffehler; }
    const CQString& gib_fehlertext() const { return ffehlertext; }

    // Umlauts, sharp s, section sign, e acute and ballot boxes as entities,
    // as UTF-8 bytes.
    static QByteArray html_entities(const CQString& html);
    // File name without a leading dot; "Anlage_<nummer>" when empty.
    static CQString gib_anlagenname(int nummer, const CQString& pfad);

private:
    bool fehler(const QString& text);

    CQString fabsender;
    CQString fempfaenger;
    QStringList fanlagen;
    CQString fbetreff;
    CQString ftext;
    CQString farbeitsverzeichnis;
    CQString fhtml;
    bool ffehler = false;
    CQString ffehlertext;
};
