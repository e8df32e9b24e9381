// Message boxes, shared checks and form helpers of the rights page and the
// group editor.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQTableView;
class QGridLayout;
class QWidget;

namespace rechteseite {

// Question with the buttons "Ja" and "Nein" ("Nein" default and escape);
// true only for "Ja".
bool frage_ja_nein(QWidget* eltern, const CQString& titel, const CQString& text);
// Information box with one button of the given text.
void zeige_information(QWidget* eltern, const CQString& titel, const CQString& text,
                       const CQString& knopf);
// Critical box with the button OK.
void zeige_kritisch(QWidget* eltern, const CQString& titel, const CQString& text);

// The current user may write rights and groups (server-set administrator
// or grant right). Otherwise logs a warning naming the operation.
bool darf_schreiben(const char* operation);

// A grid on the widget with the program-wide margin and spacing.
QGridLayout* neues_gitter(QWidget* eltern);

// Error line of a network key that names no network.
void melde_netz_fehlt(int jahr, const QString& evu, int xu, const QString& nummer);

// The table remembers whether the last mouse press or release on it was of
// the right button; nimm_rechtsklick gives that once and clears it.
void merke_rechtsklicks(CQTableView* ansicht);
bool nimm_rechtsklick(CQTableView* ansicht);

}  // namespace rechteseite
