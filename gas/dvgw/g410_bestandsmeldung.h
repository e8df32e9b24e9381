// The G 410 inventory reports to the DVGW portal: the element "bestand" of
// each of the four requests, built from its totals record, and the report
// constants the senders of the DVGW dialog use. Element names carry no
// namespace; lengths are written in the shortest form that reads back.
#pragma once

#include "gas/dvgw/g410_bestand.h"

#include "evaluations/transfer/qtsoap.h"
#include "foundation/steuer/cqstring.h"

class CGasDVGWKonvert;

// One inventory report: log and refusal title, SOAP method and the send
// date it sets in the dialog.
struct SG410Bestandsmeldung {
    const char* titel;
    const char* methode;
    CQString CGasDVGWKonvert::*datum;
};

const SG410Bestandsmeldung& gib_meldung_bestand_ha();
const SG410Bestandsmeldung& gib_meldung_bestand_dso_le16();
const SG410Bestandsmeldung& gib_meldung_bestand_dso_gt16();
const SG410Bestandsmeldung& gib_meldung_bestand_gta();

// From this report year the house-connection and installation reports have
// their later field set.
constexpr int kG410Bestand_neues_schema = 2017;

// "bestand" of the record (the year switch follows the record's year).
QtSoapStruct baue_bestand_ha(const BestandHA& bestand, const CQString& corpid);
QtSoapStruct baue_bestand_dso_le16(const BestandDsoLe16& bestand, const CQString& corpid);
QtSoapStruct baue_bestand_dso_gt16(const BestandDsoGt16& bestand, const CQString& corpid);
QtSoapStruct baue_bestand_gta(const BestandGTA& bestand, const CQString& corpid);

// The report year of the dialog's year text (0 when it is no number).
int gib_bestand_jahr(const CQString& jahr);
