// The fault ticker window of customer version 3: the fault condensed into
// a one-page fault message for the press and for the network operator
// DULVEM, shown as a report, or stored in the ticker directory, published
// and mailed. It writes only the press inquiries into the fault record it
// shares with the entry form, which saves it.
#pragma once

#include "zevav/entry/droenmel_ticker_form.h"
#include "zevav/entry/ticker_dokument.h"

#include "foundation/widgets/cwidget.h"

class CStoerung;
class QCloseEvent;
class QTimer;

class CDROENMELTickerWidgetImpl : public CWidget {
    Q_OBJECT
public:
    CDROENMELTickerWidgetImpl(QWidget* eltern, const CQString& name);
    ~CDROENMELTickerWidgetImpl() override;

    // Fills the form from the fault (not owned); null is logged and changes
    // nothing.
    void zeige_stoerung(CStoerung* astoerung);
    // Alarm texts of the table, thresholds of its first row.
    CQString gib_dulvem_vu_alarm(double& leistung, double& dauer);
    // "dd-MM-yyyy hh Uhr mm <voltage> <network>, <fault type>" of the fault.
    CQString gib_ticker_titel() const;

    CDROENMELTickerWidget form;
    bool ist_dulvem_alarm() const { return fdulvem_alarm; }
    bool ist_mailversand_aktiv() const { return fmailversand_aktiv; }
    QTimer* gib_mailtimer() const { return fmailtimer; }

    Q_INVOKABLE void blockiere_signale(bool ablockieren);
    Q_INVOKABLE CTickerTags erzeuge_tags();

public slots:
    void bericht_slot();
    void senden_slot();
    void presseanfragen_slot();
    void SlotMailTimer();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void verbinde_signale();
    void entscheide_dulvem_alarm();
    QDir gib_tickerverzeichnis() const;

    CStoerung* fstoerung = nullptr;
    bool fsignale_blockiert = false;
    bool fmailversand_aktiv = false;
    QTimer* fmailtimer = nullptr;
    bool finitialisierung = true;
    bool fdulvem_alarm = false;
};

// One run of the ticker document through "tickerbericht.xsl": by
// "automatische_aktion" stored under "speicherort" ("kopieren"), mailed
// ("senden_an_presse", "senden_an_dulvem") or, without it, shown. False
// when the run could not be done; the reason has been shown, or, when the
// document could not be made or stored and fehler is given, is left there.
bool fuehre_tickerlauf_aus(QWidget* eltern, const CTickerTags& tags, const CQString& betreff, const CQString& name,
                           QString* fehler = nullptr);

// Serves customer window 3 (the ticker) through the module's hook.
void registriere_ticker();
