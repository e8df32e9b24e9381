// Customer version 3: the SAP CSV file of low-voltage faults, converted into
// an exchange XML file, and the import job that reads and stores it.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCBaseLog;

// Converts the CSV file into the exchange XML file; the number of faults
// written. Throws CQFehler (input error) when a file cannot be opened.
int exportiere_csv_sf(const CQString& csv, const CQString& xml);

// The path of the XML work file beside the CSV file.
CQString gib_sap_xml_pfad(const CQString& csv);

// The import job on its log window: conversion, exchange-XML import
// (overwriting faults already there) and the save into the database in one
// transaction; a cancelled or failed import stores nothing.
void ImpStoerungSAP(CCBaseLog* log, const CQString& csv);
