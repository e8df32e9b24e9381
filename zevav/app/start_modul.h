// The start of the electricity sector: the factory that the main window
// calls on start-up and on every switch to the sector, the process-wide
// module and damage-module objects and the two module-wide modes.
#pragma once

#include <QString>

class CMainWindowInterface;
class CUX_Zevav;
class QMainWindow;
class QObject;

// Reads the staff and message-content files; the first call creates the
// module and the damage module, connects the databases and (unless
// ohne_laden) loads the data; every call shows the module with its dock.
CUX_Zevav* erzeuge_zevav_modul(QMainWindow* hauptfenster, CMainWindowInterface* fensterobjekt,
                              bool konstruktionsflag, bool ohne_laden);

// The equipment-damage module; null while there is none.
QObject* gib_schadensmodul();

// "system" below the program root, with the language's folder for any
// language but "de".
QString gib_zevav_systemverzeichnis();

// Customer version 23 with "/Privat/TYVOK_SCADA_only" set.
bool ist_scada_only();

// The electricity database object has an open connection.
bool ist_zevav_datenbank_offen();
