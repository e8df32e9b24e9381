// The HTML report viewer: writes a report page (and a second page) to its
// output folder and shows it, prints it with a footer, saves it as PDF and
// mails it through the desktop's mail program. CGBrowserDiag is the viewer's
// window with its print, save, PDF and mail actions.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>
#include <QStringList>
#include <QTextBrowser>

#include <functional>

class QMenu;
class QPushButton;
class QUrl;

// True while no mail is being handed over. While one is, the first four
// calls warn (when asked) and answer false; the fifth resets the count and
// answers true.
bool mailversand_moeglich(bool warn);
// The mail layer marks a hand-over as running or ended.
void setze_mailversand_aktiv(bool aktiv);

// Hands a mailto address to the mail program; true when it was taken.
using FMailOeffner = std::function<bool(const QUrl& adresse)>;
// An empty function restores the desktop's handler; returns the previous one.
FMailOeffner setze_mail_oeffner(FMailOeffner oeffner);
// Hands the mailto address to the mail program, marked as running
// meanwhile; true when it was taken.
bool uebergib_mailadresse(const QUrl& adresse);

class CGBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit CGBrowser(QWidget* eltern = nullptr, const CQString& name = CQString());

    // Writes the page in UTF-8 to "." + name (".browser" without a name) +
    // "2" for the second page + ".html" in the output folder and shows the
    // first page; false with the message "Konnte Ausgabedatei '%1' nicht
    // oeffnen." when the file cannot be written. Characters of the name
    // other than letters, digits, "-", "_" and blanks become "_".
    bool schreibe_ausgabedatei(const QString& text, const CQString& name, bool zweite_seite = false);
    // The path of that file, with another ending when asked.
    QString gib_dateipfad(const CQString& name, bool zweite_seite = false,
                          const QString& endung = QStringLiteral(".html")) const;
    // The file of the page (empty before one was written).
    QString gib_ausgabedatei(bool zweite_seite = false) const;
    void entferne_zweite_seite();
    // The working directory unless set.
    void setze_ausgabeverzeichnis(const QString& verzeichnis) { fverzeichnis = verzeichnis; }
    QString gib_ausgabeverzeichnis() const;

    // A non-empty text is the mail's body; an empty one clears it (the body
    // is then the page as plain text).
    void setze_mailtext(const CQString& text) { fmailtext = text; }
    const CQString& gib_mailtext() const { return fmailtext; }
    void setze_dateiliste(const QStringList& dateien) { fdateien = dateien; }
    const QStringList& gib_dateiliste() const { return fdateien; }
    void setze_betreff(const CQString& betreff) { fbetreff = betreff; }
    const CQString& gib_betreff() const { return fbetreff; }
    // Mails the shown report (subject, body; the collected files and the
    // page are named in the body) when no other mail is being handed over.
    bool sende_mail();

    // The user name and the footer wording of printouts.
    void setze_druckname(const CQString& name) { fdruckname = name; }
    void setze_stoerungsmeldung_druck(bool an) { fstoerungsmeldung = an; }
    // "Bericht gedruckt am: <date> <name>", or "Störungsmeldung gedruckt am:".
    CQString gib_fusszeile() const;
    // seite 0: every page, else that page.
    void drucke(int seite);
    // Writes the first page (or every page) as PDF; false on failure.
    bool exportiere_pdf(const QString& datei);

private:
    QString lies_seite(int seite) const;

    QString fverzeichnis;
    QString fdatei[2];
    CQString fmailtext;
    CQString fbetreff;
    QStringList fdateien;
    CQString fdruckname;
    bool fstoerungsmeldung = false;
};

class CGBrowserDiag : public QDialog {
    Q_OBJECT
public:
    // The flag is not used; zweiseitig offers printing of page 1, page 2 or
    // everything.
    CGBrowserDiag(QWidget* eltern, const CQString& name, bool flag = false, Qt::WindowFlags flags = {},
                  bool zweiseitig = false);

    CGBrowser* gib_browser() const { return fbrowser; }
    bool ist_zweiseitig() const { return fzweiseitig; }
    // Leaves two-page mode: printing prints everything, the second page goes.
    void einseitig();

    // Pass-throughs of the viewer.
    bool schreibe_ausgabedatei(const QString& text, const CQString& name, bool zweite_seite = false)
    {
        return fbrowser->schreibe_ausgabedatei(text, name, zweite_seite);
    }

private slots:
    void speichere_pdf();
    void speichere();

private:
    CGBrowser* fbrowser = nullptr;
    QPushButton* fdrucken = nullptr;
    QMenu* fdruckmenue = nullptr;
    bool fzweiseitig = false;
};
