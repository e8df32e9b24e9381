// Services of the application shell that the database layer reads: the
// program's configuration file and the control-data store. The shell
// registers its implementation at start-up; until then the defaults answer
// as a program without configuration file and without control data.
#pragma once

#include <QVariant>

class CQString;

class CDBDienste {
public:
    virtual ~CDBDienste();
    // Value of a key of the configuration file (orvesta.conf); an invalid
    // QVariant when the key is absent. Default: invalid.
    virtual QVariant gib_settings_wert(const CQString& schluessel);
    // Value of a key of the control-data store; empty when the key is absent
    // or there is no store. Default: empty.
    virtual QVariant gib_einstellung(const CQString& schluessel, bool als_text);
    // The store's flag "/Allgemein/Oracle_erlaube_setForwardOnly"; true when
    // there is no store. Default: true.
    virtual bool ist_forward_only_erlaubt();
};

// Not owned; null puts the defaults back.
void setze_db_dienste(CDBDienste* dienste);
CDBDienste& gib_db_dienste();

// Shorthands for the registered services.
QVariant gib_db_settings_wert(const CQString& schluessel);
QVariant gib_db_einstellung(const CQString& schluessel, bool als_text);
