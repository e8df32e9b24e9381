// Connecting and disconnecting the gas database: the connection from the
// settings, the database object on it, and its tables made usable.
#pragma once

class CCDataBase;

// Opens the gas database from the settings and makes its tables usable;
// true when connected.
bool verbinde_gas_db();
// Closes and removes the current connection; the database object stays.
void trenne_gas_db();
// Attaches the connection to the database object and makes it current; the
// object must exist.
void setze_gas_db_verbindung(CCDataBase* verbindung);
// alt (when given) is closed, deleted and its Qt connection removed; neu
// (when given) becomes current.
void tausche_gas_db_verbindung(CCDataBase* alt, CCDataBase* neu);
