// What the gas commands share: log lines, the boxes of the commands (the
// main widget as parent), the wait cursor held for a scope and the look-up
// of the form that holds a record.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

class CGasFormular;
class CUX_Gas;

namespace gasbefehl {

QString tr(const char* text);

void info(const QString& text, const char* ort = nullptr);
void fehler(const QString& text, const char* ort = nullptr);

// Information box with "&Ok"; an empty title is the program name.
void hinweis(const QString& titel, const QString& text);
void kritisch(const QString& text);
// Question with the program name as title, "Ja" (default) and "Nein".
bool frage_ja(const QString& text);
// A failed database step: error line, log window, critical box.
void melde_datenbankfehler(const QString& text);

// Restores the cursor on every way out.
struct CWartecursor {
    CWartecursor();
    ~CWartecursor();
    CWartecursor(const CWartecursor&) = delete;
    CWartecursor& operator=(const CWartecursor&) = delete;
};

// The form among the module's windows whose record is the given one.
CGasFormular* gib_formular_zu(const CUX_Gas& modul, const void* datensatz);
// The record is open for editing in one of the module's forms.
bool ist_in_bearbeitung(const CUX_Gas& modul, const void* datensatz);

}  // namespace gasbefehl

namespace gasbefehl {

// True when every loaded fault has its details or the user agreed to read
// the missing ones (which are then read).
bool pruefe_stoerungen_komplett();

}  // namespace gasbefehl

#include <functional>

namespace gasbefehl {

// The previous-year command: forms closed, the year asked of the gas
// wizard, the log line, the copy (a thrown error logged with fehlertext),
// the window state refreshed. False when the wizard is absent or cancelled.
bool kopiere_vorjahr(CUX_Gas& modul, const QString& titel, const char* logzeile, const char* fehlertext,
                     const std::function<void(int jahr)>& kopiere);

}  // namespace gasbefehl

namespace gasbefehl {

// The open record may be copied or deleted: there is one, its rights flag
// is set and it is not in edit mode; otherwise the box of the first refusal
// (titled with the command) and false.
bool ist_aenderbar(const CUX_Gas& modul, const QString& titel, const void* datensatz, bool recht,
                   const QString& kein_datensatz, const QString& kein_recht, const QString& in_bearbeitung);

}  // namespace gasbefehl
