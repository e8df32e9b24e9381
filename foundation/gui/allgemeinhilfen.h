// Small shared operations: opening a document, the messages for missing
// operations, mirrors of CSV and import settings, the selection-info table
// of forms, the default date of new entries, mail passwords and
// notification addresses, saving a text as text or PDF file and converting
// an HTML file into a PDF file.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>

class CZeitVDN;

// Opens a document: an existing local file (or an http/https URL) through
// the desktop's default handler, or the viewer of "/Privat/pdfReader" with
// the path as its only argument. Nothing is ever run as a command.
bool oeffne_dokument(const CQString& pfad);

// Runs the task on the GUI thread: directly there (or without application
// object), else blocking until it has run; the GUI thread must be serving
// events (a modal job dialog does).
void fuehre_im_gui_thread_aus(const std::function<void()>& aufgabe);

// Whether the program runs under a themed Windows style (the style's name
// "windowsxp" or "windowsvista"); decided once, at the first call after the
// application object exists. List containers choose by it how their scroll
// area takes the window colour.
bool ist_thema_aktiv();

// Titles of the two not-implemented boxes (the log lines keep
// "NOT_IMPLEMENTED" / "NEVER_IMPLEMENTED" as their key).
QString gib_titel_nicht_implementiert();
QString gib_titel_nie_implementiert();
void meldung_nicht_implementiert(const QString& operation);
void meldung_nie_implementiert(const QString& operation);
void meldung_funktion_fehlt();

// Settings mirrors: each writes the setting and the process-wide copy.
void uebernehme_csv_dezimalpunkt(bool punkt);
void uebernehme_csv_trenner(const CQString& trenner);
void setze_stoerungs_importmodus(int modus);
void setze_bearbeiter_ignorieren(bool ignorieren);
// The process-wide copies (read by the fault imports).
bool ist_csv_dezimalpunkt_global();
CQString gib_csv_trenner_global();
int gib_stoerungs_importmodus();
bool ist_bearbeiter_ignorieren();

// Registers the settings of these helpers (so that dialogs find them by key).
void erzeuge_allgemeine_einstellungen();
bool ist_xml_stoerungsbericht();
bool ist_seq_space();
// true for an unknown key or an editable setting, else fallback.
bool ist_einstellung_aenderbar(const std::string& schluessel, bool fallback);

// Reads the selection-info file; "" on success, else the error text.
CQString lese_auswahlinfo(const CQString& pfad);
QStringList gib_auswahlinfo_formulare();
// Form name -> information text.
const std::map<CQString, CQString>& gib_auswahlinfo_tabelle();
// Information text of a form ("" when unknown).
CQString gib_auswahlinfo(const CQString& formular);

CZeitVDN gib_vorgabedatum(int jahr);
void merke_vorgabedatum(const CZeitVDN& datum);
void setze_vorgabedatum_std(const std::string& text);
void setze_vorgabedatum_text(const CQString& text);

CQString gib_mapi_kennwort();
CQString gib_mapi_kennwort_presse();
CQString gib_mapi_kennwort_dulvem();

CQString gib_smtp_beginn();
CQString gib_smtp_beginn_ext();
CQString gib_smtp_ende();
CQString gib_smtp_ende_ext();
void setze_smtp_beginn(const CQString& adresse);
void setze_smtp_beginn_ext(const CQString& adresse);
void setze_smtp_ende(const CQString& adresse);
void setze_smtp_ende_ext(const CQString& adresse);

// Asks for a file name and saves the text (modus 2: as PDF); the name
// saved to, "" when none was chosen.
QString speichere_text_als_datei(const CQString& text, const CQString& filter,
                                 const CQString& suffix, int modus);
// Saves in the named file (the part after the file dialog); modus 2: PDF.
void schreibe_text_datei(const CQString& text, const CQString& pfad, int modus);
// Writes <dir>/<name without suffix>.pdf; returns its path.
CQString html_als_pdf(const CQString& pfad);
