// Folders of the installation and of the user, the search for support
// files and the logo of reports and forms.
//
// The root is the installation folder that holds "support"; it is found
// once and kept. Every other folder is derived from it on each call.
// Language-dependent folders get "/" + the current language code appended,
// except for the base language "de".
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDir>
#include <QString>

// Shell folder identifiers understood by gib_shell_ordner.
enum : int {
    CSIDL_PERSONAL = 0x0005,
    CSIDL_DESKTOPDIRECTORY = 0x0010,
    CSIDL_MYPICTURES = 0x0027,
    CSIDL_PROFILE = 0x0028
};

// "/"
CQString gib_pfad_trenner();
// The folder of the program file.
QDir gib_anwendungs_dir();

// The root. Every caller passes normal true, no start and no reset: the
// cached root, else the search from the program's folder. With start the
// search begins in the folder that contains start. A failed search caches
// nothing and gives the program's folder.
QDir gib_orvesta_root(bool normal = true, const CQString& start = CQString(),
                      bool reset = false);
// Makes pfad the cached root without any search.
void setze_orvesta_root(const CQString& pfad);

// root/support, with the language sub-folder when sprache is set.
QDir gib_support_dir(bool sprache);
// root/support/L with L = sprache, or the current language when empty;
// nothing appended for "de".
QDir gib_support_dir_fuer_sprache(const CQString& sprache);
// root/<customer folder>, with the language sub-folder when sprache is set;
// the root itself while no customer folder is set.
QDir gib_kunden_dir(bool sprache);
// name: "system." followed by the customer's short name, or empty.
void setze_kunden_verzeichnis(const CQString& name);
// root/example
QDir gib_beispiel_dir();
// Qt's translations folder when it holds "orvesta_en.qm", else
// root/translations.
QDir gib_uebersetzungs_dir();
// Qt's own translations (qt_, qtbase_) of the Qt installation; a folder set
// with setze_qt_uebersetzungs_dir takes its place (empty: Qt's again).
QDir gib_qt_uebersetzungs_dir();
void setze_qt_uebersetzungs_dir(const QString& pfad);

// The document folder: the one set by the program, else the user's
// documents folder (looked up once).
QDir gib_dokumente_dir();
void setze_dokumente_dir(const QString& pfad);
// The user's private data folder, set up on the first start:
// "${XDG_DATA_HOME:-~/.local/share}/orvesta", or the one set (empty: that
// one again). It may not exist.
QDir gib_benutzer_datenordner();
void setze_benutzer_datenordner(const QString& pfad);
// The process-wide working folder (jobs' protocol files, save dialogs); set
// to the user's documents folder on first use while empty.
void setze_arbeitsverzeichnis_global(const QString& pfad);
QDir gib_arbeitsverzeichnis_global_dir();
// The home folder; the current folder (and a warning) when it is missing.
QDir gib_home_dir();
// TEMP, else TMP, else the system's temporary folder; the current folder
// (and a warning) when that folder does not exist.
QDir gib_temp_dir();
// The path of a user folder (CSIDL_...); empty when it cannot be resolved
// or does not exist.
QString gib_shell_ordner(int ordner);

// Language sub-folder of the support files given on the command line
// ("-supportsp"); null while not given.
void setze_support_sprache(const QString& code);
QString gib_support_sprache();

// Full path of the first existing file "name" in: the working folder, the
// document folder, the customer folder (with and, when sprache, without its
// language sub-folder), and with mit_support the support folder (first the
// support language's sub-folder when one is given). Empty when none exists.
QString suche_support_datei(const QString& name, bool mit_support, bool sprache);
// The same search without the working folder: for installation data (rule,
// operator and firm files) that a file in the current folder must not shadow.
QString suche_installationsdatei(const QString& name, bool mit_support, bool sprache);
// The whole text of that file (UTF-8, or Windows-1252 when it is not valid
// UTF-8); empty when it is missing or unreadable.
QString lese_support_datei(const QString& name, bool mit_support, bool sprache);
// The whole text of the file at pfad, read the same way (a UTF-8 BOM
// dropped, line ends as they are); empty when it cannot be read.
QString lese_text_utf8_oder_ansi(const QString& pfad);
// An image file: name itself when it exists; with a suffix the support-file
// search; without one "png", "gif", "jpg", "bmp" in the document folder, the
// working folder, the customer folder and (mit_support) the support folder.
// Nothing found: the last candidate tried.
QString suche_bild_datei(const QString& name, bool mit_support);
// Link to the logo ("logo.png" ... or "logo2..." for zweites_logo) for HTML:
// the logo is copied into ordner (or the document folder) when it comes from
// elsewhere; "./" + name when relativ, else "file:/" + folder + "/" + name
// (the folder's own leading "/" is not doubled). versteckt uses a leading
// "." in the document and target folder. Without a logo:
// "Logo_Datei_nicht_vorhanden" (translated).
QString gib_logo_url(const QString& ordner, bool versteckt, bool zweites_logo, bool relativ);

// Names under which the widget and database layers call the same services.
inline QDir gib_dokumente_verzeichnis() { return gib_dokumente_dir(); }
