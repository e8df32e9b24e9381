// The fault report of an electricity fault as HTML: page 1 the report,
// page 2 the supply-interruption annex (may stay empty). The standard
// layout comes from the report template sections; customer version 3 and
// the medium- and high-voltage faults of customer version 2 have layouts
// built in code. Every line written ends with a line break.
#pragma once

class CStoerung;
class CVDNFehlerort;
class QTextStream;

// Empties the report pictures, writes the layout of the customer version
// and closes page 1 and, when it holds text, page 2 with "</body></html>".
void schreibe_stoerbericht(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung);

// Standard layout: head, body, fault locations, general data on page 1,
// the interruption sections on page 2.
void schreibe_standardbericht(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung);
// Makes the fault the current report fault, then writes the head section.
void schreibe_stoerberichtkopf(QTextStream& seite, CStoerung& stoerung);
void schreibe_stoerberichtrumpf(QTextStream& seite, CStoerung& stoerung);
void schreibe_stoerberichtallg(QTextStream& seite, CStoerung& stoerung);
// One section per fault location that has a code or a damage count.
void schreibe_stoerberichtfort(QTextStream& seite, CStoerung& stoerung);
// Head, one section per stage and end; nothing without stages.
void schreibe_stoerberichtvu(QTextStream& seite, CStoerung& stoerung);

// Customer version 3.
void schreibe_stoerbericht_droenmel(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung);
void schreibe_fehlerort_droenmel(QTextStream& seite, const CVDNFehlerort& fehlerort, int position);
void schreibe_vu_tabelle_droenmel(QTextStream& seite, CStoerung& stoerung);
void schreibe_vu_tabelle_kundentrafo_droenmel(QTextStream& seite, CStoerung& stoerung);

// Customer version 2, medium and high voltage; page 2 stays empty.
void schreibe_stoerbericht_murvask_hs(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung);
void schreibe_stoerbericht_murvask_ms(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung);
void schreibe_fehlerorte_hs(QTextStream& seite, CStoerung& stoerung);
void schreibe_fehlerorte_ms(QTextStream& seite, CStoerung& stoerung);
void schreibe_stationstabelle(QTextStream& seite, CStoerung& stoerung);
