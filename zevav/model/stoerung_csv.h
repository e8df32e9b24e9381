// CSV files of the loaded electricity faults: one line per fault, per
// switching failure, per fault location or per supply stage. All four share
// the separator, decimal-point and code-resolution settings (read once at
// the start), UTF-8 with a byte-order mark, CR LF line ends, and quoting of
// fields that still hold the separator or a quote after their own escaping.
//
// A file is written under a temporary name beside the target and replaces
// the target only when complete: after an error or a cancellation through
// the log, an existing file of that name stays as it was and no partial file
// is left. A file that cannot be created or written raises CQFehler
// (EINGABEFEHLER) "Kann Datei '%1' nicht zum Schreiben oeffnen!"; errors of
// the code conversions pass through unchanged.
//
// Networks are visited ordered by report year (one progress step each,
// virtual networks included); the faults of a real network and its virtual
// networks follow in the order of the loaded fault list. Each writer returns
// the number of data lines written, 0 when cancelled.
#pragma once

#include "foundation/steuer/cqstring.h"

class CCBaseLog;

// Faults of the capture scheme (1, 2 or 3 exactly that scheme; any other
// value the faults of none of them), switching failures left out; the full
// column set for scheme 1 and 3, the Austrian columns for 2 and 3, and the
// columns of customer versions 2, 11, 20 and 25.
int exportiere_csv_s(const CQString& datei, const unsigned& schema, CCBaseLog* log = nullptr);
// Switching failures of every capture scheme, with their first fault
// location.
int exportiere_csv_sf(const CQString& datei, CCBaseLog* log = nullptr);
// Fault locations of the faults that exportiere_csv_s takes.
int exportiere_csv_f(const CQString& datei, const unsigned& schema, CCBaseLog* log = nullptr);
// Supply stages of those faults; with "/Orvesta/CSV-VU>3min" only stages
// of more than 180 seconds.
int exportiere_csv_v(const CQString& datei, const unsigned& schema, CCBaseLog* log = nullptr);
