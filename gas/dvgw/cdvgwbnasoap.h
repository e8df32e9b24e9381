// The job dialog that delivers a gas operator's BNetzA interruption data of
// one year through the DVGW service (VuGas): one transaction of SOAP
// requests, strictly one after the other, each on a worker thread. Every
// answer is checked before the next request; the returned data are gathered
// into GAS_<year>_<operator>_dvgwdaten.xml of the DVGW output folder and the
// final verdict is stored and shown.
#pragma once

#include "evaluations/transfer/qtsoap.h"
#include "foundation/gui/ccdiaglog.h"
#include "foundation/steuer/cqstring.h"

#include <QByteArray>

#include <memory>

class CGasBNANetz;

class CDvgwBNASoap : public CCDiagLog {
    Q_OBJECT
public:
    // Step codes of the requests; 98: the final evaluation.
    enum ESchritt {
        BEGINN = 0,
        TRANS_NETZDATEN = 1,
        TRANS_UNTERBRECHUNGEN = 2,
        ABSCHLUSS = 4,
        RUECKGABE_NETZDATEN = 5,
        RUECKGABE_UNTERBRECHUNGEN = 6,
        ERGEBNIS_PRUEFUNG = 7,
        AUSWERTUNG = 98
    };

    // Takes the service's namespace and path from "/DVGW/Proc_vugas" and
    // "/DVGW/Soap_vugas" and the login for this job; resets the flags.
    CDvgwBNASoap(QWidget* eltern, const CQString& benutzer, const CQString& kennwort, bool verbose,
                 bool testsystem);
    ~CDvgwBNASoap() override;

    // With voll the whole delivery of the operator's nets of the year; else
    // the read-back of the transaction trans_nr. Returns when the user has
    // closed the dialog.
    void starte_vugas(const CQString& titel, const CQString& betriebsnummer, const CQString& jahr, bool voll,
                      const CQString& trans_nr);
    void starte_transaktion(const CQString& titel, const CQString& betriebsnummer, const CQString& jahr)
    {
        starte_vugas(titel, betriebsnummer, jahr, true, CQString());
    }
    void thread_beendet() override;

    // Outcome of the last transaction (of the dialog constructed last).
    static bool pruefung_erfolgreich() { return vugas_erfolgreich; }
    static CQString gib_transaktionsnummer() { return ftransaktionsnummer; }

    static bool abgebrochen;
    static bool fehler_aufgetreten;
    static bool vugas_erfolgreich;

    // The progress maximum of the running transaction.
    int gib_maximum() const { return fmaximum; }

protected:
    // The net set of the delivery: the loaded gas nets of the year and the
    // operator (exact match) with their interruption entries.
    virtual std::unique_ptr<CGasBNANetz> sammle_netzdaten();

private:
    // Builds the request of fnaechster_schritt, logs its line and returns
    // false when the run is over (file written where due).
    bool bereite_naechste_anfrage_vor();
    void starte_anfrage(bool sofort);
    void beende_lauf();
    void schreibe_daten();

    static CQString ftransaktionsnummer;

    QtSoapMessage fanfrage;
    QByteArray fantwort;
    QByteArray fdaten;
    QByteArray fbeginn;
    CQString fberichtstitel;
    CQString fbetriebsnummer;
    CQString fjahr;
    int fjahr_wert = 0;
    std::unique_ptr<CGasBNANetz> fnetzdaten;
    CQString fnamespace;
    int fletzte_anfrage = 0;
    int fnaechster_schritt = 0;
    int fzaehler = 0;
    int fpakete = 0;
    int fpaket = 0;
    int fmaximum = 110;
    bool fvoll = true;
    bool fverbose;
    bool ftestsystem;
};

// "" when no transaction gave a number.
CQString gib_vugas_transaktionsnummer();

// The text operations of the result file: the BeginnTransaktion request cut
// down to its method element (unprefixed); the network data answer with that
// element placed before its response element; an interruption answer
// without XML declaration and envelope tags.
QByteArray schneide_beginn_transaktion(const QString& anfrage);
QByteArray fuege_beginn_ein(const QByteArray& netzdaten_antwort, const QByteArray& beginn);
QByteArray schneide_unterbrechungsantwort(const QByteArray& antwort);
// The kept block with the transaction number and date before its end tag.
QByteArray ergaenze_beginn(const QByteArray& beginn, const CQString& trans_nr, const QString& datum);
