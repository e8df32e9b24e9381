// The HTTP download job: log dialog and worker thread around CGetHtml.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class QByteArray;
class QFile;

// Process-wide download state, written by the dialog on the GUI thread.
extern CQString html_benutzer;
extern CQString html_kennwort;
extern bool html_abgebrochen;
extern bool html_fehler;

class CLoadHtml : public CCDiagLog {
    Q_OBJECT
public:
    CLoadHtml(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, bool ausfuehrlich);
    ~CLoadHtml() override;

    // Destination of the next download (opened for writing by the caller);
    // without one the body goes into the buffer.
    void setze_ziel(QFile* ziel) { fziel = ziel; }
    // Expected SHA-256 (hex) of the body, e.g. from the server's listing;
    // required for a download into a file.
    void setze_pruefsumme(const QString& sha256_hex) { fpruefsumme = sha256_hex; }
    // Shows the dialog, starts the worker and runs the dialog modally; the
    // dialog is gone when this returns.
    void lade(const CQString& adresse, QByteArray* daten);
    void thread_beendet() override;

    static bool war_abgebrochen();
    static bool hatte_fehler();

private:
    bool fausfuehrlich;
    QFile* fziel = nullptr;
    QString fpruefsumme;
};

class CLoadHThread : public CCThread {
public:
    CLoadHThread(CCBaseLog* log, const CQString& adresse, QByteArray* daten, bool ausfuehrlich,
                 QFile* ziel, const QString& pruefsumme = QString());

protected:
    void run() override;

private:
    CCBaseLog* flog;
    CQString furl_text;
    QByteArray* fdaten;
    bool fausfuehrlich;
    QFile* fziel;
    QString fpruefsumme;
};
