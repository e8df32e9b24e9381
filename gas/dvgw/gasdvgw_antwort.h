// The portal's verdict in a DVGW reply, the access values of a gas fault's
// operator and the fault's default contact person.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>

#include <functional>

class CGasStoerung;

enum class EDvgwAntwort {
    angenommen,
    abgelehnt,
    // Not a SOAP reply, a fault, or no return value: nothing confirms the
    // transfer.
    unlesbar
};

// The verdict of the reply body; text gets the message a refusal shows.
EDvgwAntwort werte_dvgw_antwort_aus(const QByteArray& antwort, CQString& text);

// True when the data were not accepted (refused or no readable reply);
// the message has then been shown (modal, titled "Sende " + art).
bool pruefe_dvgw_antwort(const QByteArray& antwort, const CQString& art);

// Shows the message of a refused reply; replaceable for tests (an empty
// function restores the message window).
void setze_dvgw_ablehnungsanzeige(std::function<void(const CQString& titelzeile, const CQString& text)> anzeige);

// Operator and year of the fault, login emptied, then its user file read.
void lade_dvgw_zugang(const CGasStoerung* stoerung);
CQString gib_dvgw_ansprechpartner(const CGasStoerung* stoerung);
CQString gib_dvgw_telefon(const CGasStoerung* stoerung);
