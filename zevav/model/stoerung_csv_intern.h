// Pieces shared by the CSV writers of the faults: settings, value forms,
// the line builder, the file and the walk over networks and faults.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCBaseLog;
class CGGDatensatz;
class CStoerung;
class CZeitVDN;

namespace stoerung_csv {

// The settings and the scheme flags of one export.
struct SRegeln {
    QString trenner;
    bool dezimalpunkt = true;
    bool aufloesen = false;
    // Scheme 1 or 3, and scheme 2 or 3.
    bool schema_b = false;
    bool oe = false;
};
SRegeln lies_regeln(unsigned schema);

QString tr(const char* text);
QString ja_nein(bool wert);
// Every occurrence of the separator replaced by ",".
QString ohne_trenner(const QString& text, const SRegeln& r);
// The same, and every TAB replaced by a blank.
QString ohne_trenner_tabs(const QString& text, const SRegeln& r);
QString ohne_tabs(const QString& text);
// One blank for an empty text.
QString blank_wenn_leer(const QString& text);
// Six significant digits, "," for "." unless the decimal point is set;
// empty for 99999999 and for a value that is not finite.
QString zahl(double wert, const SRegeln& r);
// Decimal; empty for 99999999.
QString ganzzahl(long long wert);
// "DD.MM.YYYY hh:mm:ss" (year as stored, "0000" for 0); the second form
// gives leer for an invalid time.
QString datum_zeit(const CZeitVDN& zeit);
QString datum_zeit(const CZeitVDN& zeit, const QString& leer);
// The second text of the code in the named catalogue; empty when the
// catalogue is not there or does not hold the code.
QString katalogtext(const char* katalog, const QString& code);
// The code, or with code resolution its text in the catalogue.
QString kennzeichen(const std::string& code, const char* katalog, const SRegeln& r);

// One line: the fields joined by the separator; line breaks in a value
// become blanks, a value holding the separator or a quote is quoted.
class CZeile {
public:
    explicit CZeile(const QString& trenner) : ftrenner(trenner) {}
    CZeile& operator<<(const QString& wert);
    CZeile& operator<<(const char* wert) { return *this << QString::fromUtf8(wert); }
    // n empty fields.
    CZeile& leer(int n);
    const QString& text() const { return ftext; }

private:
    QString ftrenner;
    QString ftext;
    bool fleer = true;
};

// The file under a temporary name beside the target until it is complete.
class CCsvDatei {
public:
    // Throws the open error when the file cannot be created.
    CCsvDatei(const CQString& name, const char* methode);
    // Without uebernimm the temporary file goes and the target stays.
    ~CCsvDatei();
    CCsvDatei(const CCsvDatei&) = delete;
    CCsvDatei& operator=(const CCsvDatei&) = delete;

    // The line and CR LF.
    void schreibe(const CZeile& zeile);
    // Lines written after the first (the header).
    int gib_datenzeilen() const { return fzeilen > 0 ? fzeilen - 1 : 0; }
    // Replaces the target; throws the open error when that fails.
    void uebernimm();

private:
    [[noreturn]] void wirf_fehler() const;

    CQString fname;
    const char* fmethode;
    QSaveFile fdatei;
    std::unique_ptr<QTextStream> fstream;
    int fzeilen = 0;
};

// The faults to write of a real network.
using FStoerungsauswahl = std::function<std::vector<CStoerung*>(const CGGDatensatz& netz)>;
// Writes the lines of the fault; false when the log reports cancellation.
using FStoerungsschreiber = std::function<bool(const CGGDatensatz& netz, const CStoerung& stoerung)>;
bool abgebrochen(CCBaseLog* log);
// The faults of the networks ordered by report year, each network a
// progress step of the log; then the complete file replaces the target.
// The data lines written; 0, and the target untouched, when the log
// reports cancellation.
int schreibe_stoerungen(CCsvDatei& datei, CCBaseLog* log, const FStoerungsauswahl& auswahl,
                        const FStoerungsschreiber& schreibe);
// The faults of the scheme of the rules: scheme-B and Austrian state equal
// to the export's, no switching failure.
std::vector<CStoerung*> stoerungen_des_schemas(const CGGDatensatz& netz, const SRegeln& r);

}  // namespace stoerung_csv
