// The switch-off form, the customer notification and the free forms: HTML
// templates whose lines are expanded with the fault's values and written to
// the caller's stream. Each sets the current report fault. Problems go to
// the log; the stream then stays empty.
#pragma once

class CQString;
class CStoerung;
class QTextStream;

// "abschaltformular.html" (customer version 20: operator number + "_"
// before the name); copies its logo into the working directory.
void schreibe_abschaltformular(QTextStream& seite, CStoerung& stoerung);
// "benachrichtigung.html"; its logo goes into the working directory under
// the switch-off form's logo name.
void schreibe_benachrichtigung(QTextStream& seite, CStoerung& stoerung);
// The template at the full path; no logo.
void schreibe_formular(QTextStream& seite, CStoerung& stoerung, const CQString& pfad);

// Every line of the template file expanded with the index, empty values as
// "&nbsp;"; false (logged "Konnte %1 nicht oeffnen.") when it cannot be
// opened.
bool schreibe_vorlage(QTextStream& seite, const CQString& pfad, int index);
// The lines of the template file; false (logged) when it cannot be opened.
bool lies_vorlage(const CQString& pfad, QStringList& zeilen);
