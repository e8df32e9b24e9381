// The DVGW transfer job: a log dialog whose worker thread runs one SOAP
// request (CSoapAction) for the gas (kind 1) or water (kind 2) statistics.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class QByteArray;
class QtSoapMessage;

class CDvgwSoap : public CCDiagLog {
    Q_OBJECT
public:
    CDvgwSoap(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, int art,
              bool ausfuehrlich, bool testsystem);
    ~CDvgwSoap() override;

    // Starts the worker and runs the dialog modally; the dialog is gone
    // when this returns.
    void sende(QtSoapMessage* nachricht, QByteArray* antwort);
    void thread_beendet() override;

    static void setze_erwarteten_fehlertext(const CQString& text);
    // Outcome of the last job.
    static bool war_abgebrochen();
    static bool hatte_fehler();
    // Wipes the login of the running job.
    static void vergiss_zugang();

private:

    bool fausfuehrlich;
    bool ftestsystem;
};

class CSoapDThread : public CCThread {
public:
    CSoapDThread(CCBaseLog* log, QtSoapMessage* nachricht, QByteArray* antwort, bool ausfuehrlich,
                 bool testsystem);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    QtSoapMessage* fnachricht;
    QByteArray* fantwort;
    bool fausfuehrlich;
    bool ftestsystem;
};
