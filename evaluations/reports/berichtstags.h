// What the sectors' XML reports share: the check of a template name taken
// from a caller or a directive, the tag XML of a report with actions and
// the state text of a customer mail.
#pragma once

#include "evaluations/reports/cgxmlbericht.h"

class CQIODatei;

// A template name is a plain file name of the support folders: no folder
// part, no "..", no leading full stop.
bool ist_berichtsvorlagenname(const QString& name);

// An XML element name the tag export may write.
bool ist_berichts_elementname(const QString& name);

// The tags below "Stoerungsdaten" of a report head of year 2006 into the
// open file: one element per tag in key order, a value holding "<item>"
// split into "item" elements (an empty last part left out). Keys that are
// no element name are logged and skipped. Empty values are not written
// while it runs.
void schreibe_berichtstags(CQIODatei& datei, const CBerichtDirektiven& tags, const CQString& stylesheet,
                           int kundenversion);

// The state of a customer mail (0 none, 1 start announced, 2 finished) at
// its start (abstart) or end, and the text to record; false when nothing is
// recorded (outside customer version 24, or a start not announced).
bool gib_kundenmail_status(bool aberr, bool abstart, int& status, QString& text);
